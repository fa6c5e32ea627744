// The six pieces of stage music, written in the score language of music_score.h.
#pragma once

#include "platform/platform.h"

namespace gen {

// Made at the mixer's own rate: played as written, with no resampling (and so no
// mirror images of the high notes).
constexpr int kMusicRate = morvu::Platform::kMixerRate;

// Score text of track n (1 to 6), or null.
const char* musicScore(int track);

}  // namespace gen
