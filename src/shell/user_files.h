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
  std::string problem;  // files that could not be brought over, or empty
};

// `oldFolder` is the game directory's savedata/. Its files are brought over
// until a marker in the save folder says all of them were (written once
// every one is there), unless the save folder is the old folder itself; a
// file already in the save or settings folder is kept. What could not be
// copied is named in `problem` and tried again at the next start.
UserFilesStart prepareUserFolders(const std::string& oldFolder, const std::string& saveFolder,
                                  const std::string& settingsFolder);

}  // namespace morvu
