// Every text the game shows can be drawn in both languages: the font has a
// glyph for each character, and picture-letter words use only capitals.
#include <gtest/gtest.h>

#include <string>

#include "play/guide.h"
#include "play/items.h"
#include "play/menus.h"
#include "play/shop.h"
#include "play/stats.h"
#include "shell/options_screen.h"
#include "shell/save_data.h"
#include "shell/texts.h"
#include "shell/title.h"
#include "support/headless.h"

namespace morvu {
namespace {

// Decodes UTF-8 by hand. The lead byte gives the number of continuation bytes, the mask keeps only
// its payload bits, and each following byte adds six bits. For example, "é" is C3 A9: extra is 1,
// c = 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9. A string that ends inside a character stops at
// the terminator, not past it.
std::vector<uint32_t> codepoints(const char* text) {
  std::vector<uint32_t> out;
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
  while (*s) {
    uint32_t c = *s++;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    c &= extra ? (0x3F >> extra) : 0x7F;
    for (int i = 0; i < extra && *s; ++i) c = (c << 6) | (*s++ & 0x3F);
    out.push_back(c);
  }
  return out;
}

// Returns "" when the font can draw every character. Otherwise it returns each missing one as "
// U+" followed by its number in decimal. Newlines are skipped and never checked against the font.
std::string missingIn(Platform& dx, const char* text) {
  std::string missing;
  for (uint32_t c : codepoints(text))
    if (c != '\n' && !dx.fontHasGlyph(c)) missing += " U+" + std::to_string(c);
  return missing;
}

TEST(Texts, TheFontHasEveryCharacterOfEveryTextAndItemNameInBothLanguages) {
  test::Headless h;
  h.dx.SetFontSize(16);
  int count = 0;
  const TextPair* texts = allTexts(count);
  // The table must hold exactly one pair per enumerated text, so no text can be left without both
  // languages.
  ASSERT_EQ(count, int(Txt::kCount));
  for (int i = 0; i < count; ++i) {
    ASSERT_NE(texts[i].ja, nullptr) << i;
    ASSERT_NE(texts[i].en, nullptr) << i;
    EXPECT_EQ(missingIn(h.dx, texts[i].ja), "") << "text " << i << ": " << texts[i].ja;
    EXPECT_EQ(missingIn(h.dx, texts[i].en), "") << "text " << i << ": " << texts[i].en;
  }
  // All four equipment tables are checked row by row, including each row's description.
  for (ItemTable table : {ItemTable::Weapon, ItemTable::Armour, ItemTable::Shield, ItemTable::Accessory}) {
    for (int row = 0; row < itemRows(table); ++row) {
      const ItemRecord& r = itemRecord(table, row);
      // A row has both names or neither.
      EXPECT_EQ(r.name[0] == 0, r.nameEn[0] == 0) << row;
      EXPECT_EQ(missingIn(h.dx, r.name), "") << r.name;
      EXPECT_EQ(missingIn(h.dx, r.nameEn), "") << r.nameEn;
      EXPECT_EQ(missingIn(h.dx, r.description), "") << r.description;
    }
  }
}

// Draws the menus the way the game does, in each language, and checks that
// nothing was drawn without a glyph.
TEST(Texts, EveryScreenDrawsWithoutAMissingGlyphInBothLanguages) {
  // A fresh headless platform per language keeps the missing-glyph and problem lists of one
  // language out of the other's check.
  for (Language language : {Language::Japanese, Language::English}) {
    test::Headless h;
    Game& g = *h.game;
    g.options.language = language;
    startNewHeroine(g.heroine, 0, 2);
    openOptionsScreen(g);
    // Each of the nine cursor rows is drawn once, so every row's text is drawn at least once.
    for (int row = 0; row < 9; ++row) {
      g.front.optionsCursor = int8_t(row);
      runOptionsScreen(g);
    }
    drawControlsCard(g);
    runKeyConfig(g);
    for (int8_t page : {PauseRows, PauseMap, PauseAskTown, PauseAskExit}) {
      g.play.pausePage = page;
      runPauseMenu(g);
    }
    g.play.regionBanner = 1;
    drawRegionSigns(g);
    runStatusScreen(g);
    g.play.menuState = MenuState::Shop;
    // 4 stocks × 6 categories × 3 dialogs make 72 shop windows, each drawn from row 0.
    for (int stock = 0; stock < 4; ++stock)
      for (int category = 0; category < 6; ++category)
        for (int8_t dialog : {ShopNoDialog, ShopConfirm, ShopTooPoor}) {
          g.play.shopStock = int8_t(stock);
          g.play.shopCategory = category;
          g.play.shopRow = 0;
          g.play.shopDialog = dialog;
          runShopWindow(g);
        }
    // Only the first missing character is shown, in hex, though the whole list must be empty.
    EXPECT_TRUE(h.dx.missingGlyphs().empty()) << "language " << int(language) << ": U+" << std::hex
                                              << (h.dx.missingGlyphs().empty() ? 0 : h.dx.missingGlyphs()[0]);
    for (const std::string& p : h.dx.problems()) EXPECT_EQ(p.find("no picture letter"), std::string::npos) << p;
  }
}

}  // namespace
}  // namespace morvu
