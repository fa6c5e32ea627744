// Assigning pad buttons to the three roles of the button map.
#pragma once
#include <array>
#include <cstdint>

namespace morvu {

// Gives role `row` (0 cancel and attack, 1 confirm and jump, 2 skill) button
// n; a role that held n takes the row's old button, so the three stay distinct.
void assignButton(std::array<int32_t, 3>& numbers, int row, int32_t n);

// Gives keyboard entry `entry` (down, left, right, up, buttons 1 to 10) the
// key `scancode`; an entry that had that key takes the entry's old one, so no
// key serves two entries. 0 in `keys` stands for an entry's default key, and
// an entry given its default key is stored as 0 again.
void assignKey(std::array<int16_t, 14>& keys, int entry, int scancode);

}  // namespace morvu
