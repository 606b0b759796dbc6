/*
 * Puts a LION risk through a run of underwriting tests, each handing refuse_if a condition and a
 * status, and sets the excess, restriction and endorsement on the way. check_acceptance fixes the
 * order: group letters, who may drive, car and area, the drivers, claims and convictions, then the
 * extra OPTION tests if the risk still stands. The steps share one RatingContext, so a later write
 * to restriction_code or endorsement_code replaces an earlier one. Two bonus rules stand beside
 * this: has_reinstated_bonus, which check_option also consults, and lion_intro_ncd_percent.
 */
#include "raters/lion/underwriting.hpp"

#include "raters/lion/rates.hpp"

namespace lion {
namespace {

void check_group_letters(RatingContext& rating, Variant variant) {
    // One shortfall is enough: a driver of 40 with a full licence held 4 years counts as
    // inexperienced, and so does one of 29 with 10 years. At 30 years old and 5 years licensed a
    // full licence holder passes.
    const auto is_inexperienced = [](const DriverRecord& driver) {
        return lacks_full_licence(driver) || driver.age < 30 || driver.licence_years < 5;
    };
    refuse_if(rating, group_has(rating, 'A') && has_driver_under_25(rating),
              STATUS_REFER_UNACCEPTABLE_VEHICLE);
    if (group_has(rating, 'B')) {
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
        refuse_if(rating, any_driver(rating, is_inexperienced), STATUS_REFER_UNACCEPTABLE_VEHICLE);
        refuse_if(rating, rating.claims_count > 0 && rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    }
    refuse_if(rating, variant == Variant::OPTION && group_has_any(rating, "CD"),
              STATUS_REFER_CAR_GROUP);
    // Assigned, not added: a group whose letters have no rate ends with an excess of 0, whatever
    // stood there before.
    rating.excess = group_letter_rate(rating, GROUP_LETTER_EXCESSES).value_or(0);
    // Comes after the B branch, so a car with both letters ends with E's restriction, not B's.
    if (group_has(rating, 'E')) rating.restriction_code = RESTRICTION_NAMED_DRIVERS;
}

// Of two of the same age, the later.
const DriverRecord& youngest_driver(const Risk& risk) {
    // Slot 0 remains the answer when no additional driver has the youngest age. With additional
    // drivers of 22, 19 and 19 in slots 1 to 3 and a youngest age of 19, slot 3 is returned.
    int slot = 0;
    for (const DriverRecord& driver : additional_drivers(risk)) {
        if (driver.age == risk.youngest_driver_age) slot = driver.slot;
    }
    return risk.drivers[slot];
}

// Only at renewal, and only on a bonus that is older than the young driver's licence.
void check_young_driver(RatingContext& rating) {
    const DriverRecord& youngest = youngest_driver(rating);
    // Equal years are refused too: with 4 years of bonus, a licence held 4 years fails and one
    // held 3 years passes.
    refuse_if(rating, lacks_full_licence(youngest) || youngest.licence_years >= rating.ncd_years,
              STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, !rating.current_insurer.starts_with("LION"), STATUS_NOT_NEW_BUSINESS);
}

void check_who_may_drive(RatingContext& rating) {
    if (allows_any_driver(rating)) {
        // Replaces any restriction that a group letter has set, so check_group_letters has to run
        // first.
        rating.restriction_code = RESTRICTION_ALL_OVER_25;
        refuse_if(rating, rating.main_driver_age < 25, STATUS_REFER_NUMBER_OF_DRIVERS);
    }
    if (!is_insured_only(rating)) {
        // Insured-only policies skip this block and keep the endorsement they came with.
        rating.endorsement_code =
            rating.young_driver ? ENDORSEMENT_CONTINUOUS_INSURANCE : ENDORSEMENT_UNDER_25_EXCLUDED;
        if (rating.young_driver) check_young_driver(rating);
    }
    // Stands outside the block above, so it is tested on insured-only policies as well.
    refuse_if(rating, rating.young_driver && (rating.family_cars > 1 || rating.young_driver_no_car),
              STATUS_REFER_CARS_DRIVERS_AGE);
}

void check_car_and_area(RatingContext& rating) {
    const int age = rating.main_driver_age;
    const int group = rating.group_number;
    const bool fire_and_theft = is_third_party_fire_and_theft(rating);

    // OPTION has its theft areas marked on a row of its own.
    const bool theft_area = is_one_of('*', rating.area_codes[rating.scheme_no]);

    refuse_if(rating, group > 25, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.area_number > 7, STATUS_REFER_RATING_AREA);
    refuse_if(rating, fire_and_theft && rating.area_number > 4, STATUS_REFER_COVER_TYPE);
    // The group limit rises with age: under 21 it is 8, from 21 to 24 it is 16. Group 9 is
    // therefore refused at 20 and passes at 21, while from 70 on the group makes no difference.
    refuse_if(rating, age > 69 || (age < 21 && group > 8) || (age < 25 && group > 16),
              STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, rating.young_driver && rating.second_car == 'Y',
              STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, rating.car_age > 29, STATUS_REFER_CAR_AGE);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    // The stricter of two age limits: a car of 25 years passes on third party only and is refused
    // on other covers, while one of 30 has already met the limit for all covers.
    refuse_if(rating, rating.car_age > 19 && !is_third_party_only(rating), STATUS_REFER_CAR_AGE);
    refuse_if(rating, fire_and_theft && theft_area, STATUS_REFER_COVER_AREA);
    refuse_if(rating, fire_and_theft && rating.vehicle_value > 2500, STATUS_REFER_VEHICLE_VALUE);
}

void check_each_driver(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        const bool young = driver.age < 25;
        refuse_if(rating, has_non_uk_licence(driver), STATUS_REFER_LICENCE_TYPE);
        refuse_if(rating, driver.age > 69, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, is_provisional(driver) && driver.licence_years >= 5,
                  STATUS_REFER_LICENCE_YEARS);
        // If any driver is allowed, the occupation is refused at whatever age; otherwise it
        // matters just for those under 25.
        refuse_if(rating,
                  driver.occupation.starts_with(OCCUPATION_REFERRED_UNDER_25) &&
                      (young || allows_any_driver(rating)),
                  STATUS_REFER_OCCUPATION_AGE);
        refuse_if(rating, young && (driver.has_claim == 'Y' || driver.has_conviction == 'Y'),
                  STATUS_REFER_DRIVER_EXPERIENCE);
    }
}

using DrivingRecords = std::array<DrivingRecord, MAX_DRIVERS>;

// These two give false at an incident that is never accepted.

bool tally_claims(const Risk& risk, Variant variant, DrivingRecords& records) {
    // OPTION looks further back but asks for less experience: 60 months and 3 licence years,
    // against 36 months and 5 years.
    const int months = variant == Variant::OPTION ? 60 : 36;
    const int least_licence_years = variant == Variant::OPTION ? 3 : 5;
    for (const Claim& claim : claims_within(risk, months)) {
        // Skipped before the driver is looked at, so a windscreen claim by a driver of 20 does not
        // fail the risk.
        if (is_windscreen(claim)) continue;
        const DriverRecord& driver = driver_of(risk, claim);
        if (claim.claim_type == 'I' || driver.age < 25) return false;
        if (lacks_full_licence(driver) || driver.licence_years < least_licence_years) return false;

        DrivingRecord& record = records[driver.slot];
        // The conditional picks one of two counters of the driver's record, and the parentheses
        // make the increment act on the one picked.
        ++(may_be_fault(claim) ? record.at_fault_claims : record.not_at_fault_claims);
    }
    return true;
}

bool tally_convictions(const Risk& risk, DrivingRecords& records) {
    for (const Conviction& conviction : convictions(risk)) {
        const std::string_view code = conviction.offence_code;
        // Tested before the age of the conviction: a referred offence of 70 months ago still fails
        // the risk, while other offences drop out after month 60.
        if (driver_of(risk, conviction).age < 25 || starts_with_any(code, REFERRED_OFFENCES))
            return false;
        if (conviction.months_ago > 60) continue;

        DrivingRecord& record = records[conviction.driver_slot];
        ++(starts_with_any(code, SERIOUS_OFFENCES) ? record.serious_convictions
                                                   : record.minor_convictions);
    }
    return true;
}

// Looks for an equal record, so a combination has to be listed itself; being milder than a listed
// one is not enough.
bool is_among(const DrivingRecord& record, std::span<const DrivingRecord> listed) {
    return std::ranges::find(listed, record) != listed.end();
}

// The status that the claims and convictions call for, if any.
std::optional<SchemeStatus> lion_claims_convictions(const Risk& risk, Variant variant) {
    DrivingRecords records;
    // Claims are judged first, so their status wins when the convictions would be refused as well.
    if (!tally_claims(risk, variant, records)) return STATUS_REFER_CLAIMS;
    if (!tally_convictions(risk, records)) return STATUS_REFER_CONVICTIONS;

    std::optional<SchemeStatus> status;
    // Goes over the slots without incidents too, so the lists have to contain the empty record, or
    // a driver with nothing against him would be referred.
    for (const DrivingRecord& record : records) {
        if (variant == Variant::OPTION) {
            if (!is_among(record, OPTION_ACCEPTED_RECORDS)) return STATUS_REFER_DRIVER_EXPERIENCE;
        } else if (is_among(record, RECORDS_ACCEPTED_WITH_NOTE)) {
            // Kept, not returned, because a later driver's record may still call for a referral,
            // which outranks the note.
            status = STATUS_NOTE_CLAIMS;
        } else if (!is_among(record, ACCEPTED_RECORDS)) {
            return STATUS_REFER_DRIVER_EXPERIENCE;
        }
    }
    return status;
}

void check_option(RatingContext& rating) {
    const bool with_spouse = is_insured_and_spouse(rating);

    refuse_if(rating, rating.area_number > 4, STATUS_REFER_RATING_AREA);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, rating.main_driver_age < 28, STATUS_REFER_DRIVER_AGE);
    // A spouse policy accepts a youngest driver of 25, while others need 28 from all drivers in
    // the loop below. A second driver of 26 thus passes as a spouse and is refused as a named
    // driver.
    refuse_if(rating, with_spouse && rating.youngest_driver_age < 25, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, is_business_use(rating), STATUS_REFER_CLASS_OF_USE);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < 28 && !with_spouse, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, driver.licence_years < 5, STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
    refuse_if(rating, group_is_lettered(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, rating.car_age > 20, STATUS_REFER_CAR_AGE);
    // Since has_reinstated_bonus accepts 2 or 3 years alone, a bonus of 0 or 1 year is refused
    // here whatever the claims.
    refuse_if(rating, rating.ncd_years < 4 && !has_reinstated_bonus(rating),
              STATUS_REFER_NCD_LEVEL);
    if (is_one_of(rating.driving_restriction, "A2345"))
        rating.restriction_code = RESTRICTION_ALL_OVER_28;
}

bool is_new_to_insurance(const Risk& risk) {
    const bool has_other_car =
        risk.second_car == 'Y' || (risk.family_cars > 1 && is_insured_only(risk));
    // Earlier insurance stops counting after three years: a gap of 2 years means not new, a gap of
    // 3 means new.
    return !has_other_car && !(risk.previous_insurance == 'Y' && risk.years_since_insured < 3);
}

bool earns_intro_ncd(const Risk& risk) {
    const auto is_unfit = [](const DriverRecord& driver) {
        return driver.slot < 2 &&
               (driver.age < 30 || lacks_full_licence(driver) || driver.licence_years < 3);
    };
    // Comparing the two counts shows whether the convictions are all of the permitted kind.
    // Together with the limit of one, this leaves two ways to pass: 0 and 0, or 1 and 1. One
    // conviction of another kind gives 1 and 0 and fails.
    const int counted = count_convictions(risk, within_months(60));
    const int allowed =
        count_convictions(risk, within_months(60, offence_begins(INTRO_NCD_OFFENCES)));

    return is_new_to_insurance(risk) && is_insured_or_spouse_only(risk) &&
           !any_driver(risk, is_unfit) && !any_claim(risk, within_months(35)) && counted <= 1 &&
           counted == allowed;
}

}  // namespace

void check_acceptance(RatingContext& rating, Variant variant) {
    if (rating.group_code.size() > 1) check_group_letters(rating, variant);
    check_who_may_drive(rating);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, first_occupation_class(rating).first() == 'S' && is_business_use(rating),
              STATUS_REFER_OCCUPATION_USE);
    check_car_and_area(rating);
    check_each_driver(rating);
    refuse_if(rating, is_van(rating) || rating.vehicle_code.starts_with('9'),
              STATUS_REFER_UNACCEPTABLE_VEHICLE);
    // Relies on the numeric order of the statuses: a risk at STATUS_NOTE_VEHICLE_USE or above
    // keeps its status. This writes the status directly, and value_or leaves it alone when the
    // incidents call for none.
    if (rating.status < STATUS_NOTE_VEHICLE_USE && rating.incidents_declared > 0)
        rating.status = lion_claims_convictions(rating, variant).value_or(rating.status);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);

    if (variant == Variant::OPTION && !is_refused(rating)) check_option(rating);
}

bool has_reinstated_bonus(const Risk& risk) {
    if ((risk.ncd_years != 2 && risk.ncd_years != 3) || risk.claims_count == 0) return false;
    if (risk.main_driver_age < MATURE_AGE || risk.young_driver) return false;

    std::array<int, MAX_DRIVERS> claims_by_driver{};
    for (const Claim& claim : claims(risk)) {
        if (is_windscreen(claim)) continue;
        // One unsuitable or older claim loses the bonus, and so does a second by the same driver,
        // but two drivers may have one each. Windscreen claims do not use up that allowance.
        if (claim.months_ago > 12 || !may_be_fault_fire_or_theft(claim)) return false;
        if (++claims_by_driver[claim.driver_slot] > 1) return false;
    }
    std::array<int, MAX_DRIVERS> convictions_by_driver{};
    for (const Conviction& conviction : convictions(risk)) {
        if (!starts_with_any(conviction.offence_code, REINSTATEMENT_OFFENCES)) return false;
        if (++convictions_by_driver[conviction.driver_slot] > 1) return false;
    }
    return true;
}

double lion_intro_ncd_percent(RatingContext& rating) {
    rating.endorsement_code = ENDORSEMENT_VIEW_LICENCE;
    if (!earns_intro_ncd(rating)) return 0;
    if (rating.main_driver_age < MATURE_AGE) return INTRO_NCD;

    // Needs explicit answers: a blank in any of the three fields fails the test and leads to
    // MATURE_INTRO_NCD.
    const bool gave_up_company_car = rating.second_car == 'N' &&
                                     rating.company_car_experience == 'Y' &&
                                     rating.still_company_car == 'N';
    if (!gave_up_company_car || !is_insured_only(rating)) return MATURE_INTRO_NCD;
    rating.endorsement_code = ENDORSEMENT_EMPLOYER_CONFIRMATION;
    // With 3 years of company car the short rate applies, with 4 the maximum.
    return rating.company_car_years < 4 ? SHORT_COMPANY_CAR_NCD : MAXIMUM_NCD;
}

}  // namespace lion
