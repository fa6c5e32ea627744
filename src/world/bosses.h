// The bosses: large kinds that end a region's way. Each is beaten once; a
// beaten boss is kept in the save slot (Progress::bossesBeaten, a bit per kind
// number) and is not placed again.
#pragma once
#include <cstdint>
#include <span>

#include "play/heroine.h"
#include "world/stage_rules.h"

namespace morvu {

struct Boss {
  int kind;
  int stage;            // where it waits
  Region region;
  bool required;        // the region's gate waits for it
  int expectedLevel;    // the level a player who plays forward meets it at
};

constexpr Boss kBosses[] = {
    {.kind = 31, .stage = 36, .region = Region::Underground, .required = true, .expectedLevel = 20},  // bat lord
    {.kind = 19, .stage = 36, .region = Region::Underground, .required = true, .expectedLevel = 28},  // golden beetle
    {.kind = 18, .stage = 43, .region = Region::Coast, .required = true, .expectedLevel = 32},        // elder mandrake
    {.kind = 0, .stage = 53, .region = Region::Coast, .required = true, .expectedLevel = 36},         // marsh giant
    {.kind = 1, .stage = 53, .region = Region::Coast, .required = false, .expectedLevel = 45},        // marsh titan
    {.kind = 38, .stage = 71, .region = Region::Snowfields, .required = true, .expectedLevel = 42},   // skeleton lord
    {.kind = 41, .stage = 72, .region = Region::Snowfields, .required = true, .expectedLevel = 47},   // wolf lord
};

constexpr uint64_t bossBit(int kind) { return uint64_t(1) << kind; }

constexpr const Boss* bossOfKind(int kind) {
  for (const Boss& b : kBosses)
    if (b.kind == kind) return &b;
  return nullptr;
}

// The bits of the required bosses of a region.
constexpr uint64_t requiredBossesOf(Region region) {
  uint64_t bits = 0;
  for (const Boss& b : kBosses)
    if (b.region == region && b.required) bits |= bossBit(b.kind);
  return bits;
}

constexpr bool bossBeaten(const Progress& p, int kind) { return (p.bossesBeaten & bossBit(kind)) != 0; }
constexpr bool regionCleared(const Progress& p, Region region) {
  return (p.bossesBeaten & requiredBossesOf(region)) == requiredBossesOf(region);
}

}  // namespace morvu
