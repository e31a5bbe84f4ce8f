#include "DemoRollTables.h"

#include <cmath>
#include <vector>

namespace demo {

namespace {

constexpr double PI = 3.14159265358979323846;

// The rows the roll keeps as recorded: its start and its end.
constexpr float LOCK_START[] = {0.0f, 1.98f, 3.459f, 3.936f, 4.41f, 4.88f};
constexpr float LOCK_END[] = {-0.265f, -0.068f};

// The first swing: 13.66 degrees at entry 37, through 4.88 at entry 5, back to zero at entry 78.7.
constexpr double FIRST_PEAK = 13.66;
constexpr double FIRST_PEAK_AT = 37.0;
constexpr double FIRST_QUARTER = 41.7; // entries from its zero to its peak

// The swings after it, each from zero to zero, to the end of the table.
constexpr double SWINGS[] = {-9.33, 11.2, -7.6, 14.48, -8.4, 9.8, -6.9, 12.3,
                             -8.9,  10.4, -5.8, 7.5,   -8.2, 9.6, -4.2};
constexpr double LAST_ZERO = 899.5; // so that the last swing meets the recorded end

RollTable makeLock() {
    RollTable table{};
    const double firstZero = FIRST_PEAK_AT - FIRST_QUARTER;
    const double secondZero = FIRST_PEAK_AT + FIRST_QUARTER;
    for (int i = 0; i < ROLL_TABLE_SIZE && i < secondZero; ++i)
        table[size_t(i)] = float(FIRST_PEAK * std::sin(PI * (i - firstZero) / (2 * FIRST_QUARTER)));

    double total = 0;
    for (double swing : SWINGS)
        total += std::fabs(swing);
    const double entriesPerDegree = (LAST_ZERO - secondZero) / total;
    double start = secondZero;
    for (double swing : SWINGS) {
        const double length = std::fabs(swing) * entriesPerDegree;
        // Each swing reaches its height at an entry, not between two.
        std::vector<int> entries;
        double highest = 0;
        for (int i = int(std::ceil(start)); i < start + length && i < ROLL_TABLE_SIZE; ++i) {
            entries.push_back(i);
            highest = std::fmax(highest, std::sin(PI * (i - start) / length));
        }
        for (int i : entries)
            table[size_t(i)] = float(swing * std::sin(PI * (i - start) / length) / highest);
        start += length;
    }

    for (size_t i = 0; i < std::size(LOCK_START); ++i)
        table[i] = LOCK_START[i];
    for (size_t i = 0; i < std::size(LOCK_END); ++i)
        table[table.size() - std::size(LOCK_END) + i] = LOCK_END[i];
    return table;
}

RollTable makeSea() {
    RollTable table{};
    for (int i = 0; i < ROLL_TABLE_SIZE; ++i)
        table[size_t(i)] = float(2.0 * std::sin(i * PI / 90.0));
    return table;
}

} // namespace

const RollTable& rollRateSea() {
    static const RollTable table = makeSea();
    return table;
}

const RollTable& rollRateLock() {
    static const RollTable table = makeLock();
    return table;
}

} // namespace demo
