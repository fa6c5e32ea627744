// The town and its fields (1-22), one set of rows each.
#include "world/stage_rows.h"

namespace morvu {

namespace {

using enum Kind;

// Stage 1, the town, has no enemies. Its four spots take indices 0 to 3, and an index also picks
// the shop's stock; setServiceSpot drops any index outside kServiceSpots.
constexpr ServiceSpot kSpots1[] = {{0, 3312, 320}, {1, 2480, 320}, {2, 2928, 320}, {3, 3600, 320}};
// Slots 5 and 6 lie below kShortcutDoorSlot (10), so placeShortcutDoors, which runs after these
// rows, never writes over them. Both doors lead to the first stage of a region, 37 for the coast
// and 54 for the snowfields, arriving at camera 672 with her at screen x 3.
constexpr StageDoor kDoors1[] = {
    {5, 2336, 320, kWestEnd, 296, 37, kFromWest}, {6, 2720, 320, kWestEnd, 296, 54, kFromWest},
};
// West of the town is stage 18, entered at its east end (camera 4448, screen x 637); east is stage
// 2, entered at its west end.
constexpr StageExit kExits1[] = {{ExitLeft, kEastEnd, 18, kFromEast}, {ExitRight, kWestEnd, 2, kFromWest}};

// Placements are spawned in this order and the spawners draw random numbers, so reordering or
// inserting a row changes the whole stage, not only the entry touched.
constexpr Placement kEnemies2[] = {
    {Blob, 992, 172}, {Blob, 1696, 172}, {Blob, 2336, 172}, {Blob, 2784, 76},
    {Blob, 3520, 172}, {Blob, 4160, 76}, {MudBlob, 4256, 108}, {MudBlob, 1056, 108},
    {MudBlob, 1696, 108}, {MudBlob, 2880, 76}, {Larva, 2592, 108}, {Larva, 2464, 76},
    {Larva, 3456, 76}, {Larva, 4096, 108}, {Frog, 2944, 108}, {Frog, 4704, 108},
};
// 3168 is the town's cameraMaxX in the catalogue, so she arrives at the town's east end; kEastEnd
// (4448) lies outside the town's view range of 1952 to 3168.
constexpr StageExit kExits2[] = {{ExitLeft, 3168, 1, kFromEast}, {ExitRight, kWestEnd, 3, kFromWest}};

// Entries need not be sorted by x; only their order in the list matters.
constexpr Placement kEnemies3[] = {
    {Blob, 960, 172}, {Blob, 1280, 140}, {Blob, 3520, 76}, {Blob, 3840, 76},
    {MudBlob, 1696, 76}, {MudBlob, 1920, 76}, {MudBlob, 2880, 76}, {Larva, 1120, 76},
    {Larva, 2528, 76}, {Larva, 2752, 76}, {MudBlob, 3584, 76}, {Larva, 4032, 76},
    {Frog, 1440, 108}, {Frog, 2080, 108}, {Frog, 2560, 236}, {Frog, 3360, 76},
    {Frog, 3776, 76}, {Buzzer, 1600, 140}, {Buzzer, 3936, 76},
};
// The ladder up to stage 4 stands at camera 4144, the same value stage 4's bottom exit uses to
// come back down. kLadderScreenX is stored but not applied, since top and bottom exits keep her
// screen x; the loader passes kKeepY (-1) as the height for every exit.
constexpr StageExit kExits3[] = {{ExitLeft, kEastEnd, 2, kFromEast}, {ExitTop, 4144, 4, kLadderScreenX}};

// Stage 4 names only strips 5 to 7 in the catalogue, the others showing black; its enemies all
// stand between x 3520 and 4160.
constexpr Placement kEnemies4[] = {
    {Larva, 4000, 204}, {Frog, 4160, 204}, {Frog, 3584, 204}, {Buzzer, 3712, 204},
    {MoonHopper, 3520, 204},
};
// Stage 4 has no side exits: it is reached and left only by ladders, up to 5 and down to 3.
constexpr StageExit kExits4[] = {{ExitTop, 3504, 5, kLadderScreenX}, {ExitBottom, 4144, 3, kLadderScreenX}};

constexpr Placement kEnemies5[] = {
    {Larva, 3904, 204}, {Larva, 4384, 204}, {Frog, 4704, 204}, {Frog, 4256, 204},
    {Buzzer, 4000, 140}, {Buzzer, 4480, 204},
};
// Stage 5 goes on east through its right exit to 6; its ladder down returns to 4.
constexpr StageExit kExits5[] = {{ExitRight, kWestEnd, 6, kFromWest}, {ExitBottom, 4144, 4, kLadderScreenX}};

constexpr Placement kEnemies6[] = {
    {Larva, 3584, 108}, {Larva, 1440, 76}, {Larva, 2432, 76}, {Frog, 960, 108},
    {Frog, 1504, 108}, {Frog, 2496, 108}, {Frog, 3680, 108}, {Buzzer, 1792, 76},
    {Buzzer, 2112, 108}, {Buzzer, 2784, 140}, {Buzzer, 4064, 140}, {Snake, 2720, 108},
    {Snake, 4000, 108}, {MoonHopper, 2272, 108}, {MoonHopper, 3744, 108}, {MoonHopper, 4704, 108},
};
constexpr StageExit kExits6[] = {{ExitLeft, kEastEnd, 5, kFromEast}, {ExitRight, kWestEnd, 7, kFromWest}};

// Stage 7 is a two-strip rest stop (catalogue view 672 to 1248) with a merchant of stock 0 and no
// enemies; its empty enemies span spawns nothing.
constexpr ServiceSpot kSpots7[] = {{0, 1232, 256}};
constexpr StageExit kExits7[] = {{ExitLeft, kEastEnd, 6, kFromEast}, {ExitRight, kWestEnd, 8, kFromWest}};

constexpr Placement kEnemies8[] = {
    {Frog, 1056, 108}, {Snake, 1344, 108}, {Frog, 1952, 108}, {MoonHopper, 3008, 108},
    {Snake, 1856, 236}, {Snake, 2912, 108}, {Snake, 3552, 108}, {Snake, 4096, 108},
    {WalkingTree, 4256, 76}, {Buzzer, 2304, 108}, {MoonHopper, 1408, 108}, {MoonHopper, 3136, 108},
    {MoonHopper, 3648, 108}, {MoonHopper, 4768, 76},
};
// 1248 is stage 7's cameraMaxX, so the way back arrives at its east end; kEastEnd would lie beyond
// that short stage. Stages 13 and 15 use the same value for stages 12 and 16.
constexpr StageExit kExits8[] = {{ExitLeft, 1248, 7, kFromEast}, {ExitRight, kWestEnd, 9, kFromWest}};

constexpr Placement kEnemies9[] = {
    {Snake, 1056, 236}, {Snake, 1728, 204}, {Snake, 2272, 108}, {Snake, 4096, 108},
    {Snake, 4768, 108}, {Mushroom, 1984, 108}, {Mushroom, 3168, 108}, {Mushroom, 3168, 300},
    {Mandrake, 3488, 268}, {MoonHopper, 992, 108}, {MoonHopper, 1888, 108}, {Frog, 2464, 108},
    {MoonHopper, 4192, 76},
};
// Stage 9 forks: besides the east-west road, a ladder at camera 2768 climbs to stage 14, whose
// bottom exit comes back at the same 2768.
constexpr StageExit kExits9[] = {
    {ExitLeft, kEastEnd, 8, kFromEast}, {ExitRight, kWestEnd, 10, kFromWest},
    {ExitTop, 2768, 14, kLadderScreenX},
};

constexpr Placement kEnemies10[] = {
    {Snake, 1728, 204}, {Snake, 2528, 108}, {Snake, 3328, 108}, {Snake, 4128, 108},
    {Buzzer, 1088, 172}, {Buzzer, 1792, 172}, {Buzzer, 2144, 172}, {Buzzer, 2592, 140},
    {Buzzer, 2912, 108}, {Buzzer, 3616, 76}, {Mushroom, 3104, 108}, {Mushroom, 3872, 76},
    {MoonHopper, 1632, 108}, {MoonHopper, 3168, 108}, {Frog, 1952, 108}, {MoonHopper, 3264, 76},
};
constexpr StageExit kExits10[] = {{ExitLeft, kEastEnd, 9, kFromEast}, {ExitBottom, 976, 11, kLadderScreenX}};

constexpr Placement kEnemies11[] = {
    {Snake, 1728, 204}, {Snake, 2336, 108}, {Snake, 3328, 108}, {Snake, 4128, 108},
    {GreenBlob, 2912, 108}, {GreenBlob, 4000, 76}, {Mushroom, 2464, 108}, {Mushroom, 3552, 76},
    {Mushroom, 4800, 108}, {MoonHopper, 1632, 108}, {MoonHopper, 3168, 108}, {Frog, 1952, 108},
    {MoonHopper, 3424, 76},
};
// Stage 11 has no left exit; she leaves by the right exit to 12 or by the ladder up to 10.
constexpr StageExit kExits11[] = {{ExitRight, kWestEnd, 12, kFromWest}, {ExitTop, 4144, 10, kLadderScreenX}};

// Another two-strip rest stop with a stock-0 merchant, between 11 and 13.
constexpr ServiceSpot kSpots12[] = {{0, 1392, 320}};
constexpr StageExit kExits12[] = {{ExitLeft, kEastEnd, 11, kFromEast}, {ExitRight, kWestEnd, 13, kFromWest}};

constexpr Placement kEnemies13[] = {
    {GreenBlob, 1088, 108}, {GreenBlob, 1376, 76}, {GreenBlob, 1696, 108}, {GreenBlob, 2080, 76},
    {GreenBlob, 2464, 108}, {GreenBlob, 2848, 76}, {GreenBlob, 3168, 108}, {GreenBlob, 3424, 108},
    {GreenBlob, 3680, 76}, {GreenBlob, 3936, 108}, {GreenBlob, 4192, 108}, {GiantBlob, 3552, 76},
};
// Stage 13 is a dead end with only the way back to 12; its giant blob is listed among eleven green
// blobs.
constexpr StageExit kExits13[] = {{ExitLeft, 1248, 12, kFromEast}};

constexpr Placement kEnemies14[] = {
    {Snake, 1056, 108}, {Snake, 1728, 76}, {Snake, 2752, 76}, {Buzzer, 992, 108},
    {Buzzer, 1568, 108}, {Buzzer, 2112, 76}, {Mushroom, 1632, 76}, {Frog, 1792, 108},
    {MoonHopper, 2496, 76},
};
// Stage 14 names strips 1 to 5 only, and its enemies stay at or below x 2752. Its left exit leads
// on to 15, whose right exit returns here.
constexpr StageExit kExits14[] = {{ExitLeft, kEastEnd, 15, kFromEast}, {ExitBottom, 2768, 9, kLadderScreenX}};

constexpr Placement kEnemies15[] = {
    {Snake, 992, 108}, {Snake, 2048, 76}, {Snake, 4352, 76}, {Buzzer, 1632, 76},
    {Buzzer, 2368, 108}, {Buzzer, 2752, 76}, {Buzzer, 3488, 108}, {Buzzer, 4032, 140},
    {Buzzer, 4544, 172}, {Mushroom, 1792, 108}, {Mushroom, 3072, 76}, {WalkingTree, 1952, 108},
    {WalkingTree, 3296, 76}, {Mushroom, 4192, 76}, {Frog, 3168, 108}, {MoonHopper, 4736, 76},
};
constexpr StageExit kExits15[] = {{ExitLeft, 1248, 16, kFromEast}, {ExitRight, kWestEnd, 14, kFromWest}};

constexpr ServiceSpot kSpots16[] = {{0, 1264, 352}};
// Here the road runs westward: the left exit goes on to 17 and the right one back to 15.
constexpr StageExit kExits16[] = {{ExitLeft, kEastEnd, 17, kFromEast}, {ExitRight, kWestEnd, 15, kFromWest}};

constexpr Placement kEnemies17[] = {
    {Frog, 1824, 172}, {Frog, 2272, 172}, {Frog, 2912, 172}, {Frog, 3744, 172},
    {Frog, 3872, 172}, {Frog, 4768, 172}, {Frog, 1632, 172}, {Frog, 2144, 172},
    {Frog, 2752, 172}, {Frog, 3648, 172}, {Frog, 4064, 172}, {Frog, 4672, 172},
    {GiantFrog, 1952, 172},
};
// Stage 17 ends that road with only a right exit; the giant frog is listed last, after twelve
// frogs.
constexpr StageExit kExits17[] = {{ExitRight, kWestEnd, 16, kFromWest}};

constexpr Placement kEnemies18[] = {
    {Blob, 2240, 172}, {Blob, 3200, 140}, {Blob, 4160, 172}, {Blob, 4480, 140},
    {MudBlob, 2976, 76}, {MudBlob, 3520, 76}, {MudBlob, 4736, 76}, {Larva, 1856, 76},
    {Larva, 2912, 76}, {Larva, 4032, 76}, {MudBlob, 3584, 76}, {Larva, 1088, 76},
    {MoonHopper, 992, 76}, {MoonHopper, 2080, 76}, {Frog, 2848, 76}, {Frog, 3456, 76},
    {Buzzer, 1600, 76}, {Buzzer, 2368, 108},
};
// 1952 is the town's cameraMinX, so leaving stage 18 eastward arrives at the town's west end.
constexpr StageExit kExits18[] = {{ExitLeft, kEastEnd, 19, kFromEast}, {ExitRight, 1952, 1, kFromWest}};

constexpr Placement kEnemies19[] = {
    {Snake, 1056, 268}, {Snake, 1632, 76}, {Snake, 2432, 76}, {Snake, 3456, 76},
    {Snake, 4768, 76}, {Mushroom, 1536, 76}, {Mushroom, 3584, 76}, {Mushroom, 4448, 76},
    {WalkingTree, 928, 268}, {WalkingTree, 2784, 76}, {WalkingTree, 3648, 76}, {Mandrake, 2496, 76},
    {MoonHopper, 1440, 76}, {MoonHopper, 3168, 76}, {Frog, 4384, 76}, {MoonHopper, 4704, 140},
};
// A ladder down at camera 1936 leads to stage 22, the way toward the underground.
constexpr StageExit kExits19[] = {
    {ExitLeft, kEastEnd, 20, kFromEast}, {ExitRight, kWestEnd, 18, kFromWest},
    {ExitBottom, 1936, 22, kLadderScreenX},
};

constexpr Placement kEnemies20[] = {
    {MoonHopper, 4640, 108}, {MoonHopper, 4320, 108}, {MoonHopper, 3680, 108}, {MoonHopper, 3040, 108},
    {MoonHopper, 2400, 108}, {DuskHopper, 3360, 108}, {DuskHopper, 2720, 108}, {DuskHopper, 2080, 108},
    {DuskHopper, 1600, 76}, {DuskHopper, 1056, 76}, {WalkingTree, 4704, 108}, {WalkingTree, 3424, 108},
    {WalkingTree, 2592, 108}, {WalkingTree, 2240, 108}, {Hornet, 3968, 140}, {Hornet, 2656, 108},
    {Hornet, 1376, 108},
};
constexpr StageExit kExits20[] = {{ExitLeft, kEastEnd, 21, kFromEast}, {ExitRight, kWestEnd, 19, kFromWest}};

constexpr Placement kEnemies21[] = {
    {MoonHopper, 4704, 108}, {MoonHopper, 4192, 108}, {MoonHopper, 3552, 108}, {MoonHopper, 2912, 108},
    {MoonHopper, 2272, 108}, {DuskHopper, 4768, 108}, {DuskHopper, 4320, 108}, {DuskHopper, 3680, 108},
    {DuskHopper, 3040, 108}, {DuskHopper, 2400, 108}, {DuskHopper, 1760, 108}, {DuskHopper, 1920, 108},
    {DuskHopper, 4000, 108}, {DuskHopper, 3360, 108}, {DuskHopper, 2720, 108}, {DuskHopper, 2176, 108},
    {DuskHopper, 1600, 108}, {GiantHopper, 1984, 108},
};
// Stage 21 is a dead end like 13 and 17; its giant hopper is placed last, among the dusk hoppers.
constexpr StageExit kExits21[] = {{ExitRight, kWestEnd, 20, kFromWest}};

constexpr Placement kEnemies22[] = {
    {Larva, 1696, 172}, {Larva, 2560, 172}, {GreenBlob, 1600, 172}, {Blob, 2176, 172},
    {GreenBlob, 2688, 172}, {GreenBlob, 3424, 172}, {Blob, 4256, 172}, {GreenBlob, 4000, 172},
    {CaveBat, 1824, 172}, {CaveBat, 2880, 172}, {CaveBat, 3520, 172}, {Skeleton, 4704, 172},
    {SkeletonArcher, 4192, 140},
};
// Stage 22 links the fields to the regions: its right exit enters stage 23 at the west end, and
// stage 23's left exit comes back here at the east end.
constexpr StageExit kExits22[] = {{ExitRight, kWestEnd, 23, kFromWest}, {ExitTop, 2000, 19, kLadderScreenX}};

// stageRows searches these rows before the region rows and returns the first match by id, so an id
// here must not appear twice. Each id also has a catalogue entry, which setUpStageFromCatalogue
// needs for view limits, pictures and grid; empty spans simply place nothing.
constexpr StageRows kFieldStages[] = {
    {1, kSpots1, kDoors1, {}, kExits1},
    {2, {}, {}, kEnemies2, kExits2},
    {3, {}, {}, kEnemies3, kExits3},
    {4, {}, {}, kEnemies4, kExits4},
    {5, {}, {}, kEnemies5, kExits5},
    {6, {}, {}, kEnemies6, kExits6},
    {7, kSpots7, {}, {}, kExits7},
    {8, {}, {}, kEnemies8, kExits8},
    {9, {}, {}, kEnemies9, kExits9},
    {10, {}, {}, kEnemies10, kExits10},
    {11, {}, {}, kEnemies11, kExits11},
    {12, kSpots12, {}, {}, kExits12},
    {13, {}, {}, kEnemies13, kExits13},
    {14, {}, {}, kEnemies14, kExits14},
    {15, {}, {}, kEnemies15, kExits15},
    {16, kSpots16, {}, {}, kExits16},
    {17, {}, {}, kEnemies17, kExits17},
    {18, {}, {}, kEnemies18, kExits18},
    {19, {}, {}, kEnemies19, kExits19},
    {20, {}, {}, kEnemies20, kExits20},
    {21, {}, {}, kEnemies21, kExits21},
    {22, {}, {}, kEnemies22, kExits22},
};

}  // namespace

// The span views the static table, so callers may keep it for the program's life.
std::span<const StageRows> fieldStageRows() { return kFieldStages; }

}  // namespace morvu
