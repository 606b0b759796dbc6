/*
 * Draws a whole proposal from one seed, mixing common answers with rare ones. All the draws come
 * from a single Dice, passed by reference from step to step, so the order of calls is part of the
 * result: a draw added or moved changes what existing seeds produce from there on. The drivers
 * come first, because the proposer's answers are copied from driver 0 and the incidents are shared
 * out among the drivers. The car, the cover and the codes of each set-up row follow.
 */
#include "tests/support/random_proposal.hpp"

#include <algorithm>
#include <random>

#include "lib/text/rate_table.hpp"
#include "lib/text/text.hpp"

namespace {

constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// SP30 is left out because add_incidents draws it separately, for 45 convictions in 100.
constexpr CodeList OFFENCES =
    "AC10,AC20,AC30,BA10,BA20,BA30,CD10,CD22,CD30,CD40,CU10,CU20,CU34,CU50,CU60,DD10,DD30,DD40,"
    "DD60,DD80,DR10,DR20,DR30,DR70,IN10,IN14,LC10,LC20,LC30,LC50,MS10,MS20,MS30,MS40,MS50,MS60,"
    "MS70,MS90,MW10,PC10,PC30,PL10,PL30,PL40,PL50,SP10,SP50,SP60,TS10,TS20,TS40,TS70,UT10,UT20,"
    "UT40,UT50,XX99,TT99,NE99"_codes;
// The common occupations, then one of each that some insurer names.
constexpr CodeList OCCUPATIONS =
    "C01000,R09000,H09000,F13000,S34000,U03000,T03000,N01000,A05000,A09000,B14000,B15000,C21000,"
    "D15000,E03000,E11000,E21000,E24000,F01000,F14000,FF0000,GG5000,L06000,M09000,M31000,M43000,"
    "MM9000,N04000,PPB000,S35000,TT4000,310000"_codes;
constexpr CodeList POSTCODES =
    "GU12 1,B 32 4,CF06 1,G 04 2,DA05 1,L 08 3,M 14 5,SW19 2,BT09 6"_codes;
// The blanks pad each code to the width of its field and are part of the value.
constexpr CodeList BODIES = "SAL  ,EST  ,VAN  ,HATCH,SPORT,COUPE,C'VRT,THREE"_codes;
constexpr CodeList COLOURS = "BLUE  ,RED   ,WHITE ,BLACK ,SILVER,YELLOW"_codes;
constexpr CodeList INSURERS = "N/A ,NU  ,LINK,L&E ,GA  ,PROV"_codes;

// The one source of chance. It takes remainders of the engine's output instead of using a standard
// distribution, whose results may differ between libraries, while the output of mt19937 is fixed
// by the standard.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    // Both ends are included: between(-1, 15) takes a remainder of 17 and lands on -1 to 15. The
    // high end must not be below the low one, or the divisor could be zero.
    int between(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    std::string yes(int percent) { return chance(percent) ? "Y" : "N"; }
    std::string number(int low, int high) { return std::to_string(between(low, high)); }
    // Repeating a letter raises its odds: "YYNR" gives Y half the time. The choice must not be
    // empty.
    std::string one_of(std::string_view letters) { return {letters[place_in(letters.size())]}; }
    std::string one_of(CodeList codes) { return std::string(codes[place_in(codes.size())].text()); }

private:
    std::size_t place_in(std::size_t size) { return engine_() % size; }

    std::mt19937 engine_;
};

// Needs an age of at least 17, so that the years since 17 are never negative. The members of a
// braced list are evaluated in order, so their draws keep a fixed sequence.
DriverEntry random_driver(Dice& dice, int slot, int age, const Date& today) {
    const bool new_licence = dice.chance(6);
    // At 19, four in five have held a licence for 2 years and the rest for 0 to 2; at 40 the rest
    // have 0 to 4.
    const int licence_years = dice.chance(80) ? age - 17 : dice.between(0, std::min(age - 17, 4));
    const bool disabled = dice.chance(4);
    return {.sex = dice.one_of("MM,SM,MF,SF"_codes),
            .dob = dd_mm_yy(add_years(today, -age)),
            .age = std::to_string(age),
            .smoker = dice.yes(30),
            .licence = dice.chance(90) ? "F " : dice.one_of("P ,P ,N ,FD,PD"_codes),
            .licence_years = new_licence ? "#6" : std::to_string(licence_years),
            .occupation = dice.one_of(OCCUPATIONS),
            .part_time_occupation = dice.chance(5) ? dice.one_of(OCCUPATIONS) : "      ",
            .claims = "N",
            .convictions = "N",
            .disability = format_text("%02d-", disabled ? 2 * dice.between(1, 37) : 0),
            .disability_years = disabled ? dice.number(0, 12) : "00",
            .relation = slot == 0 ? "M" : dice.one_of("WHSDPCO"),
            .frequency = slot == 0 || age > 24 ? "N" : dice.one_of("FO"),
            .residency_years = dice.chance(92) ? std::to_string(age) : dice.number(0, 9),
            .cars = dice.one_of("00112")};
}

// Returns the number of driver slots filled. Later steps must stay within it.
int add_drivers(Dice& dice, ProposalFile& proposal, const Date& today) {
    proposal.drivers_allowed = dice.one_of("111111SSSS22345A");
    const char allowed = proposal.drivers_allowed[0];
    // S means two drivers, A one or two, and a digit that many, so up to five slots are needed.
    const int count = allowed == 'S' ? 2 : allowed == 'A' ? dice.between(1, 2) : allowed - '0';
    for (int slot = 0; slot < count; ++slot) {
        // Overall 75 in 100 are 25 to 68, 17.5 are under 25 and 7.5 are 69 or over.
        const int age = dice.chance(75)   ? dice.between(25, 68)
                        : dice.chance(70) ? dice.between(17, 24)
                                          : dice.between(69, 90);
        proposal.drivers[slot] = random_driver(dice, slot, age, today);
    }
    // Now and then the main relation "M" sits with the second driver instead of the first.
    if (count > 1 && dice.chance(10))
        std::swap(proposal.drivers[0].relation, proposal.drivers[1].relation);
    return count;
}

// Reads driver 0, so it must run after add_drivers. Follow-up answers such as the years with a
// company car are drawn even when the question before them got "N".
void add_proposer(Dice& dice, ProposalFile& proposal) {
    const DriverEntry& first = proposal.drivers[0];
    proposal.area_postcode = dice.one_of(POSTCODES);
    proposal.proposer_status = first.sex;
    proposal.proposer_dob = first.dob;
    proposal.self_employed = dice.yes(10);
    proposal.rac_advanced = dice.one_of("NNNNRA");
    proposal.years_ncd =
        std::to_string(std::min(to_int(first.age) - 17, dice.chance(20) ? 0 : dice.between(1, 9)));
    proposal.ncd_protected = dice.yes(30);
    proposal.previous_insurance = dice.yes(30);
    proposal.years_since_insured = dice.number(0, 9);
    proposal.company_car_experience = dice.yes(25);
    proposal.years_company_car = dice.number(0, 9);
    proposal.still_drive_company_car = dice.yes(30);
    proposal.years_since_company_car = dice.number(0, 4);
    proposal.family_cars = dice.one_of("111223");
}

void add_incidents(Dice& dice, ProposalFile& proposal, int drivers, const Date& today) {
    const auto how_many = [&] {
        // None in 70 cases of 100, one in 21, and two to five in the other 9.
        return dice.chance(70) ? 0 : dice.chance(70) ? 1 : dice.between(2, 5);
    };
    const auto date = [&] {
        return ddmmyy(add_months(today, -dice.between(0, dice.chance(85) ? 62 : 130)));
    };
    const int claims = how_many();
    const int convictions = how_many();
    for (int i = 0; i < claims; ++i) {
        ClaimEntry& claim = proposal.claims[i] = {dice.number(1, drivers), date(),
                                                  dice.number(0, dice.chance(85) ? 1600 : 70'000),
                                                  dice.yes(60), dice.one_of("AAAIWFTN")};
        // The entry numbers drivers from 1, the array from 0. This must follow add_drivers, which
        // would reset the mark to "N".
        proposal.drivers[to_int(claim.driver) - 1].claims = "Y";
    }
    for (int i = 0; i < convictions; ++i) {
        ConvictionEntry& conviction =
            proposal.convictions[i] = {dice.number(1, drivers),
                                       date(),
                                       dice.chance(45) ? "SP30" : dice.one_of(OFFENCES),
                                       dice.number(0, dice.chance(80) ? 4 : 12),
                                       dice.chance(88) ? "0" : dice.number(1, 80),
                                       dice.yes(10)};
        proposal.drivers[to_int(conviction.driver) - 1].convictions = "Y";
    }
    // Counts the kinds, not the incidents: three claims and no convictions give "1", some of both
    // give "2".
    proposal.claims_convictions_declared = std::to_string((claims > 0) + (convictions > 0));
}

void add_car_and_cover(Dice& dice, ProposalFile& proposal, const Date& today) {
    proposal.car_ref = dice.chance(96) ? "10000001" : "90100001";
    proposal.cc = dice.number(600, 4000);
    proposal.body_type = dice.chance(75) ? "SAL  " : dice.one_of(BODIES);
    // The low end of -1 allows next year's car. In 2026 the draws -1, 0 and 60 give "27 ", "26 "
    // and "66 ".
    proposal.car_year =
        format_text("%02d ", (today.year - dice.between(-1, dice.chance(90) ? 15 : 60)) % 100);
    // Up to 4000 in 60 cases of 100, up to 22,000 in 34 and up to 99,999 in 6.
    proposal.car_value = dice.number(100, dice.chance(60)   ? 4000
                                          : dice.chance(85) ? 22'000
                                                            : 99'999);
    proposal.colour = dice.one_of(COLOURS);
    proposal.metallic = dice.yes(20);
    // Appends ten answers, so the field has to be empty on entry.
    for (int device = 0; device < 10; ++device) proposal.security += dice.yes(25);
    proposal.garaged = dice.one_of("YYNR");
    proposal.left_hand_drive = dice.yes(4);
    proposal.annual_mileage = dice.number(1000, 25'000);
    proposal.proposer_firm = dice.yes(5);
    proposal.owner_leased = dice.yes(96);
    proposal.class_of_use = dice.one_of("SSSSXX1123");
    proposal.cover = dice.one_of("CCCTTP");
    // Otherwise a multiple of 25, from 25 to 500.
    proposal.max_voluntary_excess =
        dice.chance(40) ? "0" : std::to_string(25 * dice.between(1, 20));
    // Reads the cover drawn above, so the two must stay in this order.
    proposal.windscreen_cover = proposal.cover == "C" ? "Y" : dice.yes(40);
    proposal.second_car = dice.yes(20);
    proposal.ncd_first_car = dice.number(0, 9);
    proposal.current_insurer = dice.one_of(INSURERS);
}

std::string random_area(Dice& dice) {
    // The range matches the alphabet, so that area - 1 is always a valid place in LETTERS: 3 can
    // become "3" or "C".
    const int area = dice.between(1, dice.chance(80) ? 7 : 26);
    if (dice.chance(6)) {  // a letter and a digit for each of the three covers
        const std::string letter{LETTERS[area - 1]};
        const std::string pair = letter + dice.number(0, 9);
        // One pair serves all three covers, as in "C4C4C4".
        return pair + pair + pair;
    }
    const std::string code =
        dice.chance(50) ? std::to_string(area) : std::string{LETTERS[area - 1]};
    return dice.chance(8) ? code + dice.one_of("*xz") : code;
}

std::string random_group(Dice& dice) {
    std::string code = dice.number(1, dice.chance(75) ? 10 : 32);
    while (code.size() < 5 && dice.chance(20)) code += dice.chance(10) ? "*" : dice.one_of(LETTERS);
    return code;
}

std::string random_occupation_class(Dice& dice) {
    // A blank is the usual rating. Of the other 15 in 100, 3 get a digit and 12 a letter.
    if (dice.chance(85)) return " ";
    return dice.chance(20) ? dice.number(1, 9) : dice.one_of(LETTERS);
}

}  // namespace

RandomProposal random_proposal(unsigned seed, const Date& today) {
    Dice dice(seed);
    RandomProposal drawn;
    ProposalFile& proposal = drawn.proposal;
    proposal.client_surname = "NONAME";
    proposal.install_code = "OFFICE";

    const int drivers = add_drivers(dice, proposal, today);
    add_proposer(dice, proposal);
    add_incidents(dice, proposal, drivers, today);
    add_car_and_cover(dice, proposal, today);
    for (int row = 0; row < SETUP_ROW_COUNT - 1; ++row) {
        proposal.area_codes[row] = random_area(dice);
        proposal.vehicle_groups[row] = random_group(dice);
        // Only slots that hold a driver are rated; the others keep their defaults.
        for (int slot = 0; slot < drivers; ++slot) {
            drawn.occupation_ratings[slot][row] = random_occupation_class(dice);
        }
    }
    return drawn;
}
