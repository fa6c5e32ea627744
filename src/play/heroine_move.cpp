#include "play/heroine_move.h"

#include <algorithm>

#include "play/heroine_attack.h"
#include "shell/game.h"
#include "world/camera.h"
#include "world/stage.h"
#include "world/tile_map.h"

namespace morvu {
namespace {

constexpr float kSteerLeft = 0.025f;   // air steering gained per frame holding left
constexpr float kSteerRight = 0.045f;  // ... holding right
constexpr float kSteerLimit = 2.0f;
constexpr float kAirDrag = 0.007f;     // px/frame lost per frame with no direction held

bool held(const Game& g, uint32_t bits) { return (g.pad.held & bits) != 0; }
bool pressed(const Game& g, uint32_t bits) { return (g.pad.pressed & bits) != 0; }

// Ready to act: not swinging and no skill in its casting window.
bool readyToAct(const Heroine& h) { return !h.attacking && skillsReleased(h); }

void leaveGround(Heroine& h, float vy) {
  h.vy = vy;
  h.airFrames = kCoyoteFrames + 1;
  h.jumpBuffer = 0;
  h.airState = 1;
  h.airSteer = 0;
  h.jumpCutEarly = 0;
  h.jumpCutLate = 0;
  h.crouching = 0;
}

void climb(Game& g) {
  Heroine& h = g.heroine;
  if (held(g, pad::kUp)) {
    h.stepY = -1;
    h.climbPhase += 1;
  }
  if (held(g, pad::kDown)) {
    h.stepY = +1;
    h.climbPhase -= 1;
  }
}

void walkOrCrouch(Game& g) {
  Heroine& h = g.heroine;
  // Right is tested last, so it wins when both are held.
  if (held(g, pad::kLeft) && readyToAct(h)) h.vx = -h.walkSpeed;
  if (held(g, pad::kRight) && readyToAct(h)) h.vx = +h.walkSpeed;
  if (held(g, pad::kDown)) {
    if (readyToAct(h)) h.crouching = 1;
  } else if (!h.attacking) {
    h.crouching = 0;
  }
}

void steerInAir(Game& g) {
  Heroine& h = g.heroine;
  bool left = held(g, pad::kLeft), right = held(g, pad::kRight);
  // Both blocks add the accumulator whichever key is held.
  if (h.vx > -h.walkSpeed) {
    if (left) h.airSteer -= kSteerLeft;
    h.airSteer = std::max(h.airSteer, -kSteerLimit);
    h.vx += h.airSteer;
  }
  if (h.vx < h.walkSpeed) {
    if (right) h.airSteer += kSteerRight;
    h.airSteer = std::min(h.airSteer, kSteerLimit);
    h.vx += h.airSteer;
  }
  if (!left && !right) {
    if (h.vx > 0) h.vx = std::max(0.0f, h.vx - kAirDrag);
    if (h.vx < 0) h.vx = std::min(0.0f, h.vx + kAirDrag);
  }
}

// A jump is forgiven both ways: pressed just after she walked off an edge it
// still launches, pressed just before she lands it fires on landing.
void jumpOrLetGo(Game& g) {
  Heroine& h = g.heroine;
  const bool jump = pressed(g, g.buttons.jump());
  if (h.airState == 0) {
    h.airFrames = 0;
    if ((jump || h.jumpBuffer > 0) && readyToAct(h)) leaveGround(h, kJumpLaunch);
    h.jumpBuffer = 0;
    return;
  }
  if (h.airState == 2) {
    h.jumpBuffer = 0;
    if (jump && readyToAct(h)) leaveGround(h, 0);
    return;
  }
  if (h.airFrames <= kCoyoteFrames) h.airFrames += 1;
  if (h.jumpBuffer > 0) h.jumpBuffer -= 1;
  if (!jump) return;
  if (h.airFrames <= kCoyoteFrames && readyToAct(h)) leaveGround(h, kJumpLaunch);
  else h.jumpBuffer = kJumpBufferFrames;
}

// Letting go of the jump button early adds extra shares of gravity while she
// rises, so a short press gives a low jump.
void cutJumpShort(Game& g) {
  Heroine& h = g.heroine;
  if (h.airState != 1) return;
  bool released = !held(g, g.buttons.jump());
  if (h.vy > -2 && h.vy < 0 && released && !h.jumpCutEarly) h.jumpCutEarly = 1;
  if (h.jumpCutEarly && h.vy > -2 && h.vy < 0) h.vy += kGravity;
  if (h.vy > -2.5f && h.vy < -1 && released && !h.jumpCutEarly) h.jumpCutLate = 1;
  if (h.jumpCutLate && h.vy > -3 && h.vy < 0) h.vy += kGravity;
}

void fall(Heroine& h) {
  if (h.airState == 2) return;
  h.vy = std::min(h.vy + kGravity, kFallCap);
  h.stepY = h.vy;
}

void moveWithCamera(Game& g) {
  Heroine& h = g.heroine;
  uint8_t code = chooseHeroineCameraCode(g);
  moveBox(g, h.x, h.y, h.vy, h.vx, h.stepY, kHeroineWidth, kHeroineHeight, h.airState, code, 0);
}

}  // namespace

bool skillsReleased(const Heroine& h) {
  return (!h.healActive || h.healTime > 150) && (h.blessingPhase != 1 || h.blessingTime > 150) &&
         (h.holyPhase != 1 || h.holyTime > 156);
}

void updateHeroine(Game& g) {
  Heroine& h = g.heroine;
  if (g.play.stopRequest) {
    h.vx = 0;
    h.stepY = 0;
    g.play.stopRequest = 0;
  }
  if (h.airState == 0 || h.airState == 2) h.vx = 0;
  h.stepY = 0;
  if (h.forcedStill) h.vx = 0;
  if (h.hurtTimer > 0) h.hurtTimer -= 1;

  h.walkSpeed = float(h.derived.AGI) / 170.0f + 1.2f;
  if (isWaterStage(g.world.stageId) && h.y > kWaterLine) h.walkSpeed /= 2;

  if (h.airState == 2) climb(g);
  if (h.airState == 0) {
    walkOrCrouch(g);
    startGroundActions(g);
  } else if (h.airState == 1) {
    startAirStrike(g);
    steerInAir(g);
  }
  jumpOrLetGo(g);
  cutJumpShort(g);
  h.forcedStill = 0;
  fall(h);
  moveWithCamera(g);

  if (h.vx > 0) h.facing = 0;
  if (h.vx < 0) h.facing = 1;
}

bool checkPit(Game& g) {
  Heroine& h = g.heroine;
  if (h.y <= kPitLine) return false;
  HeroineStats& s = h.stats;
  s.HP = std::max(1, s.HP - s.MHP / 2);
  s.SP = std::max(0, s.SP - s.MSP / 2);
  loadStage(g, g.world.stageId);
  return true;
}

}  // namespace morvu
