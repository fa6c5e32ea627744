// The title screen driven by input scripts through the whole program.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "shell/save_data.h"
#include "shell/sequences.h"
#include "shell/startup.h"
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
  std::vector<std::string> args = {"morvu", "--headless", "--root", root, "--frames", std::to_string(frames),
                                   "--input", dir + "/script.txt", "--state-log", dir + "/log.tsv"};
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

TEST(Title, ANewGameIsChosenStartsWithQuestStartAndIsSavedOnExit) {
  std::string root = test::rootWithOwnSaves("title_new");
  std::string script = std::string(kLoading) + kToSlotList +
                       "1 down\n1 -\n1 b2\n1 -\n"    // FILE 2, NEW GAME
                       "1 up\n1 -\n1 b2\n1 -\n"      // EASY
                       "1 right\n1 -\n1 b2\n"        // the book
                       "381 -\n"                      // QUEST START
                       "300 -\n"                      // she lands in the town
                       "1 b9\n6 -\n1 up\n6 -\n1 b2\n" // pause, up to EXIT, confirm
                       "50 -\n";
  Log log = runGame(root, script, 256 + 4 + 4 + 4 + 3 + 381 + 300 + 15 + 50);
  SlotRecord r = readSlot(root, 1);
  EXPECT_EQ(r.difficulty, 1);
  EXPECT_EQ(r.weapon, 32);
  EXPECT_EQ(r.stageId, 1);
  EXPECT_EQ(r.level, 1);
  EXPECT_EQ(test::readFile(root + "/savedata/start2.dat"), std::string("\x01\x01\0\0\0", 5));
  EXPECT_EQ(log.count("screen", "sequence"), kQuestStartFrames + 1);
  // After EXIT the title is back, on its attract screen.
  EXPECT_EQ(log.last().at("screen"), "title");
  EXPECT_EQ(log.last().at("titleState"), "255");
}

TEST(Title, ASavedSlotLoadsWithoutQuestStartAndClosingTheWindowSavesIt) {
  std::string root = test::rootWithOwnSaves("title_continue");
  SlotRecord r;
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
  EXPECT_EQ(test::readFile(root + "/savedata/start3.dat"), std::string("\x02\x0c\0\0\0", 5));
}

TEST(Title, TheEndingDoorShowsTheEndingSavesAndTheSlotThenResumesInTheHarbour) {
  std::string root = test::rootWithOwnSaves("title_ending");
  SlotRecord r;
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

TEST(Title, EscapeOnTheTitleEndsTheProgramAndBackReturnsToTheAttractScreen) {
  std::string root = test::rootWithOwnSaves("title_escape");
  // Into the main menu, back to the attract screen, into the main menu again, then Escape.
  Log log = runGame(root, std::string(kLoading) + "1 b2\n1 -\n1 b1\n1 -\n1 down\n1 -\n1 esc\n", 2000);
  ASSERT_EQ(log.rows.size(), 256u + 6u);
  // Row i is the state after sample i + 1.
  EXPECT_EQ(log.rows[256].at("titleState"), "0");
  EXPECT_EQ(log.rows[258].at("titleState"), "255");
  EXPECT_EQ(log.rows[260].at("titleState"), "0");
}

}  // namespace
}  // namespace morvu
