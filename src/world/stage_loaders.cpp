// One loader per stage: service spots, doors, enemy placements and edge
// exits, in that order (the spawners draw random numbers, so the order of
// placements is part of each stage).
#include <array>

#include "enemies/enemy_spawn.h"
#include "shell/game.h"
#include "world/stage_regions.h"
#include "world/stage_setters.h"

namespace morvu {

namespace {

// Kinds the stages place, by name.
enum Kind : int {
  Larva = 2,
  Frog = 3,
  Mandrake = 7,
  Blob = 10,
  GreenBlob = 11,
  Mushroom = 13,
  Snake = 15,
  GiantBlob = 20,
  GiantFrog = 21,
  MudBlob = 22,
  WalkingTree = 23,
  MoonHopper = 24,
  DuskHopper = 26,
  GiantHopper = 27,
  Buzzer = 28,
  Hornet = 29,
  CaveBat = 32,
  Skeleton = 34,
  SkeletonArcher = 36,
};

void spawn(Game& game, Kind kind, float x, float y) { spawnEnemy(game, kind, x, y); }

// Every catalogue exit keeps the side's default arrival height.
constexpr int32_t kKeepY = -1;
// Top and bottom exits store a screen x that is never used (they keep hers).
constexpr int32_t kLadderScreenX = 320;

void loadStage1(Game& g) {
  setUpStageFromCatalogue(g, 1);
  setServiceSpot(g, 0, 3312, 320);
  setServiceSpot(g, 1, 2480, 320);
  setServiceSpot(g, 2, 2928, 320);
  setServiceSpot(g, 3, 3600, 320);
  setDoor(g, 5, 2336, 320, 672, 296, 37, 0, 1, 3);
  setDoor(g, 6, 2720, 320, 672, 296, 54, 0, 1, 3);
  setExitLeft(g, 4448, kKeepY, 18, 1, 637);
  setExitRight(g, 672, kKeepY, 2, 1, 3);
}

void loadStage2(Game& g) {
  setUpStageFromCatalogue(g, 2);
  spawn(g, Blob, 992, 172);
  spawn(g, Blob, 1696, 172);
  spawn(g, Blob, 2336, 172);
  spawn(g, Blob, 2784, 76);
  spawn(g, Blob, 3520, 172);
  spawn(g, Blob, 4160, 76);
  spawn(g, MudBlob, 4256, 108);
  spawn(g, MudBlob, 1056, 108);
  spawn(g, MudBlob, 1696, 108);
  spawn(g, MudBlob, 2880, 76);
  spawn(g, Larva, 2592, 108);
  spawn(g, Larva, 2464, 76);
  spawn(g, Larva, 3456, 76);
  spawn(g, Larva, 4160, 108);
  spawn(g, Frog, 2944, 108);
  spawn(g, Frog, 4704, 108);
  setExitLeft(g, 3168, kKeepY, 1, 1, 637);
  setExitRight(g, 672, kKeepY, 3, 1, 3);
}

void loadStage3(Game& g) {
  setUpStageFromCatalogue(g, 3);
  spawn(g, Blob, 960, 172);
  spawn(g, Blob, 1280, 140);
  spawn(g, Blob, 3520, 76);
  spawn(g, Blob, 3840, 76);
  spawn(g, MudBlob, 1696, 76);
  spawn(g, MudBlob, 1920, 76);
  spawn(g, MudBlob, 2880, 76);
  spawn(g, Larva, 1120, 76);
  spawn(g, Larva, 2528, 76);
  spawn(g, Larva, 2752, 76);
  spawn(g, MudBlob, 3520, 76);
  spawn(g, Larva, 4032, 76);
  spawn(g, Frog, 1440, 108);
  spawn(g, Frog, 2080, 108);
  spawn(g, Frog, 2560, 236);
  spawn(g, Frog, 3360, 76);
  spawn(g, Frog, 4000, 76);
  spawn(g, Buzzer, 1600, 140);
  spawn(g, Buzzer, 3936, 76);
  setExitLeft(g, 4448, kKeepY, 2, 1, 637);
  setExitTop(g, 4144, kKeepY, 4, 1, kLadderScreenX);
}

void loadStage4(Game& g) {
  setUpStageFromCatalogue(g, 4);
  spawn(g, Larva, 4000, 204);
  spawn(g, Frog, 4160, 204);
  spawn(g, Frog, 3584, 204);
  spawn(g, Buzzer, 3712, 204);
  spawn(g, MoonHopper, 3520, 204);
  setExitTop(g, 3504, kKeepY, 5, 1, kLadderScreenX);
  setExitBottom(g, 4144, kKeepY, 3, 1, kLadderScreenX);
}

void loadStage5(Game& g) {
  setUpStageFromCatalogue(g, 5);
  spawn(g, Larva, 3904, 204);
  spawn(g, Larva, 4384, 204);
  spawn(g, Frog, 4704, 204);
  spawn(g, Frog, 4256, 204);
  spawn(g, Buzzer, 4000, 140);
  spawn(g, Buzzer, 4480, 204);
  setExitRight(g, 672, kKeepY, 6, 1, 3);
  setExitBottom(g, 4144, kKeepY, 4, 1, kLadderScreenX);
}

void loadStage6(Game& g) {
  setUpStageFromCatalogue(g, 6);
  spawn(g, Larva, 3584, 108);
  spawn(g, Larva, 1440, 76);
  spawn(g, Larva, 2432, 76);
  spawn(g, Frog, 960, 108);
  spawn(g, Frog, 1504, 108);
  spawn(g, Frog, 2432, 108);
  spawn(g, Frog, 3680, 108);
  spawn(g, Buzzer, 1792, 76);
  spawn(g, Buzzer, 2112, 108);
  spawn(g, Buzzer, 2784, 140);
  spawn(g, Buzzer, 4064, 140);
  spawn(g, Snake, 2720, 108);
  spawn(g, Snake, 4000, 108);
  spawn(g, MoonHopper, 2272, 108);
  spawn(g, MoonHopper, 3552, 108);
  spawn(g, MoonHopper, 4704, 108);
  setExitLeft(g, 4448, kKeepY, 5, 1, 637);
  setExitRight(g, 672, kKeepY, 7, 1, 3);
}

void loadStage7(Game& g) {
  setUpStageFromCatalogue(g, 7);
  setServiceSpot(g, 0, 1232, 256);
  setExitLeft(g, 4448, kKeepY, 6, 1, 637);
  setExitRight(g, 672, kKeepY, 8, 1, 3);
}

void loadStage8(Game& g) {
  setUpStageFromCatalogue(g, 8);
  spawn(g, Frog, 1056, 108);
  spawn(g, Snake, 1344, 108);
  spawn(g, Frog, 1952, 108);
  spawn(g, MoonHopper, 3008, 108);
  spawn(g, Snake, 1856, 236);
  spawn(g, Snake, 2912, 108);
  spawn(g, Snake, 3552, 108);
  spawn(g, Snake, 4096, 108);
  spawn(g, WalkingTree, 4256, 76);
  spawn(g, Buzzer, 2304, 108);
  spawn(g, MoonHopper, 1408, 108);
  spawn(g, MoonHopper, 3136, 108);
  spawn(g, MoonHopper, 3648, 108);
  spawn(g, MoonHopper, 4768, 76);
  setExitLeft(g, 1248, kKeepY, 7, 1, 637);
  setExitRight(g, 672, kKeepY, 9, 1, 3);
}

void loadStage9(Game& g) {
  setUpStageFromCatalogue(g, 9);
  spawn(g, Snake, 1056, 236);
  spawn(g, Snake, 1728, 204);
  spawn(g, Snake, 2272, 108);
  spawn(g, Snake, 4096, 108);
  spawn(g, Snake, 4768, 108);
  spawn(g, Mushroom, 1984, 108);
  spawn(g, Mushroom, 3040, 108);
  spawn(g, Mushroom, 3104, 300);
  spawn(g, Mandrake, 3488, 268);
  spawn(g, MoonHopper, 992, 108);
  spawn(g, MoonHopper, 1888, 108);
  spawn(g, Frog, 2464, 108);
  spawn(g, MoonHopper, 4192, 76);
  setExitLeft(g, 4448, kKeepY, 8, 1, 637);
  setExitRight(g, 672, kKeepY, 10, 1, 3);
  setExitTop(g, 2768, kKeepY, 14, 1, kLadderScreenX);
}

void loadStage10(Game& g) {
  setUpStageFromCatalogue(g, 10);
  spawn(g, Snake, 1728, 204);
  spawn(g, Snake, 2528, 108);
  spawn(g, Snake, 3328, 108);
  spawn(g, Snake, 4128, 108);
  spawn(g, Buzzer, 1088, 172);
  spawn(g, Buzzer, 1728, 172);
  spawn(g, Buzzer, 2144, 172);
  spawn(g, Buzzer, 2528, 140);
  spawn(g, Buzzer, 2912, 108);
  spawn(g, Buzzer, 3616, 76);
  spawn(g, Mushroom, 3104, 108);
  spawn(g, Mushroom, 3872, 76);
  spawn(g, MoonHopper, 1632, 108);
  spawn(g, MoonHopper, 3168, 108);
  spawn(g, Frog, 1952, 108);
  spawn(g, MoonHopper, 3264, 76);
  setExitLeft(g, 4448, kKeepY, 9, 1, 637);
  setExitBottom(g, 976, kKeepY, 11, 1, kLadderScreenX);
}

void loadStage11(Game& g) {
  setUpStageFromCatalogue(g, 11);
  spawn(g, Snake, 1728, 204);
  spawn(g, Snake, 2336, 108);
  spawn(g, Snake, 3328, 108);
  spawn(g, Snake, 4128, 108);
  spawn(g, GreenBlob, 2912, 108);
  spawn(g, GreenBlob, 4000, 76);
  spawn(g, Mushroom, 2464, 108);
  spawn(g, Mushroom, 3552, 76);
  spawn(g, Mushroom, 4800, 108);
  spawn(g, MoonHopper, 1632, 108);
  spawn(g, MoonHopper, 3168, 108);
  spawn(g, Frog, 1952, 108);
  spawn(g, MoonHopper, 3360, 76);
  setExitRight(g, 672, kKeepY, 12, 1, 3);
  setExitTop(g, 4144, kKeepY, 10, 1, kLadderScreenX);
}

void loadStage12(Game& g) {
  setUpStageFromCatalogue(g, 12);
  setServiceSpot(g, 0, 1392, 320);
  setExitLeft(g, 4448, kKeepY, 11, 1, 637);
  setExitRight(g, 672, kKeepY, 13, 1, 3);
}

void loadStage13(Game& g) {
  setUpStageFromCatalogue(g, 13);
  spawn(g, GreenBlob, 1088, 108);
  spawn(g, GreenBlob, 1376, 76);
  spawn(g, GreenBlob, 1696, 108);
  spawn(g, GreenBlob, 2080, 76);
  spawn(g, GreenBlob, 2464, 108);
  spawn(g, GreenBlob, 2848, 76);
  spawn(g, GreenBlob, 3168, 108);
  spawn(g, GreenBlob, 3424, 108);
  spawn(g, GreenBlob, 3680, 76);
  spawn(g, GreenBlob, 3936, 108);
  spawn(g, GreenBlob, 4192, 108);
  spawn(g, GiantBlob, 3552, 76);
  setExitLeft(g, 1248, kKeepY, 12, 1, 637);
}

void loadStage14(Game& g) {
  setUpStageFromCatalogue(g, 14);
  spawn(g, Snake, 1056, 108);
  spawn(g, Snake, 1728, 76);
  spawn(g, Snake, 2752, 76);
  spawn(g, Buzzer, 992, 108);
  spawn(g, Buzzer, 1568, 108);
  spawn(g, Buzzer, 2112, 76);
  spawn(g, Mushroom, 1632, 76);
  spawn(g, Frog, 1696, 108);
  spawn(g, MoonHopper, 2496, 76);
  setExitLeft(g, 4448, kKeepY, 15, 1, 637);
  setExitBottom(g, 2768, kKeepY, 9, 1, kLadderScreenX);
}

void loadStage15(Game& g) {
  setUpStageFromCatalogue(g, 15);
  spawn(g, Snake, 992, 108);
  spawn(g, Snake, 2048, 76);
  spawn(g, Snake, 4352, 76);
  spawn(g, Buzzer, 1632, 76);
  spawn(g, Buzzer, 2368, 108);
  spawn(g, Buzzer, 2752, 76);
  spawn(g, Buzzer, 3488, 108);
  spawn(g, Buzzer, 4032, 140);
  spawn(g, Buzzer, 4544, 172);
  spawn(g, Mushroom, 1792, 108);
  spawn(g, Mushroom, 3072, 76);
  spawn(g, WalkingTree, 1952, 108);
  spawn(g, WalkingTree, 3296, 76);
  spawn(g, Mushroom, 4192, 76);
  spawn(g, Frog, 3104, 108);
  spawn(g, MoonHopper, 4736, 76);
  setExitLeft(g, 1248, kKeepY, 16, 1, 637);
  setExitRight(g, 672, kKeepY, 14, 1, 3);
}

void loadStage16(Game& g) {
  setUpStageFromCatalogue(g, 16);
  setServiceSpot(g, 0, 1264, 352);
  setExitLeft(g, 4448, kKeepY, 17, 1, 637);
  setExitRight(g, 672, kKeepY, 15, 1, 3);
}

void loadStage17(Game& g) {
  setUpStageFromCatalogue(g, 17);
  spawn(g, Frog, 1824, 172);
  spawn(g, Frog, 2272, 172);
  spawn(g, Frog, 2912, 172);
  spawn(g, Frog, 3744, 172);
  spawn(g, Frog, 3872, 172);
  spawn(g, Frog, 4768, 172);
  spawn(g, Frog, 1632, 172);
  spawn(g, Frog, 2144, 172);
  spawn(g, Frog, 2752, 172);
  spawn(g, Frog, 3648, 172);
  spawn(g, Frog, 4064, 172);
  spawn(g, Frog, 4736, 172);
  spawn(g, GiantFrog, 1952, 172);
  setExitRight(g, 672, kKeepY, 16, 1, 3);
}

void loadStage18(Game& g) {
  setUpStageFromCatalogue(g, 18);
  spawn(g, Blob, 2240, 172);
  spawn(g, Blob, 3200, 140);
  spawn(g, Blob, 4160, 172);
  spawn(g, Blob, 4480, 140);
  spawn(g, MudBlob, 2976, 76);
  spawn(g, MudBlob, 3520, 76);
  spawn(g, MudBlob, 4736, 76);
  spawn(g, Larva, 1856, 76);
  spawn(g, Larva, 2912, 76);
  spawn(g, Larva, 4032, 76);
  spawn(g, MudBlob, 3520, 76);
  spawn(g, Larva, 1088, 76);
  spawn(g, MoonHopper, 992, 76);
  spawn(g, MoonHopper, 2080, 76);
  spawn(g, Frog, 2848, 76);
  spawn(g, Frog, 3456, 76);
  spawn(g, Buzzer, 1600, 76);
  spawn(g, Buzzer, 2368, 108);
  setExitLeft(g, 4448, kKeepY, 19, 1, 637);
  setExitRight(g, 1952, kKeepY, 1, 1, 3);
}

void loadStage19(Game& g) {
  setUpStageFromCatalogue(g, 19);
  spawn(g, Snake, 1056, 268);
  spawn(g, Snake, 1632, 76);
  spawn(g, Snake, 2432, 76);
  spawn(g, Snake, 3456, 76);
  spawn(g, Snake, 4768, 76);
  spawn(g, Mushroom, 1536, 76);
  spawn(g, Mushroom, 3584, 76);
  spawn(g, Mushroom, 4448, 76);
  spawn(g, WalkingTree, 928, 268);
  spawn(g, WalkingTree, 2784, 76);
  spawn(g, WalkingTree, 3488, 76);
  spawn(g, Mandrake, 2432, 76);
  spawn(g, MoonHopper, 1632, 76);
  spawn(g, MoonHopper, 3168, 76);
  spawn(g, Frog, 4384, 76);
  spawn(g, MoonHopper, 4704, 140);
  setExitLeft(g, 4448, kKeepY, 20, 1, 637);
  setExitRight(g, 672, kKeepY, 18, 1, 3);
  setExitBottom(g, 1936, kKeepY, 22, 1, kLadderScreenX);
}

void loadStage20(Game& g) {
  setUpStageFromCatalogue(g, 20);
  spawn(g, MoonHopper, 4640, 108);
  spawn(g, MoonHopper, 4320, 108);
  spawn(g, MoonHopper, 3680, 108);
  spawn(g, MoonHopper, 3040, 108);
  spawn(g, MoonHopper, 2400, 108);
  spawn(g, DuskHopper, 3360, 108);
  spawn(g, DuskHopper, 2720, 108);
  spawn(g, DuskHopper, 2080, 108);
  spawn(g, DuskHopper, 1600, 76);
  spawn(g, DuskHopper, 1056, 76);
  spawn(g, WalkingTree, 4704, 108);
  spawn(g, WalkingTree, 3360, 108);
  spawn(g, WalkingTree, 2592, 108);
  spawn(g, WalkingTree, 2240, 108);
  spawn(g, Hornet, 3968, 140);
  spawn(g, Hornet, 2656, 108);
  spawn(g, Hornet, 1376, 108);
  setExitLeft(g, 4448, kKeepY, 21, 1, 637);
  setExitRight(g, 672, kKeepY, 19, 1, 3);
}

void loadStage21(Game& g) {
  setUpStageFromCatalogue(g, 21);
  spawn(g, MoonHopper, 4704, 108);
  spawn(g, MoonHopper, 4192, 108);
  spawn(g, MoonHopper, 3552, 108);
  spawn(g, MoonHopper, 2912, 108);
  spawn(g, MoonHopper, 2272, 108);
  spawn(g, DuskHopper, 4704, 108);
  spawn(g, DuskHopper, 4320, 108);
  spawn(g, DuskHopper, 3680, 108);
  spawn(g, DuskHopper, 3040, 108);
  spawn(g, DuskHopper, 2400, 108);
  spawn(g, DuskHopper, 1760, 108);
  spawn(g, DuskHopper, 1920, 108);
  spawn(g, DuskHopper, 4000, 108);
  spawn(g, DuskHopper, 3360, 108);
  spawn(g, DuskHopper, 2720, 108);
  spawn(g, DuskHopper, 2240, 108);
  spawn(g, DuskHopper, 1600, 108);
  spawn(g, GiantHopper, 1920, 108);
  setExitRight(g, 672, kKeepY, 20, 1, 3);
}

void loadStage22(Game& g) {
  setUpStageFromCatalogue(g, 22);
  spawn(g, Larva, 1696, 172);
  spawn(g, Larva, 2560, 172);
  spawn(g, GreenBlob, 1600, 172);
  spawn(g, Blob, 2240, 172);
  spawn(g, GreenBlob, 2688, 172);
  spawn(g, GreenBlob, 3424, 172);
  spawn(g, Blob, 4256, 172);
  spawn(g, GreenBlob, 4000, 172);
  spawn(g, CaveBat, 1824, 172);
  spawn(g, CaveBat, 2880, 172);
  spawn(g, CaveBat, 3520, 172);
  spawn(g, Skeleton, 4704, 172);
  spawn(g, SkeletonArcher, 4192, 140);
  setExitRight(g, 672, kKeepY, 23, 1, 3);
  setExitTop(g, 2000, kKeepY, 19, 1, kLadderScreenX);
}

constexpr std::array<void (*)(Game&), 22> kLoaders = {
    loadStage1,  loadStage2,  loadStage3,  loadStage4,  loadStage5,  loadStage6,  loadStage7,  loadStage8,
    loadStage9,  loadStage10, loadStage11, loadStage12, loadStage13, loadStage14, loadStage15, loadStage16,
    loadStage17, loadStage18, loadStage19, loadStage20, loadStage21, loadStage22};

}  // namespace

bool runStageLoader(Game& game, int id) {
  if (id < 1 || id > int(kLoaders.size())) return runRegionStageLoader(game, id);
  kLoaders[size_t(id - 1)](game);
  return true;
}

}  // namespace morvu
