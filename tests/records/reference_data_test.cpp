/*
 * Checks the lookups that turn postcodes, cars and list lines into the codes a proposal carries.
 * Some tests parse a single record from a string, and the ReferenceData tests write files into a
 * scratch office and search those. Missing reference files raise Failure, whereas a key that is
 * not in them gives an empty result.
 */
#include <gtest/gtest.h>

#include "lib/config/config.hpp"
#include "platform/failure.hpp"
#include "records/postcodes.hpp"
#include "records/reference_lists.hpp"
#include "records/vehicles.hpp"
#include "tests/support/entry_reference_data.hpp"
#include "tests/support/installation.hpp"

namespace {

class ReferenceData : public testing::Test {
protected:
    ReferenceData() {
        // The office member already exists when this body runs. The configuration has to be
        // written before cfg_load can read it.
        write_configuration(office);
        cfg_load();
    }

    ScratchOffice office;
};

TEST(Postcodes, AreNormalised) {
    // The area is padded to two letters and the district to two digits, so that keys line up: GU1
    // 1 becomes GU01 1. Letters after the sector digit are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"G12 1", "G 12 1"}, {"GU1 1", "GU01 1"},   {"G1 1", "G 01 1"},   {"G 01 1", "G 01 1"},
        {"GU12", "GU12"},    {"B12 3AB", "B 12 3"}, {"AB1 2CD", "AB01 2"}};
    for (const auto& [typed, normal] : cases) EXPECT_EQ(normalise_postcode(typed), normal);
}

TEST(Postcodes, ARecordHasACodeForEveryRowButTheLast) {
    const PostcodeRecord record = parse_postcode_record("GU12 1", "ASH  |7//C");
    EXPECT_EQ(record.district, "ASH");
    // An empty place between slashes reads as a blank, and so do places past the end of the line,
    // up to 119. The last one, 120, stays empty.
    EXPECT_EQ(record.area_codes[1], " ");
    EXPECT_EQ(record.area_codes[2], "C");
    EXPECT_EQ(record.area_codes[119], " ");
    EXPECT_EQ(record.area_codes[120], "");
}

TEST(Vehicles, ARecordIsItsFirstLine) {
    const GroupsRecord car = parse_groups_record("1", "FORD|KA  |1299X|96-083HA |4//12C  \r\nOLD");
    EXPECT_EQ(car.model, "KA");
    EXPECT_EQ(car.cc, "1299");
    // The fourth part is split by position: five characters, then one for each of the three that
    // follow.
    EXPECT_EQ(car.vehicle_code, (VehicleCode{"96-08", '3', 'H', 'A'}));
    EXPECT_EQ(car.vehicle_groups[1], "0");
    EXPECT_EQ(car.vehicle_groups[2], "12C");
    EXPECT_EQ(car.vehicle_groups[120], "");
}

TEST_F(ReferenceData, PostcodesAreFoundByTheirStartAndCarsOnlyWhole) {
    EXPECT_THROW(find_postcode("GU12 1"), Failure);
    write_entry_reference_data();

    EXPECT_EQ(find_postcode("GU12")->sector, "GU12 1");
    EXPECT_FALSE(find_postcode("GU13"));
    EXPECT_EQ(postcodes_starting("GU", 9).size(), 3);
    EXPECT_EQ(find_vehicle("10000003")->cc, "1500");
    EXPECT_FALSE(find_vehicle("1000000 "));
    EXPECT_EQ(find_models("FORD ESCORT ").at(2).engine_size(), 1500);
    EXPECT_TRUE(find_models("FORD").empty());
}

TEST_F(ReferenceData, ListLinesGiveTheirAnswers) {
    // The blank line is skipped and the Ctrl-Z character ends the list, so Z99 is not counted.
    office.write("JOBS.DAT", "A01 ACCOUNTANT\r\nH09 HOUSEWIFE  \r\n\r\n\x1aZ99 JUNK");
    EXPECT_EQ(read_reference_list(OCCUPATION_LIST).size(), 2);
    // The list has three-character codes, and a longer code is found by its first three.
    EXPECT_EQ(occupation_description("H09000"), "HOUSEWIFE");
    EXPECT_EQ(occupation_description("B01000"), std::nullopt);

    EXPECT_EQ(disability_in_line("004 DIABETES"), "04-");
    EXPECT_EQ(car_year_in_line("H  AUG 90"), "90H");
    EXPECT_EQ(conviction_code_in_line(" 3SP30 SPEEDING"), "SP30");
    EXPECT_EQ(conviction_points_in_line(" 3SP30 SPEEDING"), "3 ");
}

}  // namespace
