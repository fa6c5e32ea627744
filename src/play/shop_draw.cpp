/*
 * Draws the shop window, the trade-in question and the too-poor message. The window has up to
 * seven catalogue rows in three bevelled columns, the category heading between two small animated
 * arrows, and the equipment panel comparing current and previewed figures. Each drawer reads the
 * cursor row, the yes/no answer, the selection and the animation timer from g.play, so the caller
 * sets those before drawing. shopArrowRightX and shopTextsFit measure strings in the current font,
 * so their results follow the font size in effect when they are called.
 */
#include <cstring>

#include "platform/platform.h"
#include "play/menus.h"
#include "play/shop.h"
#include "shell/game.h"
#include "shell/texts.h"

namespace morvu {
namespace {

uint32_t colour(int r, int g, int b) { return Platform::GetColor(r, g, b); }
uint32_t white() { return colour(255, 255, 255); }

constexpr int kListLines = 7;
// The three columns' cells (left, right) and the text inside them: the names
// take the longest texts ("Dragon Legacy (Wind)"), so their cell is the wider.
constexpr int kNameLeft = 84, kNameRight = 270, kBonusLeft = 278, kBonusRight = 480;
constexpr int kPriceLeft = 488, kPriceRight = 565;
constexpr int kTextInset = 6;
constexpr int kHeadingX = 121, kArrowGap = 4, kArrowRightMin = 210;
constexpr int kCursorCells = 30;
constexpr int kCursorFrames = 5;  // frames per cursor cell

int rowTextY(int row) { return 110 + 25 * row; }

void drawListLines(Game& g) {
  const uint32_t light = colour(170, 170, 210), shadow = colour(0, 0, 7), face = colour(0, 0, 70);
  for (int k = 1; k <= kListLines; ++k) {
    // Line k spans y = 25k+81 to 25k+103. For k=1 that is 106..128, which encloses the text of
    // list row 0 at rowTextY(0)=110. EXIT, at rowTextY(7)=285, sits below the last cell and gets
    // none.
    const int top = 25 * k + 81, bottom = 25 * k + 103;
    bevelledCell(g, kNameLeft, top, kNameRight, bottom, light, shadow, face);
    bevelledCell(g, kBonusLeft, top, kBonusRight, bottom, light, shadow, face);
    bevelledCell(g, kPriceLeft, top, kPriceRight, bottom, light, shadow, face);
  }
}

void drawStock(Game& g, const ShopList& list) {
  for (int i = 0; i < list.count; ++i) {
    const ItemRecord& r = itemRecord(list.table, list.first + i);
    const int y = rowTextY(i);
    g.dx.DrawFormatString(kNameLeft + kTextInset, y, white(), "%s", itemName(g, r));
    g.dx.DrawFormatString(kBonusLeft + kTextInset, y, white(), "%s", r.description);
    g.dx.DrawFormatString(kPriceLeft + kTextInset, y, white(), "%s%d", pricePadding(r.price), r.price);
  }
}

// Steps through the 30 cursor pictures, one every 5 frames, so the loop repeats every 150 frames;
// shopTimer 47 gives cell 9.
int cursorCell(const Game& g) { return g.play.shopTimer / kCursorFrames % kCursorCells; }

void dialogBox(Game& g) { g.dx.DrawBox(160, 160, 480, 320, colour(10, 10, 10), 1); }
// The trade-in question has two more lines: what is given up, and the change not paid back.
void tradeInBox(Game& g) {
  g.dx.DrawBox(100, 130, 540, 340, colour(10, 10, 10), 1);
  g.dx.DrawBox(100, 130, 540, 340, colour(170, 170, 210), 0);
}

}  // namespace

// A heading 50 pixels wide ends at 121+50+4=175, below the minimum, so the arrow goes at 210. At
// 120 pixels it goes at 245, clear of the text.
int shopArrowRightX(Game& g, const char* heading) {
  const int end = kHeadingX + g.dx.GetDrawStringWidth(heading, int(std::strlen(heading))) + kArrowGap;
  return end > kArrowRightMin ? end : kArrowRightMin;
}

// Each text must fit its cell less the inset on both sides: 270-84-12 = 174 pixels for a name and
// 480-278-12 = 190 for the bonuses.
bool shopTextsFit(Game& g, const ItemRecord& r) {
  auto width = [&](const char* t) { return g.dx.GetDrawStringWidth(t, int(std::strlen(t))); };
  return width(itemName(g, r)) <= kNameRight - kNameLeft - 2 * kTextInset &&
         width(r.description) <= kBonusRight - kBonusLeft - 2 * kTextInset;
}

// Drawn back to front, with the three cursor pictures last so they stay on top; all three show the
// same animation cell. The big cursor's y of shopRow*25+95 follows the same 25-pixel step as
// rowTextY.
void drawShopWindow(Game& g, const ShopList& list, const Figures& now, const Figures* preview) {
  g.dx.DrawBox(70, 80, 570, 310, colour(0, 0, 128), 1);
  drawListLines(g);
  const char* heading = tr(g, list.heading);
  g.dx.DrawFormatString(kHeadingX, 85, white(), "%s", heading);
  drawStock(g, list);
  g.dx.DrawFormatString(kBonusLeft + 52, 85, white(), "%s", tr(g, Txt::ShopStatusRise));
  g.dx.DrawFormatString(510, 85, white(), "%s", tr(g, Txt::ShopPrice));
  g.dx.DrawFormatString(90, rowTextY(kShopExitRow), white(), "EXIT");
  drawEquipmentPanel(g, now, preview);
  const int cell = cursorCell(g);
  g.dx.DrawGraph(40, g.play.shopRow * 25 + 95, g.img.cursor[size_t(cell)], 1);
  g.dx.DrawTurnGraph(100, 85, g.img.cursorMini[size_t(cell)], 1);
  g.dx.DrawGraph(shopArrowRightX(g, heading), 85, g.img.cursorMini[size_t(cell)], 1);
}

// Reads the bought row from g.play.shopSelection and the replaced item from what she wears in the
// list's table. Example: a price of 100 against a worn item priced 300 gives cost 100-150 = -50.
// The pay line then shows 0 and the no-change line shows 50 in the loss colour.
void drawShopConfirm(Game& g, const ShopList& list, int32_t cost) {
  const HeroineStats& s = g.heroine.stats;
  const ItemRecord& worn = itemRecord(list.table, wornRow(s, list.table));
  const uint32_t loss = colour(255, 160, 128);
  tradeInBox(g);
  // The formats come from the text table, one argument each.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
  g.dx.DrawFormatString(120, 146, white(), tr(g, Txt::ShopTradeIn), itemName(g, worn));
  if (worn.description[0] != '\0') g.dx.DrawFormatString(136, 170, loss, tr(g, Txt::ShopLoses), worn.description);
  g.dx.DrawFormatString(120, 198, white(), tr(g, Txt::ShopBuyThis), itemName(g, itemRecord(list.table, g.play.shopSelection)));
  g.dx.DrawFormatString(120, 222, white(), tr(g, Txt::ShopPay), cost > 0 ? cost : 0);
  if (cost < 0) g.dx.DrawFormatString(120, 246, loss, tr(g, Txt::ShopNoChange), -cost);
#pragma GCC diagnostic pop
  if (g.options.language == Language::Japanese) {
    g.dx.DrawFormatString(240, 290, white(), "%s", tr(g, Txt::ShopYesNo));
  } else {
    g.dx.DrawFormatString(240, 290, white(), "%s", tr(g, Txt::ShopYes));
    g.dx.DrawFormatString(380, 290, white(), "%s", tr(g, Txt::ShopNo));
  }
  // Answer 0 puts the cursor at x=184 and answer 1 at x=324, each 56 pixels left of its word.
  g.dx.DrawGraph(g.play.shopAnswer * 140 + 184, 274, g.img.cursor[size_t(cursorCell(g))], 1);
}

void drawShopTooPoor(Game& g) {
  dialogBox(g);
  g.dx.DrawFormatString(220, 230, white(), "%s", tr(g, Txt::ShopTooPoor));
}

}  // namespace morvu
