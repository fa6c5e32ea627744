// The collision grid of the current stage and the one box move that the
// heroine and the walking enemies use against it. The grid carries no
// graphics: it only says where one can stand, climb and not pass.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace morvu {

struct Game;

constexpr int kMapColumns = 400;
constexpr int kMapRows = 15;
constexpr int kCellSize = 32;  // pixels
constexpr int kMapCells = kMapColumns * kMapRows;

// Cell codes. No other value is ever stored (there is no code 2).
enum : int8_t {
  CellEmpty = 0,
  CellSolid = 1,      // blocks from every side
  CellLadder = 3,     // climbable, never blocks
  CellLadderTop = 4,  // climbable, and a floor that catches only a downward move
};

// Collision codes name the mover. Enemy groups own 7..29, 50..54 and 56..63.
enum : uint8_t {
  CodeHeroine = 0,           // the view scrolls with her
  CodeHeroineLeftEnd = 110,  // the view rests at the stage's left end
  CodeHeroineRightEnd = 111, // the view rests at the stage's right end
  CodeHeroinePush = 120,     // pushed sideways by an attack move
};
constexpr bool isHeroineCode(uint8_t code) {
  return code == CodeHeroine || code == CodeHeroineLeftEnd || code == CodeHeroineRightEnd ||
         code == CodeHeroinePush;
}
constexpr bool isHeroineWalkingCode(uint8_t code) {
  return code == CodeHeroine || code == CodeHeroineLeftEnd || code == CodeHeroineRightEnd;
}

// What a single edge probe met.
enum : int {
  ProbeClear = 0,
  ProbeWallRight = 1,  // dx shortened
  ProbeWallLeft = 2,   // dx shortened
  ProbeLanded = 3,     // dy shortened (solid cell or ladder top below)
  ProbeBumped = 4,     // dy shortened (solid cell above), or a solid target with no motion
};

struct TileMap {
  std::array<int8_t, kMapCells> cells{};

  int8_t at(int column, int row) const { return cells[size_t(row) * kMapColumns + column]; }
  void set(int column, int row, int8_t code) { cells[size_t(row) * kMapColumns + column] = code; }
  void clear() { cells.fill(CellEmpty); }
};

// Fills the map from the text of a grid file: every byte found in `accepted`
// (a subset of "0134") becomes the next cell, row by row; any other byte is a
// separator. Reads at most 6000 digits; cells beyond the last digit read are
// left empty. Returns the number of digits taken.
int readCollisionText(TileMap& map, const char* text, size_t length, const char* accepted);

// Reads a grid file as readCollisionText does, a chunk at a time. A file that
// has not given its 6000 cells within kMaxGridBytes is no grid (an endless
// file would hold the loading screen for ever): the map is left empty,
// *tooLong is set and 0 returned.
constexpr size_t kMaxGridBytes = 256 * 1024;
int readCollisionGrid(TileMap& map, std::FILE* f, const char* accepted, bool* tooLong);

// Reads the game file `path` ("data\\N.col") into game.world.map. A missing
// or short file loads what it has, leaves the rest empty and reports it to
// the player; so is one refused as too long. Returns the number of digits taken.
int loadCollisionGrid(Game& game, const char* path, const char* accepted);

// Whether the game file `path` holds a whole grid (all 6000 cells within
// kMaxGridBytes). Reads it on the stack: nothing is allocated.
bool collisionGridWhole(const Game& game, const char* path, const char* accepted);

// The cell under a point; points outside the grid are empty. For a heroine
// code x is a screen x and the camera is added.
int8_t cellAt(const Game& game, float x, float y, uint8_t code);

// Moves one edge point of a box by (dx, dy), shortening the move where it
// meets the grid. Returns a Probe* value. `slot` names the enemy slot of the
// group that owns `code`, for the wall reaction.
int probeEdge(Game& game, float px, float py, float& dx, float& dy, uint8_t code, int slot,
              bool ignoreLadderTops = false);

// The box move: lands, bumps heads, stops at walls, applies the horizontal
// step (to the camera for CodeHeroine), handles ladders for the heroine and
// keeps `support` (0 standing, 1 airborne, 2 climbing) up to date.
void moveBox(Game& game, float& x, float& y, float& vy, float dx, float dy, float width, float height,
             int8_t& support, uint8_t code, int slot);

}  // namespace morvu
