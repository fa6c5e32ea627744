/*
 * Builds the side-view heroine from a Pose and paints her facing right. solve turns the pose's
 * angles into joint positions by walking out from the pelvis, and blends in two-bone reaches when
 * she prays or grips with both hands. lowestPoint reads those joints to stand her on the ground.
 * drawSide then paints the parts back to front through Paint, opening a new beginPart for each
 * layer and passing a bias (negative for the far limbs). mixPose blends two poses field by field.
 * Every length is multiplied by the scale s, and details only appear above s = 1.5.
 */
#include "heroine_figure.h"

#include <algorithm>
#include <cmath>

namespace gen::hero {
namespace {

// Body measurements at scale 1, in pixels: a figure of about 112 from cap to sole.
constexpr float kSpine = 30, kNeckToHead = 12, kUpperArm = 15, kForearm = 13;
constexpr float kThigh = 28, kShin = 25, kAnkleHeight = 4;

// Plain linear blend: t = 0 gives a, t = 1 gives b, and t outside 0..1 extrapolates.
float mixf(float a, float b, float t) { return a + (b - a) * t; }
// Rotates by deg degrees. In cell coordinates, where y points down, a positive angle turns
// clockwise on screen: rotate({1,0}, 90) gives {0,1}, straight down.
Vec rotate(Vec v, float deg) {
  float r = deg * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// Falls back to {0,1} (pointing down) for a near-zero vector, so callers never divide by zero.
Vec normalised(Vec v) {
  float l = length(v);
  return l > 1e-6f ? v * (1.0f / l) : Vec{0, 1};
}

// Two-bone reach: places the elbow so the hand meets `target`, the elbow bending downwards.
void reach(Vec shoulder, Vec target, float l1, float l2, Vec& elbow, Vec& hand) {
  Vec d = target - shoulder;
  // Clamping the distance into the reachable range keeps the acos argument valid. With l1 = 15 and
  // l2 = 13, a target 40 away is treated as 27.99, so the arm lies almost straight towards it.
  float dist = std::clamp(length(d), std::fabs(l1 - l2) + 0.01f, l1 + l2 - 0.01f);
  Vec u = normalised(d);
  // Law of cosines: a is the angle at the shoulder between the target line and the upper arm, in
  // degrees.
  float a = std::acos(std::clamp((l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist), -1.0f, 1.0f)) * 180.0f /
            3.14159265f;
  Vec e1 = shoulder + rotate(u, a) * l1, e2 = shoulder + rotate(u, -a) * l1;
  // Of the two mirrored elbow positions, the one with larger y (lower on screen) wins.
  elbow = e1.y > e2.y ? e1 : e2;
  hand = shoulder + u * dist;
}

// Monotone-chain convex hull: sort the points, then build the lower chain and the upper chain.
// Points on a straight edge are dropped because the test uses <= 0. Fewer than three points come
// back only sorted.
std::vector<Vec> hull(std::vector<Vec> pts) {
  std::sort(pts.begin(), pts.end(), [](Vec a, Vec b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (pts.size() < 3) return pts;
  auto cross = [](Vec o, Vec a, Vec b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  std::vector<Vec> h(pts.size() * 2);
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
    h[k++] = pts[i - 1];
  }
  // The last point added repeats the first point of the hull, so it is cut off.
  h.resize(k - 1);
  return h;
}

// Maps body-local (u forward, v up) measurements in unscaled pixels to cell pixels.
struct Frame {
  Vec origin, fwd, up;
  float s;
  Vec at(float u, float v) const { return origin + fwd * (u * s) + up * (v * s); }
};

}  // namespace

// Walks the Pose as a flat float array starting at px, so every field is blended, including
// prayer, glow and eyesShut. The static_assert catches a member that is not a float.
Pose mixPose(const Pose& a, const Pose& b, float t) {
  Pose r;
  const float* fa = &a.px;
  const float* fb = &b.px;
  float* fr = &r.px;
  constexpr size_t n = sizeof(Pose) / sizeof(float);
  static_assert(sizeof(Pose) == n * sizeof(float), "Pose holds floats only");
  for (size_t i = 0; i < n; ++i) fr[i] = mixf(fa[i], fb[i], t);
  return r;
}

Joints solve(const Pose& p, Weapon w, Vec pelvis, float s) {
  Joints j;
  j.pelvis = pelvis + Vec{p.px, p.py} * s;
  // With lean 0 the spine points straight up; a positive lean tilts it towards her front.
  Vec spine = dirDeg(180 - p.lean);
  // The spine turned a quarter turn; everything placed "forward" in solve and the drawing helpers
  // uses this axis.
  Vec fwd{-spine.y, spine.x};
  // breath lengthens the spine, so the neck, head and shoulders rise with it.
  j.neck = j.pelvis + spine * ((kSpine + p.breath) * s);
  j.head = j.neck + dirDeg(180 - p.lean - p.head * 0.6f) * (kNeckToHead * s) + fwd * s;
  j.nearShoulder = j.neck - spine * (4 * s) + fwd * (1.5f * s);
  j.farShoulder = j.neck - spine * (4 * s) - fwd * (2.5f * s);

  // Forward kinematics: the forearm angle is the arm angle plus the elbow bend, measured in the
  // same degree convention.
  auto arm = [&](Vec sh, float a, float e, Vec& elbow, Vec& hand) {
    elbow = sh + dirDeg(a) * (kUpperArm * s);
    hand = elbow + dirDeg(a + e) * (kForearm * s);
  };
  arm(j.nearShoulder, p.nearArm, p.nearElbow, j.nearElbow, j.nearHand);
  arm(j.farShoulder, p.farArm, p.farElbow, j.farElbow, j.farHand);
  // The weapon direction sums the arm angle, elbow bend and wrist angle, so it follows the whole
  // near arm.
  j.weaponAngle = p.nearArm + p.nearElbow + p.wrist;

  if (p.prayer > 0) {
    // The meeting point is prayX ahead of the neck and prayY below it. Each hand aims 0.6 to
    // either side of it so the two hands do not coincide.
    Vec target = j.neck + fwd * (p.prayX * s) - spine * (p.prayY * s);
    Vec e, h;
    reach(j.nearShoulder, target + fwd * (0.6f * s), kUpperArm * s, kForearm * s, e, h);
    j.nearElbow = lerp(j.nearElbow, e, p.prayer);
    j.nearHand = lerp(j.nearHand, h, p.prayer);
    reach(j.farShoulder, target - fwd * (0.6f * s), kUpperArm * s, kForearm * s, e, h);
    j.farElbow = lerp(j.farElbow, e, p.prayer);
    j.farHand = lerp(j.farHand, h, p.prayer);
    // Praying hands hold a mace raised ahead of her face, a book upright before her chest.
    j.weaponAngle = mixf(j.weaponAngle, w == Weapon::kMace ? 150.0f : 180.0f, p.prayer);
  }
  // Runs after the prayer block, so the far hand aims 5 pixels back along the already-blended
  // weapon angle from the already-blended near hand.
  if (p.farGrip > 0) {
    Vec target = j.nearHand - dirDeg(j.weaponAngle) * (5 * s);
    Vec e, h;
    reach(j.farShoulder, target, kUpperArm * s, kForearm * s, e, h);
    j.farElbow = lerp(j.farElbow, e, p.farGrip);
    j.farHand = lerp(j.farHand, h, p.farGrip);
  }

  j.nearHipJ = j.pelvis + fwd * (1.5f * s);
  j.farHipJ = j.pelvis - fwd * (1.5f * s);
  auto leg = [&](Vec hip, float a, float k, float toe, Vec& knee, Vec& ankle, Vec& tip) {
    knee = hip + dirDeg(a) * (kThigh * s);
    // Subtracting the knee bend turns the shin backwards, as the header's convention requires.
    ankle = knee + dirDeg(a - k) * (kShin * s);
    Vec fd = dirDeg(90 - toe);
    // The toe tip sits 4 below the ankle (along perp) and 8 along the foot direction.
    tip = ankle + perp(fd) * (kAnkleHeight * s) + fd * (8 * s);
  };
  leg(j.nearHipJ, p.nearHip, p.nearKnee, p.nearToe, j.nearKneeJ, j.nearAnkle, j.nearToeTip);
  leg(j.farHipJ, p.farHip, p.farKnee, p.farToe, j.farKneeJ, j.farAnkle, j.farToeTip);

  Vec wd = dirDeg(j.weaponAngle);
  // The switch has no default; each of the three Weapon values sets weaponTip.
  switch (w) {
    case Weapon::kMace: j.weaponTip = j.nearHand + wd * (22 * s); break;
    case Weapon::kBook: j.weaponTip = j.nearHand + wd * (12 * s); break;
    case Weapon::kKnuckles: j.weaponTip = j.nearHand; break;
  }
  return j;
}

// Takes the maximum y, since y grows downward. The sole corners match the boot polygon in drawLeg,
// and the ankle and knee get padding for their capsule radii. Any change to the boot shape must be
// mirrored here or she floats or sinks.
float lowestPoint(const Joints& j, const Pose& p, float s) {
  float low = -1e9f;
  auto foot = [&](Vec knee, Vec ankle, float toe) {
    Vec fd = dirDeg(90 - toe), dn = perp(fd);
    for (Vec q : {ankle - fd * (3.6f * s) + dn * (3.6f * s), ankle - fd * (2.6f * s) + dn * (4.0f * s),
                  ankle + fd * (8.0f * s) + dn * (4.0f * s), ankle + fd * (9.6f * s) + dn * (2.6f * s)})
      low = std::max(low, q.y);
    low = std::max({low, ankle.y + 3.5f * s, knee.y + 4.0f * s});
  };
  foot(j.nearKneeJ, j.nearAnkle, p.nearToe);
  foot(j.farKneeJ, j.farAnkle, p.farToe);
  return low;
}

namespace {

// The boot shaft reaches halfway from ankle to knee. The cuff sits at that top, oriented along the
// shin.
void drawLeg(Paint& pt, Vec hip, Vec knee, Vec ankle, float toe, float s, float bias) {
  pt.beginPart(bias);
  pt.capsule(hip, knee, 5.0f * s, 4.2f * s, kTights);
  pt.capsule(knee, ankle, 4.0f * s, 3.0f * s, kTights);
  // Boot: shaft up the shin, foot, and a turned-down cuff.
  pt.beginPart(bias);
  Vec top = lerp(ankle, knee, 0.5f);
  pt.capsule(ankle, top, 3.2f * s, 3.6f * s, kBoot);
  Vec fd = dirDeg(90 - toe), dn = perp(fd);
  pt.polygon({ankle - fd * (3.0f * s) - dn * (1.5f * s), ankle - fd * (3.6f * s) + dn * (3.6f * s),
              ankle - fd * (2.6f * s) + dn * (4.0f * s), ankle + fd * (8.0f * s) + dn * (4.0f * s),
              ankle + fd * (9.6f * s) + dn * (2.6f * s), ankle + fd * (8.6f * s) + dn * (0.8f * s),
              ankle + fd * (4.5f * s) - dn * (0.4f * s), ankle + fd * (1.8f * s) - dn * (2.2f * s)},
             kBoot);
  // Turned-down cuff: a flat band, so it does not read as a knee pad.
  pt.beginPart(bias);
  Vec sh = normalised(knee - ankle), n = perp(sh);
  pt.polygon({top - sh * (1.4f * s) + n * (3.7f * s), top + sh * (0.9f * s) + n * (4.1f * s),
              top + sh * (0.9f * s) - n * (4.1f * s), top - sh * (1.4f * s) - n * (3.7f * s)},
             kLeather);
  if (s > 1.5f) {
    // Strap and buckle across the instep, a seam down the shaft.
    pt.beginPart(bias);
    Vec fd = dirDeg(90 - toe), dn = perp(fd);
    Vec b0 = ankle + fd * (2.2f * s) - dn * (0.8f * s);
    pt.capsule(b0 - fd * (1.2f * s) + dn * (2.8f * s), b0 + fd * (0.6f * s) - dn * (1.2f * s), 0.55f * s, 0.55f * s,
               kLeather);
    pt.ellipse(b0 + fd * (0.1f * s), 0.8f * s, 0.8f * s, kGold);
  }
}

// A knuckles hand is a leather fist with a steel bar across it and gold studs; any other weapon
// leaves a bare skin hand.
void drawHand(Paint& pt, Vec wrist, Vec dir, Weapon w, float s, float bias) {
  pt.beginPart(bias);
  if (w == Weapon::kKnuckles) {
    Vec c = wrist + dir * (2.4f * s);
    pt.ellipse(c, 4.1f * s, 4.0f * s, kLeather);
    Vec across = perp(dir);
    pt.beginPart(bias);
    pt.capsule(c + dir * (2.0f * s) + across * (2.6f * s), c + dir * (2.0f * s) - across * (2.6f * s), 1.7f * s,
               1.7f * s, kSteel);
    pt.dot(c + dir * (2.1f * s), kGold, 4);
    if (s > 1.5f) {
      pt.dot(c + dir * (1.9f * s) + across * (1.4f * s), kGold, 4);
      pt.dot(c + dir * (1.9f * s) - across * (1.4f * s), kGold, 4);
    }
  } else {
    Vec c = wrist + dir * (1.7f * s);
    pt.ellipse(c, 2.7f * s, 2.9f * s, kSkin);
  }
}

// The sleeve stops 1 pixel short of the hand. withHand = false lets drawSide slip the weapon
// between the sleeve and the fist.
void drawArm(Paint& pt, Vec sh, Vec el, Vec hand, Weapon w, float s, float bias, bool withHand) {
  pt.beginPart(bias);
  Vec fd = normalised(hand - el);
  pt.capsule(sh, el, 3.7f * s, 3.2f * s, kHabit);
  Vec cuffEnd = hand - fd * (1.0f * s);
  if (w == Weapon::kKnuckles) {
    Vec mid = lerp(el, hand, 0.45f);
    pt.capsule(el, mid, 3.2f * s, 3.8f * s, kHabit);
    pt.beginPart(bias);
    pt.capsule(mid, cuffEnd, 3.0f * s, 2.8f * s, kLeather);
    pt.band(mid, mid + fd * (1.0f * s), 1.0f * s, kGold);
  } else {
    pt.capsule(el, cuffEnd - fd * (1.5f * s), 3.2f * s, 4.2f * s, kHabit);
    if (s > 1.5f) {
      // Creases where the sleeve bunches at the elbow.
      Vec n = perp(fd);
      pt.line(el + fd * (1.5f * s) + n * (2.0f * s), el + fd * (5.0f * s) + n * (0.6f * s), kHabit, 2, true);
      pt.line(el + fd * (3.5f * s) - n * (2.4f * s), el + fd * (7.0f * s) - n * (1.0f * s), kHabit, 2, true);
    }
    pt.beginPart(bias);
    pt.capsule(cuffEnd - fd * (2.4f * s), cuffEnd, 4.3f * s, 4.0f * s, kWhite);
    if (s > 1.5f) pt.band(cuffEnd - fd * (2.4f * s), cuffEnd - fd * (2.0f * s), 0.35f * s, kGold);
  }
  if (withHand) drawHand(pt, hand - fd * (0.6f * s), fd, w, s, bias);
}

// Measured from the grip along the weapon: the pommel is 6 behind, the shaft runs from 5 behind to
// 16 ahead, and the head is centred 21 ahead with flanges on three sides.
void drawMace(Paint& pt, Vec grip, float angle, float s) {
  Vec wd = dirDeg(angle), ac = perp(wd);
  pt.beginPart();
  pt.ellipse(grip - wd * (6.0f * s), 1.9f * s, 1.9f * s, kGold);
  pt.beginPart();
  pt.capsule(grip - wd * (5.0f * s), grip + wd * (16.0f * s), 1.3f * s, 1.4f * s, kWood);
  pt.beginPart();
  pt.capsule(grip + wd * (14.5f * s), grip + wd * (16.5f * s), 1.9f * s, 1.9f * s, kGold);
  Vec head = grip + wd * (21.0f * s);
  pt.beginPart();
  pt.capsule(head + ac * (3.0f * s), head + ac * (7.0f * s), 2.3f * s, 1.0f * s, kSteel);
  pt.capsule(head - ac * (3.0f * s), head - ac * (7.0f * s), 2.3f * s, 1.0f * s, kSteel);
  pt.capsule(head + wd * (3.0f * s), head + wd * (8.2f * s), 2.0f * s, 0.9f * s, kSteel);
  pt.beginPart();
  pt.ellipse(head, 5.0f * s, 5.0f * s, kSteel);
  pt.band(head - ac * (6 * s), head + ac * (6 * s), 0.8f * s, kGold);
}

// The book is centred 7 along the weapon direction: a cover 18.4 by 13.2 at scale 1, pages on top,
// then short text lines at three offsets. When glowing, the pages get a bias of 0.4.
void drawBook(Paint& pt, Vec grip, float angle, float s, bool glowing) {
  Vec along = dirDeg(angle), ac = perp(along);
  Vec c = grip + along * (7.0f * s);
  pt.beginPart();
  pt.flatPolygon({c + ac * (9.2f * s) + along * (6.6f * s), c - ac * (9.2f * s) + along * (6.6f * s),
                  c - ac * (9.2f * s) - along * (6.6f * s), c + ac * (9.2f * s) - along * (6.6f * s)},
                 kCover, 0.4f);
  pt.line(c + ac * (8.6f * s) - along * (6.0f * s), c - ac * (8.6f * s) - along * (6.0f * s), kGold, 3, true);
  Vec pc = c + along * (0.6f * s);
  pt.beginPart(glowing ? 0.4f : 0.0f);
  pt.flatPolygon({pc + ac * (8.0f * s) + along * (5.3f * s), pc + ac * (0.3f * s) + along * (4.6f * s),
                  pc - ac * (8.0f * s) + along * (5.3f * s), pc - ac * (8.0f * s) - along * (4.8f * s),
                  pc - ac * (0.3f * s) - along * (5.4f * s), pc + ac * (8.0f * s) - along * (4.8f * s)},
                 kPage, 0.62f);
  pt.line(pc + along * (4.6f * s), pc - along * (5.4f * s), kPage, 1, true);
  for (float k : {-2.4f, 0.0f, 2.4f}) {
    Vec o = pc - along * (k * s);
    pt.line(o + ac * (2.0f * s), o + ac * (6.2f * s), kPage, 2, true);
    pt.line(o - ac * (2.0f * s), o - ac * (6.2f * s), kPage, 2, true);
  }
}

// The frame follows the real neck-to-pelvis line. breath is added only to the upper outline
// points, so the chest lifts while the waist stays put.
void drawTorso(Paint& pt, const Joints& j, const Pose& p, float s) {
  Vec up = normalised(j.neck - j.pelvis);
  Frame f{j.pelvis, {-up.y, up.x}, up, s};
  float b = p.breath;
  pt.beginPart();
  pt.polygon({f.at(-5.5f, 2), f.at(-5, 9), f.at(-6.2f, 18 + b), f.at(-6.8f, 26 + b), f.at(-4, 30.5f + b),
              f.at(3, 30.5f + b), f.at(6.2f, 26.5f + b), f.at(7.4f, 20.5f + b), f.at(6.2f, 15), f.at(4.5f, 9.5f),
              f.at(5.5f, 2)},
             kHabit);
  pt.band(f.at(-7, 8), f.at(7, 8), 1.1f * s, kGold);
  pt.line(f.at(1, 8.5f), f.at(0.5f, 0), kHabit, 2, true);
  // Collar: a short white capelet over the shoulders with a gold edge.
  pt.beginPart();
  pt.polygon({f.at(-5, 31 + b), f.at(-8, 25.5f + b), f.at(-3.5f, 22.5f + b), f.at(2.5f, 21.5f + b),
              f.at(8.6f, 24 + b), f.at(6, 30.5f + b), f.at(0, 32 + b)},
             kWhite);
  pt.hem(1, kGold);
  pt.beginPart();
  Vec cross = f.at(4.6f, 16.5f + b);
  pt.capsule(cross - up * (2.2f * s), cross + up * (2.2f * s), 0.6f * s, 0.6f * s, kGold);
  pt.capsule(cross - f.fwd * (1.5f * s) + up * (0.8f * s), cross + f.fwd * (1.5f * s) + up * (0.8f * s), 0.6f * s,
             0.6f * s, kGold);
}

void drawSkirt(Paint& pt, const Joints& j, const Pose& p, float s) {
  Vec up = normalised(j.neck - j.pelvis);
  Frame f{j.pelvis, {-up.y, up.x}, up, s};
  // The hem hangs level under the knees, but rides up with them.
  float aline = (10.5f + p.skirt) * s;
  // The hem sits 4 below the lower knee, clamped to 12..29.5. For example, knees 26 below the
  // pelvis at s = 1 give 30, which is clamped to 29.5.
  float depth = std::clamp(std::max(j.nearKneeJ.y, j.farKneeJ.y) - j.pelvis.y + 4 * s, 12 * s, 29.5f * s);
  std::vector<Vec> pts = {f.at(-5.2f, 7.5f), f.at(5.0f, 7.5f), f.at(-6.6f, 0), f.at(6.6f, 0),
                          j.pelvis + Vec{-aline, depth}, j.pelvis + Vec{aline + 0.5f * s, depth}};
  for (int leg = 0; leg < 2; ++leg) {
    Vec hip = leg ? j.nearHipJ : j.farHipJ, knee = leg ? j.nearKneeJ : j.farKneeJ;
    Vec td = normalised(knee - hip), n = perp(td);
    // A thigh raised for a kick or a tuck lifts the skirt only part of the way: the
    // knee comes out from under the hem and the cloth hangs from the thigh.
    float raised = std::clamp((std::acos(std::clamp(td.y, -1.0f, 1.0f)) * 57.3f - 35) / 55, 0.0f, 1.0f);
    Vec ext = hip + td * ((31.0f - 16 * raised) * s);
    float flare = (6.2f + p.skirt) * (1 - 0.3f * raised) * s;
    pts.push_back(ext + n * flare);
    pts.push_back(ext - n * flare);
    pts.push_back(hip + td * (12 * s) + n * (flare * 0.8f));
    pts.push_back(hip + td * (12 * s) - n * (flare * 0.8f));
    // Adds a drooping point below a raised thigh so the cloth hangs from it.
    if (raised > 0) pts.push_back(ext + Vec{-2 * s, 9 * raised * s});
  }
  pt.beginPart();
  // Taking the hull of all gathered points gives one convex skirt, whatever the legs are doing.
  pt.polygon(hull(pts), kHabit);
  pt.hem(std::max(1, int(std::lround(1.6f * s))), kGold);
  // The fold lines run from the waist to points 28 along each thigh.
  Vec w0 = f.at(0, 6), hemN = j.nearHipJ + normalised(j.nearKneeJ - j.nearHipJ) * (28 * s);
  Vec hemF = j.farHipJ + normalised(j.farKneeJ - j.farHipJ) * (28 * s);
  pt.line(w0 + f.fwd * (2 * s), hemN + f.fwd * (1 * s), kHabit, 2, true);
  pt.line(w0 - f.fwd * (3 * s), hemF - f.fwd * (2 * s), kHabit, 2, true);
  if (s > 1.5f) {
    pt.line(w0 + f.fwd * (4.5f * s), hemN + f.fwd * (5 * s), kHabit, 4, true);
    pt.line(w0 - f.fwd * (0.5f * s), lerp(hemN, hemF, 0.5f), kHabit, 2, true);
  }
}

// Rings of light; `sparse` leaves every other pixel of the outer rings empty so the
// hands show through a glow drawn in front of them.
void drawGlow(Paint& pt, Vec c, float r, bool sparse = false) {
  if (r <= 0.5f) return;
  pt.beginPart(0, false);
  const float rings[] = {1.0f, 0.78f, 0.56f, 0.36f, 0.18f};
  const int tones[] = {1, 2, 3, 4, 5};
  for (int i = 0; i < 5; ++i) {
    float rr = r * rings[i];
    if (rr < 0.6f) continue;
    for (int y = int(c.y - rr) - 1; y <= int(c.y + rr) + 1; ++y)
      for (int x = int(c.x - rr) - 1; x <= int(c.x + rr) + 1; ++x) {
        float dx = x + 0.5f - c.x, dy = y + 0.5f - c.y;
        if (dx * dx + dy * dy > rr * rr) continue;
        // Checkerboard gaps only in the three outer rings; the core stays solid.
        if (sparse && i < 3 && ((x + y) & 1)) continue;
        pt.dot(x, y, kGlow, tones[i]);
      }
  }
}

// The generator is seeded from seed, so the same seed gives the same sparkles. The count is r / 3,
// e.g. 4 for r = 14, each placed 0.9r to 1.5r from the centre.
void drawSparkles(Paint& pt, Vec c, float r, int seed) {
  if (r < 3) return;
  pt.beginPart(0, false);
  Rng rng(uint32_t(seed) * 2654435761u + 17);
  int n = int(r / 3);
  for (int i = 0; i < n; ++i) {
    float a = rng.between(0, 6.2832f), d = rng.between(r * 0.9f, r * 1.5f);
    int x = int(c.x + std::cos(a) * d), y = int(c.y + std::sin(a) * d);
    pt.dot(x, y, kGlow, 5);
    pt.dot(x - 1, y, kGlow, 2);
    pt.dot(x + 1, y, kGlow, 2);
    pt.dot(x, y - 1, kGlow, 2);
    pt.dot(x, y + 1, kGlow, 2);
  }
}

}  // namespace

// Draws two passes, a pale rim and then a core at 45 % width. The width grows along the list as
// t^0.8 with a floor of 0.4; with five points the middle one has t = 0.5 and gets 0.574 of the
// full width.
void drawTrail(Paint& pt, const std::vector<Vec>& pts, float width) {
  if (pts.size() < 2) return;
  pt.beginPart(0, false);
  size_t n = pts.size();
  // A crescent: pale rim, white core, thickest where the weapon is now.
  for (int pass = 0; pass < 2; ++pass) {
    pt.setTone(pass == 0 ? 2 : 5);
    float k = pass == 0 ? 1.0f : 0.45f;
    for (size_t i = 0; i + 1 < n; ++i) {
      float t0 = float(i) / float(n - 1), t1 = float(i + 1) / float(n - 1);
      pt.capsule(pts[i], pts[i + 1], std::max(0.4f, width * k * std::pow(t0, 0.8f)),
                 std::max(0.4f, width * k * std::pow(t1, 0.8f)), kTrail);
    }
  }
  pt.setTone(-1);
}

// Five rays 32° apart: the middle one has full length, its neighbours 0.8 and the outer ones 0.55.
// Each ray gets a fainter copy offset one pixel sideways.
void drawBurst(Paint& pt, Vec at, Vec dir, float size) {
  pt.beginPart(0, false);
  Vec d = normalised(dir);
  for (int i = -2; i <= 2; ++i) {
    Vec r = rotate(d, float(i) * 32.0f);
    float len = size * (i == 0 ? 1.0f : i == 2 || i == -2 ? 0.55f : 0.8f);
    pt.line(at + r * (size * 0.35f), at + r * len, kTrail, 5);
    pt.line(at + r * (size * 0.35f) + perp(r), at + r * (len * 0.8f) + perp(r), kTrail, 3);
  }
}

// The order of calls is the depth order: glow, far arm, far leg, near leg, skirt, torso, head,
// near sleeve, weapon, near hand. Moving a call changes what covers what.
void drawSide(Paint& pt, const Pose& p, Weapon w, Vec pelvis, float s) {
  Joints j = solve(p, w, pelvis, s);
  // For the book the glow centre is 7 along the weapon, near the book's centre; otherwise it sits
  // midway between the hands.
  Vec glowAt = w == Weapon::kBook ? j.nearHand + dirDeg(j.weaponAngle) * (7.0f * s)
                                  : lerp(j.nearHand, j.farHand, 0.5f);
  float glowR = p.glow * 14 * s;
  drawGlow(pt, glowAt, glowR);

  const float far = -0.28f;
  drawArm(pt, j.farShoulder, j.farElbow, j.farHand, w, s, far, true);
  drawLeg(pt, j.farHipJ, j.farKneeJ, j.farAnkle, p.farToe, s, far * 0.7f);
  drawLeg(pt, j.nearHipJ, j.nearKneeJ, j.nearAnkle, p.nearToe, s, 0);
  drawSkirt(pt, j, p, s);
  drawTorso(pt, j, p, s);
  drawHead(pt, j, p, s);

  Vec fd = normalised(j.nearHand - j.nearElbow);
  drawArm(pt, j.nearShoulder, j.nearElbow, j.nearHand, w, s, 0, false);
  if (w == Weapon::kMace) drawMace(pt, j.nearHand + fd * (1.1f * s), j.weaponAngle, s);
  if (w == Weapon::kBook) drawBook(pt, j.nearHand + fd * (1.1f * s), j.weaponAngle, s, p.glow > 0);
  drawHand(pt, j.nearHand - fd * (0.6f * s), fd, w, s, p.glow > 0 ? 0.3f : 0.0f);
  // A half-size sparse glow in front of clasped hands lets the light show over them while the gaps
  // keep the hands visible.
  if (p.prayer > 0.5f) drawGlow(pt, glowAt, glowR * 0.5f, true);
  // The seed comes from the glow radius, so equal glow sizes give identical sparkles.
  drawSparkles(pt, glowAt, glowR, int(glowR * 10));
}

}  // namespace gen::hero
