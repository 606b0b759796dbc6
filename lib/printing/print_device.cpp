#include "lib/printing/print_device.hpp"

#include <utility>

#include "lib/console/console.hpp"

namespace {

PrintDevice* running_device = nullptr;

}  // namespace

PrintDevice::PrintDevice() : interrupted_(std::exchange(running_device, this)) {}

PrintDevice::~PrintDevice() {
    PrintDevice** link = &running_device;
    while (*link != this) link = &(*link)->interrupted_;
    *link = interrupted_;
}

PrintDevice* PrintDevice::running() {
    return running_device;
}

std::vector<std::string> PrintDevice::screen_rows() const {
    std::vector<std::string> rows;
    for (int row = 1; row <= SCREEN_ROWS; ++row) rows.push_back(con_row_text(row));
    return rows;
}
