/*
 * Picks the heroine's sheet cell each frame from her state and draws it, and advances the state
 * that hangs on that pose while doing so. drawHeroineAnimated chooses between climbing, the
 * casting pose, and the standing or moving branches. The standing and in-air branches also advance
 * the current swing and call regenerate. After those branches the striking window is updated, and
 * the holy light and the spell are drawn and advanced. drawHeroineStill draws a fixed pose and
 * lets only a ground swing run on. Every cell goes through drawCell, which clamps the index and
 * skips drawing on the hurt flash's hidden frames.
 */
#include "play/heroine_draw.h"

#include <algorithm>
#include <cstdint>

#include "platform/platform.h"
#include "play/heroine_attack.h"
#include "play/heroine_skills.h"
#include "play/stats.h"
#include "shell/game.h"

namespace morvu {
namespace {

// Also the bound used by casting(): while any skill's timer is below it, the animated drawing
// shows only casting cells.
constexpr int kCastWindow = 150;  // frames a skill holds her in the casting pose
constexpr int kHurtFlashFrames = 12;  // while she recovers from a hit she shows and hides every 60 ms

// Wraps v into 0..m-1 even when v is negative, e.g. v = -3 and m = 9 gives ((-3 % 9) + 9) % 9 = 6,
// so a negative count still yields a valid cell offset.
int positiveMod(int64_t v, int m) { return int(((v % m) + m) % m); }

// Cells are drawn with their top-left 64 left of and 67 above her centre.
void drawCell(Game& g, int cell, bool mirrored, int top = 67, int left = 64) {
  const Heroine& h = g.heroine;
  // She is hidden on odd 12-frame blocks of the hurt timer, e.g. hurtTimer 12..23 hides her and
  // 1..11 shows her; with a menu open she always shows.
  if (h.hurtTimer > 0 && g.play.menuState == MenuState::None && h.hurtTimer / kHurtFlashFrames % 2 == 1) return;
  // A cell pushed out of range by a large timer or speed is clamped to the sheet rather than
  // indexing past it.
  cell = std::clamp(cell, 0, int(g.img.heroine.size()) - 1);
  int x = int(h.x - float(left)), y = int(h.y - float(top));
  if (mirrored) g.dx.DrawTurnGraph(x, y, g.img.heroine[size_t(cell)], 1);
  else g.dx.DrawGraph(x, y, g.img.heroine[size_t(cell)], 1);
}

// Maps vertical speed to a jump cell. E.g. vy = -2 gives 100 + int(2) = 102, and vy = 1.5 gives
// int(105 - 2.5) = 102.
int jumpCell(float vy) {
  if (vy < -3) return kJumpCells;
  if (vy < 0) return vy >= -1.2f ? kJumpCells + 5 : kJumpCells + int(2 * vy + 6);
  return int(105 - vy * 5 / 3);
}

// Each form steps its cell every few timer units: 5 for the first two forms, 8 for the third, 9
// for the last. E.g. attackTime 23 in the third form gives kThirdFormCells + 2.
int comboCell(const Heroine& h) {
  int t = int(h.attackTime);
  switch (h.attackForm) {
    case FormFirst: return kFirstFormCells + t / 5;
    case FormSecond: return kSecondFormCells + t / 5;
    case FormThird: return kThirdFormCells + t / 8;
    case FormLast: return kLastFormCells + t / 9;
    default: return kStandCells;
  }
}

// Heal is tested by its flag, the other two skills by a nonzero phase, each against the same
// casting window.
bool casting(const Heroine& h) {
  return (h.holyPhase != 0 && h.holyTime < kCastWindow) || (h.healActive && h.healTime < kCastWindow) ||
         (h.blessingPhase != 0 && h.blessingTime < kCastWindow);
}

// One casting cell per skill still in its window, drawn over each other.
void drawCasting(Game& g) {
  const Heroine& h = g.heroine;
  bool mirrored = h.facing == 1;
  // Each cast animation steps a cell every 10 frames, so the 150-frame window spans kCastCells to
  // kCastCells + 14.
  if (h.holyPhase == 1 && h.holyTime < kCastWindow) drawCell(g, kCastCells + int(h.holyTime) / 10, mirrored);
  if (h.healActive && h.healTime < kCastWindow) drawCell(g, kCastCells + h.healTime / 10, mirrored);
  if (h.blessingPhase == 1 && h.blessingTime < kCastWindow) drawCell(g, kCastCells + h.blessingTime / 10, mirrored);
}

void drawInAir(Game& g, bool mirrored) {
  Heroine& h = g.heroine;
  // The cell is chosen before advanceAirStrike moves the timer, so the frame shows the swing as it
  // stood when the frame began.
  if (h.attacking) {
    drawCell(g, kAirStrikeCells + int(h.attackTime) / 6, mirrored);
    advanceAirStrike(g);
  } else {
    drawCell(g, jumpCell(h.vy), mirrored);
  }
  regenerate(h, g.play.frameCounter, false);
}

void drawStandingStill(Game& g) {
  Heroine& h = g.heroine;
  bool mirrored = h.facing == 1;
  int fc = g.play.frameCounter;
  // Being in the air takes precedence over both a ground swing and crouching.
  if (h.airState != 0) {
    drawInAir(g, mirrored);
  } else if (h.attacking) {
    drawCell(g, comboCell(h), mirrored);
    advanceGroundSwing(g);
    regenerate(h, fc, false);
  } else if (h.crouching) {
    // A top of 64 instead of 67 draws the crouch cell 3 px lower.
    drawCell(g, kCrouchCell, mirrored, 64);
    regenerate(h, fc, true);
  } else {
    int64_t half = int64_t(double(fc) * 0.5);
    // Nine standing cells cycle at half the frame rate over the AGI divisor. E.g. AGI 100 gives a
    // divisor of 8, and at frameCounter 160 that is kStandCells + (80 / 8) mod 9 = kStandCells +
    // 1.
    drawCell(g, kStandCells + positiveMod(half / cycleDivisor(h.derived.AGI), 9), mirrored);
    regenerate(h, fc, false);
  }
}

void drawMoving(Game& g) {
  Heroine& h = g.heroine;
  // While she moves, mirroring follows the sign of vx rather than facing, which updateHeroine sets
  // only after moving.
  bool mirrored = h.vx < 0;
  if (h.airState != 0) {
    drawInAir(g, mirrored);
    return;
  }
  int64_t twice = int64_t(g.play.frameCounter) * 2;
  // Twenty walking cells cycle at twice the frame rate over the divisor, four times the standing
  // pace. E.g. AGI 0 gives 13, and frameCounter 100 gives 200 / 13 = 15.
  drawCell(g, kWalkCells + positiveMod(twice / cycleDivisor(h.derived.AGI), 20), mirrored);
  regenerate(h, g.play.frameCounter, false);
}

// Jump cells for the still drawing, using the same speed thresholds as jumpCell but fixed cell
// numbers; e.g. vy = 2 gives 25.
int stillAirCell(float vy) {
  if (vy < -3) return 23;
  if (vy < 0) return vy >= -1.2f ? 29 : 23 + int(2 * vy + 6);
  return int(29 - 2 * vy);
}

}  // namespace

// AGI 0 gives 13, and each 20 AGI takes one off; from AGI 240 on the result stays at 1, so callers
// never divide by zero.
int cycleDivisor(int AGI) { return std::max(1, 13 - AGI / 20); }

void drawHeroineAnimated(Game& g) {
  Heroine& h = g.heroine;
  if (h.airState == 2) {
    // climb() raises climbPhase going up and lowers it going down, so the cells run backward as
    // she descends.
    drawCell(g, kClimbCells + positiveMod(h.climbPhase / 6, 20), false);
    regenerate(h, g.play.frameCounter, false);
  } else if (casting(h)) {
    // While she casts, neither the swing nor the striking window advances.
    drawCasting(g);
  } else {
    if (h.vx == 0) drawStandingStill(g);
    else drawMoving(g);
    // Runs after the swing has advanced this frame, as updateStrikingWindow expects.
    updateStrikingWindow(h);
  }
  // Drawn after her so they appear on top, and advanced whichever branch ran.
  drawAndAdvanceHolyLight(g);
  drawAndAdvanceSpell(g);
}

void drawHeroineStill(Game& g) {
  Heroine& h = g.heroine;
  // With no horizontal speed the facing decides mirroring; otherwise the direction of vx decides
  // it.
  bool mirrored = h.vx == 0 ? h.facing == 1 : h.vx < 0;
  if (h.airState != 0) {
    drawCell(g, stillAirCell(h.vy), mirrored);
  } else if (h.vx != 0) {
    drawCell(g, kStandCells, mirrored);
  } else if (h.attacking) {
    // The swing runs out under the menu.
    drawCell(g, 11 + int(h.attackTime) / 12, mirrored, 67, mirrored ? 80 : 52);
    // The cell sits 16 px further left when mirrored and 12 px further right otherwise; the timer
    // ends at 144 and is reset so a new swing starts from zero.
    h.attackTime += attackStepOf(h);
    if (h.attackTime >= 144) {
      h.attacking = 0;
      h.attackTime = 0;
    }
  } else if (h.crouching) {
    drawCell(g, kCrouchCell, mirrored, 64);
  } else {
    drawCell(g, kStandCells, mirrored);
  }
}

}  // namespace morvu
