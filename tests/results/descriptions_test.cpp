/*
 * Checks how a proposal is boiled down to a ProposalSummary, and how sentences and car names are
 * worded from stored answers. The tests start from the Smiths' proposal and change just the
 * answers that matter. Expected sentences are exact, double spaces included.
 */
#include "results/descriptions.hpp"

#include <gtest/gtest.h>

#include "records/vehicles.hpp"
#include "results/car_description.hpp"
#include "tests/support/engine_output.hpp"
#include "tests/support/scratch_office.hpp"

namespace {

TEST(ProposalSummary, AYoungDriverCountsUnlessHeIsTheFirst) {
    ProposalFile proposal = smiths_proposal();
    proposal.drivers[0].age = "19";
    EXPECT_FALSE(summarise(proposal).young_drivers_declared);

    // The first driver is still 19 here, so the 24 returned below shows that the main driver's age
    // is taken from the second driver, whose relation is now M.
    proposal.drivers[1].age = "24";
    proposal.drivers[1].relation = "M";
    EXPECT_TRUE(summarise(proposal).young_drivers_declared);
    EXPECT_EQ(summarise(proposal).main_driver_age, 24);
}

TEST(Descriptions, SentencesFollowTheAnswers) {
    ProposalSummary proposal = summarise(smiths_proposal());
    proposal.self_employed = true;
    proposal.married = false;
    // Ten years is worded as "10+".
    proposal.years_ncd = 10;
    proposal.family_cars = 2;
    proposal.young_drivers_declared = true;
    EXPECT_EQ(proposer_words(proposal),
              "Proposer is SELF EMPLOYED, NOT MARRIED, lives in GU12 1 and drives ");
    EXPECT_EQ(household_sentence(proposal),
              "10+ yrs NCD. There are 2 car(s) in the family, with declared DRIVERS UNDER 25.");

    DriverEntry driver = proposal.drivers[1];
    // The answers carry a trailing blank, which must not stop P being recognised or 1 from taking
    // the singular "year".
    driver.licence = "P ";
    driver.licence_years = "1 ";
    driver.claims = driver.convictions = "Y";
    EXPECT_EQ(driver_sentence(driver),
              "Female aged 43 with Provisional licence for 1 year with claim  & conviction");
}

TEST(Descriptions, ACarIsNamedIfTheDatabaseKnowsIt) {
    const ScratchOffice office;
    // A code that is not in the vehicle data comes back unchanged, both before any car is added
    // and afterwards.
    EXPECT_EQ(lookup_car_description("17501201"), "17501201");

    const GroupsRecord cars[] = {{"17501201", "ALFA ROMEO", "SPIDER 1", "1300"}};
    add_vehicles(cars);
    EXPECT_EQ(lookup_car_description("17501201"), "Alfa Romeo Spider");
    EXPECT_EQ(lookup_car_description("99999999"), "99999999");
}

}  // namespace
