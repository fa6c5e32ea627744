#include "illustration_heroine.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace gen::ill {
namespace {

// Materials of her costume and of the dropped weapons.
enum Mat : uint8_t { Habit, HabitFar, White, Lining, Gold, Hair, Skin, Boot, Steel, Wood, Cover, Paper, Leather, Drop, kMats };

constexpr Colour kBase[kMats] = {
    rgb(40, 58, 142),    // Habit: deep blue
    rgb(30, 40, 106),    // HabitFar: the far sleeve, turned away from the light
    rgb(238, 238, 246),  // White: collar and veil
    rgb(72, 112, 206),   // Lining: the veil's blue lining
    rgb(226, 180, 72),   // Gold trim
    rgb(146, 80, 44),    // Hair: chestnut
    rgb(252, 216, 192),  // Skin
    rgb(122, 76, 46),    // Boot
    rgb(168, 176, 192),  // Steel
    rgb(136, 90, 52),    // Wood
    rgb(128, 36, 52),    // Cover of the book
    rgb(238, 226, 192),  // Paper
    rgb(156, 96, 54),    // Leather of the gloves
    rgb(190, 226, 255),  // Drop: sweat
};

// Four tones per material (deep, shade, base, light) plus the outline colour,
// derived from the scene's light: shadows lean cool, lights lean warm.
struct Tones { Colour t[4]; Colour line; };

Tones tonesFor(Colour base, const Mood& m) {
  // She is the subject: the scene's ambient only half applies to her.
  Colour amb = mix(m.ambient, rgb(255, 255, 255), 0.5f);
  Colour b = rgb(red(base) * red(amb) / 255, green(base) * green(amb) / 255, blue(base) * blue(amb) / 255);
  Tones out{};
  out.t[3] = mix(b, add(b, scale(m.key, 0.45f)), 0.8f);
  out.t[2] = b;
  out.t[1] = mix(scale(b, 0.72f), m.shadow, 0.2f);
  out.t[0] = mix(scale(b, 0.5f), m.shadow, 0.3f);
  out.line = mix(scale(b, 0.3f), m.ink, 0.55f);
  return out;
}

struct Part { Mat mat; float depth; };  // depth: how far in from the shadow side the form shadow reaches

// A figure painted as numbered parts (later parts in front), then shaded from
// the part map: an edge facing the light catches it, the far side turns.
class Figure {
 public:
  Figure(int w, int h, float s, float ox, float oy) : ids_(w, h), s_(s), ox_(ox), oy_(oy) {}

  void part(Mat m, float depth) { parts_.push_back({m, depth}); }
  // Rotates what follows about a pivot (her units), for the dropped weapon.
  void turn(float angle, float px, float py) { angle_ = angle; px_ = px; py_ = py; }
  // Moves the origin of what follows (her units), so a head can be drawn about its own centre.
  void shift(float dx, float dy) { dx_ = dx; dy_ = dy; }

  void poly(std::initializer_list<float> pts) {
    std::vector<float> xs, ys;
    for (auto it = pts.begin(); it != pts.end(); it += 2) {
      float x, y;
      map(*it, *(it + 1), x, y);
      xs.push_back(x);
      ys.push_back(y);
    }
    ids_.fillPolygon(xs.data(), ys.data(), int(xs.size()), id());
  }
  void ellipse(float cx, float cy, float rx, float ry) {
    float x, y;
    map(cx, cy, x, y);
    ids_.fillEllipse(x, y, rx * s_, ry * s_, id());
  }
  void limb(float x0, float y0, float x1, float y1, float r) {
    float ax, ay, bx, by;
    map(x0, y0, ax, ay);
    map(x1, y1, bx, by);
    ids_.thickLine(int(ax), int(ay), int(bx), int(by), r * s_, id());
  }

  // Colours the part map; (lx, ly) points towards the light.
  Image shade(const Mood& m, float lx, float ly, std::vector<Tones>& tones) const {
    tones.clear();
    for (int i = 0; i < kMats; ++i) tones.push_back(tonesFor(kBase[i], m));
    Image out(ids_.w, ids_.h);
    for (int y = 0; y < ids_.h; ++y)
      for (int x = 0; x < ids_.w; ++x) {
        Colour id = ids_.px[size_t(y) * ids_.w + x];
        if (id == 0) continue;
        const Part& p = parts_[id - 1];
        auto at = [&](float d) { return ids_.get(x + int(std::lround(lx * d)), y + int(std::lround(ly * d))); };
        auto behind = [&](Colour q) { return q == 0 || q < id; };
        int level = 2;
        if (behind(at(1.6f))) level = 3;
        else if (behind(at(-1.5f))) level = 0;
        else if (behind(at(-p.depth * s_))) level = 1;
        else if (at(4 * s_) > id) level = 1;  // a part in front shades this one
        out.px[size_t(y) * out.w + x] = tones[p.mat].t[level];
      }
    return out;
  }

  // Lines where one part overlaps another, and the outline around her.
  void ink(Image& out, const std::vector<Tones>& tones) const {
    for (int y = 0; y < ids_.h; ++y)
      for (int x = 0; x < ids_.w; ++x) {
        Colour id = ids_.px[size_t(y) * ids_.w + x];
        const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
        if (id == 0) {
          for (int k = 0; k < 4; ++k) {
            Colour q = ids_.get(nx[k], ny[k]);
            if (q != 0) { out.set(x, y, tones[parts_[q - 1].mat].line); break; }
          }
          continue;
        }
        Mat mat = parts_[id - 1].mat;
        for (int k = 0; k < 4; ++k) {
          Colour q = ids_.get(nx[k], ny[k]);
          if (q > id) { out.set(x, y, tones[mat].t[0]); break; }
        }
      }
  }

  // Strokes drawn straight onto the coloured figure (eyes, folds).
  void stroke(Image& out, float x0, float y0, float x1, float y1, Colour c) const {
    float ax, ay, bx, by;
    map(x0, y0, ax, ay);
    map(x1, y1, bx, by);
    out.line(int(std::lround(ax)), int(std::lround(ay)), int(std::lround(bx)), int(std::lround(by)), c);
  }

  const Image& ids() const { return ids_; }
  float ox() const { return ox_; }
  float oy() const { return oy_; }

 private:
  Colour id() const { return Colour(parts_.size()); }
  void map(float x, float y, float& ox, float& oy) const {
    x += dx_;
    y += dy_;
    if (angle_ != 0) {
      float c = std::cos(angle_), s = std::sin(angle_), dx = x - px_, dy = y - py_;
      x = px_ + dx * c - dy * s;
      y = py_ + dx * s + dy * c;
    }
    ox = ox_ + x * s_;
    oy = oy_ + y * s_;
  }

  Image ids_;
  std::vector<Part> parts_;
  float s_, ox_, oy_;
  float angle_ = 0, px_ = 0, py_ = 0;
  float dx_ = 0, dy_ = 0;
};

void drawWeapon(Figure& f, Weapon w, float gap, float tilt) {
  float x = 76 + gap;
  f.turn(tilt, x + 40, -6);
  switch (w) {
    case Weapon::Mace:
      f.part(Wood, 2);
      f.limb(x + 4, -5, x + 70, -10, 3.4f);
      f.part(Leather, 2);
      f.limb(x + 6, -5, x + 24, -6, 4);
      f.part(Steel, 2);
      f.ellipse(x + 2, -5, 5, 5);
      f.part(Gold, 1);
      f.limb(x + 68, -10, x + 73, -10, 5);
      f.part(Steel, 5);
      f.ellipse(x + 88, -14, 14, 13);
      f.poly({x + 81, -24, x + 88, -42, x + 95, -24});
      f.poly({x + 81, -4, x + 88, 2, x + 95, -4});
      f.poly({x + 98, -21, x + 116, -14, x + 98, -7});
      f.part(Gold, 1);
      f.ellipse(x + 88, -14, 3.5f, 3.5f);
      break;
    case Weapon::Book:
      f.part(Cover, 3);
      f.poly({x, -18, x + 48, -24, x + 62, -13, x + 12, -7});
      f.part(Paper, 2);
      f.poly({x + 12, -7, x + 62, -13, x + 62, -5, x + 12, 1});
      f.part(Cover, 2);
      f.poly({x, -18, x + 12, -7, x + 12, 1, x, -10});
      f.part(Gold, 1);
      f.poly({x + 27, -20, x + 33, -21, x + 37, -11, x + 31, -10});
      f.poly({x + 20, -15, x + 42, -18, x + 43, -14, x + 21, -12});
      f.poly({x + 56, -19, x + 62, -13, x + 56, -14});
      f.part(Lining, 1);
      f.poly({x + 62, -9, x + 74, -2, x + 78, 0, x + 72, 0, x + 62, -6});
      break;
    case Weapon::Knuckles:
      // A pair of fighting gloves: cuff, closed fist, a steel plate over the knuckles.
      for (int g = 0; g < 2; ++g) {
        float gx = x + g * 40.0f, lift = g ? -2.0f : 0.0f;
        f.part(Leather, 2);  // cuff
        f.poly({gx - 12, 0 + lift, gx - 14, -14 + lift, gx + 2, -17 + lift, gx + 4, 0 + lift});
        f.part(Gold, 1);
        f.poly({gx + 1, -17 + lift, gx + 4, -17 + lift, gx + 6, 0 + lift, gx + 3, 0 + lift});
        f.part(Leather, 4);  // fist
        f.poly({gx + 4, 0 + lift, gx + 4, -17 + lift, gx + 12, -22 + lift, gx + 24, -21 + lift, gx + 30, -14 + lift,
                gx + 30, -4 + lift, gx + 26, 0 + lift});
        f.part(Leather, 2);  // thumb
        f.poly({gx + 8, -4 + lift, gx + 14, -10 + lift, gx + 22, -8 + lift, gx + 20, -3 + lift});
        f.part(Steel, 2);  // knuckle plate
        f.poly({gx + 22, -22 + lift, gx + 30, -18 + lift, gx + 34, -10 + lift, gx + 32, -2 + lift, gx + 27, -2 + lift,
                gx + 28, -12 + lift, gx + 21, -18 + lift});
        f.part(Gold, 1);
        f.ellipse(gx + 29, -15 + lift, 1.6f, 1.6f);
        f.ellipse(gx + 30, -7 + lift, 1.6f, 1.6f);
      }
      break;
  }
  f.turn(0, 0, 0);
}


// Both poses: sitting back on her heels, boots showing behind her.
void boots(Figure& f) {
  f.part(Boot, 3);  // far boot, peeking behind the near one
  f.poly({-26, -6, -30, -20, -44, -29, -56, -30, -60, -22, -58, -10, -52, -4, -30, -2});
  f.part(Boot, 4);
  f.poly({-24, -2, -26, -18, -40, -24, -52, -26, -62, -20, -66, -10, -64, -2, -58, 0, -24, 0});
}

// Veiled head about the centre of its cap; the face turns down and forward.
void head(Figure& f, float hx, float hy) {
  f.shift(hx, hy);
  f.part(White, 7);  // the veil's cap
  f.ellipse(0, 0, 23, 22);
  f.part(Lining, 2);  // its blue lining frames her face
  f.ellipse(11, 11, 17.5f, 18.5f);
  f.part(Skin, 5);
  f.ellipse(12, 12, 15, 16);
  f.part(Hair, 3);  // a lock by her cheek
  f.poly({0, 0, 6, 6, 6, 26, 2, 34, -2, 22});
  f.part(Hair, 3);  // the fringe falls forward over her brow
  f.poly({0, -6, 20, -6, 28, 4, 28, 14, 25, 18, 22, 12, 19, 18, 16, 11, 12, 16, 8, 8, 0, 4});
  f.part(Drop, 1);  // a bead of sweat
  f.ellipse(34, 0, 2.2f, 3);
  f.shift(0, 0);
}

constexpr float kProppedHead[2] = {30, -124}, kSlumpedHead[2] = {18, -134};

// Bent forward, propped on her near arm, the other hand in her lap.
void drawPropped(Figure& f) {
  f.part(HabitFar, 4);
  f.limb(-4, -102, 8, -72, 7.5f);
  f.limb(8, -72, 18, -36, 6.5f);
  f.part(Skin, 3);
  f.ellipse(22, -33, 6.5f, 5);
  boots(f);
  f.part(Habit, 8);  // skirt pooled over her knees
  f.poly({-30, -68, -40, -50, -46, -26, -44, -10, -48, 0, 58, 0, 60, -5, 52, -14, 34, -24, 14, -36, -2, -52, -8, -62});
  f.part(Gold, 1);
  f.poly({-48, -4, 59, -4, 59, 0, -48, 0});
  f.part(Habit, 7);  // body
  f.poly({-30, -68, -8, -62, 8, -78, 18, -96, 16, -108, 2, -116, -14, -114, -26, -102, -32, -86});
  f.part(Gold, 1);  // the trim down her front
  f.poly({-8, -62, 8, -78, 17, -95, 14, -96, 5, -79, -11, -63});
  f.part(Lining, 2);  // the veil's underside
  f.poly({22, -134, 8, -126, -6, -112, -20, -98, -32, -86, -40, -86, -36, -98, -24, -114, -8, -130, 10, -140});
  f.part(White, 6);  // the veil falls down her back
  f.poly({20, -140, 6, -132, -8, -118, -22, -104, -34, -92, -40, -92, -38, -102, -26, -118, -10, -134, 8, -144});
  f.part(Habit, 5);  // near arm
  f.limb(8, -104, 30, -64, 8.5f);
  f.limb(30, -64, 48, -24, 7.5f);
  f.poly({36, -34, 58, -30, 62, -16, 42, -16});
  f.part(Gold, 1);
  f.poly({42, -19, 62, -19, 62, -15, 42, -15});
  f.part(Skin, 3);
  f.ellipse(56, -7, 9, 5.5f);
  f.poly({58, -10, 70, -6, 70, -2, 54, -2});
  f.part(White, 3);  // collar
  f.poly({-18, -110, -4, -118, 14, -114, 26, -102, 24, -92, 12, -90, -2, -94, -16, -100});
  f.part(Gold, 1);
  f.poly({-16, -100, -2, -94, 12, -90, 24, -92, 24, -89, 12, -87, -2, -91, -16, -97});
  head(f, kProppedHead[0], kProppedHead[1]);
}

// Sitting up on her heels with her head hung low and both hands limp in her lap.
void drawSlumped(Figure& f) {
  f.part(HabitFar, 4);
  f.limb(-8, -118, -2, -82, 7.5f);
  f.limb(-2, -82, 22, -46, 6.5f);
  f.part(Skin, 3);
  f.ellipse(30, -42, 7, 5);
  boots(f);
  f.part(Habit, 8);  // skirt over her thighs
  f.poly({-34, -74, -44, -52, -48, -26, -46, -10, -50, 0, 58, 0, 60, -5, 54, -14, 36, -28, 14, -42, -2, -58, -4, -70});
  f.part(Gold, 1);
  f.poly({-50, -4, 59, -4, 59, 0, -50, 0});
  f.part(Habit, 7);  // body, sagging
  f.poly({-34, -74, -4, -70, 10, -90, 16, -108, 14, -122, 0, -130, -16, -128, -28, -112, -36, -92});
  f.part(Gold, 1);
  f.poly({-4, -70, 10, -90, 15, -106, 12, -107, 7, -91, -7, -71});
  f.part(Lining, 2);
  f.poly({8, -150, -6, -138, -18, -118, -26, -96, -34, -82, -40, -84, -36, -102, -26, -126, -10, -146});
  f.part(White, 6);
  f.poly({6, -154, -8, -142, -20, -122, -30, -98, -38, -86, -44, -88, -40, -108, -28, -132, -10, -152});
  f.part(Habit, 5);  // near arm, hanging
  f.limb(0, -118, 6, -80, 8.5f);
  f.limb(6, -80, 26, -42, 7.5f);
  f.poly({16, -52, 36, -46, 36, -30, 14, -36});
  f.part(Gold, 1);
  f.poly({33, -47, 37, -46, 37, -30, 33, -31});
  f.part(Skin, 3);
  f.ellipse(42, -34, 8, 5);
  f.poly({44, -37, 54, -33, 54, -29, 42, -30});
  f.part(White, 3);  // collar
  f.poly({-20, -122, -6, -132, 12, -128, 22, -116, 20, -106, 8, -104, -6, -108, -18, -114});
  f.part(Gold, 1);
  f.poly({-18, -114, -6, -108, 8, -104, 20, -106, 20, -103, 8, -101, -6, -105, -18, -111});
  head(f, kSlumpedHead[0], kSlumpedHead[1]);
}

// Closed eye, a faint flush (she is spent, not hurt) and the folds of her habit.
void strokes(const Figure& f, Image& out, const std::vector<Tones>& tones, bool slumped) {
  const float* h = slumped ? kSlumpedHead : kProppedHead;
  const Tones& hair = tones[Hair];
  f.stroke(out, h[0] + 14, h[1] + 21, h[0] + 19, h[1] + 23, hair.line);
  f.stroke(out, h[0] + 19, h[1] + 23, h[0] + 21, h[1] + 21, hair.line);
  f.stroke(out, h[0] + 16, h[1] + 28, h[0] + 20, h[1] + 28, mix(tones[Skin].t[2], rgb(240, 120, 120), 0.35f));
  const Tones& habit = tones[Habit];
  f.stroke(out, -20, -56, -30, -8, habit.t[1]);
  f.stroke(out, 0, -44, 4, -8, habit.t[1]);
  f.stroke(out, 20, -30, 28, -8, habit.t[1]);
  if (slumped) f.stroke(out, -14, -110, -20, -84, habit.t[1]);
  else f.stroke(out, 22, -82, 28, -68, habit.t[1]);
}

}  // namespace

void drawKneelingHeroine(Image& layer, const HeroinePose& pose, const Mood& mood) {
  const float s = pose.size;
  Figure f(int(360 * s), int(230 * s), s, 110 * s, 210 * s);

  // Back to front. Her units: knees on the ground at (0, 0), she faces +x.
  if (pose.slumped) drawSlumped(f);
  else drawPropped(f);
  drawWeapon(f, pose.weapon, pose.weaponGap, pose.weaponTilt);

  float lx = pose.facingLeft ? -mood.lightX : mood.lightX, ly = mood.lightY;
  std::vector<Tones> tones;
  Image out = f.shade(mood, lx, ly, tones);
  strokes(f, out, tones, pose.slumped);
  f.ink(out, tones);

  int baseX = int(std::lround(pose.x)), baseY = int(std::lround(pose.groundY - f.oy()));
  int ox = int(std::lround(f.ox()));
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      Colour c = out.px[size_t(y) * out.w + x];
      if (c == 0) continue;
      int dx = pose.facingLeft ? baseX - (x - ox) : baseX + (x - ox);
      layer.set(dx, baseY + y, c);
    }
}

}  // namespace gen::ill
