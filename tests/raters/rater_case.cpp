/*
 * Builds insurance proposals for the rater tests and compares what the rating engine makes of them
 * with hand-worked figures. A case starts from one standard risk and chains setters that edit it
 * in place; rated() then copies that risk into a fresh context, adds the derived totals and runs
 * the schemes. expect_quotes and expect_statuses do this for each case in a table and look up the
 * result by scheme number. Setters take effect in the order written, so a broad one such as age()
 * or driver() has to come before a narrower one that changes the same fields.
 */
#include "tests/raters/rater_case.hpp"

#include "engine/scheme_loop.hpp"
#include "lib/text/text.hpp"
#include "rating/drivers.hpp"
#include "rating/incidents.hpp"

namespace {

// Just over 0.005, so that a figure exactly half a penny out still agrees despite binary rounding.
constexpr double HALF_PENNY = 0.00501;
constexpr int DRIVING_AGE = 17;

// A negative licence_years means licensed since 17, so a driver of 45 gets 28 years. The stated
// use_frequency survives only for an added driver of 24 or less; the first slot and anyone older
// get 'N'. Relations M, W and H count as married.
DriverRecord make_driver(const TestDriver& driver, int slot) {
    return {
        .present = true,
        .slot = slot,
        .marital_status = is_one_of(driver.relation, "MWH") ? 'M' : 'S',
        .sex = driver.sex,
        .age = driver.age,
        .smoker = 'N',
        .licence_type = driver.licence_type,
        .licence_years = driver.licence_years < 0 ? driver.age - DRIVING_AGE : driver.licence_years,
        .occupation = "C01000",
        .part_time_occupation = "      ",
        .has_claim = 'N',
        .has_conviction = 'N',
        .relation = driver.relation,
        .use_frequency = slot == 0 || driver.age > 24 ? 'N' : driver.use_frequency,
        .residency_years = driver.age,
        .own_cars = driver.own_cars};
}

Risk standard_risk() {
    Risk risk{.postcode = "GU12 1",
              .driving_restriction = '1',
              .proposer_marital_status = 'M',
              .proposer_sex = 'M',
              .proposer_age = 45,
              .self_employed = 'N',
              .advanced_driver = 'N',
              .ncd_years = 5,
              .ncd_protected = 'N',
              .previous_insurance = 'N',
              .company_car_experience = 'N',
              .still_company_car = 'Y',
              .family_cars = 1,
              .vehicle_code = "10000001",
              .engine_cc = 1300,
              .body_type = "SAL  ",
              .car_age = 3,
              .year_of_make_number = 91,
              .vehicle_value = 2000,
              .colour = "BLUE  ",
              .metallic = 'N',
              .security = "NNNNNNNNNN",
              .garaged = 'Y',
              .left_hand_drive = 'N',
              .annual_mileage = 12'000,
              .firms_vehicle = 'N',
              .owner = 'Y',
              .class_of_use = 'S',
              .cover = 'C',
              .windscreen = 'Y',
              .second_car = 'N',
              .current_insurer = "N/A ",
              .install_code = "OFFICE"};
    // Numbers the empty slots too, so that each record's slot matches its index before a driver is
    // put there.
    for (int slot = 0; slot < MAX_DRIVERS; ++slot) risk.drivers[slot].slot = slot;
    risk.drivers[0] = make_driver({.age = 45, .relation = 'M', .own_cars = 1}, 0);
    return risk;
}

// Cases count drivers from 1 and the records count slots from 0, so driver 1 becomes slot 0.
IncidentRecord make_incident(int driver, int months_ago) {
    return {.present = true, .driver_slot = driver - 1, .dated = true, .months_ago = months_ago};
}

// What the proposal reader works out as it goes.
void complete(Risk& risk) {
    // The totals below are added to, not reset, so this may run only once on a given copy of the
    // risk. If two drivers had relation 'M', the later slot would become the main driver.
    for (const DriverRecord& driver : present_drivers(risk)) {
        if (driver.relation == 'M') risk.main_driver = driver.slot;
        if (driver.disability > 0) risk.disabled_driver = true;
    }
    for (const Claim& claim : claims(risk)) risk.claims_total += claim.claim_value;
    for (const Conviction& conviction : convictions(risk))
        risk.conviction_points += conviction.points;
    // Adds up the kinds of incident, not the incidents: three claims and no conviction come to 1,
    // a claim and a conviction to 2.
    risk.incidents_declared = !claims(risk).empty() + !convictions(risk).empty();
}

// Takes both the engine's Breakdown and a case's Steps. Each step opens with a newline so that the
// text can follow straight on from a message; no steps give an empty string.
std::string describe(const auto& steps) {
    std::string text;
    for (const BreakdownStep& step : steps) {
        text += format_text("\n  %3d %9.3f %9.3f", step.code, step.value, step.running);
    }
    return text;
}

bool agree(const BreakdownStep& one, const BreakdownStep& other) {
    return one.code == other.code && std::abs(one.value - other.value) < HALF_PENNY &&
           std::abs(one.running - other.running) < HALF_PENNY;
}

// Every field is compared, so one that a case leaves out is expected to hold the default in Quote,
// which is zero for the money figures. EXPECT rather than ASSERT lets one run report all the
// differences.
void expect_quote(const ResultsRow& row, const Quote& quote) {
    EXPECT_EQ(row.status, quote.status);
    EXPECT_NEAR(row.premium, quote.premium, HALF_PENNY);
    EXPECT_NEAR(row.protected_premium, quote.protected_premium, HALF_PENNY);
    EXPECT_NEAR(row.ncd_percent, quote.ncd_percent, HALF_PENNY);
    EXPECT_NEAR(row.excess, quote.excess, HALF_PENNY);
    EXPECT_NEAR(row.protected_excess, quote.protected_excess, HALF_PENNY);
    EXPECT_EQ(row.restriction_code, quote.restriction);
    EXPECT_EQ(row.endorsement_code, quote.endorsement);
}

}  // namespace

Proposal::Proposal() : risk_(std::make_unique<Risk>(standard_risk())) {
    area("A").group("1").occupation_class(" ");
}

// Copies the Risk itself, not the pointer. The setters return a reference, so a case table copies
// its proposal out of a chained temporary, and each case must own a separate risk.
Proposal::Proposal(const Proposal& other)
    : risk_(std::make_unique<Risk>(*other.risk_)), settings_(other.settings_) {}

Proposal::~Proposal() = default;

Proposal& Proposal::area(std::string_view code) {
    risk_->area_codes.fill(std::string(code));
    return *this;
}

// Call this after the form that fills every row, which would overwrite it.
Proposal& Proposal::area(int setup_row, std::string_view code) {
    risk_->area_codes.at(setup_row) = code;
    return *this;
}

Proposal& Proposal::group(std::string_view code) {
    risk_->group_codes.fill(std::string(code));
    return *this;
}

Proposal& Proposal::group(int setup_row, std::string_view code) {
    risk_->group_codes.at(setup_row) = code;
    return *this;
}

// Overwrites the licence years as well, so licence() has to follow: age(23).licence('P', 1) leaves
// 1 year, the other order 6.
Proposal& Proposal::age(int years) {
    return set(&Risk::proposer_age, years)
        .set(&DriverRecord::age, years)
        .set(&DriverRecord::licence_years, years - DRIVING_AGE)
        .set(&DriverRecord::residency_years, years);
}

Proposal& Proposal::female() {
    return set(&Risk::proposer_sex, 'F').set(&DriverRecord::sex, 'F');
}

Proposal& Proposal::single() {
    return set(&Risk::proposer_marital_status, 'S').set(&DriverRecord::marital_status, 'S');
}

Proposal& Proposal::licence(char type, int years) {
    return set(&DriverRecord::licence_type, type).set(&DriverRecord::licence_years, years);
}

Proposal& Proposal::ncd(int years) {
    return set(&Risk::ncd_years, years);
}

// The new driver takes the slot after those present. The whole record is replaced, so occupations,
// claims and convictions for this driver must be added afterwards. The first one added has slot 1,
// which makes the restriction '2'.
Proposal& Proposal::driver(const TestDriver& added) {
    const int slot = static_cast<int>(present_drivers(*risk_).size());
    risk_->drivers.at(slot) = make_driver(added, slot);
    return occupation_class(" ", slot).set(&Risk::driving_restriction,
                                           static_cast<char>('1' + slot));
}

Proposal& Proposal::spouse(int years) {
    // Reads the proposer's sex at the time of the call, so female() must come first to get a
    // husband.
    const bool wife = risk_->proposer_sex == 'M';
    driver({.age = years, .sex = wife ? 'F' : 'M', .relation = wife ? 'W' : 'H'});
    // Replaces the '2' that driver() has just written; a later driver() would replace the 'S' in
    // turn.
    return set(&Risk::driving_restriction, 'S');
}

Proposal& Proposal::occupation(std::string_view code, int slot) {
    return set(&DriverRecord::occupation, std::string(code), slot);
}

Proposal& Proposal::occupation_class(std::string_view rating, int slot) {
    risk_->occupation_ratings.at(slot).fill(std::string(rating));
    return *this;
}

Proposal& Proposal::disability(int code, int years, int slot) {
    return set(&DriverRecord::disability, code, slot)
        .set(&DriverRecord::disability_years, years, slot);
}

Proposal& Proposal::claim(const TestClaim& added) {
    // The count of claims so far is the index of the next free record.
    risk_->claim_records.at(claims(*risk_).size()) = {make_incident(added.driver, added.months_ago),
                                                      added.value, added.fault, added.type};
    return set(&DriverRecord::has_claim, 'Y', added.driver - 1);
}

Proposal& Proposal::conviction(const TestConviction& added) {
    risk_->conviction_records.at(convictions(*risk_).size()) = {
        make_incident(added.driver, added.months_ago), std::string(added.code), added.points,
        added.ban_months, added.accident};
    return set(&DriverRecord::has_conviction, 'Y', added.driver - 1);
}

Proposal& Proposal::cover(char letter) {
    return set(&Risk::cover, letter).set(&Risk::windscreen, letter == 'C' ? 'Y' : 'N');
}

Proposal& Proposal::use(char class_of_use) {
    return set(&Risk::class_of_use, class_of_use);
}

Proposal& Proposal::value(int pounds) {
    return set(&Risk::vehicle_value, pounds);
}

Proposal& Proposal::car_age(int years) {
    // Keeps the year of make, counted from 1900, in step with the age.
    return set(&Risk::car_age, years).set(&Risk::year_of_make_number, RATES_YEAR - 1900 - years);
}

Proposal& Proposal::voluntary_excess(int pounds) {
    return set(&Risk::voluntary_excess, pounds);
}

Proposal& Proposal::fitted(Device device) {
    risk_->security.at(static_cast<std::size_t>(device)) = 'Y';
    return *this;
}

Proposal& Proposal::installation(std::string_view setting) {
    // Appends a settings line, so several calls add up. It uses the office code held at that
    // moment, so a change of install_code belongs before it.
    settings_ += std::string(setting) + " = " + risk_->install_code + "\n";
    return *this;
}

std::unique_ptr<RatingContext> Proposal::rated() const {
    auto rating = std::make_unique<RatingContext>();
    // Assigns only the Risk part of the context, leaving the rest as newly built. The proposal
    // itself is untouched and can be rated again.
    static_cast<Risk&>(*rating) = *risk_;
    rating->settings = Settings(settings_);
    complete(*rating);
    derive_rating_values(*rating);
    rate_all_schemes(*rating, RatingScope::ALL_SCHEMES);
    return rating;
}

void expect_quotes(int scheme_no, std::initializer_list<QuoteCase> cases) {
    for (const QuoteCase& each : cases) {
        const auto rating = each.proposal.rated();
        const Breakdown& steps = rating->breakdowns[scheme_no];
        // Puts the steps actually taken into every failure message for the case, even when the
        // case lists none.
        SCOPED_TRACE(format_text("scheme %d: %s", scheme_no, each.name) + describe(steps));
        expect_quote(rating->results[scheme_no], each.quote);
        // Steps must match in number and order as well as in value.
        EXPECT_TRUE(each.steps.empty() || std::ranges::equal(steps, each.steps, agree))
            << "expected the steps" << describe(each.steps);
    }
}

void expect_statuses(int scheme_no, std::initializer_list<StatusCase> cases) {
    for (const StatusCase& each : cases) {
        SCOPED_TRACE(format_text("scheme %d: %s", scheme_no, each.name));
        // Copies the row, because the context that holds it is destroyed at the end of this
        // statement.
        const ResultsRow row = each.proposal.rated()->results[scheme_no];
        EXPECT_EQ(row.status, each.status);
        EXPECT_EQ(row.premium > 0, !is_refusal(each.status));
    }
}
