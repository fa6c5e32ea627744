/*
 * Checks the static item tables through itemRows and itemRecord. It covers row counts, where the
 * filled rows of each table end, that blank and out-of-range rows read as all-zero records, a
 * sample of stat bonuses, and how weapon rows choose a fighting style and heroine sheet. It uses
 * plain TEST with no play fixture, since only table lookups are exercised.
 */
#include <gtest/gtest.h>

#include <string>

#include "play/items.h"

namespace morvu {
namespace {

TEST(Items, TablesHoldTheirRowsAndEmptyRowsAreBlank) {
  struct Case {
    ItemTable table;
    int rows, firstEmpty;
  };
  // The weapon table holds 96 rows but its first blank row is 19. Each of the other tables is
  // filled right up to its row count.
  for (Case c : {Case{ItemTable::Weapon, 96, 19}, Case{ItemTable::Armour, 13, 13}, Case{ItemTable::Shield, 11, 11},
                 Case{ItemTable::Accessory, 19, 19}}) {
    EXPECT_EQ(itemRows(c.table), c.rows);
    // The row just before firstEmpty must carry a price, which pins the boundary from both sides.
    EXPECT_GT(itemRecord(c.table, c.firstEmpty - 1).price, 0);
    const ItemRecord& empty = itemRecord(c.table, c.firstEmpty);
    EXPECT_EQ(empty.price, 0);
    EXPECT_STREQ(empty.name, "");
  }
  // Rows 31, 48, 63, 76 and 95 are blank gaps inside the weapon table. Rows -1, 96 and 1000 lie
  // outside it, and itemRecord still returns a zeroed record for them.
  for (int row : {31, 48, 63, 76, 95, -1, 96, 1000}) {
    const ItemRecord& r = itemRecord(ItemTable::Weapon, row);
    EXPECT_EQ(r.price + r.power + r.str + r.intel + r.luk + r.agi + r.dex + r.mhp, 0) << row;
    EXPECT_STREQ(r.description, "") << row;
  }
}

TEST(Items, BonusesFollowTheDescriptionAndAnAccessorysDefIsItsPower) {
  const ItemRecord& mace = itemRecord(ItemTable::Weapon, 13);
  EXPECT_STREQ(mace.name, "ゴールデンメイス");
  EXPECT_EQ(mace.price, 390000);
  EXPECT_EQ(mace.power, 500);
  EXPECT_EQ(mace.str, 20);
  EXPECT_EQ(mace.dex, 10);
  const ItemRecord& book = itemRecord(ItemTable::Weapon, 46);
  EXPECT_EQ(book.luk, 10);
  EXPECT_EQ(book.intel, 38);
  const ItemRecord& armour = itemRecord(ItemTable::Armour, 11);
  EXPECT_EQ(armour.defence, 70);
  EXPECT_EQ(armour.power, 0);
  EXPECT_EQ(armour.mhp, 1300);
  const ItemRecord& ring = itemRecord(ItemTable::Accessory, 18);
  EXPECT_EQ(ring.power, 10);
  EXPECT_EQ(ring.defence, 0);
  // Only the sum is fixed, so any split of the 20 between STR and AGI passes.
  EXPECT_EQ(ring.str + ring.agi, 20);
  EXPECT_STREQ(itemRecord(ItemTable::Shield, 3).description, "DEF 15, MHP 300");
}

TEST(Items, WeaponRowsChooseTheFightingStyle) {
  struct Case {
    int row;
    int32_t look;
    const char* sheet;
  };
  // Row 0 through 18 share look 0, and row 64 through 75 share look 5. Looks 1 to 4 all use the
  // same second sheet.
  for (Case c : {Case{0, 0, "acobmp\\acoall.bmp"}, Case{18, 0, "acobmp\\acoall.bmp"}, Case{32, 1, "acobmp\\acoallb.bmp"},
                 Case{33, 2, "acobmp\\acoallb.bmp"}, Case{46, 3, "acobmp\\acoallb.bmp"},
                 Case{47, 4, "acobmp\\acoallb.bmp"}, Case{64, 5, "acobmp\\acoallc.bmp"},
                 Case{75, 5, "acobmp\\acoallc.bmp"}}) {
    EXPECT_EQ(weaponLookOf(c.row), c.look) << c.row;
    EXPECT_STREQ(heroineSheetOf(c.look), c.sheet) << c.row;
  }
  // The element in a book's name follows the same cycle.
  EXPECT_NE(std::string(itemRecord(ItemTable::Weapon, 47).name).find("(雷)"), std::string::npos);
  EXPECT_NE(std::string(itemRecord(ItemTable::Weapon, 40).name).find("(火)"), std::string::npos);
}

}  // namespace
}  // namespace morvu
