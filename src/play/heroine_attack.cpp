/*
 * Runs the heroine's melee swings, book spells and three skills from pad input. startGroundActions
 * or startAirStrike begins a swing and queues combo steps. Each frame, advanceGroundSwing moves
 * attackTime on by attackStepOf, passing air forms to advanceAirStrike. As the timer crosses set
 * values it fires sounds, the book spell and the lunge, then moves on or ends according to kCombo.
 * updateStrikingWindow then sets hitActive from the window of the worn weapon's look.
 */
#include "play/heroine_attack.h"

#include <array>
#include <limits>

#include "platform/platform.h"
#include "play/heroine_move.h"
#include "shell/game.h"
#include "world/tile_map.h"

namespace morvu {
namespace {

constexpr float kLungePush = 3.0f;     // px/frame at the start of the last hit
constexpr float kLungeDecay = 0.05f;   // px/frame lost per frame
constexpr float kLungeFrom = 81;       // swing timer value the push starts at
// A bound never reached: a window with no end, or a combo form that never moves on.
constexpr float kOpen = std::numeric_limits<float>::infinity();

// The ground combo: when each hit sounds, when it may move on to the next hit
// (if the player asked for it), and when it ends.
struct ComboForm {
  float soundAt;
  float moveOnFrom;
  int8_t moveOnStep;  // attackStep that moves on
  float endAt;
};
// Each row is soundAt, moveOnFrom, moveOnStep, endAt: the first hit moves on from timer 75 if
// attackStep is 1, otherwise ends at 95; the last row never moves on.
constexpr std::array<ComboForm, 4> kCombo = {{
    {45, 75, 1, 95},
    {45, 75, 2, 75},
    {80, 90, 3, 152},
    {90, kOpen, 0, 144},
}};
constexpr float kAirSoundAt = 30, kAirEndAt = 66;
constexpr float kSpellAt = 90;  // last-hit timer value that casts the book spell

// The book spells, by element 1..4: cost MSP / divisor + base, and where the
// spell starts relative to her (x mirrored when she faces left).
struct BookSpell {
  int32_t divisorRight, divisorLeft, base;
  float dx, dy;
};
constexpr std::array<BookSpell, 4> kBookSpells = {{
    {58, 54, 7, 32, -10},   // fire
    {56, 52, 7, 64, 0},     // water
    {54, 50, 8, 32, 0},     // wind
    {52, 48, 9, 64, -199},  // thunder
}};

// Striking windows: up to two spans [from, to) of the swing timer.
struct Span {
  float from, to;
};
struct Window {
  Span first, second;
};
constexpr Window kNever{{kOpen, kOpen}, {kOpen, kOpen}};
constexpr Window window(float from) { return {{from, kOpen}, {kOpen, kOpen}}; }

const Window& windowOf(int32_t look, int form) {
  static constexpr std::array<Window, 5> kMace = {window(45), window(45), window(80), window(90), window(30)};
  static constexpr std::array<Window, 5> kFists = {window(45), Window{{15, 55}, {kOpen, kOpen}},
                                                   Window{{64, 96}, {128, kOpen}}, Window{{63, 99}, {kOpen, kOpen}},
                                                   window(30)};
  // The air strike uses slot 4; FormAirEnded (-1) and any other form outside 0..3 and 17 get
  // kNever, whose windows never open.
  int i = form == FormAir ? 4 : form;
  if (i < 0 || i > 4) return kNever;
  return look == LookKnuckles ? kFists[size_t(i)] : kMace[size_t(i)];
}

bool held(const Game& g, uint32_t bits) { return (g.pad.held & bits) != 0; }
bool pressed(const Game& g, uint32_t bits) { return (g.pad.pressed & bits) != 0; }
// The timer passed `value` in this frame's advance.
bool reached(float before, float after, float value) { return before < value && after >= value; }

void playOnce(Game& g, int sound) { g.dx.PlaySoundMem(sound, 1, 1); }
int swingSound(const Game& g) { return g.heroine.weaponLook == LookKnuckles ? g.snd.fistSwing : g.snd.swing; }

void startSwing(Game& g, int8_t form) {
  Heroine& h = g.heroine;
  h.attacking = 1;
  h.attackTime = 0;
  // Clearing pressed keeps the same press from also queueing a combo step further down
  // startGroundActions.
  g.pad.pressed = 0;
  h.comboQueued = 0;
  h.attackStep = form;
  h.attackForm = form;
}

void endSwing(Heroine& h, int8_t formAfter) {
  cancelHeroineAttack(h);
  h.attackForm = formAfter;
}

void moveOn(Heroine& h, int8_t form) {
  h.attackForm = form;
  h.attackTime = 0;
  h.comboQueued = 0;
  if (form == FormLast) {
    // Reaching the last hit through the combo sets the lunge from facing, as starting it directly
    // does from the held direction.
    h.lungeSpeed = h.facing == 0 ? kLungePush : -kLungePush;
    h.lungeDecay = kLungeDecay;
  }
}

void castBookSpell(Game& g) {
  Heroine& h = g.heroine;
  if (!isBookLook(h.weaponLook)) return;
  int32_t cost = spellCost(h.weaponLook, h.facing, h.stats.MSP);
  // Short on SP, nothing is cast and the swing goes on without it.
  if (h.stats.SP < cost) return;
  static constexpr std::array<int SoundBank::*, 4> kSounds = {&SoundBank::fire, &SoundBank::water,
                                                               &SoundBank::tornado, &SoundBank::thunder};
  const BookSpell& spell = kBookSpells[size_t(h.weaponLook - 1)];
  playOnce(g, g.snd.*kSounds[size_t(h.weaponLook - 1)]);
  h.spellActive = 1;
  h.spellTime = 0;
  h.spellDrift = 0;
  h.stats.SP -= cost;
  h.spellPower = h.derived.INT / 3 + 10;
  h.spellFacing = h.facing;
  h.spellX = h.facing == 0 ? h.x + spell.dx : h.x - spell.dx;
  h.spellY = h.y + spell.dy;
}

// The last hit pushes her forward (books stand still); the camera mode is
// chosen first, as for walking, so the push moves the view or her.
void lunge(Game& g) {
  Heroine& h = g.heroine;
  const WorldState& w = g.world;
  // Between the camera limits the view scrolls under her; at a limit she moves instead, unless she
  // is on the far side of centre moving back, where she is set to x 320 and the view takes over.
  if (w.cameraX > float(w.cameraMinX) && w.cameraX < float(w.cameraMaxX)) {
    h.atScrollEdge = 0;
  } else if (w.cameraX >= float(w.cameraMaxX)) {
    if (h.x > 320 || h.lungeSpeed >= 0) {
      h.atScrollEdge = 1;
    } else {
      h.x = 320;
      h.atScrollEdge = 0;
    }
  } else {
    if (h.x < 320 || h.lungeSpeed <= 0) {
      h.atScrollEdge = 1;
    } else {
      h.x = 320;
      h.atScrollEdge = 0;
    }
  }
  // Books skip the move, but the lunge speed still changes below.
  if (!isBookLook(h.weaponLook))
    moveBox(g, h.x, h.y, h.vy, h.lungeSpeed, 0, kHeroineWidth, kHeroineHeight, h.airState, CodeHeroinePush, 0);
  // It goes on changing past 0 in the last frames of the swing.
  if (h.facing == 0) h.lungeSpeed -= h.lungeDecay;
  else h.lungeSpeed += h.lungeDecay;
}

void castHeal(Game& g) {
  Heroine& h = g.heroine;
  playOnce(g, g.snd.skill);
  h.healActive = 1;
  h.healTime = 0;
  h.stats.SP -= healCost(h.stats.MSP);
}

void castBlessing(Game& g) {
  Heroine& h = g.heroine;
  playOnce(g, g.snd.skill);
  h.blessingPhase = 1;
  h.blessingTime = 0;
  h.stats.SP -= blessingCost(h.derived.INT);
  h.blessingPower = h.derived.INT / 5 + 5;
}

void castHolyLight(Game& g) {
  Heroine& h = g.heroine;
  playOnce(g, g.snd.skill);
  h.holyPhase = 1;
  h.holyTime = 0;
  h.holyDrift = 0;
  h.stats.SP -= holyLightCost(h.stats.MSP);
  h.holyPower = h.derived.INT / 3 + 10;
  h.holyFacing = h.facing;
  // The light's left edge is at her x facing right and 64 pixels behind her facing left.
  h.holyX = h.x - 64 + (h.facing == 0 ? 64 : 0);
  h.holyY = h.y - 35;
  // Every enemy may be struck again by the new light.
  for (EnemyGroup& group : g.enemies.groups)
    for (EnemySlot& slot : group.slots) slot.areaHitCount = 0;
}

}  // namespace

float attackStepOf(const Heroine& h) {
  // AGI adds 1/170 per point; the look term (look + 99) / 100 is integer, so look 0 adds nothing
  // and looks 1..5 add 0.2: AGI 34 with knuckles gives 1 + 0.2 + 0.2 = 1.4.
  return 1.0f + float(h.derived.AGI) / 170.0f + float((h.weaponLook + 99) / 100) / 5.0f;
}

int32_t spellCost(int32_t look, int8_t facing, int32_t MSP) {
  if (!isBookLook(look)) return 0;
  const BookSpell& s = kBookSpells[size_t(look - 1)];
  // Fire with MSP 540 costs 540/58 + 7 = 16 facing right and 540/54 + 7 = 17 facing left.
  return MSP / (facing == 0 ? s.divisorRight : s.divisorLeft) + s.base;
}
int32_t healCost(int32_t MSP) { return MSP / 24 + 30; }
int32_t blessingCost(int32_t INT) { return INT / 5 * 4 + 40; }
int32_t holyLightCost(int32_t MSP) { return MSP / 27 + 18; }

void startGroundActions(Game& g) {
  Heroine& h = g.heroine;
  bool left = held(g, pad::kLeft), right = held(g, pad::kRight), up = held(g, pad::kUp);
  bool attackPressed = pressed(g, g.buttons.attack());
  bool canSwing = !h.attacking && !h.crouching && skillsReleased(h);

  // Attack with a direction held starts straight at the last hit, lunging the held way.
  if ((left || right) && attackPressed && canSwing) {
    startSwing(g, FormLast);
    h.lungeSpeed = left ? -kLungePush : kLungePush;
    h.lungeDecay = kLungeDecay;
  } else if (attackPressed && canSwing) {
    startSwing(g, FormFirst);
  }
  // A further press deepens the combo once per swing; asking past the second hit also needs the
  // facing direction held.
  if (pressed(g, g.buttons.attack()) && h.attacking && !h.comboQueued) {
    bool facingHeld = h.facing == 1 ? left : right;
    if (h.attackStep < 2 || facingHeld) {
      h.comboQueued = 1;
      h.attackStep += 1;
    }
  }

  // Skills need the skill button held, standing, not swinging and no heal running; direction picks
  // the skill (none heal, sideways blessing, up holy light), each also waiting on the others'
  // phases and enough SP.
  if (!held(g, g.buttons.skill()) || h.crouching || h.attacking || h.healActive) return;
  HeroineStats& s = h.stats;
  if (!left && !right && !up && h.blessingPhase != 1 && h.holyPhase != 1 && s.SP >= healCost(s.MSP))
    castHeal(g);
  if ((left || right) && !h.healActive && h.blessingPhase == 0 && h.holyPhase != 1 &&
      s.SP >= blessingCost(h.derived.INT))
    castBlessing(g);
  if (up && !h.healActive && h.blessingPhase != 1 && h.holyPhase == 0 && s.SP >= holyLightCost(s.MSP))
    castHolyLight(g);
}

void startAirStrike(Game& g) {
  Heroine& h = g.heroine;
  if (pressed(g, g.buttons.attack()) && !h.attacking && !h.crouching && skillsReleased(h)) startSwing(g, FormAir);
}

void advanceGroundSwing(Game& g) {
  Heroine& h = g.heroine;
  if (h.attackForm < FormFirst || h.attackForm > FormLast) {
    advanceAirStrike(g);
    return;
  }
  const ComboForm& form = kCombo[size_t(h.attackForm)];
  float before = h.attackTime;
  h.attackTime += attackStepOf(h);
  float t = h.attackTime;
  if (reached(before, t, form.soundAt)) playOnce(g, swingSound(g));

  if (h.attackForm == FormLast) {
    if (reached(before, t, kSpellAt)) castBookSpell(g);
    // The push runs every frame from timer 81 on while lungeDecay is positive.
    if (t >= kLungeFrom && h.lungeDecay > 0) lunge(g);
  }
  // Moving on is tested before ending: the third hit moves on from 90, well before its end at 152,
  // when the last hit was asked for.
  if (t >= form.moveOnFrom && h.attackStep == form.moveOnStep) moveOn(h, int8_t(h.attackForm + 1));
  else if (t >= form.endAt) endSwing(h, FormFirst);
}

void advanceAirStrike(Game& g) {
  Heroine& h = g.heroine;
  float before = h.attackTime;
  h.attackTime += attackStepOf(h);
  if (reached(before, h.attackTime, kAirSoundAt)) playOnce(g, swingSound(g));
  if (h.attackTime >= kAirEndAt) endSwing(h, FormAirEnded);
}

bool strikingWindowOpen(int32_t look, int form, float t) {
  const Window& w = windowOf(look, form);
  return (t >= w.first.from && t < w.first.to) || (t >= w.second.from && t < w.second.to);
}

float strikingWindowStart(int32_t look, int form) { return windowOf(look, form).first.from; }

void updateStrikingWindow(Heroine& h) {
  // Before the window's first start both flags are cleared together, so the first open frame shows
  // hitActive 1 with hitActivePrev 0.
  if (h.attackTime < strikingWindowStart(h.weaponLook, h.attackForm)) {
    h.hitActive = 0;
    h.hitActivePrev = 0;
    return;
  }
  h.hitActivePrev = h.hitActive;
  h.hitActive = strikingWindowOpen(h.weaponLook, h.attackForm, h.attackTime) ? 1 : 0;
}

}  // namespace morvu
