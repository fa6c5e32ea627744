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

}  // namespace morvu::test
