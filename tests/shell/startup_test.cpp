// Start-up as a player meets it: a save folder that cannot be written is
// found out on the title, before anything is played for nothing, and a game
// that could not be saved never ends as an ordinary run.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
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

// The loading screen's list of problems (the folder's among them) left with a
// press; the question, answered with `answer`; then, when playing on, a new
// game in slot 1 (NORMAL, the mace) that the window's closing ends.
std::string script(const char* answer) {
  std::string s = "256 -\n10 -\n1 b2\n20 -\n" + std::string(answer) + "20 -\n";
  s += "44 -\n1 b2\n49 -\n1 b2\n39 -\n1 b2\n29 -\n1 b2\n29 -\n1 b2\n381 -\n150 -\n1 close\n";
  return s;
}

TEST(StartUp, ASaveFolderThatCannotBeWrittenIsAskedAboutAndNeverLeftSilently) {
  test::OwnPlayerFolders folders("startup_folder");
  const std::string dir = test::tempDir("startup_folder_run");
  const std::string notAFolder = dir + "/saves";
  test::writeFile(notAFolder, "a file where the save folder should be");
  test::writeFile(dir + "/quit.txt", script("1 right\n5 -\n1 b2\n"));
  test::writeFile(dir + "/play_on.txt", script("1 b2\n"));

  // Quitting there: nothing could be kept, and the exit status says so.
  testing::internal::CaptureStderr();
  EXPECT_EQ(run({"--save-dir", notAFolder, "--input", dir + "/quit.txt", "--frames", "2000"}), kExitUnsaved);
  std::string told = testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("cannot write into the save folder " + notAFolder), std::string::npos) << told;
  EXPECT_EQ(told.find("Saving is off"), std::string::npos) << "quit on the title, before any game";

  // Playing on with saving off: the game left is not saved, and the player is told.
  testing::internal::CaptureStderr();
  EXPECT_EQ(run({"--save-dir", notAFolder, "--input", dir + "/play_on.txt", "--frames", "2000", "--lang", "en"}),
            kExitUnsaved);
  told = testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("Saving is off: this game was not saved into " + notAFolder), std::string::npos) << told;
  EXPECT_EQ(test::readFile(notAFolder), "a file where the save folder should be");

  // The same session over a folder that takes files (no list of problems, no
  // question: two presses fewer are needed) saves slot 1 and ends as usual.
  const std::string saves = dir + "/good";
  test::writeFile(dir + "/good.txt", "256 -\n44 -\n1 b2\n49 -\n1 b2\n39 -\n1 b2\n29 -\n1 b2\n29 -\n1 b2\n381 -\n150 -\n1 close\n");
  EXPECT_EQ(run({"--save-dir", saves, "--input", dir + "/good.txt", "--frames", "2000"}), 0);
  EXPECT_TRUE(std::filesystem::exists(saves + "/file1.dat"));
}

// Two games on one save folder would save over each other's slots: the
// second one is told, and plays with saving off if the player wants.
TEST(StartUp, ASecondGameOnTheSameSaveFolderSavesNothing) {
  test::OwnPlayerFolders folders("startup_lock");
  const std::string dir = test::tempDir("startup_lock_run");
  const std::string saves = dir + "/saves";
  std::filesystem::create_directories(saves);
  test::writeFile(dir + "/play_on.txt", script("1 b2\n"));
  const int first = ::open((saves + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(first, 0);
  ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);  // the first game, running
  testing::internal::CaptureStderr();
  EXPECT_EQ(run({"--save-dir", saves, "--input", dir + "/play_on.txt", "--frames", "2000"}), kExitUnsaved);
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("another running game uses the save folder " + saves), std::string::npos) << told;
  EXPECT_FALSE(std::filesystem::exists(saves + "/file1.dat"));
  ::close(first);
  test::writeFile(dir + "/good.txt", "256 -\n44 -\n1 b2\n49 -\n1 b2\n39 -\n1 b2\n29 -\n1 b2\n29 -\n1 b2\n381 -\n150 -\n1 close\n");
  EXPECT_EQ(run({"--save-dir", saves, "--input", dir + "/good.txt", "--frames", "2000"}), 0);
  EXPECT_TRUE(std::filesystem::exists(saves + "/file1.dat"));
}

}  // namespace
}  // namespace morvu
