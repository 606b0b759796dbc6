/*
 * Tests the rules behind the entry screens by calling them directly, without a console or files. A
 * typical test takes the blank answers of new_answers(), sets the few that matter and calls a
 * check, which returns a problem or nothing. Some checks also rewrite the field or fill in other
 * answers, so the tests look at the answers afterwards as well. Rules that depend on today's date
 * are given a fixed one, mostly NOW, so the age limits do not move with the day of the run.
 */
#include <gtest/gtest.h>

#include "entry/car_rules.hpp"
#include "entry/driver_rules.hpp"
#include "entry/end_menu.hpp"
#include "entry/incident_rules.hpp"
#include "entry/messages.hpp"
#include "entry/proposer_rules.hpp"

namespace {

constexpr Date NOW{2026, 6, 10};

ProposalFile new_answers() {
    EntryState state;
    reset_proposal(state);
    return state.answers;
}

// The field as it is left, or "refused".
std::string after_check(auto check, std::string_view typed) {
    // The check works on the field in place, so the text is first widened to eight places, as many
    // as DD/MM/YY takes, and trimmed again for comparing.
    std::string field = sys_pad(typed, 8);
    return check(field) ? "refused" : sys_rtrim(field);
}

// 29 February is accepted for 92 and 00 but not for 93. A day of 00 is accepted with a month and
// year, and so is an empty field, while 0102 and the eight digits of 01022024 are refused.
TEST(DateChecks, TakeOnlyDaysOfTheCalendar) {
    const std::pair<const char*, const char*> cases[] = {
        {"290292", "29/02/92"},  {"290200", "29/02/00"},
        {"000324", "00/03/24"},  {"", ""},
        {"310493", "refused"},   {"290293", "refused"},
        {"011393", "refused"},   {"0102", "refused"},
        {"01022024", "refused"}, {"45/03/81", "refused"},
        {"31/04/93", "refused"}};
    for (const auto& [typed, left] : cases) EXPECT_EQ(after_check(check_date_ddmmyy, typed), left);
}

TEST(DateChecks, AnAgeBecomesABirthdayToday) {
    const auto on = [](Date now) {
        return [=](std::string& field) { return check_age_or_date(field, now); };
    };
    EXPECT_EQ(after_check(on(NOW), "45"), "10/06/81");
    EXPECT_EQ(after_check(on(NOW), "21"), "10/06/05");
    // 45 years before 29 February 2028 is 1983, which has no such day, so the 28th is taken.
    EXPECT_EQ(after_check(on({2028, 2, 29}), "45"), "28/02/83");
    for (const char* typed : {"15", "9", "4X", "100", ""}) {
        EXPECT_EQ(after_check(on(NOW), typed), "refused") << typed;
    }
}

TEST(ProposerRules, TheHistoryAsksOnlyWhatMatters) {
    using enum ProposerField;
    const auto asked = [](const char* ncd, const char* insured, const char* company_car,
                          const char* still) {
        ProposalFile answers = new_answers();
        answers.years_ncd = ncd;
        answers.previous_insurance = insured;
        answers.company_car_experience = company_car;
        answers.still_drive_company_car = still;
        std::vector<ProposerField> fields;
        // Follows the screen from the years of NCD, each field leading to the next, and gathers
        // what is asked before FAMILY_CARS.
        for (auto field = next_proposer_field(answers, YEARS_NCD); field != FAMILY_CARS;
             field = next_proposer_field(answers, field)) {
            fields.push_back(field);
        }
        return fields;
    };
    EXPECT_TRUE(asked("3", "N", "N", "Y").empty());
    EXPECT_EQ(asked("4", "N", "N", "Y"), std::vector{NCD_PROTECTED});
    EXPECT_EQ(asked("0", "N", "N", "Y"), (std::vector{PREVIOUS_INSURANCE, COMPANY_CAR_EXPERIENCE}));
    EXPECT_EQ(asked("0", "Y", "Y", "N"),
              (std::vector{PREVIOUS_INSURANCE, YEARS_SINCE_INSURED, COMPANY_CAR_EXPERIENCE,
                           YEARS_COMPANY_CAR, STILL_DRIVE_COMPANY_CAR, YEARS_SINCE_COMPANY_CAR}));
}

TEST(ProposerRules, ACorrectedBirthDateCorrectsTheMainDriversAge) {
    ProposalFile answers = new_answers();
    answers.drivers[0].age = "45";
    // On 10 June 2026 someone born on 11 June 2000 is still 25, as the birthday is the next day.
    answers.proposer_dob = "11/06/00";
    EXPECT_FALSE(check_proposer_field(answers, PROPOSER_MAIN_DRIVER, NOW));
    EXPECT_EQ(answers.drivers[0].age, "25");
}

TEST(DriverRules, TheBirthDateMustGiveAnAcceptableAge) {
    // The dates lie on either side of a birthday on NOW: 17 is accepted and 16 refused, 90
    // accepted and 91 refused. Nine years of NCD need an age of 26, since 26 less 9 is 17 and 25
    // less 9 only 16.
    const struct {
        const char* dob;
        const char* years_ncd;
        Problem problem;
    } cases[] = {{"100609", "0", {}},
                 {"110609", "0", ERROR_AGE_UNACCEPTABLE},
                 {"110635", "9", {}},
                 {"100635", "9", ERROR_AGE_UNACCEPTABLE},
                 {"25", "9", ERROR_AGE_AND_NCD},
                 {"26", "9", {}},
                 {"", "0", ERROR_AGE_MISSING}};
    for (const auto& [dob, years_ncd, problem] : cases) {
        ProposalFile answers = new_answers();
        answers.years_ncd = years_ncd;
        set_answer(answers.drivers[0].dob, dob);
        EXPECT_EQ(check_driver_field(answers, 0, DRIVER_DOB, NOW), problem) << dob;
    }
}

TEST(DriverRules, AHusbandsBirthDateSuppliesHisYearsAndHisWife) {
    ProposalFile answers = new_answers();
    answers.drivers_allowed = "S";
    answers.drivers[0].residency_years = "60";
    set_answer(answers.drivers[0].dob, "22");
    ASSERT_FALSE(check_driver_field(answers, 0, DRIVER_DOB, NOW));

    // 22 less 17 gives 5 years of licence, and the 60 years of residence are cut down to the age.
    // A licence of 6 years would begin at 16, so it is refused below.
    EXPECT_EQ(answers.drivers[0].licence_years, "5 ");
    EXPECT_EQ(answers.drivers[0].residency_years, "22");
    const DriverEntry& wife = answers.drivers[1];
    EXPECT_EQ(wife.sex + wife.relation + wife.occupation, "MFWH09000");

    answers.drivers[0].licence_years = "6 ";
    EXPECT_EQ(check_driver_field(answers, 0, DRIVER_LICENCE_YEARS), ERROR_LICENCE_YEARS);
}

TEST(DriverRules, TheOtherMainDriverBecomesTheSpouseOrOther) {
    const struct {
        const char* allowed;
        const char* first_sex;
        int chosen;
        const char* relations;
    } cases[] = {{"S", "MM", 0, "MW"},
                 {"S", "MM", 1, "HM"},
                 {"S", "MF", 0, "MH"},
                 {"S", "MF", 1, "WM"},
                 {"2", "MM", 1, "OM"}};
    for (const auto& [allowed, first_sex, chosen, relations] : cases) {
        ProposalFile answers = new_answers();
        answers.drivers_allowed = allowed;
        answers.drivers[0].sex = first_sex;
        // The second driver starts as M, so when the first is chosen the old mark has to go. With
        // S the other driver becomes the spouse, H or W by sex; with 2 it becomes O.
        answers.drivers[1].relation = "M";
        make_main_driver(answers, chosen);
        EXPECT_EQ(answers.drivers[0].relation + answers.drivers[1].relation, relations);
    }
}

TEST(IncidentRules, CodesPointsAndDriverNumbers) {
    for (const char* code : {"SP30", "SP32", "SP36", "XX99"}) {
        EXPECT_FALSE(check_conviction_code(code)) << code;
    }
    for (const char* code : {"SP33", "SP38", "XX90", "ZZ10", "SP3 "}) {
        EXPECT_TRUE(check_conviction_code(code)) << code;
    }

    ProposalFile answers = new_answers();
    answers.drivers[0].age = "45";
    EXPECT_FALSE(check_driver_number(answers, "1"));
    for (const char* number : {"2", "0", "6", "A", " "}) {
        EXPECT_EQ(check_driver_number(answers, number), ERROR_DRIVER_NUMBER) << number;
    }

    // A reference into the answers, so the check's own change is seen: the 3 is moved to the left.
    std::string& points = answers.convictions[0].points;
    points = "13";
    EXPECT_EQ(check_conviction_field(answers, 0, CONVICTION_POINTS), ERROR_POINTS);
    points = " 3";
    EXPECT_FALSE(check_conviction_field(answers, 0, CONVICTION_POINTS));
    EXPECT_EQ(points, "3 ");
}

TEST(CarRules, AnswersAtTheirLimits) {
    const struct {
        CarField field;
        std::string ProposalFile::*answer;
        const char* accepted;
        const char* refused;
    } cases[] = {{CAR_YEAR, &ProposalFile::car_year, "89F", "8F"},
                 {CAR_YEAR, &ProposalFile::car_year, "19", "8"},
                 {CAR_VALUE, &ProposalFile::car_value, "100", "99"},
                 {CAR_MAX_VOLUNTARY_EXCESS, &ProposalFile::max_voluntary_excess, "500", "501"},
                 {CAR_CLASS_OF_USE, &ProposalFile::class_of_use, "3", "4"},
                 {CAR_COVER, &ProposalFile::cover, "P", " "},
                 {CAR_BODY_TYPE, &ProposalFile::body_type, "VAN", "BUS"}};
    for (const auto& [field, answer, accepted, refused] : cases) {
        ProposalFile answers = new_answers();
        set_answer(answers.*answer, accepted);
        EXPECT_FALSE(check_car_field(answers, field)) << accepted;
        set_answer(answers.*answer, refused);
        EXPECT_TRUE(check_car_field(answers, field)) << refused;
    }
}

// The years have two digits, so {98, 21} runs from 1998 to 2021 and 19 lies within it, though 19
// is less than 98. 01 is taken as 2001, past the end of {88, 94}.
TEST(CarRules, ProductionYearsCrossTheCentury) {
    EXPECT_FALSE(is_outside_production("19 ", {98, 21}, NOW));
    EXPECT_FALSE(is_outside_production("99T", {98, 0}, NOW));
    EXPECT_TRUE(is_outside_production("97P", {98, 21}, NOW));
    EXPECT_TRUE(is_outside_production("01Y", {88, 94}, NOW));
}

TEST(CarRules, AnEngineSizeNarrowsALongModelList) {
    std::vector<ModelLine> models;
    for (const int cc : {50, 151, 1549, 1550, 1650, 1651})
        models.push_back(model_line("1", "", cc));
    // Sizes within 50 either way are kept, limits included: 1550 to 1650 for 1600. Six models are
    // narrowed; once one is taken away, the five left come back whole.
    EXPECT_EQ(models_near(models, 1600), (std::vector{models[3], models[4]}));
    EXPECT_EQ(models_near(models, 60), std::vector{models[0]});
    models.pop_back();
    EXPECT_EQ(models_near(models, 1600), models);
}

TEST(EndMenu, NamesThisMonthAndTheLast) {
    EXPECT_EQ(sys_rtrim(end_menu_items("01")[0]), " 1. Quote - Using January Rates");
    // The month before January is December. 13 is no month, so below the name is left out and the
    // words close up.
    EXPECT_EQ(sys_rtrim(end_menu_items("01")[1]), " 2. Quote - Using December Rates");
    EXPECT_EQ(sys_rtrim(end_menu_items("13")[1]), " 2. Quote - Using Rates");
}

}  // namespace
