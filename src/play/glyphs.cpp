/*
 * Draws picture letters and digits from the loaded sheets: words go letter by letter to a
 * letter-sheet cell, and the three digit placements all reduce to drawDigitsFrom with a computed
 * starting x.
 */
#include "play/glyphs.h"

#include <string>

#include "platform/platform.h"
#include "shell/game.h"

namespace morvu {

void drawLetterCell(Game& game, int cell, int x, int y) {
  // A cell outside the letter sheet draws nothing.
  if (cell < 0 || cell >= int(game.img.letter.size())) return;
  game.dx.DrawGraph(x, y, game.img.letter[size_t(cell)], 1);
}

void drawLetter(Game& game, char letter, int set, int x, int y) {
  if (letter == ' ') return;
  if (letter < 'A' || letter > 'Z') {
    game.dx.reportProblem(std::string("no picture letter for \"") + letter + "\"");
    return;
  }
  // Style `set` selects a block of 26 cells: 'C' in set 2 is cell 2 + 52 = 54.
  drawLetterCell(game, (letter - 'A') + kLetterSetSize * set, x, y);
}

void drawWord(Game& game, const char* word, int x, int y, int step, int set) {
  for (int i = 0; word[i]; ++i) drawLetter(game, word[i], set, x + step * i, y);
}

int digitCount(int64_t value) {
  int n = 1;
  while (value >= 10) {
    value /= 10;
    ++n;
  }
  return n;
}

namespace {
// Digits of value from the most significant, each at x + step * i.
void drawDigitsFrom(Game& game, int64_t value, int row, int x, int y, int step) {
  if (value < 0) value = 0;
  int n = digitCount(value);
  int64_t power = 1;
  // power ends at 10^(n-1), the place of the leading digit; for 407, n = 3 and the digits come out
  // as 407/100%10 = 4, then 0, then 7.
  for (int i = 1; i < n; ++i) power *= 10;
  for (int i = 0; i < n; ++i, power /= 10) {
    int digit = int(value / power % 10);
    game.dx.DrawGraph(x + step * i, y, game.img.digit[size_t(10 * row + digit)], 1);
  }
}
}  // namespace

void drawDigitsRight(Game& game, int64_t value, int row, int unitsX, int y) {
  // Negative values are measured as 0 here, matching drawDigitsFrom, which draws them as a single
  // 0.
  int n = digitCount(value < 0 ? 0 : value);
  drawDigitsFrom(game, value, row, unitsX - kGlyphStep * (n - 1), y, kGlyphStep);
}

void drawDigitsLeft(Game& game, int64_t value, int row, int x, int y, int step) {
  drawDigitsFrom(game, value, row, x, y, step);
}

void drawDigitsCentred(Game& game, int64_t value, int row, int cx, int y) {
  int n = digitCount(value < 0 ? 0 : value);
  // Starts half the figure's width (8 pixels a digit) left of cx.
  drawDigitsFrom(game, value, row, cx - 8 * n, y, kGlyphStep);
}

}  // namespace morvu
