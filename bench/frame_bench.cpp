// Figures of the platform layer: one busy rendered frame, start-up to the
// first loading-screen frame, and the peak memory of a short headless run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/platform.h"
#include "shell/startup.h"

namespace {

using morvu::Framebuffer;
using morvu::PictureView;

std::vector<uint32_t> pattern(int w, int h, bool holes) {
  std::vector<uint32_t> px(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px[size_t(y) * w + x] = (holes && ((x / 8 + y / 8) % 3 == 0)) ? 0 : uint32_t((x * 7) << 16 | (y * 5) << 8 | 0x40);
  return px;
}

// Two opaque and two colour-keyed full-screen blits, a full-screen alpha box,
// 40 keyed 128 x 128 sprites (10 mirrored), 5 stretched to 256 x 256,
// 5 rotated, 60 glyphs of 32 x 32 and 3 lines of text.
void BM_BusyFrame(benchmark::State& state) {
  morvu::PlatformOptions o;
  o.headless = true;
  o.root = "/nonexistent";
  morvu::Platform dx(o);
  dx.DxLib_Init();
  Framebuffer& fb = dx.framebuffer();
  auto sky = pattern(640, 480, false), strip = pattern(640, 480, true);
  auto sprite = pattern(128, 128, true), glyph = pattern(32, 32, true);
  PictureView skyV{sky.data(), 640, 640, 480}, stripV{strip.data(), 640, 640, 480};
  PictureView spriteV{sprite.data(), 128, 128, 128}, glyphV{glyph.data(), 32, 32, 32};
  dx.SetFontSize(16);
  for (auto _ : state) {
    fb.draw(0, 0, &skyV, false, false);
    fb.draw(-320, 0, &skyV, false, false);
    fb.draw(0, 0, &stripV, true, false);
    fb.draw(-100, 0, &stripV, true, false);
    fb.setBlend(Framebuffer::kAlpha, 64);
    fb.box(0, 0, 640, 480, 0, true);
    fb.setBlend(Framebuffer::kNone, 0);
    for (int i = 0; i < 40; ++i) fb.draw((i * 53) % 560 - 20, (i * 37) % 400, &spriteV, true, i < 10);
    for (int i = 0; i < 5; ++i) fb.drawStretched(i * 100, 100, i * 100 + 256, 356, &spriteV, true);
    for (int i = 0; i < 5; ++i) fb.drawRotated(100 + i * 100, 300, 1.0, 0.3 * i, &spriteV, true, false);
    for (int i = 0; i < 60; ++i) fb.draw((i % 20) * 16, 400 + (i / 20) * 20, &glyphV, true, false);
    dx.DrawFormatString(10, 10, 0xFFFFFF, "HP %d / %d", 123, 456);
    dx.DrawFormatString(10, 30, 0xFFFFFF, "所持金 %d G", 98765);
    dx.DrawFormatString(10, 50, 0xFFFFFF, "Now Loading...");
    benchmark::DoNotOptimize(fb.pixels());
  }
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

int runHeadless(long frames) {
  std::string framesText = std::to_string(frames);
  std::string root = MORVU_BENCH_GAME_DIR;
  std::vector<std::string> args = {"morvu",  "--headless", "--skip-title", "--root", root, "--frames", framesText,
                                   "--save-dir", "/tmp/morvu_bench_saves"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return morvu::runProgram(int(argv.size()), argv.data());
}

// Start-up (kit, configuration, every shared picture) up to the first loading-screen frame.
void BM_StartToFirstLoadingFrame(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(runHeadless(1));
}
BENCHMARK(BM_StartToFirstLoadingFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// A whole loading screen headless; reports the process's peak resident memory.
void BM_HeadlessLoadingRunPeakMemory(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(runHeadless(300));
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_HeadlessLoadingRunPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
