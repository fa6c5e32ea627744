/*
 * Runs the three skills once they have started, and the book spell in flight. Each keeps an active
 * flag or a phase, together with a frame timer, on the heroine; these functions draw its effect
 * and advance that timer. runSkillEffects drives heal, blessing and the holy light's name plate,
 * while the holy light's cross and orb and the spell are drawn and advanced from the animated
 * drawing. A skill ends by clearing its own fields, and clearHeroineSkills resets all of them at
 * once. Each effect sets its blend mode and restores mode 0 afterwards, so later drawing is
 * unaffected.
 */
#include "play/heroine_skills.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/platform.h"
#include "play/glyphs.h"
#include "shell/game.h"

namespace morvu {
namespace {

// Past this many frames, heal ends, blessing passes to its lasting phase 2, and holy light to
// phase 2.
constexpr int kCastDisplay = 200;    // frames of a skill's name plate
constexpr float kHolyTravelFrom = 117;
constexpr int kSkillRise = 77;       // px the heal figure and the blessing words rise
// With this value the arc sin(t / 200 * 3.14) peaks near t = 100 and is back near zero at t = 200.
constexpr double kHalfTurn = 3.14;   // the rising arcs use this value of pi
// The fire spell's rotation, signed by its facing.
constexpr double kRightAngle = 1.5707963267948966;

void blend(Game& g, int mode, int value) { g.dx.SetDrawBlendMode(mode, value); }

// A skill's name plate: the glow (cell 1) under the name (cell 0), both
// fading in over 32 frames and out over the last 32.
void drawNamePlate(Game& g, const std::array<int, 2>& plate, float t, int x, int y) {
  int glow, name;
  // E.g. t = 16 gives glow 64 and name 128; t = 184 gives the same values on the way out.
  if (t < 32) {
    glow = int(4 * t);
    name = int(8 * t);
  } else if (t <= 168) {
    glow = 128;
    name = 255;
  } else {
    glow = int((200 - t) * 4);
    name = int((200 - t) * 8);
  }
  blend(g, 1, glow);
  g.dx.DrawGraph(x - 64, y - 100, plate[1], 1);
  // A fully opaque name is drawn with blending off.
  if (name >= 255) blend(g, 0, 0);
  else blend(g, 1, name);
  g.dx.DrawGraph(x - 64, y - 100, plate[0], 1);
  blend(g, 0, 0);
}

// Height of the heal figure and the blessing words, and their fade.
int riseY(const Heroine& h, int t) { return int(h.y - std::sin(t / 200.0 * kHalfTurn) * kSkillRise); }
// From frame 101, alpha falls linearly toward 0 at 200; e.g. t = 150 gives 255 - 127 = 128. The
// caller restores the blend mode.
void fadeAfter100(Game& g, int t) {
  if (t > 100) blend(g, 1, 255 - (t - 100) * 255 / 100);
}

void runHeal(Game& g) {
  Heroine& h = g.heroine;
  if (!h.healActive) return;
  int t = h.healTime;
  HeroineStats& s = h.stats;
  // The amount is rolled and applied once, on the first frame; later frames only display it.
  if (t == 0) {
    int share = g.rng.draw() % 21 + 80;  // 80 to 100 percent
    // E.g. a share of 90 with MSP 500 gives 450 + 70 = 520 HP; the amount scales with maximum SP,
    // not HP.
    h.healAmount = int32_t(share / 100.0 * s.MSP + 70);
    // Capped at MHP, but an HP already above MHP is never lowered.
    s.HP = std::min(s.HP + h.healAmount, std::max(s.HP, s.MHP));
  }
  int x = int(h.x), y = int(h.y);
  drawNamePlate(g, g.img.healPlate, float(t), x, y);
  fadeAfter100(g, t);
  drawDigitsCentred(g, h.healAmount, DigitsBonus, x, riseY(h, t));
  blend(g, 0, 0);
  h.healTime += 1;
  // Ends once the timer passes 200, and resets it so the next cast starts from frame 0.
  if (h.healTime > kCastDisplay) {
    h.healActive = 0;
    h.healTime = 0;
  }
}

void drawBlessingWords(Game& g, int t) {
  const Heroine& h = g.heroine;
  struct Letter {
    char c;
    int dx;
  };
  // Each letter's horizontal offset from her centre; all of them ride the same rising line.
  static constexpr std::array<Letter, 10> kWords = {{{'S', -88}, {'T', -72}, {'R', -56}, {'U', -35}, {'P', -19},
                                                     {'D', 8}, {'E', 24}, {'X', 40}, {'U', 61}, {'P', 77}}};
  // Every eighth frame the letters use glyph set 1, which makes them flicker.
  int set = g.play.frameCounter % 8 == 0 ? 1 : 0;
  int x = int(h.x), y = riseY(h, t);
  fadeAfter100(g, t);
  for (const Letter& l : kWords) drawLetter(g, l.c, set, x + l.dx, y);
  blend(g, 0, 0);
}

void runBlessing(Game& g) {
  Heroine& h = g.heroine;
  // Phase 1 is the 200-frame display, phase 2 the lasting effect, and phase 0 off.
  if (h.blessingPhase == 1) {
    drawNamePlate(g, g.img.blessPlate, float(h.blessingTime), int(h.x), int(h.y));
    drawBlessingWords(g, h.blessingTime);
    h.blessingTime += 1;
    if (h.blessingTime > kCastDisplay) {
      h.blessingPhase = 2;
      h.blessingAge = 0;
    }
  } else if (h.blessingPhase == 2 && g.play.menuState == MenuState::None) {
    h.blessingAge += 1;
    // Lasts 7000 frames plus 70 per INT, e.g. INT 50 gives 10500.
    if (h.blessingAge >= h.derived.INT * 70 + 7000) {
      h.blessingPhase = 0;
      h.blessingPower = 0;
      h.blessingTime = 0;
      h.blessingAge = 0;
    }
  }
  // While blessingPower is nonzero, it is shown at the top as both the S and D bonus.
  if (h.blessingPower != 0) {
    drawLetter(g, 'S', 0, 400, 50);
    drawLetterCell(g, kPlusGlyph, 418, 50);
    drawDigitsLeft(g, h.blessingPower, DigitsHud, 436, 50, 14);
    drawLetter(g, 'D', 0, 480, 50);
    drawLetterCell(g, kPlusGlyph, 498, 50);
    drawDigitsLeft(g, h.blessingPower, DigitsHud, 516, 50, 14);
  }
}

void runHolyLightStep(Game& g) {
  Heroine& h = g.heroine;
  // The holy light's timer advances only here; drawAndAdvanceHolyLight reads it to place the cross
  // and end the orb. In phase 2 it counts only while the menu is closed.
  if (h.holyPhase == 1) {
    drawNamePlate(g, g.img.holyPlate, h.holyTime, int(h.x), int(h.y));
    h.holyTime += 1;
    if (h.holyTime > kCastDisplay) h.holyPhase = 2;
  } else if (h.holyPhase == 2 && g.play.menuState == MenuState::None) {
    h.holyTime += 1;
  }
}

// Keeps negative inputs in range: the fire spell's t / 4 - 3 is below zero for t under 12.
int positiveMod(int v, int m) { return ((v % m) + m) % m; }

// Additive strength of a spell: in over 32 frames, out over the last 32.
int spellAlpha(int t, int lifetime) {
  // E.g. with lifetime 128 the value rises over t 0..31, holds at 128, and falls from t 96, so t =
  // 120 gives 128 - 96 = 32.
  if (t < 32) return 4 * t;
  if (t >= lifetime - 32) return 128 - 4 * (t - (lifetime - 32));
  return 128;
}

}  // namespace

// Stops every skill and the spell at once; blessingPower returning to 0 also removes its figures
// from the top of the screen.
void clearHeroineSkills(Heroine& h) {
  h.healActive = 0;
  h.healTime = 0;
  h.blessingPhase = 0;
  h.blessingTime = 0;
  h.blessingPower = 0;
  h.blessingAge = 0;
  h.holyPhase = 0;
  h.holyTime = 0;
  h.spellActive = 0;
  h.spellTime = 0;
  h.spellPower = 0;
}

void runSkillEffects(Game& g) {
  runHeal(g);
  runBlessing(g);
  runHolyLightStep(g);
}

void drawAndAdvanceHolyLight(Game& g) {
  Heroine& h = g.heroine;
  if (h.holyPhase == 0) return;
  // holyFacing 0 sends the orb right; any other value sends it left.
  int dir = h.holyFacing == 0 ? 1 : -1;
  // Twenty-four cross cells, one per 8 timer units, so the cross stops showing from timer 192.
  int crossCell = int(h.holyTime / 8);
  if (crossCell < 24)
    g.dx.DrawGraph(int(h.x - 64 + (h.holyFacing == 0 ? 64 : 0)), int(h.y - 35), g.img.cross[size_t(crossCell)], 1);
  // The orb appears and moves one pixel per frame only from timer 117.
  if (h.holyTime < kHolyTravelFrom) return;
  h.holyX += float(dir);
  int k = int(h.holyTime - kHolyTravelFrom) / 4;
  // k counts 4-frame steps, so the light ends once k reaches 65, from timer 377.
  if (k > 64) {
    h.holyPhase = 0;
    h.holyTime = 0;
    return;
  }
  // Cells grow 0..31 and then shrink; k = 40 gives 23, and k = 64 gives 0 through the max.
  int cell = k <= 31 ? k : std::max(0, 63 - k);
  g.dx.DrawGraph(int(h.holyX - h.holyDrift), int(h.holyY), g.img.orb[size_t(cell)], 1);
}

void drawAndAdvanceSpell(Game& g) {
  Heroine& h = g.heroine;
  if (!h.spellActive) return;
  int t = int(h.spellTime);
  float dir = h.spellFacing == 0 ? 1.0f : -1.0f;
  bool turn = h.spellFacing != 0;
  int cx = int(h.spellX - h.spellDrift), cy = int(h.spellY);
  int lifetime = 128;
  // The book's look chooses the sprite, the lifetime and the motion: water stays in place and
  // lasts 256 frames, the others last 128.
  switch (h.weaponLook) {
    case LookFireBook: {
      blend(g, 2, spellAlpha(t, lifetime));
      // Three flames 16 px apart along the facing, each on an 8-cell cycle three cells off the
      // middle one; their scale grows with t from different bases.
      const int cells[3] = {positiveMod(t / 4 + 3, 8), positiveMod(t / 4, 8), positiveMod(t / 4 - 3, 8)};
      const int offsets[3] = {16, 0, -16};
      const double grow[3] = {0.4, 0.3, 0.1};
      for (int i = 0; i < 3; ++i)
        g.dx.DrawRotaGraph(cx + int(dir) * offsets[i], cy, t * 1.3 / 128 + grow[i], kRightAngle * dir,
                           g.img.blaster[size_t(cells[i])], 1, turn);
      h.spellX += 0.8f * dir;
      break;
    }
    case LookWaterBook:
      lifetime = 256;
      blend(g, 2, spellAlpha(t, lifetime));
      g.dx.DrawRotaGraph(cx, cy, 1.0, 0.0, g.img.waterSpell[size_t(positiveMod(t / 4, 4))], 1, turn);
      break;
    case LookWindBook:
      blend(g, 2, spellAlpha(t, lifetime));
      g.dx.DrawRotaGraph(cx, cy, t / 290.0 + 1, 0.0, g.img.tornado[size_t(positiveMod(t / 6, 4))], 1, turn);
      // Wind slows sideways as it rises faster: at t = 128 it moves 0 px across and 1.6 px up per
      // frame.
      h.spellX += (1.6f - h.spellTime / 80.0f) * dir;
      h.spellY -= h.spellTime / 80.0f;
      break;
    case LookThunderBook:
      blend(g, 2, spellAlpha(t, lifetime));
      g.dx.DrawRotaGraph(cx, cy, 2.0, 0.0, g.img.thunder[size_t(positiveMod(t / 8, 4))], 1, turn);
      h.spellX += 0.2f * dir;
      break;
    default:
      // The weapon changed under a flying spell: it vanishes.
      lifetime = 0;
      break;
  }
  blend(g, 0, 0);
  h.spellTime += 1;
  // The power is cleared together with the timer when the lifetime is reached.
  if (h.spellTime >= float(lifetime)) {
    h.spellActive = 0;
    h.spellPower = 0;
    h.spellTime = 0;
  }
}

}  // namespace morvu
