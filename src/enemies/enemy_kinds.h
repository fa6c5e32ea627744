// The 42 kinds by name. The number is the kind's index in every per-kind
// table (catalogue, spawn values, groups, sheets), so it never changes.
#pragma once
#include <cstdint>

namespace morvu {

enum class Kind : uint8_t {
  MarshGiant = 0,
  MarshTitan = 1,
  Larva = 2,
  Frog = 3,
  Roach = 4,
  GiantRoach = 5,
  Polyp = 6,
  Mandrake = 7,
  RollingShell = 8,
  Anemone = 9,
  Blob = 10,
  GreenBlob = 11,
  Toad = 12,
  Mushroom = 13,
  PoisonMushroom = 14,
  Snake = 15,
  Viper = 16,
  Serpent = 17,
  ElderMandrake = 18,
  GoldenBeetle = 19,
  GiantBlob = 20,
  GiantFrog = 21,
  MudBlob = 22,
  WalkingTree = 23,
  MoonHopper = 24,
  ElderTree = 25,
  DuskHopper = 26,
  GiantHopper = 27,
  Buzzer = 28,
  Hornet = 29,
  QueenBuzzer = 30,
  BatLord = 31,
  CaveBat = 32,
  BloodBat = 33,
  Skeleton = 34,
  SkeletonKnight = 35,
  SkeletonArcher = 36,
  SkeletonMarksman = 37,
  SkeletonLord = 38,
  GreyWolf = 39,
  DireWolf = 40,
  WolfLord = 41,
};

constexpr int kindIndex(Kind k) { return int(k); }

}  // namespace morvu
