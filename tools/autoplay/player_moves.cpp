// Walking the route: where the way on lies, pits and how wide they are,
// leaps, walls and the ladders that lead round what no leap clears.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "play/heroine_move.h"
#include "player_state.h"
#include "shell/pad.h"
#include "world/tile_map.h"

namespace morvu::bot {

float Player::herX(const Game& g) const { return g.world.cameraX + g.heroine.x; }

// The nearest ladder within reach that leads up from her floor: the x of its column.
float Player::ladderNear(const Game& g) const {
  float x = herX(g);
  int feetRow = feetRowOf(g);
  float best = -1, bestD = 480;
  for (int c = 0; c < kMapColumns; ++c) {
    float cx = c * kCellSize + kCellSize / 2.0f;
    if (std::fabs(cx - x) >= bestD) continue;
    int8_t above = feetRow - 1 >= 0 && feetRow - 1 < kMapRows ? g.world.map.at(c, feetRow - 1) : 0;
    if (above != CellLadder && above != CellLadderTop) continue;
    // One that goes on up to the top row leads out of the stage, not round a
    // pit (unless that is the way on).
    int top = feetRow - 1;
    while (top > 0 && isLadder(g.world.map.at(c, top - 1))) --top;
    if (top == 0 && routeGoal_.kind != Goal::LadderUp) continue;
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
  int feetRow = feetRowOf(g);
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
    // The lower ground ends at a wall: a dip. One whose far side rises four
    // rows or more is a trap (no jump climbs out of it that way): leap over it.
    if (floorRow >= 1 && g.world.map.at(col, floorRow - 1) == CellSolid) {
      int top = floorRow - 1;
      while (top > 0 && g.world.map.at(col, top - 1) == CellSolid) --top;
      return floorRow - top >= 4;
    }
  }
  return false;
}

// A wall at her height just ahead in direction dir.
bool Player::wallAhead(const Game& g, float dir) const {
  const float ax = herX(g) + dir * (kHeroineWidth / 2 + 18), y = g.heroine.y;
  return solidAt(g, ax, y + 40) || solidAt(g, ax, y) || solidAt(g, ax, y - 40);
}

// The wall at stage x ahead of her is a single cell high above her floor,
// with room over it to hop up (no solid cell in the two rows above its top).
bool Player::stepOneCell(const Game& g, float ax) const {
  const int c = int(std::floor(ax / kCellSize));
  const int feetRow = feetRowOf(g);
  if (c < 0 || c >= kMapColumns || feetRow < 2 || feetRow > kMapRows) return false;
  const TileMap& m = g.world.map;
  return m.at(c, feetRow - 1) == CellSolid && m.at(c, feetRow - 2) != CellSolid &&
         (feetRow < 3 || m.at(c, feetRow - 3) != CellSolid);
}

// Floor in the column at stage x, no more than `rows` rows below her feet.
bool Player::floorWithin(const Game& g, float x, int rows) const {
  const int c = int(std::floor(x / kCellSize));
  if (c < 0 || c >= kMapColumns) return false;
  const int feetRow = feetRowOf(g);
  for (int r = std::max(0, feetRow); r < kMapRows && r <= feetRow + rows; ++r)
    if (isFloor(g.world.map.at(c, r))) return true;
  return false;
}

// Columns in a row without any floor below her feet (or below fromRow), from
// stage x on in direction dir (up to 12): how wide the pit is.
int Player::pitWidth(const Game& g, float x, float dir, int fromRow) const {
  int c = int(std::floor(x / kCellSize));
  const int feetRow = fromRow >= 0 ? fromRow : feetRowOf(g);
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

uint32_t Player::walk(Game& g, uint32_t& padOut) {
  const Heroine& h = g.heroine;
  float x = herX(g);
  uint32_t jump = g.buttons.jump();
  uint32_t dirBit = 0;
  float dist = 0;
  float wanted = 0;
  int wantedKind = -1;
  // Holding on in the air above a ladder's top (a fresh press of up just
  // below it can lift her there, and the game lets go of her there only
  // while up or down is held): let go.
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
  // On a ladder below the ground of a stage she came into from below (up a
  // shaft, or put back at its foot after a fall or a defeat): up it, whatever
  // the way on. Come down a shaft, its foot is where she gets off.
  if (enteredFromBelow_ && h.airState == 2 && h.y > 330 && routeGoal_.kind != Goal::LadderDown && detourX_ < 0)
    climbOut_ = true;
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
  if (!meeting && goal_.kind == Goal::Town) {
    // The pause menu opens only with her on the ground and not swinging: off
    // a ladder first (down it, or up where it leads out of the stage below).
    lastProgressFrame_ = g.play.frameCounter;
    if (h.airState == 2) return padOut = floorWithin(g, x, kMapRows) ? pad::kDown : pad::kUp;
    return padOut = h.airState == 0 && !h.attacking ? tap(pad::kStart) : 0;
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
    const int node = feetRowOf(g) * kMapColumns + int(x / kCellSize);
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
      const int column = int(x / kCellSize), feetRow = feetRowOf(g);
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
      (meeting || (goal_.kind != Goal::LadderUp && goal_.kind != Goal::LadderDown))) {
    // Not where no floor lies below (a shaft out of the bottom of the stage,
    // where a defeat in a stage entered from below puts her back): she would
    // fall out of the stage, and back onto the same ladder. Up it first.
    if (!floorWithin(g, x, kMapRows)) return padOut = pad::kUp;
    return padOut = tap(jump);
  }
  if (h.airState == 1) {
    // Pressed against a ledge's side in the air she hangs there: let go of the
    // direction until she has risen above it (or dropped below it).
    float side = x + dir * (kHeroineWidth / 2 + 6);
    if (solidAt(g, side, h.y) || solidAt(g, side, h.y - kHeroineHeight / 2 + 4) ||
        solidAt(g, side, h.y + kHeroineHeight / 2 - 4))
      dirBit = 0;
    // Coming down over a stepping stone with a gap beyond it: she drops onto
    // the stone (a leap held on would carry her past it into the gap) and
    // leaps on from there.
    if (h.vy > 0 && dirBit != 0 && floorWithin(g, x, 3) &&
        pitAhead(g, x + dir * (kHeroineWidth / 2 + 8), dir))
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
  const float ax = x + dir * (kHeroineWidth / 2 + 18);
  const bool wall = wallAhead(g, dir);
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
  // A pit wider than any leap (seven cells and more, or five and more where
  // no take-off of hers crosses it): the way over is a bridge above it,
  // reached by a ladder near by.
  // (Not where a leap from the edge lands across: on a stepping stone.)
  const bool leapable = timed || (h.airState == 0 && leapX < 0 && leapFromEdge_);
  const bool noLeap = h.airState == 0 && leapX < 0 && !leapFromEdge_ && leapKey_ >= 0;
  if (pit && !leapable && detourX_ < 0 && h.airState == 0 &&
      pitWidth(g, pitX, dir) >= (noLeap ? kUnleapablePit : kWidePit)) {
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
  // Wading, she goes at half pace and the rooted kinds' strikes rise from
  // the ground under her: she leaps on instead (above the water she goes at
  // her pace), wherever no pit lies within a leap.
  bool wade = isWaterStage(g.world.stageId) && h.y > kWaterLine;
  for (float d = front; wade && d < 240; d += kCellSize / 2.0f) wade = !pitAhead(g, x + dir * d, dir);
  if ((wall || pit || stalled || wade) && !(lastPad_ & jump)) {
    jumpHeld_ = 1;
    // Up a step one cell high: a short hop that comes down on it (a full
    // leap carries her on over a narrow step into whatever lies beyond).
    jumpHold_ = wall && !pit && !wade && stepOneCell(g, ax) ? kHopHold : 90;
    if (pit) takeOff_ = 0;
    return padOut = dirBit | jump;
  }
  return padOut = dirBit;
}

}  // namespace morvu::bot
