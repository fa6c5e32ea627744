// Journeys over every connection between the stages, played from a new game
// by the input scripts in tests/scripts/travel. Each script is one leg; a leg
// that does not begin with a new game begins where an earlier leg arrived,
// so every connection is travelled from a place a player can reach.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/input_script.h"
#include "shell/startup.h"
#include "support/headless.h"
#include "world/stage.h"
#include "world/stage_catalogue.h"
#include "world/tile_map.h"

namespace morvu {
namespace {

// A pending entry: the stage entered and where it puts the view and her.
struct Entry {
  int stage, cameraX, y, screenX;
  bool operator==(const Entry&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Entry& e) {
  return o << "{stage " << e.stage << " at " << e.cameraX << "," << e.y << "," << e.screenX << "}";
}

constexpr Entry kNewGame{1, kTownEntryCameraX, kTownEntryY, kTownEntryScreenX};

// Ladder exits put her at the far edge of the next stage, climbing.
constexpr int kArrivalFromBelow = 480, kArrivalFromAbove = 0;

struct Leg {
  const char* script;
  Entry start;
  std::vector<Entry> arrivals;  // every stage change, in order
  // A leg that ends inside a stage ends standing there, between these stage x.
  int endStage = 0;
  float endMinX = 0, endMaxX = 0;
};
std::ostream& operator<<(std::ostream& o, const Leg& l) { return o << l.script; }

const std::vector<Leg>& legs() {
  static const std::vector<Leg> table = {
      // The town's two edges and both edges of stage 2.
      {"town.txt",
       kNewGame,
       {{18, 4448, 295, 637}, {1, 1952, 295, 3}, {2, 672, 295, 3}, {1, 3168, 295, 637}, {2, 672, 295, 3},
        {3, 672, 327, 3}, {2, 4448, 327, 637}, {3, 672, 327, 3}}},
      // Up the ladders of stages 3, 4 and 5, then east to stage 9.
      {"east.txt",
       {3, 672, 327, 3},
       {{4, 4144, 480, 320}, {3, 4144, 0, 320}, {4, 4144, 480, 320}, {5, 3504, 480, 320}, {4, 4144, 0, 320},
        {5, 3504, 480, 320}, {6, 672, 295, 3}, {5, 4448, 295, 637}, {6, 672, 295, 3}, {7, 672, 263, 3},
        {6, 4448, 263, 637}, {7, 672, 263, 3}, {8, 672, 295, 3}, {7, 1248, 295, 637}, {8, 672, 295, 3},
        {9, 672, 327, 3}, {8, 4448, 327, 637}, {9, 672, 327, 3}}},
      // Up from stage 9 to stage 14, then west to stage 17.
      {"north.txt",
       {9, 672, 327, 3},
       {{14, 2768, 480, 320}, {9, 2768, 0, 320}, {14, 2768, 480, 320}, {15, 4448, 327, 637}, {14, 672, 327, 3},
        {15, 4448, 327, 637}, {16, 1248, 295, 637}, {15, 672, 295, 3}, {16, 1248, 295, 637}, {17, 4448, 327, 637},
        {16, 672, 327, 3}}},
      // From the foot of the ladder in stage 9 east to stage 13, down through stage 10.
      {"far_east.txt",
       {9, 2768, 0, 320},
       {{10, 672, 295, 3}, {9, 4448, 295, 637}, {10, 672, 295, 3}, {11, 976, 0, 320}, {10, 4144, 480, 320},
        {11, 976, 0, 320}, {12, 672, 295, 3}, {11, 4448, 295, 637}, {12, 672, 295, 3}, {13, 672, 263, 3},
        {12, 1248, 263, 637}}},
      // West from the town to stage 21, down to stage 22 and back on the way.
      {"west.txt",
       {18, 4448, 295, 637},
       {{19, 4448, 295, 637}, {18, 672, 295, 3}, {19, 4448, 295, 637}, {22, 1936, 0, 320}, {19, 2000, 480, 320},
        {20, 4448, 327, 637}, {19, 672, 327, 3}, {20, 4448, 327, 637}, {21, 4448, 295, 637}, {20, 672, 295, 3}}},
      // Stage 22 east into the underground, down its shaft, west to the crypt
      // halls and into their arena.
      {"stage22.txt", {22, 1936, 0, 320}, {{23, 672, 295, 3}, {22, 4448, 295, 637}, {23, 672, 295, 3}}},
      {"underground.txt",
       {23, 672, 295, 3},
       {{24, 4368, 0, 320}, {23, 4368, 480, 320}, {24, 4368, 0, 320}, {25, 4448, 263, 637}, {24, 672, 263, 3},
        {25, 4448, 263, 637}}},
      {"crypt.txt", {25, 4448, 263, 637}, {{36, 2528, 295, 637}, {25, 672, 295, 3}, {36, 2528, 295, 637}}},
      // Through the town's west door along the coast into the marsh.
      {"coast_door.txt", kNewGame, {{37, 672, 296, 3}, {1, 2016, 295, 320}, {37, 672, 296, 3}}},
      {"coast.txt",
       {37, 672, 296, 3},
       {{41, 672, 263, 3}, {37, 4448, 263, 637}, {41, 672, 263, 3}, {43, 672, 263, 3}, {41, 4448, 263, 637},
        {43, 672, 263, 3}}},
      {"harbour.txt", {43, 672, 263, 3}, {{53, 672, 263, 3}, {43, 4448, 263, 637}, {53, 672, 263, 3}}},
      // Through the town's east door over the snowfields and both arenas to the ending door.
      {"snow_door.txt", kNewGame, {{54, 672, 296, 3}, {1, 2400, 295, 320}, {54, 672, 296, 3}}},
      {"snow.txt",
       {54, 672, 296, 3},
       {{57, 672, 295, 3}, {54, 4448, 295, 637}, {57, 672, 295, 3}, {60, 672, 295, 3}, {57, 4448, 295, 637},
        {60, 672, 295, 3}}},
      {"barrow.txt",
       {60, 672, 295, 3},
       {{71, 672, 295, 3}, {60, 4448, 295, 637}, {71, 672, 295, 3}, {72, 672, 295, 3}, {71, 2528, 295, 637},
        {72, 672, 295, 3}},
       72, 3024 - 40, 3024 + 40},
      // The shortcuts, opened from their far doors and taken back through the near ones.
      {"shortcut_fields.txt", {17, 4448, 327, 637}, {{1, 3152, 296, 320}, {17, 672, 328, 272}}},
      {"shortcut_crypt.txt", {36, 2528, 295, 637}, {{23, 672, 296, 144}, {36, 672, 328, 176}}},
      {"shortcut_marsh.txt", {53, 672, 263, 3}, {{37, 672, 296, 112}, {53, 2528, 328, 464}}},
      {"shortcut_bridge.txt", {71, 672, 295, 3}, {{54, 672, 296, 144}, {71, 2512, 328, 320}}},
      // The stages a single way leads into, crossed to the wall that closes
      // their far ends.
      {"stage13.txt", {13, 672, 263, 3}, {}, 13, 5000, 5024 - 13},
      {"stage17.txt", {17, 4448, 327, 637}, {}, 17, 704 + 13, 730},
      {"stage21.txt", {21, 4448, 295, 637}, {}, 21, 704 + 13, 730},
  };
  return table;
}

// One state-log row, the columns the journeys are judged by.
struct Row {
  long sample;
  int stage;
  float cameraX, x, y;
  int airState, hp;
  float stageX() const { return cameraX + x; }
  Entry entry() const { return {stage, int(cameraX), int(y), int(x)}; }
};

std::string scriptPath(const Leg& leg) {
  return std::string(MORVU_SOURCE_DIR) + "/tests/scripts/travel/" + leg.script;
}

// Plays a leg headless and returns the rows from the first frame in a stage.
std::vector<Row> play(const Leg& leg) {
  InputScript script;
  std::string error;
  EXPECT_TRUE(script.load(scriptPath(leg), &error)) << error;
  const std::string log = test::tempDir("travel") + "/" + leg.script + ".tsv";
  std::vector<std::string> args = {"morvu", "--headless", "--no-drawing", "--skip-title", "--root", MORVU_GAME_DIR, "--frames",
                                   std::to_string(script.length()), "--input", scriptPath(leg),
                                   "--state-log", log, "--no-enemies", "--bosses-beaten"};
  if (!(leg.start == kNewGame)) {
    args.insert(args.end(), {"--stage", std::to_string(leg.start.stage), "--entry",
                             std::to_string(leg.start.cameraX) + "," + std::to_string(leg.start.y) + "," +
                                 std::to_string(leg.start.screenX)});
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  EXPECT_EQ(runProgram(int(argv.size()), argv.data()), 0);

  std::istringstream in(test::readFile(log));
  std::string line, cell;
  std::getline(in, line);
  std::map<std::string, size_t> column;
  std::istringstream header(line);
  for (size_t i = 0; std::getline(header, cell, '\t'); ++i) column[cell] = i;
  std::vector<Row> rows;
  while (std::getline(in, line)) {
    std::vector<std::string> c;
    std::istringstream cells(line);
    while (std::getline(cells, cell, '\t')) c.push_back(cell);
    auto num = [&](const char* name) { return std::stod(c.at(column.at(name))); };
    Row r{long(num("sample")), int(num("stageId")), float(num("cameraX")), float(num("x")),
          float(num("y")),     int(num("airState")), int(num("HP"))};
    if (r.stage != 0) rows.push_back(r);
  }
  return rows;
}

// The grids as the game reads them, one per stage.
const TileMap& grid(int stage) {
  static std::map<int, TileMap> grids;
  auto [it, added] = grids.try_emplace(stage);
  if (added && stageInfo(stage)) {
    const std::string text =
        test::readFile(std::string(MORVU_GAME_DIR) + "/data/" + std::to_string(stage) + ".col");
    readCollisionText(it->second, text.data(), text.size(), stageInfo(stage)->gridDigits);
  }
  return it->second;
}

// A solid cell that her box reaches into, as "column,row", or "".
std::string solidUnder(const Row& r) {
  constexpr float kHalfWidth = 13, kHalfHeight = 56;  // her box is 26 x 112
  const TileMap& map = grid(r.stage);
  const float left = r.stageX() - kHalfWidth, right = r.stageX() + kHalfWidth;
  const float top = r.y - kHalfHeight, bottom = r.y + kHalfHeight;
  for (int c = int(std::floor(left / kCellSize)); c * kCellSize < right; ++c)
    for (int row = int(std::floor(top / kCellSize)); row * kCellSize < bottom; ++row)
      if (c >= 0 && c < kMapColumns && row >= 0 && row < kMapRows && map.at(c, row) == CellSolid)
        return std::to_string(c) + "," + std::to_string(row);
  return "";
}

class TravelTest : public ::testing::TestWithParam<Leg> {};

TEST_P(TravelTest, ArrivesInOrderStandingOrClimbingAndNeverInAWallOrAPit) {
  const Leg& leg = GetParam();
  const std::vector<Row> rows = play(leg);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().entry(), leg.start);

  std::vector<Entry> arrivals;
  // A leg that starts elsewhere than a new game starts with an arrival too.
  std::vector<size_t> arrivalRows;
  if (!(leg.start == kNewGame)) arrivalRows.push_back(0);
  for (size_t i = 1; i < rows.size(); ++i)
    if (rows[i].stage != rows[i - 1].stage) {
      arrivals.push_back(rows[i].entry());
      arrivalRows.push_back(i);
    }
  EXPECT_EQ(arrivals, leg.arrivals);

  for (size_t i : arrivalRows) {
    const Row& r = rows[i];
    if (r.y == kArrivalFromBelow || r.y == kArrivalFromAbove) {
      EXPECT_EQ(r.airState, 2) << "climbing on arrival at sample " << r.sample << " " << r.entry();
    } else if (i + 1 < rows.size()) {
      // A stage is entered in the air; she must stand the frame after,
      // where she came in (a door's entry puts her feet on the ground's top
      // edge, and she settles one pixel above it).
      EXPECT_EQ(rows[i + 1].airState, 0) << "standing after arrival at sample " << r.sample << " " << r.entry();
      EXPECT_NEAR(rows[i + 1].y, r.y, 1) << "arrival at sample " << r.sample << " " << r.entry();
    }
  }

  const int startHp = rows.front().hp;
  for (const Row& r : rows) {
    const std::string solid = solidUnder(r);
    ASSERT_EQ(solid, "") << "sample " << r.sample << ": stage " << r.stage << ", her box at " << r.stageX() << ","
                         << r.y << " reaches into solid cell " << solid;
    ASSERT_GE(r.hp, startHp) << "sample " << r.sample << ": HP lost in stage " << r.stage << " (a fall into a pit?)";
  }

  if (leg.endStage != 0) {
    const Row& last = rows.back();
    EXPECT_EQ(last.stage, leg.endStage);
    EXPECT_EQ(last.airState, 0);
    EXPECT_GE(last.stageX(), leg.endMinX);
    EXPECT_LE(last.stageX(), leg.endMaxX);
  }
}

INSTANTIATE_TEST_SUITE_P(Legs, TravelTest, ::testing::ValuesIn(legs()), [](const auto& info) {
  std::string name = info.param.script;
  name = name.substr(0, name.find('.'));
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

// A leg that does not start a new game starts where another leg arrived.
TEST(Travel, EveryLegStartsWhereAPlayerCanArrive) {
  for (const Leg& leg : legs()) {
    if (leg.start == kNewGame) continue;
    bool reached = false;
    for (const Leg& other : legs())
      for (const Entry& a : other.arrivals) reached = reached || a == leg.start;
    EXPECT_TRUE(reached) << leg.script << " starts at " << leg.start;
  }
}

// Every exit and door of the stages with content, as the stage loaders set
// them, is among the steps the legs travel (the ending door ends the game
// and is only walked up to).
TEST(Travel, TheLegsTravelEveryExitAndDoorBetweenStagesWithContent) {
  struct Step {
    int from;
    Entry to;
  };
  std::vector<Step> travelled;
  for (const Leg& leg : legs()) {
    int from = leg.start.stage;
    for (const Entry& a : leg.arrivals) {
      travelled.push_back({from, a});
      from = a.stage;
    }
  }
  auto found = [&](int from, auto matches) {
    for (const Step& s : travelled)
      if (s.from == from && matches(s.to)) return true;
    return false;
  };

  const char* sideName[] = {"top", "bottom", "left", "right"};
  test::Headless h;
  Game& g = *h.game;
  for (const StageInfo& s : kStages) {
    const int id = s.id;
    setPendingEntry(g, 2000, 100, 100);
    loadStage(g, id);
    for (int side = 0; side < 4; ++side) {
      const EdgeExit& e = g.world.exits[size_t(side)];
      if (!e.enabled || !stageInfo(e.targetStage)) continue;
      const bool ladder = side == ExitTop || side == ExitBottom;
      const int ladderY = side == ExitTop ? kArrivalFromBelow : kArrivalFromAbove;
      EXPECT_TRUE(found(id, [&](const Entry& to) {
        return to.stage == e.targetStage && to.cameraX == e.cameraX &&
               (ladder ? to.y == ladderY : to.screenX == e.screenX);
      })) << "the " << sideName[side] << " exit of stage " << id << " to stage " << e.targetStage;
    }
    for (const DoorSlot& d : g.world.doors) {
      if (!d.active || !stageInfo(d.targetStage)) continue;
      EXPECT_TRUE(found(id, [&](const Entry& to) {
        return to == Entry{d.targetStage, d.entryCameraX, d.entryY, d.entryScreenX};
      })) << "door of stage " << id << " to stage " << d.targetStage;
    }
  }
}

}  // namespace
}  // namespace morvu
