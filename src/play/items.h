// The item catalogue: every weapon, armour, shield and accessory the heroine
// can wear. She always wears one row of each table, named by its index.
#pragma once
#include <cstdint>

namespace morvu {

struct Game;
struct Heroine;

struct ItemRecord {
  int32_t price = 0;    // Ruma
  int32_t power = 0;    // ATK of a weapon, DEF of an accessory
  int32_t defence = 0;  // DEF of an armour or a shield
  int32_t str = 0, dex = 0, intel = 0, luk = 0, agi = 0;
  int32_t mhp = 0;      // bonus to the maximum of HP
  const char* name = "";    // Japanese
  const char* nameEn = "";  // English
  const char* description = "";  // the non-zero bonuses, e.g. "ATK 70, STR 2"
};

enum class ItemTable : uint8_t { Weapon, Armour, Shield, Accessory };

constexpr int kWeaponRows = 96;  // three blocks of 32: maces and staves, books, knuckles
constexpr int kArmourRows = 13;
constexpr int kShieldRows = 11;
constexpr int kAccessoryRows = 19;
constexpr int kFirstBookRow = 32;
constexpr int kFirstKnuckleRow = 64;

// Number of rows of a table.
int itemRows(ItemTable table);
// A row of a table. Indices outside the table (a damaged save, say) read as
// the empty row rather than past the table.
const ItemRecord& itemRecord(ItemTable table, int row);

// The name in the player's language.
const char* itemName(const Game& game, const ItemRecord& r);

const ItemRecord& wornWeapon(const Heroine& h);
const ItemRecord& wornArmour(const Heroine& h);
const ItemRecord& wornShield(const Heroine& h);
const ItemRecord& wornAccessory(const Heroine& h);

// The fighting style a weapon row gives: mace 0, book element 1..4, knuckles 5.
constexpr int32_t weaponLookOf(int weaponRow) {
  if (weaponRow < kFirstBookRow) return 0;
  if (weaponRow < kFirstKnuckleRow) return weaponRow % 4 + 1;
  return 5;
}
// The heroine sheet drawn for a style.
const char* heroineSheetOf(int32_t weaponLook);

// Sets weaponLook from the worn weapon and loads the style's heroine sheet.
void applyWeaponStyle(Game& game);

}  // namespace morvu
