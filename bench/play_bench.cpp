// Figures of the play loop: one frame's logic with drawing switched off, and
// one rendered frame, both in the stage with the most placed enemies.
#include <benchmark/benchmark.h>

#include <memory>

#include "enemies/enemy_groups.h"
#include "platform/platform.h"
#include "play/play_loop.h"
#include "shell/assets.h"
#include "shell/game.h"
#include "shell/pad.h"
#include "world/stage.h"
#include "world/stage_catalogue.h"
#include "world/tile_map.h"
#include "world/world_state.h"

namespace {

using namespace morvu;

int placedEnemies(const Game& g) {
  int n = 0;
  for (const EnemyGroup& group : g.enemies.groups)
    for (const EnemySlot& s : group.slots) n += s.state == SlotPlaced;
  return n;
}

int surfaceRow(const TileMap& map, int column) {
  for (int row = 0; row < kMapRows; ++row)
    if (map.at(column, row) != CellEmpty) return row;
  return kMapRows;
}

// The column nearest the middle of the view's range with ground and no pit
// for six cells each side, wider than her walk in the benchmarks.
int groundNearTheMiddle(const WorldState& w) {
  int first = w.cameraMinX / kCellSize + 16, last = (w.cameraMaxX + 640) / kCellSize - 16;
  int middle = (first + last) / 2;
  for (int d = 0; d <= middle - first; ++d)
    for (int column : {middle + d, middle - d}) {
      bool ground = true;
      for (int k = -6; k <= 6 && ground; ++k) ground = surfaceRow(w.map, column + k) < kMapRows;
      if (ground && surfaceRow(w.map, column) > 3) return column;
    }
  return middle;
}

// A game in the busiest stage, every placed enemy awake, the heroine standing
// on the ground in the middle of the stage.
struct BusyStage {
  explicit BusyStage(bool drawing) : dx(options()) {
    dx.DxLib_Init();
    dx.framebuffer().setDrawingOff(!drawing);
    g = std::make_unique<Game>(dx);
    loadImageBank(dx, g->img);
    startNewGame(*g);
    int most = -1;
    for (const StageInfo& info : kStages) {
      const int id = info.id;
      loadStage(*g, id);
      if (int n = placedEnemies(*g); n > most) {
        most = n;
        stage = id;
      }
    }
    loadStage(*g, stage);
    int column = groundNearTheMiddle(g->world);
    int row = surfaceRow(g->world.map, column);
    setPendingEntry(*g, column * kCellSize + kCellSize / 2 - 320, row * kCellSize - 80, 320);
    loadStage(*g, stage);
    for (EnemyGroup& group : g->enemies.groups)
      for (EnemySlot& s : group.slots)
        if (s.state == SlotPlaced) s.state = SlotActive;
    for (int i = 0; i < 300; ++i) frame(i);  // she lands, the stage fades in
  }

  static PlatformOptions options() {
    PlatformOptions o;
    o.headless = true;
    o.root = MORVU_BENCH_GAME_DIR;
    return o;
  }

  // Frame i of a walk that turns every 64 frames, so the view keeps scrolling
  // and she stays where she was.
  void frame(long i) {
    dx.ClearDrawScreen();
    // The enemies' hits would defeat her and reload the stage, putting them
    // back to sleep; the figure is of a stage full of awake enemies.
    g->heroine.stats.HP = g->heroine.stats.MHP;
    g->pad.sample((i / 64) % 2 ? pad::kLeft : pad::kRight);
    benchmark::DoNotOptimize(playOneFrame(*g));
  }

  Platform dx;
  std::unique_ptr<Game> g;
  int stage = 0;
};

void runFrames(benchmark::State& state, bool drawing) {
  BusyStage s(drawing);
  long i = 0;
  for (auto _ : state) s.frame(i++);
  state.counters["stage"] = s.stage;
  // All of them still awake: no fall or exit reloaded the stage.
  state.counters["active_enemies"] = countActiveEnemies(s.g->enemies);
}

void BM_PlayFrameLogic(benchmark::State& state) { runFrames(state, false); }
BENCHMARK(BM_PlayFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_PlayFrameRendered(benchmark::State& state) { runFrames(state, true); }
BENCHMARK(BM_PlayFrameRendered)->Unit(benchmark::kMicrosecond);

}  // namespace
