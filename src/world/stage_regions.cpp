// The stages beyond the fields, one set of rows each.
//
// The regions rise in strength: the underground below stage 22 (23-25, the
// arena 36), the coast through the town's west door (37, 41, 43, the arena 53;
// 41, 43 and 53 stand in water to the line at y 288), and the snowfields
// through the town's east door (54, 57, 60, the arenas 71 and 72). The
// ending door stands behind the last arena's lord.
#include "world/stage_rows.h"

namespace morvu {

namespace {

using enum Kind;

// The shaft between the upper caverns and the deep galleries (column 146).
constexpr int32_t kShaftCameraX = 4368;

// ---- The underground ----

constexpr Placement kEnemies23[] = {
    {Roach, 1360, 312}, {Roach, 1936, 248}, {Viper, 2384, 280}, {CaveBat, 2640, 296}, {Skeleton, 2960, 216},
    {SkeletonArcher, 3440, 152}, {Roach, 3920, 312}, {Viper, 4080, 312}, {CaveBat, 4432, 232},
    {Skeleton, 4880, 312},
};
constexpr StageExit kExits23[] = {{ExitLeft, kEastEnd, 22, kFromEast}, {ExitBottom, kShaftCameraX, 24, kLadderScreenX}};

// The deep galleries: the caverns' kinds again at the shaft's foot (where a
// beaten heroine is put back), the first deep kinds farther in, one of each;
// the blood bats, which no swing of a heroine new to the deep can touch, wait
// in the harbour.
constexpr Placement kEnemies24[] = {
    {Roach, 4880, 344}, {Skeleton, 4496, 344}, {CaveBat, 3792, 264}, {PoisonMushroom, 3696, 344},
    {Viper, 3216, 184}, {SkeletonArcher, 2576, 248}, {CaveBat, 2416, 168}, {Skeleton, 1616, 280},
    {GiantRoach, 1776, 280}, {Viper, 1168, 280}, {CaveBat, 1456, 200},
};
constexpr StageExit kExits24[] = {{ExitLeft, kEastEnd, 25, kFromEast}, {ExitTop, kShaftCameraX, 23, kLadderScreenX}};

// The underground's merchant waits at the east end of the crypt halls.
constexpr ServiceSpot kSpots25[] = {{1, 4816, 288}};
constexpr Placement kEnemies25[] = {
    {Skeleton, 4016, 312}, {SkeletonArcher, 2800, 152}, {GiantRoach, 3152, 344},
    {PoisonMushroom, 2320, 248}, {Skeleton, 2000, 344}, {SkeletonArcher, 1680, 312}, {Roach, 1232, 312},
    {Skeleton, 848, 312},
};
constexpr StageExit kExits25[] = {{ExitLeft, kArenaEastEnd, 36, kFromEast}, {ExitRight, kWestEnd, 24, kFromWest}};

// The crypt's two lords: the bat lord meets her at its door; the golden
// beetle, the stronger, waits at its far end, so a heroine who has beaten
// the first may come back for the second.
constexpr Placement kEnemies36[] = {
    {GoldenBeetle, 1136, 344}, {Skeleton, 1520, 344}, {SkeletonArcher, 2080, 344}, {BatLord, 2400, 234},
};
constexpr StageExit kExits36[] = {{ExitRight, kWestEnd, 25, kFromWest}};

// ---- The coast ----

constexpr Placement kEnemies37[] = {
    {Frog, 1360, 280}, {RollingShell, 1616, 216}, {Toad, 2000, 280}, {Buzzer, 2288, 296},
    {RollingShell, 3056, 248}, {Toad, 3600, 312}, {Frog, 3728, 312}, {Buzzer, 4048, 136},
    {RollingShell, 4496, 280}, {Toad, 4816, 280},
};
// Back west, the way she came: out at the town's west door.
constexpr StageExit kExits37[] = {{ExitLeft, 2016, 1, 320}, {ExitRight, kWestEnd, 41, kFromWest}};

constexpr Placement kEnemies41[] = {
    {Polyp, 1424, 376}, {RollingShell, 1680, 280}, {Toad, 2000, 248}, {Serpent, 2704, 248}, {Polyp, 2992, 376},
    {Toad, 3216, 280}, {Polyp, 3728, 376}, {RollingShell, 4176, 280}, {Serpent, 4656, 280},
};
constexpr StageExit kExits41[] = {{ExitLeft, kEastEnd, 37, kFromEast}, {ExitRight, kWestEnd, 43, kFromWest}};

// The harbour: the coast's merchant on the quay, and nothing hostile in
// sight of it, so a heroine back from the ending starts here at ease.
constexpr ServiceSpot kSpots43[] = {{2, 1040, 288}};
// Farther along the shore the elder mandrake roots in the reeds where a
// polyp stood; blood bats roost over the wade.
constexpr Placement kEnemies43[] = {
    {Anemone, 2384, 376}, {Serpent, 2704, 280}, {BloodBat, 2960, 200}, {QueenBuzzer, 3152, 136}, {Toad, 3536, 280},
    {ElderMandrake, 3968, 344},
    {QueenBuzzer, 4816, 200}, {BloodBat, 4560, 232},
};
constexpr StageExit kExits43[] = {{ExitLeft, kEastEnd, 41, kFromEast}, {ExitRight, kWestEnd, 53, kFromWest}};

// The marsh giant meets her in the arena; the marsh titan, a lord no
// journey needs, sleeps deeper in.
constexpr Placement kEnemies53[] = {
    {MarshGiant, 1936, 344}, {MarshTitan, 2736, 344},
};
constexpr StageExit kExits53[] = {{ExitLeft, kEastEnd, 43, kFromEast}};

// ---- The snowfields ----

// The first snowfield eases her in: walking pines and an archer, two grey
// wolves at the far end; the packs run deeper in.
constexpr Placement kEnemies54[] = {
    {WalkingTree, 1392, 312}, {WalkingTree, 2128, 280}, {GreyWolf, 3056, 280}, {WalkingTree, 3472, 216},
    {SkeletonArcher, 3920, 312}, {GreyWolf, 4656, 312},
};
// Back west, the way she came: out at the town's east door.
constexpr StageExit kExits54[] = {{ExitLeft, 2400, 1, 320}, {ExitRight, kWestEnd, 57, kFromWest}};

// The snowfields' merchant shelters below the cliff.
constexpr ServiceSpot kSpots57[] = {{3, 944, 320}};
constexpr Placement kEnemies57[] = {
    {GreyWolf, 1392, 312}, {GreyWolf, 3216, 344}, {GreyWolf, 3600, 248}, {GreyWolf, 4176, 248},
    {GreyWolf, 4816, 312},
};
constexpr StageExit kExits57[] = {{ExitLeft, kEastEnd, 54, kFromEast}, {ExitRight, kWestEnd, 60, kFromWest}};

// The last merchant before the arenas, at the foot of the way on.
constexpr ServiceSpot kSpots60[] = {{3, 4880, 320}};
constexpr Placement kEnemies60[] = {
    {GreyWolf, 1360, 312}, {GreyWolf, 2000, 344}, {GreyWolf, 2576, 248}, {GreyWolf, 3056, 248},
    {ElderTree, 3728, 312}, {DireWolf, 4656, 312},
};
constexpr StageExit kExits60[] = {{ExitLeft, kEastEnd, 57, kFromEast}, {ExitRight, kWestEnd, 71, kFromWest}};

// The skeleton lord and his guard: a marksman and a knight before him.
constexpr Placement kEnemies71[] = {
    {SkeletonMarksman, 1232, 344}, {SkeletonKnight, 1552, 344}, {SkeletonLord, 1936, 314},
};
constexpr StageExit kExits71[] = {{ExitLeft, kEastEnd, 60, kFromEast}, {ExitRight, kWestEnd, 72, kFromWest}};

// The journey ends at the door behind the wolf lord. Passing it saves the
// slot in the harbour (stage 43), on the quay by the merchant.
constexpr StageDoor kDoors72[] = {{0, 3024, 320, kWestEnd, 264, kEndingStage, 240}};
constexpr Placement kEnemies72[] = {
    {WolfLord, 1776, 334},
};
constexpr StageExit kExits72[] = {{ExitLeft, kArenaEastEnd, 71, kFromEast}};

constexpr StageRows kRegionStages[] = {
    {23, {}, {}, kEnemies23, kExits23},
    {24, {}, {}, kEnemies24, kExits24},
    {25, kSpots25, {}, kEnemies25, kExits25},
    {36, {}, {}, kEnemies36, kExits36},
    {37, {}, {}, kEnemies37, kExits37},
    {41, {}, {}, kEnemies41, kExits41},
    {43, kSpots43, {}, kEnemies43, kExits43},
    {53, {}, {}, kEnemies53, kExits53},
    {54, {}, {}, kEnemies54, kExits54},
    {57, kSpots57, {}, kEnemies57, kExits57},
    {60, kSpots60, {}, kEnemies60, kExits60},
    {71, {}, {}, kEnemies71, kExits71},
    {72, {}, kDoors72, kEnemies72, kExits72},
};

}  // namespace

std::span<const StageRows> regionStageRows() { return kRegionStages; }

}  // namespace morvu
