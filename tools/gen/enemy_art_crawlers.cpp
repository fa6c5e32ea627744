// Creatures that keep low to the ground: blobs, the larva, insects, the rolling
// shell and the snakes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "enemy_art_plans.h"

namespace gen::art {

void drawBlob(Painter& p, const Look& k, int cell) {
  Ramp gel = ramp(k.main), core = ramp(k.second), hi = ramp(k.accent);
  Strike st = strikeOf(cell);
  float ph = walkPhase(cell) * 2;
  bool mud = k.variant == 1, angry = k.grade > 0;

  // Squash and stretch: wide and low as it gathers, tall and narrow as it springs.
  float squash = st.active ? (st.pull * 0.7f - st.thrust * 0.5f) : std::sin(ph) * 0.5f;
  float rx = 22 * (1 + squash * 0.22f), ry = 17 * (1 - squash * 0.24f);
  float ox = st.active ? (st.pull * 4 - st.thrust * 10) : std::cos(ph) * 1.5f;
  float topX = ox - (st.active ? st.thrust * 6 : 0);  // the top leads in a lunge

  p.ellipse(ox, -ry * 0.35f, rx * 1.08f, ry * 0.38f, gel.shade);  // flat spreading foot
  p.shaded(topX * 0.5f + ox * 0.5f, -ry, rx, ry, gel, !mud);
  if (angry) {
    // A darker nucleus shows through the jelly.
    p.circle(ox + 6, -ry * 0.9f, 5.5f, core.shade);
    p.circle(ox + 5, -ry * 1.0f, 3.5f, core.base);
  }
  if (mud) {
    // Pebbles and twigs stuck in the mud.
    Rng rng(2277);
    for (int i = 0; i < 7; ++i) {
      float a = rng.between(0.2f, 2.9f), r = rng.between(0.4f, 0.85f);
      float x = ox - std::cos(a) * rx * r, y = -ry - std::sin(a) * ry * r * 0.9f + ry * 0.3f;
      p.circle(x, y, rng.between(1.2f, 2.2f), i % 3 ? core.shade : hi.base);
    }
    p.line({ox + 4, -ry * 1.8f}, {ox + 9, -ry * 2.2f}, hi.shade);
  }
  // Drips down the sides.
  for (int i = 0; i < 3; ++i) {
    float x = ox - rx * 0.6f + i * rx * 0.6f;
    p.ellipse(x, -ry * 0.3f, 2.2f, 3 + (i + cell) % 3, gel.base);
  }
  p.layer();

  // Face towards the front.
  float fx = topX - rx * 0.45f, fy = -ry * 1.15f;
  float gape = st.active ? st.thrust * 6 : 0;
  if (angry) {
    p.eye(fx - 3, fy, 2.6f, k.eye, true);
    p.eye(fx + 5, fy, 2.6f, k.eye, true);
    p.line({fx - 6, fy - 4}, {fx - 1, fy - 2}, gel.deep);
    p.line({fx + 2, fy - 2}, {fx + 8, fy - 4}, gel.deep);
  } else {
    float lid = mud ? 1.2f : 0;  // the mud blob looks half asleep
    p.ellipse(fx - 3, fy, 2.2f, 3, kInk);
    p.ellipse(fx + 5, fy, 2.2f, 3, kInk);
    if (lid > 0) {
      p.box(fx - 5.5f, fy - 3, 5, 2.5f, gel.base);
      p.box(fx + 2.5f, fy - 3, 5, 2.5f, gel.base);
    } else {
      p.dot(fx - 4, fy - 2, rgb(255, 255, 255));
      p.dot(fx + 4, fy - 2, rgb(255, 255, 255));
    }
  }
  Pt m{fx + 1, fy + 6};
  if (gape > 1 || angry) {
    float h = std::max(gape, angry ? 2.5f : 0.0f);
    p.ellipse(m.x, m.y + h * 0.3f, 4 + h * 0.4f, h * 0.6f + 1, rgb(90, 20, 40));
    if (angry)
      for (int t = 0; t < 3; ++t)
        p.poly({{m.x - 3 + t * 2.5f, m.y - 0.5f}, {m.x - 1.5f + t * 2.5f, m.y - 0.5f}, {m.x - 2.2f + t * 2.5f, m.y + 2}},
               rgb(250, 248, 230));
  } else {
    p.line({m.x - 2, m.y}, {m.x + 2, m.y}, gel.deep);
  }
  p.layer(false);
}

void drawLarva(Painter& p, const Look& k, int cell) {
  Ramp body = ramp(k.main), spot = ramp(k.second), jaw = ramp(k.accent);
  Strike st = strikeOf(cell);
  float ph = walkPhase(cell);

  // An inchworm wave runs from tail to head; the head rears and snaps in the strike.
  constexpr int kSegs = 6;
  float rear = st.active ? st.pull : 0, snap = st.active ? st.thrust : 0;
  std::vector<Pt> seg;
  for (int i = 0; i < kSegs; ++i) {
    float t = float(i) / (kSegs - 1);  // 0 tail .. 1 head
    float r = 7 + std::sin(t * kPi) * 3;
    float x = 26 - t * 46 - snap * t * t * 10 + rear * t * t * 4;
    float hump = st.active ? 0 : std::max(0.0f, std::sin(ph - t * 4)) * 5;
    float y = -r - hump - (rear * 14 + snap * 4) * t * t * t;
    seg.push_back({x, y});
  }
  for (int i = 0; i < kSegs; ++i) {
    float t = float(i) / (kSegs - 1);
    float r = 7 + std::sin(t * kPi) * 3;
    p.shaded(seg[size_t(i)].x, seg[size_t(i)].y, r, r * 0.95f, body);
    p.circle(seg[size_t(i)].x + 1, seg[size_t(i)].y - r * 0.35f, 1.8f, spot.base);
    // Stubby legs under each segment.
    if (i > 0 && i < kSegs - 1) {
      float lift = st.active ? 0 : std::max(0.0f, std::sin(ph - t * 4)) * 2;
      p.box(seg[size_t(i)].x - 1, seg[size_t(i)].y + r - 2, 2, std::max(1.0f, -seg[size_t(i)].y - r + 2 - lift), body.shade);
    }
    if (i < kSegs - 1) p.layer();
  }
  // Head: mandibles that open wide in the snap.
  Pt h = seg.back();
  float open = 2 + snap * 5 + rear * 2;
  p.limb({h.x - 5, h.y + 2}, {h.x - 12, h.y + 2 - open}, 1.8f, 1, jaw.base);
  p.limb({h.x - 5, h.y + 4}, {h.x - 12, h.y + 4 + open * 0.6f}, 1.8f, 1, jaw.shade);
  p.circle(h.x - 4, h.y - 3, 1.6f, kInk);
  p.dot(h.x - 5, h.y - 4, rgb(255, 255, 255));
  p.line({h.x - 1, h.y - 9}, {h.x - 4, h.y - 14}, body.deep);  // feelers
  p.line({h.x + 2, h.y - 9}, {h.x + 1, h.y - 15}, body.deep);
  p.layer();
}

void drawInsect(Painter& p, const Look& k, int cell) {
  Ramp shell = ramp(k.main), under = ramp(k.second), pale = ramp(k.accent);
  Strike st = strikeOf(cell);
  float ph = walkPhase(cell) * 2;
  bool beetle = k.grade >= 2, giant = k.grade == 1;

  float rear = st.active ? st.pull : 0, snap = st.active ? st.thrust : 0;
  float ox = rear * 4 - snap * 8;
  float tilt = rear * 10 - snap * 3;  // front raised by this much
  float bodyY = beetle ? -16 : -11;

  // Tripod gait: legs 0 and 2 of one side move with leg 1 of the other.
  auto legs = [&](bool nearSide, Colour c) {
    for (int i = 0; i < 3; ++i) {
      float lift = tilt * (1 - i * 0.5f) * 0.6f;
      float hx = -8 + i * 9 + ox, hy = bodyY + 4 - lift;
      float phase = ph + ((i % 2) == (nearSide ? 0 : 1) ? 0 : kPi);
      float swing = st.active ? 0 : std::sin(phase) * 4;
      float up = st.active ? 0 : std::max(0.0f, std::cos(phase)) * 2;
      // Front legs reach forward, hind legs trail; in the rear-up the front pair paws the air.
      float spread = (i - 1) * 11.0f + (nearSide ? -2 : 2);
      Pt foot{hx + spread - swing, -up - (i == 0 ? lift * 1.2f : 0)};
      Pt knee{hx + spread * 0.6f - swing * 0.5f, bodyY - 1 - lift};
      p.limb({hx, hy}, knee, 1.7f, 1.4f, c);
      p.limb(knee, foot, 1.4f, 0.9f, c);
      if (giant) {
        // Leg spines.
        p.poly({{knee.x, knee.y}, {knee.x + (spread > 0 ? 3.0f : -3.0f), knee.y - 2}, {knee.x + (spread > 0 ? 1.0f : -1.0f), knee.y + 1}}, pale.light);
      }
    }
  };
  legs(false, beetle ? under.deep : shell.deep);
  p.layer();

  float len = beetle ? 26 : 24, h = beetle ? 16 : 10;
  // Body shell, with the head low in front.
  p.shaded(6 + ox, bodyY - h * 0.2f - tilt * 0.2f, len, h, shell, true);
  p.ellipse(6 + ox, bodyY + h * 0.55f, len * 0.9f, 2.5f, under.base);
  if (beetle) {
    // Wing-case seam and a sheen of lighter spots.
    p.line({-2 + ox, bodyY - h * 1.15f - tilt * 0.3f}, {22 + ox, bodyY - h * 0.4f}, shell.deep);
    p.circle(-2 + ox, bodyY - h * 0.5f, 2, pale.light);
  } else {
    // Segment lines across the roach's back and a pale band behind the head.
    for (int i = 0; i < 4; ++i) p.line({4 + ox + i * 6, bodyY - h + 1}, {6 + ox + i * 6, bodyY + h * 0.5f}, shell.shade);
    p.ellipse(-14 + ox, bodyY - h * 0.5f - tilt * 0.4f, 5, 4, pale.base);
  }
  Pt head{(beetle ? -20 : -19) + ox, bodyY - tilt};
  p.shaded(head.x, head.y, beetle ? 9 : 6, beetle ? 8 : 5, under);
  p.eye(head.x - 2, head.y - 1, 1.6f, k.eye, giant || beetle);
  // Mandibles open in the wind-up and close on the blow.
  float open = 1 + rear * 3 + (snap > 0.9f ? -1 : 0);
  p.limb({head.x - 3, head.y + 2}, {head.x - 8, head.y + 1 - open}, 1.4f, 0.8f, under.shade);
  p.limb({head.x - 3, head.y + 3}, {head.x - 8, head.y + 5 + open * 0.5f}, 1.4f, 0.8f, under.shade);
  if (beetle) {
    // The horn: a curved spear, thrust up in the strike.
    float up = rear * 6 - snap * 4;
    Pt mid{head.x - 12, head.y - 10 - up}, tip{head.x - 16, head.y - 22 - up * 1.5f};
    p.limb({head.x - 4, head.y - 3}, mid, 3, 2.2f, shell.base);
    p.limb(mid, tip, 2.2f, 0.8f, shell.light);
    p.limb({head.x + 2, head.y - 5}, {head.x, head.y - 11}, 1.8f, 0.8f, shell.shade);
  } else {
    // Long whipping antennae.
    float w = st.active ? rear * 4 : std::sin(ph * 0.5f) * 3;
    p.line({head.x - 2, head.y - 4}, {head.x - 14, head.y - 18 + w}, under.deep);
    p.line({head.x - 14, head.y - 18 + w}, {head.x - 22, head.y - 16 + w * 1.5f}, under.deep);
    p.line({head.x, head.y - 4}, {head.x - 8, head.y - 20 - w}, under.deep);
    p.line({head.x - 8, head.y - 20 - w}, {head.x - 12, head.y - 24 - w}, under.deep);
    // Tail feelers.
    p.line({28 + ox, bodyY}, {34 + ox, bodyY - 3}, under.deep);
  }
  p.layer();
  legs(true, beetle ? under.shade : shell.shade);
  p.layer();
}

void drawShell(Painter& p, const Look& k, int cell) {
  Ramp shell = ramp(k.main), soft = ramp(k.second), spike = ramp(k.accent);
  Strike st = strikeOf(cell);
  float ph = walkPhase(cell);

  // The shell rolls forward: its spiral and spikes turn a tenth of a turn per cell.
  float spin = st.active ? -(cell - 10) * 2 * kPi / 7 : -ph;
  float charge = st.active ? st.pull : 0, slam = st.active ? st.thrust : 0;
  float r = 18;
  Pt c{9 - slam * 10 + charge * 3, -r - 1 - slam * 3};

  // Soft body stretched out in front, eyes up on stalks.
  float reach = charge * 3;
  p.ellipse(c.x - 8, -3.5f, 24, 4, soft.shade);
  p.shaded(c.x - 25 + reach, -9 - slam * 2, 8, 7.5f, soft);
  p.ellipse(c.x - 27 + reach, -6 - slam * 2, 5, 2.5f, soft.light);
  Pt e1{c.x - 31 + reach * 1.5f, -25 - slam * 2 + charge * 3}, e2{c.x - 25 + reach, -27 - slam * 2 + charge * 3};
  p.limb({c.x - 28 + reach, -14 - slam * 2}, e1, 1.3f, 0.9f, soft.base);
  p.limb({c.x - 24 + reach, -15 - slam * 2}, e2, 1.3f, 0.9f, soft.base);
  p.eye(e1.x, e1.y, 2.2f, k.eye, true);
  p.eye(e2.x, e2.y, 2, k.eye, true);
  p.ellipse(c.x - 30 + reach, -6 - slam * 2, 2, 1, rgb(90, 24, 40));  // mouth
  p.layer();

  // Spikes around the rim, turning with the shell; they stand out longer in the charge.
  int n = 8;
  for (int i = 0; i < n; ++i) {
    float a = spin + i * 2 * kPi / n;
    float len = 6 + charge * 3 + slam * 4;
    Pt base1{c.x + std::cos(a - 0.2f) * r * 0.9f, c.y + std::sin(a - 0.2f) * r * 0.9f};
    Pt base2{c.x + std::cos(a + 0.2f) * r * 0.9f, c.y + std::sin(a + 0.2f) * r * 0.9f};
    Pt tip{c.x + std::cos(a) * (r + len), c.y + std::sin(a) * (r + len)};
    if (tip.y > -1) continue;  // never into the ground
    p.poly({base1, base2, tip}, spike.base);
  }
  p.layer();
  p.shaded(c.x, c.y, r, r, shell);
  // Spiral groove winding inwards, turning with the roll.
  Pt prev{c.x + std::cos(spin) * r * 0.85f, c.y + std::sin(spin) * r * 0.85f};
  for (int i = 1; i <= 60; ++i) {
    float t = i / 60.0f;
    float a = spin + t * 4.2f * kPi, rr = r * (0.85f - t * 0.75f);
    Pt q{c.x + std::cos(a) * rr, c.y + std::sin(a) * rr};
    p.line(prev, q, shell.deep);
    prev = q;
  }
  p.circle(c.x - r * 0.4f, c.y - r * 0.45f, 2.5f, shell.shine);
  p.layer();
}

void drawSnake(Painter& p, const Look& k, int cell) {
  Ramp scale = ramp(k.main), belly = ramp(k.second), mark = ramp(k.accent);
  Strike st = strikeOf(cell);
  float ph = walkPhase(cell);
  int grade = k.grade;

  float coil = st.active ? st.pull : 0, lunge = st.active ? st.thrust : 0;
  // Spine from the tail (t = 0) to the head: a coil piled on the ground, a run
  // forward out of it, then the neck rising in an S. Drawing back lifts the head
  // high over the coil; the lunge throws it forward and low.
  float sway = st.active ? 0 : std::sin(ph);
  Pt head{-12 + sway * 2 + coil * 6 - lunge * 22, -31 - coil * 5 + lunge * 14 + (st.active ? 0 : std::cos(ph) * 1.5f)};
  auto spine = [&](float t) -> Pt {
    if (t < 0.5f) {
      float th = kPi * 0.5f + (t / 0.5f) * 1.5f * kPi;  // from the top, round the back, out in front
      return {17 - std::cos(th) * 13, -7 - std::sin(th) * 4.5f};
    }
    if (t < 0.66f) {
      float u = (t - 0.5f) / 0.16f;
      return {4 - u * 9 - lunge * u * 4, -7 - std::sin(u * kPi + ph) * (st.active ? 0 : 1.2f)};
    }
    float u = (t - 0.66f) / 0.34f, v = 1 - u;
    Pt a{-5 - lunge * 4, -7}, b{-16 - lunge * 6 + sway, -9}, c{-2 + coil * 4 - lunge * 16, -27 + lunge * 14}, d = head;
    return {v * v * v * a.x + 3 * v * v * u * b.x + 3 * v * u * u * c.x + u * u * u * d.x,
            v * v * v * a.y + 3 * v * v * u * b.y + 3 * v * u * u * c.y + u * u * u * d.y};
  };
  auto radius = [&](float t) { return t < 0.5f ? 2.0f + 4.2f * (t / 0.5f) : 6.2f - (t - 0.5f) * 5.0f; };

  // Three passes so the body, the belly band and the sheen each run unbroken.
  constexpr int kSteps = 40;
  for (int pass = 0; pass < 3; ++pass)
    for (int i = 0; i <= kSteps; ++i) {
      float t = float(i) / kSteps;
      Pt a = spine(t);
      float r = radius(t);
      bool band = (int(t * 12) % 2) == 0;
      if (pass == 0) p.circle(a.x, a.y, r, band || grade == 0 ? scale.base : scale.shade);
      if (pass == 1 && t > 0.45f) p.ellipse(a.x - r * 0.3f, a.y + r * 0.45f, r * 0.6f, r * 0.4f, belly.base);
      if (pass == 2) p.circle(a.x - r * 0.2f, a.y - r * 0.45f, r * 0.35f, scale.light);
    }
  // Back pattern: diamonds for the viper and serpent, stripes for the snake.
  for (int i = 1; i < 10; ++i) {
    float t = i / 10.5f;
    Pt a = spine(t);
    float r = radius(t);
    if (grade == 0) {
      p.box(a.x - 0.5f, a.y - r * 0.9f, 1.5f, r * 0.9f, mark.base);
    } else {
      p.poly({{a.x - r * 0.6f, a.y - r * 0.4f}, {a.x, a.y - r * 0.95f}, {a.x + r * 0.6f, a.y - r * 0.4f}, {a.x, a.y}},
             mark.base);
      p.dot(a.x, a.y - r * 0.5f, mark.light);
    }
  }
  p.layer();

  Pt neck = spine(0.9f);
  head = {head.x - 3, head.y + 1};
  if (grade >= 2) {
    // Serpent's hood flares wide behind the head.
    float flare = 1 + coil * 0.4f;
    p.ellipse(neck.x + 3, neck.y + 7, 5.5f * flare, 12 * flare, scale.shade);
    p.ellipse(neck.x + 2, neck.y + 7, 3.5f * flare, 10 * flare, scale.base);
    for (int i = 0; i < 3; ++i) p.circle(neck.x + 3, neck.y + 2 + i * 5 * flare, 1.4f, mark.base);
    p.layer();
  }
  // Head: a blunt wedge, the jaw dropping open in the lunge with fangs out.
  float gape = lunge * 8 + coil * 1.5f;
  p.poly({{head.x + 5, head.y + 2}, {head.x - 9, head.y + 2 + gape * 0.4f}, {head.x - 8, head.y + 5 + gape}, {head.x + 6, head.y + 6}},
         scale.shade);
  if (gape > 2) {
    p.poly({{head.x + 4, head.y + 2}, {head.x - 9, head.y + 1}, {head.x - 8, head.y + 2 + gape}}, rgb(150, 40, 70));
    p.poly({{head.x - 8, head.y + 1}, {head.x - 6, head.y + 1}, {head.x - 7, head.y + 4}}, rgb(250, 250, 240));
    p.poly({{head.x - 4, head.y + 1}, {head.x - 2.5f, head.y + 1}, {head.x - 3.2f, head.y + 3}}, rgb(250, 250, 240));
    // Forked tongue flicking out.
    p.line({head.x - 8, head.y + 3}, {head.x - 14, head.y + 4}, rgb(220, 50, 80));
    p.line({head.x - 14, head.y + 4}, {head.x - 16, head.y + 2}, rgb(220, 50, 80));
    p.line({head.x - 14, head.y + 4}, {head.x - 16, head.y + 6}, rgb(220, 50, 80));
  }
  float hw = grade >= 1 ? 8.5f : 7.5f;
  p.poly({{head.x + 6, head.y - 4}, {head.x - hw, head.y - 2}, {head.x - hw - 1, head.y + 2}, {head.x + 6, head.y + 3}},
         scale.base);
  p.ellipse(head.x + 2, head.y - 1, 6, 4.5f, scale.base);
  p.ellipse(head.x - 1, head.y - 3, 4, 1.5f, scale.light);
  p.eye(head.x - 2, head.y - 2, 1.7f, k.eye, true);
  if (grade >= 1) {
    // Brow horns over the eyes.
    p.poly({{head.x - 1, head.y - 4}, {head.x + 3, head.y - 4}, {head.x + 4, head.y - 9 - grade}}, mark.light);
  }
  p.layer();
}

}  // namespace gen::art
