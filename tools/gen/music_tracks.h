// The six pieces of stage music, written in the score language of music_score.h.
#pragma once

namespace gen {

constexpr int kMusicRate = 22050;

// Score text of track n (1 to 6), or null.
const char* musicScore(int track);

}  // namespace gen
