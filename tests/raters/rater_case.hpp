// Tables of hand-worked cases for the raters. Each table runs against both rate sets; write a
// figure that differs as by_rate_set(current, previous).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "rating/rate_set.hpp"
#include "rating/rating_context.hpp"

struct TestDriver {
    int age = 40;
    char sex = 'M';
    char relation = 'O';
    char licence_type = 'F';
    int licence_years = -1;  // held since 17 unless given
    char use_frequency = 'O';
    int own_cars = 0;
};

struct TestClaim {
    int months_ago = 6;
    int value = 500;
    char fault = 'Y';
    char type = 'A';
    int driver = 1;
};

struct TestConviction {
    std::string_view code = "SP30";
    int months_ago = 6;
    int points = 3;
    int ban_months = 0;
    char accident = 'N';
    int driver = 1;
};

// The standard proposal, which a case changes in a line or two.
//
// A married man of 45 drives alone: a clerk ("C01000", no occupation class), non-smoker, employed,
// licensed since 17, resident all his life, with 5 years' unprotected NCD, no previous or company
// car insurance, and no claims or convictions. His one car is a 3-year-old (year 91) blue 1300 cc
// saloon worth 2,000, garaged, without security devices, doing 12,000 miles a year, in area "A"
// (number 1) and group "1" on every row, at postcode "GU12 1". Cover is comprehensive with
// windscreen, for class "S", with no voluntary excess, at an office that no setting names.
class Proposal {
public:
    Proposal();
    Proposal(const Proposal& other);
    ~Proposal();

    // On every set-up row, or on one.
    Proposal& area(std::string_view code);
    Proposal& area(int setup_row, std::string_view code);
    Proposal& group(std::string_view code);
    Proposal& group(int setup_row, std::string_view code);

    // The proposer, who is the driver in the first slot.
    Proposal& age(int years);  // licensed since 17 and resident all his life
    Proposal& female();
    Proposal& single();
    Proposal& licence(char type, int years);
    Proposal& ncd(int years);

    Proposal& driver(const TestDriver& added);  // named drivers become "2", "3" and so on
    Proposal& spouse(int years);                // insured and spouse
    Proposal& occupation(std::string_view code, int slot = 0);
    Proposal& occupation_class(std::string_view rating, int slot = 0);  // on every row
    Proposal& disability(int code, int years, int slot = 0);
    Proposal& claim(const TestClaim& added);
    Proposal& conviction(const TestConviction& added);

    Proposal& cover(char letter);  // T and P come without windscreen cover
    Proposal& use(char class_of_use);
    Proposal& value(int pounds);
    Proposal& car_age(int years);
    Proposal& voluntary_excess(int pounds);
    Proposal& fitted(Device device);

    // Makes this office one that the installation setting names.
    Proposal& installation(std::string_view setting);

    // Any other answer: set(&Risk::garaged, 'N'), set(&DriverRecord::residency_years, 2).
    template <typename T>
    Proposal& set(T Risk::*answer, const std::type_identity_t<T>& to) {
        (*risk_).*answer = to;
        return *this;
    }
    template <typename T>
    Proposal& set(T DriverRecord::*answer, const std::type_identity_t<T>& to, int slot = 0) {
        risk_->drivers[slot].*answer = to;
        return *this;
    }

    // After a run of every scheme.
    std::unique_ptr<RatingContext> rated() const;

private:
    std::unique_ptr<Risk> risk_;
    std::string settings_;
};

struct Quote {
    double premium = 0;
    double protected_premium = 0;
    double ncd_percent = 0;
    double excess = 0;
    double protected_excess = 0;
    RestrictionCode restriction = RESTRICTION_NONE;
    EndorsementCode endorsement = ENDORSEMENT_NONE;
    SchemeStatus status = STATUS_QUOTED;
};

using Steps = std::vector<BreakdownStep>;

struct QuoteCase {
    const char* name;
    Proposal proposal;
    Quote quote;
    Steps steps = {};  // the whole breakdown; not checked when left out
};

struct StatusCase {
    const char* name;
    Proposal proposal;
    SchemeStatus status;
};

// Figures agree when they are within half a penny.
void expect_quotes(int scheme_no, std::initializer_list<QuoteCase> cases);

// Also that there is a premium exactly when the status is not a refusal.
void expect_statuses(int scheme_no, std::initializer_list<StatusCase> cases);
