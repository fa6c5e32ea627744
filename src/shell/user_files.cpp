#include "shell/user_files.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/byte_io.h"
#include "platform/durable_file.h"
#include "platform/paths.h"

namespace morvu {
namespace {

// More than any file the game writes there; a larger one is not ours.
constexpr size_t kLargestFile = 4096;

enum class Copy { Absent, Copied, Failed };

Copy copyFile(const std::string& from, const std::string& to) {
  File in(std::fopen(from.c_str(), "rb"));
  if (!in) return Copy::Absent;
  uint8_t bytes[kLargestFile + 1];
  size_t n = std::fread(bytes, 1, sizeof bytes, in.get());
  if (n > kLargestFile || std::ferror(in.get())) return Copy::Failed;
  return replaceFileDurably(to, bytes, n) ? Copy::Copied : Copy::Failed;
}

bool sameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec);
}

// A folder as the player knows it: the home folder as ~.
std::string shown(const std::string& folder) {
  const char* home = std::getenv("HOME");
  size_t n = home ? std::strlen(home) : 0;
  if (n > 1 && folder.compare(0, n, home) == 0 && folder.size() > n && folder[n] == '/') return "~" + folder.substr(n);
  return folder;
}

}  // namespace

UserFilesStart prepareUserFolders(const std::string& oldFolder, const std::string& saveFolder,
                                  const std::string& settingsFolder) {
  UserFilesStart s;
  std::error_code ec;
  const bool firstStart = !std::filesystem::exists(saveFolder, ec);
  makeDirectories(saveFolder);
  makeDirectories(settingsFolder);

  if (firstStart && std::filesystem::is_directory(oldFolder, ec) && !sameFolder(oldFolder, saveFolder)) {
    auto bring = [&](const std::string& name, const std::string& toFolder, bool isSlot) {
      std::string to = toFolder + "/" + name;
      if (std::filesystem::exists(to, ec)) return;
      switch (copyFile(oldFolder + "/" + name, to)) {
        case Copy::Copied:
          ++s.filesCopied;
          if (isSlot) ++s.slotsCopied;
          break;
        case Copy::Failed:
          if (s.problem.empty()) s.problem = "could not copy " + oldFolder + "/" + name + " to " + toFolder;
          break;
        case Copy::Absent:
          break;
      }
    };
    for (int n = 1; n <= 4; ++n) {
      bring("file" + std::to_string(n) + ".dat", saveFolder, true);
      bring("start" + std::to_string(n) + ".dat", saveFolder, false);
    }
    bring("sys.dat", saveFolder, false);
    if (!sameFolder(oldFolder, settingsFolder)) bring("config.dat", settingsFolder, false);
    if (s.filesCopied > 0) {
      char text[160];
      std::snprintf(text, sizeof text, "%d save slot%s from the game folder %s copied to your save folder:\n%s",
                    s.slotsCopied, s.slotsCopied == 1 ? "" : "s", s.slotsCopied == 1 ? "was" : "were",
                    shown(saveFolder).c_str());
      if (s.slotsCopied == 0)
        std::snprintf(text, sizeof text, "Your settings from the game folder were copied to your own folders:\n%s",
                      shown(saveFolder).c_str());
      s.notice = text;
    }
  }
  s.staleRemoved = removeStaleTemporaries(saveFolder);
  if (!sameFolder(saveFolder, settingsFolder)) s.staleRemoved += removeStaleTemporaries(settingsFolder);
  return s;
}

}  // namespace morvu
