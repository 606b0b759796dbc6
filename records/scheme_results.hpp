// What the engine works out for each scheme, and hands to the results program.
#pragma once

#include <array>

#include "records/breakdown_code.hpp"
#include "records/scheme_status.hpp"

inline constexpr int SCHEME_COUNT = 175;
inline constexpr int MAX_BREAKDOWN_STEPS = 20;

struct ResultsRow {
    double premium = 0;
    double protected_premium = 0;  // 0 when no protected bonus is offered
    double ncd_percent = 0;        // most insurers give it as a negative figure
    int scheme_no = 0;
    double excess = 0;
    int restriction_code = 0;
    double protected_excess = 0;
    int endorsement_code = 0;
    SchemeStatus status = STATUS_QUOTED;

    bool operator==(const ResultsRow&) const = default;
};

// By scheme number.
using ResultsTable = std::array<ResultsRow, SCHEME_COUNT>;

struct BreakdownStep {
    BreakdownCode code;
    double value;    // a percentage, points or pounds
    double running;  // the premium after the step; 0 for one part of a total that comes later

    bool operator==(const BreakdownStep&) const = default;
};

// The steps of one scheme's premium. Those past the last place are dropped.
class Breakdown {
public:
    void add(const BreakdownStep& step) {
        if (size_ < MAX_BREAKDOWN_STEPS) steps_[size_++] = step;
    }
    void clear() { size_ = 0; }

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const BreakdownStep* begin() const { return steps_.data(); }
    const BreakdownStep* end() const { return steps_.data() + size_; }

private:
    std::array<BreakdownStep, MAX_BREAKDOWN_STEPS> steps_{};
    int size_ = 0;
};

// By scheme number.
using BreakdownTable = std::array<Breakdown, SCHEME_COUNT>;
