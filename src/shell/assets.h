// The pictures and sounds loaded at start-up and kept for the whole run.
#pragma once
#include <array>

namespace morvu {

class Platform;
struct Game;

struct ImageBank {
  std::array<int, 156> heroine{};     // the current weapon style's sheet (acoall, acoallb or acoallc)
  bool heroineLoaded = false;         // `heroine` holds handles that an exchange must give back
  std::array<int, 4> shopkeeper{};    // suball.bmp
  std::array<int, 4> balloon{};       // serifu.bmp
  int styleWindow = -1;               // window.bmp
  int snow = -1;                      // acobmp\snow.bmp, drawn additively
  std::array<int, 8> fire{};          // enemy flame breath
  std::array<int, 8> gas{};           // enemy gas cloud
  std::array<std::array<int, 18>, 42> enemy{};  // one sheet per kind (borrowed sheets loaded again)
  std::array<int, 24> cross{};        // juujiall.bmp
  std::array<int, 32> orb{};          // ball.bmp
  int waterOverlay = -1;              // bmp\water.bmp, alpha 128
  std::array<int, 43> thumbnail{};    // acomon.bmp, 42 the locked entry
  std::array<int, 108> letter{};      // alffonts.bmp
  std::array<int, 40> digit{};        // numfonts.bmp
  std::array<int, 2> healPlate{}, blessPlate{}, holyPlate{};
  std::array<int, 8> blaster{};
  std::array<int, 4> waterSpell{}, tornado{}, thunder{};
  std::array<int, 6> warp{};
  std::array<int, 30> cursor{}, cursorMini{};
  int logo = -1;                      // acotitle.bmp
  int portrait = -1;                  // tatiaco.bmp
  int loading = -1;                   // vact.bmp
  bool loaded = false;                // loadImageBank has run
};

struct SoundBank {
  int die = -1;        // the heroine is hit
  int item = -1;       // level-up fanfare
  int confirm = -1;    // senntaku.wav
  int select = -1;     // cursor move
  int swing = -1;      // th.wav
  int fistSwing = -1;  // tht.wav
  int hit = -1;        // bomb.wav
  int cancel = -1;     // back, refusal, opening the play menu
  int skill = -1;      // takara.wav
  int fire = -1, water = -1, tornado = -1, thunder = -1;
  std::array<int, 7> music{-1, -1, -1, -1, -1, -1, -1};  // entries 1 to 6
};

// Loads the shared pictures in manifest order.
void loadImageBank(Platform& dx, ImageBank& bank);
// Asks the picture worker to decode the shared pictures ahead of loadImageBank.
void prefetchImageBank(Platform& dx);
// Loads one of the three heroine sheets ("acobmp\\acoall.bmp", ...) into the bank.
void loadHeroineSheet(Platform& dx, ImageBank& bank, const char* path);
// The loading screen; loads the SoundBank at its frame 128, and the ImageBank
// then too unless it was loaded before. False if the window was closed.
bool runLoadingScreen(Game& game);

}  // namespace morvu
