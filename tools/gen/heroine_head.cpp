// The heroine's head: hood and veil, face, fringe and plait. Split from the body so
// each file stays readable; drawSide calls it between the torso and the near arm.
#include <algorithm>
#include <cmath>

#include "heroine_figure.h"

namespace gen::hero {
namespace {

Vec rotate(Vec v, float deg) {
  float r = deg * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
Vec normalised(Vec v) {
  float l = length(v);
  return l > 1e-6f ? v * (1.0f / l) : Vec{0, 1};
}

// Shapes of the face at sprite size, placed pixel by pixel so they stay crisp at 1x.
void drawFaceSmall(Paint& pt, Vec h, bool shut) {
  int ex = int(std::floor(h.x + 3.5f)), ey = int(std::floor(h.y + 0.5f));
  if (shut) {
    pt.dot(ex, ey + 2, kEye, 0);
    pt.dot(ex + 1, ey + 2, kEye, 0);
    pt.dot(ex + 5, ey + 2, kEye, 0);
  } else {
    pt.dot(ex - 1, ey, kEye, 0);
    pt.dot(ex, ey, kEye, 0);
    pt.dot(ex + 1, ey, kEye, 0);
    pt.dot(ex, ey + 1, kEye, 2);
    pt.dot(ex + 1, ey + 1, kEye, 5);
    pt.dot(ex, ey + 2, kEye, 3);
    pt.dot(ex + 1, ey + 2, kEye, 2);
    pt.dot(ex + 5, ey, kEye, 0);
    pt.dot(ex + 5, ey + 1, kEye, 2);
    pt.dot(ex + 5, ey + 2, kEye, 3);
  }
  pt.dot(ex + 3, ey + 6, kSkin, 1);
  pt.dot(ex - 1, ey + 4, kSkin, 2);
  pt.dot(ex, ey + 4, kSkin, 2);
}

// The same face with room for detail, for the large title picture.
void drawFaceLarge(Paint& pt, Vec h, float s, bool shut) {
  Vec e1 = h + Vec{3.2f, 1.6f} * s, e2 = h + Vec{7.6f, 1.6f} * s;
  if (shut) {
    pt.line(e1 - Vec{1.3f, 0} * s, e1 + Vec{1.2f, 0.4f} * s, kEye, 0);
    pt.line(e2 - Vec{0.5f, 0} * s, e2 + Vec{0.6f, 0.3f} * s, kEye, 0);
  } else {
    pt.beginPart(0, false);
    pt.ellipse(e1, 1.25f * s, 1.75f * s, kEye);
    pt.ellipse(e2, 0.7f * s, 1.6f * s, kEye);
    for (Vec e : {e1, e2}) {
      pt.dot(e + Vec{0.3f, -0.6f} * s, kEye, 5);
      pt.dot(e + Vec{0.3f, -0.6f} * s + Vec{1, 0}, kEye, 5);
      pt.dot(e + Vec{0.3f, -0.6f} * s + Vec{0, 1}, kEye, 5);
      pt.dot(e + Vec{-0.2f, 0.9f} * s, kEye, 4);
    }
    pt.line(e1 + Vec{-1.7f, -1.6f} * s, e1 + Vec{1.3f, -1.9f} * s, kEye, 0);
    pt.line(e1 + Vec{-1.7f, -1.5f} * s, e1 + Vec{1.3f, -1.8f} * s, kEye, 0);
    pt.line(e1 + Vec{1.3f, -1.9f} * s, e1 + Vec{1.9f, -1.2f} * s, kEye, 0);
    pt.line(e2 + Vec{-0.8f, -1.8f} * s, e2 + Vec{0.8f, -1.9f} * s, kEye, 0);
    pt.line(e1 + Vec{-1.1f, -3.3f} * s, e1 + Vec{1.2f, -3.6f} * s, kHair, 1);
  }
  pt.line(h + Vec{5.3f, 6.1f} * s, h + Vec{6.4f, 6.0f} * s, kSkin, 1);
  pt.line(h + Vec{1.5f, 4.1f} * s, h + Vec{3.4f, 4.1f} * s, kSkin, 2);
  pt.line(h + Vec{6.6f, 4.2f} * s, h + Vec{7.6f, 4.2f} * s, kSkin, 2);
}

// Head-local point (x forward, y down) to cell pixels.
struct HeadFrame {
  Vec c, fwd, dn;
  float s;
  Vec at(float x, float y) const { return c + fwd * (x * s) + dn * (y * s); }
};

void drawVeil(Paint& pt, const HeadFrame& hf, float swing) {
  Vec pivot{-6, 3};
  auto sw = [&](float x, float y) {
    if (y <= 2) return hf.at(x, y);
    float k = std::min(1.0f, (y - 2) / 14.0f);
    Vec r = pivot + rotate(Vec{x, y} - pivot, swing * k);
    return hf.at(r.x, r.y);
  };
  std::vector<Vec> veil = {sw(-1, -11),  sw(-6, -9.5), sw(-10, -5.5), sw(-11.8, 1), sw(-13, 10),
                           sw(-12.5, 19), sw(-8, 22),   sw(-4, 18),    sw(-2, 9),    sw(0, 2)};
  pt.beginPart();
  std::vector<Vec> lining;
  for (Vec v : veil) lining.push_back(v + hf.fwd * (1.6f * hf.s) + hf.dn * (0.8f * hf.s));
  pt.polygon(lining, kHabit);
  pt.beginPart();
  pt.polygon(veil, kWhite);
  pt.line(sw(-8.5f, 2), sw(-10, 17), kWhite, 2, true);
}

}  // namespace

void drawHead(Paint& pt, const Joints& j, const Pose& p, float s) {
  Vec up = normalised(j.head - j.neck);
  HeadFrame hf{j.head, {-up.y, up.x}, {-up.x, -up.y}, s};
  drawVeil(pt, hf, p.veil);
  // Neck under the hood.
  pt.beginPart();
  pt.capsule(j.neck - up * (2 * s), j.neck + up * (6 * s), 2.8f * s, 2.8f * s, kSkin);
  // Hood, its blue lining framing the face, the face, then the hair over the brow.
  pt.beginPart();
  pt.ellipse(hf.at(-1.6f, -1.6f), 10.2f * s, 10.4f * s, kWhite);
  pt.beginPart(0, false);
  pt.ellipse(hf.at(2.0f, 1.4f), 8.3f * s, 9.0f * s, kHabit);
  pt.beginPart();
  pt.ellipse(hf.at(2.4f, 1.6f), 7.1f * s, 8.0f * s, kSkin);
  pt.ellipse(hf.at(4.2f, 5.4f), 4.3f * s, 3.7f * s, kSkin);
  pt.beginPart();
  pt.polygon({hf.at(-2.2f, -7.2f), hf.at(4, -7.4f), hf.at(8.6f, -5.4f), hf.at(9.4f, -2.6f), hf.at(8.1f, -0.8f),
              hf.at(7.2f, -2.8f), hf.at(5.8f, -0.6f), hf.at(4.6f, -3.0f), hf.at(2.6f, -0.2f), hf.at(1.6f, -2.6f),
              hf.at(0.4f, 0.2f), hf.at(-0.6f, 7.5f), hf.at(-2.6f, 6.0f), hf.at(-3.0f, -2.0f)},
             kHair);
  if (s > 1.5f) {
    for (float x : {1.0f, 3.6f, 6.2f}) pt.line(hf.at(x, -6.6f), hf.at(x + 0.9f, -2.4f), kHair, 2, true);
    pt.line(hf.at(-1.6f, -1), hf.at(-1.4f, 6), kHair, 2, true);
    pt.line(hf.at(1, -6.9f), hf.at(5, -6.6f), kHair, 5, true);
  }
  if (s > 1.5f)
    drawFaceLarge(pt, j.head, s, p.eyesShut > 0.5f);
  else
    drawFaceSmall(pt, j.head, p.eyesShut > 0.5f);
  // A plait slips out of the hood and over her shoulder, tied with a blue ribbon.
  Vec spine = normalised(j.neck - j.pelvis), chest{-spine.y, spine.x};
  Vec b0 = hf.at(-0.6f, 6.5f), b2 = j.neck - spine * (11 * s) + chest * (1.5f * s);
  b2 = b2 + Vec{-p.veil * 0.08f * s, 0};
  Vec b1 = lerp(b0, b2, 0.5f) + chest * (1.2f * s);
  pt.beginPart();
  pt.capsule(b0, b1, 1.7f * s, 1.8f * s, kHair);
  pt.capsule(b1, b2, 1.8f * s, 1.4f * s, kHair);
  for (float t : {0.22f, 0.45f, 0.68f, 0.88f}) {
    Vec q = t < 0.5f ? lerp(b0, b1, t * 2) : lerp(b1, b2, t * 2 - 1);
    pt.line(q - chest * (1.2f * s), q + chest * (1.2f * s) + spine * (0.8f * s), kHair, 2, true);
  }
  pt.beginPart();
  pt.ellipse(b2 - spine * (1.2f * s), 1.5f * s, 1.0f * s, kHabit);
  pt.beginPart();
  pt.capsule(b2 - spine * (2.2f * s), b2 - spine * (3.6f * s), 1.1f * s, 0.6f * s, kHair);
}

}  // namespace gen::hero
