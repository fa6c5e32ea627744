/*
 * Finds the folders for saves and settings from environment variables, taken through a function
 * pointer so that tests can supply their own. baseFolder tries the XDG variable first and
 * otherwise appends a fixed path to homeFolder, which tries HOME and then the account entry from
 * getpwuid_r. shownFolder abbreviates HOME to ~ for display.
 */
#include "platform/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace morvu {
namespace {

// Only absolute paths are taken from the environment: a relative one would
// put the player's files wherever the game happens to be started.
bool usable(const char* path) { return path && path[0] == '/'; }

// Drops trailing slashes but keeps a lone "/", so the root stays a path.
std::string trimmed(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string homeFolder(const char* (*env)(const char*)) {
  if (const char* home = env("HOME"); usable(home)) return trimmed(home);
  // sysconf can return -1 when it has no limit, in which case a 16384-byte buffer is used.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size_t(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && usable(found->pw_dir))
    return trimmed(found->pw_dir);
  return {};
}

std::string baseFolder(const char* (*env)(const char*), const char* variable, const char* underHome) {
  if (const char* v = env(variable); usable(v)) return trimmed(v);
  std::string home = homeFolder(env);
  if (home.empty()) return {};
  // A home of "/" gives "/.local/share" rather than "//.local/share".
  return (home == "/" ? "" : home) + underHome;
}

const char* systemEnv(const char* name) { return std::getenv(name); }

}  // namespace

UserFolders findUserFolders(const char* (*env)(const char*)) {
  UserFolders f;
  std::string data = baseFolder(env, "XDG_DATA_HOME", "/.local/share");
  std::string config = baseFolder(env, "XDG_CONFIG_HOME", "/.config");
  if (!data.empty()) f.saves = (data == "/" ? "" : data) + "/morvu/savedata";
  if (!config.empty()) f.settings = (config == "/" ? "" : config) + "/morvu";
  return f;
}

UserFolders findUserFolders() { return findUserFolders(systemEnv); }

std::string shownFolder(const std::string& folder) {
  const char* home = std::getenv("HOME");
  size_t n = home ? std::strlen(home) : 0;
  // Matches only at a path boundary: with HOME=/home/a, "/home/ab" is left alone. n > 1 means
  // HOME="/" never turns every path into ~.
  if (n > 1 && folder.compare(0, n, home) == 0 && folder.size() > n && folder[n] == '/') return "~" + folder.substr(n);
  return folder;
}

}  // namespace morvu
