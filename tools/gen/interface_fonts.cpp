// The picture letters and digits the game spells its words and figures with,
// and the name plates of the three skills.
#include <cmath>
#include <string>

#include "interface_art.h"

namespace gen {
namespace {

// Where a glyph's ink sits inside its 32 x 32 cell. Text is set 16 pixels apart
// (20 on the title screen) and a figure's digit is placed 8 pixels left of the
// point it is centred on, so the glyph lives in the left half of the cell, ink
// in columns 2..13 (outline and shadow 1..15), and rows 5..25 so that HUD lines
// set 27 pixels apart never touch.
constexpr int kInkX = 2, kInkY = 6;

constexpr GlyphStyle kLetterStyles[4] = {
    // gold
    {{rgb(150, 70, 30), rgb(205, 110, 35), rgb(240, 160, 45), rgb(255, 205, 80), rgb(255, 235, 150),
      rgb(255, 252, 215)},
     rgb(60, 22, 28), rgb(22, 10, 30)},
    // silver-blue
    {{rgb(60, 70, 150), rgb(95, 120, 200), rgb(140, 170, 230), rgb(185, 210, 245), rgb(220, 235, 255),
      rgb(250, 252, 255)},
     rgb(22, 24, 64), rgb(10, 10, 30)},
    // crimson
    {{rgb(110, 15, 45), rgb(170, 30, 50), rgb(220, 60, 60), rgb(245, 110, 95), rgb(255, 165, 150),
      rgb(255, 220, 205)},
     rgb(50, 8, 28), rgb(20, 5, 20)},
    // emerald
    {{rgb(15, 80, 75), rgb(25, 130, 85), rgb(50, 180, 95), rgb(100, 220, 120), rgb(170, 245, 165),
      rgb(225, 255, 215)},
     rgb(8, 40, 38), rgb(5, 15, 20)},
};

constexpr GlyphStyle kDigitStyles[4] = {
    // white-gold: HUD figures
    {{rgb(170, 110, 40), rgb(215, 160, 60), rgb(245, 205, 100), rgb(255, 230, 160), rgb(255, 245, 210),
      rgb(255, 255, 245)},
     rgb(55, 30, 25), rgb(20, 10, 25)},
    // red-orange: damage taken
    {{rgb(150, 25, 20), rgb(205, 55, 25), rgb(240, 100, 40), rgb(255, 150, 70), rgb(255, 200, 130),
      rgb(255, 235, 200)},
     rgb(55, 10, 12), rgb(20, 5, 15)},
    // green: heal and bonuses
    {{rgb(30, 110, 50), rgb(50, 160, 60), rgb(90, 210, 80), rgb(150, 240, 120), rgb(205, 255, 180),
      rgb(240, 255, 230)},
     rgb(10, 45, 20), rgb(5, 15, 15)},
    // sky blue: the third colour of a critical hit's flashing
    {{rgb(30, 70, 170), rgb(50, 120, 220), rgb(90, 170, 250), rgb(150, 210, 255), rgb(205, 235, 255),
      rgb(240, 250, 255)},
     rgb(12, 20, 60), rgb(5, 8, 25)},
};

Image glyphCell(char c, const GlyphStyle& style) {
  Image cell(32, 32);
  drawGlyph(cell, kInkX, kInkY, bigGlyph(c), style);
  return cell;
}

bool writeLetters(Context& ctx) {
  std::vector<Image> cells;
  for (int set = 0; set < 4; ++set)
    for (char c = 'A'; c <= 'Z'; ++c) cells.push_back(glyphCell(c, kLetterStyles[set]));
  // 104 value/maximum separator, 105 colon, 106 plus, 107 minus; in the HUD digits' colour.
  for (char c : std::string("/:+-")) cells.push_back(glyphCell(c, kDigitStyles[0]));
  return writeManifestSheet(ctx, "acobmp\\alffonts.bmp", cells);
}

bool writeDigits(Context& ctx) {
  std::vector<Image> cells;
  for (int row = 0; row < 4; ++row)
    for (char c = '0'; c <= '9'; ++c) cells.push_back(glyphCell(c, kDigitStyles[row]));
  return writeManifestSheet(ctx, "acobmp\\numfonts.bmp", cells);
}

struct PlateLook {
  const char* file;
  const char* name;
  GlyphStyle text;
  std::vector<Colour> glow;  // darkest first
};

// Cell 1: a soft band of light the name floats on (drawn half transparent by the game).
Image plateBackdrop(const PlateLook& look, uint32_t seed) {
  Image img(128, 32);
  Ramp ramp{look.glow};
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 128; ++x) {
      float dx = std::fabs(x + 0.5f - 64.0f) / 62.0f, dy = std::fabs(y + 0.5f - 16.0f) / 14.0f;
      float across = 1.0f - dx * dx * dx * dx;
      float down = 1.0f - dy * dy;
      if (across <= 0 || down <= 0) continue;
      float v = across * down;
      v = v * 0.85f + 0.15f * (1.0f - dy) * (1.0f - dy) * across;
      img.set(x, y, ramp.pick(v, x, y));
    }
  Rng rng(seed);
  for (int i = 0; i < 9; ++i) {
    int sx = rng.range(10, 117), sy = rng.range(5, 26);
    sparkle(img, sx, sy, rng.range(1, 2), look.glow.back(), look.glow[look.glow.size() / 2]);
  }
  return img;
}

// Cell 0: the skill's name, centred, between two small diamonds.
Image plateName(const PlateLook& look) {
  Image img(128, 32);
  constexpr int kPitch = 10;
  int w = smallTextWidth(look.name, kPitch);
  int x = (128 - w) / 2 + 1, y = (32 - kSmallGlyphH) / 2;
  drawSmallText(img, x, y, look.name, look.text, kPitch);
  for (int side = -1; side <= 1; side += 2) {
    int cx = side < 0 ? x - 9 : x + w + 6, cy = y + kSmallGlyphH / 2;
    for (int d = 0; d <= 3; ++d)
      for (int k = -(3 - d); k <= 3 - d; ++k) {
        img.set(cx + k, cy + d, d == 3 || std::abs(k) == 3 - d ? look.text.outline : look.text.ramp[4 - d]);
        img.set(cx + k, cy - d, d == 3 || std::abs(k) == 3 - d ? look.text.outline : look.text.ramp[5 - d / 2]);
      }
  }
  return img;
}

bool writePlates(Context& ctx) {
  const PlateLook looks[] = {
      {"acobmp\\hiru.bmp", "HEAL",
       {{rgb(30, 120, 70), rgb(50, 170, 90), rgb(90, 215, 120), rgb(150, 240, 160), rgb(205, 255, 210),
         rgb(245, 255, 245)},
        rgb(10, 50, 40), rgb(8, 20, 24)},
       {rgb(30, 90, 60), rgb(50, 150, 90), rgb(90, 200, 120), rgb(160, 240, 170), rgb(220, 255, 225)}},
      {"acobmp\\bless.bmp", "BLESSING",
       {{rgb(170, 90, 30), rgb(220, 140, 40), rgb(250, 190, 70), rgb(255, 225, 130), rgb(255, 245, 195),
         rgb(255, 255, 240)},
        rgb(70, 30, 30), rgb(26, 12, 30)},
       {rgb(110, 60, 40), rgb(180, 110, 50), rgb(230, 170, 70), rgb(255, 215, 120), rgb(255, 245, 200)}},
      {"acobmp\\holy.bmp", "HOLY LIGHT",
       {{rgb(90, 110, 190), rgb(130, 160, 230), rgb(180, 205, 250), rgb(215, 230, 255), rgb(240, 245, 255),
         rgb(255, 255, 255)},
        rgb(30, 30, 80), rgb(12, 12, 34)},
       {rgb(60, 60, 130), rgb(100, 110, 190), rgb(160, 175, 235), rgb(210, 220, 255), rgb(250, 250, 255)}},
  };
  uint32_t seed = 71;
  for (const PlateLook& look : looks) {
    std::vector<Image> cells = {plateName(look), plateBackdrop(look, seed++)};
    if (!writeManifestSheet(ctx, look.file, cells)) return false;
  }
  return true;
}

}  // namespace

const GlyphStyle& letterStyle(int set) { return kLetterStyles[set & 3]; }

bool makeFonts(Context& ctx) { return writeLetters(ctx) && writeDigits(ctx) && writePlates(ctx); }

}  // namespace gen
