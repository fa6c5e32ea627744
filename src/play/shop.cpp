/*
 * Runs the shop window. Each frame, runShopWindow builds the listed slice of the catalogue from
 * shopCategory and shopStock and turns shopRow into a catalogue row. It draws the list with a
 * preview of the figures as if that row were worn, then passes the input to the list or to the
 * open dialog. A purchase replaces the worn row of that table. The price paid is the item's price
 * minus half the price of the item it replaces.
 */
#include "play/shop.h"

#include <array>

#include "platform/platform.h"
#include "play/menus.h"
#include "shell/game.h"
#include "shell/texts.h"

namespace morvu {
namespace {

struct CategoryStock {
  ItemTable table;
  Txt heading;
  // Both ends of each range are included.
  std::array<std::array<int, 2>, 4> rows;  // first and last catalogue row of stocks 0..3
};

// Spots further into the journey sell stronger things; neighbouring stocks
// overlap so a shop never skips a step.
constexpr std::array<CategoryStock, kShopCategories> kStock = {{
    {ItemTable::Weapon, Txt::ShopMaces, {{{0, 6}, {5, 11}, {12, 16}, {12, 18}}}},
    {ItemTable::Armour, Txt::ShopArmour, {{{0, 3}, {2, 6}, {7, 9}, {10, 12}}}},
    {ItemTable::Shield, Txt::ShopShields, {{{0, 2}, {2, 4}, {5, 7}, {8, 10}}}},
    {ItemTable::Accessory, Txt::ShopAccessories, {{{0, 6}, {3, 9}, {9, 15}, {12, 18}}}},
    {ItemTable::Weapon, Txt::ShopBooks, {{{32, 37}, {34, 39}, {38, 43}, {42, 47}}}},
    {ItemTable::Weapon, Txt::ShopClaws, {{{64, 68}, {66, 70}, {69, 73}, {71, 75}}}},
}};

// Steps one past either end wrap around: -1 becomes last and last + 1 becomes 0. Values further
// out are clamped the same way, to the opposite end.
int wrap(int value, int last) { return value < 0 ? last : value > last ? 0 : value; }

void play(Game& g, int sound) { g.dx.PlaySoundMem(sound, 1, 1); }

// The purchase answered yes. The row and the money are checked once more: a
// purchase that is no longer possible buzzes and changes nothing.
bool buy(Game& g, const ShopList& list) {
  HeroineStats& s = g.heroine.stats;
  const int32_t row = g.play.shopSelection;
  if (row == kNoSelection || row < 0 || row >= itemRows(list.table)) return false;
  const int32_t cost = shopCost(s, list.table, row);
  if (s.money < cost) return false;
  // When the worn item is worth more than twice the new one, the cost is zero or negative. The
  // money is then left unchanged.
  if (cost > 0) s.money -= cost;
  wornRow(s, list.table) = row;
  // A new weapon row can change the fighting style and the heroine sheet.
  if (list.table == ItemTable::Weapon) applyWeaponStyle(g);
  return true;
}

// The list's own keys; a confirm may open a dialog.
void handleListInput(Game& g, const ShopList& list) {
  PlayState& p = g.play;
  const uint32_t pressed = g.pad.pressed;
  if (pressed & g.buttons.cancel()) {
    play(g, g.snd.cancel);
    // Cancel only moves the cursor to the exit row; a confirm there is what closes the shop.
    p.shopRow = kShopExitRow;
  }
  if (pressed & g.buttons.confirm()) {
    if (p.shopSelection != kNoSelection) {
      if (g.heroine.stats.money < shopCost(g.heroine.stats, list.table, p.shopSelection)) {
        p.shopDialog = ShopTooPoor;
        play(g, g.snd.cancel);
      } else {
        play(g, g.snd.confirm);
        p.shopDialog = ShopConfirm;
        p.shopAnswer = 1;  // NO: the worn item is given up, so a purchase is a second decision
      }
    } else if (p.shopRow == kShopExitRow) {
      p.menuState = MenuState::None;
    } else {
      play(g, g.snd.cancel);  // an empty line sells nothing
    }
  }
  // A dialog opened by this press speaks of the row under the cursor: the
  // directions of the same frame must not move it away.
  if (p.shopDialog != ShopNoDialog) {
    g.pad.pressed = 0;
    return;
  }
  if (pressed & pad::kRight) {
    // Left and right cycle through the categories. Up and down cycle through the rows, with the
    // exit row last.
    p.shopCategory = wrap(p.shopCategory + 1, kShopCategories - 1);
    play(g, g.snd.select);
  }
  if (pressed & pad::kLeft) {
    p.shopCategory = wrap(p.shopCategory - 1, kShopCategories - 1);
    play(g, g.snd.select);
  }
  if (pressed & pad::kUp) {
    p.shopRow = wrap(p.shopRow - 1, kShopExitRow);
    play(g, g.snd.select);
  }
  if (pressed & pad::kDown) {
    p.shopRow = wrap(p.shopRow + 1, kShopExitRow);
    play(g, g.snd.select);
  }
  // Escape closes the shop at once, from any row.
  if (pressed & pad::kEscape) p.menuState = MenuState::None;
  // The press that opened a dialog must not also answer it.
  if (pressed & g.buttons.confirm()) g.pad.pressed = 0;
}

void runConfirmDialog(Game& g, const ShopList& list) {
  PlayState& p = g.play;
  const uint32_t pressed = g.pad.pressed;
  if (pressed & (pad::kLeft | pad::kRight)) {
    // Cancel forces NO but keeps the dialog open; only confirm closes it.
    p.shopAnswer = p.shopAnswer == 0 ? 1 : 0;
    play(g, g.snd.select);
  }
  if (pressed & g.buttons.cancel()) {
    p.shopAnswer = 1;
    play(g, g.snd.cancel);
  }
  drawShopConfirm(g, list, shopCost(g.heroine.stats, list.table, p.shopSelection));
  if (!(pressed & g.buttons.confirm())) return;
  // Only YES calls buy. Its result picks the confirm or the cancel sound.
  if (p.shopAnswer == 0) play(g, buy(g, list) ? g.snd.confirm : g.snd.cancel);
  p.shopDialog = ShopNoDialog;
  g.pad.pressed = 0;
}

void runTooPoorDialog(Game& g) {
  drawShopTooPoor(g);
  const uint32_t pressed = g.pad.pressed;
  if (pressed & (g.buttons.confirm() | g.buttons.cancel())) g.play.shopDialog = ShopNoDialog;
  if (pressed & g.buttons.confirm()) g.pad.pressed = 0;
}

}  // namespace

ShopList shopList(int category, int stock) {
  const CategoryStock& c = kStock[size_t(wrap(category, kShopCategories - 1))];
  // stock & 3 keeps the stock in 0..3. For example, books at stock 1 list rows 34..39, a count of
  // 6.
  const auto& rows = c.rows[size_t(stock & 3)];
  return {c.table, rows[0], rows[1] - rows[0] + 1, c.heading};
}

int32_t shopSelectionOf(const ShopList& list, int row) {
  // Rows past the list, the exit row among them, select nothing.
  return row >= 0 && row < list.count ? list.first + row : kNoSelection;
}

int32_t& wornRow(HeroineStats& s, ItemTable table) {
  switch (table) {
    case ItemTable::Armour: return s.armour;
    case ItemTable::Shield: return s.shield;
    case ItemTable::Accessory: return s.accessory;
    case ItemTable::Weapon: break;
  }
  return s.weapon;
}

int32_t wornRow(const HeroineStats& s, ItemTable table) {
  // Reuses the switch of the non-const overload on a copy, so the stats passed in are never
  // written.
  HeroineStats copy = s;
  return wornRow(copy, table);
}

int32_t shopCost(const HeroineStats& s, ItemTable table, int32_t row) {
  // For example, an item priced 300 in place of a worn item priced 100 costs 300 - 50 = 250.
  return itemRecord(table, row).price - itemRecord(table, wornRow(s, table)).price / 2;
}

Figures shopPreview(const Heroine& h, ItemTable table, int32_t row) {
  // Works on a copy of the stats, so the preview never changes what she wears.
  HeroineStats s = h.stats;
  wornRow(s, table) = row;
  const ItemRecord& weapon = itemRecord(ItemTable::Weapon, s.weapon);
  const DerivedStats d = deriveStats(s, weapon, itemRecord(ItemTable::Armour, s.armour),
                                     itemRecord(ItemTable::Shield, s.shield),
                                     itemRecord(ItemTable::Accessory, s.accessory));
  return figuresOf(s, d, weapon.power);
}

const char* pricePadding(int32_t price) {
  static constexpr const char* kSpaces = "      ";  // six
  int digits = 1;
  // Counts the digits up to 7 and returns 7 - digits spaces: 5 gets six spaces, 1234 three, and
  // seven or more digits none.
  for (int32_t v = price; v >= 10 && digits < 7; v /= 10) ++digits;
  return kSpaces + (digits - 1);
}

void runShopWindow(Game& g) {
  PlayState& p = g.play;
  Heroine& h = g.heroine;
  p.shopTimer += 1;
  recomputeMaxima(h);
  const ShopList list = shopList(p.shopCategory, p.shopStock);
  p.shopSelection = shopSelectionOf(list, p.shopRow);
  const Figures now = figuresOf(h.stats, h.derived, wornWeapon(h).power);
  Figures preview;
  if (p.shopSelection != kNoSelection) preview = shopPreview(h, list.table, p.shopSelection);
  drawShopWindow(g, list, now, p.shopSelection != kNoSelection ? &preview : nullptr);

  // A dialog opened by the list in this frame is run in the same frame. Its handler is not
  // answered by the opening press, because handleListInput has already cleared it.
  if (p.shopDialog == ShopNoDialog) handleListInput(g, list);
  if (p.shopDialog == ShopConfirm) runConfirmDialog(g, list);
  else if (p.shopDialog == ShopTooPoor) runTooPoorDialog(g);
}

}  // namespace morvu
