// Picture letters and digits: 32 x 32 cells drawn 16 pixels apart.
#pragma once
#include <cstdint>

namespace morvu {

struct Game;

constexpr int kGlyphStep = 16;       // pixels between neighbouring glyphs
constexpr int kLetterSetSize = 26;   // A..Z, four styles one after another
constexpr int kSeparatorGlyph = 104; // between a value and its maximum
constexpr int kPlusGlyph = 106;

// Digit rows of the number sheet.
enum : int { DigitsHud = 0, DigitsHurt = 1, DigitsBonus = 2 };

// One letter A..Z of letter style `set` (0..3) at (x, y); other characters draw nothing.
void drawLetter(Game& game, char letter, int set, int x, int y);
// A word of capitals, `step` pixels a character; spaces advance without drawing.
void drawWord(Game& game, const char* word, int x, int y, int step = kGlyphStep, int set = 0);
// A letter-sheet cell by number (separator, plus).
void drawLetterCell(Game& game, int cell, int x, int y);

// Number of digits of a figure (negative figures are shown as 0).
int digitCount(int64_t value);
// A figure right-aligned so that its units sit at `unitsX`; leading places are
// left empty, and a figure wider than its places extends to the left in full.
void drawDigitsRight(Game& game, int64_t value, int row, int unitsX, int y);
// A figure whose first digit sits at `x`, each next one `step` further right.
void drawDigitsLeft(Game& game, int64_t value, int row, int x, int y, int step = kGlyphStep);
// A figure centred on `cx`: one digit at cx - 8, two at cx - 16 and cx, ...
void drawDigitsCentred(Game& game, int64_t value, int row, int cx, int y);

}  // namespace morvu
