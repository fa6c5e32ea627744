// Figures of stage changes and of showing a frame: the exit frame of a stage's
// first visit (with the pictures of the stages next door decoded ahead, and
// without), the decoded pictures held after visiting every stage, and the
// present path of a window.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/platform.h"
#include "play/play_loop.h"
#include "shell/assets.h"
#include "shell/game.h"
#include "world/stage.h"
#include "world/stage_catalogue.h"

namespace {

using namespace morvu;

std::vector<int> nextStages(const Game& g) {
  std::vector<int> out;
  for (const EdgeExit& e : g.world.exits)
    if (e.enabled && stageInfo(e.targetStage)) out.push_back(e.targetStage);
  for (const DoorSlot& d : g.world.doors)
    if (d.active && stageInfo(d.targetStage)) out.push_back(d.targetStage);
  return out;
}

struct Tour {
  std::vector<double> firstVisitMs;
  std::vector<bool> seen = std::vector<bool>(kStages.size() + 1);
};

// Walks every stage reachable from `id` through its exits and doors, depth
// first, timing the stage load of each first visit. Between two changes the
// player spends at least the fade-in in a stage; here the prefetch is simply
// let finish.
void walk(Platform& dx, Game& g, int id, Tour& tour) {
  tour.seen[size_t(id)] = true;
  for (int next : nextStages(g)) {
    if (tour.seen[size_t(next)]) continue;
    dx.finishPrefetching();
    auto start = std::chrono::steady_clock::now();
    loadStage(g, next);
    tour.firstVisitMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    walk(dx, g, next, tour);
    dx.finishPrefetching();
    loadStage(g, id);
  }
}

void BM_FirstVisitExitFrame(benchmark::State& state) {
  const bool ahead = state.range(0) != 0;
  Tour tour;
  size_t decoded = 0;
  for (auto _ : state) {
    PlatformOptions o;
    o.headless = true;
    o.root = MORVU_BENCH_GAME_DIR;
    o.prefetch = ahead;
    Platform dx(o);
    dx.DxLib_Init();
    auto g = std::make_unique<Game>(dx);
    loadImageBank(dx, g->img);
    startNewGame(*g);
    tour = Tour{};
    walk(dx, *g, g->world.stageId, tour);
    dx.finishPrefetching();
    decoded = dx.decodedPictureBytes();
  }
  std::vector<double>& t = tour.firstVisitMs;
  std::sort(t.begin(), t.end());
  double sum = 0;
  for (double v : t) sum += v;
  state.counters["visits"] = double(t.size());
  state.counters["mean_ms"] = t.empty() ? 0 : sum / double(t.size());
  state.counters["median_ms"] = t.empty() ? 0 : t[t.size() / 2];
  state.counters["max_ms"] = t.empty() ? 0 : t.back();
  state.counters["decoded_MB_after_all"] = double(decoded) / double(1 << 20);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_FirstVisitExitFrame)->Arg(1)->Arg(0)->ArgName("ahead")->Unit(benchmark::kMillisecond)->Iterations(1);

// One present of the 640 x 480 frame into a window (needs a display: run it
// under Xvfb, as tools/measure-window.sh does); skipped without one.
void BM_Present(benchmark::State& state) {
  PlatformOptions o;
  o.root = MORVU_BENCH_GAME_DIR;
  o.scale = int(state.range(0));
  Platform dx(o);
  if (dx.DxLib_Init() != 0) {
    state.SkipWithError("no display");
    return;
  }
  dx.setVsync(false);
  dx.framebuffer().box(0, 0, 640, 480, Platform::GetColor(40, 80, 120), true);
  for (auto _ : state) {
    dx.ProcessMessage();
    dx.presentNow();
  }
}
BENCHMARK(BM_Present)->Arg(1)->Arg(2)->ArgName("scale")->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
