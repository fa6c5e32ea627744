// The one-time copy of slots, gallery and buttons from the game folder's
// savedata/ into fresh save and settings folders: the bytes become the old
// folder's files (split at the first two bytes' offsets).
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "platform/durable_file.h"
#include "shell/user_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvu;
  namespace fs = std::filesystem;
  const std::string base = fuzz::platform().options().root + "/copy";
  fs::remove_all(base);
  const std::string old = base + "/old", saves = base + "/saves", settings = base + "/settings";
  fs::create_directories(old);
  const size_t a = size ? data[0] % (size + 1) : 0, b = size > 1 ? data[1] % (size + 1) : 0;
  const size_t first = a < b ? a : b, second = a < b ? b : a;
  replaceFileDurably(old + "/file1.dat", data, first);
  replaceFileDurably(old + "/sys.dat", data + first, second - first);
  replaceFileDurably(old + "/config.dat", data + second, size - second);
  const UserFilesStart once = prepareUserFolders(old, saves, settings);
  const UserFilesStart again = prepareUserFolders(old, saves, settings);
  // A copy that went through is not made twice; one that failed (a file too
  // large to be ours) fails again, and says so again.
  if (once.problem.empty() && again.filesCopied != 0) __builtin_trap();
  if (!once.problem.empty() && again.problem.empty()) __builtin_trap();
  return 0;
}
