/*
 * Checks that a proposal's text keeps its field order, survives a save and a load, and is turned
 * down when its fields are cut short or miscounted. The layout test numbers the fields and lets
 * the numbers show where parsing put them, while the others fill a proposal or damage a text by
 * hand. A bad text gives an empty result from parse_proposal, but load_proposal_file throws
 * Failure for a missing or damaged file.
 */
#include "records/proposal_file.hpp"

#include <gtest/gtest.h>

#include "platform/failure.hpp"
#include "tests/support/scratch_office.hpp"

namespace {

// Each field but the last holds its own number.
std::string numbered_text(int fields = 434) {
    // With the default of 434 the loop writes the numbers 0 to 432, and the question mark is the
    // 434th field.
    std::string text;
    for (int field = 0; field < fields - 1; ++field) text += '"' + std::to_string(field) + "\",";
    return text + "\"?\"";
}

TEST(ProposalFile, EveryFieldHasItsPlace) {
    const ProposalFile p = parse_proposal(numbered_text()).value();
    const auto expect_from = [](int number, std::initializer_list<std::string> fields) {
        // The number goes up along the list, so the list must be in file order: from 45,
        // claim.driver has to hold 45 and claim.date 46.
        for (const std::string& field : fields) EXPECT_EQ(field, std::to_string(number++));
    };
    // The last entry of a table also proves the size of those before it: claims start at field 25
    // with 5 fields each, so claims[4] starts at 25 + 4 * 5 = 45.
    const ClaimEntry& claim = p.claims[4];
    const ConvictionEntry& offence = p.convictions[4];
    const DriverEntry& d = p.drivers[4];

    expect_from(0, {p.client_surname, p.client_initials, p.client_sequence, p.quote_slot,
                    p.address_lines[0]});
    expect_from(9, {p.area_postcode, p.drivers_allowed, p.proposer_status, p.proposer_dob,
                    p.self_employed, p.rac_advanced, p.proposer_main_driver, p.years_ncd,
                    p.ncd_protected, p.previous_insurance, p.years_since_insured,
                    p.company_car_experience, p.years_company_car, p.still_drive_company_car,
                    p.years_since_company_car, p.family_cars});
    expect_from(45, {claim.driver, claim.date, claim.value, claim.fault, claim.type});
    expect_from(74, {offence.driver, offence.date, offence.code, offence.points,
                     offence.disqualified_months, offence.accident});
    expect_from(80, {p.car_ref,
                     p.cc,
                     p.body_type,
                     p.car_year,
                     p.car_value,
                     p.colour,
                     p.metallic,
                     p.security,
                     p.garaged,
                     p.left_hand_drive,
                     p.annual_mileage,
                     p.proposer_firm,
                     p.owner_leased,
                     p.class_of_use,
                     p.cover,
                     p.max_voluntary_excess,
                     p.windscreen_cover,
                     p.second_car,
                     p.ncd_first_car,
                     p.current_insurer,
                     p.quote_source});
    expect_from(169, {d.name, d.sex, d.dob, d.age, d.smoker, d.licence, d.licence_years,
                      d.occupation, d.part_time_occupation, d.claims, d.convictions, d.disability,
                      d.disability_years, d.relation, d.frequency, d.residency_years, d.cars});
    expect_from(186, {p.claims_convictions_declared, p.area_codes[0]});
    // Area codes fill fields 187 to 307 and vehicle groups 308 to 428, 121 of each. Checking the
    // two neighbours here catches a table that is one entry too long or too short.
    expect_from(307, {p.area_codes[120], p.vehicle_groups[0]});
    expect_from(428,
                {p.vehicle_groups[120], p.car_make, p.car_model, p.install_code, p.engine_program});

    EXPECT_EQ(proposal_text(p), numbered_text());
}

TEST(ProposalFile, CarriesEmptyFieldsCommasAndLongCodeLists) {
    const ScratchOffice office;
    ProposalFile proposal;
    proposal.client_surname = "NONAME";
    // Commas and a lone question mark look like the text's own separator and closing field, so
    // they must be told apart by the quotes around them.
    proposal.address_lines = {",", "1, HIGH ST", "?", "", " "};
    proposal.area_codes.fill("ABCDEF");
    proposal.vehicle_groups.fill("123456");
    proposal.car_model = "ESCORT 1.6";

    save_proposal_file("QDETS.DDD", proposal);

    // The quotes and commas of 434 fields take 1301 characters and the 242 codes of six take 1452,
    // so the text has at least 2753.
    EXPECT_GT(office.read("QDETS.DDD").size(), 2500u);
    EXPECT_EQ(load_proposal_file("QDETS.DDD"), proposal);
}

TEST(ProposalFile, ADoubleQuoteCannotShiftTheFields) {
    ProposalFile proposal;
    // Written as it stands, this surname would end its field after the O and push the later fields
    // on by one. Double quotes become single ones instead, and the comma stays.
    proposal.client_surname = "O\",\"NEILL";
    EXPECT_EQ(parse_proposal(proposal_text(proposal)).value().client_surname, "O','NEILL");
}

TEST(ProposalFile, IsReadOnlyWhenItHasAllItsFields) {
    const std::string whole = numbered_text();
    EXPECT_TRUE(parse_proposal(whole + "EXE\",\"?\"")) << "the tail of a longer, earlier file";

    // In turn: nothing, no opening quote, a cut in the middle, no closing quote, and three wrong
    // field counts. With 435 fields the 434th holds 433 where the question mark belongs.
    for (const std::string& text :
         {std::string(), whole.substr(1), whole.substr(0, 2000), whole.substr(0, whole.size() - 1),
          numbered_text(294), numbered_text(433), numbered_text(435)}) {
        EXPECT_FALSE(parse_proposal(text)) << text.size() << " bytes";
    }

    const ScratchOffice office;
    EXPECT_THROW(load_proposal_file("QDETS.DDD"), Failure);
    office.write("QDETS.DDD", numbered_text(433));
    EXPECT_THROW(load_proposal_file("QDETS.DDD"), Failure);
}

}  // namespace
