/*
 * Builds the controls card with controlsCardLines and checks two things. In both languages, each
 * line plus its indent must fit the card's text column, and no line may be cut off. With buttons
 * and keys remapped, the card must name the new keys and none of the default ones.
 */
#include "shell/controls_card.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "shell/game.h"
#include "shell/texts.h"
#include "support/headless.h"

namespace morvu {
namespace {

// Ends each filled line with a newline so the card can be searched and printed whole.
std::string joined(const CardLines& lines) {
  std::string all;
  for (int i = 0; i < lines.count; ++i) all += std::string(lines.text[size_t(i)].data()) + "\n";
  return all;
}

TEST(ControlsCard, EveryLineFitsTheCardsColumnInBothLanguages) {
  for (Language language : {Language::Japanese, Language::English}) {
    test::Headless h;
    Game& g = *h.game;
    g.options.language = language;
    CardLines lines;
    controlsCardLines(g, lines);
    ASSERT_GE(lines.count, 12);
    // A count that reaches kCardMaxLines is taken as a sign that lines were dropped, so it must
    // stay below that.
    ASSERT_LT(lines.count, kCardMaxLines) << "lines were cut off";
    for (int i = 0; i < lines.count; ++i) {
      const char* line = lines.text[size_t(i)].data();
      // A continued line starts kCardIndent further in, so the width it must fit in is the text
      // width plus that indent.
      const int indent = lines.continued[size_t(i)] ? kCardIndent : 0;
      EXPECT_LE(g.dx.GetDrawStringWidth(line, int(std::strlen(line))) + indent, kCardTextWidth) << line;
    }
  }
}

TEST(ControlsCard, TheLinesNameTheKeysOfTheMoment) {
  test::Headless h;
  Game& g = *h.game;
  g.options.language = Language::English;
  // Attack, jump and skill on buttons 4, 5 and 6 (A, S, D); the directions on I J K L.
  g.buttons.buttonNumber = {4, 5, 6};
  // The masks are derived again from the new button numbers before the card is built from them.
  g.buttons.deriveMasks();
  g.options.keys[0] = 14;  // K down
  g.options.keys[1] = 13;  // J left
  g.options.keys[2] = 15;  // L right
  g.options.keys[3] = 12;  // I up
  CardLines lines;
  controlsCardLines(g, lines);
  const std::string card = joined(lines);
  for (const char* wanted : {"J / L walk", "S jump", "A + J/L: lunge", "I at a shopkeeper", "D + J/L: blessing",
                             "D + I: holy light", "K crouch", "S / Enter close"})
    EXPECT_NE(card.find(wanted), std::string::npos) << wanted << " in\n" << card;
  // The default button letters and the cursor keys' names must not appear once the buttons and
  // directions have been reassigned.
  for (const char* stale : {"Z ", "C +", "Left", "Right", "Up"})
    EXPECT_EQ(card.find(stale), std::string::npos) << stale << " in\n" << card;
}

}  // namespace
}  // namespace morvu
