#pragma once
// The demo simulator's roll, degrees, indexed 0 to 900 (the simulator steps 4 entries every 100 ms, so a
// pass takes 22.6 s):
//  - rollRateSea(): while stabilising, 2 sin(i pi / 90): +-2 degrees, 5 periods of 4.5 s over the table;
//  - rollRateLock(): otherwise, an irregular roll between -9.33 and +14.48 degrees that starts 0.0, 1.98,
//    3.459, 3.936, 4.41, 4.88, rises to 13.66 at entry 37 and ends -0.265, -0.068, so that it runs on
//    into its own start. Between those rows it is a chain of half sine waves of differing height, each as
//    long as it is high, so that the roll keeps one speed through every zero.
// Built once, at first use.

#include <array>

namespace demo {

constexpr int ROLL_TABLE_SIZE = 901;
using RollTable = std::array<float, ROLL_TABLE_SIZE>;

const RollTable& rollRateSea();
const RollTable& rollRateLock();

} // namespace demo
