// The one record that owns all game state for the whole run. It is created
// once at start-up; nothing in it is allocated during play.
#pragma once
#include <array>
#include <cstdint>

#include "enemies/enemy_state.h"
#include "play/heroine.h"
#include "play/play_state.h"
#include "shell/assets.h"
#include "shell/front_state.h"
#include "shell/options.h"
#include "shell/pad.h"
#include "shell/rng.h"
#include "world/world_state.h"

namespace morvu {

class Platform;
class StateLog;

// Which loop took the current pad sample (a column of the state log).
enum class Screen : uint8_t { Loading, Title, Play, Defeat, Sequence, KeyConfig, Gallery, Shutdown };
const char* screenName(Screen s);

// Choices made on the command line until the title screen makes them.
struct StartSettings {
  int style = 0;        // fighting style 0 mace, 1 book, 2 knuckles
  int difficulty = 2;   // 0..4
  int stage = 1;        // stage of the new game
  bool customEntry = false;
  bool noEnemies = false;  // stages load without their enemies (level work, travel tests)
  bool skipTitle = false;  // start the new game at once, without the title
  bool bossesBeaten = false;  // the new game starts with every boss beaten (level work, travel over gates)
  float entryCameraX = 2096, entryY = 192, entryScreenX = 320;
};

struct Game {
  explicit Game(Platform& platform) : dx(platform) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Platform& dx;
  Rng rng;
  int32_t lastFrameTime = 0;
  PadState pad;
  ButtonMap buttons;
  Screen screen = Screen::Loading;
  ImageBank img;
  SoundBank snd;
  StartSettings start;
  StateLog* log = nullptr;
  std::array<uint8_t, 42> galleryFlags{};  // defeat illustrations seen
  FrontState front;      // title, slots, key configuration, gallery (shell/)
  Options options;       // volumes, window, language (shell/options.h)

  Heroine heroine;       // the player character (play/heroine.h)
  PlayState play;        // play loop, menus, statistics, items (play/)
  WorldState world;      // tile map, stage, camera, exits, music (world/)
  EnemyState enemies;    // the 42 groups of 20 slots (enemies/)
};

}  // namespace morvu
