// The heroine's hits on an enemy (holy light, book spell, melee swing), the
// kill and its reward, and the damage rule for an enemy's hits on her.
#include <cmath>
#include <limits>

#include "enemies/combat.h"
#include "play/items.h"
#include "play/stats.h"
#include "platform/platform.h"
#include "play/heroine_move.h"
#include "shell/game.h"
#include "world/bosses.h"
#include "world/gates.h"

namespace morvu {

// Standard, large and rooted windows. Spell tables are indexed by element
// 1 (fire) to 4 (thunder); entry 0 is unused.
const HitRules kStandardHits = {40, 40, 0, 128, 7, {0, 39, 39, 64, 64}, {0, -64, -64, -120, -270},
                                {0, 96, 96, 152, 270}, 0.22, 0.44, 28, 64, 23, 16, true};
const HitRules kLargeHits = {30, 120, 0, 160, 13, {0, 32, 32, 64, 64}, {0, -64, -64, -120, -270},
                             {0, 64, 64, 120, 270}, 0.2, 0.4, 56, 128, 23, -32, true};
const HitRules kRootedHits = {30, 60, -128, 128, 0, {0, 32, 32, 64, 64}, {0, -64, -64, -120, -270},
                              {0, 64, 64, 120, 240}, 0.2, 0.4, 28, 64, 23, 0, false};

namespace {

constexpr int32_t kCriticalMark = 100000;  // a damage number above this is a critical hit
constexpr int kPopupHoldOff = 20;          // frames before a slot's next number may be written
constexpr int kSealBrokenFrames = 600;     // 3 s

// A hit may only write the next damage-number entry when it is free or has
// been showing for more than 20 frames; this is what spaces hits out.
bool nextPopupFree(const EnemySlot& s) {
  int32_t age = s.popupAge[size_t(s.popupNext)];
  return age == 0 || age > kPopupHoldOff;
}

int32_t addCapped(int32_t a, int32_t b) {
  int64_t sum = int64_t(a) + b;
  return sum > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : int32_t(sum);
}

void provoke(EnemySlot& s, bool full) {
  if (full) startSpecialAttack(s);
  else {
    s.attacking = 1;
    s.speed = std::fabs(s.speed);
  }
}

// The bookkeeping every hit shares: sound, damage, the kill and its reward,
// and the damage number (0 shows MISS).
void landHit(const CombatView& v, EnemySlot& s, int32_t damage, bool critical) {
  Game& g = v.g;
  if (damage > 0) g.dx.PlaySoundMem(g.snd.hit, 1, 1);
  s.hp -= critical ? damage - kCriticalMark : damage;
  if (s.hp < 1) {
    s.state = SlotDying;
    s.dyingFrame = 0;
    HeroineStats& st = g.heroine.stats;
    if (const Boss* boss = bossOfKind(v.kind)) {
      st.progress.bossesBeaten |= bossBit(v.kind);
      if (boss->required && kGatesEnforced) showPlayNotice(g, Txt::PlaySealBroken, kSealBrokenFrames);
    }
    st.exp = addCapped(st.exp, v.p.exp);
    st.money = addCapped(st.money, v.p.money);
  }
  const size_t i = size_t(s.popupNext);
  s.popupValue[i] = damage;
  s.popupAge[i] += 1;  // an entry still showing goes on from its age
  s.popupNext = int8_t((s.popupNext + 1) % kPopups);
}

struct Offence {
  int32_t B, DEX, LUK, MATK;
};
Offence offenceOf(const Heroine& h) {
  return {h.blessingPower, h.derived.DEX, h.derived.LUK, magicAttackFigure(h.derived.INT)};
}

// Magic misses, provokes and criticals the same way for the light and the books.
// Returns false on a miss (damage stays 0).
bool magicLands(const CombatView& v, EnemySlot& s, const Offence& o, int provokeOneIn, bool fullProvoke) {
  if (randomR(v.g) < 2 * (v.p.flee - (o.DEX + o.B + 10))) return false;
  if (provokeOneIn > 0 && v.g.rng.draw() % provokeOneIn == 0 && s.attacking == 0) provoke(s, fullProvoke);
  return true;
}

void holyLight(const CombatView& v, EnemySlot& s, const HitRules& rules, const Offence& o) {
  const Heroine& h = v.h;
  if (s.areaHitCount > 0 && s.areaHitCount < rules.holyLastHit + 1) s.areaHitCount += 1;
  const float X = h.holyX - h.holyDrift, Y = h.holyY;
  const float sx = s.x - v.cameraX;
  const bool inside = sx + 32 > X && sx - 32 < X + 64 && Y + rules.holyTop < s.y && s.y < Y + rules.holyBottom;
  const int c = s.areaHitCount;
  if (!inside || !(c == 0 || (c % rules.holySpacing == 0 && c <= rules.holyLastHit))) return;
  s.areaHitCount += 1;
  int32_t damage = int32_t(randomFactor(v.g, 80, 120) * o.MATK);
  bool critical = false;
  if (!magicLands(v, s, o, rules.holyProvoke, rules.fullProvoke)) damage = 0;
  else if (randomR(v.g) < o.LUK / 2 + 3) {
    damage = int32_t(randomFactor(v.g, 70, 130) * (2 * o.MATK)) + kCriticalMark;
    critical = true;
  }
  landHit(v, s, damage, critical);
}

void bookSpell(const CombatView& v, EnemySlot& s, const HitRules& rules, const Offence& o) {
  const Heroine& h = v.h;
  const int element = h.weaponLook;
  if (!isBookLook(element)) return;
  const float X = h.spellX - h.spellDrift, Y = h.spellY;
  const float sx = s.x - v.cameraX;
  const float half = rules.spellHalfWidth[element];
  if (!(sx - 32 < X + half && sx + 32 > X - half)) return;
  if (!(Y + rules.spellTop[element] < s.y && s.y < Y + rules.spellBottom[element])) return;
  static constexpr double kF[5] = {0, 0.4, 0, 0.3, 0.4};
  static constexpr double kG[5] = {0, 0.8, 0, 0.6, 1.2};
  const double f = element == LookWaterBook ? rules.waterF : kF[element];
  const double gc = element == LookWaterBook ? rules.waterG : kG[element];
  int32_t damage = int32_t(randomFactor(v.g, 80, 120) * f * o.MATK);
  bool critical = false;
  if (!magicLands(v, s, o, 7, rules.fullProvoke)) damage = 0;
  else if (randomR(v.g) < o.LUK / 2 + (element == LookWindBook ? 33 : 3)) {
    damage = int32_t(randomFactor(v.g, 70, element == LookThunderBook ? 150 : 130) * gc * o.MATK) +
             kCriticalMark;
    critical = true;
  }
  landHit(v, s, damage, critical);
}

void meleeSwing(const CombatView& v, EnemySlot& s, const HitRules& rules, const Offence& o) {
  const Heroine& h = v.h;
  const bool air = h.attackForm == FormAir;
  const float zoneLeft = h.facing == 0 ? v.hx + 32 : v.hx - 96;
  const float sx = s.x - v.cameraX;
  if (!(sx - rules.meleeHalfSpan < zoneLeft + 64 && sx + rules.meleeHalfSpan > zoneLeft)) return;
  const float bottom = v.hy + rules.meleeBottom + (air ? rules.airReach : rules.groundReach);
  if (!(v.hy - 64 < s.y && s.y < bottom)) return;
  const int32_t STR = h.derived.STR + o.B;
  const int32_t atkw = wornWeapon(h).power + h.stats.level + 30 + (o.DEX + o.B) + 3 * STR + (STR / 6) * (STR / 6);
  const float factor = v.g.enemies.combat.weaponFactor;
  int32_t damage = int32_t(randomFactor(v.g, 90, 110) * factor * atkw);
  bool critical = false;
  if (randomR(v.g) < 2 * (v.p.flee - (o.DEX + o.B))) {
    damage = 0;
  } else {
    if (v.g.rng.draw() % 40 < h.attackForm + 1 && s.attacking == 0) provoke(s, rules.fullProvoke);
    if (h.attackForm == FormLast && v.g.rng.draw() % 40 < 13 && s.attacking == 0) provoke(s, rules.fullProvoke);
    if (randomR(v.g) < o.LUK / 2 + 3) {
      damage = int32_t(randomFactor(v.g, 70, 130) * 2 * factor * atkw) + kCriticalMark;
      critical = true;
    }
  }
  landHit(v, s, damage, critical);
}

}  // namespace

int randomR(Game& g) { return (g.play.frameCounter % 101 + g.rng.draw() % 101) % 101; }

double randomFactor(Game& g, int lo, int hi) { return (g.rng.draw() % (hi - lo + 1) + lo) / 100.0; }

void startSpecialAttack(EnemySlot& s) {
  s.attacking = 1;
  s.attackTimer = 0;
  s.speed = std::fabs(s.speed);
}

void takeHeroineHits(const CombatView& v, EnemySlot& s, int j, const HitRules& rules) {
  const Heroine& h = v.h;
  const Offence o = offenceOf(h);
  if (h.holyPhase != 0 && s.state == SlotActive && nextPopupFree(s)) holyLight(v, s, rules, o);
  if (h.spellActive == 1 && j == v.frame % 32 && s.state == SlotActive && nextPopupFree(s))
    bookSpell(v, s, rules, o);
  if (h.hitActive != h.hitActivePrev && s.state == SlotActive && nextPopupFree(s)) meleeSwing(v, s, rules, o);
}

void strikeHeroine(const CombatView& v, double k1, double k2, double e) {
  Game& g = v.g;
  const Heroine& h = v.h;
  // Just hurt, she cannot be hurt again until she has recovered: a foe in
  // contact would otherwise drain her faster than a player can react.
  if (h.hurtTimer > 0) return;
  const int32_t def = defenceFigure(h.stats.baseVIT, h.stats.level, h.derived.defTotal);
  int32_t damage = int32_t(randomFactor(g, 90, 110) * k2 * (k1 * v.p.atk - def));
  if (randomR(g) < (h.derived.AGI - v.p.hit) * e && randomR(g) > 7) damage = 0;
  if (damage < 0) damage = 0;
  heroineTakesHit(g, damage);
  if (damage > 0) g.heroine.hurtTimer = kHitRecoveryFrames;
}

}  // namespace morvu
