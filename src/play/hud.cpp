#include "play/hud.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "play/glyphs.h"
#include "play/stats.h"
#include "shell/game.h"
#include "shell/text_wrap.h"
#include "shell/texts.h"

namespace morvu {
namespace {

constexpr int kHurtLife = 200;  // frames a damage figure stays

uint32_t colour(int r, int g, int b) { return Platform::GetColor(r, g, b); }

// "HP  123/ 4567": label, value, separator and maximum in four places each.
// Wider figures are shown in full without covering anything: the value grows
// to the left into the place after the label, the maximum to the right after
// the separator (five places end at 192, short of the bar at 214).
void drawValueLine(Game& g, const char* label, int32_t value, int32_t maximum, int y) {
  drawWord(g, label, 0, y);
  drawDigitsRight(g, value, DigitsHud, 96, y);
  drawLetterCell(g, kSeparatorGlyph, 112, y);
  const int wider = std::max(0, digitCount(maximum) - 4);
  drawDigitsRight(g, maximum, DigitsHud, 176 + kGlyphStep * wider, y);
}

}  // namespace

uint32_t hpBarColour(int32_t HP, int32_t MHP) {
  // Green above 30 percent of the maximum, red at or below it (exact in integers).
  return int64_t(HP) * 10 > int64_t(MHP) * 3 ? colour(0, 255, 128) : colour(255, 0, 0);
}

int barRight(int left, int64_t value, int64_t maximum, int width) {
  if (maximum <= 0) return left;
  return left + int(std::clamp<int64_t>(value * width / maximum, 0, width));
}

int hurtRise(int j, int age) { return int(std::sin(age / 200.0 * 3.14) * (60 + 23 * (j % 2))); }
int hurtDrift(int j, int age) { return int((10 * (j % 3) - 10) / 50.0 * age); }

void drawHeroineDamageNumbers(Game& g) {
  Heroine& h = g.heroine;
  for (int j = 0; j < kHeroineDamageNumbers; ++j) {
    DamageNumber& d = h.damageNumbers[size_t(j)];
    if (d.age <= 0) continue;
    if (d.age > 100) g.dx.SetDrawBlendMode(1, 255 - (d.age - 100) * 255 / 100);
    int x = int(h.x) + hurtDrift(j, d.age);
    int y = int(h.y) - hurtRise(j, d.age);
    if (d.value == 0) drawWord(g, "MISS", x - 32, y);
    else drawDigitsCentred(g, d.value, DigitsHurt, x, y);
    g.dx.SetDrawBlendMode(0, 0);
    d.age += 1;
    if (d.age > kHurtLife) d.age = 0;
  }
}

void drawHpSpMoney(Game& g) {
  const HeroineStats& s = g.heroine.stats;
  drawValueLine(g, "HP", s.HP, s.MHP, -2);
  g.dx.DrawBox(214, 3, 518, 26, colour(0, 0, 16), 1);
  g.dx.DrawBox(216, 5, barRight(216, s.HP, s.MHP, 300), 24, hpBarColour(s.HP, s.MHP), 1);
  drawValueLine(g, "SP", s.SP, s.MSP, 25);
  g.dx.DrawBox(214, 29, 518, 52, colour(0, 0, 16), 1);
  g.dx.DrawBox(216, 31, barRight(216, s.SP, s.MSP, 300), 50, colour(0, 64, 255), 1);
  g.dx.DrawFormatString(9, 57, colour(10, 10, 30), "Ruma:%d", s.money);
  g.dx.DrawFormatString(8, 56, colour(255, 255, 255), "Ruma:%d", s.money);
}

void drawLevelAndExp(Game& g) {
  const HeroineStats& s = g.heroine.stats;
  drawWord(g, "LV", 530, -2);
  drawDigitsRight(g, s.level, DigitsHud, 594, -2);
  g.dx.DrawBox(529, 28, 631, 45, colour(0, 0, 16), 1);
  // At the top level there is no next threshold: the bar stays full.
  int32_t threshold = expThreshold(s.level);
  int right = threshold > 0 ? barRight(530, s.exp, threshold, 100) : 630;
  g.dx.DrawBox(530, 29, right, 44, colour(135, 0, 200), 1);
}

void drawStageFadeIn(Game& g) {
  int32_t& fade = g.world.fadeInCounter;
  if (fade <= 0) return;
  g.dx.SetDrawBlendMode(1, fade * 2);
  g.dx.DrawBox(0, 0, 640, 480, colour(0, 0, 16), 1);
  g.dx.SetDrawBlendMode(0, 0);
  fade -= 1;
}

void drawPlayNotice(Game& g) {
  PlayState& p = g.play;
  if (p.noticeTimer <= 0) return;
  if (p.menuState == MenuState::None) p.noticeTimer -= 1;
  const char* text = tr(g, Txt(p.noticeText));
  g.dx.SetFontSize(16);
  TextLine lines[3];
  const int count = wrapText(g.dx, text, 560, lines, 3);
  constexpr int kTop = 84;
  g.dx.SetDrawBlendMode(1, 176);
  g.dx.DrawBox(32, kTop, 608, kTop + 12 + 20 * count, colour(0, 0, 16), 1);
  g.dx.SetDrawBlendMode(0, 0);
  for (int i = 0; i < count; ++i) {
    const int width = g.dx.GetDrawStringWidth(text + lines[i].start, lines[i].length);
    g.dx.DrawFormatString(320 - width / 2, kTop + 6 + 20 * i, colour(255, 236, 160), "%.*s", lines[i].length,
                          text + lines[i].start);
  }
}

void heroineTakesHit(Game& g, int32_t damage) {
  Heroine& h = g.heroine;
  if (damage > 0) g.dx.PlaySoundMem(g.snd.die, 1, 1);
  h.stats.HP = std::max(0, h.stats.HP - damage);
  DamageNumber& d = h.damageNumbers[size_t(h.damageNext)];
  d.value = damage;
  d.age = 1;
  h.damageNext = (h.damageNext + 1) % kHeroineDamageNumbers;
}

}  // namespace morvu
