// The answers that are chosen rather than typed. Each picker gives the text for its field; one
// whose reference list is missing or empty throws Failure.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/proposal_file.hpp"

// The proposer's status and a driver's sex offer the same four answers, each beside its field.
std::string pick_status();
std::string pick_sex();

std::string pick_garaged();
std::string pick_colour();
std::string pick_body();
std::string pick_quote_source();

std::string pick_occupation();
std::string pick_disability();
std::string pick_insurer();
std::string select_car_year();

// Fills the code and the points.
void pick_conviction(ConvictionEntry& conviction);

// Asks Y or N for each device.
void pick_security(std::string& security);

// Say what a typed code stands for.
void show_occupation(std::string_view code);
void show_disability(std::string_view code);

// For a list that must have something to pick.
std::vector<std::string> required_list(const std::string& file);
