/*
 * Exercises slot saving and loading end to end. saveSlot writes a fixed-size slot file and a
 * summary file under the root's savedata folder, loadSlot and decodeSlot read them back and refuse
 * anything play cannot produce, and readSlotSummaries builds the slot list from both files. The
 * SaveTest fixture gives each test an empty savedata folder and a game whose fields playSomeWhile
 * fills with distinct values, so a field written to the wrong place or dropped shows up as a
 * mismatch. encodeSlot and decodeSlot are also tested directly on SlotRecord values, without
 * files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "play/items.h"
#include "enemies/enemy_spawn.h"
#include "play/stats.h"
#include "shell/save_data.h"
#include "shell/title.h"
#include "support/headless.h"
#include "world/bosses.h"
#include "world/stage.h"

namespace morvu {
namespace {

// A headless game whose savedata folder is empty and its own.
struct SaveTest : ::testing::Test {
  // root is declared before h, so it is built first and the Headless game is created on that
  // folder; swapping the two members would make options() read root before it exists.
  SaveTest() : root(test::tempDir("saves")), h(options(root)) {}
  static PlatformOptions options(const std::string& root) {
    PlatformOptions o;
    o.root = root;
    return o;
  }
  Game& g() { return *h.game; }
  // Slot files are numbered from 1, so slot 0 is file1.dat and slot 2 is file3.dat.
  std::string file(const std::string& name) { return root + "/savedata/" + name; }

  // A game half way through: every saved field holds a value of its own.
  void playSomeWhile(int slot) {
    HeroineStats& s = g().heroine.stats;
    s = HeroineStats{};
    s.HP = 151; s.MHP = 302; s.SP = 41; s.MSP = 83;
    s.baseAGI = 4; s.baseSTR = 25; s.baseINT = 6; s.baseDEX = 12; s.baseVIT = 9; s.baseLUK = 3;
    s.level = 14; s.exp = 1234; s.statPoints = 7; s.money = 56789;
    s.weapon = 5; s.armour = 3; s.shield = 2; s.accessory = 11; s.difficulty = 3;
    // Bosses 31 and 41 lie on either side of the 32-bit boundary and chestsOpened has its top bit
    // set, so a value cut to 32 bits or read as signed would show.
    s.progress = {.bossesBeaten = 1ull << 41 | 1ull << 31, .chestsOpened = 0x80000005u, .shortcutsOpened = 6};
    g().world.stageId = 9;
    // The pending entry is camera x, y and screen x; the negative screen x checks that the sign
    // survives the file.
    setPendingEntry(g(), 4448, 320, -64);
    // currentSlot decides which file saveSlot writes; -1 ties the game to none, as the last test
    // shows.
    g().front.currentSlot = int8_t(slot);
  }

  std::string root;
  test::Headless h;
};

TEST_F(SaveTest, ASavedGameLoadsBackFieldForFieldWithItsSummary) {
  playSomeWhile(2);
  ASSERT_TRUE(saveSlot(g()));
  const SlotRecord saved = slotOfGame(g());

  // The offsets below spell out the layout: byte 0 the stage, 21 little-endian words from offset 1
  // (HP through accessory, with the entry position at 53 to 64), difficulty at 85, the slot at 86
  // and the 16-byte progress block from 87.
  std::string bytes = test::readFile(file("file3.dat"));
  ASSERT_EQ(bytes.size(), kSlotFileSize);
  EXPECT_EQ(bytes[0], 9);  // stage
  // Every word at its place, little-endian.
  const std::pair<size_t, int32_t> words[] = {
      {1, 151},   {5, 302},   {9, 41},     {13, 83},  {17, 4},      {21, 25},  {25, 6},
      {29, 12},   {33, 9},    {37, 3},     {41, 14},  {45, 1234},   {49, 7},   {53, 4448},
      {57, 320},  {61, -64},  {65, 56789}, {69, 5},   {73, 3},      {77, 2},   {81, 11},
  };
  for (auto [at, value] : words) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data() + at);
    EXPECT_EQ(int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24), value)
        << "offset " << at;
  }
  EXPECT_EQ(bytes.substr(61, 4), std::string("\xc0\xff\xff\xff", 4));  // entry screen x -64
  EXPECT_EQ(bytes[85], 3);  // difficulty
  EXPECT_EQ(bytes[86], 2);  // the slot itself
  // The progress block: bosses beaten as 64 bits (kinds 31 and 41), chests, shortcuts.
  EXPECT_EQ(bytes.substr(87), std::string("\0\0\0\x80\0\x02\0\0\x05\0\0\x80\x06\0\0\0", 16));
  // The summary: stage 9, level 14, weapon 5, no play time in this game yet.
  EXPECT_EQ(test::readFile(file("start3.dat")), std::string("\x09\x0e\0\0\0\x05\0\0\0\0\0\0\0", 13));
  // Only the slot the game is tied to is written.
  EXPECT_FALSE(std::filesystem::exists(file("file1.dat")));

  // Every saved field is cleared first, so the load and not leftovers must supply them all.
  g().heroine.stats = HeroineStats{};
  g().world.stageId = 1;
  setPendingEntry(g(), 0, 0, 0);
  g().front.currentSlot = 0;
  ASSERT_TRUE(loadSlot(g(), 2));
  EXPECT_EQ(slotOfGame(g()), saved);
  EXPECT_EQ(g().front.currentSlot, 2);
  EXPECT_FALSE(g().front.notice.shown());
}

TEST_F(SaveTest, ASlotOfTheEarlierLengthLoadsWithNothingDoneAndIsSavedWhole) {
  playSomeWhile(1);
  ASSERT_TRUE(saveSlot(g()));
  const SlotRecord saved = slotOfGame(g());
  // Cutting the file to its core length leaves it without the progress block, which loadSlot
  // accepts with progress left empty.
  test::writeFile(file("file2.dat"), test::readFile(file("file2.dat")).substr(0, kSlotCoreSize));
  g().heroine.stats = HeroineStats{};
  ASSERT_TRUE(loadSlot(g(), 1));
  SlotRecord expected = saved;
  expected.progress = Progress{};
  EXPECT_EQ(slotOfGame(g()), expected);

  // Saving again writes the full length, so the boss bit set here survives the next load.
  g().heroine.stats.progress.bossesBeaten = 1ull << 19;
  ASSERT_TRUE(saveSlot(g()));
  EXPECT_EQ(test::readFile(file("file2.dat")).size(), kSlotFileSize);
  g().heroine.stats = HeroineStats{};
  ASSERT_TRUE(loadSlot(g(), 1));
  EXPECT_EQ(g().heroine.stats.progress.bossesBeaten, 1ull << 19);
}

TEST_F(SaveTest, ABeatenBossIsNotPlacedAgainAfterASaveAndALoad) {
  constexpr int kWolfLord = 41;
  // Frees every slot of the kind, tries to place one at a fixed spot and counts how many were
  // placed; spawnEnemy places none for a boss marked beaten in the heroine's progress.
  auto wolfLordsPlaced = [&] {
    for (EnemySlot& s : g().enemies.groups[kWolfLord].slots) s.state = SlotFree;
    spawnEnemy(g(), kWolfLord, 1776, 334);
    int placed = 0;
    for (const EnemySlot& s : g().enemies.groups[kWolfLord].slots) placed += s.state != SlotFree;
    return placed;
  };
  playSomeWhile(0);
  g().heroine.stats.progress = Progress{};
  EXPECT_EQ(wolfLordsPlaced(), 1);
  g().heroine.stats.progress.bossesBeaten = bossBit(kWolfLord);
  ASSERT_TRUE(saveSlot(g()));
  g().heroine.stats = HeroineStats{};
  // Clearing the stats drops the beaten bit, so the boss is placed again until the load restores
  // it.
  EXPECT_EQ(wolfLordsPlaced(), 1);
  ASSERT_TRUE(loadSlot(g(), 0));
  EXPECT_EQ(wolfLordsPlaced(), 0);
}

TEST_F(SaveTest, RefusedSlotFilesLeaveTheGameAndTheFileAsTheyWere) {
  playSomeWhile(0);
  ASSERT_TRUE(saveSlot(g()));
  const std::string good = test::readFile(file("file1.dat"));
  // Overwrites the bytes from position at with the same number of bytes, keeping the length, so
  // only the check the case names can refuse the file.
  auto altered = [&](size_t at, std::string with) { return good.substr(0, at) + with + good.substr(at + with.size()); };
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"short", good.substr(0, 40)},
      {"one byte short", good.substr(0, 102)},
      {"progress block cut", good.substr(0, 95)},
      {"boss past the kinds", altered(92, "\x06")},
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
    // The game is reset to slot 3's values each time, so an unchanged record and currentSlot prove
    // the refused load wrote nothing into the game.
    playSomeWhile(3);
    g().front.notice.clear();
    const SlotRecord before = slotOfGame(g());
    EXPECT_FALSE(loadSlot(g(), 0));
    EXPECT_EQ(slotOfGame(g()), before);
    EXPECT_TRUE(g().front.notice.shown());
    // The notice must name the refused file; the file itself stays byte for byte, and the slot
    // list then marks the slot Damaged.
    EXPECT_NE(std::string(g().front.notice.text.data()).find("file1.dat"), std::string::npos);
    EXPECT_EQ(test::readFile(file("file1.dat")), c.bytes);
    readSlotSummaries(g());
    EXPECT_EQ(g().front.slotCondition[0], SlotCondition::Damaged);
  }
}

// The largest numbers play can produce: level 90 at very easy gives 2826
// points (the halves of 2..90 make 2025, and 9 a level 801). The mace style
// spends 2819 of them raising VIT from 3 to 326 (17 + 40 + 60 + ... + 320 + 6 x 17),
// 7 are left, too few for the next point (17). With the best MHP item of each
// table (300 + 1300 + 1200 + 700) MHP is 3500 + 720 + 3912 + 83^2 + 600 = 15621;
// INT 1 + 40 + 23 + 16 + 11 gives MSP 546 + 360 + 18^2 + 200 = 1430.
SlotRecord largestReachable() {
  // slot is left unset here; each caller sets it to the slot it decodes as.
  SlotRecord r;
  r.stageId = 72;
  r.baseAGI = 1; r.baseSTR = 7; r.baseINT = 1; r.baseDEX = 2; r.baseVIT = 326; r.baseLUK = 1;
  r.level = 90; r.exp = 2147483647; r.statPoints = 7; r.difficulty = 0;
  r.HP = r.MHP = 15621;
  r.SP = r.MSP = 1430;
  r.money = 2147483647;
  r.weapon = 95; r.armour = 12; r.shield = 10; r.accessory = 18;
  r.entryCameraX = 12160; r.entryY = 480; r.entryScreenX = 640;
  return r;
}

// The level is held to 1..90 by its own check, not only by the points it
// would give: a level the game never reaches is refused as such.
TEST(SlotCheck, ALevelPlayNeverReachesIsRefusedForItsLevel) {
  // Every other field stays at its largest reachable value, so only the level can be the reason
  // returned.
  for (int32_t level : {0, -1, 91}) {
    SlotRecord r = largestReachable();
    r.level = level;
    r.slot = 0;
    const auto bytes = encodeSlot(r);
    SlotRecord out;
    // decodeSlot returns null when the bytes load and otherwise a reason; the third argument is
    // the slot the bytes must claim to be.
    const char* why = decodeSlot(bytes.data(), bytes.size(), 0, out);
    EXPECT_STREQ(why, "its level is out of range") << "level " << level;
  }
}

TEST_F(SaveTest, EverySlotPlayCanProduceLoadsBackAndNothingBeyondIt) {
  struct Case {
    const char* what;
    void (*change)(SlotRecord&);
    bool loads;
  };
  const Case cases[] = {
      {"the largest reachable numbers", [](SlotRecord&) {}, true},
      {"a new game's mace heroine", [](SlotRecord& r) {
         r = SlotRecord{};
         r.stageId = 1; r.baseSTR = 7; r.baseVIT = 3; r.baseDEX = 2; r.HP = r.MHP = 644; r.SP = r.MSP = 210;
         r.money = 10;
       }, true},
      {"every stage a door leads to", [](SlotRecord& r) { r.stageId = 54; }, true},
      {"stage 73", [](SlotRecord& r) { r.stageId = 73; }, false},
      {"stage 0", [](SlotRecord& r) { r.stageId = 0; }, false},
      {"level 91", [](SlotRecord& r) { r.level = 91; }, false},
      {"one point more than level 90 gives", [](SlotRecord& r) { r.statPoints = 8; }, false},
      {"VIT one above what the points buy", [](SlotRecord& r) { r.baseVIT = 327; r.statPoints = 0; }, false},
      {"points of a harder difficulty", [](SlotRecord& r) { r.difficulty = 1; }, false},
      // Very hard, level 90: 2025 + 89 = 2114 points, all unspent by the book style.
      {"very hard, all points kept", [](SlotRecord& r) {
         r.difficulty = 4; r.baseAGI = 2; r.baseSTR = 1; r.baseINT = 7; r.baseDEX = 3; r.baseVIT = 1;
         r.statPoints = 2114; r.HP = r.MHP = 1000; r.SP = r.MSP = 1000;
       }, true},
      {"very hard, one point more", [](SlotRecord& r) {
         r.difficulty = 4; r.baseAGI = 2; r.baseSTR = 1; r.baseINT = 7; r.baseDEX = 3; r.baseVIT = 1;
         r.statPoints = 2115; r.HP = r.MHP = 1000; r.SP = r.MSP = 1000;
       }, false},
      {"points at the largest int32", [](SlotRecord& r) { r.statPoints = 2147483647; }, false},
      {"a base below every style's start", [](SlotRecord& r) { r.baseSTR = 0; }, false},
      {"HP above MHP", [](SlotRecord& r) { r.HP = 15622; r.MHP = 15621; }, false},
      {"HP 999999 of 644", [](SlotRecord& r) { r.HP = 999999; r.MHP = 644; }, false},
      {"MHP above the best items'", [](SlotRecord& r) { r.HP = r.MHP = 15622; }, false},
      {"a maximum behind her level", [](SlotRecord& r) { r.HP = 100; r.MHP = 644; }, true},
      {"SP above MSP", [](SlotRecord& r) { r.SP = 1431; }, false},
      {"MSP above the best items'", [](SlotRecord& r) { r.SP = r.MSP = 1431; }, false},
      {"negative money", [](SlotRecord& r) { r.money = -65; }, false},
      {"negative experience", [](SlotRecord& r) { r.exp = -1; }, false},
      {"a shield past its table", [](SlotRecord& r) { r.shield = 11; }, false},
      {"a weapon row 100", [](SlotRecord& r) { r.weapon = 100; }, false},
  };
  // Each case starts from largestReachable, changes one thing and goes through encodeSlot and
  // decodeSlot as slot 1; a case that loads must also come back equal field for field.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SlotRecord r = largestReachable();
    c.change(r);
    r.slot = 1;
    const auto bytes = encodeSlot(r);
    SlotRecord out;
    const char* why = decodeSlot(bytes.data(), bytes.size(), 1, out);
    EXPECT_EQ(why == nullptr, c.loads) << (why ? why : "loaded");
    if (c.loads && !why) {
      EXPECT_EQ(out, r);
    }
  }

  // Saved from play and loaded into a game, the largest numbers come back whole.
  playSomeWhile(1);
  // applySlot puts the record into the game; stage and entry are then set as play would before
  // saveSlot writes them.
  applySlot(g(), largestReachable(), 1);
  g().world.stageId = 72;
  setPendingEntry(g(), 12160, 480, 640);
  ASSERT_TRUE(saveSlot(g()));
  g().heroine.stats = HeroineStats{};
  ASSERT_TRUE(loadSlot(g(), 1));
  EXPECT_EQ(g().heroine.stats.money, 2147483647);
  EXPECT_EQ(g().heroine.stats.level, 90);
  EXPECT_EQ(g().heroine.stats.HP, 15621);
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
  // The summary still shows level 14, not the 20 of the failed save, so neither file was changed.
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
  // Slot 3 has neither file and stays Empty; for slot 2 the level and stage come from the slot
  // file, not from the stale summary.
  readSlotSummaries(g());
  const FrontState& f = g().front;
  EXPECT_EQ(f.slotCondition[0], SlotCondition::Damaged);
  EXPECT_EQ(f.slotCondition[1], SlotCondition::Empty);
  EXPECT_EQ(f.slotCondition[2], SlotCondition::Used);
  EXPECT_EQ(f.slotLevel[2], 14);
  EXPECT_EQ(f.slotStage[2], 9);
  EXPECT_EQ(f.slotCondition[3], SlotCondition::Empty);
}

TEST_F(SaveTest, TheSlotListShowsPlaceWeaponAndPlayTimeAndEarlierSummariesStillLoad) {
  playSomeWhile(1);
  g().world.stageId = 43;
  // Two hours, five minutes and 59 seconds of frames plus 150 more; the expected seconds show
  // those extra frames are not counted as a second.
  g().play.playFrames = (2 * 3600 + 5 * 60 + 59) * kPlayFramesPerSecond + 150;
  g().options.language = Language::English;
  ASSERT_TRUE(saveSlot(g()));
  EXPECT_EQ(test::readFile(file("start2.dat")).size(), kSummaryFileSize);
  playSomeWhile(2);
  ASSERT_TRUE(saveSlot(g()));
  // Slot 2's summary as an earlier version wrote it: stage and level only.
  test::writeFile(file("start3.dat"), std::string("\x09\x0e\0\0\0", 5));
  readSlotSummaries(g());
  const FrontState& f = g().front;
  EXPECT_EQ(f.slotSeconds[1], 2u * 3600 + 5 * 60 + 59);
  EXPECT_EQ(f.slotWeapon[1], 5);
  ASSERT_EQ(f.slotCondition[2], SlotCondition::Used);
  // Slot 2's short summary carries no play time, so it reports kUnknownPlayTime and its line below
  // leaves the time out.
  EXPECT_EQ(f.slotSeconds[2], kUnknownPlayTime);
  EXPECT_EQ(f.slotWeapon[2], 5);  // from the slot file, which decides

  char line[160];
  slotDetails(g(), 1, line, sizeof line);
  const std::string weapon = itemName(g(), itemRecord(ItemTable::Weapon, 5));
  // Play time is shown as hours and minutes; the 59 seconds are dropped.
  EXPECT_EQ(std::string(line), "The coast, stage 43, " + weapon + ", 2:05 played");
  slotDetails(g(), 2, line, sizeof line);
  EXPECT_EQ(std::string(line), "The town and its fields, stage 9, " + weapon);
  g().options.language = Language::Japanese;
  slotDetails(g(), 1, line, sizeof line);
  EXPECT_NE(std::string(line).find("2時間05分"), std::string::npos) << line;
}

TEST_F(SaveTest, ASlotSavedAfterTheEndingResumesThereAtTheDoorsEntry) {
  playSomeWhile(0);
  // The stage past the ending is saved in byte 0 like any other, and the load puts her back at the
  // door's entry with her stats.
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
  // A slot of -1 ties the game to no file: saveSlot reports success and the savedata folder stays
  // empty.
  EXPECT_TRUE(saveSlot(g()));
  EXPECT_TRUE(std::filesystem::is_empty(root + "/savedata"));
}

}  // namespace
}  // namespace morvu
