/*
 * Keeps a table of sealed ways, each with the boss bits it needs, and answers whether a stage's
 * edge or door way is still sealed for a save's progress. holdAtSealedEdge, which runs before the
 * edge exits are tested, pins her inside a sealed left or right edge and shows why. drawGateSigns
 * draws braziers for the gates that carry a sign.
 */
#include "world/gates.h"

#include "platform/platform.h"
#include "shell/game.h"
#include "world/bosses.h"

namespace morvu {

namespace {

// Only the first gate has a sign; the others keep signX at 0.
constexpr Gate kGates[] = {
    {.stage = 60, .way = ExitRight,
     .needs = requiredBossesOf(Region::Underground) | requiredBossesOf(Region::Coast),
     .sealedText = Txt::PlaySealedArenas, .signX = 5008, .signGroundY = 352},
    {.stage = 71, .way = ExitRight, .needs = bossBit(38), .sealedText = Txt::PlaySealedLord},
    {.stage = 72, .way = kDoorWay + 0, .needs = bossBit(41), .sealedText = Txt::PlaySealedDoor},
};

constexpr float kScreenLeft = 0, kScreenRight = 640;
constexpr float kSealMargin = 14;        // half her width and one: she stays wholly in view
constexpr int kSealedNoticeFrames = 600; // 3 s

uint32_t colour(int r, int g, int b) { return Platform::GetColor(r, g, b); }

// A stone post with a fire bowl: lit once the region's lords have fallen.
void drawBrazier(Game& g, int x, int groundY, bool lit) {
  g.dx.DrawBox(x - 6, groundY - 40, x + 6, groundY, colour(90, 90, 100), 1);
  g.dx.DrawBox(x - 12, groundY - 48, x + 12, groundY - 40, colour(70, 70, 80), 1);
  if (!lit) return;
  // The flame top rises by 0 to 2 pixels and changes every 10 frames.
  const int flicker = (g.play.frameCounter / 10) % 3;
  g.dx.DrawBox(x - 9, groundY - 62 - flicker, x + 9, groundY - 48, colour(255, 120, 20), 1);
  g.dx.DrawBox(x - 5, groundY - 70 - flicker, x + 5, groundY - 52, colour(255, 230, 90), 1);
}

}  // namespace

const Gate* gateOn(int stage, int way) {
  for (const Gate& gate : kGates)
    if (gate.stage == stage && gate.way == way) return &gate;
  return nullptr;
}

bool waySealed(const Progress& progress, int stage, int way) {
  const Gate* gate = gateOn(stage, way);
  // The way stays sealed while any needed bit is missing: the stage 71 gate opens once bit 38 is
  // set.
  return gate && (progress.bossesBeaten & gate->needs) != gate->needs;
}

void showPlayNotice(Game& game, Txt text, int frames) {
  game.play.noticeText = uint16_t(text);
  game.play.noticeTimer = frames;
}

bool holdAtSealedEdge(Game& game) {
  Heroine& h = game.heroine;
  const WorldState& w = game.world;
  const Progress& progress = h.stats.progress;
  int way = -1;
  if (w.exits[ExitRight].enabled == 1 && h.x >= kScreenRight - kSealMargin) way = ExitRight;
  if (w.exits[ExitLeft].enabled == 1 && h.x <= kScreenLeft + kSealMargin) way = ExitLeft;
  if (way < 0 || !waySealed(progress, w.stageId, way)) return false;
  // She is pinned at x 626 or 14, inside the exit triggers at 640 and 0.
  h.x = way == ExitRight ? kScreenRight - kSealMargin : kScreenLeft + kSealMargin;
  const Txt why = gateOn(w.stageId, way)->sealedText;
  // While she keeps pushing against the edge, the notice restarts only after it has run out or
  // while another text is showing, so its 600 frames can count down.
  if (game.play.noticeTimer == 0 || game.play.noticeText != uint16_t(why)) showPlayNotice(game, why, kSealedNoticeFrames);
  return true;
}

void drawGateSigns(Game& game) {
  const WorldState& w = game.world;
  if (!kGatesEnforced) return;
  const Progress& progress = game.heroine.stats.progress;
  for (const Gate& gate : kGates) {
    if (gate.stage != w.stageId || gate.signX == 0) continue;
    // One fire for the underground, one for the coast.
    const int x = int(float(gate.signX) - w.cameraX);
    // Skips a sign whose first post is more than 40 pixels outside the view.
    if (x < -40 || x > 680) continue;
    drawBrazier(game, x, gate.signGroundY, regionCleared(progress, Region::Underground));
    drawBrazier(game, x + 40, gate.signGroundY, regionCleared(progress, Region::Coast));
  }
}

}  // namespace morvu
