// A headless platform and game for tests.
#pragma once
#include <memory>
#include <string>

#include "platform/platform.h"
#include "shell/game.h"

namespace morvu::test {

struct Headless {
  explicit Headless(PlatformOptions o = {}) : dx(withDefaults(std::move(o))) {
    dx.DxLib_Init();
    game = std::make_unique<Game>(dx);
  }
  static PlatformOptions withDefaults(PlatformOptions o) {
    o.headless = true;
    if (o.root == ".") o.root = MORVU_GAME_DIR;
    return o;
  }
  Platform dx;
  std::unique_ptr<Game> game;
};

// A fresh empty directory under the system's temporary folder.
std::string tempDir(const std::string& name);
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

// A game directory under the temporary folder that shares the generated
// content (links to its picture, sound and grid folders) but has a savedata
// folder of its own, so tests that save never touch the build's.
std::string rootWithOwnSaves(const std::string& name);

// While it lives, the player's data and configuration folders point at fresh
// folders of their own, so that a game started then finds no saves or
// settings another run left (the tests' shared ones are restored after).
struct OwnPlayerFolders {
  explicit OwnPlayerFolders(const std::string& name);
  ~OwnPlayerFolders();
  OwnPlayerFolders(const OwnPlayerFolders&) = delete;
  OwnPlayerFolders& operator=(const OwnPlayerFolders&) = delete;
  std::string saves;     // the save folder a game started now uses
  std::string settings;  // and its settings folder
 private:
  std::string dataHome_, configHome_;
};

}  // namespace morvu::test
