// Four-limbed creatures: the marsh giants, the frogs, the hoppers and the wolves.
#include <algorithm>
#include <cmath>

#include "enemy_art_plans.h"

namespace gen::art {

void drawGiant(Painter& p, const Look& k, int cell) {
  Ramp skin = ramp(k.main), cloth = ramp(k.second), moss = ramp(k.accent);
  Strike st = strikeOf(cell);
  float ph = walkPhase(cell);
  bool titan = k.grade > 0;

  // Lumbering stride: one step per half loop, the body dips as the weight lands.
  float stride = st.active ? 0.0f : std::sin(ph);
  float bob = st.active ? (st.pull * -3.0f + st.thrust * 6.0f) : std::fabs(std::sin(ph)) * 2.0f - 1.0f;
  float lean = st.active ? (st.pull * 4.0f - st.thrust * 7.0f) : 0.0f;  // + leans back
  Pt hip{4 + lean * 0.3f, -26 + bob * 0.4f};
  Pt chest{0 + lean, -48 + bob};
  Pt shoulderFar{8 + lean, -56 + bob}, shoulderNear{-6 + lean, -54 + bob};

  // Hands: swing while walking; raised together overhead, then slammed down in front.
  auto hand = [&](float side) -> Pt {
    Pt rest{-16 + side * 10 - stride * 8 * side, -16 + bob - std::fabs(stride) * 2};
    if (!st.active) return rest;
    Pt up{12 + side * 5, -84 + side * 2}, down{-36 + side * 6, -8};
    // The blow lands at once; afterwards the arms come back up to rest.
    if (st.thrust > 0) return {rest.x + (down.x - rest.x) * st.thrust, rest.y + (down.y - rest.y) * st.thrust};
    return {rest.x + (up.x - rest.x) * st.pull, rest.y + (up.y - rest.y) * st.pull};
  };

  // Far side: arm and leg in shadow tones.
  Pt farFoot{6 + stride * 9, st.active ? 0.0f : -std::max(0.0f, std::cos(ph)) * 4};
  p.bent(hip, farFoot, 3, 7, 6, 6, skin.deep);
  p.ellipse(farFoot.x - 3, farFoot.y - 3, 9, 4, skin.deep);
  Pt hf = hand(1);
  p.bent(shoulderFar, hf, -6, 7, 6, 5, skin.deep);
  p.circle(hf.x, hf.y, 7, skin.deep);
  p.layer();

  // Torso: a hunched hump of a back over a pot belly.
  p.shaded(chest.x + 6, chest.y - 4, 20, 18, skin);
  p.shaded(chest.x - 2, chest.y + 12, 16, 13, skin);
  p.ellipse(chest.x - 8, chest.y + 16, 9, 7, skin.light);
  // Loincloth of reeds (giant) or a stone girdle (titan).
  p.poly({{hip.x - 15, hip.y - 4}, {hip.x + 15, hip.y - 6}, {hip.x + 13, hip.y + 8}, {hip.x - 13, hip.y + 10}},
         cloth.base);
  for (int i = 0; i < 5; ++i) p.box(hip.x - 13 + i * 6, hip.y - 3, 2, 13 - (i % 2) * 3, cloth.shade);
  // Near leg.
  Pt nearFoot{-2 - stride * 9, st.active ? 0.0f : -std::max(0.0f, -std::cos(ph)) * 4};
  p.bent(hip, nearFoot, 3, 8, 7, 6, skin.base);
  p.ellipse(nearFoot.x - 3, nearFoot.y - 3, 9, 4, skin.shade);
  for (int t = 0; t < 3; ++t) p.dot(nearFoot.x - 10 + t * 3, nearFoot.y - 3, skin.light);

  // Head sunk between the shoulders, thrust forward.
  Pt head{chest.x - 18 - lean * 0.3f, chest.y - 8};
  p.shaded(head.x, head.y, 10, 9, skin);
  p.ellipse(head.x - 4, head.y + 5, 7, 4, skin.shade);  // heavy jaw
  p.box(head.x - 9, head.y - 4, 12, 2, skin.deep);      // brow ridge
  p.eye(head.x - 6, head.y - 1, 2.2f, k.eye, true);
  // Tusks jut up from the lower jaw.
  p.poly({{head.x - 9, head.y + 7}, {head.x - 7, head.y + 7}, {head.x - 9, head.y + 1}}, rgb(240, 232, 200));
  p.poly({{head.x - 3, head.y + 8}, {head.x - 1, head.y + 8}, {head.x - 2, head.y + 3}}, rgb(240, 232, 200));
  if (titan) {
    // Curled horns mark the titan.
    p.limb({head.x + 2, head.y - 7}, {head.x + 10, head.y - 15}, 3, 2, rgb(220, 210, 180));
    p.limb({head.x + 10, head.y - 15}, {head.x + 4, head.y - 20}, 2, 1, rgb(220, 210, 180));
  }
  p.layer();

  // Moss and weed hanging from the back, or the titan's glowing runes.
  if (!titan) {
    for (int i = 0; i < 6; ++i) {
      float x = chest.x + i * 4.5f, y = chest.y - 20 + std::fabs(i - 2.5f) * 2;
      p.limb({x, y}, {x + 1, y + 8 + (i % 3) * 4}, 2.5f, 1, (i % 2) ? moss.base : moss.shade);
    }
  } else {
    // Boulders grown into the back, moss on top of them.
    Ramp rock = ramp(k.second);
    p.poly({{chest.x + 4, chest.y - 20}, {chest.x + 14, chest.y - 24}, {chest.x + 24, chest.y - 16}, {chest.x + 20, chest.y - 8},
            {chest.x + 8, chest.y - 10}},
           rock.base);
    p.poly({{chest.x + 8, chest.y - 19}, {chest.x + 14, chest.y - 22}, {chest.x + 20, chest.y - 16}, {chest.x + 12, chest.y - 14}},
           rock.light);
    for (int i = 0; i < 4; ++i) p.ellipse(chest.x + 8 + i * 4, chest.y - 22 + std::fabs(i - 1.5f), 3, 1.6f, ramp(pal::kMoss).shade);
    Colour rune = moss.light;
    p.line({chest.x + 6, chest.y - 10}, {chest.x + 12, chest.y - 2}, rune);
    p.line({chest.x + 12, chest.y - 2}, {chest.x + 8, chest.y + 6}, rune);
    p.line({chest.x + 18, chest.y - 16}, {chest.x + 22, chest.y - 6}, rune);
    p.line({chest.x - 4, chest.y + 8}, {chest.x, chest.y + 16}, rune);
  }

  // Near arm over everything: a club for the giant, bare stone fists for the titan.
  Pt hn = hand(-1);
  p.bent(shoulderNear, hn, -6, 7.5f, 6.5f, 6, skin.base);
  p.shaded(shoulderNear.x, shoulderNear.y, 9, 8, skin);
  if (!titan) {
    float dx = -0.75f, dy = 0.66f;  // resting forward and down
    if (st.active && st.thrust == 0) { dx = 0.95f; dy = 0.3f; }  // hanging down the back, ready to swing
    else if (st.thrust > 0) { dx = -1.0f; dy = 0.1f; }
    Pt tip{hn.x + dx * 22, hn.y + dy * 22};
    p.limb(hn, tip, 2.5f, 6, cloth.shade);
    p.circle(tip.x, tip.y, 5.5f, cloth.base);
    p.dot(tip.x - 2, tip.y - 2, cloth.light);
  }
  p.circle(hn.x, hn.y, 6.5f, skin.base);
  p.ellipse(hn.x - 2, hn.y - 2, 3.5f, 2.5f, skin.light);
  if (titan) {
    p.circle(hn.x + 3, hn.y + 2, 3, skin.shade);
    // A slab of stone for a pauldron.
    Ramp rock = ramp(k.second);
    Pt sh = shoulderNear;
    p.poly({{sh.x - 9, sh.y - 3}, {sh.x - 4, sh.y - 10}, {sh.x + 7, sh.y - 9}, {sh.x + 9, sh.y - 1}, {sh.x + 2, sh.y + 3}}, rock.base);
    p.poly({{sh.x - 6, sh.y - 4}, {sh.x - 3, sh.y - 8}, {sh.x + 4, sh.y - 7}, {sh.x, sh.y - 3}}, rock.light);
  }
  p.layer();

  // Mud thrown up where the blow lands.
  if (st.thrust > 0.5f) {
    for (int i = 0; i < 6; ++i) {
      float a = kPi * (0.12f + 0.76f * i / 5.0f), r = 12 + 10 * st.thrust;
      float x = -40 - std::cos(a) * r, y = -std::sin(a) * r * 0.9f;
      p.limb({x, y}, {-40 - std::cos(a) * r * 0.6f, -std::sin(a) * r * 0.5f}, 2.5f, 1, i % 2 ? cloth.light : titan ? skin.light : moss.base);
    }
    p.layer();
  }
}

void drawFrog(Painter& p, const Look& k, int cell) {
  Ramp skin = ramp(k.main), belly = ramp(k.second), mark = ramp(k.accent);
  Strike st = strikeOf(cell);
  float ph = walkPhase(cell);
  bool toad = k.grade > 0;

  // One hop per loop; in the air the hind legs trail out behind.
  float hop = st.active ? 0.0f : std::max(0.0f, std::sin(ph));
  float rise = hop * 10;
  float lean = st.active ? st.pull * 3 - st.thrust * 4 : -hop * 2;
  float oy = -rise;

  // Far legs.
  p.ellipse(12 + lean, oy - 12, 10, 8, skin.deep);
  p.limb({6 + hop * 10, oy - 2 + hop * 2}, {-2 + hop * 18, oy - 1 + hop * 4}, 3, 2, skin.deep);
  p.limb({-10 + lean, oy - 14}, {-16 + lean - hop * 4, oy - 1}, 3, 2, skin.deep);
  p.layer();

  // Body: a low dome with the head forward.
  p.shaded(6 + lean, oy - 19, 20, 15, skin);
  p.shaded(-10 + lean, oy - 20, 15, 12, skin);
  p.ellipse(-6 + lean, oy - 10, 15, 7, belly.base);
  p.ellipse(-10 + lean, oy - 12, 8, 4, belly.light);
  // Throat sac swells as the cloud is gathered, spent as it is breathed out.
  float sac = st.active ? 3 + st.pull * 7 + st.thrust * 2 : 0;
  if (sac > 0) {
    p.shaded(-18 + lean, oy - 8, sac, sac * 0.8f, belly);
  }
  // Markings: spots for the frog, warts and glands for the toad.
  Rng rng(toad ? 7712 : 3301);
  int spots = toad ? 12 : 6;
  for (int i = 0; i < spots; ++i) {
    float x = rng.between(-12, 20), y = rng.between(-30, -16);
    if (toad) {
      p.circle(x + lean, oy + y, 1.8f, mark.base);
      p.dot(x + lean - 1, oy + y - 1, mark.light);
    } else {
      p.circle(x + lean, oy + y, 2.2f, skin.shade);
    }
  }
  // Mouth: a long closed line, or the jaw dropped wide with the cloud coming.
  float open = st.active ? st.thrust * 11 : 0;
  Pt corner{-5 + lean, oy - 16};
  if (open > 0.5f) {
    // Jaw dropped: gullet, tongue, the lower lip hanging.
    p.poly({{corner.x, corner.y}, {-27 + lean, oy - 21}, {-25 + lean, oy - 19 + open}, {-12 + lean, oy - 13 + open * 0.5f}},
           rgb(140, 34, 58));
    p.ellipse(-16 + lean, oy - 14 + open * 0.5f, 5, 2, rgb(226, 96, 120));
    p.limb({corner.x, corner.y + 1}, {-25 + lean, oy - 19 + open}, 1.5f, 1.5f, skin.shade);
    p.limb({corner.x, corner.y - 1}, {-27 + lean, oy - 21}, 1, 1, skin.deep);
  } else {
    Colour lip = outlineOf(skin.base);
    p.line({corner.x, corner.y}, {-16 + lean, oy - 16}, lip);
    p.line({-16 + lean, oy - 16}, {-25 + lean, oy - 19}, lip);
    p.dot(corner.x, corner.y - 1, lip);
    p.dot(-22 + lean, oy - 23, skin.deep);  // nostril
  }
  // Hind leg: big folded thigh, long foot flat on the ground (or kicked out).
  p.shaded(14 + lean, oy - 11, 11, 9, skin);
  Pt knee{6 + lean, oy - 5};
  Pt foot{-6 + hop * 20, oy - 1 + hop * 4};
  p.limb({14 + lean, oy - 8}, knee, 5, 4, skin.base);
  p.limb(knee, foot, 3.5f, 2.5f, skin.shade);
  for (int t = 0; t < 3; ++t) p.limb(foot, {foot.x - 5, foot.y - 1 + t * 1.5f}, 1.5f, 1.5f, skin.base);
  p.layer();

  // Front leg and the eye bump on top.
  Pt hand{-16 + lean - hop * 5, oy - 1};
  p.limb({-12 + lean, oy - 13}, hand, 3, 2.2f, skin.base);
  p.ellipse(hand.x - 2, hand.y, 3.5f, 1.5f, skin.light);
  Pt eye{-12 + lean, oy - 31};
  p.shaded(eye.x, eye.y, 7, 6, skin);
  if (toad) {
    p.ellipse(eye.x + 8, eye.y + 3, 6, 3, skin.shade);  // poison gland behind the eye
    p.dot(eye.x + 6, eye.y + 2, mark.base);
    p.dot(eye.x + 9, eye.y + 3, mark.base);
    p.box(eye.x - 7, eye.y - 5, 10, 2, skin.deep);       // scowling brow
  }
  p.circle(eye.x - 1, eye.y + 1, 4.2f, rgb(245, 230, 120));
  p.circle(eye.x - 1, eye.y + 1, 3.5f, k.eye);
  p.box(eye.x - 4, eye.y + 0.5f, 6, 1.2f, kInk);  // slit pupil
  p.dot(eye.x - 3, eye.y - 2, rgb(255, 255, 240));
  p.layer();

  // A few bubbles of gas escaping as the blow lands.
  if (st.thrust > 0.3f) {
    for (int i = 0; i < 4; ++i)
      p.circle(-28 - i * 5 + lean, oy - 20 - (i % 2) * 4 + i, 1.5f + (i % 3), mark.light);
    p.layer();
  }
}

void drawHopper(Painter& p, const Look& k, int cell) {
  Ramp fur = ramp(k.main), pale = ramp(k.second), mark = ramp(k.accent);
  Strike st = strikeOf(cell);
  float ph = walkPhase(cell) * 2;  // two hops per loop

  // Bounding gait: crouch (0) -> push off -> stretched in the air (1) -> land.
  float air = st.active ? 0 : std::max(0.0f, std::sin(ph));
  float crouch = st.active ? st.pull : std::max(0.0f, -std::sin(ph)) * 0.6f;
  float lunge = st.active ? st.thrust : 0;
  float oy = -air * 12 + crouch * 4;
  float ox = -lunge * 12;
  float stretch = air + lunge;

  // Far legs.
  p.limb({10 + ox, oy - 10}, {18 + ox + stretch * 8, oy - 2 + stretch * 2}, 3, 2, fur.deep);
  p.limb({-12 + ox, oy - 14}, {-16 + ox - stretch * 10, oy - 3 - stretch * 4}, 2.5f, 2, fur.deep);
  p.layer();

  // Body: heavy haunch behind, chest in front; stretched out while airborne.
  float tailX = 22 + ox + stretch * 2;
  p.shaded(tailX, oy - 22 + crouch * 2, 5, 5, pale);
  p.shaded(10 + ox, oy - 16, 14 + stretch * 2, 13 - crouch * 2, fur);
  p.shaded(-4 + ox - stretch * 3, oy - 20 - stretch * 2, 14, 11, fur);
  p.ellipse(-8 + ox - stretch * 3, oy - 14 - stretch * 2, 8, 5, pale.base);
  if (k.grade == 0) {
    // Crescent moon on the flank.
    p.circle(8 + ox, oy - 20, 5, mark.base);
    p.circle(10 + ox, oy - 21.5f, 4.2f, fur.base);
  } else {
    // Darker saddle stripes.
    for (int i = 0; i < 3; ++i) p.limb({4 + ox + i * 5, oy - 27}, {6 + ox + i * 5, oy - 19}, 1.2f, 0.6f, fur.deep);
  }
  // Hind leg: thigh plus a long foot that pushes off.
  p.shaded(12 + ox, oy - 10, 9, 8, fur);
  Pt heel{14 + ox + stretch * 6, oy - 3 + stretch * 2};
  Pt toe{2 + ox + stretch * 14, oy - 1 + stretch * 6};
  p.limb({12 + ox, oy - 8}, heel, 4, 3, fur.base);
  p.limb(heel, toe, 3, 2.5f, pale.shade);
  p.layer();

  // Head with long ears swept back, farther back the faster it goes.
  Pt head{-18 + ox - stretch * 5, oy - 30 - stretch * 2 + crouch * 4};
  float sweep = 6 + stretch * 8 + crouch * 4;
  p.limb({head.x + 4, head.y - 6}, {head.x + 6 + sweep, head.y - 24 + sweep * 0.6f}, 3.4f, 2.2f, fur.shade);
  p.shaded(head.x, head.y, 9, 8, fur);
  p.ellipse(head.x - 6, head.y + 3, 5, 4, pale.base);  // muzzle
  p.dot(head.x - 10, head.y + 1, rgb(220, 110, 130));  // nose
  p.eye(head.x - 2, head.y - 1, 2.4f, k.eye, k.grade > 0);
  float earTip = head.x + 2 + sweep;
  p.limb({head.x + 1, head.y - 6}, {earTip, head.y - 26 + sweep * 0.6f}, 3.8f, 2.4f, fur.base);
  p.limb({head.x + 1.5f, head.y - 9}, {earTip - 0.5f, head.y - 23 + sweep * 0.6f}, 1.6f, 1, pale.shade);
  if (k.grade == 1) {
    // Dusk hopper: short curved horns.
    p.limb({head.x - 2, head.y - 7}, {head.x - 6, head.y - 13}, 2, 1.2f, mark.light);
    p.limb({head.x - 6, head.y - 13}, {head.x - 4, head.y - 17}, 1.2f, 0.6f, mark.light);
  } else if (k.grade >= 2) {
    // Giant hopper: branching antlers.
    Colour bone = mark.light;
    p.limb({head.x - 1, head.y - 7}, {head.x - 8, head.y - 20}, 2.2f, 1.4f, bone);
    p.limb({head.x - 5, head.y - 14}, {head.x - 13, head.y - 16}, 1.4f, 0.8f, bone);
    p.limb({head.x - 8, head.y - 20}, {head.x - 6, head.y - 26}, 1.4f, 0.7f, bone);
    p.limb({head.x - 8, head.y - 20}, {head.x - 14, head.y - 24}, 1.2f, 0.7f, bone);
  }
  if (lunge > 0.3f || k.grade > 0) {
    // Bared teeth: always for the stronger hoppers, wide open in the lunge.
    float open = lunge * 4;
    p.poly({{head.x - 10, head.y + 4}, {head.x - 3, head.y + 4}, {head.x - 8, head.y + 6 + open}}, rgb(120, 30, 50));
    p.dot(head.x - 9, head.y + 5, rgb(250, 250, 240));
    p.dot(head.x - 6, head.y + 5, rgb(250, 250, 240));
  }
  // Front paws: tucked while hopping, claws out in the lunge.
  Pt paw{-14 + ox - stretch * 10, oy - 3 - stretch * 6 - lunge * 8};
  p.limb({-8 + ox - stretch * 2, oy - 15}, paw, 3, 2.4f, fur.base);
  if (lunge > 0.3f)
    for (int t = 0; t < 3; ++t) p.line({paw.x - 1, paw.y - 1 + t}, {paw.x - 5, paw.y - 2 + t * 2}, rgb(250, 245, 230));
  p.layer();
}

void drawWolf(Painter& p, const Look& k, int cell) {
  Ramp fur = ramp(k.main), pale = ramp(k.second), mark = ramp(k.accent);
  Strike st = strikeOf(cell);
  float ph = walkPhase(cell) * 2;  // two strides per loop
  bool dire = k.grade > 0;

  float crouch = st.active ? st.pull : 0;
  float lunge = st.active ? st.thrust : 0;
  float ox = crouch * 5 - lunge * 7;
  float oy = crouch * 4 - lunge * 3 + (st.active ? 0 : -std::fabs(std::cos(ph)) * 1.5f);

  // Trot: diagonal pairs swing together.
  auto foot = [&](float baseX, float phase) -> Pt {
    if (st.active) {
      float reach = baseX < 0 ? -lunge * 10 + crouch * 3 : lunge * 8;
      return {baseX + reach, lunge > 0.5f && baseX < 0 ? -4.0f : 0.0f};
    }
    float s = std::sin(ph + phase);
    return {baseX - s * 9, -std::max(0.0f, std::cos(ph + phase)) * 5};
  };
  auto leg = [&](float hipX, float hipY, Pt f, bool front, Colour c, Colour paw) {
    Pt hip{hipX + ox, hipY + oy};
    if (front) {
      p.bent(hip, f, -2, 3.4f, 2.6f, 2.2f, c);
    } else {
      // Hind legs bend backwards at the hock.
      Pt hock{hip.x + 6, (hip.y + f.y) * 0.5f + 4};
      p.limb(hip, hock, 4.5f, 2.6f, c);
      p.limb(hock, f, 2.4f, 2.2f, c);
    }
    p.ellipse(f.x - 1.5f, f.y - 1.5f, 3.5f, 2, paw);
  };

  // Far legs and tail.
  leg(-14, -30, foot(-16, kPi), true, fur.deep, fur.deep);
  leg(18, -30, foot(16, 0), false, fur.deep, fur.deep);
  p.layer();

  // Tail streams out behind; bristles up during the crouch.
  float wag = st.active ? -crouch * 6 : std::sin(ph) * 2;
  p.limb({26 + ox, -34 + oy}, {40 + ox, -30 + oy + wag}, 4, 5, fur.shade);
  p.limb({38 + ox, -30 + oy + wag}, {46 + ox, -24 + oy + wag}, 5, 2, fur.base);
  p.dot(46 + ox, -24 + oy + wag, pale.light);
  // Body: deep chest, lean belly, haunch.
  p.shaded(18 + ox, -32 + oy, 13, 11, fur);
  p.shaded(2 + ox, -32 + oy, 20, 10, fur);
  p.shaded(-14 + ox, -33 + oy, 13, 13, fur);
  p.ellipse(-16 + ox, -26 + oy, 8, 7, pale.base);  // pale chest ruff
  p.ellipse(4 + ox, -24 + oy, 12, 3, pale.shade);   // belly
  // Mane along the neck and back: shaggier and spiked for the dire wolf.
  int spikes = dire ? 8 : 5;
  for (int i = 0; i < spikes; ++i) {
    float x = -18 + i * 5.0f + ox, y = -44 + oy + i * 0.6f;
    float h = (dire ? 7 : 4) + crouch * 3 - i * 0.3f;
    p.poly({{x - 3, y + 3}, {x + 3, y + 3}, {x + 3.5f, y - h}}, i % 2 ? fur.shade : fur.base);
  }
  p.layer();

  // Near legs.
  leg(-12, -28, foot(-14, 0), true, fur.base, fur.light);
  leg(20, -28, foot(18, kPi), false, fur.base, fur.light);
  if (lunge > 0.5f) {
    Pt paw = foot(-14, 0);
    for (int t = 0; t < 3; ++t) p.dot(paw.x - 4, paw.y - 2 + t, rgb(245, 240, 230));
  }
  p.layer();

  // Head: skull, long snout, pointed ears; jaws part in the lunge.
  float headLift = lunge * 4 - crouch * 6;
  Pt head{-30 + ox - lunge * 3, -42 + oy - headLift};
  float gape = lunge * 7 + crouch * 1.5f;
  p.poly({{head.x + 4, head.y - 6}, {head.x + 10, head.y - 7}, {head.x + 6, head.y - 18}}, fur.shade);  // far ear
  // Lower jaw first so the upper one overlaps it.
  p.poly({{head.x, head.y + 3}, {head.x - 14, head.y + 4 + gape}, {head.x - 13, head.y + 7 + gape}, {head.x + 2, head.y + 8}},
         fur.shade);
  if (gape > 1) {
    p.poly({{head.x - 1, head.y + 2}, {head.x - 14, head.y + 1}, {head.x - 14, head.y + 4 + gape}}, rgb(130, 30, 50));
    for (int t = 0; t < 3; ++t) {
      p.dot(head.x - 12 + t * 3, head.y + 2, rgb(250, 248, 236));
      p.dot(head.x - 12 + t * 3, head.y + 2 + gape, rgb(250, 248, 236));
    }
  }
  p.shaded(head.x, head.y, 10, 8, fur);
  p.poly({{head.x - 4, head.y - 3}, {head.x - 17, head.y}, {head.x - 17, head.y + 3}, {head.x - 2, head.y + 5}}, fur.base);
  p.poly({{head.x - 6, head.y + 1}, {head.x - 17, head.y + 1.5f}, {head.x - 17, head.y + 3}, {head.x - 4, head.y + 5}},
         pale.base);
  p.circle(head.x - 17, head.y + 0.5f, 1.6f, kInk);  // nose
  p.poly({{head.x + 2, head.y - 5}, {head.x + 8, head.y - 5}, {head.x + 4, head.y - 17}}, fur.base);  // near ear
  p.poly({{head.x + 3.5f, head.y - 6}, {head.x + 6, head.y - 6}, {head.x + 4.5f, head.y - 12}}, mark.shade);
  p.box(head.x - 7, head.y - 4, 7, 1.2f, fur.deep);  // brow
  p.eye(head.x - 4, head.y - 2, 1.8f, k.eye, true);
  if (dire) {
    // Scar across the muzzle and a fang that always shows.
    p.line({head.x - 2, head.y - 6}, {head.x - 8, head.y + 2}, mark.base);
    p.poly({{head.x - 11, head.y + 4}, {head.x - 9, head.y + 4}, {head.x - 10, head.y + 7}}, rgb(250, 248, 236));
  }
  p.layer();
}

}  // namespace gen::art
