// Breaking a message into lines that fit a width on screen.
#pragma once

namespace morvu {

class Platform;

struct TextLine {
  int start = 0;   // byte offset into the text
  int length = 0;  // bytes
};

// Breaks UTF-8 text at its line breaks and wherever a line would grow wider
// than maxWidth in the current font: after the last space that fits, or where
// there is none (Japanese has no spaces) before the character that does not
// fit. Returns the number of lines written (at most maxLines; the rest is cut).
int wrapText(Platform& dx, const char* text, int maxWidth, TextLine* lines, int maxLines);

}  // namespace morvu
