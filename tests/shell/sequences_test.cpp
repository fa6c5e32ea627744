/*
 * Runs the scripted full-screen sequences in a headless game and counts the frames shown and pad
 * samples taken. The quest start and the ending run to their fixed lengths whatever is pressed,
 * and each sequence here stops when the window closes. The defeat screen waits for its words
 * before a press ends it, then unlocks, applies the penalty and writes sys.dat. The ending door
 * runs the ending from play and leaves the slot pointing past the last stage. Input comes from
 * script files of presses written by the helpers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "play/play_loop.h"
#include "play/stats.h"
#include "shell/defeat_viewer.h"
#include "shell/save_data.h"
#include "shell/sequences.h"
#include "support/headless.h"
#include "world/stage.h"

namespace morvu {
namespace {

// Buttons 1 to 3 pressed on every second sample, for `samples` samples.
std::string pressingEverySecondSample(int samples) {
  // Each pair of script lines is one sample with the three buttons down and one with none, so the
  // loop steps by two and an odd count rounds up to a whole pair.
  std::string text;
  for (int i = 0; i < samples; i += 2) text += "1 b1+b2+b3\n1 -\n";
  return text;
}

PlatformOptions pressingAllAlong(const std::string& dir, const std::string& root = MORVU_GAME_DIR) {
  PlatformOptions o;
  o.root = root;
  o.inputScript = dir + "/presses.txt";
  test::writeFile(o.inputScript, pressingEverySecondSample(4000));
  return o;
}

TEST(Sequences, QuestStartAndTheEndingIgnoreButtonsAndEndByThemselves) {
  std::string dir = test::tempDir("sequences");
  struct Case {
    void (*run)(Game&);
    int frames;
  } cases[] = {{runQuestStart, kQuestStartFrames}, {runEnding, kEndingFrames}};
  for (const Case& c : cases) {
    test::Headless h(pressingAllAlong(dir));
    c.run(*h.game);
    // Each shows its frames and takes one more sample, whose frame is not shown.
    EXPECT_EQ(h.dx.flips(), c.frames);
    EXPECT_EQ(h.dx.padSamples(), c.frames + 1);
  }
}

TEST(Sequences, AClosedWindowEndsThemEarly) {
  for (void (*run)(Game&) : {runQuestStart, runEnding, showDefeatIllustration}) {
    PlatformOptions o;
    o.root = test::rootWithOwnSaves("closed");
    // With maxSamples set the headless window closes after that many samples, and each sequence
    // must stop at exactly 100.
    o.maxSamples = 100;
    test::Headless h(o);
    run(*h.game);
    EXPECT_EQ(h.dx.padSamples(), 100);
  }
}

TEST(DefeatScreen, TakesNoPressBeforeItsWordsThenUnlocksAndAppliesThePenalty) {
  std::string root = test::rootWithOwnSaves("defeat");
  test::Headless h(pressingAllAlong(test::tempDir("defeat_script"), root));
  Game& g = *h.game;
  startNewHeroine(g.heroine, 0, 2);
  HeroineStats& s = g.heroine.stats;
  s.level = 5;
  s.MHP = 201;
  s.MSP = 51;
  // Expected after defeat: HP is half of 201 rounded down (100), SP half of 51 (25), and exp loses
  // a tenth of the level's threshold, leaving 7.
  s.exp = expThreshold(5) / 10 + 7;
  g.heroine.damageNumbers[3] = {42, 17};
  g.galleryFlags[3] = 1;
  g.play.defeatedBy = 12;

  showDefeatIllustration(g);
  // Presses came every second sample from the first; the one at frame 769 was taken.
  EXPECT_EQ(h.dx.padSamples(), kDefeatFirstDismissFrame);
  EXPECT_EQ(h.dx.flips(), kDefeatFirstDismissFrame - 1);
  std::string flags = test::readFile(root + "/savedata/sys.dat");
  ASSERT_EQ(flags.size(), 42u);
  // Byte k of sys.dat is gallery flag k: 3 was already set and 12 is the kind that defeated her.
  for (int k = 0; k < 42; ++k) EXPECT_EQ(flags[size_t(k)], (k == 3 || k == 12) ? 1 : 0) << k;
  EXPECT_EQ(s.HP, 100);
  EXPECT_EQ(s.SP, 25);
  EXPECT_EQ(s.exp, 7);
  EXPECT_EQ(g.heroine.damageNumbers[3].age, 0);
  for (int handle : g.front.illustration) EXPECT_EQ(handle, -1);

  // Defeated by the same kind again: still one unlock, the file written again.
  std::filesystem::remove(root + "/savedata/sys.dat");
  showDefeatIllustration(g);
  EXPECT_EQ(test::readFile(root + "/savedata/sys.dat"), flags);
}

TEST(EndingDoor, RunsTheEndingAndLeavesWithTheSlotPointedPastTheLastStage) {
  PlatformOptions o;
  o.root = test::rootWithOwnSaves("ending");
  test::Headless h(o);
  Game& g = *h.game;
  startNewHeroine(g.heroine, 0, 2);
  setPendingEntry(g, kTownEntryCameraX, kTownEntryY, kTownEntryScreenX);
  loadStage(g, kFirstStage);
  g.front.currentSlot = 1;
  const Heroine& her = g.heroine;
  DoorSlot& door = g.world.doors[5];
  // The door sits at the heroine's world position so pressing up enters it; its target entry of
  // 5000, 100 and 200 reappears in the saved slot below.
  door = DoorSlot{her.x + g.world.cameraX, her.y, 5000, 100, kEndingStage, 200, 0, 1};
  g.pad.pressed = pad::kUp;
  g.pad.held = pad::kUp;

  EXPECT_EQ(playOneFrame(g), FrameEnd::LeaveGame);
  // The ending runs inside this one frame, taking as many samples as when run alone, and the door
  // is rewritten to the stage after the ending.
  EXPECT_EQ(h.dx.padSamples(), kEndingFrames + 1);
  EXPECT_EQ(g.world.stageId, kAfterEndingStage);
  EXPECT_EQ(door.targetStage, kAfterEndingStage);
  ASSERT_TRUE(saveSlot(g));
  SlotRecord r;
  std::string bytes = test::readFile(o.root + "/savedata/file2.dat");
  ASSERT_EQ(decodeSlot(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 1, r), nullptr);
  EXPECT_EQ(r.stageId, kAfterEndingStage);
  EXPECT_EQ(r.entryCameraX, 5000);
  EXPECT_EQ(r.entryY, 100);
  EXPECT_EQ(r.entryScreenX, 200);
}

}  // namespace
}  // namespace morvu
