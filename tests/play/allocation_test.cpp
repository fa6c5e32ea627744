// Play must not touch the heap once every stage, picture, sound and glyph it
// uses has been met once: an allocation in the frame is a stall waiting to
// happen on a slow machine and a leak waiting to happen on a long run.
//
// The global allocation functions of this test program are replaced by
// counting ones; they count only on the thread that switched a measurement on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "play/play_loop.h"
#include "play/items.h"
#include "play/menus.h"
#include "shell/options_screen.h"
#include "shell/assets.h"
#include "support/headless.h"
#include "world/stage.h"
#include "world/stage_catalogue.h"

// AddressSanitizer brings its own operator new and delete, which find
// mismatched and double deletes for the whole test program; replacing them
// here would switch that off, so under it the count is not taken.
#if defined(__SANITIZE_ADDRESS__)
#define MORVU_COUNT_ALLOCATIONS 0
#else
#define MORVU_COUNT_ALLOCATIONS 1
#endif

namespace {

struct HeapCount {
  bool on = false;
  long allocations = 0;
  long releases = 0;
  size_t firstSize = 0;  // of the first allocation counted, to tell what it was
};
thread_local HeapCount heapCount;

}  // namespace

#if MORVU_COUNT_ALLOCATIONS
namespace {

void* countedAllocation(size_t size, size_t alignment, bool nothrow) {
  if (heapCount.on && heapCount.allocations++ == 0) heapCount.firstSize = size;
  if (size == 0) size = 1;
  void* p = alignment > alignof(std::max_align_t)
                ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                : std::malloc(size);
  if (!p && !nothrow) throw std::bad_alloc();
  return p;
}

void countedRelease(void* p) {
  if (p && heapCount.on) ++heapCount.releases;
  std::free(p);
}

}  // namespace

void* operator new(size_t n) { return countedAllocation(n, 0, false); }
void* operator new[](size_t n) { return countedAllocation(n, 0, false); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return countedAllocation(n, 0, true); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return countedAllocation(n, 0, true); }
void* operator new(size_t n, std::align_val_t a) { return countedAllocation(n, size_t(a), false); }
void* operator new[](size_t n, std::align_val_t a) { return countedAllocation(n, size_t(a), false); }
void* operator new(size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return countedAllocation(n, size_t(a), true);
}
void* operator new[](size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return countedAllocation(n, size_t(a), true);
}
void operator delete(void* p) noexcept { countedRelease(p); }
void operator delete[](void* p) noexcept { countedRelease(p); }
void operator delete(void* p, size_t) noexcept { countedRelease(p); }
void operator delete[](void* p, size_t) noexcept { countedRelease(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { countedRelease(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { countedRelease(p); }
void operator delete(void* p, std::align_val_t) noexcept { countedRelease(p); }
void operator delete[](void* p, std::align_val_t) noexcept { countedRelease(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { countedRelease(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { countedRelease(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { countedRelease(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { countedRelease(p); }
#endif

namespace morvu {
namespace {

// Under AddressSanitizer the frames would take minutes and be counted by nobody.
constexpr const char* kNotCounted = "AddressSanitizer owns operator new in this build; the plain build counts";

// One round of play from the town entry and back to it: over the town's east
// edge into stage 2 and back, strikes on the ground and in the air, the three
// skills, the pause menu, the status screen from it, and BACK TO TOWN (and its
// question), which loads the town again at its entry. Counts are pad samples.
struct Step {
  int samples;
  const char* keys;
};
const Step kPrelude[] = {
    {90, "-"},  // she drops onto the street
    {1, "b9"}, {6, "-"}, {1, "down"}, {6, "-"}, {1, "down"}, {6, "-"}, {1, "down"}, {6, "-"}, {1, "b2"}, {6, "-"},
    {1, "down"}, {6, "-"}, {1, "b2"}, {20, "-"},
};
const Step kRound[] = {
    {90, "-"},
    {600, "right"}, {80, "right+b2"}, {620, "right"},  // into stage 2 at its left end
    {120, "left"},                                     // and back into the town at its east end
    {30, "-"},
    // Three swings of the combo, then a jump with a strike in the air.
    {1, "b1"}, {8, "-"}, {1, "b1"}, {8, "-"}, {1, "b1"}, {200, "-"},
    {1, "b2"}, {15, "b2"}, {1, "b2+b1"}, {150, "-"},
    // The heal, the blessing and the holy light, each shown to its end.
    {1, "b3"}, {260, "-"}, {1, "b3+left"}, {260, "-"}, {1, "b3+up"}, {260, "-"},
    // Pause, down to STATUS, up twice to its EXIT, leave; pause again, down three times,
    // BACK TO TOWN, down to YES.
    {1, "b9"}, {6, "-"}, {1, "down"}, {6, "-"}, {1, "b2"}, {6, "-"},
    {1, "up"}, {6, "-"}, {1, "up"}, {6, "-"}, {1, "b2"}, {6, "-"},
    {1, "b9"}, {6, "-"}, {1, "down"}, {6, "-"}, {1, "down"}, {6, "-"}, {1, "down"}, {6, "-"}, {1, "b2"}, {6, "-"},
    {1, "down"}, {6, "-"}, {1, "b2"}, {20, "-"},
};
constexpr int kLoadingSamples = 256;  // the loading screen's frames come first

template <size_t N>
int lengthOf(const Step (&steps)[N]) {
  int n = 0;
  for (const Step& s : steps) n += s.samples;
  return n;
}

template <size_t N>
void append(std::string& text, const Step (&steps)[N]) {
  for (const Step& s : steps) text += std::to_string(s.samples) + " " + s.keys + "\n";
}

std::string scriptOf(int rounds) {
  std::string text = std::to_string(kLoadingSamples) + " -\n";
  append(text, kPrelude);
  for (int r = 0; r < rounds; ++r) append(text, kRound);
  return text;
}

// What the frames went through, gathered without allocating.
struct Seen {
  bool stage2 = false, pause = false, status = false, attack = false, airStrike = false;
  bool heal = false, blessing = false, holy = false;
  int townLoads = 0;  // the town entered from elsewhere or from BACK TO TOWN
};

void observe(const Game& g, Seen& seen, int previousStage, float previousCameraX) {
  const Heroine& h = g.heroine;
  seen.stage2 |= g.world.stageId == 2;
  seen.pause |= g.play.menuState == MenuState::Pause;
  seen.status |= g.play.menuState == MenuState::Status;
  seen.attack |= h.attacking && h.attackForm != FormAir;
  seen.airStrike |= h.attacking && h.attackForm == FormAir;
  seen.heal |= h.healActive != 0;
  seen.blessing |= h.blessingPhase != 0;
  seen.holy |= h.holyPhase != 0;
  bool townLoaded = g.world.stageId == 1 && (previousStage != 1 || (g.world.cameraX == float(kTownEntryCameraX) &&
                                                                   previousCameraX != float(kTownEntryCameraX)));
  seen.townLoads += townLoaded ? 1 : 0;
}

TEST(PlayAllocations, TenThousandFramesOfPlayAllocateNothing) {
  if (!MORVU_COUNT_ALLOCATIONS) GTEST_SKIP() << kNotCounted;
  const int round = lengthOf(kRound);
  const int warmUp = lengthOf(kPrelude) + round;
  const int measured = 10000;
  const int rounds = measured / round + 2;
  std::string script = test::tempDir("allocations") + "/play.txt";
  std::ofstream(script) << scriptOf(rounds);

  PlatformOptions o;
  o.inputScript = script;
  test::Headless hl(o);
  Game& g = *hl.game;
  loadImageBank(hl.dx, g.img);
  ASSERT_TRUE(runLoadingScreen(g));
  startNewGame(g);
  g.lastFrameTime = g.dx.GetNowCount();

  // The warm-up meets every stage, picture, sound and glyph of the round once
  // and ends back at the town entry.
  for (int i = 0; i < warmUp; ++i) ASSERT_TRUE(runPlayFrame(g));
  ASSERT_EQ(g.world.stageId, 1);
  ASSERT_EQ(g.world.cameraX, float(kTownEntryCameraX));

  Seen seen;
  long firstFrame = -1;
  heapCount = {};
  for (int i = 0; i < measured; ++i) {
    int stage = g.world.stageId;
    float cameraX = g.world.cameraX;
    heapCount.on = true;
    bool goOn = runPlayFrame(g);
    heapCount.on = false;
    if (heapCount.allocations > 0 && firstFrame < 0) firstFrame = i;
    ASSERT_TRUE(goOn);
    observe(g, seen, stage, cameraX);
  }

  // The frames did what the round meant them to.
  EXPECT_TRUE(seen.stage2);
  EXPECT_TRUE(seen.pause);
  EXPECT_TRUE(seen.status);
  EXPECT_TRUE(seen.attack);
  EXPECT_TRUE(seen.airStrike);
  EXPECT_TRUE(seen.heal);
  EXPECT_TRUE(seen.blessing);
  EXPECT_TRUE(seen.holy);
  EXPECT_GE(seen.townLoads, 2 * (measured / round));
  EXPECT_EQ(heapCount.allocations, 0) << "first in measured frame " << firstFrame << ", " << heapCount.firstSize
                                      << " bytes";
  EXPECT_EQ(heapCount.releases, 0);
}

// Every stage's loader, not only those of the round: once every stage has been
// met, reloading a stage (a defeat, a fall) and walking into a stage next door
// allocate nothing. The pictures of the stages next door are decoded ahead on
// the platform's worker while a stage is played (let finish here), and those of
// stages far away may have been given back, so a load from anywhere is not one
// of these.
TEST(PlayAllocations, ReloadingAnyStageAllocatesNothing) {
  if (!MORVU_COUNT_ALLOCATIONS) GTEST_SKIP() << kNotCounted;
  test::Headless hl;
  Game& g = *hl.game;
  loadImageBank(hl.dx, g.img);
  startNewGame(g);
  for (const StageInfo& s : kStages) loadStage(g, s.id);
  auto measure = [&](int stage, int from) {
    hl.dx.finishPrefetching();
    heapCount = {};
    heapCount.on = true;
    loadStage(g, stage);
    heapCount.on = false;
    EXPECT_EQ(heapCount.allocations, 0) << "stage " << stage << " from " << from << ", first " << heapCount.firstSize
                                        << " bytes";
    EXPECT_EQ(heapCount.releases, 0) << "stage " << stage << " from " << from;
  };
  for (const StageInfo& s : kStages) {
    const int stage = s.id;
    loadStage(g, stage);
    measure(stage, stage);
    std::vector<int> next;
    for (const EdgeExit& e : g.world.exits)
      if (e.enabled && stageInfo(e.targetStage)) next.push_back(e.targetStage);
    for (const DoorSlot& d : g.world.doors)
      if (d.active && stageInfo(d.targetStage)) next.push_back(d.targetStage);
    for (int n : next) {
      hl.dx.finishPrefetching();
      loadStage(g, stage);
      measure(n, stage);
    }
  }
}

// A weapon bought in a shop exchanges the heroine's sheet; once each of the
// three sheets has been met, exchanging them again allocates nothing.
TEST(PlayAllocations, ExchangingTheHeroineSheetAllocatesNothing) {
  if (!MORVU_COUNT_ALLOCATIONS) GTEST_SKIP() << kNotCounted;
  test::Headless hl;
  Game& g = *hl.game;
  loadImageBank(hl.dx, g.img);
  startNewGame(g);
  const int32_t weapons[3] = {0, kFirstBookRow, kFirstKnuckleRow};
  for (int32_t row : weapons) {
    g.heroine.stats.weapon = row;
    applyWeaponStyle(g);
  }
  heapCount = {};
  heapCount.on = true;
  for (int i = 0; i < 60; ++i) {
    g.heroine.stats.weapon = weapons[i % 3];
    applyWeaponStyle(g);
  }
  heapCount.on = false;
  EXPECT_EQ(heapCount.allocations, 0) << "first " << heapCount.firstSize << " bytes";
}

// A merchant may sell a weapon of any style's look: in a stage with one, every
// look's sheet is decoded ahead, so the first purchase of another look
// decodes nothing in its frame.
TEST(PlayAllocations, BuyingAWeaponOfAnotherLookAtAMerchantAllocatesNothing) {
  if (!MORVU_COUNT_ALLOCATIONS) GTEST_SKIP() << kNotCounted;
  test::Headless hl;
  Game& g = *hl.game;
  loadImageBank(hl.dx, g.img);
  startNewGame(g);  // the town, with its merchants
  ASSERT_EQ(g.world.stageId, kFirstStage);
  hl.dx.finishPrefetching();
  heapCount = {};
  heapCount.on = true;
  for (int32_t row : {kFirstBookRow, kFirstKnuckleRow, 0}) {
    g.heroine.stats.weapon = row;
    applyWeaponStyle(g);
  }
  heapCount.on = false;
  EXPECT_EQ(heapCount.allocations, 0) << "first " << heapCount.firstSize << " bytes";
}

// OPTIONS opened from the pause menu: every row changed and the screen left,
// which keeps the options in their file, without touching the heap.
TEST(PlayAllocations, ChangingOptionsFromThePauseMenuAllocatesNothing) {
  if (!MORVU_COUNT_ALLOCATIONS) GTEST_SKIP() << kNotCounted;
  PlatformOptions o;
  o.root = test::rootWithOwnSaves("allocations_options");
  test::Headless hl(o);
  Game& g = *hl.game;
  loadImageBank(hl.dx, g.img);
  startNewGame(g);
  g.play.menuState = MenuState::Options;
  openOptionsScreen(g);
  auto frame = [&](uint32_t pressed) {
    g.pad.pressed = pressed;
    runOptionsFromPause(g);
  };
  frame(0);  // its texts met once
  heapCount = {};
  heapCount.on = true;
  for (int row = 0; row < 6; ++row) {
    frame(pad::kLeft);
    frame(pad::kRight);
    frame(pad::kDown);
  }
  frame(pad::kEscape);
  heapCount.on = false;
  EXPECT_EQ(g.play.menuState, MenuState::Pause);
  EXPECT_EQ(heapCount.allocations, 0) << "first " << heapCount.firstSize << " bytes";
  EXPECT_NE(test::readFile(o.root + "/savedata/options.txt").find("music 10\n"), std::string::npos);
}

// Text in a size or weight first met in play (a notice, a screen drawn for
// the first time) opens that font then; keeping it takes no allocation.
TEST(PlayAllocations, TextInASizeFirstMetInPlayAllocatesNothing) {
  if (!MORVU_COUNT_ALLOCATIONS) GTEST_SKIP() << kNotCounted;
  test::Headless hl;
  hl.dx.SetFontSize(16);
  hl.dx.DrawString(0, 0, "A", 0xFFFFFFFF);
  heapCount = {};
  heapCount.on = true;
  for (int size : {37, 38}) {
    hl.dx.SetFontSize(size);
    hl.dx.SetFontThickness(size == 38 ? 9 : 6);
    hl.dx.DrawString(0, 0, "A", 0xFFFFFFFF);
  }
  heapCount.on = false;
  EXPECT_EQ(heapCount.allocations, 0) << "first " << heapCount.firstSize << " bytes";
}

}  // namespace
}  // namespace morvu
