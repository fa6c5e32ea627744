// Where the player's files go, through the whole program.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "shell/save_data.h"
#include "shell/startup.h"
#include "shell/user_files.h"
#include "support/headless.h"

namespace fs = std::filesystem;

namespace morvu {
namespace {

// Every entry of a folder (links not followed) with its size and time.
std::map<std::string, std::string> snapshot(const std::string& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    std::error_code ec;
    auto size = e.is_regular_file(ec) ? e.file_size(ec) : 0;
    out[e.path().string()] = std::to_string(size) + " " +
                             std::to_string(fs::last_write_time(e.path(), ec).time_since_epoch().count());
  }
  return out;
}

void setWritable(const std::string& dir, bool writable) {
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (!e.is_symlink()) chmod(e.path().c_str(), e.is_directory() ? (writable ? 0755 : 0555) : (writable ? 0644 : 0444));
  chmod(dir.c_str(), writable ? 0755 : 0555);
}

int play(const std::string& root, const std::string& saveDir, const std::string& script, long frames) {
  std::string dir = test::tempDir("user_files_run");
  test::writeFile(dir + "/script.txt", script);
  std::vector<std::string> args = {"morvu", "--headless", "--root", root, "--save-dir", saveDir,
                                   "--frames", std::to_string(frames), "--input", dir + "/script.txt"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return runProgram(int(argv.size()), argv.data());
}

std::string slotBytes(int slot, int8_t stage, int32_t money) {
  SlotRecord r;
  r.stageId = stage;
  r.baseSTR = 7, r.baseVIT = 3, r.baseDEX = 2;  // the mace style's start
  r.HP = 40;  // regained in play, so a save after play differs
  r.MHP = 400;
  r.SP = r.MSP = 60;
  r.level = 12;
  r.entryCameraX = 672;
  r.entryY = 192;
  r.entryScreenX = 320;
  r.money = money;
  r.slot = int8_t(slot);
  auto b = encodeSlot(r);
  return std::string(b.begin(), b.end());
}

// Loading, GAME MODE, the first slot, then a while in play before the run ends as a closed window does.
constexpr const char* kContinueFirstSlot = "256 -\n1 b2\n1 -\n1 b2\n1 -\n1 b2\n400 -\n";
constexpr long kContinueFrames = 256 + 5 + 400;

TEST(UserFiles, AReadOnlyGameFolderPlaysAndSavesIntoTheSaveFolderAfterCopyingItsSlotsOnce) {
  const std::string root = test::rootWithOwnSaves("readonly_game");
  const std::string oldSlot = slotBytes(0, 2, 777);
  test::writeFile(root + "/savedata/file1.dat", oldSlot);
  test::writeFile(root + "/savedata/start1.dat", std::string("\x02\x0c\0\0\0", 5));
  setWritable(root, false);
  const auto before = snapshot(root);
  const std::string saves = test::tempDir("readonly_user") + "/morvu/savedata";  // not there yet

  testing::internal::CaptureStderr();
  EXPECT_EQ(play(root, saves, kContinueFirstSlot, kContinueFrames), 0);
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("1 save slot from the game folder was copied to your save folder"), std::string::npos) << said;

  // The copied slot was played and saved in the save folder; the game folder is as it was.
  SlotRecord r;
  std::string saved = test::readFile(saves + "/file1.dat");
  ASSERT_EQ(decodeSlot(reinterpret_cast<const uint8_t*>(saved.data()), saved.size(), 0, r), nullptr);
  EXPECT_EQ(r.stageId, 2);
  EXPECT_EQ(r.money, 777);
  EXPECT_NE(saved, oldSlot);  // she regained HP in play
  EXPECT_EQ(test::readFile(saves + "/file1.dat.bak"), oldSlot);
  const std::string summary = test::readFile(saves + "/start1.dat");
  EXPECT_EQ(summary.substr(0, 5), std::string("\x02\x0c\0\0\0", 5));  // stage 2, level 12, then weapon and play time
  EXPECT_EQ(summary.size(), kSummaryFileSize);
  EXPECT_EQ(snapshot(root), before);

  // Copied once only: a later start leaves the save folder's files alone and says nothing.
  setWritable(root, true);
  test::writeFile(root + "/savedata/file2.dat", slotBytes(1, 3, 5));
  testing::internal::CaptureStderr();
  EXPECT_EQ(play(root, saves, "10 -\n", 10), 0);
  said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said.find("copied"), std::string::npos) << said;
  EXPECT_FALSE(fs::exists(saves + "/file2.dat"));
  EXPECT_EQ(test::readFile(saves + "/file1.dat"), saved);
}

// A copy cut short (here: a file that cannot be read) is named, and resumed
// at the next start until every file is over; then never again.
TEST(UserFiles, TheOneTimeCopyIsResumedUntilEveryFileIsOver) {
  const std::string root = test::rootWithOwnSaves("copy_resumed");
  const std::string old = root + "/savedata";
  const std::string base = test::tempDir("copy_resumed_user");
  const std::string saves = base + "/savedata", settings = base + "/settings";
  test::writeFile(old + "/file1.dat", slotBytes(0, 2, 11));
  fs::create_directories(old + "/file2.dat");  // opens, but reads nothing

  UserFilesStart first = prepareUserFolders(old, saves, settings);
  EXPECT_EQ(first.slotsCopied, 1);
  EXPECT_NE(first.problem.find("file2.dat"), std::string::npos) << first.problem;
  EXPECT_EQ(test::readFile(saves + "/file1.dat"), slotBytes(0, 2, 11));
  EXPECT_FALSE(fs::exists(saves + "/file2.dat"));

  fs::remove(old + "/file2.dat");
  test::writeFile(old + "/file2.dat", slotBytes(1, 3, 22));
  test::writeFile(saves + "/file1.dat", slotBytes(0, 4, 33));  // played since: kept
  UserFilesStart second = prepareUserFolders(old, saves, settings);
  EXPECT_EQ(second.slotsCopied, 1);
  EXPECT_EQ(second.problem, "");
  EXPECT_NE(second.notice.find("1 save slot from the game folder was copied"), std::string::npos) << second.notice;
  EXPECT_EQ(test::readFile(saves + "/file2.dat"), slotBytes(1, 3, 22));
  EXPECT_EQ(test::readFile(saves + "/file1.dat"), slotBytes(0, 4, 33));

  fs::remove(saves + "/file2.dat");  // deleted by the player: not brought back
  test::writeFile(old + "/file3.dat", slotBytes(2, 2, 44));
  UserFilesStart third = prepareUserFolders(old, saves, settings);
  EXPECT_EQ(third.filesCopied, 0);
  EXPECT_EQ(third.notice, "");
  EXPECT_FALSE(fs::exists(saves + "/file2.dat"));
  EXPECT_FALSE(fs::exists(saves + "/file3.dat"));
}

TEST(UserFiles, ByDefaultSavesAndSettingsGoToTheUsersDataAndConfigFolders) {
  // The tests' HOME and XDG folders are temporary ones (support/headless.cpp).
  const std::string saves = std::string(std::getenv("XDG_DATA_HOME")) + "/morvu/savedata";
  const std::string settings = std::string(std::getenv("XDG_CONFIG_HOME")) + "/morvu";
  const std::string root = test::rootWithOwnSaves("default_folders");
  fs::create_directories(saves);
  const std::string oldSlot = slotBytes(0, 2, 4321);
  test::writeFile(saves + "/file1.dat", oldSlot);
  const std::string stale = saves + "/file4.dat.9999999.tmp";
  test::writeFile(stale, "left by a killed game");

  std::string dir = test::tempDir("default_folders_run");
  test::writeFile(dir + "/script.txt", kContinueFirstSlot);
  std::vector<std::string> args = {"morvu", "--headless", "--root", root, "--frames", std::to_string(kContinueFrames),
                                   "--input", dir + "/script.txt"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  ASSERT_EQ(runProgram(int(argv.size()), argv.data()), 0);

  EXPECT_EQ(test::readFile(saves + "/file1.dat.bak"), oldSlot);  // played and saved there
  EXPECT_NE(test::readFile(saves + "/file1.dat"), oldSlot);
  EXPECT_TRUE(fs::is_directory(settings));
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::is_empty(root + "/savedata"));
}

}  // namespace
}  // namespace morvu
