/*
 * Measures each line as it grows, one UTF-8 sequence at a time, with the platform's string width
 * of the bytes so far. Lines are returned as byte offsets into the caller's text, not copies.
 */
#include "shell/text_wrap.h"

#include "platform/platform.h"

namespace morvu {
namespace {

// Gives the byte count of a sequence from its lead byte; a continuation or invalid byte counts as
// 1, so the scan always moves forward.
int sequenceLength(unsigned char c) { return c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1; }

}  // namespace

int wrapText(Platform& dx, const char* text, int maxWidth, TextLine* lines, int maxLines) {
  int count = 0;
  int start = 0;
  while (text[start] && count < maxLines) {
    int end = start;       // end of the line so far
    int lastSpace = -1;    // the last space inside it
    while (text[end] && text[end] != '\n') {
      int next = end + sequenceLength(static_cast<unsigned char>(text[end]));
      // The end > start test keeps at least one character on every line, so a character wider than
      // maxWidth still goes out on a line of its own.
      if (dx.GetDrawStringWidth(text + start, next - start) > maxWidth && end > start) break;
      if (text[end] == ' ') lastSpace = end;
      end = next;
    }
    int resume = end;
    // A break at a space drops that space from both lines, and a newline is skipped without being
    // part of its line.
    if (text[end] && text[end] != '\n' && lastSpace > start) {
      end = lastSpace;
      resume = lastSpace + 1;
    } else if (text[end] == '\n') {
      resume = end + 1;
    }
    lines[count++] = {start, end - start};
    start = resume;
  }
  return count;
}

}  // namespace morvu
