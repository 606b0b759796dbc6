// lay-out-office SOURCES OFFICE: lays out a new office in the folder OFFICE from the text sources
// in the folder SOURCES. An office that is there already is left as it is.
#include <filesystem>
#include <iostream>

#include "platform/failure.hpp"
#include "sample/office_layout.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: lay-out-office SOURCES OFFICE\n";
        return 2;
    }
    try {
        const SampleSources sources(std::filesystem::absolute(argv[1]));
        std::filesystem::create_directories(argv[2]);
        std::filesystem::current_path(argv[2]);
        if (has_office()) {
            std::cerr << argv[2] << " holds an office already: nothing is changed.\n";
            return 1;
        }
        lay_out_office(sources);
    } catch (const std::exception& failure) {
        std::cerr << "lay-out-office: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
