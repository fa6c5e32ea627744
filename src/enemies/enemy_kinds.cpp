// The kind catalogue: everything that makes kind N what it is, by its number.
#include <array>

#include "enemies/enemy_groups.h"
#include "enemies/enemy_kinds.h"
#include "shell/manifest.h"

namespace morvu {

namespace {

using F = Family;
using M = Movement;
// Short aliases keep each row of the table on one line. kNone marks the six fliers (28 to 33),
// which make no box move; makeCodeOwners skips that code, so 255 always maps to no kind.
constexpr uint8_t kNone = kNoCollisionCode;
// Only the four rooted kinds (6, 7, 9, 18) carry it; isFlierStyle accepts codes 28 to 33 only, so
// -1 is never taken for a flier style.
constexpr int8_t kNoStyle = kNoStyleCode;

// name, family, movement, move value, style, collision code, box, sheet owner,
// early, late, half speed, archer, turns in dash.
// Move value: a leaper's jump speed, a creeper's or backer's fixed step, a
// flier's dash divisor (pixels per frame are speed / divisor).
constexpr std::array<EnemyKind, kKindCount> kKinds = {{
    {"marsh giant", F::Large, M::Leaper, 1.5f, 0, 16, 56, 48, 0, false, false, false, false, false},
    {"marsh titan", F::Large, M::Leaper, 1.5f, 1, 19, 56, 48, 1, false, false, false, false, false},
    {"slow larva", F::Standard, M::Charger, 0, 12, 8, 56, 48, 2, false, false, false, false, false},
    {"pond frog", F::Standard, M::Stander, 0, 13, 9, 56, 48, 3, false, false, false, false, false},
    {"roach", F::Standard, M::Charger, 0, 19, 11, 56, 48, 4, true, false, false, false, false},
    {"giant roach", F::Standard, M::Charger, 0, 25, 17, 56, 48, 5, true, false, false, false, false},
    {"polyp", F::Rooted, M::Rooted, 0, kNoStyle, 14, 56, 48, 6, false, false, false, false, false},
    {"mandrake", F::Rooted, M::Rooted, 0, kNoStyle, 12, 56, 48, 7, false, false, false, false, false},
    {"rolling shell", F::Standard, M::Charger, 0, 21, 13, 56, 48, 8, false, false, false, false, false},
    {"anemone", F::Rooted, M::Rooted, 0, kNoStyle, 18, 56, 48, 9, false, false, false, false, false},
    {"blob", F::Standard, M::Charger, 0, 11, 7, 56, 48, 10, false, false, false, false, false},
    {"green blob", F::Standard, M::Charger, 0, 17, 10, 56, 48, 11, false, false, false, false, false},
    {"toad", F::Standard, M::Stander, 0, 22, 15, 56, 48, 12, false, false, false, false, false},
    {"mushroom", F::Standard, M::Creeper, 0.5f, 16, 20, 56, 48, 13, false, false, false, false, false},
    {"poison mushroom", F::Standard, M::Creeper, 0.6f, 23, 21, 56, 48, 14, false, false, false, false, false},
    {"snake", F::Standard, M::Leaper, 1.7f, 15, 22, 56, 48, 15, false, false, false, false, false},
    {"viper", F::Standard, M::Leaper, 1.7f, 20, 23, 56, 48, 16, false, false, false, false, false},
    {"serpent", F::Standard, M::Leaper, 1.7f, 26, 24, 56, 48, 17, false, false, false, false, false},
    {"elder mandrake", F::Rooted, M::Rooted, 0, kNoStyle, 25, 56, 48, 18, false, false, false, false, false},
    {"golden beetle", F::Large, M::Charger, 0, 2, 26, 56, 48, 19, false, false, false, false, false},
    {"giant blob", F::Large, M::Charger, 0, 3, 27, 56, 48, 10, false, false, false, false, false},
    {"giant frog", F::Large, M::Backer, 0.5f, 4, 28, 56, 48, 3, false, false, false, false, false},
    {"mud blob", F::Standard, M::Charger, 0, 10, 29, 56, 48, 22, false, false, false, false, false},
    {"walking tree", F::Standard, M::Stander, 0, 18, 50, 56, 48, 23, false, false, false, false, false},
    {"moon hopper", F::Standard, M::Leaper, 1.9f, 14, 51, 56, 48, 24, false, false, false, false, false},
    {"elder tree", F::Standard, M::Stander, 0, 27, 52, 56, 48, 25, false, false, false, false, false},
    {"dusk hopper", F::Standard, M::Leaper, 1.9f, 24, 53, 56, 48, 26, false, false, false, false, false},
    {"giant hopper", F::Large, M::Leaper, 1.9f, 5, 54, 56, 48, 27, false, true, false, false, false},
    {"buzzer", F::Standard, M::Flier, 3.0f, 28, kNone, 0, 0, 28, false, false, false, false, false},
    {"hornet buzzer", F::Standard, M::Flier, 3.0f, 29, kNone, 0, 0, 29, false, false, false, false, false},
    {"queen buzzer", F::Standard, M::Flier, 3.0f, 30, kNone, 0, 0, 30, false, false, false, false, false},
    {"bat lord", F::Large, M::Flier, 0.7f, 31, kNone, 0, 0, 33, false, false, false, false, true},
    {"cave bat", F::Standard, M::Flier, 0.3f, 32, kNone, 0, 0, 32, false, false, false, false, false},
    {"blood bat", F::Standard, M::Flier, 0.3f, 33, kNone, 0, 0, 33, false, false, false, false, false},
    {"skeleton", F::Standard, M::Charger, 0, 34, 56, 56, 48, 34, false, false, true, false, false},
    {"skeleton knight", F::Standard, M::Charger, 0, 35, 57, 56, 48, 35, false, false, true, false, false},
    {"skeleton archer", F::Standard, M::Stander, 0, 36, 58, 56, 48, 36, false, false, false, true, false},
    {"skeleton marksman", F::Standard, M::Stander, 0, 37, 59, 56, 48, 37, false, false, false, true, false},
    {"skeleton lord", F::Large, M::Charger, 0, 38, 60, 50, 120, 35, false, false, true, false, false},
    {"grey wolf", F::Standard, M::Leaper, 1.9f, 14, 61, 56, 48, 39, false, false, false, false, false},
    {"dire wolf", F::Standard, M::Leaper, 1.9f, 14, 62, 56, 48, 40, false, false, false, false, false},
    {"wolf lord", F::Large, M::Leaper, 1.9f, 38, 63, 96, 78, 40, false, false, false, false, false},
}};

// Ties the table's length to the Kind enumeration: its last member must sit at kKindCount - 1,
// which is 41 for 42 kinds, so a kind added to one but not the other stops the build.
static_assert(kindIndex(Kind::WolfLord) + 1 == kKindCount, "every kind has a name");

// Each row's sheet owner must equal the content manifest's entry for the same kind. Most kinds own
// their sheets; five borrow, such as giant blob (20) drawing with blob's (10) and wolf lord (41)
// with dire wolf's (40). A mismatch stops the build at the assert below.
constexpr bool sheetsAgreeWithManifest() {
  for (int k = 0; k < kKindCount; ++k)
    if (kKinds[k].sheetOwner != kSheetOwner[k]) return false;
  return true;
}
static_assert(sheetsAgreeWithManifest(), "the catalogue and the content manifest disagree on borrowed sheets");

// Collision code -> kind, built once at compile time.
constexpr std::array<int8_t, 256> makeCodeOwners() {
  // One entry per possible uint8_t code, so any code indexes it. Every entry starts at -1, the
  // answer for heroine codes and codes no kind uses; then each walking or rooted kind writes its
  // index at its code, e.g. owner[28] = 21 for giant frog. The codes in the table are distinct; if
  // two were equal, the higher kind index would win.
  std::array<int8_t, 256> owner{};
  for (auto& o : owner) o = -1;
  for (int k = 0; k < kKindCount; ++k)
    if (kKinds[k].collisionCode != kNoCollisionCode) owner[kKinds[k].collisionCode] = int8_t(k);
  return owner;
}
// Evaluated by the compiler, so kindOfCollisionCode is a single array read at run time with no
// search.
constexpr std::array<int8_t, 256> kCodeOwner = makeCodeOwners();

}  // namespace

// kind must lie in 0 to 41; size_t(kind) indexes the table directly, with no range check here.
const EnemyKind& enemyKind(int kind) { return kKinds[size_t(kind)]; }

// Any uint8_t code falls within the 256 entries: code 16 gives 0 (marsh giant), and 255 gives -1.
int kindOfCollisionCode(uint8_t code) { return kCodeOwner[code]; }

}  // namespace morvu
