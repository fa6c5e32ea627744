// The heroine as a small skeleton: a pose is a handful of joint angles, and the
// figure is rebuilt from outlined body parts for every pose, so all cells of
// all three weapon sheets share one body, one palette and one line style.
#pragma once
#include "heroine_paint.h"

namespace gen::hero {

enum class Weapon { kMace, kBook, kKnuckles };

// Angles in degrees. Limbs: 0 hangs straight down, +90 points forward (the way she
// faces), 180 straight up. Elbows bend forward by `elbow`; knees bend backwards by `knee`.
struct Pose {
  float px = 0, py = 0;          // pelvis offset from its standing place (py ignored when grounded)
  float lean = 0, head = 0;      // torso tilt forward; head tilt forward on top of it
  float nearArm = 10, nearElbow = 20, farArm = -10, farElbow = 20;
  float nearHip = 5, nearKnee = 4, farHip = -5, farKnee = 4;
  float nearToe = 0, farToe = 0;  // foot angle, + points the toes down
  float wrist = 80;              // weapon direction relative to the near forearm
  float breath = 0;              // 0..1 lifts the chest and head a pixel
  float veil = 0;                // veil and hair swing back (+) or forward (-)
  float skirt = 0;               // flare of the skirt's hem
  float farGrip = 0;             // 1: the far hand holds the weapon too (two-handed)
  float prayer = 0;              // 1: both hands meet at (prayX, prayY) relative to the neck
  float prayX = 8, prayY = 12;
  float glow = 0;                // radius factor of the light between her hands, 0 none
  float eyesShut = 0;            // > 0.5 closes the eyes
};

Pose mixPose(const Pose& a, const Pose& b, float t);

// Joint positions of a posed figure (cell pixels), for effects that follow a limb.
struct Joints {
  Vec pelvis, neck, head;
  Vec nearShoulder, nearElbow, nearHand, farShoulder, farElbow, farHand;
  Vec nearHipJ, nearKneeJ, nearAnkle, farHipJ, farKneeJ, farAnkle;
  Vec nearToeTip, farToeTip;
  Vec weaponTip;  // mace head, far edge of the book, or the near fist
  float weaponAngle = 0;
};

// Joints of pose p with the pelvis resting place at `pelvis`, sizes times `scale`.
Joints solve(const Pose& p, Weapon w, Vec pelvis, float scale);

// Lowest point of her legs and boots (cell y), to stand the figure on the ground.
float lowestPoint(const Joints& j, const Pose& p, float scale);

// Draws the head of a side-view figure (hood, veil, face, hair).
void drawHead(Paint& paint, const Joints& j, const Pose& p, float scale);

// Draws the side view, facing right.
void drawSide(Paint& paint, const Pose& p, Weapon w, Vec pelvis, float scale);

// Draws her from behind on a ladder; phase 0..1 runs one full climbing cycle.
void drawClimb(Paint& paint, float phase, Weapon w, Vec pelvis, float scale);

// A small star of light rays where a punch or kick lands, pointing along dir.
void drawBurst(Paint& paint, Vec at, Vec dir, float size);

// A curved swoosh through the given points (oldest first), fading towards the old end.
void drawTrail(Paint& paint, const std::vector<Vec>& pts, float width);

}  // namespace gen::hero
