// Names of the content files shared by the game and the content generator.
#pragma once
#include <array>
#include <string>

namespace morvu {

constexpr int kEnemyKinds = 42;

// Kinds that have no sheet of their own draw with another kind's pictures.
constexpr std::array<int, kEnemyKinds> kSheetOwner = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 10,
    3,  22, 23, 24, 25, 26, 27, 28, 29, 30, 33, 32, 33, 34, 35, 36, 37, 35, 39, 40, 40};

// Stem of each kind's sheet "acobmp\" + stem + "all.bmp" (empty for borrowed sheets).
constexpr std::array<const char*, kEnemyKinds> kSheetStem = {
    "giant",  "titan",   "larva",   "frog",    "roach",  "groach", "polyp", "mandra", "shell",
    "anemo",  "blob",    "gblob",   "toad",    "mush",   "pmush",  "snake", "viper",  "serpe",
    "emandra", "beetle", "",        "",        "mblob",  "tree",   "moon",  "etree",  "dusk",
    "ghop",   "buzz",    "hornet",  "queen",   "",       "cbat",   "bbat",  "skel",   "sknight",
    "sarcher", "smarks", "",        "gwolf",   "dwolf",  ""};

// Stem of each kind's defeat illustration "acobmp\" + stem + "aco.bmp".
constexpr std::array<const char*, kEnemyKinds> kIllustrationStem = {
    "giant",   "titan",  "larva",   "frog",     "roach",   "groach",  "polyp", "mandra",  "shell",
    "anemo",   "blob",   "gblob",   "toad",     "mush",    "pmush",   "snake", "viper",   "serpe",
    "emandra", "beetle", "bigblob", "bigfrog",  "mblob",   "tree",    "moon",  "etree",   "dusk",
    "ghop",    "buzz",   "hornet",  "queen",    "batlord", "cbat",    "bbat",  "skel",    "sknight",
    "sarcher", "smarks", "skelord", "gwolf",    "dwolf",   "wolflord"};

// Number of cells in each kind's sheet (the archers carry their arrow in cell 17).
constexpr int sheetCells(int kind) { return (kind == 36 || kind == 37) ? 18 : 17; }

inline std::string enemySheetPath(int kind) {
  return std::string("acobmp\\") + kSheetStem[kSheetOwner[kind]] + "all.bmp";
}
inline std::string illustrationPath(int kind) {
  return std::string("acobmp\\") + kIllustrationStem[kind] + "aco.bmp";
}

// One row of the image manifest: a whole picture (cells == 1) or a sheet of cells.
struct ImageFile {
  const char* path;
  int cells, columns, rows, cellWidth, cellHeight;
};

// The shared pictures other than the enemy sheets, with their cell layouts.
constexpr std::array<ImageFile, 27> kImageFiles = {{
    {"acobmp\\acoall.bmp", 156, 12, 13, 128, 128},
    {"acobmp\\acoallb.bmp", 156, 12, 13, 128, 128},
    {"acobmp\\acoallc.bmp", 156, 12, 13, 128, 128},
    {"acobmp\\suball.bmp", 4, 2, 2, 128, 128},
    {"acobmp\\serifu.bmp", 4, 1, 4, 256, 64},
    {"acobmp\\window.bmp", 1, 1, 1, 640, 480},
    {"acobmp\\snow.bmp", 1, 1, 1, 640, 480},
    {"acobmp\\fire.bmp", 8, 1, 8, 32, 16},
    {"acobmp\\gass.bmp", 8, 4, 2, 32, 32},
    {"acobmp\\juujiall.bmp", 24, 6, 4, 64, 64},
    {"acobmp\\ball.bmp", 32, 8, 4, 64, 64},
    {"bmp\\water.bmp", 1, 1, 1, 640, 480},
    {"acobmp\\acomon.bmp", 43, 5, 9, 70, 53},
    {"acobmp\\alffonts.bmp", 108, 13, 9, 32, 32},
    {"acobmp\\numfonts.bmp", 40, 10, 4, 32, 32},
    {"acobmp\\hiru.bmp", 2, 1, 2, 128, 32},
    {"acobmp\\bless.bmp", 2, 1, 2, 128, 32},
    {"acobmp\\holy.bmp", 2, 1, 2, 128, 32},
    {"acobmp\\blaster.bmp", 8, 4, 2, 64, 64},
    {"acobmp\\water.bmp", 4, 2, 2, 128, 128},
    {"acobmp\\torunedo.bmp", 4, 2, 2, 128, 128},
    {"acobmp\\thund.bmp", 4, 4, 1, 64, 256},
    {"acobmp\\warp.bmp", 6, 3, 2, 128, 128},
    {"acobmp\\yajirusi.bmp", 30, 10, 3, 48, 48},
    {"acobmp\\yajirusimini.bmp", 30, 10, 3, 16, 16},
    {"acobmp\\acotitle.bmp", 1, 1, 1, 470, 320},
    {"acobmp\\tatiaco.bmp", 1, 1, 1, 123, 313},
}};

// The loading picture has no fixed size; it is drawn whole at (64, 90).
constexpr const char* kLoadingPicture = "acobmp\\vact.bmp";
// The title's landscape, two 640 x 480 halves that alternate as it scrolls.
constexpr const char* kTitlePictures[2] = {"bmp\\thaik1.bmp", "bmp\\thaik2.bmp"};

constexpr std::array<const char*, 13> kEffectFiles = {
    "se\\die.wav",  "se\\item.wav",  "se\\senntaku.wav", "se\\select.wav",   "se\\th.wav",
    "se\\tht.wav",  "se\\bomb.wav",  "se\\cancel.wav",   "se\\takara.wav",   "se\\fire.wav",
    "se\\water.wav", "se\\torunedo.wav", "se\\thunder.wav"};

constexpr std::array<const char*, 6> kMusicFiles = {"se\\t1.wav", "se\\t2.wav", "se\\t3.wav",
                                                    "se\\t4.wav", "se\\t5.wav", "se\\t6.wav"};

}  // namespace morvu
