// Every stage loads the same way: the catalogue part, then its rows.
#include "enemies/enemy_spawn.h"
#include "shell/game.h"
#include "world/stage_rows.h"
#include "world/stage_setters.h"

namespace morvu {

namespace {

constexpr int32_t kKeepY = -1;  // every exit keeps the side's default arrival height

void setExit(Game& g, const StageExit& e) {
  switch (e.side) {
    case ExitTop: setExitTop(g, e.cameraX, kKeepY, e.targetStage, 1, e.screenX); break;
    case ExitBottom: setExitBottom(g, e.cameraX, kKeepY, e.targetStage, 1, e.screenX); break;
    case ExitLeft: setExitLeft(g, e.cameraX, kKeepY, e.targetStage, 1, e.screenX); break;
    case ExitRight: setExitRight(g, e.cameraX, kKeepY, e.targetStage, 1, e.screenX); break;
  }
}

}  // namespace

const StageRows* stageRows(int id) {
  for (auto rows : {fieldStageRows(), regionStageRows()})
    for (const StageRows& s : rows)
      if (s.id == id) return &s;
  return nullptr;
}

bool runStageLoader(Game& game, int id) {
  const StageRows* s = stageRows(id);
  if (!s) return false;
  setUpStageFromCatalogue(game, id);
  for (const ServiceSpot& p : s->spots) setServiceSpot(game, p.index, p.x, p.y);
  for (const StageDoor& d : s->doors)
    setDoor(game, d.slot, d.x, d.y, d.entryCameraX, d.entryY, d.targetStage, 0, 1, d.entryScreenX);
  for (const Placement& p : s->enemies) spawnEnemy(game, kindIndex(p.kind), p.x, p.y);
  for (const StageExit& e : s->exits) setExit(game, e);
  return true;
}

}  // namespace morvu
