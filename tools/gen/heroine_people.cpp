// The title portrait and the four shopkeepers of the service spots.
#include <algorithm>
#include <cmath>

#include "heroine_art.h"

namespace gen::hero {
namespace {

// Feet of the shopkeepers rest on this row (the game draws them 92 rows above their spot).
constexpr float kKeeperGround = 124;

// A face seen from the front at sprite size; eyes one pixel wide and two tall.
void frontFace(Paint& pt, Vec c, bool beard) {
  int x = int(std::floor(c.x)), y = int(std::floor(c.y));
  for (int side : {-3, 2}) {
    pt.dot(x + side, y, kEye, 0);
    pt.dot(x + side, y + 1, kEye, 2);
    pt.dot(x + side, y - 2, kHair, 1);
    pt.dot(x + side + (side < 0 ? -1 : 1), y - 2, kHair, 1);
  }
  pt.dot(x, y + 3, kSkin, 2);
  if (!beard) {
    pt.dot(x - 1, y + 5, kSkin, 1);
    pt.dot(x, y + 5, kSkin, 1);
    pt.dot(x + 1, y + 5, kSkin, 1);
    pt.dot(x - 4, y + 3, kSkin, 2);
    pt.dot(x + 4, y + 3, kSkin, 2);
  }
}

void boots(Paint& pt, float cx, float spread, float hipY, float w, Material legs, Material boot) {
  for (float side : {-1.0f, 1.0f}) {
    Vec hip{cx + side * spread, hipY}, foot{cx + side * (spread + 1), kKeeperGround - 5};
    pt.beginPart();
    pt.capsule(hip, foot, w, w * 0.85f, legs);
    pt.beginPart();
    pt.capsule(foot + Vec{0, -7}, foot, w * 0.95f, w * 0.95f, boot);
    pt.ellipse(foot + Vec{side * 1.5f, 1.8f}, w + 1.2f, 3.2f, boot);
  }
}

void arm(Paint& pt, Vec shoulder, Vec elbow, Vec hand, float w, Material sleeve, Material skin) {
  pt.beginPart();
  pt.capsule(shoulder, elbow, w, w * 0.92f, sleeve);
  pt.capsule(elbow, hand, w * 0.92f, w * 0.85f, sleeve);
  pt.beginPart();
  pt.ellipse(hand + (hand - elbow) * (2.2f / length(hand - elbow)), w * 0.8f, w * 0.85f, skin);
}

// Stock 0: a village trader in a green tunic and apron, straw hat, a sack of goods.
void villageTrader(Paint& pt) {
  float cx = 64;
  boots(pt, cx, 5, 92, 4.2f, kTan, kBoot);
  // Sack on the ground beside him.
  pt.beginPart();
  pt.polygon({{80, 123}, {79, 108}, {84, 101}, {90, 101}, {95, 108}, {95, 123}}, kApron);
  pt.beginPart();
  pt.capsule({84, 100}, {90, 100}, 1.6f, 1.6f, kLeather);
  pt.ellipse({87, 97}, 3.5f, 2.5f, kApron);
  arm(pt, {cx - 11, 58}, {cx - 15, 74}, {cx - 14, 88}, 4.3f, kGreen, kSkin);
  pt.beginPart();
  pt.polygon({{cx - 12, 56}, {cx + 12, 56}, {cx + 16, 76}, {cx + 15, 96}, {cx - 15, 96}, {cx - 16, 76}}, kGreen);
  pt.hem(2, kStraw);
  pt.beginPart();
  pt.polygon({{cx - 8, 62}, {cx + 8, 62}, {cx + 11, 80}, {cx + 10, 99}, {cx - 10, 99}, {cx - 11, 80}}, kApron);
  pt.line({cx - 5, 84}, {cx + 5, 84}, kApron, 1, true);
  pt.line({cx - 5, 85}, {cx - 5, 92}, kApron, 1, true);
  pt.line({cx + 5, 85}, {cx + 5, 92}, kApron, 1, true);
  pt.beginPart();
  pt.band({cx - 16, 75}, {cx + 16, 75}, 1.2f, kLeather);
  arm(pt, {cx + 11, 58}, {cx + 15, 72}, {cx + 10, 80}, 4.3f, kGreen, kSkin);
  // Head, round and rosy, under a wide straw hat.
  pt.beginPart();
  pt.capsule({cx, 50}, {cx, 57}, 3.5f, 3.5f, kSkin);
  pt.beginPart();
  pt.ellipse({cx, 43}, 9, 9.5f, kSkin);
  pt.ellipse({cx - 9, 44}, 2, 2.6f, kSkin);
  pt.ellipse({cx + 9, 44}, 2, 2.6f, kSkin);
  frontFace(pt, {cx, 43}, false);
  pt.beginPart();
  pt.polygon({{cx - 9, 38}, {cx - 8, 34}, {cx + 8, 34}, {cx + 9, 38}}, kHair);
  pt.beginPart();
  pt.ellipse({cx, 34}, 19, 4.5f, kStraw);
  pt.beginPart();
  pt.ellipse({cx, 29}, 9.5f, 7, kStraw);
  pt.band({cx - 10, 32}, {cx + 10, 32}, 1.2f, kRedCloth);
}

// Stock 1: a travelling merchant, hooded red cloak, a laden pack and a staff.
void travellingMerchant(Paint& pt) {
  float cx = 62;
  // Pack behind him, with a rolled blanket and a pot.
  pt.beginPart();
  pt.polygon({{cx - 16, 46}, {cx + 14, 46}, {cx + 16, 84}, {cx - 18, 84}}, kLeather);
  pt.line({cx - 14, 60}, {cx + 14, 60}, kLeather, 1, true);
  pt.beginPart();
  pt.capsule({cx - 17, 42}, {cx + 15, 42}, 4.5f, 4.5f, kGreen);
  pt.beginPart();
  pt.ellipse({cx + 15, 34}, 5, 4.5f, kSteel);
  boots(pt, cx, 5, 90, 4.0f, kGrey, kBoot);
  // Staff in his right hand (picture left).
  pt.beginPart();
  pt.capsule({cx - 20, 30}, {cx - 20, 122}, 1.5f, 1.5f, kWood);
  pt.beginPart();
  pt.ellipse({cx - 20, 28}, 2.6f, 2.6f, kWood);
  // Cloak over the body, hood up.
  pt.beginPart();
  pt.polygon({{cx - 11, 50}, {cx + 11, 50}, {cx + 19, 104}, {cx + 12, 107}, {cx, 105}, {cx - 12, 107}, {cx - 19, 104}},
             kRedCloth);
  pt.hem(1, kGold);
  pt.line({cx, 60}, {cx, 104}, kRedCloth, 1, true);
  pt.line({cx - 7, 66}, {cx - 11, 103}, kRedCloth, 2, true);
  pt.line({cx + 7, 66}, {cx + 11, 103}, kRedCloth, 4, true);
  pt.beginPart();
  pt.band({cx - 13, 74}, {cx + 13, 74}, 1.1f, kLeather);
  pt.dot(int(cx), 74, kGold, 4);
  arm(pt, {cx - 10, 55}, {cx - 16, 68}, {cx - 20, 74}, 4.0f, kRedCloth, kSkin);
  arm(pt, {cx + 10, 55}, {cx + 14, 69}, {cx + 9, 76}, 4.0f, kRedCloth, kSkin);
  pt.beginPart();
  pt.ellipse({cx + 8, 80}, 4, 3.5f, kLeather);
  pt.dot(int(cx + 8), 78, kGold, 4);
  // Face in the hood, grey stubble.
  pt.beginPart();
  pt.ellipse({cx, 40}, 12, 13, kRedCloth);
  pt.beginPart(-0.3f);
  pt.ellipse({cx, 42}, 9, 10, kRedCloth);
  pt.beginPart();
  pt.ellipse({cx, 43}, 7.2f, 8.2f, kSkin);
  pt.beginPart();
  pt.polygon({{cx - 6.5f, 46}, {cx - 3, 49}, {cx + 3, 49}, {cx + 6.5f, 46}, {cx + 5, 51}, {cx, 53}, {cx - 5, 51}},
             kHair);
  pt.line({cx - 1, 48}, {cx + 1, 48}, kSkin, 1);
  frontFace(pt, {cx, 41}, true);
  pt.line({cx - 6, 35}, {cx + 6, 35}, kHair, 2);
}

// Stock 2: a dwarf smith, broad and short, a great beard, helmet and hammer.
void dwarfSmith(Paint& pt) {
  float cx = 62;
  boots(pt, cx, 7, 100, 5.5f, kLeather, kBoot);
  // Hammer on his shoulder.
  pt.beginPart();
  pt.capsule({cx + 19, 84}, {cx + 27, 44}, 1.8f, 1.8f, kWood);
  pt.beginPart();
  pt.polygon({{cx + 18, 36}, {cx + 37, 40}, {cx + 35, 49}, {cx + 16, 45}}, kSteel);
  pt.band({cx + 25, 37}, {cx + 23, 48}, 1.0f, kGold);
  arm(pt, {cx - 16, 70}, {cx - 23, 86}, {cx - 21, 100}, 5.5f, kSkin, kSkin);
  pt.beginPart();
  pt.polygon({{cx - 17, 64}, {cx + 17, 64}, {cx + 21, 84}, {cx + 19, 106}, {cx - 19, 106}, {cx - 21, 84}}, kTan);
  pt.hem(2, kLeather);
  pt.beginPart();
  pt.polygon({{cx - 12, 72}, {cx + 12, 72}, {cx + 14, 108}, {cx - 14, 108}}, kLeather);
  pt.line({cx - 9, 100}, {cx + 9, 100}, kLeather, 1, true);
  pt.beginPart();
  pt.band({cx - 21, 86}, {cx + 21, 86}, 1.4f, kLeather);
  pt.ellipse({cx, 86}, 3, 2.2f, kGold);
  arm(pt, {cx + 16, 70}, {cx + 25, 80}, {cx + 23, 66}, 5.5f, kSkin, kSkin);
  // Head: nose, beard to the belt, helmet with a gold rim.
  pt.beginPart();
  pt.ellipse({cx, 56}, 10.5f, 10.5f, kSkin);
  pt.beginPart();
  pt.polygon({{cx - 11, 56}, {cx + 11, 56}, {cx + 13, 68}, {cx + 8, 84}, {cx, 90}, {cx - 8, 84}, {cx - 13, 68}}, kBeard);
  pt.line({cx - 4, 64}, {cx - 5, 84}, kBeard, 2, true);
  pt.line({cx + 4, 64}, {cx + 5, 84}, kBeard, 2, true);
  pt.line({cx, 66}, {cx, 88}, kBeard, 4, true);
  pt.beginPart();
  pt.polygon({{cx - 9, 58}, {cx - 3, 56}, {cx, 58}, {cx + 3, 56}, {cx + 9, 58}, {cx + 4, 61}, {cx - 4, 61}}, kBeard);
  pt.beginPart();
  pt.ellipse({cx, 56}, 2.5f, 2.8f, kSkin);
  frontFace(pt, {cx, 52}, true);
  pt.beginPart();
  pt.ellipse({cx, 45}, 12, 9, kSteel);
  pt.beginPart();
  pt.band({cx - 13, 48}, {cx + 13, 48}, 1.3f, kSteel);
  pt.polygon({{cx - 13, 47}, {cx + 13, 47}, {cx + 13, 50}, {cx - 13, 50}}, kGold);
  pt.beginPart();
  pt.capsule({cx, 36}, {cx, 46}, 1.3f, 1.3f, kGold);
}

// Stock 3: a robed high merchant, tall, purple and gold, a jewelled turban and staff.
void highMerchant(Paint& pt) {
  float cx = 62;
  // Cape behind.
  pt.beginPart();
  pt.polygon({{cx - 13, 38}, {cx + 13, 38}, {cx + 24, 120}, {cx - 24, 120}}, kRedCloth);
  pt.hem(2, kGold);
  // Sceptre.
  pt.beginPart();
  pt.capsule({cx + 22, 26}, {cx + 22, 122}, 1.4f, 1.4f, kGold);
  pt.beginPart();
  pt.ellipse({cx + 22, 22}, 4, 4.5f, kGem);
  pt.beginPart();
  pt.capsule({cx + 18, 27}, {cx + 26, 27}, 1.2f, 1.2f, kGold);
  // Robe to the ground with a gold border down the front.
  pt.beginPart();
  pt.polygon({{cx - 11, 38}, {cx + 11, 38}, {cx + 15, 70}, {cx + 19, 123}, {cx - 19, 123}, {cx - 15, 70}}, kPurple);
  pt.hem(2, kGold);
  pt.line({cx - 6, 60}, {cx - 12, 120}, kPurple, 2, true);
  pt.line({cx + 6, 60}, {cx + 12, 120}, kPurple, 4, true);
  pt.beginPart();
  pt.polygon({{cx - 3, 40}, {cx + 3, 40}, {cx + 5, 123}, {cx - 5, 123}}, kGold);
  pt.line({cx, 44}, {cx, 122}, kGold, 2, true);
  for (int y = 52; y < 118; y += 12) pt.dot(int(cx), y, kGem, 4);
  pt.beginPart();
  pt.band({cx - 16, 66}, {cx + 16, 66}, 1.4f, kGold);
  arm(pt, {cx - 11, 42}, {cx - 17, 58}, {cx - 12, 70}, 4.6f, kPurple, kSkin);
  pt.beginPart();
  pt.ellipse({cx - 9, 73}, 4.5f, 4, kGold);
  pt.dot(int(cx - 10), 72, kGold, 5);
  arm(pt, {cx + 11, 42}, {cx + 18, 50}, {cx + 20, 40}, 4.6f, kPurple, kSkin);
  pt.beginPart();
  pt.polygon({{cx + 16, 52}, {cx + 24, 48}, {cx + 24, 54}, {cx + 18, 58}}, kGold);
  // Head, trimmed beard, gold chain, turban with a gem.
  pt.beginPart();
  pt.capsule({cx, 32}, {cx, 39}, 3.2f, 3.2f, kSkin);
  pt.beginPart();
  pt.ellipse({cx, 26}, 8.5f, 9.5f, kSkin);
  pt.beginPart();
  pt.polygon({{cx - 6, 30}, {cx + 6, 30}, {cx + 4, 37}, {cx, 39}, {cx - 4, 37}}, kHair);
  frontFace(pt, {cx, 25}, true);
  pt.line({cx - 2, 31}, {cx + 2, 31}, kSkin, 1);
  pt.beginPart();
  for (int i = 0; i <= 8; ++i) {
    float a = 3.14159265f * (0.15f + 0.7f * float(i) / 8);
    pt.ellipse({cx + std::cos(a) * 11, 40 + std::sin(a) * 7}, 1.3f, 1.3f, kGold);
  }
  pt.ellipse({cx, 48}, 2.5f, 2.5f, kGem);
  pt.beginPart();
  pt.ellipse({cx, 17}, 11.5f, 8, kWhite);
  pt.line({cx - 10, 16}, {cx + 8, 20}, kWhite, 2, true);
  pt.line({cx - 9, 12}, {cx + 10, 17}, kWhite, 2, true);
  pt.beginPart();
  pt.ellipse({cx, 19}, 2.4f, 2.8f, kGem);
  pt.beginPart();
  pt.capsule({cx + 2, 11}, {cx + 6, 5}, 1.5f, 0.6f, kPurple);
}

}  // namespace

Image renderShopkeeper(int stock) {
  Paint pt(128, 128);
  switch (stock) {
    case 0: villageTrader(pt); break;
    case 1: travellingMerchant(pt); break;
    case 2: dwarfSmith(pt); break;
    default: highMerchant(pt); break;
  }
  // The outline under the soles is the ground row.
  pt.shiftY(int(kKeeperGround) - 1 - pt.lowestRow(kNone));
  return pt.resolve();
}

Image renderPortrait() {
  constexpr int kW = 123, kH = 313;
  constexpr float kScale = 2.55f;
  Paint pt(kW, kH);
  Pose p;
  p.lean = 2, p.head = 4, p.breath = 0.5f, p.veil = 12, p.skirt = 2;
  p.nearHip = 6, p.nearKnee = 8, p.nearToe = 6, p.farHip = -5, p.farKnee = 2;
  // She holds her book of prayers open before her.
  p.prayer = 1, p.prayX = 11, p.prayY = 27;
  // Stand her feet on row 304: the bottom rows of the picture fall off the screen.
  Vec pelvis{61, 0};
  Joints j = solve(p, Weapon::kBook, pelvis, kScale);
  pelvis.y = 304 - lowestPoint(j, p, kScale);
  drawSide(pt, p, Weapon::kBook, pelvis, kScale);
  pt.setDither(0.16f);
  // She looks in from the right edge of the title screen, so she faces left.
  return pt.resolve().flippedH();
}

}  // namespace gen::hero
