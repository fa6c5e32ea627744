// The title screen driven by input scripts through the whole program.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "shell/save_data.h"
#include "shell/sequences.h"
#include "shell/startup.h"
#include "shell/title.h"
#include "support/headless.h"

namespace morvu {
namespace {

// The state log as rows of named columns.
struct Log {
  std::vector<std::map<std::string, std::string>> rows;
  // The last row before the program wound down.
  const std::map<std::string, std::string>& last() const { return rows.at(rows.size() - 2); }
  int count(const std::string& column, const std::string& value) const {
    int n = 0;
    for (const auto& r : rows) n += r.at(column) == value ? 1 : 0;
    return n;
  }
};

Log runGame(const std::string& root, const std::string& script, long frames) {
  std::string dir = test::tempDir("title_runs");
  test::writeFile(dir + "/script.txt", script);
  std::vector<std::string> args = {"morvu",      "--headless", "--root", root, "--save-dir", root + "/savedata",
                                   "--frames",   std::to_string(frames), "--input", dir + "/script.txt",
                                   "--state-log", dir + "/log.tsv"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  EXPECT_EQ(runProgram(int(argv.size()), argv.data()), 0);

  Log log;
  std::istringstream in(test::readFile(dir + "/log.tsv"));
  std::string line, cell;
  std::getline(in, line);
  std::vector<std::string> names;
  for (std::istringstream h(line); std::getline(h, cell, '\t');) names.push_back(cell);
  while (std::getline(in, line)) {
    std::map<std::string, std::string> row;
    std::istringstream r(line);
    for (const std::string& n : names) {
      std::getline(r, cell, '\t');
      row[n] = cell;
    }
    log.rows.push_back(row);
  }
  return log;
}

SlotRecord readSlot(const std::string& root, int slot) {
  std::string bytes = test::readFile(root + "/savedata/file" + std::to_string(slot + 1) + ".dat");
  SlotRecord r;
  const char* why = decodeSlot(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), slot, r);
  EXPECT_EQ(why, nullptr) << why;
  return r;
}

// Each press is followed by a sample without it, so that the next press is new.
constexpr const char* kLoading = "256 -\n";
constexpr const char* kToSlotList = "1 b2\n1 -\n1 b2\n1 -\n";  // attract, then GAME MODE

TEST(TitleSlotList, TheLevelStandsAtCharacter14AndTens14Units15) {
  FrontState f;
  f.slotCondition = {SlotCondition::Used, SlotCondition::Used, SlotCondition::Damaged, SlotCondition::Empty};
  f.slotLevel = {7, 42, 0, 0};
  char row[24];
  slotListRow(f, 0, row, sizeof row);
  EXPECT_STREQ(row, "FILE 1 LOAD LV7");
  EXPECT_EQ(row[14], '7');
  slotListRow(f, 1, row, sizeof row);
  EXPECT_EQ(row[14], '4');
  EXPECT_EQ(row[15], '2');
  slotListRow(f, 2, row, sizeof row);
  EXPECT_STREQ(row, "FILE 3 DAMAGED");
  slotListRow(f, 3, row, sizeof row);
  EXPECT_STREQ(row, "FILE 4 NEW GAME");
}

TEST(TitlePicture, TheScrollWrapsBeforeTheStripsEndAndIsUnchangedUntilThen) {
  // The strips run out when scroll / 3 passes 20 x 640 (scroll 38400, after
  // 74240 frames). The two pictures make the view repeat every 3840.
  float scroll = 1280;
  for (int n = 1; n <= 100000; ++n) {
    scroll = advanceTitleScroll(scroll);
    if (n < 7680) {
      ASSERT_EQ(scroll, 1280 + 0.5f * float(n)) << n;  // exactly as before the wrap existed
    }
    ASSERT_GE(scroll, 1280.0f) << n;
    ASSERT_LT(scroll, 5120.0f) << n;
  }
  EXPECT_EQ(advanceTitleScroll(5119.5f), 1280.0f);  // one step past 5119.5 is the start again
}

TEST(Title, ANewGameIsChosenStartsWithQuestStartAndIsSavedOnExit) {
  std::string root = test::rootWithOwnSaves("title_new");
  std::string script = std::string(kLoading) + kToSlotList +
                       "1 down\n1 -\n1 b2\n1 -\n"    // FILE 2, NEW GAME
                       "1 up\n1 -\n1 b2\n1 -\n"      // EASY
                       "1 right\n1 -\n1 b2\n"        // the book
                       "381 -\n"                      // QUEST START
                       "300 -\n"                      // she lands in the town
                       "1 b9\n6 -\n1 up\n6 -\n1 up\n6 -\n1 b2\n" // pause, up past OPTIONS to EXIT, confirm
                       "6 -\n1 down\n6 -\n1 b2\n"                   // YES, not the NO it offers first
                       "50 -\n";
  Log log = runGame(root, script, 256 + 4 + 4 + 4 + 3 + 381 + 300 + 22 + 14 + 50);
  SlotRecord r = readSlot(root, 1);
  EXPECT_EQ(r.difficulty, 1);
  EXPECT_EQ(r.weapon, 32);
  EXPECT_EQ(r.stageId, 1);
  EXPECT_EQ(r.level, 1);
  EXPECT_EQ(test::readFile(root + "/savedata/start2.dat").substr(0, 9), std::string("\x01\x01\0\0\0\x20\0\0\0", 9));
  EXPECT_EQ(log.count("screen", "sequence"), kQuestStartFrames + 1);
  // After EXIT the title is back, on its attract screen.
  EXPECT_EQ(log.last().at("screen"), "title");
  EXPECT_EQ(log.last().at("titleState"), "255");
}

TEST(Title, ASavedSlotLoadsWithoutQuestStartAndClosingTheWindowSavesIt) {
  std::string root = test::rootWithOwnSaves("title_continue");
  SlotRecord r;
  r.baseSTR = 7, r.baseVIT = 3, r.baseDEX = 2;  // the mace style's start
  r.stageId = 2;
  r.HP = 40;
  r.MHP = 400;
  r.SP = 30;
  r.MSP = 60;
  r.level = 12;
  r.entryCameraX = 672;
  r.entryY = 192;
  r.entryScreenX = 320;
  r.money = 777;
  r.weapon = 64;
  r.slot = 2;
  auto bytes = encodeSlot(r);
  test::writeFile(root + "/savedata/file3.dat", std::string(bytes.begin(), bytes.end()));
  std::string script = std::string(kLoading) + kToSlotList + "1 down\n1 -\n1 down\n1 -\n1 b2\n" + "400 -\n";
  Log log = runGame(root, script, 256 + 4 + 5 + 400);

  EXPECT_EQ(log.count("screen", "sequence"), 0);
  const auto& last = log.last();
  EXPECT_EQ(last.at("screen"), "play");
  EXPECT_EQ(last.at("stageId"), "2");
  EXPECT_EQ(last.at("level"), "12");
  EXPECT_EQ(last.at("money"), "777");
  EXPECT_EQ(last.at("weaponLook"), "5");
  EXPECT_EQ(last.at("currentSlot"), "2");
  // Closed during play: saved on the way out, with the HP she regained.
  SlotRecord after = readSlot(root, 2);
  EXPECT_EQ(after.stageId, 2);
  EXPECT_GT(after.HP, 40);
  const std::string summary = test::readFile(root + "/savedata/start3.dat");
  EXPECT_EQ(summary.substr(0, 9), std::string("\x02\x0c\0\0\0\x40\0\0\0", 9));  // stage, level, weapon
  EXPECT_EQ(summary.size(), kSummaryFileSize);  // then the play time
}

TEST(Title, TheEndingDoorShowsTheEndingSavesAndTheSlotThenResumesInTheHarbour) {
  std::string root = test::rootWithOwnSaves("title_ending");
  SlotRecord r;
  r.baseSTR = 7, r.baseVIT = 3, r.baseDEX = 2;  // the mace style's start
  r.stageId = 72;
  r.HP = r.MHP = 300;
  r.SP = r.MSP = 60;
  r.level = 30;
  // In front of the ending door, out of the wolf lord's sight.
  r.entryCameraX = 2528;
  r.entryY = 296;
  r.entryScreenX = 496;
  auto bytes = encodeSlot(r);
  test::writeFile(root + "/savedata/file1.dat", std::string(bytes.begin(), bytes.end()));
  std::string script = std::string(kLoading) + kToSlotList + "1 b2\n" + "200 -\n" + "1 up\n" +
                       std::to_string(kEndingFrames + 1) + " -\n" + "20 -\n";
  Log log = runGame(root, script, 256 + 4 + 1 + 200 + 1 + kEndingFrames + 1 + 20);
  EXPECT_EQ(log.count("screen", "sequence"), kEndingFrames + 1);
  EXPECT_EQ(log.last().at("screen"), "title");
  SlotRecord after = readSlot(root, 0);
  // The door's entry: the harbour's quay.
  EXPECT_EQ(after.stageId, kAfterEndingStage);
  EXPECT_EQ(after.entryCameraX, 672);
  EXPECT_EQ(after.entryY, 264);
  EXPECT_EQ(after.entryScreenX, 240);
  EXPECT_EQ(after.level, 30);

  // Loaded again, the slot goes on from there, standing on the quay.
  log = runGame(root, std::string(kLoading) + kToSlotList + "1 b2\n" + "100 -\n", 256 + 4 + 1 + 100);
  EXPECT_EQ(log.last().at("screen"), "play");
  EXPECT_EQ(log.last().at("stageId"), "43");
  EXPECT_EQ(log.last().at("cameraX"), "672");
  EXPECT_EQ(log.last().at("y"), "263");
  EXPECT_EQ(log.last().at("airState"), "0");
  EXPECT_EQ(log.last().at("level"), "30");
}

TEST(Title, ADamagedSlotIsRefusedOnTheTitleAndKeptAsItIs) {
  std::string root = test::rootWithOwnSaves("title_damaged");
  test::writeFile(root + "/savedata/file1.dat", "not a save");
  test::writeFile(root + "/savedata/start1.dat", std::string("\x05\x07\0\0\0", 5));
  std::string script = std::string(kLoading) + kToSlotList + "1 b2\n" + "40 -\n";
  Log log = runGame(root, script, 256 + 4 + 1 + 40);
  EXPECT_EQ(log.count("screen", "play"), 0);
  EXPECT_EQ(log.last().at("titleState"), "1");  // still in the slot list
  EXPECT_EQ(test::readFile(root + "/savedata/file1.dat"), "not a save");

  // Chosen again, the slot takes a new game; the damaged file is kept aside.
  script = std::string(kLoading) + kToSlotList + "1 b2\n1 -\n1 b2\n1 -\n" + "1 b2\n1 -\n1 b2\n" + "40 -\n";
  log = runGame(root, script, 256 + 4 + 4 + 4 + 1 + 40);
  EXPECT_EQ(log.last().at("screen"), "sequence");  // QUEST START of the new game
  EXPECT_EQ(test::readFile(root + "/savedata/file1.dat.bad"), "not a save");
}

TEST(Title, ADamagedSlotWithABackupResumesTheBackupWhenChosenAgain) {
  std::string root = test::rootWithOwnSaves("title_backup");
  SlotRecord r;
  r.stageId = 2;
  r.baseSTR = 7, r.baseVIT = 3, r.baseDEX = 2;  // the mace style's start
  r.HP = r.MHP = 400;
  r.SP = r.MSP = 60;
  r.level = 12;
  r.entryCameraX = 672;
  r.entryY = 192;
  r.entryScreenX = 320;
  r.money = 777;
  auto bytes = encodeSlot(r);
  const std::string backup(bytes.begin(), bytes.end());
  test::writeFile(root + "/savedata/file1.dat", "not a save");
  test::writeFile(root + "/savedata/file1.dat.bak", backup);
  // Refused first, with the backup's level in the notice; chosen again, the backup is played.
  std::string script = std::string(kLoading) + kToSlotList + "1 b2\n1 -\n1 b2\n" + "100 -\n";
  Log log = runGame(root, script, 256 + 4 + 3 + 100);
  const auto& last = log.last();
  EXPECT_EQ(last.at("screen"), "play");
  EXPECT_EQ(last.at("stageId"), "2");
  EXPECT_EQ(last.at("money"), "777");
  EXPECT_EQ(last.at("currentSlot"), "0");
  EXPECT_EQ(test::readFile(root + "/savedata/file1.dat.bad"), "not a save");
  // Saved on the way out: the played slot is the file, the backup stays the one it resumed.
  EXPECT_EQ(readSlot(root, 0).stageId, 2);
  EXPECT_EQ(test::readFile(root + "/savedata/file1.dat.bak"), backup);
}

TEST(Title, EscapeBacksOutOfEachSubmenuAndAsksBeforeQuitting) {
  std::string root = test::rootWithOwnSaves("title_escape");
  std::array<uint8_t, 42> flags{};
  flags[0] = 1;  // one illustration to view
  test::writeFile(root + "/savedata/sys.dat", std::string(flags.begin(), flags.end()));
  // Each step is one press and one sample without it; the state is checked after the press.
  struct Step {
    const char* keys;
    const char* state;
  };
  const Step steps[] = {
      {"b2", "0"},     {"b1", "255"},   {"enter", "0"},  // the attract screen and back to it; Enter confirms
      {"b2", "1"},     {"b9", "0"},                       // slot list
      {"start", "1"},  {"b2", "2"},     {"b9", "1"},      // difficulty (the pad's Start confirms too)
      {"b2", "2"},     {"b2", "3"},     {"b9", "2"},      // fighting style
      {"b9", "1"},     {"b9", "0"},
      {"down", "0"},   {"b2", "8"},     {"b2", "9"},      // the gallery and its viewer
      {"b9", "8"},     {"b9", "0"},
      {"down", "0"},   {"b2", "30"},    {"b9", "0"},      // KEY CONFIG
      {"down", "0"},   {"down", "0"},   {"b2", "40"},     // OPTIONS, the last row
      {"b9", "0"},
      {"b9", "0"},     {"b9", "0"},                       // Escape asks; asked again, it stays
      {"b1", "255"},   {"b9", "255"},   {"right", "255"}, // the attract screen asks too; YES
      {"b2", "255"},
  };
  std::string script = kLoading;
  for (const Step& s : steps) script += std::string("1 ") + s.keys + "\n1 -\n";
  script += "100 -\n";
  Log log = runGame(root, script, 5000);
  for (size_t i = 0; i < std::size(steps); ++i)
    EXPECT_EQ(log.rows.at(256 + 2 * i).at("titleState"), steps[i].state) << "step " << i << " " << steps[i].keys;
  // The last YES ended the program at once: no row after its sample.
  EXPECT_EQ(log.rows.size(), 256u + 2 * std::size(steps) - 1);
}

}  // namespace
}  // namespace morvu
