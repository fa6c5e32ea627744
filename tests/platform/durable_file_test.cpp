// The writes a save rests on: a folder found unusable before play, a failed
// write that leaves the slot as it was, and Ctrl+C or SIGTERM that wait for a
// save instead of cutting it short.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/durable_file.h"
#include "platform/platform.h"
#include "support/headless.h"

namespace morvu {
namespace {

// A folder nobody may write into, the superuser included (tests may run as
// root, for whom permissions alone change nothing): read-only permissions and,
// where the file system has it, the immutable flag. Empty when neither holds.
struct LockedFolder {
  std::string path;
  bool immutable = false;
  explicit LockedFolder(const std::string& name) : path(test::tempDir(name)) {
    ::chmod(path.c_str(), 0555);
    if (::access(path.c_str(), W_OK) == 0) {
      int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY);
      int flags = 0;
      if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags |= FS_IMMUTABLE_FL;
        immutable = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
      }
      if (fd >= 0) ::close(fd);
    }
    if (!immutable && ::access(path.c_str(), W_OK) == 0) path.clear();
  }
  ~LockedFolder() {
    if (immutable) {
      int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY);
      int flags = 0;
      if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
      }
      if (fd >= 0) ::close(fd);
    }
  }
};

TEST(FolderCheck, AFolderThatCannotTakeAFileIsFoundOutWithItsReason) {
  const std::string dir = test::tempDir("folder_check");
  int error = 0;
  EXPECT_TRUE(folderTakesFiles(dir + "/new/savedata", &error));
  EXPECT_TRUE(std::filesystem::is_directory(dir + "/new/savedata"));
  EXPECT_TRUE(std::filesystem::is_empty(dir + "/new/savedata")) << "the trial file is removed again";

  test::writeFile(dir + "/a_file", "x");
  error = 0;
  EXPECT_FALSE(folderTakesFiles(dir + "/a_file", &error));
  EXPECT_EQ(error, ENOTDIR);
  error = 0;
  EXPECT_FALSE(folderTakesFiles(dir + "/a_file/savedata", &error)) << "a folder below a file";
  EXPECT_EQ(error, ENOTDIR);

  LockedFolder locked("folder_check_locked");
  if (locked.path.empty()) GTEST_SKIP() << "no folder here can be made unwritable";
  for (const std::string& folder : {locked.path, locked.path + "/savedata"}) {
    error = 0;
    EXPECT_FALSE(folderTakesFiles(folder, &error)) << folder;
    EXPECT_TRUE(error == EACCES || error == EPERM || error == EROFS) << folder << ": " << error;
  }
}

// A write cut short (here by the file size limit, as a full disk would) never
// reaches the slot: the rename is not done, the temporary file is gone.
TEST(DurableFile, AFailedWriteLeavesThePreviousFileAndNoTemporary) {
  const std::string dir = test::tempDir("durable_failure");
  const std::string path = dir + "/file1.dat";
  test::writeFile(path, "previous");
  struct rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = before;
  small.rlim_cur = 4;  // bytes
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  int error = 0;
  const bool written = replaceFileDurably(path, "a much longer save", 18, &error);
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(test::readFile(path), "previous");
  EXPECT_FALSE(std::filesystem::exists(temporaryFileFor(path)));
}

// Each case runs in a child process of its own: the signals are real.
class StopSignalsInASave : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

void signalTimes(int signal, int times) {
  for (int i = 0; i < times; ++i) std::raise(signal);
}

TEST_F(StopSignalsInASave, DuringASaveTheSecondWaitsForItAndTheThirdEndsTheGame) {
  for (int signal : {SIGINT, SIGTERM}) {
    EXPECT_EXIT(
        {
          test::Headless h;
          h.dx.beginSave();
          signalTimes(signal, 2);
          // Still here: the save goes on, and the game closes once it is done.
          const bool closing = h.dx.ProcessMessage() != 0;
          h.dx.endSave();
          std::_Exit(closing ? 7 : 1);
        },
        ::testing::ExitedWithCode(7), "");
    EXPECT_EXIT(
        {
          test::Headless h;
          h.dx.beginSave();
          signalTimes(signal, 3);
          std::_Exit(1);
        },
        ::testing::KilledBySignal(signal), "");
  }
}

TEST_F(StopSignalsInASave, OutsideASaveTheSecondEndsAGameThatDoesNotRespond) {
  EXPECT_EXIT(
      {
        test::Headless h;
        std::raise(SIGINT);
        if (h.dx.ProcessMessage() == 0) std::_Exit(1);
        std::raise(SIGINT);
        std::_Exit(1);
      },
      ::testing::KilledBySignal(SIGINT), "");
}

}  // namespace
}  // namespace morvu
