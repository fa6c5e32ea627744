// Every stage loads the same way: the catalogue part, then its rows.
#include "enemies/enemy_spawn.h"
#include "shell/game.h"
#include "world/secrets.h"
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

// The far door of a shortcut is always there and opens it (its tag names the
// shortcut); the near one only once it is open.
void placeShortcutDoors(Game& g, int id) {
  const uint32_t opened = g.heroine.stats.progress.shortcutsOpened;
  const std::span<const Shortcut> shortcuts = worldShortcuts();
  for (size_t i = 0; i < shortcuts.size(); ++i) {
    const Shortcut& s = shortcuts[i];
    const DoorPlace far = doorPlace(s.farStage, s.farColumn, s.farFloorRow);
    const DoorPlace near = doorPlace(s.nearStage, s.nearColumn, s.nearFloorRow);
    const int slot = kShortcutDoorSlot + int(i);
    if (s.farStage == id)
      setDoor(g, slot, far.x, far.y, near.entryCameraX, near.entryY, s.nearStage, uint8_t(i + 1), 1,
              near.entryScreenX);
    else if (s.nearStage == id && bitSet(opened, int(i)))
      setDoor(g, slot, near.x, near.y, far.entryCameraX, far.entryY, s.farStage, 0, 1, far.entryScreenX);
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
  placeShortcutDoors(game, id);
  for (const Placement& p : s->enemies) spawnEnemy(game, kindIndex(p.kind), p.x, p.y);
  for (const StageExit& e : s->exits) setExit(game, e);
  return true;
}

}  // namespace morvu
