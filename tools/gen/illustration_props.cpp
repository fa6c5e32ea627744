/*
 * Paints scenery props straight into an Image: sky pieces, trees, ground cover, rocks, ground,
 * water and weather effects. Each painter that takes a seed builds its own Rng from it, so the
 * same seed always redraws the same prop. Pixels equal to 0 count as empty: clouds and groundBand
 * skip them, and conifer uses a snow colour of 0 to mean no snow. Order matters to callers: water
 * reflects the rows already painted above y0, and groundBand's dashes only land on pixels it has
 * filled.
 */
#include "illustration_props.h"

#include <algorithm>
#include <cmath>

namespace gen::ill {

void clouds(Image& img, uint32_t seed, int y0, int y1, Colour lit, Colour body, float cover) {
  // Cumulus banks: clusters of puffs with flat undersides, lit on top.
  Rng rng(seed);
  // The cloud count comes from cover, not from noise: cover 0.5 gives 12 clouds and cover 1 gives
  // none.
  int count = int((1.0f - cover) * 24);
  Colour shade = mix(body, scale(body, 0.8f), 0.5f);
  for (int i = 0; i < count; ++i) {
    float base = float(rng.range(y0 + 20, y1));
    float w = rng.between(60, 190) * (0.6f + 0.8f * (base - float(y0)) / float(std::max(1, y1 - y0)));
    float cx = float(rng.range(-40, img.w + 40));
    int puffs = 3 + int(w / 30);
    // The scratch image leaves room for puffs that spread 0.6 w to each side of the centre. Its
    // bottom edge at oy sits 4 pixels above the scratch image's last row.
    Image cloud(int(w * 1.6f) + 8, int(w * 0.8f) + 8);
    float ox = cloud.w * 0.5f, oy = float(cloud.h - 4);
    for (int pass = 0; pass < 3; ++pass) {
      // The generator is reseeded on every pass so that all three passes draw the same radii. That
      // keeps the shade, body and lit ellipses stacked on the same puffs.
      Rng pr(seed * 31u + uint32_t(i));
      for (int k = 0; k < puffs; ++k) {
        float u = (float(k) + 0.5f) / float(puffs) - 0.5f;
        float r = w * 0.32f * (1.0f - std::abs(u) * 1.1f) * pr.between(0.7f, 1.1f);
        float px = ox + u * w * 1.2f, py = oy - r * 0.45f;
        if (pass == 0) cloud.fillEllipse(px, py, r, r * 0.8f, shade);
        if (pass == 1) cloud.fillEllipse(px, py - r * 0.18f, r * 0.9f, r * 0.68f, body);
        if (pass == 2) cloud.fillEllipse(px - r * 0.1f, py - r * 0.42f, r * 0.6f, r * 0.4f, lit);
      }
    }
    int left = int(cx - ox), top = int(base - oy);
    for (int y = 0; y < cloud.h; ++y)
      for (int x = 0; x < cloud.w; ++x) {
        Colour c = cloud.px[size_t(y) * cloud.w + x];
        // Only rows above oy - 1 are copied, which cuts the puffs off flat. Empty scratch pixels
        // are skipped so the sky behind shows through.
        if (c != 0 && float(y) < oy - 1) img.set(left + x, top + y, c);
      }
  }
}

void stars(Image& img, uint32_t seed, int count, int y1, Colour c) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    int x = rng.range(0, img.w - 1), y = rng.range(0, std::max(0, y1));
    // Stars dim towards y1. At row 0, k ranges from 0.35 to 1; near y1, k stays close to 0.35.
    float k = 0.35f + 0.65f * rng.unit() * (1 - float(y) / float(y1 + 1));
    img.plotMix(x, y, c, k);
    if (rng.range(0, 9) == 0) {  // a few bright ones twinkle in a cross
      img.plotMix(x - 1, y, c, k * 0.5f);
      img.plotMix(x + 1, y, c, k * 0.5f);
      img.plotMix(x, y - 1, c, k * 0.5f);
      img.plotMix(x, y + 1, c, k * 0.5f);
    }
  }
}

namespace {
// Angle is in radians with y pointing up the picture, so 1.5708 grows straight up. The generator
// is shared by reference, so the order of the calls fixes the whole tree for a seed.
void branch(Image& img, Rng& rng, float x, float y, float angle, float len, float thick, Colour c, int depth) {
  float x1 = x + std::cos(angle) * len, y1 = y - std::sin(angle) * len;
  img.thickLine(int(x), int(y), int(x1), int(y1), thick, c);
  // Recursion stops at depth 0, or once thickness has shrunk below 0.6. Each level multiplies
  // thickness by 0.62.
  if (depth <= 0 || thick < 0.6f) return;
  int forks = rng.range(2, 3);
  for (int i = 0; i < forks; ++i) {
    float a = angle + rng.between(-0.9f, 0.9f);
    branch(img, rng, x1, y1, a, len * rng.between(0.55f, 0.8f), thick * 0.62f, c, depth - 1);
  }
}
}  // namespace

void deadTree(Image& img, uint32_t seed, float x, float baseY, float height, float thickness, Colour c) {
  Rng rng(seed);
  float lean = rng.between(-0.25f, 0.25f);
  // The trunk reaches only 45% of the height; the three branch systems supply the rest of the
  // crown.
  float topX = x + lean * height * 0.5f, topY = baseY - height * 0.45f;
  img.thickLine(int(x), int(baseY), int(topX), int(topY), thickness, c);
  // Roots flare out at the foot.
  img.fillEllipse(x, baseY, thickness * 2.2f, thickness * 0.8f, c);
  // Three limbs grow from near the top of the trunk: one roughly upward following the lean, one to
  // the right at about 0.5 rad, and one to the left at about 2.6 rad.
  branch(img, rng, topX, topY, 1.5708f + lean + rng.between(-0.2f, 0.2f), height * 0.3f, thickness * 0.7f, c, 4);
  branch(img, rng, topX, topY + height * 0.08f, 0.5f + rng.between(-0.2f, 0.2f), height * 0.25f, thickness * 0.5f,
         c, 3);
  branch(img, rng, topX, topY + height * 0.14f, 2.6f + rng.between(-0.2f, 0.2f), height * 0.22f, thickness * 0.45f,
         c, 3);
}

void conifer(Image& img, float x, float baseY, float height, float width, Colour body, Colour lit, float lightX,
             Colour snow) {
  img.fillRect(int(x - width * 0.06f), int(baseY - height * 0.15f), std::max(2, int(width * 0.12f)),
               int(height * 0.15f) + 1, scale(body, 0.7f));
  const int tiers = 5;
  for (int t = 0; t < tiers; ++t) {
    // Tier tops step down by 16% of the height, and each tier is 34% tall, so the tiers overlap.
    // With height 100 and width 50, tier 0 spans baseY-100 to baseY-66 with hw 12, and tier 4
    // spans baseY-36 to baseY-2 with hw 25.
    float top = baseY - height + height * 0.8f * float(t) / tiers;
    float bottom = top + height * 0.34f;
    float hw = width * 0.5f * (0.35f + 0.65f * float(t + 1) / tiers);
    // The six points form the apex, the right tip, a notch raised 3 pixels, the centre dropped 1
    // pixel, another notch and the left tip. Together they give each tier a jagged hem.
    float xs[] = {x, x + hw, x + hw * 0.5f, x, x - hw * 0.5f, x - hw};
    float ys[] = {top, bottom, bottom - 3, bottom + 1, bottom - 3, bottom};
    img.fillPolygon(xs, ys, 6, body);
    // The lit flank of each tier.
    float side = lightX >= 0 ? 1.0f : -1.0f;
    float lx[] = {x, x + side * hw, x + side * hw * 0.55f};
    float ly[] = {top, bottom, bottom - 3};
    img.fillPolygon(lx, ly, 3, lit);
    if (snow != 0) {
      // The snow cap covers the upper half of each tier and reaches further right than left,
      // whichever side the light comes from.
      float sx[] = {x, x + hw * 0.55f, x + hw * 0.2f, x - hw * 0.25f, x - hw * 0.5f};
      float sy[] = {top, top + (bottom - top) * 0.55f, top + (bottom - top) * 0.42f, top + (bottom - top) * 0.5f,
                    top + (bottom - top) * 0.45f};
      img.fillPolygon(sx, sy, 5, snow);
    }
  }
}

void broadTree(Image& img, uint32_t seed, float x, float baseY, float height, Colour trunkC, Colour leaves,
               Colour lit, float lightX) {
  Rng rng(seed);
  float tw = height * 0.07f;
  img.thickLine(int(x), int(baseY), int(x), int(baseY - height * 0.55f), tw, trunkC);
  img.thickLine(int(x), int(baseY - height * 0.45f), int(x + height * 0.16f), int(baseY - height * 0.7f), tw * 0.6f,
                trunkC);
  img.thickLine(int(x), int(baseY - height * 0.5f), int(x - height * 0.15f), int(baseY - height * 0.72f), tw * 0.6f,
                trunkC);
  float cy = baseY - height * 0.72f, r = height * 0.3f;
  for (int i = 0; i < 9; ++i) {
    // The clumps are scattered within 0.7 r of the crown centre, with the vertical spread squashed
    // to 70%.
    float a = rng.between(0, 6.283f), d = rng.between(0, r * 0.7f);
    float bx = x + std::cos(a) * d, by = cy + std::sin(a) * d * 0.7f, br = r * rng.between(0.45f, 0.65f);
    img.fillCircle(bx, by, br, leaves);
    // Each clump is painted as leaves, then a lit disc shifted towards the light and upward, then
    // leaves again slightly off-centre. Only a crescent of the lit colour is left showing.
    img.fillCircle(bx + lightX * br * 0.25f, by - br * 0.3f, br * 0.72f, lit);
    img.fillCircle(bx - lightX * br * 0.05f, by + br * 0.05f, br * 0.62f, leaves);
  }
}

void trunk(Image& img, float x, float baseY, float width, Colour body, Colour lit, Colour dark, float lightX) {
  int x0 = int(x - width / 2), x1 = int(x + width / 2);
  // The trunk fills every row from 0 to baseY - 1.
  for (int y = 0; y < int(baseY); ++y) {
    // Bark wobbles a little; the root flare widens the last stretch.
    float flare = std::max(0.0f, float(y) - (baseY - width * 1.2f)) * 0.6f;
    for (int xx = x0 - int(flare); xx <= x1 + int(flare); ++xx) {
      // u runs from -1 to 1 across the widened row. Beyond 0.45 on the light side the bark is lit,
      // and beyond -0.35 on the other side it is dark.
      float u = (float(xx) - x) / (width / 2 + flare);
      float lightSide = lightX >= 0 ? u : -u;
      Colour c = lightSide > 0.45f ? lit : (lightSide < -0.35f ? dark : body);
      // y / 5 moves the groove pattern by one step every five rows, so the grooves slant down the
      // trunk.
      if (((xx * 7 + y / 5) % 11) == 0) c = dark;  // bark grooves
      img.set(xx, y, c);
    }
  }
}

void reeds(Image& img, uint32_t seed, float x, float baseY, int count, float height, Colour stem, Colour head) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    float bx = x + rng.between(-height * 0.3f, height * 0.3f);
    float h = height * rng.between(0.6f, 1.0f), bend = rng.between(-0.25f, 0.25f) * h;
    int tx = int(bx + bend), ty = int(baseY - h);
    img.line(int(bx), int(baseY), tx, ty, stem);
    // A second line one column to the right makes each stem two pixels wide.
    img.line(int(bx) + 1, int(baseY), tx + 1, ty, stem);
    // A stem gets a seed-head ellipse when range(0, 2) returns 0. Otherwise it gets a leaf line
    // that branches off at 40% of its height.
    if (rng.range(0, 2) == 0) img.fillEllipse(float(tx) + bend * 0.04f, float(ty) + h * 0.12f, 2.2f, h * 0.09f, head);
    else img.line(int(bx), int(baseY) - int(h * 0.4f), int(bx + bend * 1.6f) + 6, int(baseY - h * 0.8f), stem);
  }
}

void grass(Image& img, uint32_t seed, int y0, int y1, int count, float height, Colour dark, Colour light) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    int x = rng.range(0, img.w - 1), y = rng.range(y0, y1);
    // Blades grow from 0.6 times their height at y0 to full height at y1, so nearer grass stands
    // taller.
    float h = height * rng.between(0.5f, 1.0f) * (0.6f + 0.4f * float(y - y0) / float(std::max(1, y1 - y0)));
    int lean = rng.range(-3, 3);
    Colour c = rng.range(0, 2) == 0 ? light : dark;
    img.line(x, y, x + lean, y - int(h), c);
    // A shorter, always dark second blade two columns over thickens each tuft.
    img.line(x + 2, y, x + 2 + lean + 1, y - int(h * 0.7f), dark);
  }
}

// colours must hold at least ncolours entries.
void flowers(Image& img, uint32_t seed, int y0, int y1, int count, const Colour* colours, int ncolours) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    int x = rng.range(0, img.w - 1), y = rng.range(y0, y1);
    Colour c = colours[rng.range(0, ncolours - 1)];
    // Flowers in the lower, nearer half of the band become 2x2 clusters, with a brightened
    // top-right pixel.
    bool big = y > (y0 + y1) / 2;
    img.set(x, y, c);
    if (big) {
      img.set(x + 1, y, c);
      img.set(x, y - 1, c);
      img.set(x + 1, y - 1, add(c, rgb(40, 40, 40)));
    }
  }
}

void rock(Image& img, uint32_t seed, float cx, float baseY, float w, float h, Colour body, Colour lit, Colour dark,
          float lightX) {
  Rng rng(seed);
  float xs[8], ys[8];
  for (int i = 0; i < 8; ++i) {
    // The eight points walk a half-ellipse from the left foot over the top to the right foot. Each
    // radius is jittered to between 80% and 100%.
    float a = 3.14159f * float(i) / 7.0f;
    float r = rng.between(0.8f, 1.0f);
    xs[i] = cx - std::cos(a) * w * 0.5f * r;
    ys[i] = baseY - std::sin(a) * h * r;
  }
  img.fillPolygon(xs, ys, 8, body);
  // Facets: the face towards the light, and a dark underside.
  float side = lightX >= 0 ? 1.0f : -1.0f;
  float lx[] = {cx, cx + side * w * 0.45f, cx + side * w * 0.2f, cx - side * w * 0.1f};
  float ly[] = {baseY - h * 0.95f, baseY - h * 0.35f, baseY - h * 0.55f, baseY - h * 0.7f};
  img.fillPolygon(lx, ly, 4, lit);
  // A dark band over the bottom 12% of the rock forms the underside.
  img.fillRect(int(cx - w * 0.5f), int(baseY - h * 0.12f), int(w), int(h * 0.12f) + 1, dark);
}

void groundBand(Image& img, uint32_t seed, float topY, float amplitude, Colour crest, Colour near, Colour front) {
  Profile edge(seed, 90, 3);
  const std::vector<Colour> depth = {near, mix(near, front, 0.33f), mix(near, front, 0.66f), front};
  for (int x = 0; x < img.w; ++x) {
    // The profile value, scaled by amplitude, lifts or lowers the edge around topY for each
    // column.
    float top = topY - amplitude * edge.at(float(x));
    for (int y = std::max(0, int(std::ceil(top))); y < img.h; ++y) {
      float d = float(y) - top;
      // The first two rows under the edge get the crest colour. Below that, the ramp runs from
      // near at topY to front at the bottom of the picture, measured from topY rather than from
      // the wavy edge.
      Colour c = d < 2 ? crest : ramp(depth, (float(y) - topY) / std::max(1.0f, float(img.h) - topY), x, y);
      img.px[size_t(y) * img.w + x] = c;
    }
  }
  // Painted dashes, longer nearer the viewer.
  Rng rng(seed + 99);
  for (int i = 0; i < 420; ++i) {
    // Dashes start 3 rows below topY.
    int y = rng.range(int(topY) + 3, img.h - 1);
    int x = rng.range(0, img.w - 1);
    float nearness = float(y - topY) / std::max(1.0f, float(img.h) - topY);
    // Dash length grows with nearness. For example, nearness 0.5 and unit 0.6 give 2 + 3 = 5
    // pixels.
    int len = 2 + int(nearness * 10 * rng.unit());
    Colour base = img.get(x, y);
    // Empty pixels are skipped, so a dash never starts where the ground was not painted.
    if (base == 0) continue;
    Colour c = rng.range(0, 1) ? mix(base, crest, 0.35f) : scale(base, 0.78f);
    img.fillRect(x, y, len, 1, c);
  }
}

void water(Image& img, int y0, int y1, Colour tint, float tintAlpha, Colour sparkle) {
  for (int y = y0; y <= std::min(img.h - 1, y1); ++y) {
    int d = y - y0;
    // Ripples shift the reflected row sideways, more strongly near the viewer.
    int shift = int(std::lround(std::sin(float(d) * 0.7f) * (1.0f + float(d) * 0.03f)));
    // Row y0 + d reflects row y0 - 1 - 0.9d, which squeezes the reflection slightly. For example,
    // d = 10 reads row y0 - 10. Source rows always lie above y0, so rows written earlier in this
    // loop are never read back.
    int srcY = std::max(0, y0 - 1 - int(float(d) * 0.9f));
    // The tint thickens by 0.0015 per row, capped at 0.95.
    float a = std::min(0.95f, tintAlpha + float(d) * 0.0015f);
    for (int x = 0; x < img.w; ++x) {
      Colour src = img.get(std::clamp(x + shift, 0, img.w - 1), srcY);
      img.px[size_t(y) * img.w + x] = mix(src, tint, a);
    }
    // Broken highlight lines on the ripples.
    if (d % 5 == 2) {
      // Hashing x / 6 switches runs of six pixels on or off together, which leaves broken
      // highlight lines.
      for (int x = 0; x < img.w; ++x)
        if (hash01(x / 6, y, 17) > 0.78f) img.plotMix(x, y, sparkle, 0.35f);
    }
  }
}

void motes(Image& img, uint32_t seed, int count, int x0, int y0, int x1, int y1, Colour c, float size) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    float x = float(rng.range(x0, x1)), y = float(rng.range(y0, y1));
    float s = size * rng.between(0.6f, 1.2f);
    glow(img, x, y, s * 3.5f, c, 0.35f);
    img.plotAdd(int(x), int(y), c);
    // Larger motes get two dimmer neighbouring pixels.
    if (s > 1.2f) {
      img.plotAdd(int(x) + 1, int(y), scale(c, 0.6f));
      img.plotAdd(int(x), int(y) + 1, scale(c, 0.6f));
    }
  }
}

void snowfall(Image& img, uint32_t seed, int count, Colour c) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    int x = rng.range(0, img.w - 1), y = rng.range(0, img.h - 1);
    float k = rng.between(0.4f, 0.9f);
    img.plotMix(x, y, c, k);
    // A flake becomes a 2x2 clump when range(0, 3) returns 0.
    if (rng.range(0, 3) == 0) {
      img.plotMix(x + 1, y, c, k * 0.7f);
      img.plotMix(x, y + 1, c, k * 0.7f);
      img.plotMix(x + 1, y + 1, c, k * 0.5f);
    }
  }
}

void rain(Image& img, uint32_t seed, int count, Colour c, float slant) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    // Starting points reach 40 columns left of and 20 rows above the picture, so slanted streaks
    // also enter across the left and top edges.
    int x = rng.range(-40, img.w - 1), y = rng.range(-20, img.h - 1);
    int len = rng.range(8, 18);
    // Each step down one row moves slant pixels sideways.
    for (int k = 0; k < len; ++k) img.plotMix(x + int(float(k) * slant), y + k, c, 0.35f);
  }
}

void lightning(Image& img, uint32_t seed, float x, float y0, float y1, Colour c) {
  Rng rng(seed);
  glow(img, x, y0 + (y1 - y0) * 0.3f, (y1 - y0) * 0.9f, c, 0.35f);
  float px = x, py = y0;
  float forkX = 0, forkY = 0;
  // The bolt zigzags down in steps of 12 to 26 rows until it passes y1. Its last segment may
  // overshoot y1.
  while (py < y1) {
    float nx = px + rng.between(-18, 18), ny = py + rng.between(12, 26);
    img.thickLine(int(px), int(py), int(nx), int(ny), 1.6f, c);
    // The fork starts at the first joint below 35% of the span. forkY == 0 marks that no joint has
    // been chosen yet.
    if (forkY == 0 && ny > y0 + (y1 - y0) * 0.35f) { forkX = nx; forkY = ny; }
    px = nx;
    py = ny;
  }
  px = forkX;
  py = forkY;
  for (int i = 0; i < 5; ++i) {  // a thinner fork
    // The fork only drifts to the right, in five thin segments.
    float nx = px + rng.between(4, 22), ny = py + rng.between(10, 20);
    img.line(int(px), int(py), int(nx), int(ny), c);
    px = nx;
    py = ny;
  }
}

}  // namespace gen::ill
