// Assigning pad buttons to the three roles of the button map.
#pragma once
#include <array>
#include <cstdint>

namespace morvu {

// Gives role `row` (0 cancel and attack, 1 confirm and jump, 2 skill) button
// n; a role that held n takes the row's old button, so the three stay distinct.
void assignButton(std::array<int32_t, 3>& numbers, int row, int32_t n);

}  // namespace morvu
