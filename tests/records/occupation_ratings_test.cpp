/*
 * Checks how an occupation's record text becomes a row of ratings and back, and how a proposal's
 * drivers get theirs from the database. In the text a bar ends the heading and a slash ends each
 * rating. The lookup test runs once before the database exists and again after two records are
 * stored, so its steps must keep their order.
 */
#include "records/occupation_ratings.hpp"

#include <gtest/gtest.h>

#include "lib/database/database.hpp"
#include "tests/support/scratch_office.hpp"

namespace {

// As a record gives them: blank but for the first few rows, and the last row empty.
OccupationRatings ratings_from(std::initializer_list<std::string> first_rows) {
    OccupationRatings ratings;
    ratings.fill(" ");
    ratings.back().clear();
    std::ranges::copy(first_rows, ratings.begin());
    return ratings;
}

TEST(OccupationRatings, FollowTheHeadingAndOneSpareCharacter) {
    // The slash in the heading parts nothing, and the x after the bar is skipped. An empty rating
    // becomes a blank, a long one is cut to five characters and trailing spaces go.
    EXPECT_EQ(parse_occupation_record("TV/FILM ACTOR|xR//D/TOOLONG/B   "),
              ratings_from({"R", " ", "D", "TOOLO", "B"}));
    // Without a bar there is no heading to follow, so no rating is read.
    EXPECT_EQ(parse_occupation_record("R/D/"), ratings_from({}));

    OccupationRatings ratings = ratings_from({"R", " ", "AB"});
    ratings[119] = "D";
    const std::string text = occupation_record_text("ACTOR", ratings);
    // Blank ratings are written as nothing but their slash: 116 of them stand for rows 3 to 118,
    // which puts D in row 119.
    EXPECT_EQ(text, "ACTOR| R//AB/" + std::string(116, '/') + "D/");
    EXPECT_EQ(parse_occupation_record(text), ratings);
}

TEST(OccupationRatings, AreLookedUpForEachDriverUpToTheFirstEmptySlot) {
    const ScratchOffice office;
    ProposalFile proposal;
    const std::pair<const char*, const char*> drivers[] = {
        {"45", "Z99   "}, {"40", "A01E02"}, {"19", "O04   "}, {"  ", "A01   "}, {"30", "A01   "}};
    for (int slot = 0; slot < MAX_DRIVERS; ++slot) {
        std::tie(proposal.drivers[slot].age, proposal.drivers[slot].occupation) = drivers[slot];
    }
    std::array<OccupationRatings, MAX_DRIVERS> expected;
    EXPECT_EQ(load_occupation_ratings(proposal), expected) << "without the database";

    Database occupations = db_open_or_create({"OCJOBS"}, "Occupations");
    occupations.db_store("A01", "ACTOR| R/D/");
    occupations.db_store("O04", "OTHER| R/D/");
    // The first three characters, A01, find the record. Slot 0 stays empty as Z99 has none, and
    // slot 4 because slot 3 before it has no age.
    expected[1] = ratings_from({"R", "D"});
    // O04 comes out blank although its record holds R and D.
    expected[2] = ratings_from({});
    EXPECT_EQ(load_occupation_ratings(proposal), expected);
}

}  // namespace
