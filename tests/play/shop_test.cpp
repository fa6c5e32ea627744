/*
 * Tests the shop window: its stock lists, price padding, buying with a trade-in, confirms chorded
 * with a direction, the yes/no question, cursor wrapping, closing, and how the heroine's maxima
 * follow worn items while the stage stays frozen. ShopTest puts an NPC spot under the heroine, so
 * pressing up opens the shop. The tests then drive it frame by frame through the fixture's pad,
 * often setting the cursor fields directly and pressing confirm (0x20, the jump bit) or back
 * (0x10, the attack bit). Cases that loop call buildFlatStage before opening, so money, worn items
 * and menu state start fresh in each case.
 */
#include "play/shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "enemies/enemy_groups.h"
#include "play/items.h"
#include "play/stats.h"
#include "play_fixture.h"
#include "shell/save_data.h"

namespace morvu::test {
namespace {

// The spot slot the shop stands in. The tests also read the lists as shopList(category, kSpot), so
// the same number serves as the stock that spot sells.
constexpr int kSpot = 2;

class ShopTest : public PlayTest {
 protected:
  // The fixture's constructor has already run, so the game exists here. The spot takes her world
  // position (camera plus screen x) at standing height, so she is on it when she presses up.
  ShopTest() {
    NpcSpot& s = g().world.spots[kSpot];
    s.x = int32_t(g().world.cameraX + hero().x);
    s.y = int32_t(kStandingY);
    s.active = 1;
  }

  // Presses up at the spot; the window opens on the frame of the press.
  void openShop() {
    // An idle frame first, so the up press that follows is a new press rather than a held key.
    frame(0);
    frame(keys::up);
    ASSERT_EQ(g().play.menuState, MenuState::Shop);
    // Releases up, so no key is held when the shop handles its next frame.
    frame(0);
  }
  // One fresh press of `key` (released in the frame before); returns its sounds.
  std::string press(uint32_t key) {
    // The idle frame makes `key` a fresh press even if the same key was held in the last frame.
    frame(0);
    return frame(key);
  }
  // Sets the cursor directly and runs one idle frame, so the shop recomputes shopSelection from
  // the new category and row.
  void pointAt(int category, int row) {
    g().play.shopCategory = category;
    g().play.shopRow = row;
    frame(0);
  }
  HeroineStats& stats() { return hero().stats; }
  // Recomputes derived stats first, because a purchase changes worn rows without necessarily
  // refreshing `derived`; figuresOf then combines stats, derived values and the weapon's power.
  Figures figures() {
    recomputeDerivedStats(hero());
    return figuresOf(stats(), hero().derived, wornWeapon(hero()).power);
  }
};

// Checks every category against four stock numbers (0 to 3).
TEST(ShopStock, EveryListFitsTheWindowAndItsTable) {
  for (int c = 0; c < kShopCategories; ++c)
    for (int stock = 0; stock < 4; ++stock) {
      const ShopList list = shopList(c, stock);
      EXPECT_GE(list.count, 1) << c << "/" << stock;
      // Every list must end above the EXIT row, so rows between the last item and EXIT stay empty.
      EXPECT_LE(list.count, kShopExitRow) << c << "/" << stock;  // the list never reaches EXIT
      // The list's last row must be a real row of its item table.
      EXPECT_LT(list.first + list.count - 1, itemRows(list.table)) << c << "/" << stock;
      for (int i = 0; i < list.count; ++i)
        EXPECT_GT(itemRecord(list.table, list.first + i).price, 0) << c << "/" << stock << " row " << i;
      // Books may mix looks among themselves, but any other weapon list holds a single look.
      if (list.table == ItemTable::Weapon) {
        // Each weapon category sells one fighting style.
        const int32_t look = weaponLookOf(list.first);
        for (int i = 0; i < list.count; ++i) {
          const int32_t l = weaponLookOf(list.first + i);
          EXPECT_EQ(isBookLook(l), isBookLook(look)) << c;
          if (!isBookLook(look)) {
            EXPECT_EQ(l, look) << c;
          }
        }
      }
    }
  // shopSelectionOf maps a window row to a table row. Category 2 at stock 0 has three items (rows
  // 0 to 2), so row 3 is empty; row 0 of category 4 at stock 3 is table row 42; the EXIT row sells
  // nothing.
  EXPECT_EQ(shopSelectionOf(shopList(2, 0), 2), 2);
  EXPECT_EQ(shopSelectionOf(shopList(2, 0), 3), kNoSelection);
  EXPECT_EQ(shopSelectionOf(shopList(4, 3), 0), 42);
  EXPECT_EQ(shopSelectionOf(shopList(4, 3), kShopExitRow), kNoSelection);
}

// A price of up to seven digits is padded to seven characters: 4500 gets three padding characters
// and 0 gets six. The eight-digit 25000000 gets none, so its text is just its digits.
TEST(ShopPrices, PaddedToSevenCharacters) {
  for (int32_t price : {0, 9, 10, 99, 100, 4500, 12000, 350000, 999999, 1000000, 25000000}) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%d", pricePadding(price), price);
    EXPECT_EQ(std::strlen(text), std::max<size_t>(7, std::to_string(price).size())) << price;
  }
}

// Buying charges the price less half the price of the worn row of the same table; the bought row
// replaces the worn one.
TEST_F(ShopTest, PurchasesTradeInTheWornItemForHalfItsPrice) {
  struct Case {
    const char* name;
    int category, row;   // stock kSpot
    int32_t worn;        // row of the same table worn before
    int32_t moneyOverCost;
    bool buys;
    int32_t cost;        // price less half the worn item's price
  };
  const Case cases[] = {
      {"exactly the money", 0, 2, 0, 0, true, 1099965},  // spike 1100000 for a club 70
      {"one short", 0, 2, 0, -1, false, 1099965},
      {"an armour", 1, 1, 0, 50, true, 149975},  // 150000 for a cotton shirt 50
      {"the same item again", 2, 0, 5, 0, true, 50000},  // shield 5, 100000, again
      {"cheaper than half the worn one", 3, 0, 18, 5, true, -220000},  // 30000 for a ring of 500000
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildFlatStage();
    openShop();
    const ShopList list = shopList(c.category, kSpot);
    const int32_t row = list.first + c.row;
    // Puts the case's worn row straight into the stats, so the trade-in value comes from that row.
    wornRow(stats(), list.table) = c.worn;
    const int32_t cost = c.cost;
    // Money starts at the charge plus the margin: "exactly the money" is left with 0 and "one
    // short" has 1 too little. A negative cost is charged as nothing, so the ring case starts with
    // 5 and still has 5 afterwards.
    const int32_t start = std::max(cost, 0) + c.moneyOverCost;
    stats().money = start;
    pointAt(c.category, c.row);
    ASSERT_EQ(g().play.shopSelection, row);
    // Taken before buying: the preview must equal the figures measured once the item is worn.
    const Figures preview = shopPreview(hero(), list.table, row);

    std::string sounds = press(0x20);  // confirm
    // Too little money opens the too-poor notice with the cancel sound instead of the question.
    EXPECT_EQ(g().play.shopDialog, c.buys ? ShopConfirm : ShopTooPoor);
    EXPECT_NE(sounds.find(c.buys ? "senntaku" : "cancel"), std::string::npos) << sounds;
    // The question opens on NO, so left moves the answer to YES.
    if (c.buys) press(keys::left);  // over from NO to YES
    // This confirm answers YES to the question, or dismisses the too-poor notice; in both cases
    // the dialog closes and the shop stays open.
    press(0x20);
    EXPECT_EQ(g().play.shopDialog, ShopNoDialog);
    EXPECT_EQ(g().play.menuState, MenuState::Shop);
    EXPECT_EQ(wornRow(stats(), list.table), c.buys ? row : c.worn);
    EXPECT_EQ(stats().money, c.buys ? start - std::max(cost, 0) : start);
    if (c.buys) {
      EXPECT_EQ(figures(), preview);
    }
  }
}

// Confirm pressed together with a direction acts on the row under the cursor when the chord
// arrives. The direction does not move the cursor first.
TEST_F(ShopTest, AConfirmChordedWithADirectionBuysTheRowItOffered) {
  // Stock 2; she wears the club (70), the cotton shirt and the guard (30).
  struct Case {
    const char* name;
    int category, row;
    uint32_t chord;
    int32_t money;
    ItemTable table;
    int32_t bought, moneyAfter;
  };
  const Case cases[] = {
      {"down onto a dearer item", 0, 0, keys::down, 200000, ItemTable::Weapon, 12, 30035},  // 170000 - 35
      {"down past the last item", 2, 2, keys::down, 250000, ItemTable::Shield, 7, 50015},   // 200000 - 15
      {"right into a shorter list", 0, 4, keys::right, 400000, ItemTable::Weapon, 16, 50035},  // 350000 - 35
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildFlatStage();
    openShop();
    stats().money = c.money;
    pointAt(c.category, c.row);
    // The direction arrives in the same frame as the confirm. The checks below show the cursor
    // stayed put, and that the row bought and the money charged belong to the original row.
    press(keys::jump | c.chord);
    EXPECT_EQ(g().play.shopDialog, ShopConfirm);
    EXPECT_EQ(g().play.shopRow, c.row);
    EXPECT_EQ(g().play.shopCategory, c.category);
    press(keys::left);
    press(keys::jump);
    EXPECT_EQ(g().play.shopDialog, ShopNoDialog);
    EXPECT_EQ(wornRow(stats(), c.table), c.bought);
    EXPECT_EQ(stats().money, c.moneyAfter);
  }
}

// Tries two amounts of money, every category, every row up to EXIT and each chord, then answers
// twice with confirm. After each step, a save made from the game must decode without a reason for
// refusal.
TEST_F(ShopTest, NoChordOfKeysLeavesHerInDebtOrWearingSomethingUnknown) {
  const uint32_t chords[] = {0, keys::down, keys::up, keys::left, keys::right, keys::attack, keys::esc};
  // What must hold after every frame: a save of the game loads back.
  auto holds = [&](const char* when) {
    SlotRecord r = slotOfGame(g());
    r.slot = 0;
    r.stageId = 1;  // the test's flat stage has no number of its own
    const auto bytes = encodeSlot(r);
    SlotRecord out;
    // decodeSlot returns nullptr on success or a text naming why the bytes were refused.
    const char* why = decodeSlot(bytes.data(), bytes.size(), 0, out);
    EXPECT_EQ(why, nullptr) << when << ": " << why << " (money " << stats().money << ")";
    return why == nullptr;
  };
  openShop();
  for (int32_t money : {100, 1000000})
    for (int category = 0; category < kShopCategories; ++category)
      for (int row = 0; row <= kShopExitRow; ++row)
        for (uint32_t chord : chords) {
          stats().money = money;
          // Resets the worn rows to 0, so a purchase in an earlier combination does not carry
          // over.
          stats().weapon = stats().armour = stats().shield = stats().accessory = 0;
          // Forces the shop open with no dialog, since an earlier chord (Escape, or confirm on
          // EXIT) may have closed it or left a question pending.
          g().play.menuState = MenuState::Shop;
          g().play.shopDialog = ShopNoDialog;
          pointAt(category, row);
          press(keys::jump | chord);
          bool ok = holds("the chord");
          // The first confirm answers any question on its default; the second acts on the list
          // again. The loop stops at the first failed check.
          for (int answer = 0; answer < 2 && ok; ++answer) {
            press(keys::jump);
            ok = holds("the answer");
          }
          ASSERT_TRUE(ok) << "category " << category << " row " << row << " chord " << chord;
        }
}

// The question starts on NO (answer 1). Each key sequence below must leave it on NO, so the final
// confirm refuses: no weapon is bought and the money is untouched.
TEST_F(ShopTest, TheTradeInQuestionOpensOnNoAndIsRefusedByConfirmOrCancel) {
  openShop();
  stats().money = 1000000;
  // The empty sequence refuses at once; the others try back, right then left, and left then back
  // before confirming.
  const std::vector<uint32_t> refusals[] = {{}, {0x10}, {keys::right, keys::left}, {keys::left, 0x10}};
  for (const auto& keysBefore : refusals) {
    pointAt(0, 3);
    press(0x20);
    ASSERT_EQ(g().play.shopDialog, ShopConfirm);
    EXPECT_EQ(g().play.shopAnswer, 1);
    for (uint32_t key : keysBefore) press(key);
    EXPECT_EQ(g().play.shopAnswer, 1);
    EXPECT_EQ(g().play.shopCategory, 0);  // the list does not take the keys
    press(0x20);
    EXPECT_EQ(g().play.shopDialog, ShopNoDialog);
    EXPECT_EQ(stats().weapon, 0);
    EXPECT_EQ(stats().money, 1000000);
  }
}

// Moving off either end of the list wraps: up from row 0 goes to row 7, down from 7 back to 0.
// Left from category 0 goes to 5 and right from 5 back to 0. Back moves the cursor to row 7 with
// the cancel sound and keeps the category.
TEST_F(ShopTest, CursorWrapsAndEmptyLinesSellNothing) {
  openShop();
  struct Step { uint32_t key; int category, row; const char* sound; };
  const Step steps[] = {
      {keys::up, 0, 7, "select"},   {keys::down, 0, 0, "select"},  {keys::left, 5, 0, "select"},
      {keys::right, 0, 0, "select"}, {keys::right, 1, 0, "select"}, {0x10, 1, 7, "cancel"},
  };
  for (const Step& s : steps) {
    std::string sounds = press(s.key);
    EXPECT_EQ(g().play.shopCategory, s.category) << s.key;
    EXPECT_EQ(g().play.shopRow, s.row) << s.key;
    EXPECT_NE(sounds.find(s.sound), std::string::npos) << s.key << ": " << sounds;
  }
  // Row 6 of a three-item list is empty, so confirm there plays cancel and opens no dialog.
  pointAt(2, 6);  // a three-item shield list
  EXPECT_EQ(g().play.shopSelection, kNoSelection);
  std::string sounds = press(0x20);
  EXPECT_NE(sounds.find("cancel"), std::string::npos);
  EXPECT_EQ(g().play.shopDialog, ShopNoDialog);
  EXPECT_EQ(g().play.menuState, MenuState::Shop);
}

// Back then confirm closes the shop through the EXIT row; Escape alone closes it too.
TEST_F(ShopTest, ClosesOnExitOrButtonNine) {
  openShop();
  press(0x10);  // cancel jumps to EXIT
  press(0x20);
  EXPECT_EQ(g().play.menuState, MenuState::None);

  openShop();
  press(keys::esc);
  EXPECT_EQ(g().play.menuState, MenuState::None);
}

// A book is a weapon of the book style, and wearing it switches her look and drawing sheet in the
// same frame.
TEST_F(ShopTest, BuyingABookChangesTheFightingStyleAtOnce) {
  openShop();
  stats().money = 1000000;
  pointAt(4, 1);
  const int32_t row = shopList(4, kSpot).first + 1;
  press(0x20);
  press(keys::left);  // YES
  press(0x20);
  EXPECT_EQ(stats().weapon, row);
  // The look is taken from the table row as row % 4 + 1; for example, row 33 would give look 2.
  EXPECT_EQ(hero().weaponLook, row % 4 + 1);
  press(keys::esc);
  frame(0);
  // The heroine's cell drawn after the window closed comes from the book sheet.
  EXPECT_EQ(markerAt(g(), int(hero().x) - 64, int(hero().y) - 64).sheet, 1);
}

// An active enemy with speed 1 stands near the camera, to show whether the stage moves while the
// shop is open.
TEST_F(ShopTest, MaximaFollowTheWornItemsWhileOpenAndTheStageStandsStill) {
  EnemySlot& bat = g().enemies.groups[32].slots[0];
  bat.state = SlotActive;
  bat.x = g().world.cameraX + 500;
  bat.y = 150;
  bat.speed = 1;
  openShop();
  const int32_t counter = g().play.frameCounter;
  const float batX = bat.x;
  const int32_t mhp = stats().MHP;
  const int32_t oldBonus = wornAccessory(hero()).mhp;
  int32_t bonusRow = -1;
  // Looks for the first accessory whose MHP bonus is larger than the worn one's, so the change to
  // MHP is positive.
  for (int32_t r = 0; r < itemRows(ItemTable::Accessory) && bonusRow < 0; ++r)
    if (itemRecord(ItemTable::Accessory, r).mhp > oldBonus) bonusRow = r;
  ASSERT_GE(bonusRow, 0);
  stats().accessory = bonusRow;
  frames(3);
  // MHP shifts by the difference between the two bonuses while the window is still open; meanwhile
  // the frame counter and the enemy stay put.
  EXPECT_EQ(stats().MHP, mhp + itemRecord(ItemTable::Accessory, bonusRow).mhp - oldBonus);
  EXPECT_EQ(g().play.frameCounter, counter);
  EXPECT_EQ(bat.x, batX);
  press(keys::esc);
  frame(0);
  // Once the shop closes, play resumes and the enemy moves again.
  EXPECT_NE(bat.x, batX);
}

// Measures the texts with a 16-pixel font, once with each language selected.
TEST_F(ShopTest, NamesBonusesAndHeadingsFitTheirColumnsInBothLanguages) {
  g().dx.SetFontSize(16);
  for (Language language : {Language::Japanese, Language::English}) {
    g().options.language = language;
    for (ItemTable table : {ItemTable::Weapon, ItemTable::Armour, ItemTable::Shield, ItemTable::Accessory})
      for (int row = 0; row < itemRows(table); ++row) {
        const ItemRecord& r = itemRecord(table, row);
        // Rows without a name are skipped; they are not listed for sale.
        if (r.name[0] == '\0') continue;
        EXPECT_TRUE(shopTextsFit(g(), r)) << itemName(g(), r) << " / " << r.description;
      }
    // The right arrow follows the heading and stays in the heading's cell (up to x 270).
    for (int category = 0; category < kShopCategories; ++category) {
      const char* heading = text(language, shopList(category, 0).heading);
      const int width = g().dx.GetDrawStringWidth(heading, int(std::strlen(heading)));
      const int arrow = shopArrowRightX(g(), heading);
      // The arrow must start to the right of the heading's end, at 121 plus its drawn width, and
      // its 16-pixel width must end by x 270.
      EXPECT_GT(arrow, 121 + width) << heading;
      EXPECT_LE(arrow + 16, 270) << heading;
    }
  }
}

}  // namespace
}  // namespace morvu::test
