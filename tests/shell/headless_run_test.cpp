#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/startup.h"
#include "support/headless.h"

namespace morvu {
namespace {

int run(std::vector<std::string> args) {
  args.insert(args.begin(), {"morvu", "--headless", "--root", MORVU_GAME_DIR});
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return runProgram(int(argv.size()), argv.data());
}

TEST(HeadlessRun, TwoRunsOfOneScriptGiveIdenticalLogsAndScreenshots) {
  std::string dir = test::tempDir("determinism");
  {
    std::ofstream(dir + "/walk.txt") << "100 -\n40 right\n10 right+b2\n30 b1\n20 left+b3\n";
  }
  for (const char* n : {"a", "b"}) {
    std::string base = dir + "/" + n;
    ASSERT_EQ(run({"--skip-title", "--frames", "200", "--input", dir + "/walk.txt", "--state-log", base + ".tsv",
                   "--screenshot", "100:" + base + "100.png", "--screenshot", "190:" + base + "190.png",
                   "--record", base + ".rec"}),
              0);
  }
  std::string logA = test::readFile(dir + "/a.tsv");
  EXPECT_EQ(logA, test::readFile(dir + "/b.tsv"));
  EXPECT_EQ(test::readFile(dir + "/a100.png"), test::readFile(dir + "/b100.png"));
  EXPECT_EQ(test::readFile(dir + "/a190.png"), test::readFile(dir + "/b190.png"));
  EXPECT_FALSE(test::readFile(dir + "/a100.png").empty());
  // A header and one row per pad sample.
  EXPECT_EQ(std::count(logA.begin(), logA.end(), '\n'), 1 + 200);
  EXPECT_EQ(logA.rfind("sample\tscreen\t", 0), 0u);
  // The recording replays what the script did.
  std::string rec = test::readFile(dir + "/a.rec");
  EXPECT_NE(rec.find("100 -\n40 right\n10 right+b2\n30 b1\n20 left+b3\n"), std::string::npos) << rec;
}

// A session from the title: a new game in slot 1 on VERY HARD, in and out of
// the shop, over the town's east edge into stage 2, then jumping on among its
// enemies and into its pit. (Since a hit gives her time to recover, the first
// field no longer beats her within the session; the whole-game replays hold
// the defeat screen.) Its recording,
// replayed over save folders as they were, gives the same state log byte for
// byte, and the log shows the session went where it should.
TEST(HeadlessRun, ARecordedSessionFromTheTitleReplaysToTheSameStateLog) {
  std::string dir = test::tempDir("replay");
  std::string jumps;
  for (int i = 0; i < 40; ++i) jumps += "20 right+b2\n30 right\n";
  test::writeFile(dir + "/session.txt",
                  "256 -\n44 -\n1 b2\n49 -\n"                      // the main menu
                  "1 b2\n39 -\n1 b2\n29 -\n"                       // slot 1: the difficulty
                  "1 down\n5 -\n1 down\n5 -\n1 b2\n29 -\n"       // VERY HARD: the fighting style
                  "1 b2\n381 -\n150 -\n"                            // QUEST START; she drops onto the street
                  "12 right\n1 up\n20 -\n1 down\n8 -\n1 b1\n8 -\n1 b2\n20 -\n"  // in and out of the shop
                  "600 right\n80 right+b2\n700 right\n" +          // into stage 2
                  jumps);                                           // on among them
  std::string first = test::rootWithOwnSaves("replay_first"), second = test::rootWithOwnSaves("replay_second");
  auto runFrom = [&](const std::string& root, const std::string& input, const std::string& log,
                     std::vector<std::string> more) {
    std::vector<std::string> args = {"morvu", "--headless", "--root", root, "--frames", "5200",
                                     "--input", input, "--state-log", log};
    args.insert(args.end(), more.begin(), more.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return runProgram(int(argv.size()), argv.data());
  };
  {
    // Each run has save and settings folders of its own: the first run's
    // slot 1 and its options must not be what the replay starts from.
    test::OwnPlayerFolders folders("replay_first_home");
    ASSERT_EQ(runFrom(first, dir + "/session.txt", dir + "/first.tsv", {"--record", dir + "/session.rec"}), 0);
  }
  {
    test::OwnPlayerFolders folders("replay_second_home");
    ASSERT_EQ(runFrom(second, dir + "/session.rec", dir + "/second.tsv", {}), 0);
  }
  const std::string log = test::readFile(dir + "/first.tsv");
  EXPECT_EQ(log, test::readFile(dir + "/second.tsv"));

  // Where the session went: the screen, menu and stage of each row.
  std::vector<std::string> header;
  std::istringstream rows(log);
  std::string line;
  std::getline(rows, line);
  {
    std::istringstream names(line);
    for (std::string n; std::getline(names, n, '\t');) header.push_back(n);
  }
  auto column = [&](const char* name) { return size_t(std::find(header.begin(), header.end(), name) - header.begin()); };
  const size_t screen = column("screen"), menu = column("menuState"), stage = column("stageId");
  ASSERT_LT(stage, header.size());
  bool title = false, shop = false, stage2 = false;
  while (std::getline(rows, line)) {
    std::vector<std::string> v;
    std::istringstream fields(line);
    for (std::string f; std::getline(fields, f, '\t');) v.push_back(f);
    title |= v[screen] == "title";
    shop |= v[screen] == "play" && v[menu] == "3";
    stage2 |= v[screen] == "play" && v[stage] == "2";
  }
  EXPECT_TRUE(title && shop && stage2) << "title " << title << ", shop " << shop << ", stage 2 " << stage2;
}

TEST(HeadlessRun, BadCommandLinesAndScriptsFailWithACode) {
  std::string dir = test::tempDir("badargs");
  { std::ofstream(dir + "/bad.txt") << "10 right\n3 fly\n"; }
  EXPECT_EQ(run({"--frames"}), 2);
  EXPECT_EQ(run({"--screenshot", "12"}), 2);
  EXPECT_EQ(run({"--style", "7"}), 2);
  EXPECT_EQ(run({"--entry", "1,2"}), 2);
  EXPECT_EQ(run({"--bogus"}), 2);
  EXPECT_EQ(run({"--input", dir + "/bad.txt", "--frames", "5"}), -1);
  // Entries that would put her outside the stage for good, a stage with no
  // way in, and a script that is no file.
  for (const char* entry : {"nan,nan,nan", "672,inf,3", "1e30,296,3", "672,-1,3", "672,481,3", "12800,296,3",
                            "672,296,641", "-1,296,3"})
    EXPECT_EQ(run({"--stage", "2", "--entry", entry, "--frames", "5"}), 2) << entry;
  EXPECT_EQ(run({"--stage", "2", "--entry", "672,295,3", "--frames", "5"}), 0);
  EXPECT_EQ(run({"--stage", "2", "--frames", "5"}), 2);
  EXPECT_EQ(run({"--input", dir, "--frames", "5"}), 2);
}

// Without --frames a headless run of a script that never closes the game
// ends a fixed margin after the script's last sample.
TEST(HeadlessRun, AScriptWithoutFramesEndsAMarginAfterItsLastSample) {
  std::string dir = test::tempDir("script_end");
  test::writeFile(dir + "/short.txt", "30 right\n");
  ASSERT_EQ(run({"--skip-title", "--no-drawing", "--input", dir + "/short.txt", "--state-log", dir + "/log.tsv"}), 0);
  const std::string log = test::readFile(dir + "/log.tsv");
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1 + 30 + 2000);  // the header, the script, the margin
}

TEST(HeadlessRun, ARecordingThatCannotBeWrittenFailsTheRun) {
  std::string dir = test::tempDir("record");
  EXPECT_EQ(run({"--skip-title", "--frames", "5", "--record", dir + "/no/such/folder/run.rec"}), 2);
  EXPECT_EQ(run({"--skip-title", "--frames", "5", "--record", dir + "/run.rec"}), 0);
  EXPECT_EQ(test::readFile(dir + "/run.rec").rfind("# morvu input recording", 0), 0u);
}

}  // namespace
}  // namespace morvu
