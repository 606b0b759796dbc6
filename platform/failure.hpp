// Something that could not be done, told in words that fit the error box.
//
// It is thrown where it happens and travels up to the one place in each program that shows it.
#pragma once

#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}

    // Failure("Cannot write", "QUOTES.DDD") reads "Cannot write QUOTES.DDD".
    Failure(const std::string& what_failed, const std::string& file)
        : std::runtime_error(what_failed + " " + file) {}
};

// "Cannot open CLIENT.DB1 - Permission denied": a file, with what the system said of it by the
// number of its error.
inline Failure system_failure(const std::string& what_failed, std::string_view file, int error) {
    return Failure(what_failed, std::string(file) + " - " + std::strerror(error));
}

// A change that failed at its very last step, when it could not be undone either: whether it was
// made is on the disk, for the next station that holds its files to find out. Its message says so;
// a caller that words it its own way takes the cause.
class ChangeInDoubt : public Failure {
public:
    explicit ChangeInDoubt(const std::string& cause)
        : Failure("Not known whether the change was made:", cause), cause_(cause) {}

    const std::string& cause() const { return cause_; }

private:
    std::string cause_;
};

// A fault after which the program must not go on, not even from the menu: it is shown on a cleared
// screen and the program ends. It is no Failure, so that nothing that deals with one carries on.
class FatalFailure : public std::runtime_error {
public:
    explicit FatalFailure(const std::string& message) : std::runtime_error(message) {}
};
