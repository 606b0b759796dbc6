// A print job shown on the screen, 22 rows at a time. The page is wider than the screen: Left and
// Right move across it. Esc leaves the preview, and the rest of the job is dropped.
#pragma once

#include <memory>

#include "lib/printing/print_device.hpp"

// The screen is put back when the device is destroyed.
std::unique_ptr<PrintDevice> open_preview();
