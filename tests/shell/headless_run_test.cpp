#include <gtest/gtest.h>

#include <fstream>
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

TEST(HeadlessRun, BadCommandLinesAndScriptsFailWithACode) {
  std::string dir = test::tempDir("badargs");
  { std::ofstream(dir + "/bad.txt") << "10 right\n3 fly\n"; }
  EXPECT_EQ(run({"--frames"}), 2);
  EXPECT_EQ(run({"--screenshot", "12"}), 2);
  EXPECT_EQ(run({"--style", "7"}), 2);
  EXPECT_EQ(run({"--entry", "1,2"}), 2);
  EXPECT_EQ(run({"--bogus"}), 2);
  EXPECT_EQ(run({"--input", dir + "/bad.txt", "--frames", "5"}), -1);
}

TEST(HeadlessRun, ARecordingThatCannotBeWrittenFailsTheRun) {
  std::string dir = test::tempDir("record");
  EXPECT_EQ(run({"--skip-title", "--frames", "5", "--record", dir + "/no/such/folder/run.rec"}), 2);
  EXPECT_EQ(run({"--skip-title", "--frames", "5", "--record", dir + "/run.rec"}), 0);
  EXPECT_EQ(test::readFile(dir + "/run.rec").rfind("# morvu input recording", 0), 0u);
}

}  // namespace
}  // namespace morvu
