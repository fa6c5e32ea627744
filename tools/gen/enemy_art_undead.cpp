// The skeletons: swordsmen (plain and armoured) and archers, plus the arrow the
// archers loose (their eighteenth cell).
#include <algorithm>
#include <cmath>

#include "enemy_art_plans.h"

namespace gen::art {
namespace {

constexpr float kBowY = -60;  // the arrow flies at chest height

struct Rig {
  Ramp bone, gear, trim;
  bool armoured, archer, strong;
};

// A bone limb through an explicit joint, with a knob at the joint.
void boneLimb(Painter& p, const Rig& r, Pt a, Pt j, Pt b, bool far) {
  Colour c = far ? r.bone.shade : r.bone.base;
  p.limb(a, j, 2.2f, 1.8f, c);
  p.limb(j, b, 1.8f, 1.6f, c);
  p.circle(j.x, j.y, 2.6f, far ? r.bone.shade : r.bone.light);
}

// Joint of a two-bone limb of segment lengths l1, l2 reaching from a to b; the
// joint goes to the side given by bend (+1 forward/left of the a-to-b direction).
Pt joint(Pt a, Pt b, float l1, float l2, float bend) {
  float dx = b.x - a.x, dy = b.y - a.y, d = std::max(0.01f, std::hypot(dx, dy));
  d = std::min(d, l1 + l2 - 0.01f);
  float along = (l1 * l1 - l2 * l2 + d * d) / (2 * d);
  float side = std::sqrt(std::max(0.0f, l1 * l1 - along * along));
  float ux = dx / std::max(0.01f, std::hypot(dx, dy)), uy = dy / std::max(0.01f, std::hypot(dx, dy));
  return {a.x + ux * along - uy * side * bend, a.y + uy * along + ux * side * bend};
}

void arrowShape(Painter& p, Pt tip, float len, const Rig& r, bool glow) {
  Pt nock{tip.x + len, tip.y};
  p.limb({tip.x + 4, tip.y}, nock, 0.7f, 0.7f, rgb(170, 120, 70));
  p.poly({{tip.x, tip.y}, {tip.x + 5, tip.y - 2.5f}, {tip.x + 4, tip.y}, {tip.x + 5, tip.y + 2.5f}},
         glow ? rgb(150, 226, 255) : rgb(196, 204, 220));
  p.poly({{nock.x - 6, tip.y}, {nock.x - 1, tip.y - 3}, {nock.x + 1, tip.y - 3}, {nock.x - 3, tip.y}}, r.trim.base);
  p.poly({{nock.x - 6, tip.y}, {nock.x - 1, tip.y + 3}, {nock.x + 1, tip.y + 3}, {nock.x - 3, tip.y}}, r.trim.shade);
}

}  // namespace

void drawSkeleton(Painter& p, const Look& k, int cell) {
  Rig r{ramp(k.main), ramp(k.second), ramp(k.accent), k.grade > 0 && k.variant == 0, k.variant == 1, k.grade > 0};
  if (cell == 17) {
    arrowShape(p, {-24, kBowY}, 48, r, r.strong);
    return;
  }
  Strike st = strikeOf(cell);
  float ph = walkPhase(cell) * 2;
  bool walking = !st.active;
  float stride = walking ? std::sin(ph) : 0;
  float bob = walking ? -std::fabs(std::cos(ph)) * 1.5f : 0;
  // Swordsmen lean into the blow; archers stand square.
  float lean = st.active && !r.archer ? st.thrust * 5 - st.pull * 3 : 0;

  Pt hip{2, -42 + bob};
  Pt neck{-1 - lean, -72 + bob};
  Pt shoulderNear{-3 - lean, -68 + bob}, shoulderFar{3 - lean, -69 + bob};
  constexpr float kThigh = 21, kShin = 21, kUpper = 15, kFore = 15;

  Pt farFoot{5 + stride * 10, walking ? -std::max(0.0f, std::cos(ph)) * 3 : 0};
  Pt nearFoot{-1 - stride * 10, walking ? -std::max(0.0f, -std::cos(ph)) * 3 : 0};
  if (st.active && !r.archer) {
    nearFoot = {-10 - st.thrust * 4, 0};  // braced for the swing
    farFoot = {11, 0};
  }

  // Hands: the near hand holds the sword or pulls the string; the far hand the shield or bow.
  Pt handNear{shoulderNear.x - 2 + stride * 8, shoulderNear.y + 27};
  Pt handFar{shoulderFar.x - stride * 8, shoulderFar.y + 27};
  if (r.armoured) handFar = {shoulderFar.x - 9 - stride * 2, shoulderFar.y + 20};  // shield held up in front
  Pt elbowNear{0, 0};
  bool explicitElbow = false;
  float drawBack = 0;
  bool nocked = false, bowRaised = false;
  if (r.archer) {
    int kk = cell - 10;
    // Raise and nock, draw to the chest, loose, then lower the bow again.
    static constexpr float kRaise[7] = {0.6f, 1, 1, 1, 1, 0.7f, 0.35f};
    static constexpr float kDraw[7] = {0.1f, 0.55f, 1, 0, 0, 0, 0};
    float raise = st.active ? kRaise[kk] : 0;
    handFar = walking ? Pt{shoulderFar.x - 10 - stride * 4, shoulderFar.y + 22}
                      : Pt{shoulderFar.x - 10 - 17 * raise, shoulderFar.y + 22 + (kBowY - shoulderFar.y - 22) * raise};
    bowRaised = raise > 0.9f;
    if (st.active) {
      drawBack = kDraw[kk];
      nocked = kk < 3;
      float pullX = handFar.x + 6 + drawBack * 18;
      handNear = {pullX, kBowY};
      if (kk == 3 || kk == 4) handNear = {shoulderNear.x + 12, kBowY - 6};  // flung back on release
      elbowNear = {handNear.x + 8 + drawBack * 4, shoulderNear.y + 2};
      explicitElbow = true;
    }
  } else if (st.active) {
    // Sword raised behind the head, then hacked down in front.
    Pt up{shoulderNear.x + 6, shoulderNear.y - 22}, down{shoulderNear.x - 24, shoulderNear.y + 12};
    Pt rest = handNear;
    float t = std::min(1.0f, st.thrust * 1.1f);
    handNear = st.thrust > 0 ? Pt{rest.x + (down.x - rest.x) * t, rest.y + (down.y - rest.y) * t}
                             : Pt{rest.x + (up.x - rest.x) * st.pull, rest.y + (up.y - rest.y) * st.pull};
    handFar = {shoulderFar.x - 10 - st.thrust * 4, shoulderFar.y + 18};
  }

  // Far limbs.
  boneLimb(p, r, shoulderFar, joint(shoulderFar, handFar, kUpper, kFore, -1), handFar, true);
  boneLimb(p, r, hip, joint(hip, farFoot, kThigh, kShin, 1), farFoot, true);
  p.ellipse(farFoot.x - 2, farFoot.y - 1.5f, 4.5f, 2, r.bone.shade);
  if (r.strong && r.archer) {
    // Quiver slung across the back.
    p.poly({{neck.x + 6, neck.y - 6}, {neck.x + 12, neck.y - 3}, {hip.x + 9, hip.y - 10}, {hip.x + 4, hip.y - 12}}, r.gear.base);
    p.box(neck.x + 6, neck.y - 3, 7, 2, r.trim.base);
    for (int i = 0; i < 3; ++i) p.line({neck.x + 7 + i * 2.0f, neck.y - 5}, {neck.x + 5 + i * 2.0f, neck.y - 12}, r.trim.light);
  }
  if (r.archer) {
    // Tattered cloak hanging behind.
    float flap = walking ? std::sin(ph) * 2 : 0;
    p.poly({{neck.x + 2, neck.y - 2}, {neck.x + 12, neck.y + 2}, {hip.x + 14 + flap, hip.y + 14}, {hip.x + 10 + flap, hip.y + 10},
            {hip.x + 7 + flap, hip.y + 16}, {hip.x + 4, hip.y + 8}},
           r.trim.shade);
  }
  p.layer();

  // Spine, pelvis and ribcage (or the knight's breastplate).
  p.limb(hip, neck, 1.8f, 1.8f, r.bone.shade);
  for (int i = 0; i < 7; ++i) {
    float t = i / 7.0f;
    p.circle(hip.x + (neck.x - hip.x) * t, hip.y + (neck.y - hip.y) * t, 2, r.bone.base);
  }
  p.ellipse(hip.x + 1, hip.y - 1, 7, 4.5f, r.bone.base);
  p.ellipse(hip.x, hip.y - 2, 3.5f, 2, r.bone.light);
  p.dot(hip.x + 3, hip.y, r.bone.deep);
  Pt chest{neck.x + 1, neck.y + 13};
  if (r.armoured) {
    p.poly({{chest.x - 10, chest.y - 12}, {chest.x + 11, chest.y - 12}, {chest.x + 9, chest.y + 10}, {chest.x - 7, chest.y + 10}}, r.gear.shade);
    p.poly({{chest.x - 9, chest.y - 11}, {chest.x + 7, chest.y - 11}, {chest.x + 5, chest.y + 8}, {chest.x - 6, chest.y + 8}}, r.gear.base);
    p.ellipse(chest.x - 4, chest.y - 5, 4, 5, r.gear.light);
    // Tabard skirt in the order's colour.
    p.poly({{chest.x - 7, chest.y + 9}, {chest.x + 8, chest.y + 9}, {hip.x + 9, hip.y + 10}, {hip.x - 8, hip.y + 10}}, r.trim.shade);
    p.poly({{chest.x - 5, chest.y + 9}, {chest.x + 2, chest.y + 9}, {hip.x - 1, hip.y + 10}, {hip.x - 7, hip.y + 10}}, r.trim.base);
    p.box(chest.x - 8, chest.y + 8, 17, 2, r.trim.light);
  } else {
    for (int i = 0; i < 4; ++i) {
      float y = chest.y - 8 + i * 4.5f, w = 9.5f - std::fabs(i - 1.0f) * 1.3f;
      p.ellipse(chest.x, y, w, 1.8f, r.bone.base);
      p.dot(chest.x - w + 1.5f, y - 1, r.bone.light);
    }
    if (!r.archer) {
      // Rag of a loincloth.
      p.poly({{hip.x - 7, hip.y + 1}, {hip.x + 8, hip.y + 1}, {hip.x + 6, hip.y + 10}, {hip.x + 1, hip.y + 7}, {hip.x - 4, hip.y + 11}},
             r.gear.shade);
    } else {
      // Mantle over the shoulders.
      p.poly({{neck.x - 7, neck.y}, {neck.x + 10, neck.y - 1}, {chest.x + 11, chest.y + 1}, {chest.x + 5, chest.y - 2}, {chest.x, chest.y + 2},
              {chest.x - 5, chest.y - 3}},
             r.trim.base);
    }
  }
  p.layer();

  // Skull: cranium, dark sockets with a glow, a jaw that drops in the attack.
  Pt skull{neck.x - 3, neck.y - 9};
  float jaw = st.active ? 1.5f + st.thrust * 2 : 0.5f;
  if (r.archer) p.shaded(skull.x + 2, skull.y - 1, 11, 11, r.trim);  // hood behind the skull
  p.shaded(skull.x, skull.y, 8.5f, 8, r.bone);
  p.ellipse(skull.x - 2, skull.y + 6.5f + jaw, 5.5f, 2.5f, r.bone.shade);
  for (int t = 0; t < 3; ++t) p.dot(skull.x - 6 + t * 2.0f, skull.y + 5 + jaw * 0.5f, r.bone.light);
  p.circle(skull.x - 4, skull.y, 2.8f, r.bone.deep);
  p.eye(skull.x - 4, skull.y, 1.5f, k.eye, true);
  p.dot(skull.x - 7.5f, skull.y + 3, r.bone.deep);  // nose hole
  if (!r.strong && !r.archer) p.line({skull.x + 2, skull.y - 7}, {skull.x + 4, skull.y - 2}, r.bone.shade);  // crack
  if (r.armoured) {
    // Great helm: a steel dome with a visor slit the eyes glow through, and a crest.
    for (int i = 0; i < 6; ++i) p.circle(skull.x + 2 + i * 2.5f, skull.y - 10 + i * 1.2f, 3 - i * 0.25f, i % 2 ? r.trim.base : r.trim.light);
    p.shaded(skull.x + 1, skull.y - 1, 9.5f, 9.5f, r.gear);
    p.box(skull.x - 9, skull.y - 1, 11, 2.5f, kInk);
    p.dot(skull.x - 6, skull.y, k.eye);
    p.dot(skull.x - 3, skull.y, k.eye);
    p.box(skull.x - 8, skull.y + 3, 2, 4, r.gear.shade);  // breathing holes
    p.box(skull.x - 8, skull.y - 7, 13, 1.5f, r.gear.light);
  } else if (r.archer) {
    p.poly({{skull.x - 9, skull.y - 4}, {skull.x - 4, skull.y - 12}, {skull.x + 8, skull.y - 12}, {skull.x + 12, skull.y}, {skull.x + 3, skull.y - 6}},
           r.trim.base);
  }
  p.layer();

  // Shield carried in front of the body.
  if (r.armoured) {
    Pt s{handFar.x - 2, handFar.y - 6};
    p.poly({{s.x - 7, s.y - 12}, {s.x + 7, s.y - 12}, {s.x + 7, s.y + 4}, {s.x, s.y + 14}, {s.x - 7, s.y + 4}}, r.gear.shade);
    p.poly({{s.x - 5.5f, s.y - 10.5f}, {s.x + 5.5f, s.y - 10.5f}, {s.x + 5.5f, s.y + 3}, {s.x, s.y + 11.5f}, {s.x - 5.5f, s.y + 3}}, r.trim.base);
    p.box(s.x - 1, s.y - 10, 2, 20, r.trim.light);
    p.box(s.x - 5, s.y - 4, 10, 2, r.trim.light);
    p.layer();
  }

  // Near leg.
  boneLimb(p, r, hip, joint(hip, nearFoot, kThigh, kShin, 1), nearFoot, false);
  p.ellipse(nearFoot.x - 2, nearFoot.y - 1.5f, 4.5f, 2, r.bone.base);
  p.layer();

  // Weapon and near arm.
  if (r.archer) {
    float h = r.strong ? 23 : 19;
    Pt g = handFar;
    Colour wood = r.gear.base;
    // Bow: upright and bent when raised, hanging slanted while walking.
    Pt top = bowRaised || st.active ? Pt{g.x + 5 + drawBack * 2, g.y - h} : Pt{g.x + 8, g.y - h * 0.9f};
    Pt bot = bowRaised || st.active ? Pt{g.x + 5 + drawBack * 2, g.y + h} : Pt{g.x - 2, g.y + h * 0.9f};
    Pt bend{g.x - 2 - drawBack * 2, g.y};
    p.limb(top, {(top.x + bend.x) * 0.5f - 1, (top.y + bend.y) * 0.5f}, 1.3f, 1.8f, wood);
    p.limb({(top.x + bend.x) * 0.5f - 1, (top.y + bend.y) * 0.5f}, bend, 1.8f, 2.1f, wood);
    p.limb(bend, {(bot.x + bend.x) * 0.5f - 1, (bot.y + bend.y) * 0.5f}, 2.1f, 1.8f, wood);
    p.limb({(bot.x + bend.x) * 0.5f - 1, (bot.y + bend.y) * 0.5f}, bot, 1.8f, 1.3f, wood);
    if (r.strong) {
      // Gold-capped recurved tips and grip.
      p.limb(top, {top.x + 3, top.y - 2}, 1.2f, 0.8f, rgb(250, 206, 60));
      p.limb(bot, {bot.x + 3, bot.y + 2}, 1.2f, 0.8f, rgb(250, 206, 60));
      p.box(bend.x - 1, bend.y - 3, 3, 6, rgb(250, 206, 60));
    }
    Pt string = nocked ? handNear : Pt{(top.x + bot.x) * 0.5f, (top.y + bot.y) * 0.5f};
    p.line(top, string, rgb(232, 228, 214));
    p.line(string, bot, rgb(232, 228, 214));
    if (nocked) arrowShape(p, {bend.x - 8, g.y}, string.x - bend.x + 8, r, r.strong);
    p.circle(g.x, g.y, 2.4f, r.bone.light);  // gripping hand
  } else {
    // Blade angle follows the swing: hanging low, raised behind, hacking forward.
    float bx = -0.35f, by = 1.0f;
    if (st.active && st.thrust == 0) { bx = 0.6f; by = -0.8f; }
    else if (st.thrust > 0) { bx = -1.0f; by = 0.25f + (1 - st.thrust) * 0.8f; }
    float len = r.armoured ? 32 : 24, n = std::hypot(bx, by);
    bx /= n;
    by /= n;
    Pt tip{handNear.x + bx * len, handNear.y + by * len};
    p.limb(handNear, tip, r.armoured ? 2.4f : 1.9f, 1, rgb(206, 214, 232));
    p.line({handNear.x + bx * 3, handNear.y + by * 3}, tip, rgb(140, 150, 176));
    if (!r.armoured) {
      // Rust eating the old blade.
      for (int i = 1; i < 4; ++i) p.dot(handNear.x + bx * len * i * 0.25f, handNear.y + by * len * i * 0.25f, r.gear.base);
    }
    p.limb({handNear.x - by * 4, handNear.y + bx * 4}, {handNear.x + by * 4, handNear.y - bx * 4}, 1.3f, 1.3f,
           r.armoured ? r.trim.light : r.bone.shade);
    if (st.thrust > 0.7f) {
      // Pale arc of the swing, from over the head down to the blade.
      float a1 = std::atan2(-(tip.y - shoulderNear.y), -(tip.x - shoulderNear.x));
      p.swoosh(shoulderNear, len + 6, a1 + 1.9f, a1, 3.2f, rgb(176, 196, 236), rgb(244, 248, 255));
    }
  }
  Pt en = explicitElbow ? elbowNear : joint(shoulderNear, handNear, kUpper, kFore, -1);
  boneLimb(p, r, shoulderNear, en, handNear, false);
  if (r.armoured) p.shaded(shoulderNear.x + 1, shoulderNear.y + 1, 5.5f, 4.5f, r.gear);  // pauldron
  p.circle(handNear.x, handNear.y, 2.4f, r.bone.light);
  p.layer();
}

}  // namespace gen::art
