// The equipment shop of a service spot: six categories of the item catalogue,
// a stock per spot, a preview of the figures and purchases that trade in the
// worn item of the same kind for half its price.
#pragma once
#include <cstdint>

#include "play/items.h"
#include "play/stats.h"
#include "shell/texts.h"

namespace morvu {

struct Game;

constexpr int kShopCategories = 6;
constexpr int kShopExitRow = 7;        // the cursor row of EXIT
constexpr int32_t kNoSelection = 100;  // shopSelection when the cursor is on no item

enum ShopDialog : int8_t { ShopNoDialog = 0, ShopConfirm = 1, ShopTooPoor = 2 };

// The catalogue rows a stock offers in a category: `count` rows from `first`.
struct ShopList {
  ItemTable table;
  int first;
  int count;
  Txt heading;  // the category heading
};
ShopList shopList(int category, int stock);

// The catalogue row under the cursor, or kNoSelection past the list's end.
int32_t shopSelectionOf(const ShopList& list, int row);

// The row she wears of a table.
int32_t& wornRow(HeroineStats& s, ItemTable table);
int32_t wornRow(const HeroineStats& s, ItemTable table);

// What buying `row` of `table` costs her: its price less half the price of
// the worn item it replaces. Zero or below means free, with nothing paid back.
int32_t shopCost(const HeroineStats& s, ItemTable table, int32_t row);

// The figures she would have wearing `row` of `table` instead of her own.
Figures shopPreview(const Heroine& h, ItemTable table, int32_t row);

// The price column: the number right-aligned in seven characters.
const char* pricePadding(int32_t price);

// Drawing of the window and its dialogs (shop_draw.cpp).
void drawShopWindow(Game& game, const ShopList& list, const Figures& now, const Figures* preview);
void drawShopConfirm(Game& game, const ShopList& list, int32_t cost);
void drawShopTooPoor(Game& game);
// Where the category's right arrow goes: after the heading, never over it.
int shopArrowRightX(Game& game, const char* heading);
// Whether a row's name (in the player's language) and bonuses fit their columns in the current font.
bool shopTextsFit(Game& game, const ItemRecord& r);

}  // namespace morvu
