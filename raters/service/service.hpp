// SERVICE, and three ECONOMY DRIVE schemes that price the same grid net of a full bonus.
#pragma once

#include "rating/kit.hpp"

namespace service {

enum class Variant { STANDARD, DRIVE_25, DRIVE_35, DRIVE_55 };

void rate_service(RatingContext& rating, Variant variant);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {30, with_variant<rate_service, Variant::STANDARD>},   // SERVICE
    {145, with_variant<rate_service, Variant::DRIVE_25>},  // SERVICE ECONOMY DRIVE 25
    {146, with_variant<rate_service, Variant::DRIVE_35>},  // SERVICE ECONOMY DRIVE 35
    {147, with_variant<rate_service, Variant::DRIVE_55>},  // SERVICE ECONOMY DRIVE 55
};

}  // namespace service
