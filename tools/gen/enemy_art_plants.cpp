// Things that grow: mushrooms, walking trees, mandrakes and the polyps. The
// rooted kinds' strike cells show only what bursts out of the ground, because
// the game draws them under the heroine while the body stays in place.
#include <algorithm>
#include <cmath>
#include <vector>

#include "enemy_art_plans.h"

namespace gen::art {
namespace {

// Upper half of an ellipse, for caps and domes.
void dome(Painter& p, float cx, float cy, float rx, float ry, Colour c) {
  std::vector<Pt> pts;
  for (int i = 0; i <= 24; ++i) {
    float a = kPi * i / 24;
    pts.push_back({cx + std::cos(a) * rx, cy - std::sin(a) * ry});
  }
  p.poly(pts, c);
}

// A pointed tendril from the ground: a tapering curve of circles with a hooked tip.
void tendril(Painter& p, Pt root, float height, float lean, float width, const Ramp& r, bool thorns) {
  constexpr int kSteps = 18;
  Pt prev = root;
  for (int i = 1; i <= kSteps; ++i) {
    float t = float(i) / kSteps;
    Pt q{root.x + lean * t * t + std::sin(t * 5) * width * 0.4f, root.y - height * t};
    float w = width * (1 - t * 0.8f);
    p.limb(prev, q, w, w * 0.95f, r.base);
    p.limb({prev.x - w * 0.35f, prev.y}, {q.x - w * 0.35f, q.y}, w * 0.3f, w * 0.3f, r.light);  // lit edge
    if (i % 5 == 0) p.ellipse(q.x, q.y, w, w * 0.35f, r.shade);                            // ring
    if (thorns && i % 4 == 2) {
      float side = (i / 4) % 2 ? 1.0f : -1.0f;
      p.poly({{q.x + side * w, q.y + 1}, {q.x + side * (w + 3.5f), q.y - 2.5f}, {q.x + side * w, q.y - 2}}, r.light);
    }
    prev = q;
  }
  // A hard, pointed tip.
  p.poly({{prev.x - width * 0.3f, prev.y + 1}, {prev.x + width * 0.3f, prev.y + 1}, {prev.x + lean * 0.05f, prev.y - width * 1.2f - 2}},
         r.light);
}

}  // namespace

void drawMushroom(Painter& p, const Look& k, int cell) {
  Ramp cap = ramp(k.main), stem = ramp(k.second), spot = ramp(k.accent);
  Strike st = strikeOf(cell);
  float ph = walkPhase(cell) * 2;
  bool poison = k.grade > 0;

  // Waddle: the body rocks from foot to foot; the strike squeezes the cap down, then puffs.
  float rock = st.active ? 0 : std::sin(ph) * 2;
  float squeeze = st.active ? st.pull : 0, puff = st.active ? st.thrust : 0;
  float stemTop = -30 + squeeze * 8 - puff * 4;
  float lean = rock * 0.5f - puff * 2;

  // Feet.
  for (int i = 0; i < 2; ++i) {
    float phase = ph + i * kPi;
    float fx = (i ? 6 : -6) + (st.active ? 0 : std::sin(phase) * 3);
    float up = st.active ? 0 : std::max(0.0f, std::cos(phase)) * 2.5f;
    p.ellipse(fx - 1, -2.5f - up, 5, 3, i ? stem.shade : stem.base);
  }
  p.layer();
  // Stem body with a face.
  p.shaded(lean, (stemTop - 2) * 0.5f, 12 + squeeze * 2, (-stemTop + 2) * 0.5f + 1, stem);
  float fy = stemTop + 12;
  if (poison) {
    p.eye(lean - 6, fy, 2.2f, k.eye, true);
    p.eye(lean + 1, fy, 2.2f, k.eye, true);
    p.line({lean - 9, fy - 4}, {lean - 4, fy - 2}, stem.deep);
    p.line({lean - 1, fy - 2}, {lean + 4, fy - 4}, stem.deep);
  } else {
    p.ellipse(lean - 6, fy, 1.5f, 2.5f, kInk);
    p.ellipse(lean + 1, fy, 1.5f, 2.5f, kInk);
    p.dot(lean - 7, fy - 2, rgb(255, 255, 255));
    p.dot(lean, fy - 2, rgb(255, 255, 255));
    p.dot(lean - 10, fy + 3, rgb(240, 140, 130));  // blush
  }
  float open = 1 + puff * 4;
  p.ellipse(lean - 3, fy + 6, 2 + puff, open * 0.6f, rgb(110, 30, 40));
  // Stubby arms.
  float wave = st.active ? -squeeze * 4 + puff * 6 : -rock;
  p.limb({lean - 10, stemTop + 16}, {lean - 16, stemTop + 20 - wave}, 2.2f, 2, stem.base);
  p.layer();

  // Cap: a dome over gills, squashed while gathering, flared as the spores burst out.
  float crx = 25 + squeeze * 4 - puff * 2, cry = 18 - squeeze * 5 + puff * 3;
  float cy = stemTop + 2;
  p.ellipse(lean, cy, crx * 0.86f, 4, stem.shade);  // gills
  dome(p, lean, cy, crx, cry, cap.shade);
  dome(p, lean - 1.5f, cy - 1.5f, crx * 0.9f, cry * 0.88f, cap.base);
  p.ellipse(lean - crx * 0.35f, cy - cry * 0.62f, crx * 0.34f, cry * 0.22f, cap.light);
  p.box(lean - crx, cy - 1, crx * 2, 1.5f, cap.deep);
  Rng rng(poison ? 5150 : 5151);
  for (int i = 0; i < 6; ++i) {
    float a = rng.between(0.35f, 2.8f), r = rng.between(0.35f, 0.8f);
    float sr = rng.between(2.0f, 3.6f);
    float sx = lean + std::cos(a) * crx * r, sy = cy - std::sin(a) * cry * r;
    p.ellipse(sx, sy, sr, sr * 0.8f, spot.base);
    p.dot(sx - sr * 0.4f, sy - sr * 0.4f, spot.light);
  }
  if (poison) {
    // Toxic drops hanging from the rim.
    const float at[3] = {-0.85f, 0.5f, 0.8f};  // clear of the face
    for (int i = 0; i < 3; ++i) {
      float dx = lean + crx * at[i], len = 2.5f + ((cell + i) % 3) * 1.5f;
      p.ellipse(dx, cy + len, 1.5f, len, spot.base);
    }
  }
  p.layer();

  // The spore cloud: a billow puffed out in front, with motes drifting off it.
  if (puff > 0.2f || squeeze > 0.9f) {
    float grow = puff > 0 ? puff : 0.3f;
    Ramp dust = ramp(k.accent);
    Pt c{lean - crx * 0.6f - 6 - grow * 10, cy - 4 - grow * 6};
    Rng motes(9000 + cell);
    for (int i = 0; i < 6; ++i) {
      float a = i * kPi / 3 + 0.4f, r = 4 + grow * 5;
      p.shaded(c.x + std::cos(a) * r, c.y + std::sin(a) * r * 0.7f, 3 + grow * 3.5f, 3 + grow * 3, dust);
    }
    p.shaded(c.x, c.y, 4 + grow * 4, 4 + grow * 3.5f, dust);
    p.layer();
    for (int i = 0; i < 10; ++i) {
      float a = motes.between(0, 2 * kPi), r = motes.between(8, 12 + grow * 12);
      p.circle(c.x + std::cos(a) * r, c.y + std::sin(a) * r * 0.8f, motes.between(0.8f, 1.6f), dust.light);
    }
    p.layer(false);
  }
}

void drawTree(Painter& p, const Look& k, int cell) {
  Ramp bark = ramp(k.main), leaf = ramp(k.second), moss = ramp(k.accent);
  Strike st = strikeOf(cell);
  float ph = walkPhase(cell) * 2;
  bool elder = k.grade > 0;

  // Rears back drawing in air, then thrusts the face forward to breathe fire.
  float rear = st.active ? st.pull : 0, blast = st.active ? st.thrust : 0;
  float sway = st.active ? rear * 3 - blast * 4 : std::sin(ph) * 1.5f;
  float topX = sway - 3;  // a slight forward hunch

  // Root legs shuffle under the trunk.
  for (int i = 0; i < 5; ++i) {
    float phase = ph + (i % 2) * kPi;
    float step = st.active ? 0 : std::sin(phase) * 3;
    float up = st.active ? 0 : std::max(0.0f, std::cos(phase)) * 2.5f;
    float fx = -20 + i * 10 + step;
    p.limb({-8 + i * 4.0f, -12}, {fx, -1.5f - up}, 4, 1.5f, i % 2 ? bark.shade : bark.base);
  }
  p.layer();
  // Far branch arm.
  float armUp = rear * 12 - blast * 4;
  p.limb({8 + topX, -56}, {20 + topX, -64 - armUp}, 3.5f, 2, bark.deep);
  p.limb({20 + topX, -64 - armUp}, {28 + topX, -70 - armUp}, 2, 1, bark.deep);
  p.limb({20 + topX, -64 - armUp}, {27 + topX, -60 - armUp}, 1.5f, 1, bark.deep);
  p.layer();

  // Trunk: flared at the roots, grooves of bark running up it.
  float w0 = elder ? 17 : 15, w1 = elder ? 12 : 11;
  p.poly({{-w0, -4}, {w0, -4}, {topX + w1, -74}, {topX - w1, -74}}, bark.shade);
  p.poly({{-w0 + 2, -4}, {w0 - 6, -4}, {topX + w1 - 5, -74}, {topX - w1 + 2, -74}}, bark.base);
  p.poly({{-w0 + 4, -4}, {-4, -4}, {topX - 3, -74}, {topX - w1 + 4, -74}}, bark.light);
  p.ellipse(0, -8, w0 + 2, 6, bark.shade);  // root flare
  p.ellipse(-3, -9, w0 - 2, 4, bark.base);
  for (int i = 0; i < 5; ++i) {
    float x = -11 + i * 5.5f;
    p.line({x, -12}, {x * 0.7f + topX, -70 + (i % 2) * 10.0f}, bark.deep);
  }
  if (elder) {
    // Gnarls and a knot on the elder's trunk.
    p.circle(8 + topX * 0.3f, -22, 3, bark.shade);
    p.circle(7.5f + topX * 0.3f, -22.5f, 1.5f, bark.deep);
  }
  p.layer();

  // Face: sunken eye hollows with a glow, a knot-hole mouth that gapes to breathe fire.
  float fx = topX * 0.7f - 3, ey = -57 - rear * 2;
  p.ellipse(fx - 4, ey, 5, 4, bark.deep);
  p.ellipse(fx + 6, ey, 4.5f, 4, bark.deep);
  p.eye(fx - 4, ey, 3, k.eye, true);
  p.eye(fx + 6, ey, 2.6f, k.eye, true);
  p.limb({fx - 10, ey - 6 + rear * 2}, {fx - 1, ey - 4}, 1.4f, 1, bark.deep);  // frowning brows
  p.limb({fx + 3, ey - 4}, {fx + 10, ey - 6 + rear * 2}, 1.4f, 1, bark.deep);
  float my = -43;  // the flames start at this height
  float gw = 5 + blast * 2, gh = 2.5f + blast * 4.5f + rear * 1.5f;
  p.ellipse(fx, my, gw + 1.5f, gh + 1.5f, bark.shade);
  p.ellipse(fx, my, gw, gh, kInk);
  if (blast > 0.3f || rear > 0.7f) {
    // Embers glowing in the throat.
    p.ellipse(fx, my + gh * 0.2f, gw * 0.6f, gh * 0.6f, rgb(255, 120, 40));
    p.ellipse(fx - 0.5f, my + gh * 0.2f, gw * 0.3f, gh * 0.3f, rgb(255, 236, 150));
  }
  if (elder) {
    // Moss beard hanging from the chin.
    for (int i = 0; i < 4; ++i)
      p.limb({fx - 5 + i * 3.3f, my + gh + 1.5f}, {fx - 6 + i * 3.3f, my + gh + 5 + (i % 2) * 3}, 1.1f, 0.6f, i % 2 ? moss.base : moss.shade);
  }
  p.layer();

  // Crown: a broad canopy of leaf clumps, lit from above, rustling as it walks.
  Rng rng(elder ? 4242 : 4243);
  float crownY = -80, crownX = topX + 1;
  p.ellipse(crownX, crownY + 3, 25, 13, leaf.deep);
  for (int i = 0; i < 12; ++i) {
    float a = rng.between(0, 2 * kPi), r = rng.between(0.3f, 1.0f);
    float x = crownX + std::cos(a) * r * 17 + (i % 2 ? sway * 0.5f : 0);
    float y = crownY + std::sin(a) * r * 9;
    p.shaded(x, y, rng.between(8, 11), rng.between(7, 9), leaf);
  }
  p.shaded(crownX - 4, crownY - 9, 11, 8, leaf);
  if (elder) {
    // Glowing seed pods hang among the autumn leaves.
    for (int i = 0; i < 5; ++i) {
      float x = crownX - 18 + i * 9, y = crownY + 4 + (i % 2) * 5;
      p.circle(x, y, 2, moss.light);
      p.dot(x - 1, y - 1, rgb(255, 255, 220));
    }
  }
  p.layer();

  // Near branch arm: raised high while the fire is drawn in, flung forward on the blast.
  Pt elbow{-20 + topX - blast * 4, -36 - armUp};
  Pt hand{-28 + topX - blast * 6, -30 - armUp * 1.4f + blast * 4};
  p.limb({-6 + topX * 0.5f, -28}, elbow, 3.8f, 2.2f, bark.base);
  p.limb(elbow, hand, 2.2f, 1.2f, bark.base);
  p.limb(elbow, {hand.x - 2, hand.y - 9}, 1.8f, 1, bark.base);
  p.limb(elbow, {hand.x + 2, hand.y + 5}, 1.6f, 1, bark.shade);
  p.ellipse(hand.x - 1, hand.y - 9, 4, 3, leaf.base);
  p.layer();
}

void drawMandrake(Painter& p, const Look& k, int cell) {
  Ramp root = ramp(k.main), leaf = ramp(k.second), bloom = ramp(k.accent);
  bool elder = k.grade > 0;
  if (cell >= 10) {
    // Roots (or thorned vines) tearing up through the ground under the target.
    Strike st = strikeOf(cell);
    float grow = st.thrust > 0 ? st.thrust : st.pull * 0.25f;
    Ramp vine = elder ? ramp(k.second) : root;
    p.ellipse(0, -1, 22 + grow * 6, 3 + grow * 2, rgb(104, 76, 52));  // upturned earth
    p.layer();
    const float xs[5] = {-14, -6, 2, 10, 17};
    const float hs[5] = {0.7f, 1.0f, 0.8f, 0.95f, 0.6f};
    for (int i = 0; i < 5; ++i)
      tendril(p, {xs[i], 0}, (10 + 62 * grow) * hs[i], (i - 2) * 4.0f, elder ? 4.5f : 3.5f, vine, elder);
    p.layer();
    // Clods of earth thrown aside.
    for (int i = 0; i < 6; ++i) {
      float side = i % 2 ? 1.0f : -1.0f, n = float(i / 2);
      p.circle(side * (20 + n * 5 + grow * 8), -2 - grow * (6 + n * 7), 1.5f + (i % 3) * 0.6f, rgb(128, 96, 64));
    }
    p.layer();
    return;
  }
  float ph = walkPhase(cell);
  float bob = std::sin(ph) * 1.5f;
  float shriek = (cell % 5 < 2) ? 1 : 0;  // mouth opens in bursts

  // Leaves: a rosette sprouting from the crown of the root.
  float sway = std::sin(ph) * 3;
  float topY = -34 + bob;
  for (int i = 0; i < 5; ++i) {
    float a = -kPi * (0.2f + 0.15f * i);
    float len = (elder ? 26 : 22) - std::fabs(i - 2) * 3;
    Pt tip{std::cos(a) * len * 0.8f + sway * (i % 2 ? 1 : 0.6f), topY + std::sin(a) * len};
    p.limb({0, topY + 2}, tip, 2, 4, i % 2 ? leaf.base : leaf.shade);
    p.line({0, topY + 2}, tip, leaf.light);
  }
  if (elder) {
    // A blood-red flower crowns the elder.
    p.circle(sway * 0.5f, topY - 20, 5, bloom.base);
    p.circle(sway * 0.5f, topY - 20, 2, bloom.light);
  } else {
    p.circle(sway * 0.4f + 2, topY - 18, 3, bloom.base);
  }
  p.layer();
  // The root body: a swollen bulb with a grimacing face, half sunk in earth.
  p.shaded(0, -18 + bob, 15, 18, root);
  p.ellipse(0, -2, 20, 4, rgb(104, 76, 52));  // earth mound
  p.ellipse(-4, -3, 10, 2, rgb(140, 108, 74));
  // Root arms flailing.
  float wave = std::sin(ph * 2) * 4;
  p.limb({-12, -20 + bob}, {-20, -28 + wave + bob}, 2.5f, 1.2f, root.shade);
  p.limb({-20, -28 + wave + bob}, {-24, -26 + wave + bob}, 1.2f, 0.6f, root.shade);
  p.limb({12, -20 + bob}, {19, -26 - wave + bob}, 2.5f, 1.2f, root.shade);
  // Wrinkles and the face.
  p.line({-8, -30 + bob}, {-3, -32 + bob}, root.shade);
  p.line({4, -28 + bob}, {9, -30 + bob}, root.shade);
  float ey = -22 + bob;
  if (elder) {
    p.eye(-6, ey, 2.3f, k.eye, true);
    p.eye(3, ey, 2.1f, k.eye, true);
  } else {
    p.ellipse(-6, ey, 2, 2.5f, kInk);
    p.ellipse(3, ey, 1.8f, 2.5f, kInk);
  }
  p.line({-9, ey - 4}, {-4, ey - 2.5f}, root.deep);
  p.line({0, ey - 2.5f}, {5, ey - 4}, root.deep);
  p.ellipse(-2, ey + 8, 3 + shriek, 1.5f + shriek * 2.5f, rgb(90, 24, 30));
  p.layer();
}

void drawPolyp(Painter& p, const Look& k, int cell) {
  Ramp flesh = ramp(k.main), pale = ramp(k.second), tip = ramp(k.accent);
  bool anemone = k.grade > 0;
  if (cell >= 10) {
    // Stinging tentacles whipping up out of the ground under the target.
    Strike st = strikeOf(cell);
    float grow = st.thrust > 0 ? st.thrust : st.pull * 0.25f;
    p.ellipse(0, -1, 18 + grow * 6, 3, flesh.deep);
    p.layer();
    int n = anemone ? 5 : 3;
    for (int i = 0; i < n; ++i) {
      float x = (i - (n - 1) * 0.5f) * (anemone ? 8.0f : 10.0f);
      float h = (12 + 64 * grow) * (i % 2 ? 0.8f : 1.0f);
      tendril(p, {x, 0}, h, (i % 2 ? -1.0f : 1.0f) * 6 * grow, anemone ? 3.5f : 5, anemone ? pale : flesh, true);
    }
    p.layer();
    return;
  }
  float ph = walkPhase(cell);
  float pulse = std::sin(ph) * 1.5f;

  if (anemone) {
    // A squat fleshy column with a spotted skin, crowned by a mane of fat
    // tentacles that sway like weed in a current.
    p.ellipse(0, -2, 17, 3.5f, flesh.shade);
    p.shaded(0, -17, 14, 17, flesh);
    Rng rng(6060);
    for (int i = 0; i < 7; ++i) p.circle(rng.between(-10, 10), rng.between(-28, -6), rng.between(1, 1.8f), flesh.light);
    p.layer();
    auto tentacle = [&](int i, Colour c) {
      float a = kPi * (0.04f + 0.92f * i / 12.0f);
      float wob = std::sin(ph + i * 0.9f) * 4;
      Pt base{-std::cos(a) * 11, -31};
      Pt mid{-std::cos(a) * 20 + wob * 0.5f, -36 - std::sin(a) * 14};
      Pt end{-std::cos(a) * 27 + wob, -34 - std::sin(a) * 20 + std::fabs(wob) * 0.5f};
      p.limb(base, mid, 3.4f, 2.6f, c);
      p.limb(mid, end, 2.6f, 1.6f, c);
      p.circle(end.x, end.y, 2.2f, tip.base);
      p.dot(end.x - 0.5f, end.y - 1, tip.light);
    };
    for (int i = 0; i < 13; i += 2) tentacle(i, pale.shade);
    p.layer();
    p.ellipse(0, -31, 11, 3.5f, flesh.deep);  // mouth disc
    p.ellipse(0, -31, 5, 1.5f, rgb(120, 30, 60));
    for (int i = 1; i < 13; i += 2) tentacle(i, pale.base);
    p.layer();
    return;
  }
  // Polyp: a fleshy stalk on a foot, a bulb with one big eye and a fanged mouth,
  // crowned by curling tentacles that never stop waving.
  float sway = std::sin(ph) * 3;
  p.ellipse(0, -2, 15, 4, flesh.shade);
  p.limb({0, -3}, {sway * 0.6f, -30}, 8.5f, 6, flesh.shade);
  p.limb({-1.5f, -3}, {sway * 0.6f - 1.5f, -30}, 5.5f, 3.5f, flesh.base);
  for (int i = 0; i < 4; ++i) p.circle(-6 + sway * 0.15f * i, -8 - i * 6.0f, 1.3f, pale.shade);  // suckers
  p.layer();
  Pt head{sway, -42 + pulse};
  // Tentacles fan out like a fountain and droop at the tips.
  auto tentacle = [&](int i, Colour c) {
    float a = kPi * (0.06f + 0.88f * i / 7.0f);
    float wob = std::sin(ph * 2 + i * 1.3f);
    Pt base{head.x - std::cos(a) * 8, head.y - 9};
    Pt mid{head.x - std::cos(a) * 17 + wob * 1.5f, head.y - 15 - std::sin(a) * 9};
    Pt end{head.x - std::cos(a) * 26 + wob * 3, head.y - 6 - std::sin(a) * 5 + std::fabs(wob) * 2};
    p.limb(base, mid, 2, 1.5f, c);
    p.limb(mid, end, 1.5f, 0.8f, c);
    p.circle(end.x, end.y, 1.5f, tip.base);
  };
  for (int i = 0; i < 8; i += 2) tentacle(i, pale.shade);
  p.layer();
  p.shaded(head.x, head.y, 14, 13 + pulse * 0.5f, flesh, true);
  for (int i = 0; i < 4; ++i) p.circle(head.x + 2 + i * 3, head.y + 5 - (i % 2) * 5, 1.4f, tip.base);
  // One great eye that follows its prey.
  p.circle(head.x - 4, head.y - 3, 5, flesh.deep);
  p.circle(head.x - 4, head.y - 3, 4, rgb(250, 240, 200));
  p.circle(head.x - 5.5f, head.y - 3, 2.4f, k.eye);
  p.box(head.x - 6, head.y - 5, 1.2f, 4, kInk);
  p.dot(head.x - 7, head.y - 5, rgb(255, 255, 255));
  // Mouth ringed with teeth, facing the front.
  p.ellipse(head.x - 9, head.y + 6, 4, 2.5f + pulse * 0.5f, rgb(100, 20, 50));
  for (int t = 0; t < 3; ++t) p.dot(head.x - 12 + t * 2.5f, head.y + 4, rgb(250, 248, 236));
  p.layer();
  for (int i = 1; i < 8; i += 2) tentacle(i, pale.base);
  p.layer();
}

}  // namespace gen::art
