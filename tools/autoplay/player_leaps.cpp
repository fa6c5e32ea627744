// Working out leaps and ways: where a leap over a pit comes down, where to
// take off for one that lands across, and the way over walls, off ledges and
// up ladders to a route's ladder on another level.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "play/heroine_move.h"
#include "player_state.h"
#include "world/tile_map.h"

namespace morvu::bot {

namespace {

enum Move : int8_t { Start, Walk, Up, Drop, Leap, OverGap, Climb };

}  // namespace

// Where a full leap from stage x (her centre at height y) in direction dir
// comes down, by her own motion: the walk speed held all the way, the launch
// and gravity of a jump, the box met feet first, then the head, then the
// sides. Returns the x she lands at, or -1e9 when she meets the side of a
// wall or falls out of the stage.
float leapLanding(const TileMap& m, float x, float y, float walkSpeed, float dir) {
  auto cell = [&](float px, float py) -> int8_t {
    const int c = int(std::floor(px / kCellSize)), r = int(std::floor(py / kCellSize));
    if (c < 0 || c >= kMapColumns || r < 0 || r >= kMapRows) return CellEmpty;
    return m.at(c, r);
  };
  const float hw = kHeroineWidth / 2, hh = kHeroineHeight / 2;
  const float dx = dir * walkSpeed;
  float vy = kJumpLaunch;
  for (int frame = 0; frame < 400; ++frame) {
    vy = std::min(vy + kGravity, kFallCap);
    float dy = vy;
    for (float corner : {x - hw, x + hw}) {
      const int8_t below = cell(corner, y + hh + dy);
      if (dy > 0 && (below == CellSolid || below == CellLadderTop)) return x;
      if (dy < 0 && cell(corner, y - hh + dy) == CellSolid) {
        dy = std::floor((y - hh + dy) / kCellSize) * kCellSize + kCellSize - (y - hh) + 1;
        vy *= -0.1f;
      }
    }
    y += dy;
    const float side = dir > 0 ? x + hw + 1 + dx : x - hw + dx;
    for (float row : {y + hh, y - hh, y, y - hh / 2, y + hh / 2})
      if (cell(side, row) == CellSolid) return -1e9f;
    x += dx;
    if (y - hh > kMapRows * kCellSize) break;
  }
  return -1e9f;
}

// A pit just ahead that a leap from its edge does not cross (it falls short,
// or meets the side of a ledge over the far floor): the x to take off from,
// a little before the edge, for a leap that comes down across it (on the far
// side or on a stepping stone in the pit); the middle of the first span of
// take-off places that do. -1 when the leap from the edge does
// (leapFromEdge_), or none does.
float Player::leapTakeOff(const Game& g, float dir) {
  const Heroine& h = g.heroine;
  const TileMap& m = g.world.map;
  const int feetRow = feetRowOf(g);
  auto noPit = [&] {
    leapKey_ = -1;
    leapFromEdge_ = false;
    return -1.0f;
  };
  if (feetRow < 0 || feetRow >= kMapRows) return noPit();
  const int step = dir > 0 ? 1 : -1;
  auto floorBelow = [&](int c, int fromRow) {
    for (int r = std::max(0, fromRow); r < kMapRows; ++r)
      if (isFloor(m.at(c, r))) return true;
    return false;
  };
  const int c0 = int(std::floor(herX(g) / kCellSize));
  int edge = -1;
  for (int i = 0; i <= 7; ++i) {
    const int c = c0 + i * step;
    if (c < 0 || c >= kMapColumns) return noPit();
    if (!floorBelow(c, feetRow)) {
      edge = c;
      break;
    }
    if (!isFloor(m.at(c, feetRow))) return noPit();  // a step down first
  }
  if (edge < 0) return noPit();
  const int key = ((edge * kMapRows + feetRow) * 2 + (dir > 0)) * 4096 + int(h.walkSpeed * 1000) % 4096;
  if (key == leapKey_) return leapX_;
  leapKey_ = key;
  leapX_ = -1;
  leapFromEdge_ = false;
  const float edgeX = float(dir > 0 ? edge * kCellSize : (edge + 1) * kCellSize);
  const float front = kHeroineWidth / 2 + 4;
  auto crosses = [&](float from) {
    const float at = leapLanding(m, from, h.y, h.walkSpeed, dir);
    return at > -1e8f && (at - edgeX) * dir > kHeroineWidth / 2;
  };
  leapFromEdge_ = crosses(edgeX - dir * (front - h.walkSpeed / 2));
  if (leapFromEdge_) return leapX_;
  int first = -1, last = -1;
  for (int d = 1; d <= 160; ++d) {
    const float from = edgeX - dir * (front + float(d));
    const int c = int(std::floor(from / kCellSize));
    if (c < 0 || c >= kMapColumns || !isFloor(m.at(c, feetRow))) break;
    if (crosses(from)) {
      if (first < 0) first = d;
      last = d;
    } else if (first >= 0) {
      break;
    }
  }
  if (first >= 0) leapX_ = edgeX - dir * (front + float(first + last) / 2);
  return leapX_;
}

// A search over the places she can stand (a floor cell with room for her
// above it) and the moves between them that she makes: a step along, a leap
// up a wall no higher than three cells, a drop off an edge, a leap from an
// edge to a floor up to three cells higher or lower a few columns on, and a
// ladder up to its top. It finds the fewest moves to the route's ladder.
// Followed only where walking straight at the ladder does not get there:
// the way starts off away from it, or she stands right under or over it, or
// it asks for a leap where she would otherwise drop.
bool Player::wayToLadder(const Game& g) {
  const TileMap& m = g.world.map;
  auto cell = [&](int c, int r) -> int8_t {
    if (c < 0 || c >= kMapColumns) return CellSolid;
    if (r < 0 || r >= kMapRows) return CellEmpty;
    return m.at(c, r);
  };
  // Her body is three and a half cells high.
  auto roomAbove = [&](int c, int r) {
    for (int k = 1; k <= 4; ++k)
      if (cell(c, r - k) == CellSolid) return false;
    return true;
  };
  auto stand = [&](int c, int r) {
    return c >= 0 && c < kMapColumns && r >= 0 && r < kMapRows && isFloor(cell(c, r)) && roomAbove(c, r);
  };
  const bool upward = routeGoal_.kind == Goal::LadderUp;
  const int goalCol = int(routeGoal_.x / kCellSize);
  // Standing where the route's ladder starts: at its foot (up to the top row)
  // or on its top (down out of the bottom row).
  auto atGoal = [&](int c, int r) {
    if (c != goalCol) return false;
    if (upward) {
      for (int t = r - 1; t >= 0; --t)
        if (!isLadder(cell(c, t))) return false;
      return r > 0;
    }
    if (cell(c, r) != CellLadderTop) return false;
    for (int t = r + 1; t < kMapRows; ++t)
      if (!isLadder(cell(c, t))) return false;
    return true;
  };
  const float x = herX(g);
  const int c0 = int(std::floor(x / kCellSize));
  const int r0 = feetRowOf(g);
  if (!stand(c0, r0)) return false;

  std::array<int16_t, kMapCells> from;
  from.fill(-1);
  std::array<int8_t, kMapCells> how{};
  std::array<int16_t, kMapCells> queue{};
  int head = 0, tail = 0, found = -1;
  auto add = [&](int n, int c, int r, Move move) {
    const int to = r * kMapColumns + c;
    if (from[size_t(to)] >= 0) return;
    from[size_t(to)] = int16_t(n);
    how[size_t(to)] = move;
    queue[size_t(tail++)] = int16_t(to);
  };
  add(r0 * kMapColumns + c0, c0, r0, Start);
  while (head < tail) {
    const int n = queue[size_t(head++)], c = n % kMapColumns, r = n / kMapColumns;
    if (atGoal(c, r)) {
      found = n;
      break;
    }
    for (int d : {-1, 1}) {
      const int c2 = c + d;
      if (c2 < 0 || c2 >= kMapColumns) continue;
      if (!roomAbove(c2, r)) {
        // A wall: up onto it when its top is within a leap, with room overhead for the leap.
        for (int top = r - 1; top >= r - 3; --top) {
          if (!stand(c2, top)) continue;
          if (roomAbove(c, top)) add(n, c2, top, Up);
          break;
        }
        continue;
      }
      if (stand(c2, r)) {
        add(n, c2, r, Walk);
        continue;
      }
      if (isFloor(cell(c2, r))) continue;  // a floor under a low ceiling
      int below = r + 1;
      while (below < kMapRows && !isFloor(cell(c2, below))) ++below;
      if (below < kMapRows && stand(c2, below)) add(n, c2, below, Drop);
      const bool gap = below >= kMapRows;
      for (int k = 2; k <= (gap ? 6 : 5); ++k) {
        const int c3 = c + d * k;
        if (!roomAbove(c3 - d, r)) break;  // a wall in the way
        int land = -1;
        // Over a floor below the edge only to land higher than it (else she drops).
        const int lowest = gap ? r + 3 : std::min(r + 3, below - 1);
        for (int r3 = gap ? r - 1 : r - 3; r3 <= lowest && land < 0; ++r3)
          if (stand(c3, r3)) land = r3;
        if (land < 0) continue;
        add(n, c3, land, gap ? OverGap : Leap);
        break;
      }
    }
    // A ladder up to its top (not the route's own; that one is the goal).
    if (isLadder(cell(c, r - 1))) {
      int top = r - 1;
      while (top > 0 && isLadder(cell(c, top - 1))) --top;
      if (cell(c, top) == CellLadderTop && stand(c, top)) add(n, c, top, Climb);
    }
  }
  if (found < 0) return false;
  std::vector<int> path;
  for (int n = found; how[size_t(n)] != Start; n = from[size_t(n)]) path.push_back(n);
  std::reverse(path.begin(), path.end());
  planLength_ = int(path.size());
  int first = -1;
  for (int n : path)
    if (how[size_t(n)] != Walk) {
      first = n;
      break;
    }
  if (first < 0) return false;  // on the ladder's level: straight there
  const int at = from[size_t(first)], atCol = at % kMapColumns, toCol = first % kMapColumns;
  const Move move = Move(how[size_t(first)]);
  planClimb_ = move == Climb;
  leapEdge_ = -1;
  planX_ = (planClimb_ ? atCol : toCol) * kCellSize + kCellSize / 2.0f;
  if (move == Leap) {
    leapDir_ = toCol > atCol ? 1.0f : -1.0f;
    leapEdge_ = float((toCol > atCol ? atCol + 1 : atCol) * kCellSize);
    return true;
  }
  if (planClimb_) return true;
  const float straight = routeGoal_.x - x;
  return std::fabs(straight) < 16 || (planX_ - x > 0) != (straight > 0);
}

}  // namespace morvu::bot
