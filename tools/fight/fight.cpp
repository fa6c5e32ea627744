#include "fight.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "enemies/enemy_groups.h"
#include "platform/platform.h"
#include "play/heroine_attack.h"
#include "play/heroine_move.h"
#include "play/items.h"
#include "play/play_loop.h"
#include "play/stats.h"
#include "shell/game.h"
#include "world/bosses.h"
#include "world/stage.h"
#include "world/stage_catalogue.h"

namespace morvu {

namespace {

constexpr int kFramesPerSecond = 200;
// The lords strike only within some 64 px of her; the holy light reaches
// 86-140 px ahead of her. She keeps the boss inside that band.
constexpr float kNear = 92, kFar = 136;
constexpr float kMeleeReach = 48;
constexpr float kOverhead = 48;  // a boss this far above her centre flies over the light
constexpr int kHealBelowPercent = 40;
constexpr float kApproachFrom = 400;  // she enters this far west of the boss

// The best of each shop stock (0 town .. 3 snowfields): mace, book, knuckles,
// armour, shield, accessory rows of the item catalogue.
struct Gear {
  int weapon[3], armour, shield, accessory;
};
constexpr Gear kTierGear[4] = {
    {{6, 37, 68}, 3, 2, 6},
    {{11, 39, 70}, 6, 4, 9},
    {{16, 43, 73}, 9, 7, 15},
    {{18, 47, 75}, 12, 10, 18},
};

void spendPoints(HeroineStats& s, Build build) {
  struct Share {
    int32_t HeroineStats::* stat;
    int weight;
  };
  const Share cleric[] = {{&HeroineStats::baseINT, 3}, {&HeroineStats::baseDEX, 2}, {&HeroineStats::baseVIT, 1}};
  const Share fighter[] = {{&HeroineStats::baseSTR, 3}, {&HeroineStats::baseDEX, 2}, {&HeroineStats::baseVIT, 1}};
  const Share* shares = build == Build::Cleric ? cleric : fighter;
  for (;;) {
    const Share* next = nullptr;
    for (int i = 0; i < 3; ++i) {
      const Share& c = shares[i];
      if (!next || s.*c.stat * next->weight < s.*next->stat * c.weight) next = &c;
    }
    const int32_t cost = statCost(s.*next->stat);
    if (cost > s.statPoints) return;
    s.statPoints -= cost;
    s.*next->stat += 1;
  }
}

void makeHeroine(Game& g, const FightSetup& f) {
  Heroine& h = g.heroine;
  startNewHeroine(h, f.style, f.difficulty);
  HeroineStats& s = h.stats;
  s.level = f.level;
  s.statPoints = pointsEarnedUpTo(f.level, f.difficulty);
  spendPoints(s, f.build);
  const Gear& gear = kTierGear[std::clamp(f.shopTier, 0, 3)];
  s.weapon = gear.weapon[std::clamp(f.style, 0, 2)];
  s.armour = gear.armour;
  s.shield = gear.shield;
  s.accessory = gear.accessory;
  applyWeaponStyle(g);
  recomputeDerivedStats(h);
  recomputeMaxima(h);
  s.MHP = maxHPFor(s, h.derived);
  s.MSP = maxSPFor(s, h.derived);
  s.HP = s.MHP;
  s.SP = s.MSP;
}

EnemySlot* firstOfKind(Game& g, int kind) {
  for (EnemySlot& s : g.enemies.groups[size_t(kind)].slots)
    if (s.state != SlotFree) return &s;
  return nullptr;
}

// Only the one kind stays in the stage (the first of its group).
void clearAllBut(Game& g, int kind) {
  EnemySlot* keep = firstOfKind(g, kind);
  for (int k = 0; k < kKindCount; ++k)
    for (EnemySlot& s : g.enemies.groups[size_t(k)].slots)
      if (&s != keep) s.state = SlotFree;
}

bool enterBesideBoss(Game& g, const FightSetup& f, int stage) {
  setPendingEntry(g, 672, 192, 320);
  loadStage(g, stage);
  const EnemySlot* boss = firstOfKind(g, f.kind);
  const StageInfo* info = stageInfo(stage);
  if (!boss || !info) return false;
  const float herX = std::max(float(info->cameraMinX) + 40, boss->x - kApproachFrom);
  const float camera = std::clamp(herX - 320, float(info->cameraMinX), float(info->cameraMaxX));
  setPendingEntry(g, int32_t(camera), 192, int32_t(herX - camera));
  loadStage(g, stage);
  clearAllBut(g, f.kind);
  return firstOfKind(g, f.kind) != nullptr;
}

// One pad sample of a steady player: heal when low, bless once, then the
// tactic's distance and strike.
uint32_t decide(const Game& g, const FightSetup& f, const EnemySlot& boss, long frame) {
  const Heroine& h = g.heroine;
  const HeroineStats& s = h.stats;
  const ButtonMap& b = g.buttons;
  const float d = boss.x - g.world.cameraX - h.x;
  const float dist = std::fabs(d);
  const bool overhead = boss.y < h.y - kOverhead;  // a flier out of the light's reach
  const uint32_t toward = d >= 0 ? pad::kRight : pad::kLeft;
  const uint32_t away = d >= 0 ? pad::kLeft : pad::kRight;
  const uint32_t swing = frame % 2 ? b.attack() : 0;  // a fresh press every other sample
  const bool facingBoss = (h.facing == 0) == (d >= 0);
  const bool free = !h.attacking && skillsReleased(h) && !h.healActive && h.holyPhase != 1 && h.blessingPhase != 1;
  // In the air she strikes at a flier within reach, else steers at it.
  if (h.airState != 0) return toward | b.jump() | (overhead && dist < kMeleeReach + 24 ? swing : 0);
  if (!free && h.attacking) return swing | (h.attackStep >= 2 ? toward : 0);
  if (!free) return 0;
  if (s.HP * 100 < s.MHP * kHealBelowPercent && s.SP >= healCost(s.MSP)) return b.skill();
  if (h.blessingPhase == 0 && s.SP >= blessingCost(h.derived.INT) + holyLightCost(s.MSP)) return b.skill() | toward;
  if (f.tactic == Tactic::Melee || overhead) {
    if (dist > kMeleeReach) return toward;
    if (!facingBoss) return toward;
    if (overhead) return frame % 8 == 0 ? b.jump() : 0;  // leap at it
    return swing;
  }
  const bool cornered = (away == pad::kLeft && h.x < 40) || (away == pad::kRight && h.x > 600);
  if (dist < kNear) return cornered ? toward | b.jump() : away;
  if (dist > kFar) return toward;
  if (!facingBoss) return toward;
  if (s.SP >= holyLightCost(s.MSP)) return b.skill() | pad::kUp;
  return pad::kDown;  // rest for SP while the boss keeps its distance
}

}  // namespace

FightResult runFight(const std::string& gameDir, const FightSetup& f) {
  FightResult result;
  PlatformOptions po;
  po.headless = true;
  po.noDrawing = true;
  po.root = gameDir;
  po.prefetch = false;
  po.maxSamples = 0;  // the harness samples the pad itself: the defeat screen ends at once
  Platform dx(po);
  if (dx.DxLib_Init() == -1) return result;
  auto game = std::make_unique<Game>(dx);
  Game& g = *game;
  g.options.controlsSeen = true;
  for (uint32_t i = 0; i < f.seed * 97; ++i) g.rng.draw();
  const Boss* boss = bossOfKind(f.kind);
  const int stage = f.stage ? f.stage : boss ? boss->stage : 0;
  makeHeroine(g, f);
  if (!enterBesideBoss(g, f, stage)) return result;
  const int32_t bossHp = firstOfKind(g, f.kind)->hp;
  const long last = long(f.maxSeconds) * kFramesPerSecond;
  long frame = 0;
  for (; frame < last; ++frame) {
    EnemySlot* target = firstOfKind(g, f.kind);
    if (!target || target->state == SlotDying) {
      result.won = true;
      break;
    }
    g.play.defeatedBy = -1;
    g.pad.sample(decide(g, f, *target, frame));
    const int8_t stageBefore = g.world.stageId;
    const FrameEnd end = playOneFrame(g);
    if (g.play.defeatedBy >= 0) {
      result.defeats = 1;
      break;
    }
    // A fall into a pit enters the stage again: take the others away again.
    if (end == FrameEnd::CutShort && g.world.stageId == stageBefore) clearAllBut(g, f.kind);
    if (g.play.menuState != MenuState::None) g.play.menuState = MenuState::None;  // a level-up's screen
    if (f.trace && frame % 100 == 0 && (target = firstOfKind(g, f.kind)))
      std::fprintf(stderr, "%6.1f s  her x %4.0f y %3.0f HP %5d SP %4d  boss dx %5.0f dy %4.0f hp %7d\n",
                   double(frame) / kFramesPerSecond, g.heroine.x, g.heroine.y, g.heroine.stats.HP,
                   g.heroine.stats.SP, target->x - g.world.cameraX - g.heroine.x, target->y - g.heroine.y,
                   target->hp);
  }
  result.seconds = double(frame) / kFramesPerSecond;
  const HeroineStats& s = g.heroine.stats;
  result.hpLeftPercent = s.MHP > 0 ? int(int64_t(s.HP) * 100 / s.MHP) : 0;
  const EnemySlot* target = firstOfKind(g, f.kind);
  result.bossHpLeftPercent = target && !result.won && bossHp > 0 ? int(int64_t(target->hp) * 100 / bossHp) : 0;
  return result;
}

FightSeries runFights(const std::string& gameDir, FightSetup setup, int trials) {
  FightSeries series;
  series.trials = trials;
  double total = 0;
  for (int t = 1; t <= trials; ++t) {
    setup.seed = uint32_t(t);
    const FightResult r = runFight(gameDir, setup);
    if (r.won) {
      series.wins += 1;
      total += r.seconds;
    }
  }
  series.meanWinSeconds = series.wins ? total / series.wins : 0;
  return series;
}

}  // namespace morvu
