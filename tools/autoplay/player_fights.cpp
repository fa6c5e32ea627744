// Fighting and looking after herself: which enemy to face, the gallery's
// wanted kinds, heal, blessing and holy light, rests, level-up points and the
// shops' best buy.
#include <algorithm>
#include <cmath>

#include "enemies/combat_params.h"
#include "play/heroine_attack.h"
#include "play/items.h"
#include "play/shop.h"
#include "play/stats.h"
#include "player_state.h"
#include "shell/pad.h"

namespace morvu::bot {

// In a gallery run: the nearest enemy in the stage of a kind the gallery lacks.
bool Player::galleryTarget(const Game& g, float& x, int* kindOut) const {
  // Not on a grinding trip out of the stage and straight back: those kinds
  // are met when the route comes to them.
  if (!opt_.gallery || returning_) return false;
  float best = 1e9f;
  for (int k = 0; k < kKindCount; ++k) {
    if (g.galleryFlags[size_t(k)] || skippedKind_[size_t(k)]) continue;
    for (const EnemySlot& e : g.enemies.groups[size_t(k)].slots) {
      if (e.state != SlotActive && e.state != SlotPlaced) continue;
      if (e.y > 480 || e.y < -200) continue;  // fell out of the stage
      float d = std::fabs(e.x - herX(g));
      if (d < best) {
        best = d, x = e.x;
        if (kindOut) *kindOut = k;
      }
    }
  }
  return best < 1e9f;
}

// The best upgrade she can afford at the town's counters: armour and shield
// first (what she lacks most is staying power), then her weapon, then an
// accessory; within a category the strongest item.
Player::Purchase Player::bestPurchase(const Game& g, int onlySpot) const {
  const HeroineStats& s = g.heroine.stats;
  const int weaponCategory = opt_.style == 1 ? 4 : opt_.style == 2 ? 5 : 0;
  const int order[] = {1, 2, weaponCategory, 3};
  for (int category : order) {
    Purchase best;
    int bestValue = 0;
    for (int spot = 0; spot < kServiceSpots; ++spot) {
      if (!g.world.spots[size_t(spot)].active || (onlySpot >= 0 && spot != onlySpot)) continue;
      ShopList list = shopList(category, spot);
      int worn = wornRow(s, list.table);
      // Judged by what she would be wearing it (ATK and DEF as the status
      // shows them), not by the catalogue's raw numbers: a weapon's power
      // counts for less than a bonus to DEX for a clumsy hand, and the reverse.
      auto valueOf = [&](int item) {
        const ItemRecord& it = itemRecord(list.table, item);
        Figures f = shopPreview(g.heroine, list.table, item);
        return f.atk + f.def + it.mhp / 4 + 2 * it.agi;
      };
      int nowValue = valueOf(worn);
      for (int row = 0; row < list.count; ++row) {
        int value = valueOf(list.first + row);
        if (list.first + row == worn || value <= nowValue || value <= bestValue) continue;
        if (shopCost(s, list.table, list.first + row) > s.money) continue;
        bestValue = value;
        best = {spot, category, row};
      }
    }
    if (best.spot >= 0) return best;
  }
  return {};
}

uint32_t Player::shop(Game& g) {
  const PlayState& p = g.play;
  if (p.shopDialog != 0) {
    // The confirm dialog starts on NO (answer 1): over to YES first; a too-poor notice just closes.
    if (p.shopDialog == ShopConfirm && p.shopAnswer != 0) return tap(pad::kLeft);
    return tap(g.buttons.confirm());
  }
  Purchase want = bestPurchase(g, p.shopStock);
  if (want.spot < 0) {
    if (p.shopRow != kShopExitRow) return tap(g.buttons.cancel());
    return tap(g.buttons.confirm());
  }
  if (p.shopCategory != want.category) return tap(pad::kRight);
  if (p.shopRow < want.row) return tap(pad::kDown);
  if (p.shopRow > want.row) return tap(pad::kUp);
  return tap(g.buttons.confirm());
}

// Level-up points: DEX first while she misses the quicker kinds of the stage
// too often (a swing misses when a draw falls below twice the kind's flee
// less her DEX), VIT kept at a third of DEX so that she lives to swing; then
// STR, VIT and DEX at shares of each other.
int Player::dexWanted(const Game& g) const {
  int want = 20 + g.heroine.stats.level;
  for (int k = 0; k < kKindCount; ++k) {
    int flee = combatParams(k).flee;
    if (flee > 100) continue;  // out of reach of points alone: passed by, not fought
    for (const EnemySlot& e : g.enemies.groups[size_t(k)].slots)
      if (e.state == SlotActive || e.state == SlotPlaced) want = std::max(want, flee - 20);
  }
  return std::min(want, 100);
}

uint32_t Player::statusScreen(Game& g) {
  const HeroineStats& s = g.heroine.stats;
  int target = kStatusExitRow;
  struct Choice { int row; int32_t base; int weight; };
  const Choice choices[] = {{0, s.baseSTR, 3}, {2, s.baseVIT, 2}, {4, s.baseDEX, 2}};
  double best = 1e9;
  const int dex = g.heroine.derived.DEX;
  if (dex < dexWanted(g) && statCost(s.baseDEX) <= s.statPoints) {
    best = -1;
    target = s.baseVIT * 3 < s.baseDEX && statCost(s.baseVIT) <= s.statPoints ? 2 : 4;
  }
  for (const Choice& c : choices) {
    if (statCost(c.base) > s.statPoints) continue;
    double need = double(c.base) / c.weight;
    if (need < best) best = need, target = c.row;
  }
  int cursor = g.play.menuCursor;
  if (cursor < target) return tap(pad::kDown);
  if (cursor > target) return tap(pad::kUp);
  return tap(g.buttons.confirm());
}

// The share of her swings that land on a kind, with the blessing in force.
double Player::hitChance(const Game& g, int kind) const {
  const Heroine& h = g.heroine;
  double missing = 2.0 * (combatParams(kind).flee - (h.derived.DEX + h.blessingPower));
  return std::clamp(1.0 - missing / 101.0, 0.0, 1.0);
}

bool Player::enemyWithin(const Game& g, float range) const {
  float x = herX(g);
  for (int k = 0; k < kKindCount; ++k)
    for (const EnemySlot& e : g.enemies.groups[size_t(k)].slots)
      if (e.state == SlotActive && std::fabs(e.x - x) < range && e.y > g.heroine.y - 200 && e.y < 480) return true;
  return false;
}

bool Player::stageEmpty(const Game& g) const {
  for (int k = 0; k < kKindCount; ++k)
    for (const EnemySlot& e : g.enemies.groups[size_t(k)].slots)
      if (e.state == SlotActive || e.state == SlotPlaced) return false;
  return true;
}

// Crouches (HP and SP come back several times faster) after a hard fight
// with nothing awake near by, and in a stage without enemies until she is
// whole again before she goes on.
bool Player::rest(Game& g) {
  const Heroine& h = g.heroine;
  const HeroineStats& s = h.stats;
  if (wantsDefeat(g, kBesideWanted) || h.airState == 2 || h.attacking) return resting_ = false;
  const bool empty = stageEmpty(g);
  if (resting_ && s.HP < restHP_) {
    // Something reaches her where she crouches: get up and deal with it.
    resting_ = false;
    noRestUntil_ = g.play.frameCounter + 1500;
  }
  restHP_ = s.HP;
  if (!empty && g.play.frameCounter < noRestUntil_) return false;
  if (!resting_) {
    bool hurt = s.HP * 100 < s.MHP * 55 || (s.SP < healCost(s.MSP) && s.HP * 100 < s.MHP * 80);
    bool whole = s.HP >= s.MHP && s.SP >= s.MSP;
    resting_ = empty ? !whole : hurt && !enemyWithin(g, 260);
  } else {
    bool done = empty ? s.HP >= s.MHP && s.SP >= s.MSP
                      : s.HP * 100 >= s.MHP * 95 && s.SP * 100 >= s.MSP * 60;
    if (done || (!empty && enemyWithin(g, 160))) resting_ = false;
  }
  if (!resting_) return false;
  lastProgressFrame_ = g.play.frameCounter;
  return true;
}

uint32_t Player::fight(Game& g, bool& busy) {
  const Heroine& h = g.heroine;
  const HeroineStats& s = h.stats;
  busy = false;
  float x = herX(g);
  // The nearest awake enemy at her height.
  float bestDx = 1e9f;
  int bestWidth = 0;
  float wantedX = 0;
  const bool waiting = galleryTarget(g, wantedX) && std::fabs(wantedX - x) < 200;
  for (int k = 0; k < kKindCount; ++k) {
    const EnemyKind& kind = enemyKind(k);
    // Let a kind the gallery lacks win (unless it was given up in this visit).
    if (opt_.gallery && !g.galleryFlags[size_t(k)] && !skippedKind_[size_t(k)]) continue;
    // A gallery run walks past the rooted kinds it has met: they strike hard
    // from where they stand and are never in the way.
    if (opt_.gallery && combatParams(k).cell == kFixedCell && combatParams(k).charge == 0) continue;
    // A kind she all but never hits is passed by, not fought.
    if (hitChance(g, k) < 0.15) continue;
    // Rushing on, she runs past the kinds she has met; beside a wanted kind
    // she fights whatever comes, so that the one she waits for is the one
    // that beats her.
    if (rushing() && !waiting) continue;
    for (const EnemySlot& e : g.enemies.groups[size_t(k)].slots) {
      if (e.state != SlotActive) continue;
      // Where her swing reaches: from above her head to below her feet.
      if (e.y < h.y - 64 || e.y > h.y + 90) continue;
      float dx = e.x - x;
      if (std::fabs(dx) < std::fabs(bestDx)) bestDx = dx, bestWidth = kind.boxWidth;
    }
  }
  // Heal when low, if she can.
  const bool wanted = wantsDefeat(g);
  if (!wantsDefeat(g, kBesideWanted) && s.HP * 100 < s.MHP * 40 && s.SP >= healCost(s.MSP) && !h.healActive && !h.attacking && h.airState == 0) {
    busy = true;
    return lastPad_ & g.buttons.skill() ? 0 : g.buttons.skill();
  }
  if (bestDx > 1e8f) return 0;
  float reach = 58 + bestWidth / 2.0f + reachBonus_;
  const uint32_t towards = bestDx > 0 ? pad::kRight : pad::kLeft;
  // The blessing (STR and DEX up for a long while) before a fight.
  const int32_t blessingCost = g.heroine.derived.INT / 5 * 4 + 40;
  if (!wanted && std::fabs(bestDx) < reach + 160 && h.blessingPhase == 0 && h.holyPhase != 1 &&
      !h.healActive && h.airState == 0 && !h.attacking && s.SP >= blessingCost + healCost(s.MSP)) {
    busy = true;
    return lastPad_ ? 0 : (towards | g.buttons.skill());
  }
  bool ahead = (bestDx > 0) == (goal_.x > x);
  if (std::fabs(bestDx) < reach || (!ahead && std::fabs(bestDx) < reach + 20)) {
    busy = true;
    int wantFacing = bestDx > 0 ? 0 : 1;
    // A pit just beyond: her swings' last blow lunges forward into it. Step
    // back and let the enemy come.
    const float side = bestDx > 0 ? 1.0f : -1.0f;
    if (h.airState == 0 && !h.attacking && pitAhead(g, x + side * (kHeroineWidth / 2 + 40), side))
      return bestDx > 0 ? pad::kLeft : pad::kRight;
    if (h.facing != wantFacing && !h.attacking) return bestDx > 0 ? pad::kRight : pad::kLeft;
    return tap(g.buttons.attack());
  }
  // Holy light down the way she goes, while SP leaves a heal in reserve.
  bool doorNear = false;
  for (const DoorSlot& d : g.world.doors)
    if (d.active && std::fabs(d.x - x) < 120) doorNear = true;
  for (const NpcSpot& sp : g.world.spots)
    if (sp.active && std::fabs(float(sp.x) - x) < 160) doorNear = true;
  int wantFacing = bestDx > 0 ? 0 : 1;
  if (!wanted && !doorNear && std::fabs(bestDx) < 360 && h.facing == wantFacing && h.holyPhase == 0 && h.airState == 0 &&
      !h.attacking && s.SP >= holyLightCost(s.MSP) + healCost(s.MSP)) {
    busy = true;
    return lastPad_ ? 0 : (pad::kUp | g.buttons.skill());
  }
  return 0;
}

}  // namespace morvu::bot
