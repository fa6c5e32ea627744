/*
 * Sets up the test-side helpers declared in the header. Before any test runs, a namespace-scope
 * initialiser points HOME and both XDG folders at a home under the system temporary folder. Every
 * other helper also builds its paths under morvu_test_<pid>, so separate test processes never
 * share folders. OwnPlayerFolders swaps the two XDG variables for its lifetime and restores
 * whatever they held when it was made.
 */
#include "support/headless.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstdlib>
#include <unistd.h>

namespace morvu::test {
namespace {

// No test reads or writes the real home folder: the player's folders of
// every game the tests start point into the temporary folder instead.
const bool homeIsolated = [] {
  // The process id in the path keeps test processes that run at the same time apart.
  auto home = std::filesystem::temp_directory_path() / ("morvu_test_" + std::to_string(getpid())) / "home";
  std::filesystem::create_directories(home);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  return true;
}();

}  // namespace

std::string tempDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("morvu_test_" + std::to_string(getpid())) / name;
  // Anything left under the same name is deleted first, so calling this twice with one name wipes
  // the first call's files.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

std::string readFile(const std::string& path) {
  // A file that does not exist reads as an empty string.
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
  // Truncates any existing file. The parent folder must already exist, because nothing here
  // creates it.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string rootWithOwnSaves(const std::string& name) {
  std::string root = tempDir(name);
  // The links can be created because tempDir has just emptied the root; a leftover link would make
  // this throw.
  for (const char* folder : {"bmp", "acobmp", "se", "data"})
    std::filesystem::create_directory_symlink(std::filesystem::path(MORVU_GAME_DIR) / folder,
                                              std::filesystem::path(root) / folder);
  std::filesystem::create_directories(std::filesystem::path(root) / "savedata");
  return root;
}

OwnPlayerFolders::OwnPlayerFolders(const std::string& name)
    : dataHome_(std::getenv("XDG_DATA_HOME")), configHome_(std::getenv("XDG_CONFIG_HOME")) {
  const std::string home = tempDir(name);
  setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
  saves = home + "/data/morvu/savedata";
  settings = home + "/config/morvu";
}

// Restores the values saved at construction, so nested instances must be destroyed in reverse
// order to leave the shared folders in place.
OwnPlayerFolders::~OwnPlayerFolders() {
  setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
  setenv("XDG_CONFIG_HOME", configHome_.c_str(), 1);
}

}  // namespace morvu::test
