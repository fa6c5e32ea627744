// Moving the heroine each play frame: walking, crouching, the variable jump,
// steering in the air, ladders, the camera mode, and the fall into a pit.
#pragma once
#include <cstdint>

#include "play/heroine.h"
#include "world/stage_rules.h"

namespace morvu {

struct Game;

constexpr float kJumpLaunch = -2.95f;  // px/frame
constexpr float kGravity = 0.036f;     // px/frame per frame
constexpr float kFallCap = 3.0f;       // px/frame
// A jump pressed this many frames after she walked off an edge still launches
// (80 ms: she has fallen 4.6 px by then, her jump's height is 121 px).
constexpr int kCoyoteFrames = 16;
// A jump pressed this many frames before she lands fires on landing (100 ms).
constexpr int kJumpBufferFrames = 20;
// After a hit that hurts, no enemy can hurt her for this many frames (0.75 s).
constexpr int kHitRecoveryFrames = 150;
constexpr float kScreenCentreX = 320;  // her screen x while the view scrolls
constexpr float kPitLine = 544;        // y below which she has left the stage

// True when no skill is in its casting window: actions need it.
bool skillsReleased(const Heroine& h);

// One frame of movement with the action starts (menu closed).
void updateHeroine(Game& game);
// The fall into a pit: the penalty and the reload of the current stage at
// the entry it was entered by. True when she fell (the frame ends).
bool checkPit(Game& game);

}  // namespace morvu
