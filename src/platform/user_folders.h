// Where a player's own files live: saves and the gallery in the data folder,
// settings in the configuration folder, both found the usual way on this
// system (XDG_DATA_HOME and XDG_CONFIG_HOME, else under the home folder).
#pragma once
#include <string>

namespace morvu {

struct UserFolders {
  std::string saves;     // .../morvu/savedata
  std::string settings;  // .../morvu
};

// Looks the folders up through `env` (getenv in the game). A variable counts
// only when it holds an absolute path; otherwise the folder falls back to
// HOME/.local/share or HOME/.config, and HOME to the account's home folder.
// An empty string when no folder could be found.
UserFolders findUserFolders(const char* (*env)(const char*));
UserFolders findUserFolders();

// A folder as the player knows it: the home folder (HOME) as ~.
std::string shownFolder(const std::string& folder);

}  // namespace morvu
