// The game's sound effects, each synthesised from a few voices.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace gen {

constexpr int kEffectRate = morvu::Platform::kMixerRate;  // the mixer's rate: played with no resampling
constexpr double kEffectMaxSeconds = 1.4;

// Renders the effect stored at gamePath (such as "se\\bomb.wav") as 16-bit samples.
bool renderEffect(const std::string& gamePath, std::vector<int16_t>& pcm, std::string& error);

}  // namespace gen
