#include "results/car_description.hpp"

#include <optional>

#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "records/vehicles.hpp"

namespace {

// The reference will do in a printout, so a database that cannot be read does not stop one.
std::optional<GroupsRecord> vehicle_if_known(std::string_view car_ref) {
    try {
        return find_vehicle(car_ref);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

}  // namespace

std::string lookup_car_description(std::string_view car_ref) {
    const std::optional<GroupsRecord> car = vehicle_if_known(car_ref);
    if (!car) return std::string(car_ref);

    std::string model = car->model;
    if (!model.empty() && is_digit(model.back())) model.pop_back();
    return title_case(sys_rtrim(car->make) + " " + sys_rtrim(model));
}
