// The standard scheme, and VALUE 100: comprehensive only, with an excess of 100 and no protection.
#include "raters/norman/norman.hpp"

#include "raters/norman/common.hpp"

namespace norman {
namespace {

// The letter E asks nothing of the record.
void check_letters_e_to_h(RatingContext& rating) {
    // With F or H each driver must be 30, with E or G alone 25. The main driver must be 30 in any
    // case by check_acceptance, so the lower age matters for the other drivers.
    const int least_age = group_has_any(rating, "FH") ? 30 : 25;
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < least_age, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, driver.licence_years < 3, STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
    // The presence of E lifts these demands, even beside another of the letters.
    if (group_lacks_letter(rating, 'E')) {
        refuse_if(rating, rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
        refuse_if(rating, any_claim(rating, within_months(36)), STATUS_REFER_CLAIMS);
        // Within 36 months any conviction refuses, speeding included. Beyond that only offences
        // other than speeding do.
        refuse_if(
            rating,
            any_conviction(rating, within_months(36)) || any_conviction(rating, is_not_speeding),
            STATUS_REFER_CONVICTIONS);
    }
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
}

void check_disabilities(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        if (driver.disability == 0) continue;
        // Two lists are at work: a code outside the accepted ones is declined, and an accepted
        // code that is not on the unendorsed list brings the questionnaire. One such driver is
        // enough, as later drivers do not clear the code.
        refuse_if(rating, !number_in_list(driver.disability, ACCEPTED_DISABILITIES),
                  STATUS_DECLINE_DISABILITY);
        if (!number_in_list(driver.disability, UNENDORSED_DISABILITIES))
            rating.endorsement_code = ENDORSEMENT_QUESTIONNAIRE;
    }
}

void check_occupation(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    refuse_if(rating, has_declined_occupation(rating), STATUS_DECLINE_OCCUPATION);
    // The two classes are opposites: S is declined for business use and C for social use.
    refuse_if(rating, occupation == 'S' && is_business_use(rating), STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, occupation == 'C' && is_social_use(rating), STATUS_DECLINE_OCCUPATION);
    if (occupation == 'T') rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
}

bool norman_incident_refer(const Risk& risk) {
    // An offence must match the accepted prefixes and also miss the exceptions, which cut single
    // codes out of the wider list.
    const auto is_unacceptable = [](const Conviction& conviction) {
        return !starts_with_any(conviction.offence_code, ACCEPTABLE_OFFENCES) ||
               starts_with_any(conviction.offence_code, EXCEPTED_OFFENCES);
    };
    const int recent = count_claims(risk, within_months(36));
    const int bad = count_claims(risk, within_months(36, is_fault_fire_or_theft));
    // Both counts cover the same 36 months and the second only adds a filter, so this cannot fall
    // below 0.
    const int clean = recent - bad;

    if (recent > 2 || bad == 2) return true;
    // At most two claims are left here, of which at most one is bad. One bad claim needs 3 years
    // of bonus, with or without a clean one beside it; two clean claims need 4; a single clean
    // claim needs none.
    if ((bad == 1 && risk.ncd_years < 3) || (clean == 2 && risk.ncd_years < 4)) return true;
    // A second conviction refers whatever its age or offence.
    return convictions(risk).size() > 1 || any_conviction(risk, is_unacceptable);
}

void check_acceptance(RatingContext& rating) {
    const int age = rating.main_driver_age;

    if (group_is_lettered(rating) && group_has_any(rating, "EFGH")) check_letters_e_to_h(rating);
    if (rating.disabled_driver) check_disabilities(rating);
    refuse_if(rating, any_driver(rating, has_non_uk_licence), STATUS_REFER_LICENCE_TYPE);
    check_occupation(rating);
    refuse_if(rating, age < 30 || age > 70 || rating.youngest_driver_age > 70,
              STATUS_REFER_DRIVER_AGE);
    // A provisional main driver is accepted only up to age 60 and with the licence held for no
    // more than 5 years.
    refuse_if(rating,
              rating.main_licence_type == 'P' && (age > 60 || rating.main_licence_years > 5),
              STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.car_age > 20, STATUS_REFER_CAR_AGE);
    refuse_if(rating, is_third_party_fire_and_theft(rating) && is_one_of(rating.area_char, "23456"),
              STATUS_REFER_COVER_TYPE);
    // Since this refuses young drivers on other cover, apply_young_driver_load meets them only on
    // comprehensive policies.
    refuse_if(rating, !is_comprehensive(rating) && rating.young_driver, STATUS_REFER_COVER_TYPE);
    refuse_if(rating, is_third_party_fire_and_theft(rating) && rating.vehicle_value > 3000,
              STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, is_firms_vehicle(rating) && has_driver_under_25(rating),
              STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, rating.group_number > 15, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.convictions_count > 0 && (rating.claims_count > 0 || age < 30),
              STATUS_REFER_DRIVER_EXPERIENCE);
    refuse_if(rating, rating.incidents_declared > 0 && norman_incident_refer(rating),
              STATUS_REFER_DRIVER_EXPERIENCE);
}

void check_value_100_acceptance(RatingContext& rating) {
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, group_has(rating, 'P'), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    // Adds to check_acceptance, which asks 30 of the main driver but lets younger named drivers
    // through.
    refuse_if(rating, rating.main_driver_age < 30 || has_named_driver_under(rating, 30),
              STATUS_REFER_DRIVER_AGE);
}

// Areas 1A and 2A are read from the scheme's own row, and go by the number of their grid row.
int settle_area(RatingContext& rating) {
    const std::optional<int> row = sub_area_row(rating.area_codes[rating.scheme_no]);
    if (!row) return plain_area_row(rating);
    // Later tests of area_number, such as the one for areas 4 and 5 in apply_car_age_discount, see
    // this row number. The base premium must therefore be set before them.
    rating.area_number = *row;
    return *row;
}

void set_base_premium(RatingContext& rating, Variant variant) {
    const bool open_to_staff = is_firms_vehicle(rating) && !is_insured_or_spouse_only(rating);
    rate_on_main_driver(rating);
    // A firm's car that others than the insured and spouse may drive is rated at a fixed age, not
    // the main driver's. It must be set before the age factor is looked up, and
    // driver_discount_factor reads the same age later.
    if (open_to_staff) rate_at_age(rating, FIRMS_RATING_AGE);

    double premium = at_group(
        rating, grid_entry(rating, NORMAN_BASE_PREMIUM, settle_area(rating), NO_RATE_FOR_AREA));
    if (variant == Variant::VALUE_100)
        premium = round_to_step(premium * VALUE_100_FACTOR, WHOLE_POUNDS);
    start_premium(rating,
                  round_to_step(premium * age_factor(rating, rating.rating_age), WHOLE_POUNDS));
}

void apply_car_age_discount(RatingContext& rating) {
    // Cars from year 90 on, and all cars in areas 4 and 5, go without this factor.
    if (rating.year_of_make_number >= 90 || rating.area_number == 4 || rating.area_number == 5)
        return;
    apply_factor(rating, BD_CAR_AGE, car_age_factor(rating));
}

// An empty result means that no discount is due. The narrowest group of drivers is tried first,
// and the first that fits decides.
std::optional<double> driver_discount_factor(const RatingContext& rating) {
    const bool full_licence = rating.main_licence_type == 'F';
    if (is_insured_or_spouse_only(rating))
        return full_licence ? std::optional(INSURED_OR_SPOUSE_FACTOR) : std::nullopt;

    // Comes before the test for drivers from 30, so a couple both aged 40 get the partners'
    // factor. The rating age must be at least 31 and the youngest driver at least 25.
    if (full_licence && is_couple(rating) && rating.rating_age > 30 &&
        rating.youngest_driver_age > 24)
        return PARTNERS_FACTOR;
    if (rating.youngest_driver_age > 29) return DRIVERS_FROM_30_FACTOR;
    return std::nullopt;
}

void apply_young_driver_load(RatingContext& rating) {
    if (!rating.young_driver) return;
    const RateTable loads =
        rating.family_cars > 1 ? YOUNG_DRIVER_LOADS_MORE_CARS : YOUNG_DRIVER_LOADS_ONE_CAR;
    // The tables hold the extra share only, so 1 is added: a load of 0.5 multiplies the premium by
    // 1.5.
    apply_factor(rating, BD_YOUNG_DRIVER_LOAD, 1 + rate_lookup(rating.youngest_driver_age, loads));
}

// Called back by apply_ncd_by_years_or_introductory. Each test that fails gives 0, and only a
// record that passes them all reaches the choice between the two rates.
double introductory_ncd_percent(RatingContext& rating) {
    if (rating.disqualified || is_firms_vehicle(rating) || rating.previous_insurance == 'Y')
        return 0;
    if (rating.group_code.size() > 1) return 0;
    if (any_driver(rating, aged_under(30)) || any_driver(rating, lacks_full_licence) ||
        any_driver(rating, licensed_under(3)))
        return 0;
    if (any_claim(rating, within_months(36, may_be_fault))) return 0;
    // Speeding is the one offence tolerated, and at most once in the last 36 months.
    if (any_conviction(rating, is_not_speeding) || count_convictions(rating, within_months(36)) > 1)
        return 0;

    // The second driver slot is read as the spouse's, which holds only once is_insured_and_spouse
    // is true. The spouse needs at least 3 years of licence for the higher rate.
    const bool with_spouse = is_insured_and_spouse(rating) && !rating.other_provisional &&
                             rating.drivers[1].licence_years > 2;
    return grant_on_sight_of_licence(
        rating, is_insured_only(rating) || with_spouse ? HIGHER_INTRO_NCD : INTRO_NCD);
}

void apply_no_claims_discount(RatingContext& rating) {
    apply_ncd_by_years_or_introductory(rating, NORMAN_NCD_PERCENT, introductory_ncd_percent,
                                       NcdSign::POSITIVE);
}

void apply_class_of_use(RatingContext& rating) {
    // The factor and the percentage shown are separate fields of the loading, so a change to one
    // must be matched in the other.
    const auto load = [&](const UseLoading& loading) {
        rating.premium *= loading.factor;
        record_step(rating, BD_CLASS_OF_USE, loading.shown_percent);
    };
    const char occupation = first_occupation_class(rating).first();
    const char use = rating.class_of_use;
    const bool below_class_2 = is_one_of(use, "1XS");

    // The occupation can outweigh the declared use. Class A with use 1, X or S pays as class 2,
    // and class B pays as class 3 whatever lower use was given. Class A with use 2 or 3 falls
    // through to the ordinary loading for that use.
    if ((occupation == 'A' && below_class_2) || (occupation == 'B' && use != '3')) {
        rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;
        load(occupation == 'A' ? CLASS_2_LOADING : CLASS_3_LOADING);
    } else if (use == '2' || (is_firms_vehicle(rating) && below_class_2)) {
        load(CLASS_2_LOADING);
    } else if (use == '3') {
        load(CLASS_3_LOADING);
    } else if (use == '1') {
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_1_FACTOR);
    }
}

void quote_protected_bonus(RatingContext& rating) {
    if (!is_comprehensive(rating) || !is_one_of(rating.class_of_use, "SX1")) return;
    if (rating.main_licence_type != 'F' || rating.ncd_years < 4) return;
    if (!is_insured_or_spouse_only(rating)) return;
    // A couple must both be 30 or over.
    if (is_insured_and_spouse(rating) && rating.youngest_driver_age < 30) return;
    // Windscreen claims do not count against protection.
    if (any_claim(rating, within_months(23, is_not_windscreen))) return;

    // A group whose letter already brings an excess may not raise the protected one by a voluntary
    // amount.
    set_protected_bonus(rating, rate_lookup(rating.rating_age, NORMAN_PROTECTED_FACTORS),
                        !has_group_letter_excess(rating));
}

void take_excess_option(RatingContext& rating, const ExcessOption& option) {
    rating.premium = discounted_for(option, rating.premium);
    rating.excess += option.excess;
    // The step shows the full share, even where the cap made the real saving smaller: a share of
    // 0.10 shows as -10.
    record_step(rating, BD_EXCESS_DISCOUNT, -option.share * 100);
}

// With the excess of letter L only 50 more can be had: asking for 100 earns nothing.
void take_voluntary_excess(RatingContext& rating) {
    if (!is_comprehensive(rating) || rating.voluntary_excess < 50 || group_has_any(rating, "NP"))
        return;
    // A request between the steps counts as the lower one, so 75 earns the option for 50.
    const bool asks_for_100 = rating.voluntary_excess >= 100;
    if (group_lacks_letter(rating, 'L')) {
        take_excess_option(rating, asks_for_100 ? EXCESS_OF_100 : EXCESS_OF_50);
    } else if (asks_for_100) {
        // Only a step without a percentage is recorded; premium and excess stay as they are.
        record_step(rating, BD_EXCESS_DISCOUNT);
    } else {
        take_excess_option(rating, SECOND_50);
    }
}

}  // namespace

// Both variants run the same checks and factors, and part only over the extra acceptance rules,
// the VALUE 100 factor and the handling of the excess. No premium is worked out for a refused
// risk.
void rate_norman(RatingContext& rating, Variant variant) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating);
    if (variant == Variant::VALUE_100) check_value_100_acceptance(rating);
    if (is_refused(rating)) return;

    set_base_premium(rating, variant);
    apply_car_age_discount(rating);
    apply_factor(rating, BD_DRIVER_DISCOUNT, driver_discount_factor(rating));
    apply_young_driver_load(rating);
    if (is_left_hand_drive(rating))
        apply_factor(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);
    apply_no_claims_discount(rating);
    apply_class_of_use(rating);
    apply_cover_factor(rating);

    // This assigns the excess, and the options below add to it, so it must come first.
    rating.excess = group_letter_rate(rating, GROUP_LETTER_EXCESS).value_or(0);
    if (variant == Variant::VALUE_100) {
        // Taken without regard to the voluntary excess asked for, and on top of any excess from
        // the group's letter.
        take_excess_option(rating, EXCESS_OF_100);
    } else {
        // Must come before take_voluntary_excess. The protected premium starts from the premium
        // without that discount and takes its own in set_protected_bonus; in the other order it
        // would be discounted twice.
        quote_protected_bonus(rating);
        take_voluntary_excess(rating);
    }
    apply_rounding(rating, WHOLE_POUNDS);
    record_protected_bonus(rating);
    // Goes by the age rated on, so a firm's car open to other drivers uses its fixed age here too.
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    store_scheme_result(rating);
}

}  // namespace norman
