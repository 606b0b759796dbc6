// The devices that take control codes: the matrix and laser printers and the print file. Each is
// opened with the job's pitch and quality already sent.
#pragma once

#include <memory>

#include "lib/printing/print_job.hpp"

// Nothing when the printer is not ready and the operator gives up.
std::unique_ptr<PrintDevice> open_matrix_printer(const PrintJob& job);
std::unique_ptr<PrintDevice> open_laser_printer(const PrintJob& job);

// PRN00001.PRN, or the next such name that is free, in the install directory. It gets the matrix
// printer's codes, and its marks stay in the text.
std::unique_ptr<PrintDevice> open_print_file(const PrintJob& job);
