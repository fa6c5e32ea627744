#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "platform/durable_file.h"
#include "platform/user_folders.h"
#include "support/headless.h"

namespace morvu {
namespace {

std::map<std::string, std::string> fakeEnv;
const char* lookUp(const char* name) {
  auto it = fakeEnv.find(name);
  return it == fakeEnv.end() ? nullptr : it->second.c_str();
}

TEST(UserFolders, OnlyAbsolutePathsFromTheEnvironmentCount) {
  struct Case {
    std::map<std::string, std::string> env;
    const char* saves;
    const char* settings;
  } cases[] = {
      {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/morvu/savedata", "/home/ann/.config/morvu"},
      {{{"HOME", "/home/ann/"}, {"XDG_DATA_HOME", "/data"}, {"XDG_CONFIG_HOME", "/conf/"}},
       "/data/morvu/savedata", "/conf/morvu"},
      // Relative or empty values are ignored, as the base directory rules say.
      {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "rel/data"}, {"XDG_CONFIG_HOME", ""}},
       "/home/ann/.local/share/morvu/savedata", "/home/ann/.config/morvu"},
      {{{"HOME", "/"}}, "/.local/share/morvu/savedata", "/.config/morvu"},
  };
  for (const Case& c : cases) {
    fakeEnv = c.env;
    UserFolders f = findUserFolders(lookUp);
    EXPECT_EQ(f.saves, c.saves);
    EXPECT_EQ(f.settings, c.settings);
  }
  // A HOME that is no absolute path falls back to the account's home folder, never to the working folder.
  fakeEnv = {{"HOME", "."}};
  UserFolders f = findUserFolders(lookUp);
  EXPECT_TRUE(f.saves.empty() || f.saves[0] == '/') << f.saves;
}

TEST(DurableFile, ReplacesWholeAndClearsOnlyDeadGamesTemporaries) {
  std::string dir = test::tempDir("durable");
  std::string path = dir + "/file1.dat";
  test::writeFile(path, "old");
  ASSERT_TRUE(replaceFileDurably(path, "new bytes", 9));
  EXPECT_EQ(test::readFile(path), "new bytes");
  EXPECT_FALSE(std::filesystem::exists(temporaryFileFor(path)));
  EXPECT_FALSE(replaceFileDurably(dir + "/no/such/folder/file1.dat", "x", 1));

  const char* dead = "file2.dat.9999999.tmp";        // no such process
  const char* deadBackup = "file3.dat.bak.9999999.tmp";
  const char* live = "sys.dat.1.tmp";                // process 1 always runs
  const char* foreign = "notes.txt.9999999.tmp";     // not one of the game's files
  for (const char* name : {dead, deadBackup, live, foreign}) test::writeFile(dir + "/" + name, "partial");
  EXPECT_EQ(removeStaleTemporaries(dir), 2);
  EXPECT_FALSE(std::filesystem::exists(dir + "/" + dead));
  EXPECT_FALSE(std::filesystem::exists(dir + "/" + deadBackup));
  EXPECT_TRUE(std::filesystem::exists(dir + "/" + live));
  EXPECT_TRUE(std::filesystem::exists(dir + "/" + foreign));
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(StopSignals, CtrlCAndTerminateCloseTheGameAsTheWindowDoes) {
  for (int signal : {SIGINT, SIGTERM}) {
    {
      test::Headless h;
      ASSERT_EQ(h.dx.ProcessMessage(), 0);
      ASSERT_EQ(::raise(signal), 0);  // without the game's handler this ends the test run
      EXPECT_NE(h.dx.ProcessMessage(), 0) << signal;
    }
    // Once the game has ended, the signal's previous handling is back.
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << signal;
  }
}

}  // namespace
}  // namespace morvu
