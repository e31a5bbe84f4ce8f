#pragma once
// Backlight driver levels (0..10000) for the day and the night row, indexed by the level index 0..19,
// and the mapping between slider percent and level index.

#include <algorithm>
#include <array>

namespace BacklightLevels {

enum class Row : int { Day = 0, Night = 1 };

constexpr int LEVEL_INDEX_MAX = 19;
constexpr int DAY_DEFAULT_INDEX = 19;
constexpr int NIGHT_DEFAULT_INDEX = 2;

constexpr std::array<std::array<int, LEVEL_INDEX_MAX + 1>, 2> BACKLIGHT_SCREEN_LEVEL_LOOKUP{{
    {2157, 2549, 2941, 3333, 3725, 4118, 4510, 4902, 5294, 5686,
     6078, 6471, 6863, 7255, 7647, 8039, 8431, 9020, 9490, 10000},
    {39, 78, 118, 157, 196, 235, 275, 314, 353, 392, 431, 471, 510, 549, 588, 824, 1059, 1294, 1529, 1765},
}};

/// Slider percent -> level index: 5 % per step, capped at the last level.
constexpr int levelFromPercent(unsigned int percent) {
    return static_cast<int>(std::min(percent / 5u, static_cast<unsigned int>(LEVEL_INDEX_MAX)));
}

/// Level index -> slider percent (level x 5; the last level is 100 %).
constexpr unsigned int percentFromLevel(unsigned int level) {
    return level > 18u ? 100u : level * 5u;
}

/// The driver level for a row and a level index (the index is clamped to the table).
constexpr int driverLevel(Row row, int index) {
    return BACKLIGHT_SCREEN_LEVEL_LOOKUP[static_cast<int>(row)][std::clamp(index, 0, LEVEL_INDEX_MAX)];
}

} // namespace BacklightLevels
