// A headless game over a small game directory of its own: the authored stage
// grids and six short music tracks, so world tests need no generated content.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/wav_file.h"
#include "shell/game.h"
#include "shell/manifest.h"
#include "world/tile_map.h"

namespace morvu::test {

inline const std::string& worldTestRoot() {
  static const std::string root = [] {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("morvu_world_" + std::to_string(::getpid()));
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "se");
    for (const auto& e : fs::directory_iterator(fs::path(MORVU_SOURCE_DIR) / "content" / "stages"))
      if (e.path().extension() == ".col") fs::copy_file(e.path(), dir / "data" / e.path().filename(),
                                                        fs::copy_options::overwrite_existing);
    std::vector<int16_t> silence(8000, 0);  // one second
    for (int n = 1; n <= 6; ++n) writeWav((dir / "se" / ("t" + std::to_string(n) + ".wav")).string(), 8000, 1, silence);
    return dir.string();
  }();
  return root;
}

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformOptions o;
    o.headless = true;
    o.root = worldTestRoot();
    dx = std::make_unique<Platform>(o);
    dx->DxLib_Init();
    game = std::make_unique<Game>(*dx);
    for (int n = 1; n <= 6; ++n) game->snd.music[size_t(n)] = dx->LoadSoundMem(kMusicFiles[size_t(n - 1)]);
  }
  void TearDown() override {
    game.reset();
    dx->DxLib_End();
  }

  // Draws a picture of cells into the map with its top-left cell at (column, row):
  // '#' solid, 'H' ladder, 'T' ladder top, anything else empty.
  void paint(int column, int row, std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
      for (int c = 0; line[c]; ++c) {
        int8_t v = line[c] == '#' ? CellSolid : line[c] == 'H' ? CellLadder : line[c] == 'T' ? CellLadderTop : CellEmpty;
        game->world.map.set(column + c, row, v);
      }
      ++row;
    }
  }

  std::unique_ptr<Platform> dx;
  std::unique_ptr<Game> game;
};

}  // namespace morvu::test
