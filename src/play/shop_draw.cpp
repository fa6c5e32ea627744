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
constexpr int kCursorCells = 30;
constexpr int kCursorFrames = 5;  // frames per cursor cell

int rowTextY(int row) { return 110 + 25 * row; }

void drawListLines(Game& g) {
  const uint32_t light = colour(170, 170, 210), shadow = colour(0, 0, 7), face = colour(0, 0, 70);
  for (int k = 1; k <= kListLines; ++k) {
    const int top = 25 * k + 81, bottom = 25 * k + 103;
    bevelledCell(g, 84, top, 250, bottom, light, shadow, face);
    bevelledCell(g, 258, top, 480, bottom, light, shadow, face);
    bevelledCell(g, 488, top, 565, bottom, light, shadow, face);
  }
}

void drawStock(Game& g, const ShopList& list) {
  for (int i = 0; i < list.count; ++i) {
    const ItemRecord& r = itemRecord(list.table, list.first + i);
    const int y = rowTextY(i);
    g.dx.DrawFormatString(90, y, white(), "%s", itemName(g, r));
    g.dx.DrawFormatString(264, y, white(), "%s", r.description);
    g.dx.DrawFormatString(494, y, white(), "%s%d", pricePadding(r.price), r.price);
  }
}

int cursorCell(const Game& g) { return g.play.shopTimer / kCursorFrames % kCursorCells; }

void dialogBox(Game& g) { g.dx.DrawBox(160, 160, 480, 320, colour(10, 10, 10), 1); }
// The trade-in question has two more lines: what is given up, and the change not paid back.
void tradeInBox(Game& g) {
  g.dx.DrawBox(100, 130, 540, 340, colour(10, 10, 10), 1);
  g.dx.DrawBox(100, 130, 540, 340, colour(170, 170, 210), 0);
}

}  // namespace

void drawShopWindow(Game& g, const ShopList& list, const Figures& now, const Figures* preview) {
  g.dx.DrawBox(70, 80, 570, 310, colour(0, 0, 128), 1);
  drawListLines(g);
  g.dx.DrawFormatString(121, 85, white(), "%s", tr(g, list.heading));
  drawStock(g, list);
  g.dx.DrawFormatString(310, 85, white(), "%s", tr(g, Txt::ShopStatusRise));
  g.dx.DrawFormatString(510, 85, white(), "%s", tr(g, Txt::ShopPrice));
  g.dx.DrawFormatString(90, rowTextY(kShopExitRow), white(), "EXIT");
  drawEquipmentPanel(g, now, preview);
  const int cell = cursorCell(g);
  g.dx.DrawGraph(40, g.play.shopRow * 25 + 95, g.img.cursor[size_t(cell)], 1);
  g.dx.DrawTurnGraph(100, 85, g.img.cursorMini[size_t(cell)], 1);
  g.dx.DrawGraph(210, 85, g.img.cursorMini[size_t(cell)], 1);
}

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
  g.dx.DrawGraph(g.play.shopAnswer * 140 + 184, 274, g.img.cursor[size_t(cursorCell(g))], 1);
}

void drawShopTooPoor(Game& g) {
  dialogBox(g);
  g.dx.DrawFormatString(220, 230, white(), "%s", tr(g, Txt::ShopTooPoor));
}

}  // namespace morvu
