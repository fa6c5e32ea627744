// The game's one pseudo-random generator. It starts at 1 and is never
// reseeded; every draw happens exactly where the game rules say, because
// the order of draws decides every later result (and keeps replays exact).
#pragma once
#include <cstdint>

namespace morvu {

class Rng {
 public:
  // A number from 0 to 32767.
  int draw() {
    state_ = state_ * 214013u + 2531011u;
    ++draws_;
    return int((state_ >> 16) & 0x7FFF);
  }
  uint32_t state() const { return state_; }
  uint64_t draws() const { return draws_; }

 private:
  uint32_t state_ = 1;
  uint64_t draws_ = 0;
};

}  // namespace morvu
