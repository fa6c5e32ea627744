// The controls card's lines: each names the keys (and pad buttons) of the
// moment and is broken to fit the card's text column.
#pragma once
#include <array>

namespace morvu {

struct Game;

constexpr int kCardTextLeft = 64;    // the card's text column, left of the portrait
constexpr int kCardTextWidth = 396;  // pixels: up to the portrait's left edge at x 470, less a margin
constexpr int kCardIndent = 16;     // pixels: the rest of a wrapped entry stands in by this
constexpr int kCardLineBytes = 160;
constexpr int kCardMaxLines = 16;

struct CardLines {
  std::array<std::array<char, kCardLineBytes>, kCardMaxLines> text{};
  std::array<bool, kCardMaxLines> continued{};  // the rest of the entry above, indented
  int count = 0;
};

// The card's entries in the player's language and keys, wrapped to
// kCardTextWidth in the current font.
void controlsCardLines(Game& game, CardLines& out);

}  // namespace morvu
