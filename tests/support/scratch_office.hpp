// An empty install directory that is the current one for as long as the object lives.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class ScratchOffice {
public:
    ScratchOffice();
    ~ScratchOffice();
    ScratchOffice(const ScratchOffice&) = delete;
    ScratchOffice& operator=(const ScratchOffice&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Files as bytes, by their exact names. A missing file reads as empty.
    void write(const std::string& name, std::string_view bytes) const;
    std::string read(const std::string& name) const;
    bool has(const std::string& name) const;

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
    std::filesystem::path path_;
};
