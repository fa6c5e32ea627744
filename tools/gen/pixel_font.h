// Hand-made bitmap lettering for the game's picture fonts, name plates and
// speech balloons. Masks are drawn at 1x; the renderer adds the outline,
// the shading and the drop shadow, so one mask serves every colour style.
#pragma once
#include <string>

#include "canvas.h"

namespace gen {

// A w x h window of a glyph sheet whose rows are '#' (ink) and '.' (empty),
// starting at column col of each row; w == 0 means "no glyph".
struct GlyphMask {
  int w = 0, h = 0;
  const char* const* rows = nullptr;
  int col = 0;
  bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && rows[y][col + x] == '#'; }
};

// Bold capitals, digits and the signs / + : - on a 12 x 18 grid with 3-pixel strokes.
constexpr int kBigGlyphW = 12, kBigGlyphH = 18;
GlyphMask bigGlyph(char c);
// Small capitals on a 7 x 11 grid with 2-pixel strokes, for the skill name plates.
constexpr int kSmallGlyphW = 7, kSmallGlyphH = 11;
GlyphMask smallGlyph(char c);
// The few kana of the shopkeepers' greetings on a 13 x 13 grid (ink on paper,
// no outline); takes one UTF-8 character such as "い", "っ" or "!".
constexpr int kKanaGlyphW = 13, kKanaGlyphH = 13;
GlyphMask kanaGlyph(const std::string& utf8Char);

// Colours of one lettering style: ramp[0] darkest .. ramp[5] lightest.
struct GlyphStyle {
  Colour ramp[6];
  Colour outline;
  Colour shadow;  // kClear for none
};

// Draws mask g with its top-left ink cell at (x, y): a one-pixel outline around
// the ink, a one-pixel shadow below and right of that, and the ink shaded by row
// (lighter at the top) with lit top edges and darkened bottom edges.
void drawGlyph(Image& img, int x, int y, const GlyphMask& g, const GlyphStyle& s);

// Draws text left to right, one glyph every pitch pixels (a space only advances);
// returns the x after the last glyph. Unknown characters advance like a space.
int drawBigText(Image& img, int x, int y, const std::string& text, const GlyphStyle& s, int pitch);
int drawSmallText(Image& img, int x, int y, const std::string& text, const GlyphStyle& s, int pitch);
// Width in pixels that drawSmallText covers (outline included) with the given pitch.
int smallTextWidth(const std::string& text, int pitch);

}  // namespace gen
