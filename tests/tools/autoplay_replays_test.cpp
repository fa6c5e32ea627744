// Whole games kept as replays (tests/scripts/replays, written by the
// autoplayer): each is played again from a fresh savedata and judged by its
// companion .expect file: the stages entered in order, the ending, the
// gallery flags at the end and the state at its checkpoints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/input_script.h"
#include "session.h"
#include "support/headless.h"

namespace morvu {
namespace {

// Under the sanitizers a whole game takes far too long; the plain build plays them.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPlayReplays = false;
#else
constexpr bool kPlayReplays = true;
#endif

namespace fs = std::filesystem;

std::vector<std::string> replays() {
  std::vector<std::string> names;
  fs::path dir = fs::path(MORVU_SOURCE_DIR) / "tests/scripts/replays";
  if (!fs::is_directory(dir)) return names;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".txt") names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class Replay : public ::testing::TestWithParam<std::string> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Replay);

TEST_P(Replay, ReachesWhatItsCheckpointsRecord) {
  if (!kPlayReplays) GTEST_SKIP() << "whole-game replays run in the plain build";
  fs::path script = fs::path(MORVU_SOURCE_DIR) / "tests/scripts/replays" / GetParam();
  fs::path expectFile = script;
  expectFile.replace_extension(".expect");
  ReplayExpectation recorded;
  std::string error;
  ASSERT_TRUE(parseExpectation(test::readFile(expectFile.string()), recorded, &error)) << error;
  ASSERT_FALSE(recorded.checkpoints.empty()) << expectFile;

  InputScript s;
  ASSERT_TRUE(s.load(script.string(), &error)) << error;
  std::string work = test::tempDir("replay_" + script.stem().string());
  SessionOptions so;
  so.root = freshRoot(MORVU_GAME_DIR, work);
  so.inputScript = script.string();
  so.stateLog = work + "/state.tsv";
  so.maxSamples = s.length();
  SessionResult r = runSession(so);
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(checkReplayLog(recorded, so.stateLog, r.galleryFlags), "") << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Scripts, Replay, ::testing::ValuesIn(replays()),
                         [](const auto& info) {
                           std::string n = info.param.substr(0, info.param.find('.'));
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

// The judging itself, on a small log: a departure is named by its first checkpoint.
TEST(ReplayCheck, NamesTheFirstCheckpointWhereTheLogDeparts) {
  std::string dir = test::tempDir("replay_check");
  std::string log = dir + "/state.tsv";
  test::writeFile(log,
                  "sample\tscreen\tstageId\tlevel\tHP\tmoney\tx\tcameraX\n"
                  "1\ttitle\t0\t1\t0\t10\t320\t0\n"
                  "2\tplay\t1\t1\t50\t10\t320\t2096\n"
                  "3\tplay\t18\t1\t50\t10\t600\t4448\n"
                  "4\tplay\t18\t2\t60\t12\t590\t4448\n"
                  "5\tsequence\t18\t2\t60\t12\t590\t4448\n");
  ReplayExpectation e;
  std::string error;
  ASSERT_TRUE(readExpectationFromLog(log, 1000, e, &error)) << error;
  EXPECT_EQ(e.stages, (std::vector<int>{1, 18}));
  EXPECT_TRUE(e.ending);
  EXPECT_EQ(e.endingSample, 5);
  ReplayExpectation again;
  ASSERT_TRUE(parseExpectation(formatExpectation(e), again, &error)) << error;
  EXPECT_EQ(again.checkpoints, e.checkpoints);
  EXPECT_EQ(checkReplayLog(again, log, {}), "");

  // Her money differs from sample 4 on (a rule changed): named, with the stage order still right.
  test::writeFile(log,
                  "sample\tscreen\tstageId\tlevel\tHP\tmoney\tx\tcameraX\n"
                  "1\ttitle\t0\t1\t0\t10\t320\t0\n"
                  "2\tplay\t1\t1\t50\t10\t320\t2096\n"
                  "3\tplay\t18\t1\t50\t10\t600\t4448\n"
                  "4\tplay\t18\t2\t60\t11\t590\t4448\n"
                  "5\tplay\t18\t2\t60\t11\t590\t4448\n");
  std::string problems = checkReplayLog(again, log, {});
  EXPECT_NE(problems.find("at sample 5"), std::string::npos) << problems;
  EXPECT_NE(problems.find("the ending is not reached"), std::string::npos) << problems;
}

}  // namespace
}  // namespace morvu
