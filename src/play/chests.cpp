/*
 * Runs the treasure chests of the current stage each frame. runChests draws each chest and, when
 * the heroine presses up while standing at it, openChest applies its reward. Opened chests are
 * kept as one bit per chest index in progress.chestsOpened, so a chest opens only once. The notice
 * is drawn after the chests and counts down its own frames.
 */
#include "play/chests.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/platform.h"
#include "play/heroine_move.h"
#include "play/stats.h"
#include "shell/game.h"
#include "shell/texts.h"
#include "world/secrets.h"
#include "world/tile_map.h"

namespace morvu {

namespace {

constexpr int kChestHalfWidth = 14, kChestHeight = 20;  // px
constexpr float kReach = 32;             // px either side of the chest's centre she can open it from
constexpr float kFeetSlack = 8;          // px her feet may be off the chest's floor
constexpr float kFeetBelowCentre = 56;   // px from her centre to her feet
constexpr int kNoticeFrames = 600;       // 3 s at 200 frames a second

// Heroine x is relative to the screen, so cameraX is added to compare it with the chest's stage
// position. Her feet, 56 px below her centre, must be within 8 px of the chest's floor line, and
// her centre within 32 px of its middle.
bool heroineAtChest(const Game& g, const Chest& c) {
  const Heroine& h = g.heroine;
  const float stageX = g.world.cameraX + h.x;
  const float cx = float(c.column * kCellSize + kCellSize / 2), floor = float(c.floorRow * kCellSize);
  return std::abs(stageX - cx) < kReach && std::abs(h.y + kFeetBelowCentre - floor) <= kFeetSlack;
}

void drawChest(Game& g, const Chest& c, bool open) {
  const int x = c.column * kCellSize + kCellSize / 2 - int(g.world.cameraX);
  const int bottom = c.floorRow * kCellSize;
  // Chests more than one cell beyond either edge of the 640-pixel-wide screen are not drawn.
  if (x < -kCellSize || x > 640 + kCellSize) return;
  const uint32_t wood = Platform::GetColor(120, 70, 30), dark = Platform::GetColor(40, 20, 10);
  const uint32_t gold = Platform::GetColor(230, 190, 60);
  const int top = bottom - kChestHeight;
  g.dx.DrawBox(x - kChestHalfWidth, top, x + kChestHalfWidth, bottom, wood, 1);
  // A filled box, then an outline over it, gives the chest a dark edge.
  g.dx.DrawBox(x - kChestHalfWidth, top, x + kChestHalfWidth, bottom, dark, 0);
  if (open) {
    // The lid stands up behind the open box.
    g.dx.DrawBox(x - kChestHalfWidth + 2, top + 2, x + kChestHalfWidth - 2, top + 6, dark, 1);
    g.dx.DrawBox(x - kChestHalfWidth, top - 10, x + kChestHalfWidth, top, wood, 1);
    g.dx.DrawBox(x - kChestHalfWidth, top - 10, x + kChestHalfWidth, top, dark, 0);
  } else {
    g.dx.DrawBox(x - kChestHalfWidth, top + 7, x + kChestHalfWidth, top + 10, gold, 1);
    g.dx.DrawBox(x - 3, top + 5, x + 3, top + 12, gold, 1);
  }
}

void drawNotice(Game& g) {
  WorldState& w = g.world;
  if (w.chestNoticeFrames <= 0) return;
  // The countdown happens while drawing, so the notice lasts as many frames as runChests is
  // called.
  w.chestNoticeFrames -= 1;
  const std::span<const Chest> chests = worldChests();
  if (w.chestNotice < 0 || w.chestNotice >= int(chests.size())) return;
  const Chest& c = chests[size_t(w.chestNotice)];
  const Txt text = c.reward == Reward::Money ? Txt::ChestMoney : c.reward == Reward::MaxHP ? Txt::ChestMaxHP : Txt::ChestMaxSP;
  // Drawn twice, one pixel apart, to give a dark shadow under the yellow text.
  g.dx.DrawFormatString(201, 113, Platform::GetColor(10, 10, 30), tr(g, text), c.amount);
  g.dx.DrawFormatString(200, 112, Platform::GetColor(255, 230, 120), tr(g, text), c.amount);
}

}  // namespace

// Returns false for an index outside the chest list or for a chest already opened, and true once
// the reward is given.
bool openChest(Game& g, int index) {
  const std::span<const Chest> chests = worldChests();
  if (index < 0 || index >= int(chests.size())) return false;
  HeroineStats& s = g.heroine.stats;
  Progress& p = s.progress;
  if (bitSet(p.chestsOpened, index)) return false;
  p.chestsOpened |= 1u << index;
  const Chest& c = chests[size_t(index)];
  switch (c.reward) {
    // Money saturates at INT32_MAX instead of wrapping.
    case Reward::Money: s.money = int32_t(std::min<int64_t>(int64_t(s.money) + c.amount, INT32_MAX)); break;
    case Reward::MaxHP:
      // The opened bit is set before the maxima are recomputed. HP then rises by the amount but
      // stays at or below the resulting MHP.
      recomputeMaxima(g.heroine);
      s.HP = std::min(s.HP + c.amount, s.MHP);
      break;
    case Reward::MaxSP:
      recomputeMaxima(g.heroine);
      s.SP = std::min(s.SP + c.amount, s.MSP);
      break;
  }
  // The notice shows the most recently opened chest and restarts its 600 frames.
  g.world.chestNotice = int8_t(index);
  g.world.chestNoticeFrames = kNoticeFrames;
  return true;
}

void runChests(Game& g) {
  const std::span<const Chest> chests = worldChests();
  const Heroine& h = g.heroine;
  const uint32_t opened = h.stats.progress.chestsOpened;
  for (size_t i = 0; i < chests.size(); ++i) {
    const Chest& c = chests[i];
    if (c.stage != g.world.stageId) continue;
    drawChest(g, c, bitSet(opened, int(i)));
    // A chest opens only on a fresh up press with no menu, while standing on the ground, not
    // attacking, with skills released, and within reach.
    if (!(g.pad.pressed & pad::kUp) || g.play.menuState != MenuState::None || h.airState != 0 || h.attacking ||
        !skillsReleased(h) || !heroineAtChest(g, c))
      continue;
    if (openChest(g, int(i))) {
      g.dx.PlaySoundMem(g.snd.item, 1, 1);
      // The press is consumed so that later chests and code later in the frame do not act on it
      // too.
      g.pad.pressed &= ~pad::kUp;
    }
  }
  drawNotice(g);
}

}  // namespace morvu
