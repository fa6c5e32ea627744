// The player's folders at start-up: made when missing, filled once from the
// game directory's savedata/ where older versions of the game kept the saves,
// and cleared of temporary files that a killed game left behind.
#pragma once
#include <string>

namespace morvu {

struct UserFilesStart {
  int filesCopied = 0;  // save and settings files brought over from the game directory
  int slotsCopied = 0;  // of them, slot files
  int staleRemoved = 0;
  std::string notice;   // what to tell the player, or empty
  std::string problem;  // a file that could not be brought over, or empty
};

// `oldFolder` is the game directory's savedata/. Files are brought over only
// when the save folder does not exist yet (the first start with it) and is
// not the old folder itself; a file already in the settings folder is kept.
UserFilesStart prepareUserFolders(const std::string& oldFolder, const std::string& saveFolder,
                                  const std::string& settingsFolder);

}  // namespace morvu
