// Whole-screen pictures: the title logo, the loading emblem, the window of the
// fighting-style choice and the shopkeepers' speech balloons.
#include <algorithm>
#include <cmath>
#include <functional>

#include "interface_art.h"

namespace gen {
namespace {

constexpr Colour kLine = rgb(28, 20, 44);
const Colour kSteel[5] = {rgb(60, 66, 100), rgb(105, 115, 150), rgb(160, 170, 200), rgb(210, 218, 238),
                          rgb(248, 250, 255)};
const Colour kGoldTone[5] = {rgb(150, 70, 40), rgb(210, 125, 45), rgb(245, 185, 70), rgb(255, 225, 130),
                             rgb(255, 250, 215)};
const Colour kWood[4] = {rgb(70, 35, 35), rgb(120, 65, 45), rgb(165, 100, 60), rgb(205, 145, 90)};

// Paints a shape given by its mask, shading each pixel with shade(x, y), and an
// outline of ink around it.
void paint(Image& img, const Image& mask, const std::function<Colour(int, int)>& shade) {
  for (int y = 0; y < mask.h; ++y)
    for (int x = 0; x < mask.w; ++x) {
      if (mask.get(x, y)) img.set(x, y, shade(x, y));
      else if (mask.get(x - 1, y) || mask.get(x + 1, y) || mask.get(x, y - 1) || mask.get(x, y + 1)) img.set(x, y, kLine);
    }
}

// Lit from the upper left: a shade level for a pixel at (x, y) of a round part centred on (cx, cy).
int roundLight(int x, int y, float cx, float cy, float r) {
  float lx = (x + 0.5f - cx) / r, ly = (y + 0.5f - cy) / r;
  float lit = -0.6f * lx - 0.7f * ly;
  return lit > 0.55f ? 4 : lit > 0.15f ? 3 : lit > -0.3f ? 2 : lit > -0.7f ? 1 : 0;
}

// --- the three weapons, each in an 80 x 96 box with its top-left at (x, y) --------------
void drawMace(Image& img, int x, int y) {
  Image handle(img.w, img.h);
  handle.fillRect(x + 36, y + 40, 9, 46, 1);
  paint(img, handle, [&](int px, int py) {
    int band = (py - y) % 8 < 2 ? 0 : 1;  // leather wraps
    return kWood[std::clamp(px - (x + 36) < 3 ? 3 - band : px - (x + 36) < 6 ? 2 - band : 1 - band, 0, 3)];
  });
  Image pommel(img.w, img.h);
  pommel.fillCircle(float(x + 40.5f), float(y + 88), 5, 1);
  paint(img, pommel, [&](int px, int py) { return kGoldTone[roundLight(px, py, x + 40.5f, y + 88, 5)]; });
  Image collar(img.w, img.h);
  collar.fillRect(x + 33, y + 38, 15, 5, 1);
  paint(img, collar, [&](int, int py) { return kGoldTone[py - (y + 38) < 2 ? 4 : 2]; });
  Image head(img.w, img.h);
  head.fillEllipse(x + 40.5f, y + 24, 15, 16, 1);
  // Four flanges and a crown spike.
  const float flX[4][3] = {{25, 12, 25}, {56, 69, 56}, {30, 40.5f, 51}, {33, 40.5f, 48}};
  const float flY[4][3] = {{14, 24, 34}, {14, 24, 34}, {10, 0, 10}, {38, 44, 38}};
  for (int i = 0; i < 4; ++i) {
    float xs[3], ys[3];
    for (int j = 0; j < 3; ++j) { xs[j] = x + flX[i][j]; ys[j] = y + flY[i][j]; }
    head.fillPolygon(xs, ys, 3, 1);
  }
  paint(img, head, [&](int px, int py) { return kSteel[roundLight(px, py, x + 40.5f, y + 24, 17)]; });
  // A gold band round the head.
  for (int px = x + 27; px <= x + 54; ++px)
    if (head.get(px, y + 24)) {
      img.set(px, y + 23, kGoldTone[3]);
      img.set(px, y + 24, kGoldTone[2]);
      img.set(px, y + 25, kGoldTone[1]);
    }
}

void drawBook(Image& img, int x, int y) {
  // Pages seen at the fore-edge and the bottom, then the cover over them.
  Image pages(img.w, img.h);
  pages.fillRect(x + 18, y + 18, 50, 70, 1);
  paint(img, pages, [&](int, int py) { return (py % 3 == 0) ? rgb(215, 200, 170) : rgb(245, 236, 210); });
  Image cover(img.w, img.h);
  const float cx[] = {float(x + 10), float(x + 62), float(x + 62), float(x + 10)};
  const float cy[] = {float(y + 12), float(y + 12), float(y + 84), float(y + 84)};
  cover.fillPolygon(cx, cy, 4, 1);
  paint(img, cover, [&](int px, int py) {
    int dx = px - (x + 10), dy = py - (y + 12);
    if (dx < 7) return dx < 3 ? rgb(90, 20, 40) : rgb(130, 30, 50);  // the spine
    bool corner = (dx > 43 && dy < 9) || (dx > 43 && dy > 62);
    if (corner) return dx + dy < 60 ? kGoldTone[3] : kGoldTone[2];
    return (dx + dy) % 11 == 0 ? rgb(150, 35, 55) : dx < 20 ? rgb(200, 55, 70) : rgb(175, 40, 60);
  });
  // The gold cross on the cover, with a gem.
  Image cross(img.w, img.h);
  cross.fillRect(x + 34, y + 24, 7, 44, 1);
  cross.fillRect(x + 23, y + 34, 29, 7, 1);
  paint(img, cross, [&](int px, int py) { return kGoldTone[(px - (x + 23) + py - (y + 24)) < 30 ? 4 : 2]; });
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx)
      if (std::abs(dx) + std::abs(dy) <= 3)
        img.set(x + 37 + dx, y + 37 + dy, std::abs(dx) + std::abs(dy) == 3 ? kLine : dx + dy < 0 ? rgb(150, 220, 255) : rgb(50, 110, 220));
  // A ribbon bookmark hanging below.
  Image ribbon(img.w, img.h);
  ribbon.fillRect(x + 48, y + 84, 5, 10, 1);
  paint(img, ribbon, [&](int px, int) { return px < x + 50 ? rgb(120, 170, 255) : rgb(60, 100, 210); });
}

void drawKnuckles(Image& img, int x, int y) {
  // The grip bar held in the palm, below the rings.
  Image grip(img.w, img.h);
  grip.fillRect(x + 16, y + 66, 48, 14, 1);
  grip.fillCircle(x + 16, y + 73, 7, 1);
  grip.fillCircle(x + 64, y + 73, 7, 1);
  grip.fillRect(x + 30, y + 58, 20, 10, 1);
  paint(img, grip, [&](int, int py) { return kGoldTone[py - (y + 58) < 10 ? 3 : py - (y + 58) < 16 ? 2 : 1]; });
  // Four finger rings on a bar, each with a stud, set on a gentle arc.
  Image rings(img.w, img.h);
  float ringX[4], ringY[4];
  for (int i = 0; i < 4; ++i) {
    ringX[i] = float(x + 13 + 18 * i);
    ringY[i] = float(y + 40) + (i == 0 || i == 3 ? 3.0f : 0.0f);
    rings.fillCircle(ringX[i], ringY[i], 10.5f, 1);
    const float sx[] = {ringX[i] - 5, ringX[i], ringX[i] + 5}, sy[] = {ringY[i] - 8, ringY[i] - 18, ringY[i] - 8};
    rings.fillPolygon(sx, sy, 3, 1);
  }
  rings.fillRect(x + 6, y + 44, 68, 12, 1);
  for (int i = 0; i < 4; ++i) rings.fillCircle(ringX[i], ringY[i], 5, 0);
  paint(img, rings, [&](int px, int py) {
    int i = std::clamp((px - (x + 4)) / 18, 0, 3);
    return kSteel[roundLight(px, py, ringX[i], ringY[i], 12)];
  });
}

// --- the window of the fighting-style choice ---------------------------------------
// The cursor is drawn at (70 + 200 k, 130); panel k spans x 30 + 200 k .. 210 + 200 k.
Image styleWindow() {
  Image img(640, 480);
  const GlyphStyle& title = letterStyle(0);
  // Heading plate.
  Image plate(640, 480);
  plate.fillRect(150, 34, 340, 46, 1);
  paint(img, plate, [&](int px, int py) {
    if (py < 37 || px < 153) return kGoldTone[3];
    if (py > 76 || px > 486) return kGoldTone[1];
    return py < 58 ? rgb(38, 48, 110) : rgb(28, 34, 84);
  });
  drawBigText(img, 320 - 9 * 16 + 2, 47, "CHOOSE YOUR WEAPON", title, 16);
  struct Panel { const char* name; void (*draw)(Image&, int, int); const char* stats[3]; int values[3]; };
  const Panel panels[3] = {
      {"MACE", drawMace, {"STR", "VIT", "DEX"}, {7, 3, 2}},
      {"BOOK", drawBook, {"INT", "DEX", "AGI"}, {7, 3, 2}},
      {"KNUCKLES", drawKnuckles, {"AGI", "LUK", "DEX"}, {7, 3, 2}},
  };
  for (int k = 0; k < 3; ++k) {
    int x0 = 30 + 200 * k, y0 = 96, w = 180, h = 300;
    Image frame(640, 480);
    frame.fillRect(x0, y0, w, h, 1);
    paint(img, frame, [&](int px, int py) {
      int ex = std::min(px - x0, x0 + w - 1 - px), ey = std::min(py - y0, y0 + h - 1 - py);
      int e = std::min(ex, ey);
      if (e < 2) return (px - x0) + (py - y0) < w ? kGoldTone[4] : kGoldTone[2];
      if (e < 4) return kGoldTone[1];
      if (e < 5) return kLine;
      // A deep blue field, lighter towards the top, with a faint diamond lattice.
      float t = float(py - y0) / float(h);
      Colour base = t < 0.3f ? rgb(40, 52, 118) : t < 0.65f ? rgb(32, 42, 100) : rgb(26, 32, 82);
      return ((px - x0 + py - y0) % 16 == 0 || (px - x0 - py + y0 + 320) % 16 == 0) ? scale(base, 1.18f) : base;
    });
    // The socket the cursor rests in, so an unchosen panel does not look empty.
    int sx = 94 + 200 * k, sy = 154;
    for (int y = sy - 14; y <= sy + 14; ++y)
      for (int x = sx - 14; x <= sx + 14; ++x) {
        float d = std::hypot(float(x - sx), float(y - sy));
        if (d <= 14 && d > 11) img.set(x, y, d > 13 ? kLine : (x + y < sx + sy ? rgb(70, 85, 160) : rgb(20, 24, 60)));
      }
    panels[k].draw(img, x0 + 92, y0 + 12);
    int n = int(std::string(panels[k].name).size());
    drawBigText(img, x0 + 90 - n * 8 + 2, y0 + 116, panels[k].name, letterStyle(1), 16);
    for (int r = 0; r < 3; ++r) {
      int ry = y0 + 164 + 38 * r;
      drawBigText(img, x0 + 20, ry, panels[k].stats[r], letterStyle(r == 0 ? 3 : 1), 16);
      for (int p = 0; p < 7; ++p) {
        int gx = x0 + 84 + 12 * p, gy = ry + 9;
        bool on = p < panels[k].values[r];
        for (int dy = -5; dy <= 5; ++dy)
          for (int dx = -5; dx <= 5; ++dx) {
            int m = std::abs(dx) + std::abs(dy);
            if (m > 5) continue;
            Colour c = m == 5 ? kLine
                     : on   ? (dx + dy < 0 ? kGoldTone[4] : kGoldTone[2])
                            : rgb(50, 60, 110);
            img.set(gx + dx, gy + dy, c);
          }
      }
    }
  }
  return img;
}

// --- speech balloons ------------------------------------------------------------------
// Each 256 x 64 cell is drawn 40 pixels left of the shopkeeper's figure and 36
// pixels above it, so the tail ends at column 104, over the figure's centre.
Image balloon(const std::vector<std::string>& text) {
  Image img(256, 64);
  constexpr int kPitch = 14;
  int textW = 0;
  for (const std::string& ch : text) textW += ch == " " ? kPitch / 2 : kPitch;
  int w = std::max(textW + 28, 96), h = 38;
  int x0 = std::clamp(116 - w / 2, 2, 254 - w), y0 = 4;
  Image body(256, 64);
  body.fillRect(x0 + 6, y0, w - 12, h, 1);
  body.fillRect(x0, y0 + 6, w, h - 12, 1);
  for (float cx : {float(x0 + 6), float(x0 + w - 6)})
    for (float cy : {float(y0 + 6), float(y0 + h - 6)}) body.fillCircle(cx, cy, 6, 1);
  const float tx[] = {96, 112, 100}, ty[] = {float(y0 + h - 2), float(y0 + h - 2), 58};
  body.fillPolygon(tx, ty, 3, 1);
  paint(img, body, [&](int px, int py) {
    // A soft shade along the bottom and right gives the paper some roundness.
    bool shaded = !body.get(px, py + 3) || !body.get(px + 3, py);
    return shaded ? rgb(214, 216, 236) : rgb(255, 253, 244);
  });
  int x = x0 + (w - textW) / 2, y = y0 + (h - kKanaGlyphH) / 2;
  GlyphStyle ink{{rgb(40, 30, 70), rgb(40, 30, 70), rgb(40, 30, 70), rgb(40, 30, 70), rgb(40, 30, 70), rgb(40, 30, 70)},
                 kClear, kClear};
  for (const std::string& ch : text) {
    if (ch == " ") {
      x += kPitch / 2;
      continue;
    }
    drawGlyph(img, x, y, kanaGlyph(ch), ink);
    x += kPitch;
  }
  return img;
}

}  // namespace

bool makeScreens(Context& ctx) {
  // Greetings by the shop's stock: the first two are everyday welcomes, the third
  // boasts of good wares and the finest shop welcomes politely.
  const std::vector<std::vector<std::string>> greetings = {
      {"い", "ら", "っ", "し", "ゃ", "い", "!"},
      {"よ", "う", "こ", "そ", "!"},
      {"い", "い", " ", "し", "な", " ", "あ", "る", "よ", "!"},
      {"い", "ら", "っ", "し", "ゃ", "い", "ま", "せ"},
  };
  std::vector<Image> balloons;
  for (const auto& g : greetings) balloons.push_back(balloon(g));
  return ctx.writePicture("acobmp\\acotitle.bmp", drawTitleLogo()) &&
         ctx.writePicture("acobmp\\vact.bmp", drawLoadingEmblem()) &&
         ctx.writePicture("acobmp\\window.bmp", styleWindow()) &&
         writeManifestSheet(ctx, "acobmp\\serifu.bmp", balloons);
}

}  // namespace gen
