// The sample office gives a new user a full list of quotations, wherever he lives and whatever
// he drives.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scheme_loop.hpp"
#include "records/postcodes.hpp"
#include "records/vehicles.hpp"
#include "sample/office_layout.hpp"
#include "sample/reference_data.hpp"
#include "tests/support/ordinary_proposal.hpp"
#include "tests/support/scratch_office.hpp"

namespace {

constexpr int LEAST_QUOTATIONS = 100;  // of the whole suite's schemes

// The refusals that point to a gap in the sample's area codes or car groups, and not to the risk
// itself. No sample postcode or car may lead to one of them.
bool wants_a_code(SchemeStatus status) {
    return status == STATUS_REFER_UNKNOWN_AREA || status == STATUS_REFER_CAR_GROUP ||
           status == STATUS_REFER_RATING_AREA || status == STATUS_REFER_UNKNOWN_CAR_GROUP ||
           status == STATUS_REFER_COVER_AREA;
}

TEST(SampleOffice, TheOrdinaryManIsQuotedInEverySampleAreaAndCar) {
    const ScratchOffice office;
    const Date today = current_date();
    const SampleSources sources(SOURCE_DIRECTORY "/sample/data");
    // Written into the current directory, so the scratch office has to be there first.
    lay_out_office(sources, today);

    const std::vector<PostcodeRecord> postcodes = postcodes_starting("", 1000);
    const SetUpBands bands = parse_set_up_bands(sources.read("set_up_bands.txt"));
    const SampleCars sample = parse_cars(sources.read("cars.txt"), bands, today);
    // Without this, an office laid out with few or no postcodes would pass, as the loops below
    // would have little to do.
    ASSERT_GT(postcodes.size(), 40U);

    ProposalFile proposal = ordinary_proposal(today);
    for (const PostcodeRecord& postcode : postcodes) {
        for (const GroupsRecord& listed : sample.cars) {
            // Looked up in the office by its reference, so a car that was parsed but not stored
            // fails the test here.
            const GroupsRecord car = find_vehicle(listed.car_ref).value();
            proposal.area_postcode = postcode.sector;
            proposal.area_codes = postcode.area_codes;
            proposal.vehicle_groups = car.vehicle_groups;

            // A new context for each pair, so no result is carried over from the one before.
            const auto rating = std::make_unique<RatingContext>();
            read_proposal(*rating, proposal, today);
            derive_rating_values(*rating);
            rate_all_schemes(*rating, RatingScope::ALL_SCHEMES);

            int quoted = 0;
            for (const ResultsRow& row : rating->results) {
                if (!is_refusal(row.status)) ++quoted;
                ASSERT_FALSE(wants_a_code(row.status))
                    << postcode.sector << ", car " << car.car_ref << ": scheme " << row.scheme_no
                    << " refers with status " << row.status;
            }
            // A build with only some of the insurers can't reach the number, but the check of the
            // codes above holds for it too.
            if (EVERY_INSURER_BUILT) {
                ASSERT_GE(quoted, LEAST_QUOTATIONS) << postcode.sector << ", car " << car.car_ref;
            }
        }
    }
}

}  // namespace
