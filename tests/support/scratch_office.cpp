/*
 * Makes an empty directory under the system's temporary one and moves the whole process into it,
 * so relative paths in the tested code land there. The destructor moves back and deletes the tree.
 */
#include "tests/support/scratch_office.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

ScratchOffice::ScratchOffice() {
    // mkdtemp fills in the six X's in place, so the name has to be a writable string.
    std::string name = fs::temp_directory_path() / "drovantine-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("Cannot create " + name);
    path_ = name;
    fs::current_path(path_);
}

ScratchOffice::~ScratchOffice() {
    // Errors go into a code that is not read, because a destructor must not throw.
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

void ScratchOffice::write(const std::string& name, std::string_view bytes) const {
    fs::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << bytes;
}

std::string ScratchOffice::read(const std::string& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(path_ / name, std::ios::binary).rdbuf();
    return bytes.str();
}

bool ScratchOffice::has(const std::string& name) const {
    return fs::exists(path_ / name);
}
