#include "world/tile_map.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "enemies/enemy_groups.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "shell/game.h"

namespace morvu {

namespace {

// Truncation toward zero, the conversion every grid rule relies on. An enemy
// that fell into a pit keeps falling for as long as the stage stays loaded;
// far outside the grid the value is held where int arithmetic stays defined.
constexpr float kFarOutside = 1e9f;
int trunc32(float v) {
  if (v > kFarOutside) return int(kFarOutside);
  if (v < -kFarOutside) return -int(kFarOutside);
  return int(v);
}

// Side tolerances of the wall set-back: an edge this close to a wall stops
// just short of it; from farther away it is set back to its own cell.
constexpr int kWallTolerance = 2;
constexpr int kEndWallTolerance = 16;  // the heroine while the view rests at an end
// Keeps the camera remainder's dividend of one sign for any camera value in a stage.
constexpr int kCameraBias = 32000;

bool isEndCode(const Game& game, uint8_t code) {
  return code == CodeHeroineLeftEnd || code == CodeHeroineRightEnd ||
         (code == CodeHeroinePush && game.heroine.atScrollEdge == 1);
}
bool isScrollingCode(const Game& game, uint8_t code) {
  return code == CodeHeroine || (code == CodeHeroinePush && game.heroine.atScrollEdge == 0);
}

void reactToWall(Game& game, uint8_t code, int slot) {
  if (isHeroineCode(code)) {
    game.heroine.forcedStill = 1;
    return;
  }
  int kind = kindOfCollisionCode(code);
  if (kind >= 0 && slot >= 0 && slot < kGroupSlots) bounceOffWall(game.enemies.groups[kind].slots[slot]);
}

// The horizontal step applied to whatever the mover's x is: the camera (and
// the skill effects that travel with it) while the view scrolls with her.
void applyHorizontalStep(Game& game, float& x, float dx, uint8_t code) {
  if (isScrollingCode(game, code)) {
    game.world.cameraX += dx;
    Heroine& h = game.heroine;
    if (h.spellActive) h.spellDrift += dx;
    if (h.holyPhase != 0) h.holyDrift += dx;
  } else {
    x += dx;
  }
}

void clearHeroineMotionOnLadder(Heroine& h) {
  h.vy = 0;
  h.airSteer = 0;
  h.jumpCutEarly = 0;
  h.jumpCutLate = 0;
  h.crouching = 0;
}

void grabLadder(Game& game, float& x, int8_t& support, uint8_t code) {
  support = 2;
  if (code == CodeHeroine)
    game.world.cameraX = float(trunc32(game.world.cameraX / 32) * 32 + 16);
  else
    x = float(trunc32(x / 32) * 32 + 16);
}

// The ladder rules of the heroine while she holds up or down.
void handleLadders(Game& game, float& x, float y, float width, float height, int8_t& support, uint8_t code) {
  const uint32_t held = game.pad.held;
  const bool up = held & pad::kUp, down = held & pad::kDown;
  if (!up && !down) return;
  const float hw = width / 2, hh = height / 2;
  const float feet = y + hh + 1, mid = y, upper = y - 0.2f * height, head = y - hh;
  const float xl = x - 0.1f * width, xr = x + 0.1f * width;
  auto rowIs = [&](float row, int8_t cell) {
    return cellAt(game, xl, row, code) == cell && cellAt(game, x, row, code) == cell &&
           cellAt(game, xr, row, code) == cell;
  };
  const bool touches = rowIs(feet, CellLadder) || rowIs(mid, CellLadder) || rowIs(upper, CellLadder) ||
                       rowIs(feet, CellLadderTop) || rowIs(mid, CellLadderTop) || rowIs(head, CellLadderTop);
  Heroine& h = game.heroine;
  if (!touches) {
    // Off the ladder while climbing (a press of up just below its top can
    // lift her clear of it): she lets go, whichever way she holds; held up,
    // she would otherwise climb on through the air out of the stage.
    if (support == 2) {
      clearHeroineMotionOnLadder(h);
      support = 0;
    }
    return;
  }
  const int8_t footL = cellAt(game, x - hw, feet, code), footC = cellAt(game, x, feet, code),
               footR = cellAt(game, x + hw, feet, code);
  const bool solidUnder = footL == CellSolid || footR == CellSolid;
  if (support == 0 && down && solidUnder) return;  // standing on ground: down crouches, it does not climb
  if (solidUnder) {
    if (down) support = 0;
    else if (footC != CellLadderTop) grabLadder(game, x, support, code);
  } else if (!(up && (footL == CellLadderTop || footC == CellLadderTop || footR == CellLadderTop))) {
    grabLadder(game, x, support, code);
  }
  if (footL == CellLadderTop || footC == CellLadderTop || footR == CellLadderTop) {
    if (up) support = 0;  // climbed out onto the ladder top
    else grabLadder(game, x, support, code);
  }
  cancelHeroineAttack(h);
  clearHeroineMotionOnLadder(h);
}

}  // namespace

namespace {

// Takes accepted digits one after another into the map, row by row.
struct GridFiller {
  GridFiller(TileMap& m, const char* accepted) : map(m) {
    for (const char* c = accepted; *c; ++c) take[uint8_t(*c)] = true;
  }
  TileMap& map;
  std::array<bool, 256> take{};
  int count = 0;

  void feed(const char* text, size_t length) {
    for (size_t i = 0; i < length && count < kMapCells; ++i) {
      uint8_t c = uint8_t(text[i]);
      if (take[c]) map.cells[size_t(count++)] = int8_t(c - '0');
    }
  }
};

}  // namespace

int readCollisionText(TileMap& map, const char* text, size_t length, const char* accepted) {
  map.clear();
  GridFiller filler{map, accepted};
  filler.feed(text, length);
  return filler.count;
}

int readCollisionGrid(TileMap& map, std::FILE* f, const char* accepted, bool* tooLong) {
  map.clear();
  GridFiller filler{map, accepted};
  char buf[4096];
  size_t total = 0, got;
  *tooLong = false;
  while (filler.count < kMapCells && (got = std::fread(buf, 1, sizeof buf, f)) > 0) {
    if (total + got > kMaxGridBytes) {
      *tooLong = true;
      map.clear();
      return 0;
    }
    total += got;
    filler.feed(buf, got);
  }
  return filler.count;
}

int loadCollisionGrid(Game& game, const char* path, const char* accepted) {
  TileMap& map = game.world.map;
  map.clear();
  // Stages are loaded during play, so the host path is made on the stack.
  char host[4096];
  std::FILE* f = mapPath(game.dx.options().root, path, host, sizeof host) ? std::fopen(host, "rb") : nullptr;
  int count = 0;
  bool tooLong = false;
  if (f) {
    count = readCollisionGrid(map, f, accepted, &tooLong);
    std::fclose(f);
  }
  game.world.gridDigits = count;
  if (!f)
    game.dx.reportProblem(std::string("The stage grid ") + path + " is missing: this stage has no ground.");
  else if (tooLong)
    game.dx.reportProblem(std::string("The stage grid ") + path +
                          " is larger than a stage grid can be: this stage has no ground.");
  else if (count < kMapCells)
    game.dx.reportProblem(std::string("The stage grid ") + path + " holds only " + std::to_string(count) +
                          " of 6000 cells: the rest of the stage is empty.");
  return count;
}

bool collisionGridWhole(const Game& game, const char* path, const char* accepted) {
  char host[4096];
  std::FILE* f = mapPath(game.dx.options().root, path, host, sizeof host) ? std::fopen(host, "rb") : nullptr;
  if (!f) return false;
  TileMap scratch;
  bool tooLong = false;
  const int count = readCollisionGrid(scratch, f, accepted, &tooLong);
  std::fclose(f);
  return !tooLong && count == kMapCells;
}

int8_t cellAt(const Game& game, float x, float y, uint8_t code) {
  int column = isHeroineCode(code) ? (trunc32(x) + trunc32(game.world.cameraX)) / kCellSize
                                   : trunc32(x) / kCellSize;
  int row = trunc32(y) / kCellSize;
  if (column < kMapColumns && row < kMapRows && column >= 0 && row >= 0) return game.world.map.at(column, row);
  return CellEmpty;
}

int probeEdge(Game& game, float px, float py, float& dx, float& dy, uint8_t code, int slot,
              bool ignoreLadderTops) {
  const float tx = px + dx, ty = py + dy;
  const int8_t cell = cellAt(game, tx, ty, code);
  const int rowTop = (trunc32(ty) / kCellSize) * kCellSize;
  const int rowBottom = rowTop + kCellSize;
  if (cell == CellLadderTop && game.heroine.airState != 2 && !ignoreLadderTops && dy > 0) {
    dy = float(rowTop) - py - 1;
    return ProbeLanded;
  }
  if (cell != CellSolid) return ProbeClear;
  if (dy > 0) {
    dy = float(rowTop) - py - 1;
    return ProbeLanded;
  }
  if (dy < 0) {
    dy = float(rowBottom) - py + 1;
    return ProbeBumped;
  }
  const float t = px + dx / 256;
  const int cam = trunc32(game.world.cameraX);
  if (dx > 0) {
    if (isScrollingCode(game, code)) {
      int colLeft = (trunc32(t + kWallTolerance) / kCellSize) * kCellSize;
      int r = (cam - kCameraBias) % kCellSize;
      dx = float(colLeft) - px - float(r) - 1;
    } else if (isEndCode(game, code)) {
      int colLeft = (trunc32(t + kEndWallTolerance) / kCellSize) * kCellSize;
      dx = float(colLeft) - px - 2;
    } else {
      int colLeft = (trunc32(t + kWallTolerance) / kCellSize) * kCellSize;
      dx = float(colLeft) - px - 1;
    }
    reactToWall(game, code, slot);
    return ProbeWallRight;
  }
  if (dx < 0) {
    if (isScrollingCode(game, code)) {
      int colRight = (trunc32(t - kWallTolerance) / kCellSize + 1) * kCellSize;
      int r = (cam + kCameraBias) % kCellSize;
      dx = float(colRight) - px - float(r) + 1;
    } else if (isEndCode(game, code)) {
      int colRight = trunc32((t - kEndWallTolerance) / kCellSize + 1) * kCellSize + 1;
      dx = float(colRight) - px + 2;
    } else {
      int colRight = (trunc32(t - kWallTolerance) / kCellSize + 1) * kCellSize;
      dx = float(colRight) - px + 1;
    }
    reactToWall(game, code, slot);
    return ProbeWallLeft;
  }
  return ProbeBumped;
}

void moveBox(Game& game, float& x, float& y, float& vy, float dx, float dy, float width, float height,
             int8_t& support, uint8_t code, int slot) {
  const float hw = width / 2, hh = height / 2;
  auto vertical = [&](float px, float py, bool ignoreLadderTops) {
    float none = 0;
    return probeEdge(game, px, py, none, dy, code, slot, ignoreLadderTops);
  };
  auto horizontal = [&](float px, float py) {
    float none = 0;
    probeEdge(game, px, py, dx, none, code, slot);
  };

  // Feet first, then the head, so a landing is never undone by a bump.
  if (vertical(x - hw, y + hh, false) == ProbeLanded) vy = 0;
  if (vertical(x + hw, y + hh, false) == ProbeLanded) vy = 0;
  if (vertical(x - hw, y - hh, true) == ProbeBumped) vy = vy * -0.1f;
  if (vertical(x + hw, y - hh, true) == ProbeBumped) vy = vy * -0.1f;
  y = y + dy;

  // The right-hand probes sit one pixel outside the box.
  const float left = x - hw, right = x + hw + 1;
  const float rows[5] = {y + hh, y - hh, y, y - hh / 2, y + hh / 2};
  for (float row : rows) {
    horizontal(left, row);
    horizontal(right, row);
  }
  applyHorizontalStep(game, x, dx, code);

  if (isHeroineWalkingCode(code)) handleLadders(game, x, y, width, height, support, code);

  // Ground check, for every mover.
  const float feet = y + hh + 1;
  auto restsOnLadderTop = [&](float cx) {
    return cellAt(game, cx, feet, code) == CellLadderTop && cellAt(game, cx, y + hh - 1, code) == CellEmpty;
  };
  const bool grounded = cellAt(game, x - hw, feet, code) == CellSolid ||
                        cellAt(game, x + hw, feet, code) == CellSolid || restsOnLadderTop(x - hw) ||
                        restsOnLadderTop(x + hw);
  if (grounded) {
    if (support == 1 && isHeroineWalkingCode(code)) cancelHeroineAttack(game.heroine);
    if (support == 1) support = 0;
    if (isHeroineWalkingCode(code)) game.heroine.airSteer = 0;
    y = float(trunc32(y));
  } else {
    if (support == 0) support = 1;
    if (isHeroineWalkingCode(code)) game.heroine.airSteer = 0;
    if (code == CodeHeroinePush && support == 1) {
      // A push never carries her over a ledge.
      support = 0;
      applyHorizontalStep(game, x, -dx, code);
    }
  }
}

}  // namespace morvu
