#include "shell/user_files.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/byte_io.h"
#include "platform/durable_file.h"
#include "platform/paths.h"
#include "platform/user_folders.h"

namespace morvu {
namespace {

// More than any file the game writes there; a larger one is not ours.
constexpr size_t kLargestFile = 4096;

enum class Copy { Absent, Copied, Failed };

// Written into the save folder once every file of the game folder is there.
constexpr const char* kCopiedMarker = ".copied-from-game-folder";

Copy copyFile(const std::string& from, const std::string& to) {
  File in(std::fopen(from.c_str(), "rb"));
  // Only a file that is not there is absent; one that cannot be read failed.
  if (!in) return errno == ENOENT ? Copy::Absent : Copy::Failed;
  uint8_t bytes[kLargestFile + 1];
  size_t n = std::fread(bytes, 1, sizeof bytes, in.get());
  if (n > kLargestFile || std::ferror(in.get())) return Copy::Failed;
  return replaceFileDurably(to, bytes, n) ? Copy::Copied : Copy::Failed;
}

bool sameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec);
}

std::string shown(const std::string& folder) { return shownFolder(folder); }

}  // namespace

UserFilesStart prepareUserFolders(const std::string& oldFolder, const std::string& saveFolder,
                                  const std::string& settingsFolder) {
  UserFilesStart s;
  std::error_code ec;
  makeDirectories(saveFolder);
  makeDirectories(settingsFolder);

  // Until the marker is written every start brings over what is not there
  // yet: a copy cut short (a full disk, the game killed) is resumed, never
  // left as slots that look empty.
  const std::string marker = saveFolder + "/" + kCopiedMarker;
  if (std::filesystem::is_directory(saveFolder, ec) && !std::filesystem::exists(marker, ec) &&
      std::filesystem::is_directory(oldFolder, ec) && !sameFolder(oldFolder, saveFolder)) {
    std::string failed;
    auto bring = [&](const std::string& name, const std::string& toFolder, bool isSlot) {
      std::string to = toFolder + "/" + name;
      if (std::filesystem::exists(to, ec)) return;
      switch (copyFile(oldFolder + "/" + name, to)) {
        case Copy::Copied:
          ++s.filesCopied;
          if (isSlot) ++s.slotsCopied;
          break;
        case Copy::Failed:
          failed += (failed.empty() ? "" : ", ") + name;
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
    const std::string note = "files of " + oldFolder + " are copied here\n";
    if (!failed.empty())
      s.problem = "could not copy " + failed + " from " + oldFolder + " to your folders; they are tried again at the next start";
    else if (!replaceFileDurably(marker, note.data(), note.size()))
      s.problem = "could not note in " + saveFolder + " that the game folder's files were copied; the copy is tried again at the next start";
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
