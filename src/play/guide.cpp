/*
 * Tells the player where to go. Stage numbers map to regions through stageRegion. The next goal is
 * the first required boss in kBosses not marked beaten, turned into a text through kGoals.
 * noteStageEntered arms a frame countdown whenever she enters a new region. drawRegionSigns shows
 * that region's name fading out at the top of the screen and a sign above each active door leading
 * to another region. drawMapPage lists, for each region, stages seen, lords beaten, the way in and
 * any level warning.
 */
#include "play/guide.h"

#include <algorithm>
#include <cstdio>

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/texts.h"
#include "world/stage_catalogue.h"

namespace morvu {
namespace {

constexpr int32_t kBannerFrames = 600;   // 3 s of 5 ms frames: the name on entering a region
constexpr int32_t kBannerFadeFrames = 100;
constexpr int kBannerY = 96;             // below the HP, SP and level lines
constexpr int kSignRise = 96;            // pixels from a door's centre up to its sign

// Maps a boss kind number to its goal text; a kind without an entry falls back to the ending-door
// goal in objectiveOf.
struct BossGoal {
  int kind;
  Txt goal;
};
constexpr BossGoal kGoals[] = {
    {31, Txt::GoalBatLord},    {19, Txt::GoalCryptLord},    {18, Txt::GoalMandrake},
    {0, Txt::GoalMarshGiant},  {38, Txt::GoalSkeletonLord}, {41, Txt::GoalWolfLord},
};

constexpr Txt kRegionNames[kRegionCount] = {Txt::RegionFields, Txt::RegionUnderground, Txt::RegionCoast,
                                            Txt::RegionSnowfields};
constexpr Txt kRegionWays[kRegionCount] = {Txt::WayFields, Txt::WayUnderground, Txt::WayCoast,
                                           Txt::WaySnowfields};

uint32_t white() { return Platform::GetColor(255, 255, 255); }
uint32_t gold() { return Platform::GetColor(255, 224, 96); }
uint32_t warning() { return Platform::GetColor(255, 128, 96); }

// Counts the bytes up to the terminator and asks the platform for the drawn width of exactly those
// bytes.
int textWidth(Game& g, const char* text) {
  int bytes = 0;
  while (text[bytes] != '\0') ++bytes;
  return g.dx.GetDrawStringWidth(text, bytes);
}

void drawCentred(Game& g, const char* text, int cx, int y, uint32_t colour) {
  g.dx.DrawString(cx - textWidth(g, text) / 2, y, text, colour);
}

// "for the strong (LV n+)" when she is below the region's first lord.
bool dangerText(Game& g, Region region, char* out, size_t size) {
  const int level = dangerLevel(g.heroine, region);
  if (level == 0) return false;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  // The translated text is the format string, taking the level as its one number; output is cut to
  // `size` bytes.
  std::snprintf(out, size, tr(g, Txt::ForTheStrong), level);
#pragma GCC diagnostic pop
  return true;
}

// A name with its danger under it, in a dark band centred on cx.
void drawSign(Game& g, Region region, int cx, int y, int alpha) {
  const char* name = tr(g, regionName(region));
  char danger[64];
  const bool risky = dangerText(g, region, danger, sizeof danger);
  // The band is 24 pixels wider than the longer line, and 20 pixels taller when there is a danger
  // line.
  const int width = std::max(textWidth(g, name), risky ? textWidth(g, danger) : 0) + 24;
  // The band is drawn at three quarters of the text's alpha, so at full alpha 255 it is 191.
  g.dx.SetDrawBlendMode(1, alpha * 3 / 4);
  g.dx.DrawBox(cx - width / 2, y - 6, cx + width / 2, y + (risky ? 44 : 24), Platform::GetColor(0, 0, 0), 1);
  g.dx.SetDrawBlendMode(alpha < 255 ? 1 : 0, alpha);
  drawCentred(g, name, cx, y, gold());
  if (risky) drawCentred(g, danger, cx, y + 20, warning());
  // Resets blending so later drawing is not faded.
  g.dx.SetDrawBlendMode(0, 0);
}

}  // namespace

Region regionOfStage(int stage) { return stageRegion(stage); }

int stagesInRegion(Region region) {
  return int(std::count_if(kStages.begin(), kStages.end(),
                           [&](const StageInfo& s) { return regionOfStage(s.id) == region; }));
}

Txt regionName(Region region) { return kRegionNames[size_t(region)]; }

const Boss* nextBoss(const Progress& progress) {
  for (const Boss& b : kBosses)
    if (b.required && !bossBeaten(progress, b.kind)) return &b;
  return nullptr;
}

Txt objectiveOf(const Progress& progress) {
  const Boss* next = nextBoss(progress);
  if (next == nullptr) return Txt::GoalEndingDoor;
  for (const BossGoal& goal : kGoals)
    if (goal.kind == next->kind) return goal.goal;
  return Txt::GoalEndingDoor;
}

int dangerLevel(const Heroine& h, Region region) {
  for (const Boss& b : kBosses)
    if (b.region == region) return h.stats.level < b.expectedLevel ? b.expectedLevel : 0;
  return 0;
}

void noteStageEntered(Game& g) {
  const int stage = g.world.stageId;
  g.heroine.visited.mark(stage);
  PlayState& p = g.play;
  const int8_t region = int8_t(regionOfStage(stage));
  // Entering another stage of the same region leaves the banner as it is; a region change restarts
  // it at 600 frames.
  if (region != p.shownRegion) {
    p.shownRegion = region;
    p.regionBanner = kBannerFrames;
  }
}

void drawRegionSigns(Game& g) {
  PlayState& p = g.play;
  const WorldState& w = g.world;
  const Region here = regionOfStage(w.stageId);
  for (const DoorSlot& d : w.doors) {
    if (d.active != 1) continue;
    const Region beyond = regionOfStage(d.targetStage);
    // The sign sits at the door's stage x minus the camera, 96 pixels above its centre; doors that
    // stay in this region get none.
    if (beyond != here) drawSign(g, beyond, int(d.x - w.cameraX), int(d.y) - kSignRise, 255);
  }
  if (p.regionBanner <= 0) return;
  // Alpha stays 255 until fewer than 100 frames are left, then falls linearly: at 50 frames left
  // it is 127.
  drawSign(g, here, 320, kBannerY, std::min(255, p.regionBanner * 255 / kBannerFadeFrames));
  // The countdown holds while a menu is open, so the banner waits behind a pause.
  if (p.menuState == MenuState::None) p.regionBanner -= 1;
}

void drawMapPage(Game& g) {
  const Progress& progress = g.heroine.stats.progress;
  g.dx.DrawBox(40, 40, 600, 440, Platform::GetColor(0, 0, 48), 1);
  g.dx.DrawBox(40, 40, 600, 440, white(), 0);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  int y = 64;
  for (int r = 0; r < kRegionCount; ++r) {
    const Region region = Region(r);
    int seen = 0, lords = 0, beaten = 0;
    for (const StageInfo& s : kStages)
      if (regionOfStage(s.id) == region && g.heroine.visited.has(s.id)) ++seen;
    for (const Boss& b : kBosses)
      if (b.region == region && b.required) ++lords, beaten += bossBeaten(progress, b.kind) ? 1 : 0;
    const bool here = regionOfStage(g.world.stageId) == region;
    g.dx.DrawString(64, y, tr(g, kRegionNames[r]), here ? gold() : white());
    g.dx.DrawFormatString(360, y, white(), tr(g, Txt::PauseMapStages), seen, stagesInRegion(region));
    if (lords > 0) g.dx.DrawFormatString(480, y, white(), tr(g, Txt::PauseMapLords), beaten, lords);
    g.dx.DrawString(80, y + 22, tr(g, kRegionWays[r]), Platform::GetColor(176, 176, 200));
    char danger[64];
    if (dangerText(g, region, danger, sizeof danger)) g.dx.DrawString(360, y + 22, danger, warning());
    y += 72;
  }
  g.dx.DrawFormatString(64, 360, gold(), tr(g, Txt::PauseMapNext), tr(g, objectiveOf(progress)));
#pragma GCC diagnostic pop
}

}  // namespace morvu
