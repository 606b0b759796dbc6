#include "lib/text/numbers.hpp"

#include <cmath>

double sys_round(double value, int places) {
    double scale = 1;
    for (int place = 0; place < places; ++place) scale *= 10;
    const double scaled = value * scale;
    return (scaled < 0 ? std::ceil(scaled - 0.5) : std::floor(scaled + 0.5)) / scale;
}

std::string money_text(double value, int width) {
    return format_text("%*.2f", width, std::abs(value) < 0.005 ? 0.0 : value);
}
