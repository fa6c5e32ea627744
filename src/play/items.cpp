/*
 * Holds the four equipment tables, built at compile time, and looks rows up in them. item() builds
 * each row by parsing its description, a list of three-letter bonus words each followed by a
 * number, into the record's fields, so an unknown word fails the build rather than the run. Every
 * lookup by table and row goes through rowOf, which returns one shared empty record for a row
 * outside its table. applyWeaponStyle derives the heroine's look from her worn weapon and loads
 * the sprite sheet that goes with that look.
 */
#include "play/items.h"

#include <array>

#include "platform/platform.h"
#include "shell/game.h"

namespace morvu {
namespace {

// The bonuses are read from the description itself, so the shown text and the
// numbers the statistics add can never disagree.
constexpr bool sameWord(const char* a, const char* word) {
  // Only the first three characters are compared, so every bonus word is taken to be exactly three
  // letters long.
  for (int i = 0; i < 3; ++i)
    if (a[i] != word[i]) return false;
  return true;
}

constexpr ItemRecord item(ItemTable table, const char* name, const char* nameEn, int32_t price,
                          const char* description) {
  ItemRecord r;
  r.price = price;
  r.name = name;
  r.nameEn = nameEn;
  r.description = description;
  const char* p = description;
  // Each pass reads one bonus: a word, optional spaces, the digits, then any commas and spaces.
  // E.g. "ATK 70, STR 2" sets power to 70 and then str to 2.
  while (*p) {
    const char* word = p;
    // The word is stepped over before it is checked, so it is looked at only after its number has
    // been read.
    p += 3;
    while (*p == ' ') ++p;
    // A word with no digits after it sets its field to 0.
    int32_t value = 0;
    while (*p >= '0' && *p <= '9') value = value * 10 + (*p++ - '0');
    // DEF fills power for accessories and defence for the other tables, so an accessory's DEF
    // shares the field that holds a weapon's ATK.
    if (sameWord(word, "ATK")) r.power = value;
    else if (sameWord(word, "DEF")) (table == ItemTable::Accessory ? r.power : r.defence) = value;
    else if (sameWord(word, "STR")) r.str = value;
    else if (sameWord(word, "DEX")) r.dex = value;
    else if (sameWord(word, "INT")) r.intel = value;
    else if (sameWord(word, "LUK")) r.luk = value;
    else if (sameWord(word, "AGI")) r.agi = value;
    else if (sameWord(word, "MHP")) r.mhp = value;
    else throw "unknown bonus word in an item description";  // stops the compile
    while (*p == ',' || *p == ' ') ++p;
  }
  return r;
}

// Short aliases that keep the table rows readable.
constexpr auto W = ItemTable::Weapon;
constexpr auto A = ItemTable::Armour;
constexpr auto S = ItemTable::Shield;
constexpr auto C = ItemTable::Accessory;

// Built in a lambda so rows can be set at scattered indexes; every row left unassigned stays
// value-initialised as an empty record.
constexpr std::array<ItemRecord, kWeaponRows> kWeapons = [] {
  std::array<ItemRecord, kWeaponRows> t{};
  // Maces and staves.
  t[0] = item(W, "クラブ", "Club", 70, "ATK 10");
  t[1] = item(W, "メイス", "Mace", 200, "ATK 30");
  t[2] = item(W, "スマッシャー", "Smasher", 900, "ATK 70, STR 2");
  t[3] = item(W, "ワンド", "Wand", 100, "ATK 20, INT 4");
  t[4] = item(W, "スタッフ", "Staff", 500, "ATK 50, INT 7");
  t[5] = item(W, "サバイバルメイス", "Survival Mace", 1700, "ATK 100, MHP 300");
  t[6] = item(W, "フレイル", "Flail", 2500, "ATK 120, STR 3");
  t[7] = item(W, "モーニングスター", "Morning Star", 11000, "ATK 170, STR 5, LUK 10");
  t[8] = item(W, "ソードメイス", "Sword Mace", 25000, "ATK 230, STR 7");
  t[9] = item(W, "スタナー", "Stunner", 68000, "ATK 300, STR 10, LUK 10");
  t[10] = item(W, "アークワンド", "Arc Wand", 7000, "ATK 150, INT 13");
  t[11] = item(W, "セイントロッド", "Saint Rod", 37000, "ATK 200, INT 20");
  t[12] = item(W, "スラッシュ", "Slash", 170000, "ATK 430, STR 15");
  t[13] = item(W, "ゴールデンメイス", "Golden Mace", 390000, "ATK 500, STR 20, DEX 10");
  t[14] = item(W, "スパイク", "Spike", 1100000, "ATK 190, LUK 70");
  t[15] = item(W, "マイトスタッフ", "Might Staff", 500000, "ATK 450, STR 15, INT 23");
  t[16] = item(W, "ホーリーロッド", "Holy Rod", 350000, "ATK 380, INT 30");
  t[17] = item(W, "エリュダイトロッド", "Erudite Rod", 1200000, "ATK 470, INT 40");
  t[18] = item(W, "ダブルパワーメイス", "Double Power Mace", 1500000, "ATK 600, STR 25, LUK 20");
  // Books; the element follows the row (row mod 4: fire, water, wind, thunder).
  t[32] = item(W, "ブック(火)", "Book (Fire)", 100, "ATK 1, INT 4");
  t[33] = item(W, "バイブル(水)", "Bible (Water)", 300, "ATK 15, INT 8");
  t[34] = item(W, "タブレット(風)", "Tablet (Wind)", 1000, "ATK 40, INT 12");
  t[35] = item(W, "少女の日記(雷)", "Girl's Diary (Bolt)", 3000, "ATK 10, INT 16, LUK 10");
  t[36] = item(W, "炎の書(火)", "Flame Book (Fire)", 7000, "ATK 60, INT 18");
  t[37] = item(W, "波の書(水)", "Wave Book (Water)", 16000, "ATK 80, INT 20");
  t[38] = item(W, "風の書(風)", "Wind Book (Wind)", 30000, "ATK 100, INT 22");
  t[39] = item(W, "雷の書(雷)", "Bolt Book (Bolt)", 40000, "ATK 120, INT 24");
  t[40] = item(W, "燃える太陽の書(火)", "Burning Sun (Fire)", 70000, "ATK 150, INT 26");
  t[41] = item(W, "荒れ狂う波の書(水)", "Raging Sea (Water)", 170000, "ATK 170, INT 28");
  t[42] = item(W, "乾いてる風の書(風)", "Dry Gale (Wind)", 300000, "ATK 190, INT 30");
  t[43] = item(W, "轟く雷の書(雷)", "Roaring Bolt (Bolt)", 400000, "ATK 210, INT 32");
  t[44] = item(W, "分厚い本(火)", "Thick Tome (Fire)", 800000, "ATK 380, STR 10, INT 34");
  t[45] = item(W, "黙示録(水)", "Apocalypse (Water)", 1000000, "ATK 300, DEX 10, INT 36");
  t[46] = item(W, "ドラゴンの遺産(風)", "Dragon Legacy (Wind)", 1400000, "ATK 340, LUK 10, INT 38");
  t[47] = item(W, "賢者の日記(雷)", "Sage's Diary (Bolt)", 2000000, "ATK 320, LUK 20, INT 40");
  // Knuckles and claws.
  t[64] = item(W, "ナックル", "Knuckle", 150, "ATK 5, AGI 3, LUK 5");
  // Maces and staves fill rows 0..18, books 32..47 and knuckles 64..75; rows 19..31 and 48..63
  // stay empty between the groups.
  t[65] = item(W, "バグナウ", "Bagh Nakh", 370, "ATK 20, AGI 4, LUK 8");
  t[66] = item(W, "ナックルダスター", "Knuckle Duster", 2000, "ATK 50, AGI 6, LUK 11");
  t[67] = item(W, "ホラ", "Hora", 5000, "ATK 70, AGI 8, LUK 15");
  t[68] = item(W, "クロー", "Claw", 10000, "ATK 100, AGI 10, LUK 19");
  t[69] = item(W, "ソニックナックル", "Sonic Knuckle", 35000, "ATK 140, AGI 15, LUK 17");
  t[70] = item(W, "フィンガー", "Finger", 50000, "ATK 200, AGI 13, LUK 24");
  t[71] = item(W, "フィスト", "Fist", 110000, "ATK 250, AGI 17, LUK 28");
  t[72] = item(W, "ブラストクロー", "Blast Claw", 280000, "ATK 320, AGI 18, LUK 33");
  t[73] = item(W, "カイザーナックル", "Kaiser Knuckle", 450000, "ATK 380, AGI 20, LUK 39");
  t[74] = item(W, "ベルセルク", "Berserk", 1000000, "ATK 430, AGI 22, LUK 47");
  t[75] = item(W, "ガルムの爪", "Garm's Claw", 2300000, "ATK 500, AGI 24, LUK 57");
  return t;
}();

// Rows follow the order of the list, so a row number is its position here; DEF goes into defence,
// e.g. Hard Suit gets defence 30 and mhp 300.
constexpr std::array<ItemRecord, kArmourRows> kArmour = {
    item(A, "コットンシャツ", "Cotton Shirt", 50, "DEF 2"),
    item(A, "レザージャケット", "Leather Jacket", 500, "DEF 7"),
    item(A, "シルクローブ", "Silk Robe", 3000, "DEF 10, INT 3"),
    item(A, "スピードスーツ", "Speed Suit", 6000, "DEF 10, AGI 3"),
    item(A, "クイックスーツ", "Quick Suit", 30000, "DEF 15, AGI 6"),
    item(A, "ハードスーツ", "Hard Suit", 13000, "DEF 30, MHP 300"),
    item(A, "セイントローブ", "Saint Robe", 17000, "DEF 20, INT 7"),
    item(A, "エキストラスーツ", "Extra Suit", 200000, "DEF 50, MHP 1000"),
    item(A, "ハイパースーツ", "Hyper Suit", 150000, "DEF 20, AGI 9"),
    item(A, "ホーリーローブ", "Holy Robe", 300000, "DEF 30, INT 15"),
    item(A, "モッキングスーツ", "Mocking Suit", 600000, "DEF 25, AGI 13"),
    item(A, "タフネススーツ", "Toughness Suit", 630000, "DEF 70, MHP 1300"),
    item(A, "ウィズダムローブ", "Wisdom Robe", 700000, "DEF 36, INT 23"),
};

// Listed in row order like the armour, so its DEF also fills defence.
constexpr std::array<ItemRecord, kShieldRows> kShields = {
    item(S, "ガード", "Guard", 30, "DEF 2"),
    item(S, "バックラー", "Buckler", 300, "DEF 6"),
    item(S, "スピードガード", "Speed Guard", 2000, "DEF 6, AGI 3"),
    item(S, "エクセレントガード", "Excellent Guard", 7000, "DEF 15, MHP 300"),
    item(S, "セイントバックラー", "Saint Buckler", 3400, "DEF 10, INT 5"),
    item(S, "クイックバックラー", "Quick Buckler", 100000, "DEF 10, AGI 7"),
    item(S, "リジットバックラー", "Rigid Buckler", 120000, "DEF 20, MHP 700"),
    item(S, "ホーリーガード", "Holy Guard", 200000, "DEF 15, INT 10"),
    item(S, "イミューンバックラー", "Immune Buckler", 400000, "DEF 25, MHP 1200"),
    item(S, "ディバインバックラー", "Divine Buckler", 470000, "DEF 12, AGI 11"),
    item(S, "ウィズダムガード", "Wisdom Guard", 500000, "DEF 20, INT 16"),
};

// Here DEF lands in power, e.g. Belt gets power 1 and no defence from its description. Rows beyond
// the list, if the array has any, are value-initialised.
constexpr std::array<ItemRecord, kAccessoryRows> kAccessories = {
    item(C, "ベルト", "Belt", 10, "DEF 1"),
    item(C, "ロザリー", "Rosary", 1000, "DEF 5, LUK 5"),
    item(C, "ネックレス", "Necklace", 2000, "DEF 5, MHP 200"),
    item(C, "リング", "Ring", 5000, "DEF 5, STR 3"),
    item(C, "イヤリング", "Earring", 5000, "DEF 2, INT 3"),
    item(C, "グローブ", "Glove", 5000, "DEF 4, DEX 5"),
    item(C, "ブローチ", "Brooch", 5000, "DEF 2, AGI 3"),
    item(C, "パワーベルト", "Power Belt", 30000, "DEF 7, STR 6"),
    item(C, "セイントリング", "Saint Ring", 30000, "DEF 3, INT 7"),
    item(C, "スピードブローチ", "Speed Brooch", 30000, "DEF 2, AGI 6"),
    item(C, "クリティカルリング", "Critical Ring", 500000, "DEF 3, LUK 30"),
    item(C, "パワーリング", "Power Ring", 100000, "DEF 10, STR 10"),
    item(C, "ホーリーリング", "Holy Ring", 100000, "DEF 3, INT 11"),
    item(C, "セフティーリング", "Safety Ring", 100000, "DEF 10, MHP 700"),
    item(C, "ハイパーグローブ", "Hyper Glove", 100000, "DEF 8, DEX 15"),
    item(C, "フラッシュブローチ", "Flash Brooch", 100000, "DEF 2, AGI 9"),
    item(C, "ゴッドレイスリング", "Godrays Ring", 300000, "DEF 12, STR 15"),
    item(C, "ロバストリング", "Robust Ring", 300000, "DEF 25"),
    item(C, "ミスティックリング", "Mystic Ring", 500000, "DEF 10, STR 10, AGI 10"),
};

// The shared result for any row outside a table; being static, references to it stay valid for the
// program's whole life.
constexpr ItemRecord kEmptyItem{};

template <size_t N>
const ItemRecord& rowOf(const std::array<ItemRecord, N>& table, int row) {
  // Negative rows and rows at or past the table's size both give the empty record.
  return row >= 0 && row < int(N) ? table[size_t(row)] : kEmptyItem;
}

}  // namespace

int itemRows(ItemTable table) {
  switch (table) {
    case ItemTable::Weapon: return kWeaponRows;
    case ItemTable::Armour: return kArmourRows;
    case ItemTable::Shield: return kShieldRows;
    case ItemTable::Accessory: return kAccessoryRows;
  }
  // Reached only for a value outside the four enumerators.
  return 0;
}

const ItemRecord& itemRecord(ItemTable table, int row) {
  switch (table) {
    case ItemTable::Weapon: return rowOf(kWeapons, row);
    case ItemTable::Armour: return rowOf(kArmour, row);
    case ItemTable::Shield: return rowOf(kShields, row);
    case ItemTable::Accessory: return rowOf(kAccessories, row);
  }
  // Same fallback as in itemRows, returning the empty record.
  return kEmptyItem;
}

// The worn numbers index the tables directly, so an unset or out-of-range number reads as the
// empty item.
const ItemRecord& wornWeapon(const Heroine& h) { return rowOf(kWeapons, h.stats.weapon); }
const ItemRecord& wornArmour(const Heroine& h) { return rowOf(kArmour, h.stats.armour); }
const ItemRecord& wornShield(const Heroine& h) { return rowOf(kShields, h.stats.shield); }
const ItemRecord& wornAccessory(const Heroine& h) { return rowOf(kAccessories, h.stats.accessory); }

const char* itemName(const Game& game, const ItemRecord& r) {
  // Japanese names when that language is chosen; the English names for any other setting.
  return game.options.language == Language::Japanese ? r.name : r.nameEn;
}

// Three sheets: one for the mace look, one for knuckles, and a shared one for every other look.
const char* heroineSheetOf(int32_t weaponLook) {
  if (weaponLook == LookMace) return "acobmp\\acoall.bmp";
  if (weaponLook == LookKnuckles) return "acobmp\\acoallc.bmp";
  return "acobmp\\acoallb.bmp";
}

// Call after stats.weapon changes, so that weaponLook, which the swings and spells read, and the
// drawn sheet both follow the new weapon.
void applyWeaponStyle(Game& game) {
  game.heroine.weaponLook = weaponLookOf(game.heroine.stats.weapon);
  loadHeroineSheet(game.dx, game.img, heroineSheetOf(game.heroine.weaponLook));
}

}  // namespace morvu
