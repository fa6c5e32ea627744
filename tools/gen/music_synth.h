// Renders a score with chip voices: pulse, triangle and sine tones, a noise drum kit and
// one feedback echo.
#pragma once
#include <vector>

#include "music_score.h"

namespace gen::music {

// With loop, the result lasts exactly the score's length and everything that rings past
// the end (releases, drum decays, echoes) is folded back onto the start, so that playing
// it round and round is seamless. Without loop the tail simply follows the last bar.
std::vector<float> render(const Score& score, int rate, bool loop);

// Sample index of a step of the score, the same rounding the renderer uses.
long stepToSample(const Score& score, int rate, double step);

}  // namespace gen::music
