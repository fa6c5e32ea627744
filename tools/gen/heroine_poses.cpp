/*
 * Produces a Pose for every cell of the heroine's sheet, and a CellPlan that adds the cell kind,
 * climb phase and blow trail. poseAt splits the cells into bands: walking 0-19, idle breathing
 * 20-28, four swings 29-99, the rise 100-105, the air strike 106-117, crouch 118, casting 119-133,
 * then stance. Walking, standing and airborne are formulas of the cell. Swings, air strikes and
 * casting build keyframe lists and blend them with mixPose through interpolate. Each list builder
 * mutates one Pose and copies it at each key, so a key inherits every field not reassigned since
 * the last key.
 */
#include "heroine_poses.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gen::hero {
namespace {

constexpr float kPi = 3.14159265f;

// A key is the full pose at a cell number. interpolate expects keys in rising cell order.
struct Key {
  float cell;
  Pose pose;
};

// Holds the first pose before the first key and the last pose after the last key; in between it
// blends the bracketing pair. Keys at 34 and 37 give t = 1/3 at cell 35. Two consecutive keys with
// identical poses, such as 77 and 80 in the smash, hold still. The list must not be empty.
Pose interpolate(const std::vector<Key>& keys, float cell) {
  if (cell <= keys.front().cell) return keys.front().pose;
  for (size_t i = 0; i + 1 < keys.size(); ++i)
    if (cell <= keys[i + 1].cell)
      return mixPose(keys[i].pose, keys[i + 1].pose, (cell - keys[i].cell) / (keys[i + 1].cell - keys[i].cell));
  return keys.back().pose;
}

// The ready stance each weapon returns to.
Pose stance(Weapon w) {
  // Every weapon starts from lean 3 and the same stride. The switch sets arms, and knuckles also
  // widen the stride and lean further; all other fields keep Pose defaults.
  Pose p;
  p.lean = 3;
  p.nearHip = 7, p.nearKnee = 5, p.farHip = -6, p.farKnee = 3;
  switch (w) {
    case Weapon::kMace:
      p.nearArm = 12, p.nearElbow = 72, p.wrist = 85;
      p.farArm = -6, p.farElbow = 25;
      break;
    case Weapon::kBook:
      p.nearArm = 20, p.nearElbow = 80, p.wrist = 75;
      p.farArm = 30, p.farElbow = 70;
      break;
    case Weapon::kKnuckles:
      p.lean = 6;
      p.nearArm = 40, p.nearElbow = 105;
      p.farArm = 28, p.farElbow = 118;
      p.nearHip = 14, p.nearKnee = 12, p.farHip = -12, p.farKnee = 8;
      break;
  }
  return p;
}

Pose walking(Weapon w, float cell) {
  // One stride takes 20 cells. At cell 5, sn = 1, so the near hip is 26 forward and the far hip
  // -26.
  float ph = cell / 20.0f * 2 * kPi, sn = std::sin(ph), cs = std::cos(ph);
  Pose p = stance(w);
  p.lean = 6;
  p.nearHip = 26 * sn;
  p.farHip = -26 * sn;
  // Knees fold most a little after the toe leaves the ground.
  float lift = std::cos(ph + 0.5f);
  // Squaring the positive part of the shifted cosine keeps each knee near 6 for most of the cycle,
  // peaking at 46. The knees use opposite signs, so only one folds at a time.
  p.nearKnee = 6 + 40 * std::pow(std::max(0.0f, lift), 2.0f);
  p.farKnee = 6 + 40 * std::pow(std::max(0.0f, -lift), 2.0f);
  // The toe tilts up to 25 while cos is positive for the near foot (negative for the far). A
  // further 10 flicks in when sin and cos are both negative for near, or both positive for far.
  p.nearToe = 25 * std::max(0.0f, cs) + 10 * std::max(0.0f, -sn) * std::max(0.0f, -cs);
  p.farToe = 25 * std::max(0.0f, -cs) + 10 * std::max(0.0f, sn) * std::max(0.0f, cs);
  // Veil and skirt run at twice the stride rate, swinging once per step.
  p.veil = 14 + 4 * std::sin(2 * ph);
  p.skirt = 0.8f + 0.8f * std::sin(2 * ph);
  switch (w) {
    case Weapon::kMace:
      p.nearArm = 10 - 10 * sn;
      p.farArm = 22 * sn, p.farElbow = 25;
      break;
    case Weapon::kBook:
      p.nearArm = 20 - 4 * sn;
      p.farArm = 22 * sn, p.farElbow = 25;
      break;
    case Weapon::kKnuckles:
      p.lean = 8;
      p.nearArm = 30 - 14 * sn, p.nearElbow = 100;
      p.farArm = 18 + 14 * sn, p.farElbow = 105;
      break;
  }
  return p;
}

Pose standing(Weapon w, float cell) {
  // b runs 0 to 1 and back over 9 cells from cell 20: cell 24.5 gives cos(pi) = -1, so b = 1.
  // Breath, lean, arms and veil all rise with it.
  float b = 0.5f - 0.5f * std::cos((cell - 20) / 9.0f * 2 * kPi);
  Pose p = stance(w);
  p.breath = b;
  p.lean += 0.6f * b;
  p.nearArm += 2 * b;
  p.farArm += 2 * b;
  p.veil = 4 + 3 * b;
  return p;
}

// Arms while airborne, by weapon: a = stretched (fast), b = tucked (top of the arc).
void airArms(Weapon w, Pose& p, float tuck) {
  // tuck 0 picks the first argument of each pair and tuck 1 the second. The mace also forces wrist
  // 30, while the book keeps its stance wrist.
  auto mixf = [&](float a, float b) { return a + (b - a) * tuck; };
  if (w == Weapon::kKnuckles) {
    p.nearArm = mixf(55, 70), p.nearElbow = mixf(95, 80);
    p.farArm = mixf(-30, 40), p.farElbow = mixf(90, 100);
  } else {
    p.nearArm = mixf(45, 75), p.nearElbow = mixf(70, 45), p.wrist = w == Weapon::kMace ? 30 : p.wrist;
    p.farArm = mixf(-35, -55), p.farElbow = mixf(25, 40);
  }
}

Pose airborne(Weapon w, float cell) {
  // t goes from 0 at cell 100 to 1 at cell 105 and is clamped. At cell 102, t = 0.4, so py = -4.2
  // and the near knee is 83.2.
  float t = std::clamp((cell - 100) / 5.0f, 0.0f, 1.0f);
  Pose p = stance(w);
  auto mixf = [&](float a, float b) { return a + (b - a) * t; };
  p.py = mixf(-3, -6);
  p.lean = mixf(4, 7);
  p.nearHip = mixf(32, 62), p.nearKnee = mixf(72, 100);
  p.farHip = mixf(-6, 28), p.farKnee = mixf(14, 96);
  p.nearToe = mixf(35, 25), p.farToe = mixf(45, 30);
  p.veil = mixf(20, -8);
  p.skirt = mixf(1, 3);
  airArms(w, p, t);
  return p;
}

std::vector<Key> airStrike(Weapon w) {
  std::vector<Key> k;
  // Starts from the top-of-arc pose that poseAt gives cell 105, and the first key at 106 repeats
  // it, so nothing jumps between the two bands. The last key sits at 117, the final air cell.
  Pose p = airborne(w, 105);
  auto key = [&](float c) { k.push_back({c, p}); };
  if (w == Weapon::kKnuckles) {
    key(106);
    p.nearHip = 95, p.nearKnee = 135, p.farHip = 30, p.farKnee = 110, p.nearToe = 30;
    p.lean = -4, p.px = -6;
    key(109);
    p.nearHip = 100, p.nearKnee = 140;
    key(110);
    // Knuckles: the near leg straightens with knee 2 and toe -80, a pose the key at 111 holds;
    // that is the cell of the kick's blow in planCell.
    p.nearHip = 86, p.nearKnee = 2, p.nearToe = -80, p.farHip = 8, p.farKnee = 105, p.farToe = 40;
    p.lean = -16, p.head = 6, p.nearArm = -35, p.nearElbow = 95, p.farArm = 60, p.farElbow = 100;
    p.veil = 24, p.skirt = 2;
    key(111);
    p.nearHip = 84, p.nearKnee = 6;
    key(114);
    p.nearHip = 70, p.nearKnee = 50, p.lean = -6, p.veil = 10;
    key(117);
    return k;
  }
  key(106);
  p.nearArm = 100, p.nearElbow = 90, p.wrist = 60, p.lean = 2;
  key(107);
  p.nearArm = 120, p.nearElbow = 100, p.wrist = 60, p.lean = 0;
  key(108);
  // Weapon swing: the arm is raised to 185 at key 110 and comes down to 95 at 111, the blow cell
  // in planCell.
  p.nearArm = 185, p.nearElbow = 70, p.wrist = 60, p.lean = -8, p.head = -4, p.veil = -12;
  p.nearHip = 52, p.nearKnee = 104, p.farHip = 22, p.farKnee = 96;
  key(110);
  p.nearArm = 95, p.nearElbow = 25, p.wrist = -10, p.lean = 6, p.head = 4, p.veil = 14;
  p.nearHip = 38, p.nearKnee = 62, p.farHip = -4, p.farKnee = 40, p.farArm = -45;
  key(111);
  p.nearArm = 72, p.nearElbow = 25, p.wrist = -30, p.lean = 8;
  key(112);
  p.nearArm = 55, p.nearElbow = 15, p.wrist = -20, p.lean = 10;
  key(113);
  p.nearArm = 40, p.nearElbow = 40, p.wrist = 50, p.lean = 8, p.veil = 6;
  key(117);
  return k;
}

// Mace and book share the first three swings; the book's last hit is a spell.
std::vector<Key> swingMace(Weapon w, int form) {
  // Forms 0..3 cover cells 29-48, 49-64, 65-83 and 84-99. Each call starts fresh from stance, so
  // fields set in one form do not leak into the next. Forms 2 and 3 open on the arm angles the
  // previous form ends with, which keeps the chain smooth across band edges.
  std::vector<Key> k;
  Pose p = stance(w);
  auto key = [&](float c) { k.push_back({c, p}); };
  switch (form) {
    case 0:  // overhead chop
      // The hit pose lands on the key at 38, matching the first blow cell in planCell.
      key(29);
      p.nearArm = 60, p.nearElbow = 100, p.wrist = 60, p.lean = 1;
      key(31);
      p.nearArm = 150, p.nearElbow = 60, p.wrist = 60, p.lean = -4, p.farArm = 30, p.farElbow = 40;
      p.nearHip = 4, p.farHip = -8;
      key(34);
      p.nearArm = 185, p.nearElbow = 70, p.wrist = 60, p.lean = -7, p.head = -4, p.veil = 6;
      key(37);
      p.nearArm = 100, p.nearElbow = 10, p.wrist = 15, p.lean = 8, p.head = 4, p.farArm = -30, p.farElbow = 30;
      p.nearHip = 22, p.nearKnee = 14, p.farHip = -14, p.farKnee = 4, p.veil = 14, p.skirt = 1.5f, p.px = -3;
      key(38);
      p.nearArm = 75, p.nearElbow = 20, p.wrist = -15, p.lean = 9;
      key(39);
      p.nearArm = 55, p.nearElbow = 15, p.wrist = -10, p.lean = 10;
      key(40);
      p.nearArm = 35, p.nearElbow = 20, p.wrist = -5, p.lean = 9;
      key(43);
      p.nearArm = 20, p.nearElbow = 50, p.wrist = 40, p.lean = 6, p.veil = 4, p.skirt = 0.5f, p.px = 0;
      key(48);
      break;
    case 1:  // rising backhand from low behind
      p.nearArm = 35, p.nearElbow = 20, p.wrist = 0, p.lean = 8;
      p.nearHip = 18, p.nearKnee = 12, p.farHip = -12;
      key(49);
      p.nearArm = -35, p.nearElbow = 15, p.wrist = -20, p.lean = 2, p.farArm = 40, p.farElbow = 50;
      p.nearHip = 6, p.farHip = -10;
      key(54);
      p.nearArm = -48, p.nearElbow = 20, p.wrist = -30, p.lean = -2, p.head = -2;
      key(57);
      p.nearArm = 95, p.nearElbow = 10, p.wrist = 15, p.lean = 4, p.head = -4, p.farArm = -30;
      p.nearHip = 20, p.nearKnee = 10, p.farHip = -14, p.veil = 14, p.skirt = 1.5f;
      key(58);
      p.nearArm = 115, p.nearElbow = 35, p.wrist = 95, p.lean = 3;
      key(59);
      p.nearArm = 125, p.nearElbow = 45, p.wrist = 90, p.lean = 2;
      key(60);
      p.nearArm = 165, p.nearElbow = 45, p.wrist = 75, p.lean = 0, p.veil = 6;
      key(64);
      break;
    case 2:  // two-handed smash
      // farGrip is 1 through the smash's wind-up, eases to 0.3 by key 83, and form 3 opens at 0.
      p.nearArm = 165, p.nearElbow = 45, p.wrist = 75, p.lean = 0, p.farGrip = 1;
      p.nearHip = 10, p.farHip = -8;
      key(65);
      p.nearArm = 190, p.nearElbow = 55, p.wrist = 65, p.lean = -8, p.head = -6, p.veil = -4;
      key(70);
      p.nearArm = 200, p.nearElbow = 60, p.wrist = 60, p.lean = -10;
      key(74);
      p.nearArm = 70, p.nearElbow = 15, p.wrist = -20, p.lean = 15, p.head = 8, p.veil = 18, p.skirt = 2.5f;
      p.nearHip = 32, p.nearKnee = 38, p.farHip = -24, p.farKnee = 10, p.px = -6;
      key(75);
      p.nearArm = 60, p.wrist = -25, p.lean = 17;
      key(77);
      key(80);
      p.nearArm = 45, p.nearElbow = 40, p.wrist = 30, p.farGrip = 0.3f, p.lean = 12, p.veil = 8;
      p.nearHip = 20, p.nearKnee = 20, p.farHip = -16, p.farKnee = 6, p.px = -3, p.skirt = 1;
      key(83);
      break;
    default:
      p.nearArm = 45, p.nearElbow = 40, p.wrist = 30, p.lean = 14, p.farGrip = 0;
      p.nearHip = 20, p.nearKnee = 20, p.farHip = -16, p.farKnee = 6, p.px = -2;
      key(84);
      if (w == Weapon::kBook) {
        // The last hit of the book is the spell: raise the book, let it fill with light, thrust it out.
        p.nearArm = 70, p.nearElbow = 80, p.wrist = 20, p.farGrip = 1, p.lean = -2, p.head = -4;
        p.nearHip = 10, p.nearKnee = 8, p.farHip = -10, p.farKnee = 4, p.px = -3, p.glow = 0.15f;
        key(87);
        p.nearArm = 100, p.nearElbow = 70, p.glow = 0.45f, p.eyesShut = 1, p.veil = -6;
        key(92);
        p.glow = 0.6f;
        key(93);
        p.nearArm = 88, p.nearElbow = 8, p.wrist = 0, p.lean = 12, p.head = 4, p.glow = 1.1f, p.eyesShut = 0;
        p.nearHip = 24, p.nearKnee = 16, p.farHip = -18, p.veil = 16, p.skirt = 2;
        key(94);
        p.glow = 0.3f;
        key(96);
        p.nearArm = 40, p.nearElbow = 60, p.wrist = 70, p.glow = 0, p.farGrip = 0, p.lean = 5, p.veil = 6;
        key(99);
        break;
      }
      // Mace only: a low backswing to -92, then the upswing hit at key 94, matching the mace's
      // fourth blow cell.
      p.nearArm = -78, p.nearElbow = 0, p.wrist = -55, p.lean = -6, p.head = -3;
      p.farArm = 70, p.farElbow = 20;
      p.nearHip = 30, p.nearKnee = 50, p.farHip = -20, p.farKnee = 30, p.px = -4;
      key(88);
      p.nearArm = -92, p.lean = -9, p.nearKnee = 56, p.farKnee = 36;
      key(92);
      p.nearArm = -20, p.wrist = -20, p.lean = 6, p.nearHip = 36;
      key(93);
      p.nearArm = 110, p.nearElbow = 10, p.wrist = 0, p.lean = 16, p.head = 4, p.farArm = -60, p.farElbow = 20;
      p.nearHip = 48, p.nearKnee = 42, p.farHip = -40, p.farKnee = 0, p.px = -6, p.veil = 24, p.skirt = 3;
      key(94);
      p.nearArm = 70, p.nearElbow = 30, p.wrist = -50, p.lean = 16;
      key(96);
      p.nearArm = 50, p.nearElbow = 40, p.wrist = 40, p.lean = 12, p.px = -3, p.veil = 10, p.skirt = 1;
      p.nearHip = 25, p.nearKnee = 20, p.farHip = -20, p.farKnee = 6, p.farArm = -20;
      key(99);
      break;
  }
  return k;
}

// Bands match swingMace. The jab hits at 38 (held to 40), the cross at 52, the kicks at 73 and 81,
// and the lunge at 91; these are the cells of the knuckles' blow table.
std::vector<Key> swingKnuckles(int form) {
  std::vector<Key> k;
  Pose p = stance(Weapon::kKnuckles);
  auto key = [&](float c) { k.push_back({c, p}); };
  switch (form) {
    case 0:  // jab with the near fist
      key(29);
      p.nearArm = -15, p.nearElbow = 145, p.lean = -4, p.head = -2, p.farArm = 55, p.farElbow = 95;
      p.nearHip = 10, p.farHip = -14, p.farKnee = 12;
      key(34);
      p.nearArm = -22, p.nearElbow = 150, p.lean = -6;
      key(37);
      p.nearArm = 86, p.nearElbow = 2, p.lean = 12, p.head = 2, p.nearHip = 24, p.nearKnee = 16, p.farHip = -18;
      p.veil = 12, p.skirt = 1;
      key(38);
      key(40);
      p.nearArm = 50, p.nearElbow = 90, p.lean = 8;
      key(44);
      // Reassigning the whole stance clears veil, skirt, px and lean too, so the closing key
      // matches the ready stance exactly.
      p = stance(Weapon::kKnuckles);
      key(48);
      break;
    case 1:  // cross with the far fist
      key(49);
      p.farArm = -10, p.farElbow = 140, p.lean = -3, p.nearArm = 60, p.nearElbow = 110;
      key(51);
      p.farArm = 84, p.farElbow = 2, p.lean = 16, p.nearArm = 20, p.nearElbow = 130;
      p.nearHip = 26, p.nearKnee = 18, p.farHip = -20, p.veil = 14, p.skirt = 1.2f;
      key(52);
      key(58);
      p.farArm = 50, p.farElbow = 80, p.lean = 8;
      key(61);
      p = stance(Weapon::kKnuckles);
      key(64);
      break;
    case 2:  // front kick, then a high kick
      key(65);
      p.nearHip = 90, p.nearKnee = 120, p.nearToe = 20, p.lean = -6, p.px = -6;
      p.farHip = -4, p.farKnee = 6;
      key(70);
      p.nearHip = 95, p.nearKnee = 130;
      key(72);
      // First kick out: knee 0 and toe -80, held from key 73 to 76.
      p.nearHip = 84, p.nearKnee = 0, p.nearToe = -80, p.lean = -14, p.px = -8, p.veil = 14, p.skirt = 2;
      p.nearArm = 20, p.nearElbow = 120;
      key(73);
      key(76);
      p.nearHip = 100, p.nearKnee = 120, p.nearToe = 20, p.lean = -8, p.px = -6;
      key(79);
      p.nearHip = 105, p.nearKnee = 130, p.lean = -10;
      key(80);
      p.nearHip = 128, p.nearKnee = 2, p.nearToe = -40, p.lean = -24, p.px = -8, p.head = 8;
      p.farArm = -30, p.farElbow = 60, p.veil = 20, p.skirt = 3;
      key(81);
      key(83);
      break;
    default:  // lunging straight punch
      key(84);
      p.nearArm = -40, p.nearElbow = 95, p.lean = -4, p.farArm = 60, p.farElbow = 70;
      p.nearHip = 30, p.nearKnee = 50, p.farHip = -22, p.farKnee = 32, p.px = -4;
      key(88);
      p.nearArm = -50, p.nearElbow = 105, p.lean = -8;
      key(90);
      p.nearArm = 88, p.nearElbow = 0, p.lean = 22, p.head = 2, p.farArm = -50, p.farElbow = 40;
      p.nearHip = 48, p.nearKnee = 44, p.farHip = -42, p.farKnee = 0, p.px = -6, p.veil = 24, p.skirt = 3;
      key(91);
      key(94);
      p.nearArm = 60, p.nearElbow = 60, p.lean = 10, p.px = -3, p.veil = 8, p.skirt = 1;
      p.nearHip = 24, p.nearKnee = 20, p.farHip = -20, p.farKnee = 6;
      key(99);
      break;
  }
  return k;
}

// Hands meet in prayer and rise while the light between them grows. The mace stays
// upright between her hands, so its hands stop at the chin to keep its head in the cell.
std::vector<Key> casting(Weapon w) {
  // top is the final prayY: 4 for the mace, 18 for the book and -15 for knuckles. The key at 127
  // uses the midpoint, which is 8 for the mace. Glow climbs from 0.12 at 121 to 1.0 at 133. Eyes
  // stay shut from 121 to 127 and blend open by 128.
  std::vector<Key> k;
  Pose p = stance(w);
  p.farGrip = 0;
  float top = w == Weapon::kMace ? 4 : w == Weapon::kBook ? 18 : -15;
  auto key = [&](float c) { k.push_back({c, p}); };
  p.prayer = 0.35f, p.prayX = 10, p.prayY = 15;
  key(119);
  p.prayer = 1, p.prayX = 9, p.prayY = 14, p.eyesShut = 1, p.head = 8, p.glow = 0.12f, p.lean = 4;
  key(121);
  p.prayY = 12, p.glow = 0.3f;
  key(124);
  p.prayX = 8, p.prayY = (12 + top) / 2, p.head = -4, p.lean = -1, p.glow = 0.5f, p.veil = -4, p.skirt = 1;
  key(127);
  p.eyesShut = 0;
  key(128);
  p.prayY = top, p.glow = 0.85f, p.lean = -3, p.head = -6, p.veil = -8, p.skirt = 2;
  key(131);
  p.glow = 1.0f;
  key(133);
  return k;
}

// Mace and book share swingMace; knuckles have their own forms.
std::vector<Key> swing(Weapon w, int form) {
  return w == Weapon::kKnuckles ? swingKnuckles(form) : swingMace(w, form);
}

// Used only for cell 118. Both knees fold deeply and the far toe is at 160.
Pose crouch(Weapon w) {
  Pose p = stance(w);
  p.lean = 16, p.head = 2, p.veil = 6, p.skirt = 1.5f;
  p.nearHip = 100, p.nearKnee = 150, p.nearToe = 0;
  p.farHip = 15, p.farKnee = 112, p.farToe = 160;
  switch (w) {
    case Weapon::kMace: p.nearArm = 40, p.nearElbow = 60, p.wrist = 80; break;
    case Weapon::kBook: p.nearArm = 45, p.nearElbow = 70; break;
    case Weapon::kKnuckles: p.nearArm = 55, p.nearElbow = 100, p.farArm = 40, p.farElbow = 110; break;
  }
  return p;
}

}  // namespace

// There are 154 cells, 0..153. Climb is 134..153, crouch is 118, air is 100..117, and every other
// cell is ground, swings included.
CellKind kindOfCell(int cell) {
  if (cell < 0 || cell >= 154) return CellKind::kEmpty;
  if (cell >= 134) return CellKind::kClimb;
  if (cell == 118) return CellKind::kCrouch;
  if (cell >= 100 && cell <= 117) return CellKind::kAir;
  return CellKind::kGround;
}

// Bands are tested in rising order, so each test needs only its upper bound. Negative cells fall
// into walking, and fractional cells give in-between poses.
Pose poseAt(Weapon w, float cell) {
  if (cell < 20) return walking(w, cell);
  if (cell < 29) return standing(w, cell);
  if (cell < 49) return interpolate(swing(w, 0), cell);
  if (cell < 65) return interpolate(swing(w, 1), cell);
  if (cell < 84) return interpolate(swing(w, 2), cell);
  if (cell < 100) return interpolate(swing(w, 3), cell);
  if (cell < 106) return airborne(w, cell);
  if (cell < 118) return interpolate(airStrike(w), cell);
  if (cell < 119) return crouch(w);
  if (cell < 134) return interpolate(casting(w), cell);
  return stance(w);
}

CellPlan planCell(Weapon w, int cell) {
  CellPlan c;
  c.kind = kindOfCell(cell);
  if (c.kind == CellKind::kEmpty) return c;
  // Climb cells carry only the phase, 0 at 134 and rising 0.05 per cell to 0.95 at 153; no pose is
  // computed.
  if (c.kind == CellKind::kClimb) {
    c.climbPhase = float(cell - 134) / 20.0f;
    return c;
  }
  c.pose = poseAt(w, float(cell));
  // Cells where the striking window opens, and the swoosh of the blow.
  struct Blow { int cell; TrailTip tip; TrailPivot pivot; float sweep; };
  using T = TrailTip;
  using V = TrailPivot;
  // A blow shows its swoosh on its own cell at full sweep and width, and on the next cell at 0.55
  // of both. Mace blow 58 gives sweep -110 and width 4 at cell 58, then -60.5 and 2.2 at 59.
  // Knuckle punches use sweep 0.
  static const std::vector<Blow> kMaceBlows = {
      {38, T::kWeapon, V::kNearShoulder, 85}, {58, T::kWeapon, V::kNearShoulder, -110},
      {75, T::kWeapon, V::kNearShoulder, 100}, {94, T::kWeapon, V::kNearShoulder, -100},
      {111, T::kWeapon, V::kNearShoulder, 90}};
  static const std::vector<Blow> kBookBlows = {
      {38, T::kWeapon, V::kNearShoulder, 85}, {58, T::kWeapon, V::kNearShoulder, -110},
      {75, T::kWeapon, V::kNearShoulder, 100}, {111, T::kWeapon, V::kNearShoulder, 90}};
  static const std::vector<Blow> kFistBlows = {
      {38, T::kWeapon, V::kNearShoulder, 0}, {52, T::kFarFist, V::kFarShoulder, 0},
      {73, T::kNearToe, V::kNearHip, -60},   {81, T::kNearToe, V::kNearHip, -80},
      {91, T::kWeapon, V::kNearShoulder, 0}, {111, T::kNearToe, V::kNearHip, 0}};
  const auto& blows = w == Weapon::kMace ? kMaceBlows : w == Weapon::kBook ? kBookBlows : kFistBlows;
  float width = w == Weapon::kMace ? 4.0f : w == Weapon::kBook ? 3.5f : 3.0f;
  // The loop does not stop at a match, so if two entries covered one cell the later entry would
  // win.
  for (const Blow& b : blows) {
    if (cell != b.cell && cell != b.cell + 1) continue;
    float k = cell == b.cell ? 1.0f : 0.55f;
    c.trail = b.tip, c.pivot = b.pivot, c.sweep = b.sweep * k, c.trailWidth = width * k;
  }
  return c;
}

}  // namespace gen::hero
