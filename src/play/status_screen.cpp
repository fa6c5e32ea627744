/*
 * Runs the status screen each frame. It draws the point-spending window with its LVUP flourish,
 * the equipment panel previewing the cursor row's raise and the secrets found per region, then
 * handles confirm, back and cursor movement. A raise changes only the base statistic and the
 * unspent points; derived statistics and the HP and SP maxima catch up in closeStatus. A
 * non-negative statusTimer marks a screen opened by a level-up: it drives the flourish, blocks
 * back while it plays and makes closing refill HP and SP.
 */
#include <cmath>
#include <cstring>

#include "platform/platform.h"
#include "play/glyphs.h"
#include "play/items.h"
#include "play/menus.h"
#include "shell/game.h"
#include "shell/menu_cursor.h"
#include "shell/texts.h"
#include "world/secrets.h"

namespace morvu {
namespace {

constexpr int kFlourishEnd = 255;  // frames of the LVUP flourish
constexpr const char* kRowLabels[kStatusRows] = {"STR", "AGI", "VIT", "INT", "DEX", "LUK", "EXIT"};

int rowY(int row) { return 128 + 32 * row; }

// Equipment bonus of a row (derived minus base); VIT has none.
int32_t bonusOfRow(const Heroine& h, int row) {
  const HeroineStats& s = h.stats;
  const DerivedStats& d = h.derived;
  switch (row) {
    case RowSTR: return d.STR - s.baseSTR;
    case RowAGI: return d.AGI - s.baseAGI;
    case RowINT: return d.INT - s.baseINT;
    case RowDEX: return d.DEX - s.baseDEX;
    case RowLUK: return d.LUK - s.baseLUK;
    default: return 0;
  }
}

// Drawn for t in 0..255. Past 128 it fades with alpha 511-2t, from 253 at t=129 down to 1 at
// t=255, while the letters rise t/2 pixels. Each letter changes picture set every 7 frames, offset
// by its index so neighbouring letters show different sets.
void drawFlourish(Game& g, int t) {
  if (t < 0 || t > kFlourishEnd) return;
  if (t > 128) g.dx.SetDrawBlendMode(1, 511 - 2 * t);
  const char* word = "LVUP";
  for (int i = 0; i < 4; ++i) {
    int set = (t / 7 + i) % 3;
    int cell = (word[i] - 'A') + kLetterSetSize * set;
    int x = 192 + 64 * i;
    g.dx.DrawExtendGraph(x, 208 - t / 2, x + 128, 288 - t / 2, g.img.letter[size_t(cell)], 1);
  }
  g.dx.SetDrawBlendMode(0, 0);
}

// What she has found off the path, region by region (chests and shortcuts).
void drawSecretsFound(Game& g) {
  constexpr int kLeft = 522, kTop = 80, kRight = 638, kRowHeight = 20;
  constexpr Txt kNames[kRegionCount] = {Txt::SecretsFields, Txt::SecretsUnderground, Txt::SecretsCoast,
                                        Txt::SecretsSnowfields};
  const Progress& p = g.heroine.stats.progress;
  const uint32_t white = Platform::GetColor(255, 255, 255);
  g.dx.SetDrawBlendMode(1, 96);
  g.dx.DrawBox(kLeft, kTop, kRight, kTop + kRowHeight * (kRegionCount + 1) + 6, Platform::GetColor(0, 0, 0), 1);
  g.dx.SetDrawBlendMode(0, 0);
  g.dx.DrawFormatString(kLeft + 4, kTop + 2, white, "%s", tr(g, Txt::StatusSecrets));
  for (int r = 0; r < kRegionCount; ++r) {
    const Found f = secretsFound(p.chestsOpened, p.shortcutsOpened, Region(r));
    const int y = kTop + 2 + kRowHeight * (r + 1);
    g.dx.DrawFormatString(kLeft + 4, y, white, "%s", tr(g, kNames[r]));
    g.dx.DrawFormatString(kLeft + 70, y, f.found == f.total ? Platform::GetColor(255, 230, 120) : white, "%d/%d",
                          f.found, f.total);
  }
}

void drawStatusWindow(Game& g) {
  const PlayState& p = g.play;
  Heroine& h = g.heroine;
  HeroineStats& s = h.stats;
  Figures now = figuresOf(s, h.derived, wornWeapon(h).power);
  Figures preview;
  bool hasPreview = statusPreview(h, p.menuCursor, preview);
  drawEquipmentPanel(g, now, hasPreview ? &preview : nullptr);
  drawSecretsFound(g);

  // Opaque: the figures must read the same over any street or sky.
  g.dx.DrawBox(200, 80, 515, 355, Platform::GetColor(0, 0, 24), 1);
  g.dx.DrawBox(200, 80, 515, 355, Platform::GetColor(170, 170, 210), 0);
  drawFlourish(g, p.statusTimer);
  // The left column is what raising the row costs in points.
  const char* costLabel = tr(g, Txt::StatusCost);
  // Right-aligned to end at x=268, where drawDigitsRight ends the cost numbers, so the label heads
  // their column.
  g.dx.DrawString(268 - g.dx.GetDrawStringWidth(costLabel, int(std::strlen(costLabel))), rowY(0) - 18, costLabel,
                  Platform::GetColor(255, 224, 96));
  // Animated by statusFrames rather than statusTimer, so the cursor moves however the screen was
  // opened; its y is rowY - 8.
  g.dx.DrawGraph(210, p.menuCursor * 32 + 120, g.img.cursor[size_t(p.statusFrames / 5 % 30)], 1);

  drawWord(g, "STATUS", 205, 80);
  drawWord(g, "POINT", 317, 80);
  drawDigitsRight(g, s.statPoints, DigitsHud, 444, 80);
  for (int row = 0; row < kStatusRows; ++row) {
    int y = rowY(row);
    int32_t* base = baseStatOfRow(s, row);
    // Only EXIT has no base statistic, so it shows its label alone, shifted right, with no cost or
    // value.
    if (!base) {
      drawWord(g, kRowLabels[row], 284, y);
      continue;
    }
    drawDigitsRight(g, statCost(*base), DigitsHud, 268, y);
    drawWord(g, kRowLabels[row], 300, y);
    drawDigitsRight(g, *base, DigitsHud, 428, y);
    int32_t bonus = bonusOfRow(h, row);
    if (row != RowVIT && bonus > 0) {
      drawLetterCell(g, kPlusGlyph, 450, y);
      drawDigitsLeft(g, bonus, DigitsBonus, 470, y);
    }
  }
}

// On a statistic row, a raise the points cannot pay is ignored without a sound; otherwise the cost
// is taken and the base rises by one. On EXIT it closes the screen.
void confirmRow(Game& g) {
  PlayState& p = g.play;
  Heroine& h = g.heroine;
  HeroineStats& s = h.stats;
  if (int32_t* base = baseStatOfRow(s, p.menuCursor)) {
    int32_t cost = statCost(*base);
    if (cost > s.statPoints) return;
    g.dx.PlaySoundMem(g.snd.confirm, 1, 1);
    s.statPoints -= cost;
    *base += 1;
    return;
  }
  g.dx.PlaySoundMem(g.snd.confirm, 1, 1);
  closeStatus(g);
}

}  // namespace

void closeStatus(Game& g) {
  PlayState& p = g.play;
  Heroine& h = g.heroine;
  HeroineStats& s = h.stats;
  p.menuState = MenuState::None;
  // Derived statistics come first because the maxima read them, and the refill comes after so it
  // uses the new maxima.
  recomputeDerivedStats(h);
  recomputeMaxima(h);
  // Only a level-up refills; the status screen of the pause menu does not.
  if (p.statusTimer >= 0) {
    s.HP = s.MHP;
    s.SP = s.MSP;
  }
  p.menuCursor = 0;
}

// Works on copies of her statistics. STR, INT, DEX and LUK are raised in the derived copy because
// the figures read derived values. VIT is raised in the base copy because defenceFigure reads
// baseVIT. AGI changes nothing, since no figure reads it, so its preview equals the current
// figures.
bool statusPreview(const Heroine& h, int row, Figures& preview) {
  HeroineStats s = h.stats;
  DerivedStats d = h.derived;
  switch (row) {
    case RowSTR: d.STR += 1; break;
    case RowAGI: break;
    case RowVIT: s.baseVIT += 1; break;
    case RowINT: d.INT += 1; break;
    case RowDEX: d.DEX += 1; break;
    case RowLUK: d.LUK += 1; break;
    default: return false;
  }
  preview = figuresOf(s, d, wornWeapon(h).power);
  return true;
}

void runStatusScreen(Game& g) {
  PlayState& p = g.play;
  // A negative timer stays as it is; a level-up's timer keeps counting past the flourish's end.
  if (p.statusTimer >= 0) p.statusTimer += 1;
  p.statusFrames += 1;
  drawStatusWindow(g);

  if (g.pad.pressed & g.buttons.confirm()) {
    confirmRow(g);
    // Cleared so that no later check in this frame sees the same press.
    g.pad.pressed = 0;
    return;
  }
  // Back closes it as EXIT does, except during the level-up flourish, when a
  // press is more likely the fight's last attack than a wish to leave.
  const bool flourish = p.statusTimer >= 0 && p.statusTimer <= kFlourishEnd;
  if ((g.pad.pressed & (g.buttons.cancel() | pad::kEscape)) && !flourish) {
    g.dx.PlaySoundMem(g.snd.cancel, 1, 1);
    closeStatus(g);
    g.pad.pressed = 0;
    return;
  }
  stepMenuCursor(g, p.menuCursor, kStatusRows);
}

}  // namespace morvu
