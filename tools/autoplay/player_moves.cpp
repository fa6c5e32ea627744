// Walking the route: where the way on lies, pits and how wide they are,
// leaps, walls and the ladders that lead round what no leap clears.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "play/heroine_move.h"
#include "player_state.h"
#include "shell/pad.h"
#include "world/tile_map.h"

namespace morvu::bot {

namespace {

enum Move : int8_t { Start, Walk, Up, Drop, Leap, OverGap, Climb };

bool isFloor(int8_t cell) { return cell == CellSolid || cell == CellLadderTop; }
bool isLadder(int8_t cell) { return cell == CellLadder || cell == CellLadderTop; }

}  // namespace

float Player::herX(const Game& g) const { return g.world.cameraX + g.heroine.x; }

// The nearest ladder within reach that leads up from her floor: the x of its column.
float Player::ladderNear(const Game& g) const {
  float x = herX(g);
  int feetRow = int((g.heroine.y + kHeroineHeight / 2 + 4) / kCellSize);
  float best = -1, bestD = 480;
  for (int c = 0; c < kMapColumns; ++c) {
    float cx = c * kCellSize + kCellSize / 2.0f;
    if (std::fabs(cx - x) >= bestD) continue;
    int8_t above = feetRow - 1 >= 0 && feetRow - 1 < kMapRows ? g.world.map.at(c, feetRow - 1) : 0;
    if (above != CellLadder && above != CellLadderTop) continue;
    // One that goes on up to the top row leads out of the stage, not round a pit.
    int top = feetRow - 1;
    while (top > 0 && isLadder(g.world.map.at(c, top - 1))) --top;
    if (top == 0) continue;
    best = cx, bestD = std::fabs(cx - x);
  }
  return best;
}

bool Player::solidAt(const Game& g, float x, float y) const {
  int c = int(std::floor(x / kCellSize)), r = int(std::floor(y / kCellSize));
  if (c < 0 || c >= kMapColumns || r < 0 || r >= kMapRows) return false;
  return g.world.map.at(c, r) == CellSolid;
}

// A ledge to leap from in the column at stage x (going in direction dir): no
// floor at all below her feet, or floor only three rows and more below with a
// pit too wide to leap close beyond it (the way on is then a platform across,
// not the ground under it). Other lower ground she walks down to: a leap from
// the ledge can carry her over that ground into the pit beyond.
bool Player::pitAhead(const Game& g, float x, float dir) const {
  int c = int(std::floor(x / kCellSize));
  if (c < 0 || c >= kMapColumns) return false;
  int feetRow = int((g.heroine.y + kHeroineHeight / 2 + 4) / kCellSize);
  int floorRow = kMapRows;
  for (int r = std::max(0, feetRow); r < kMapRows && floorRow == kMapRows; ++r) {
    int8_t cell = g.world.map.at(c, r);
    if (cell == CellSolid || cell == CellLadderTop) floorRow = r;
  }
  if (floorRow == kMapRows) return true;
  if (floorRow - feetRow < 3) return false;
  const int step = dir > 0 ? 1 : -1;
  for (int i = 1; i <= 8; ++i) {
    const int col = c + i * step;
    if (col < 0 || col >= kMapColumns) break;
    const float colX = col * kCellSize + kCellSize / 2.0f;
    // Measured at the lower ground: a stepping stone over the pit does not make it narrower.
    const int width = pitWidth(g, colX, dir, floorRow);
    if (width > 0) return width >= kWidePit;
  }
  return false;
}

// Columns in a row without any floor below her feet (or below fromRow), from
// stage x on in direction dir (up to 12): how wide the pit is.
int Player::pitWidth(const Game& g, float x, float dir, int fromRow) const {
  int c = int(std::floor(x / kCellSize));
  const int feetRow = fromRow >= 0 ? fromRow : int((g.heroine.y + kHeroineHeight / 2 + 4) / kCellSize);
  int width = 0;
  for (; width < 12 && c >= 0 && c < kMapColumns; ++width, c += dir > 0 ? 1 : -1) {
    bool floor = false;
    for (int r = std::max(0, feetRow); r < kMapRows && !floor; ++r) {
      int8_t cell = g.world.map.at(c, r);
      floor = cell == CellSolid || cell == CellLadderTop;
    }
    if (floor) break;
  }
  return width;
}

// How far from stage x the floor on the other side of the first pit ahead
// begins (its nearest edge); very far when there is none within a screen.
float Player::floorBeyondPit(const Game& g, float x, float dir) const {
  const float front = kHeroineWidth / 2 + 4;
  bool inPit = false;
  for (float d = front; d < 480; d += kCellSize / 2.0f) {
    float at = x + dir * d;
    int c = int(std::floor(at / kCellSize));
    if (c < 0 || c >= kMapColumns) break;
    bool gap = pitAhead(g, at, dir);
    if (gap) inPit = true;
    if (inPit && !gap) {
      float edge = dir > 0 ? float(c * kCellSize) : float((c + 1) * kCellSize);
      return std::fabs(edge - x);
    }
  }
  return 1e9f;
}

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
  const int feetRow = int((h.y + kHeroineHeight / 2 + 4) / kCellSize);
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
  const int r0 = int((g.heroine.y + kHeroineHeight / 2 + 4) / kCellSize);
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

uint32_t Player::walk(Game& g, uint32_t& padOut) {
  const Heroine& h = g.heroine;
  float x = herX(g);
  uint32_t jump = g.buttons.jump();
  uint32_t dirBit = 0;
  float dist = 0;
  float wanted = 0;
  int wantedKind = -1;
  // Holding on in the air above a ladder's top (a fresh press of up just
  // below it can lift her there, and up then climbs on out of the stage): let go.
  if (h.airState == 2) {
    const int column = int(std::floor(x / kCellSize));
    bool inside = false, ladder = false;
    for (float at : {h.y - kHeroineHeight / 2, h.y, h.y + kHeroineHeight / 2 + 1}) {
      const int row = int(std::floor(at / kCellSize));
      if (row < 0 || row >= kMapRows || column < 0 || column >= kMapColumns) continue;
      inside = true;
      ladder = ladder || isLadder(g.world.map.at(column, row));
    }
    if (inside && !ladder) {
      climbOut_ = false;
      return padOut = tap(jump);
    }
  }
  // On a ladder below the ground of the stage (come up a shaft, or put back
  // at its foot after a fall): up it, whatever the way on.
  if (h.airState == 2 && h.y > 330 && routeGoal_.kind != Goal::LadderDown && detourX_ < 0) climbOut_ = true;
  if (climbOut_) {
    if (h.airState == 2) {
      lastProgressFrame_ = g.play.frameCounter;
      return padOut = pad::kUp;
    }
    climbOut_ = false;
  }
  bool meeting = galleryTarget(g, wanted, &wantedKind);
  if (meeting && std::fabs(wanted - x) < 80) ++waitingFrames_;
  if (meeting && (++meetingFrames_ > 24000 || waitingFrames_ > 8000)) {
    // It does not come and cannot be reached: not in this visit.
    std::fprintf(stderr, "autoplay: %s does not beat her in stage %d (%s)\n", enemyKind(wantedKind).name, stage_,
                 waitingFrames_ > 8000 ? "waited beside it" : "out of reach");
    skippedKind_[size_t(wantedKind)] = 1;
    meetingFrames_ = 0, waitingFrames_ = 0;
  }
  if (meeting) {
    // Meet it and wait for it; the way on is measured again from where she leaves it.
    lastProgressFrame_ = g.play.frameCounter;
    bestDistance_ = 1e9f;
    if (std::fabs(wanted - x) < 30 && h.airState == 0) return padOut = 0;
    goal_.x = wanted;
  } else if (opt_.gallery && goal_.kind == Goal::None) {
    finish();
  } else {
    goal_ = routeGoal_;
  }
  Purchase buy = wantsDefeat(g) ? Purchase{} : bestPurchase(g, -1);
  if (buy.spot >= 0) {
    float spotX = float(g.world.spots[size_t(buy.spot)].x);
    lastProgressFrame_ = g.play.frameCounter;
    if (std::fabs(spotX - x) < 24 && h.airState == 0) return padOut = tap(pad::kUp);
    meeting = true;
    goal_.x = spotX;
  } else if (sweeping_) {
    if (std::fabs(sweepX_ - x) < 60) {
      sweeping_ = false;
    } else {
      meeting = true;
      goal_.x = sweepX_;
    }
  }
  // The route's ladder on another level: the way found to it.
  const bool ladderGoal = routeGoal_.kind == Goal::LadderUp || routeGoal_.kind == Goal::LadderDown;
  if (!ladderGoal || meeting || detourX_ >= 0 || h.airState == 2) {
    planFound_ = false;
    planNode_ = -1;
  } else if (h.airState == 0) {
    const int node = int((h.y + kHeroineHeight / 2 + 4) / kCellSize) * kMapColumns + int(x / kCellSize);
    if (node != planNode_ || g.play.frameCounter % 60 == 0) {
      planNode_ = node;
      planFound_ = wayToLadder(g);
      if (planFound_ && planLength_ < bestPlanLength_) {
        bestPlanLength_ = planLength_;
        lastProgressFrame_ = g.play.frameCounter;
      }
    }
    if (planFound_) climbing_ = false;
    if (planFound_ && planClimb_) detourX_ = planX_;
  }
  if (planFound_ && !planClimb_) {
    meeting = true;
    goal_.x = planX_;
  }
  if (detourX_ >= 0) {
    // Up the ladder found when the way on was blocked, then on from its top.
    lastProgressFrame_ = g.play.frameCounter;
    if (h.airState == 2) {
      detourClimbing_ = true;
      return padOut = pad::kUp;
    }
    if (detourClimbing_) {
      detourX_ = -1;
      detourClimbing_ = false;
    } else if (std::fabs(detourX_ - x) < 6 && h.airState == 0) {
      // Come onto the ladder's top some other way (up a wall): on from here.
      const int column = int(x / kCellSize), feetRow = int((h.y + kHeroineHeight / 2 + 4) / kCellSize);
      if (feetRow < 1 || feetRow > kMapRows || !isLadder(g.world.map.at(column, feetRow - 1))) {
        detourX_ = -1;
        return padOut = 0;
      }
      return padOut = pad::kUp;
    } else {
      meeting = true;
      goal_.x = detourX_;
    }
  }
  Goal::Kind kind = goal_.kind;
  if (meeting) kind = Goal::None;
  switch (kind) {
    case Goal::Left: dirBit = pad::kLeft; dist = x; break;
    case Goal::Right: dirBit = pad::kRight; dist = goal_.x - x; break;
    case Goal::None:
      dist = std::fabs(goal_.x - x);
      dirBit = goal_.x < x ? pad::kLeft : pad::kRight;
      break;
    default: {
      dist = std::fabs(goal_.x - x);
      if (h.airState == 2 || climbing_) {
        climbing_ = true;
        if (goal_.kind == Goal::LadderUp) return padOut = pad::kUp;
        if (goal_.kind == Goal::LadderDown) return padOut = pad::kDown;
      }
      if (dist < 6 && h.airState == 0) {
        if (goal_.kind == Goal::LadderUp) return padOut = pad::kUp;
        // Down a ladder between solid cells only with her whole box over its column.
        if (goal_.kind == Goal::LadderDown && dist < 2) return padOut = pad::kDown;
        if (goal_.kind == Goal::Door) return padOut = tap(pad::kUp);
      }
      dirBit = goal_.x < x ? pad::kLeft : pad::kRight;
      // Close to the mark: short steps so as not to run past it.
      if (dist < 12 && (g.play.frameCounter & 1)) dirBit = 0;
    }
  }
  if (dist + 200 < bestDistance_) {
    bestDistance_ = dist;
    lastProgressFrame_ = g.play.frameCounter;
    stuckTimes_ = 0;
  }
  float dir = dirBit == pad::kLeft ? -1 : 1;
  // On a ladder that is not the way on: let go.
  if (h.airState == 2 && detourX_ < 0 &&
      (meeting || (goal_.kind != Goal::LadderUp && goal_.kind != Goal::LadderDown)))
    return padOut = tap(jump);
  if (h.airState == 1) {
    // Pressed against a ledge's side in the air she hangs there: let go of the
    // direction until she has risen above it (or dropped below it).
    float side = x + dir * (kHeroineWidth / 2 + 6);
    if (solidAt(g, side, h.y) || solidAt(g, side, h.y - kHeroineHeight / 2 + 4) ||
        solidAt(g, side, h.y + kHeroineHeight / 2 - 4))
      dirBit = 0;
    if (jumpHeld_ > 0 && jumpHeld_ < jumpHold_) {
      ++jumpHeld_;
      return padOut = dirBit | jump;
    }
    return padOut = dirBit;
  }
  jumpHeld_ = 0;
  if (dirBit == 0) return padOut = 0;
  // Something to jump: a wall at her height or no floor ahead.
  float ax = x + dir * (kHeroineWidth / 2 + 18);
  bool wall = solidAt(g, ax, h.y + 40) || solidAt(g, ax, h.y) || solidAt(g, ax, h.y - 40);
  // A pit: leap with her front foot at the edge (the longest leap), or
  // sooner when the last leap failed, but sooner only while the floor beyond
  // the pit is within a leap (some 130 frames, the shorter leap under a low
  // ceiling counted). The edge under her front foot is always tested, so she
  // never walks off a stepping block between two gaps.
  const float front = kHeroineWidth / 2 + 4;
  const bool early = takeOff_ > 0 && pitAhead(g, x + dir * (front + float(takeOff_)), dir) &&
                     floorBeyondPit(g, x, dir) - kHeroineWidth / 2 + 8 < h.walkSpeed * 130;
  const float pitX = x + dir * (early ? front + float(takeOff_) : front);
  bool pit = early || pitAhead(g, x + dir * front, dir);
  // A pit a leap from its edge does not cross: a leap from the place before
  // the edge that does; past that place, back to it first.
  const float leapX = h.airState == 0 ? leapTakeOff(g, dir) : -1;
  const bool timed = leapX >= 0 && (x - leapX) * dir >= 0;
  if (timed && (x - leapX) * dir > 4 && !(lastPad_ & jump)) return padOut = dirBit == pad::kLeft ? pad::kRight : pad::kLeft;
  if (leapX >= 0) pit = timed;
  // A leap the way to a ladder asks for: from the edge, not down to the floor below it.
  const bool leap = planFound_ && leapEdge_ >= 0 && dir == leapDir_ && (x + dir * front - leapEdge_) * dir >= 0;
  if (leap) pit = true;
  // A pit wider than any leap (seven cells and more): the way over is a
  // bridge above it, reached by a ladder near by.
  // (Not where a leap from the edge lands across: on a stepping stone.)
  const bool leapable = timed || (h.airState == 0 && leapX < 0 && leapFromEdge_);
  if (pit && !leapable && detourX_ < 0 && h.airState == 0 && pitWidth(g, pitX, dir) >= kWidePit) {
    float lx = ladderNear(g);
    if (lx >= 0) {
      detourX_ = lx;
      return padOut = 0;
    }
  }
  bool stalled = h.forcedStill && h.airState == 0;
  if (wall && detourX_ < 0 && solidAt(g, ax, h.y - 100)) {
    // A wall higher than any leap: a ladder near by leads up it.
    float lx = ladderNear(g);
    if (lx >= 0 && std::fabs(lx - x) < 96) {
      detourX_ = lx;
      return padOut = 0;
    }
  }
  if ((wall || pit || stalled) && !(lastPad_ & jump)) {
    jumpHeld_ = 1;
    jumpHold_ = 90;
    if (pit) takeOff_ = 0;
    return padOut = dirBit | jump;
  }
  return padOut = dirBit;
}

}  // namespace morvu::bot
