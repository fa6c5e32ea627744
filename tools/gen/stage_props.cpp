/*
 * Paints the background props behind the stage ground: trees, canopies and bushes, signposts,
 * crypt dressing, town houses, lamps and archways, and arena stonework. Most props draw onto a
 * private Layer sized around the prop. The file-local helpers take picture coordinates and
 * subtract the layer's corner. finish() then outlines the whole layer before laying it onto the
 * picture at that corner, so each prop gets one outline around its combined shape. paintCrown
 * builds the leaf masses for leaf trees, canopies and bushes, and stageHash turns seeds and
 * positions into repeatable variation. paintChain and paintCobweb draw straight into the picture
 * with no layer and no outline pass.
 */
#include "stage_props.h"

#include <algorithm>
#include <cmath>

#include "stage_art.h"

namespace gen {

namespace {

// Props are drawn on a layer of their own, outlined, then laid onto the picture.
struct Layer {
  Image img;
  // Corner of the layer in picture coordinates; every helper subtracts it so callers never handle
  // layer coordinates.
  int left, top;  // picture position of the layer's corner
  Layer(int x, int y, int w, int h) : img(w, h), left(x), top(y) {}
  // Truncates to int before subtracting, so x = 130.7 with left = 100 gives 30.
  int lx(float x) const { return int(x) - left; }
  int ly(float y) const { return int(y) - top; }
  // Outlining first and blitting second means the outline traces everything drawn on the layer as
  // one shape, not each box or oval on its own.
  void finish(Image& dst, Colour outline) {
    img.outline(outline);
    dst.blit(img, left, top, true);
  }
};

// Subtracts the layer corner so the circle can be given in picture coordinates.
void disc(Layer& l, float x, float y, float r, Colour c) { l.img.fillCircle(x - float(l.left), y - float(l.top), r, c); }
void oval(Layer& l, float x, float y, float rx, float ry, Colour c) {
  l.img.fillEllipse(x - float(l.left), y - float(l.top), rx, ry, c);
}
// Integer variant of the same shift, for rectangles.
void box(Layer& l, int x, int y, int w, int h, Colour c) { l.img.fillRect(x - l.left, y - l.top, w, h, c); }
// Takes at most 16 points. xs and ys are copied separately and n ends as the count of ys, so both
// lists must have the same length.
void poly(Layer& l, std::initializer_list<float> xs, std::initializer_list<float> ys, Colour c) {
  float px[16], py[16];
  int n = 0;
  for (float v : xs) px[n++] = v - float(l.left);
  n = 0;
  for (float v : ys) py[n++] = v - float(l.top);
  l.img.fillPolygon(px, py, n, c);
}

}  // namespace

// A crown of leaf clumps, each shaded by its own roundness with the light
// from the upper left; lower clumps overlap the ones above them.
void paintCrown(Layer& l, float cx, float cy, float rx, float ry, int clumps, const Colour leaves[3], uint32_t seed) {
  struct Clump { float x, y, r; };
  Clump list[24];
  // Clamped to the fixed array of 24; any further clumps are dropped.
  const int n = std::min(clumps, 24);
  for (int i = 0; i < n; ++i) {
    // a is a uniform angle over the full turn. The square root of a uniform d spreads clump
    // centres evenly over the ellipse's area instead of bunching them at its middle.
    float a = stageHash(int(seed), i, 35) * 6.283f, d = std::sqrt(stageHash(int(seed), i, 36));
    // Centres stay within 0.75 rx and 0.7 ry of the middle. Radii are 38 to 56 % of the smaller
    // semi-axis, so rx = 50 and ry = 40 give radii of 15.2 to 22.4.
    list[i] = {cx + std::cos(a) * rx * d * 0.75f, cy + std::sin(a) * ry * d * 0.7f,
               std::min(rx, ry) * (0.38f + 0.18f * stageHash(int(seed), i, 37))};
  }
  // Sorting by y draws higher clumps first, so lower clumps paint over the ones above them.
  std::sort(list, list + n, [](const Clump& a, const Clump& b) { return a.y < b.y; });
  for (int i = 0; i < n; ++i) {
    const Clump& c = list[i];
    // Scans the clump's bounding square with one spare pixel on each side.
    for (int y = int(c.y - c.r) - 1; y <= int(c.y + c.r) + 1; ++y)
      for (int x = int(c.x - c.r) - 1; x <= int(c.x + c.r) + 1; ++x) {
        // Pixel centre relative to the clump, divided by its radius, so d2 <= 1 inside the circle.
        float nx = (float(x) + 0.5f - c.x) / c.r, ny = (float(y) + 0.5f - c.y) / c.r;
        float d2 = nx * nx + ny * ny;
        // Each pixel's own threshold lies between 0.88 and 1.0, which frays the rim.
        float edge = 1.0f - 0.12f * stageHash(x, y, seed + 7);  // ragged rim of leaves
        if (d2 > edge) continue;
        // Dot product of the surface direction with (-0.6, -0.8), the upper left. The upper-left
        // rim (nx = -0.6, ny = -0.8) gives 1.0 and takes the lit colour; the lower-right rim gives
        // -1.0 and takes the shade.
        float light = -0.6f * nx - 0.8f * ny;
        float h = stageHash(x, y, seed + 9);
        Colour col = light > 0.35f ? leaves[0] : (light < -0.25f ? leaves[2] : leaves[1]);
        // About 10 % of pixels become glints and about 7 % become gaps, each shifted one tone from
        // the light-based colour.
        if (h > 0.9f) col = light > 0.0f ? leaves[0] : leaves[1];      // glints of leaves
        else if (h < 0.07f) col = light > 0.35f ? leaves[1] : leaves[2];  // gaps between leaves
        l.img.set(x - l.left, y - l.top, col);
      }
  }
}

void paintLeafTree(Image& img, int x, int groundY, int height, const TreeLook& t, uint32_t seed) {
  // Crown radius grows with height: height 120 gives r = 38.
  const int r = height / 4 + 8;
  // The layer is 4r + 8 wide, centred on x, and reaches 8 px above the tree's top. For height 120
  // it runs from x - 80, 160 wide, down to 2 px below the ground.
  Layer l(x - r * 2 - 4, groundY - height - 8, r * 4 + 8, height + 10);
  const int trunkW = std::max(6, height / 12);
  // The crown centre sits r + 4 below the top of the tree, so height 120 puts it at groundY - 78.
  const int crownY = groundY - height + r + 4;
  // The trunk starts at the crown centre; its upper part is later covered by the crown, which is
  // painted last.
  box(l, x - trunkW / 2, crownY, trunkW, groundY - crownY, t.trunk);
  box(l, x + trunkW / 2 - 2, crownY, 2, groundY - crownY, t.trunkShade);
  // Root flare: a trapezoid 8 px tall that is 4 px wider on each side at the ground.
  poly(l, {float(x - trunkW / 2 - 4), float(x + trunkW / 2 + 4), float(x + trunkW / 2), float(x - trunkW / 2)},
       {float(groundY), float(groundY), float(groundY - 8), float(groundY - 8)}, t.trunk);
  // A branch or two into the crown.
  box(l, x - trunkW / 2 - 8, crownY + r / 3, 10, 3, t.trunk);
  box(l, x + trunkW / 2, crownY + r / 2, 9, 3, t.trunkShade);
  // The crown is 1.25 times wider than tall and drawn after the trunk and branches so it covers
  // their tops.
  paintCrown(l, float(x), float(crownY), float(r) * 1.25f, float(r), 14, t.leaves, seed);
  l.finish(img, t.outline);
}

void paintCanopy(Image& img, int x0, int x1, int depth, const TreeLook& t, uint32_t seed) {
  // The layer starts at the picture's top, reaches 40 px past both ends, and is 120 px deeper than
  // the canopy to hold the vines.
  Layer l(x0 - 40, 0, x1 - x0 + 80, depth + 120);
  // One crown every 34 px, starting 30 px before x0 and ending 30 px after x1.
  for (int x = x0 - 30; x < x1 + 30; x += 34) {
    // Sag depth h ranges from depth/2 to 1.1 depth.
    int h = depth / 2 + int(stageHash(x, 0, seed) * float(depth) * 0.6f);
    // The crown centre is at 0.35 h with ry = 0.9 h, so its top runs off the picture. Depth 100
    // with hash 0.5 gives h = 80, a centre at 28 and ry = 72. Adding x to the seed varies each
    // crown.
    paintCrown(l, float(x), float(h) * 0.35f, 40, float(h) * 0.9f, 7, t.leaves, seed + uint32_t(x));
    // Roughly 45 % of the crowns get a vine.
    if (stageHash(x, 1, seed) < 0.45f) {
      // A vine hanging from the leaves.
      int len = 30 + int(stageHash(x, 2, seed) * 70.0f), vx = x + int(stageHash(x, 3, seed) * 20.0f);
      // Starts 6 px inside the leaves so the vine joins the crown.
      for (int y = h - 6; y < h + len; ++y) {
        // The sway truncates sin * 1.5, so the vine only moves by -1, 0 or +1 px.
        int wob = int(std::sin(float(y) / 9.0f) * 1.5f);
        // y needs no shift because the layer's top is 0.
        l.img.set(vx + wob - l.left, y, t.leaves[2]);
        // One leaf every 9 rows, alternating 3 px left and right of the stem.
        if (y % 9 == 0) l.img.fillEllipse(float(vx + wob - l.left + ((y / 9) % 2 ? 3 : -3)), float(y), 3, 2, t.leaves[1]);
      }
    }
  }
  l.finish(img, t.outline);
}

void paintSignpost(Image& img, int x, int groundY, bool pointsLeft, Colour wood, Colour outline) {
  // The layer spans 26 px each side of the post, which covers the 22 px tip and the 16 px back.
  Layer l(x - 26, groundY - 64, 52, 66);
  box(l, x - 2, groundY - 50, 5, 50, wood);
  // The tip is 22 px toward the pointing side and the flat back is 16 px the other way.
  const float tip = pointsLeft ? float(x - 22) : float(x + 22), back = pointsLeft ? float(x + 16) : float(x - 16);
  // Pentagon board from groundY - 56 to groundY - 36, with its arrow point at mid-height (groundY
  // - 46).
  poly(l, {tip, pointsLeft ? float(x - 12) : float(x + 12), back, back, pointsLeft ? float(x - 12) : float(x + 12)},
       {float(groundY - 46), float(groundY - 56), float(groundY - 56), float(groundY - 36), float(groundY - 36)},
       wood);
  // A darker line of 20 px starting 8 px in from the board's left end, whichever way it points.
  box(l, int(std::min(tip, back)) + 8, groundY - 47, 20, 2, scale(wood, 0.7f));
  l.finish(img, outline);
}

void paintChain(Image& img, int x, int topY, int length, Colour metal, Colour outline) {
  // Links start every 6 px but are 7 px tall, so neighbouring links share a row.
  for (int y = topY; y < topY + length; y += 6) {
    // Each link is an outline-coloured rect with three metal pixels down its middle.
    img.rect(x - 2, y, 5, 7, outline);
    img.set(x, y + 2, metal);
    img.set(x, y + 3, metal);
    img.set(x, y + 4, metal);
  }
}

void paintCobweb(Image& img, int x, int y, int size, bool right, Colour silk) {
  // s = -1 makes the web grow leftward from the corner when right is set.
  const int s = right ? -1 : 1;
  // Every other pixel along the diagonal, the horizontal and the vertical threads.
  for (int i = 0; i <= size; i += 2) {
    img.set(x + s * i, y + i, silk);
    img.set(x + s * i, y, silk);
    img.set(x, y + i, silk);
  }
  // Cross strands at thirds of size, each a diagonal from (x, y + ring) to (x + s * ring, y). Size
  // 12 gives rings 4, 8 and 12.
  for (int ring = size / 3; ring <= size; ring += size / 3)
    for (int i = 0; i <= ring; ++i) img.set(x + s * i, y + ring - i, silk);
}

void paintSconce(Image& img, int x, int y, Colour metal, Colour outline) {
  // The layer reaches 22 px above y for the flame and 12 px below it for the bracket.
  Layer l(x - 10, y - 22, 20, 34);
  box(l, x - 2, y, 4, 10, metal);
  box(l, x - 6, y - 2, 12, 4, metal);
  // Orange outer flame centred 9 px above the bracket; the yellow core sits 2 px lower and is
  // smaller.
  oval(l, float(x), float(y - 9), 5, 8, rgb(255, 140, 40));
  oval(l, float(x), float(y - 7), 3, 5, rgb(255, 232, 120));
  l.finish(img, outline);
}

void paintPine(Image& img, int x, int groundY, int height, const TreeLook& t) {
  // Half-width of the lowest tier: height 150 gives w = 56.
  const int w = height / 3 + 6;
  Layer l(x - w - 2, groundY - height - 4, w * 2 + 4, height + 6);
  // Only the lower quarter of the trunk is drawn; the tiers hide the rest.
  box(l, x - 3, groundY - height / 4, 6, height / 4, t.trunk);
  for (int i = 0; i < 4; ++i) {
    // Tier tops are height/5 apart and each tier is 0.38 height tall, so tiers overlap. Height 150
    // puts the tops at groundY - 150, - 120, - 90 and - 60, each 57 px tall.
    float top = float(groundY - height + i * height / 5);
    // Tier half-widths grow from 0.4 w to 1.0 w, giving 22.4, 33.6, 44.8 and 56 px for w = 56.
    float half = float(w) * (0.4f + 0.2f * float(i));
    float bottom = top + float(height) * 0.38f;
    poly(l, {float(x), float(x) + half, float(x) - half}, {top, bottom, bottom}, t.leaves[2]);
    // The middle tone leans left, and the lit sliver below is narrower still, leaving shade on the
    // right.
    poly(l, {float(x), float(x) + half * 0.2f, float(x) - half * 0.9f}, {top + 2, bottom - 2, bottom - 2}, t.leaves[1]);
    poly(l, {float(x) - 1, float(x) - half * 0.15f, float(x) - half * 0.6f}, {top + 4, bottom - 6, bottom - 5},
         t.leaves[0]);
  }
  l.finish(img, t.outline);
}

void paintGiantTrunk(Image& img, int x, int groundY, int width, const TreeLook& t, uint32_t seed) {
  // The layer runs from the picture's top to 2 px below the ground and is twice the trunk's width.
  Layer l(x - width, 0, width * 2, groundY + 2);
  // Root flare 40 px tall, widening by 14 px on each side at the ground.
  poly(l, {float(x - width / 2), float(x + width / 2), float(x + width / 2 + 14), float(x - width / 2 - 14)},
       {float(groundY - 40), float(groundY - 40), float(groundY), float(groundY)}, t.trunk);
  // The column stops 20 px above the ground; the flare fills the gap.
  box(l, x - width / 2, 0, width, groundY - 20, t.trunk);
  // Grooves are stamped every 3 rows as 1 x 3 boxes, forming continuous lines.
  for (int yy = 0; yy < groundY - 8; yy += 3) {
    // Bark: long vertical grooves that wander a little.
    for (int g = 0; g < 4; ++g) {
      // Four grooves spread evenly across the trunk, each wandering up to 2 px on a sine with its
      // own phase.
      int gx = x - width / 2 + 4 + g * (width - 8) / 3 + int(std::sin(float(yy + g * 40) / 23.0f) * 2.0f);
      box(l, gx, yy, 1, 3, t.trunkShade);
    }
  }
  box(l, x + width / 2 - 5, 0, 5, groundY - 20, t.trunkShade);
  box(l, x - width / 2 + 1, 0, 3, groundY - 20, mix(t.trunk, rgb(255, 240, 210), 0.2f));
  // A knot hole and a branch stub.
  int ky = 120 + int(stageHash(int(seed), 1, 41) * 120.0f);
  oval(l, float(x), float(ky), 5, 8, t.outline);
  // Branch stub at 60 to 139 px from the top, ending in a small tuft of leaves.
  int by = 60 + int(stageHash(int(seed), 2, 42) * 80.0f);
  poly(l, {float(x + width / 2), float(x + width / 2 + 22), float(x + width / 2 + 22), float(x + width / 2)},
       {float(by), float(by - 10), float(by - 4), float(by + 10)}, t.trunk);
  oval(l, float(x + width / 2 + 22), float(by - 7), 9, 7, t.leaves[1]);
  oval(l, float(x + width / 2 + 20), float(by - 9), 5, 4, t.leaves[0]);
  l.finish(img, t.outline);
}

void paintBush(Image& img, int x, int groundY, int width, const TreeLook& t, uint32_t seed) {
  // The layer ends 4 px below the ground so the flattened crown can sit on it.
  Layer l(x - width / 2 - 8, groundY - width / 2 - 8, width + 16, width / 2 + 12);
  // Crown half a width across and 0.3 width tall, centred 0.18 width above the ground.
  paintCrown(l, float(x), float(groundY) - float(width) * 0.18f, float(width) * 0.5f, float(width) * 0.3f, 8, t.leaves,
             seed);
  l.finish(img, t.outline);
}

void paintRock(Image& img, int x, int groundY, int width, Colour lit, Colour mid, Colour outline) {
  Layer l(x - width / 2 - 2, groundY - width - 2, width + 4, width + 4);
  // Rock height is 0.6 of its width; the right shoulder rises to 1.1 of that.
  float h = float(width) * 0.6f;
  poly(l, {float(x - width / 2), float(x - width / 3), float(x + width / 6), float(x + width / 2)},
       {float(groundY), float(groundY) - h, float(groundY) - h * 1.1f, float(groundY)}, mid);
  // The lit facet is a triangle set 2 px inside the left shoulder.
  poly(l, {float(x - width / 3) + 2, float(x + width / 6), float(x)},
       {float(groundY) - h + 2, float(groundY) - h * 1.1f + 2, float(groundY) - h * 0.5f}, lit);
  l.finish(img, outline);
}

void paintFence(Image& img, int x0, int x1, int groundY, Colour wood, Colour outline) {
  Layer l(x0 - 2, groundY - 30, x1 - x0 + 4, 32);
  // Posts every 16 px; the last post starts no later than x1 - 4, so it stays within the fence.
  for (int x = x0; x <= x1 - 4; x += 16) {
    box(l, x, groundY - 24, 4, 24, wood);
    box(l, x + 1, groundY - 26, 2, 2, wood);
  }
  // Two rails, 20 and 11 px above the ground, across the full span.
  box(l, x0, groundY - 20, x1 - x0, 3, wood);
  box(l, x0, groundY - 11, x1 - x0, 3, wood);
  l.finish(img, outline);
}

void paintMushroom(Image& img, int x, int groundY, int size, Colour cap, Colour outline) {
  Layer l(x - size - 2, groundY - size * 2 - 2, size * 2 + 4, size * 2 + 4);
  // Stem half the size wide and size tall, in a fixed pale colour.
  box(l, x - size / 4, groundY - size, size / 2, size, rgb(235, 225, 200));
  // The cap is centred on the top of the stem, so its lower half covers it.
  oval(l, float(x), float(groundY - size), float(size), float(size) * 0.6f, cap);
  oval(l, float(x - size / 3), float(groundY - size) - float(size) * 0.2f, float(size) * 0.22f, float(size) * 0.15f,
       rgb(255, 245, 230));
  oval(l, float(x + size / 3), float(groundY - size) - float(size) * 0.05f, float(size) * 0.15f, float(size) * 0.12f,
       rgb(255, 245, 230));
  l.finish(img, outline);
}

void paintHouse(Image& img, int x0, int x1, int groundY, int wallHeight, const HouseLook& h, uint32_t seed) {
  // Roof height grows with width: w = 150 gives roofH = 70.
  const int w = x1 - x0, roofH = w * 2 / 5 + 10;
  const int wallTop = groundY - wallHeight;
  // The layer is 12 px wider on each side for the 10 px eaves, and 24 px above the roof's apex for
  // the chimney.
  Layer l(x0 - 12, wallTop - roofH - 24, w + 24, wallHeight + roofH + 26);
  // Chimney first, so the roof overlaps its foot.
  int cx = x0 + w * 3 / 4;
  // The chimney sits three quarters of the way across; the roof is drawn after it and hides its
  // foot.
  box(l, cx - 6, wallTop - roofH + 4, 12, roofH - 8, h.wallShade);
  box(l, cx - 8, wallTop - roofH + 2, 16, 4, h.roofShade);
  box(l, x0, wallTop, w, wallHeight, h.wall);
  box(l, x1 - 6, wallTop, 6, wallHeight, h.wallShade);
  if (h.timbered) {
    box(l, x0, wallTop, w, 4, h.timber);
    box(l, x0, wallTop + wallHeight / 2, w, 4, h.timber);
    // Posts every max(24, w/4) px, plus one fixed post at the right edge so the wall always ends
    // on a post.
    for (int x = x0; x <= x1 - 4; x += std::max(24, w / 4)) box(l, x, wallTop, 4, wallHeight, h.timber);
    box(l, x1 - 4, wallTop, 4, wallHeight, h.timber);
  }
  // Roof: a gable with rows of tiles.
  poly(l, {float(x0 - 10), float(x0 + w / 2), float(x1 + 10)},
       {float(wallTop + 2), float(wallTop - roofH), float(wallTop + 2)}, h.roof);
  // Tile lines every 7 px from 8 px below the apex down to the wall top.
  for (int ty = wallTop - roofH + 8; ty < wallTop; ty += 7) {
    // k is the fraction of the way down the roof, and the tile line's half-width follows the
    // slope. With w = 150 and roofH = 70, halfway down gives half = 0.5 * 85 = 42.
    float k = float(ty - (wallTop - roofH)) / float(roofH);
    int half = int(k * float(w / 2 + 10));
    box(l, x0 + w / 2 - half, ty, half * 2, 1, h.roofShade);
  }
  // Shade triangle on the right slope, from the apex to the right eave.
  poly(l, {float(x0 + w / 2), float(x1 + 10), float(x1 + 4)},
       {float(wallTop - roofH), float(wallTop + 2), float(wallTop + 2)}, h.roofShade);
  // Windows with a cross and a warm glow.
  int windows = std::max(1, w / 60);
  for (int i = 0; i < windows; ++i) {
    // Windows are spread evenly at (i + 1) / (windows + 1) of the width; the 8 subtracted centres
    // the 16 px pane.
    int wx = x0 + (i + 1) * w / (windows + 1) - 8;
    // Each window drops 0 to 3 px by seed.
    int wy = wallTop + 14 + int(stageHash(int(seed), i, 61) * 4.0f);
    box(l, wx - 2, wy - 2, 20, 24, h.timber);
    box(l, wx, wy, 16, 20, h.window);
    box(l, wx + 7, wy, 2, 20, h.timber);
    box(l, wx, wy + 9, 16, 2, h.timber);
    // Highlight on the upper-left pane.
    box(l, wx, wy, 6, 8, mix(h.window, rgb(255, 255, 240), 0.5f));
    // Walls over 120 px tall get a second row of windows 62 px lower, without the crossbar.
    if (wallHeight > 120) {
      box(l, wx - 2, wy + 60, 20, 24, h.timber);
      box(l, wx, wy + 62, 16, 20, h.window);
      box(l, wx + 7, wy + 62, 2, 20, h.timber);
    }
  }
  if (h.sign) {
    // A striped awning over the counter and a hanging sign of the wares.
    int ay = groundY - 92;
    for (int x = x0 - 6; x < x1 + 6; x += 8) {
      // Stripes alternate every 8 px between h.awning and a fixed off-white, each with a scalloped
      // oval hem.
      box(l, x, ay, 8, 12, ((x - x0) / 8) % 2 ? h.awning : rgb(250, 245, 235));
      oval(l, float(x + 4), float(ay + 12), 4, 3, ((x - x0) / 8) % 2 ? h.awning : rgb(250, 245, 235));
    }
    // The sign board hangs 40 px above the awning from two 6 px cords.
    int sx = x0 + 6, sy = ay - 40;
    box(l, sx + 6, sy - 6, 2, 6, h.timber);
    box(l, sx + 22, sy - 6, 2, 6, h.timber);
    box(l, sx, sy, 30, 24, rgb(214, 170, 110));
    Colour ink = h.outline;
    // Cases 1 to 3 paint a blade, an oval shield or a round flask with a neck. Any other nonzero
    // value paints a ring: a gold disc with a board-coloured centre.
    switch (h.sign) {
      case 1: box(l, sx + 14, sy + 3, 2, 16, rgb(200, 210, 230)); box(l, sx + 9, sy + 15, 12, 2, ink); break;
      case 2: oval(l, float(sx + 15), float(sy + 11), 8, 9, rgb(90, 120, 200)); break;
      case 3: disc(l, float(sx + 15), float(sy + 14), 6, rgb(220, 60, 90)); box(l, sx + 13, sy + 3, 4, 6, ink); break;
      default: disc(l, float(sx + 15), float(sy + 12), 7, rgb(240, 200, 60)); disc(l, float(sx + 15), float(sy + 12), 4, rgb(214, 170, 110)); break;
    }
  }
  l.finish(img, h.outline);
}

void paintArchway(Image& img, int x, int groundY, Colour stone, Colour shade, Colour outline) {
  // The layer covers both piers, which end 60 px from x, and the arch top at groundY - 168.
  Layer l(x - 64, groundY - 170, 128, 172);
  box(l, x - 60, groundY - 120, 20, 120, stone);
  box(l, x + 40, groundY - 120, 20, 120, stone);
  box(l, x + 54, groundY - 120, 6, 120, shade);
  // The stone arch is filled first, then the dark oval and box cut the opening through it.
  oval(l, float(x), float(groundY - 120), 60, 48, stone);
  oval(l, float(x), float(groundY - 120), 40, 30, rgb(40, 34, 60));
  box(l, x - 40, groundY - 120, 80, 120, rgb(40, 34, 60));
  // Mortar lines every 14 px on both piers.
  for (int y = groundY - 110; y < groundY; y += 14) {
    box(l, x - 60, y, 20, 1, shade);
    box(l, x + 40, y, 20, 1, shade);
  }
  // Keystone at the arch's top (groundY - 120 - 48).
  box(l, x - 6, groundY - 168, 12, 14, shade);
  l.finish(img, outline);
}

void paintLamp(Image& img, int x, int groundY, Colour metal, Colour light, Colour outline) {
  Layer l(x - 14, groundY - 110, 28, 112);
  // Post 90 px tall, standing on a 12 px base.
  box(l, x - 2, groundY - 90, 4, 90, metal);
  box(l, x - 6, groundY - 6, 12, 6, metal);
  box(l, x - 8, groundY - 104, 16, 16, metal);
  // A lit 10 px square inside the 16 px lantern, under a 20 px cap.
  box(l, x - 5, groundY - 101, 10, 10, light);
  box(l, x - 10, groundY - 108, 20, 4, metal);
  l.finish(img, outline);
}

void paintPillar(Image& img, int x, int groundY, int height, Colour stone, Colour shade, Colour outline) {
  Layer l(x - 22, groundY - height - 34, 44, height + 36);
  // Shaft with a shade strip on the right and a highlight on the left.
  box(l, x - 12, groundY - height, 24, height, stone);
  box(l, x + 6, groundY - height, 6, height, shade);
  box(l, x - 10, groundY - height, 3, height, mix(stone, rgb(255, 250, 235), 0.3f));
  box(l, x - 16, groundY - 10, 32, 10, stone);
  box(l, x - 16, groundY - height - 8, 32, 8, stone);
  // Joint lines every 24 px, from 20 px below the top to above the base.
  for (int y = groundY - height + 20; y < groundY - 12; y += 24) box(l, x - 12, y, 24, 1, shade);
  // The torch bowl and its flame.
  poly(l, {float(x - 12), float(x + 12), float(x + 6), float(x - 6)},
       {float(groundY - height - 8), float(groundY - height - 8), float(groundY - height - 16),
        float(groundY - height - 16)},
       shade);
  // Two flame ovals above the bowl, which rests on the capital.
  oval(l, float(x), float(groundY - height - 22), 7, 11, rgb(255, 140, 40));
  oval(l, float(x), float(groundY - height - 19), 4, 7, rgb(255, 230, 110));
  l.finish(img, outline);
}

void paintBalustrade(Image& img, int x0, int x1, int groundY, Colour stone, Colour shade, Colour outline) {
  Layer l(x0 - 2, groundY - 50, x1 - x0 + 4, 52);
  // Top rail at 44 px above the ground, with a shade strip under it and a plinth at the foot.
  box(l, x0, groundY - 44, x1 - x0, 7, stone);
  box(l, x0, groundY - 38, x1 - x0, 2, shade);
  box(l, x0, groundY - 6, x1 - x0, 6, shade);
  // Balusters every 14 px, stopping 8 px short of x1.
  for (int x = x0 + 4; x < x1 - 8; x += 14) {
    oval(l, float(x + 4), float(groundY - 22), 4, 12, stone);
    box(l, x + 6, groundY - 32, 2, 22, shade);
  }
  l.finish(img, outline);
}

void paintBanner(Image& img, int x, int topY, int length, Colour cloth, Colour trim, Colour outline) {
  Layer l(x - 16, topY - 4, 32, length + 6);
  // A rod 28 px wide, painted in the outline colour.
  box(l, x - 14, topY - 2, 28, 3, outline);
  // The cloth's bottom edge is notched: its middle point rises 10 px above the corners.
  poly(l, {float(x - 11), float(x + 11), float(x + 11), float(x), float(x - 11)},
       {float(topY), float(topY), float(topY + length), float(topY + length - 10), float(topY + length)}, cloth);
  box(l, x - 11, topY + 4, 22, 2, trim);
  disc(l, float(x), float(topY + length / 2 - 4), 5, trim);
  l.finish(img, outline);
}

void paintCryptArch(Image& img, int x0, int x1, int groundY, int height, Colour stone, Colour dark, Colour outline) {
  const int w = x1 - x0;
  Layer l(x0 - 2, groundY - height - 2, w + 4, height + 4);
  // The body runs up to the spring line at groundY - height + w/2, where a round head of radius
  // w/2 sits.
  box(l, x0, groundY - height + w / 2, w, height - w / 2, stone);
  oval(l, float(x0 + w / 2), float(groundY - height + w / 2), float(w) / 2, float(w) / 2, stone);
  // The opening is inset 12 px on each side, leaving a stone band 12 px thick around it.
  const int inner = w / 2 - 12;
  box(l, x0 + 12, groundY - height + w / 2, w - 24, height - w / 2, dark);
  oval(l, float(x0 + w / 2), float(groundY - height + w / 2), float(inner), float(inner), dark);
  // Courses every 12 px on both side bands, from the spring line down.
  for (int y = groundY - height + w / 2; y < groundY; y += 12) {
    box(l, x0, y, 12, 1, scale(stone, 0.75f));
    box(l, x1 - 12, y, 12, 1, scale(stone, 0.75f));
  }
  l.finish(img, outline);
}

void paintTombstone(Image& img, int x, int groundY, Colour stone, Colour outline) {
  Layer l(x - 14, groundY - 40, 28, 42);
  // Body 20 x 28 with a rounded top. A darker cross and a shaded right strip follow.
  box(l, x - 10, groundY - 28, 20, 28, stone);
  oval(l, float(x), float(groundY - 28), 10, 8, stone);
  box(l, x - 1, groundY - 30, 3, 16, scale(stone, 0.6f));
  box(l, x - 6, groundY - 25, 13, 3, scale(stone, 0.6f));
  box(l, x + 6, groundY - 28, 4, 28, scale(stone, 0.8f));
  l.finish(img, outline);
}

}  // namespace gen
