// The heroine as the defeat illustrations show her: fallen to her knees,
// head bowed, her weapon dropped on the ground before her.
#pragma once
#include "canvas.h"
#include "illustration_paint.h"

namespace gen::ill {

enum class Weapon { Mace, Book, Knuckles };

struct HeroinePose {
  float x = 170, groundY = 450;  // where her knees meet the ground
  float size = 1.1f;            // 1 is about 160 pixels tall
  bool facingLeft = false;      // she faces the creature
  bool slumped = false;         // sitting up, hands in her lap, rather than propped on one arm
  Weapon weapon = Weapon::Mace;
  float weaponGap = 0;          // extra distance of the dropped weapon, in her own units
  float weaponTilt = 0;         // radians; how the weapon came to rest
};

// Draws her, shaded and outlined in the scene's light, onto a transparent layer.
void drawKneelingHeroine(Image& layer, const HeroinePose& pose, const Mood& mood);

}  // namespace gen::ill
