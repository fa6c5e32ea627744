#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "play/stats.h"
#include "shell/save_data.h"
#include "support/headless.h"
#include "world/stage.h"

namespace morvu {
namespace {

// A headless game whose savedata folder is empty and its own.
struct SaveTest : ::testing::Test {
  SaveTest() : root(test::tempDir("saves")), h(options(root)) {}
  static PlatformOptions options(const std::string& root) {
    PlatformOptions o;
    o.root = root;
    return o;
  }
  Game& g() { return *h.game; }
  std::string file(const std::string& name) { return root + "/savedata/" + name; }

  // A game half way through: every saved field holds a value of its own.
  void playSomeWhile(int slot) {
    HeroineStats& s = g().heroine.stats;
    s = HeroineStats{};
    s.HP = 151; s.MHP = 302; s.SP = 41; s.MSP = 83;
    s.baseAGI = 4; s.baseSTR = 25; s.baseINT = 6; s.baseDEX = 12; s.baseVIT = 9; s.baseLUK = 3;
    s.level = 14; s.exp = 1234; s.statPoints = 7; s.money = 56789;
    s.weapon = 5; s.armour = 3; s.shield = 2; s.accessory = 11; s.difficulty = 3;
    g().world.stageId = 9;
    setPendingEntry(g(), 4448, 320, -64);
    g().front.currentSlot = int8_t(slot);
  }

  std::string root;
  test::Headless h;
};

TEST_F(SaveTest, ASavedGameLoadsBackFieldForFieldWithItsSummary) {
  playSomeWhile(2);
  ASSERT_TRUE(saveSlot(g()));
  const SlotRecord saved = slotOfGame(g());

  std::string bytes = test::readFile(file("file3.dat"));
  ASSERT_EQ(bytes.size(), kSlotFileSize);
  EXPECT_EQ(bytes[0], 9);                                      // stage
  EXPECT_EQ(bytes.substr(41, 4), std::string("\x0e\0\0\0", 4));  // level, little-endian
  EXPECT_EQ(bytes.substr(57, 4), std::string("\x40\x01\0\0", 4));  // entry y 320
  EXPECT_EQ(bytes.substr(61, 4), std::string("\xc0\xff\xff\xff", 4));  // entry screen x -64
  EXPECT_EQ(bytes[85], 3);                                     // difficulty
  EXPECT_EQ(bytes[86], 2);                                     // the slot itself
  EXPECT_EQ(test::readFile(file("start3.dat")), std::string("\x09\x0e\0\0\0", 5));
  EXPECT_FALSE(std::filesystem::exists(file("file1.dat")));

  g().heroine.stats = HeroineStats{};
  g().world.stageId = 1;
  setPendingEntry(g(), 0, 0, 0);
  g().front.currentSlot = 0;
  ASSERT_TRUE(loadSlot(g(), 2));
  EXPECT_EQ(slotOfGame(g()), saved);
  EXPECT_EQ(g().front.currentSlot, 2);
  EXPECT_FALSE(g().front.notice.shown());
}

TEST_F(SaveTest, RefusedSlotFilesLeaveTheGameAndTheFileAsTheyWere) {
  playSomeWhile(0);
  ASSERT_TRUE(saveSlot(g()));
  const std::string good = test::readFile(file("file1.dat"));
  auto altered = [&](size_t at, std::string with) { return good.substr(0, at) + with + good.substr(at + with.size()); };
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"short", good.substr(0, 40)},
      {"one byte short", good.substr(0, 86)},
      {"one byte long", good + "x"},
      {"foreign text", std::string(87, 'A')},
      {"another slot's", altered(86, "\x01")},
      {"unknown stage", altered(0, "\x63")},
      {"weapon past the table", altered(69, std::string("\x60\0\0\0", 4))},
      {"negative HP", altered(1, "\xff\xff\xff\xff")},
      {"no HP left", altered(1, std::string("\0\0\0\0", 4))},
      {"level 0", altered(41, std::string("\0\0\0\0", 4))},
      {"difficulty 5", altered(85, "\x05")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::writeFile(file("file1.dat"), c.bytes);
    playSomeWhile(3);
    g().front.notice.clear();
    const SlotRecord before = slotOfGame(g());
    EXPECT_FALSE(loadSlot(g(), 0));
    EXPECT_EQ(slotOfGame(g()), before);
    EXPECT_TRUE(g().front.notice.shown());
    EXPECT_NE(std::string(g().front.notice.text.data()).find("file1.dat"), std::string::npos);
    EXPECT_EQ(test::readFile(file("file1.dat")), c.bytes);
    readSlotSummaries(g());
    EXPECT_EQ(g().front.slotCondition[0], SlotCondition::Damaged);
  }
}

TEST_F(SaveTest, AFailedWriteKeepsThePreviousSaveAndSaysSo) {
  playSomeWhile(1);
  ASSERT_TRUE(saveSlot(g()));
  const std::string good = test::readFile(file("file2.dat"));
  // A folder where the temporary file would go makes the write fail, as a full disk would.
  std::filesystem::create_directory(file("file2.dat." + std::to_string(getpid()) + ".tmp"));
  g().heroine.stats.level = 20;
  EXPECT_FALSE(saveSlot(g()));
  EXPECT_EQ(test::readFile(file("file2.dat")), good);
  EXPECT_TRUE(g().front.notice.shown());
  readSlotSummaries(g());
  EXPECT_EQ(g().front.slotLevel[1], 14);
}

TEST_F(SaveTest, TheSlotListTrustsSlotFilesOverSummaries) {
  readSlotSummaries(g());
  for (SlotCondition c : g().front.slotCondition) EXPECT_EQ(c, SlotCondition::Empty);

  playSomeWhile(2);
  ASSERT_TRUE(saveSlot(g()));
  // Slot 0: a summary from an interrupted save that never got its slot file.
  test::writeFile(file("start1.dat"), std::string("\x05\x02\0\0\0", 5));
  // Slot 1: marked empty; whatever is left in its slot file may be overwritten.
  test::writeFile(file("start2.dat"), std::string("\x6e\0\0\0\0", 5));
  test::writeFile(file("file2.dat"), "rubbish");
  // Slot 2: a stale summary (level 3) beside a good slot file (level 14).
  test::writeFile(file("start3.dat"), std::string("\x09\x03\0\0\0", 5));
  readSlotSummaries(g());
  const FrontState& f = g().front;
  EXPECT_EQ(f.slotCondition[0], SlotCondition::Damaged);
  EXPECT_EQ(f.slotCondition[1], SlotCondition::Empty);
  EXPECT_EQ(f.slotCondition[2], SlotCondition::Used);
  EXPECT_EQ(f.slotLevel[2], 14);
  EXPECT_EQ(f.slotStage[2], 9);
  EXPECT_EQ(f.slotCondition[3], SlotCondition::Empty);
}

TEST_F(SaveTest, ASlotSavedAfterTheEndingResumesThereAtTheDoorsEntry) {
  playSomeWhile(0);
  g().world.stageId = kAfterEndingStage;
  setPendingEntry(g(), 672, 264, 240);
  ASSERT_TRUE(saveSlot(g()));
  EXPECT_EQ(test::readFile(file("file1.dat"))[0], kAfterEndingStage);
  ASSERT_TRUE(loadSlot(g(), 0));
  EXPECT_EQ(g().world.stageId, kAfterEndingStage);
  EXPECT_EQ(g().world.entryCameraX, 672);
  EXPECT_EQ(g().world.entryY, 264);
  EXPECT_EQ(g().world.entryScreenX, 240);
  EXPECT_EQ(g().heroine.stats.level, 14);
}

TEST_F(SaveTest, AGameNotTiedToASlotWritesNothing) {
  playSomeWhile(-1);
  EXPECT_TRUE(saveSlot(g()));
  EXPECT_TRUE(std::filesystem::is_empty(root + "/savedata"));
}

}  // namespace
}  // namespace morvu
