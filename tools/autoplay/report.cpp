/*
 * Writes an autoplayed run's difficulty report into dir: a markdown table with one row per stage
 * visit and a totals line, then an 800 by 400 PNG of level and defeats against play frames. Canvas
 * is a white pixel buffer that drops any dot outside its bounds, and the X and Y lambdas map
 * frames and values into its margins.
 */
#include "report.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/image_file.h"
#include "play/items.h"

namespace morvu {
namespace {

constexpr int kWidth = 800, kHeight = 400;
constexpr int kLeft = 50, kRight = 770, kTop = 20, kBottom = 360;
// 60000 frames make five minutes, so 12000 play frames print as 1.0 min.
constexpr double kMinutesPerFrame = 5.0 / 60000.0;

struct Canvas {
  std::vector<uint32_t> px = std::vector<uint32_t>(size_t(kWidth * kHeight), 0xffffffu);
  void dot(int x, int y, uint32_t c) {
    if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) px[size_t(y * kWidth + x)] = c;
  }
  // Steps along the longer axis and draws each point in two rows, so lines are two pixels thick;
  // equal ends give a single point.
  void line(int x0, int y0, int x1, int y1, uint32_t c) {
    int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= n; ++i)
      for (int t = 0; t < 2; ++t)
        dot(x0 + (n ? (x1 - x0) * i / n : 0), y0 + (n ? (y1 - y0) * i / n : 0) + t, c);
  }
};

}  // namespace

std::string writeReport(const PlayerOutcome& o, const std::string& dir, const std::string& stem) {
  std::filesystem::create_directories(dir);
  char buf[256];
  std::string t = "| stage | arrival (min) | level | HP | money | weapon / armour / shield / accessory | frames | defeats | pits |\n";
  t += "|---:|---:|---:|---:|---:|---|---:|---:|---:|\n";
  for (const StageVisit& v : o.visits) {
    std::snprintf(buf, sizeof buf, "| %d | %.1f | %d | %d/%d | %d | %d / %d / %d / %d | %ld | %d | %d |\n", v.stage,
                  v.arrivalPlayFrame * kMinutesPerFrame, v.level, v.hp, v.mhp, v.money, v.weapon, v.armour, v.shield,
                  v.accessory, v.frames, v.defeats, v.pits);
    t += buf;
  }
  std::snprintf(buf, sizeof buf, "\n%ld play frames (%.1f min of play), level %d, %d defeats, %d pits.\n",
                o.playFrames, o.playFrames * kMinutesPerFrame, o.level, o.defeats, o.pits);
  t += buf;
  std::ofstream(dir + "/" + stem + "_difficulty.md") << t;

  // The plot: level in blue, defeats in red, stage arrivals as grey lines.
  Canvas c;
  // At least one, so X never divides by zero when no play frames were counted.
  long frames = std::max(1L, o.playFrames);
  int maxLevel = 1, maxDefeats = 1;
  for (const PlotPoint& p : o.plot) maxLevel = std::max(maxLevel, p.level), maxDefeats = std::max(maxDefeats, p.defeats);
  // One above the highest value so the top curve stays inside the frame: with a highest level of
  // 20, top is 21, Y(20) is 37, and only Y(21) reaches kTop at 20.
  int top = std::max(maxLevel, maxDefeats) + 1;
  auto X = [&](long f) { return kLeft + int((kRight - kLeft) * double(f) / double(frames)); };
  auto Y = [&](int v) { return kBottom - (kBottom - kTop) * v / top; };
  for (int v = 0; v <= top; v += std::max(1, top / 10)) c.line(kLeft, Y(v), kRight, Y(v), 0xe8e8e8u);
  for (const StageVisit& v : o.visits) c.line(X(v.arrivalPlayFrame), kTop, X(v.arrivalPlayFrame), kBottom, 0xb0b0b0u);
  c.line(kLeft, kBottom, kRight, kBottom, 0x000000u);
  c.line(kLeft, kTop, kLeft, kBottom, 0x000000u);
  for (size_t i = 1; i < o.plot.size(); ++i) {
    const PlotPoint &a = o.plot[i - 1], &b = o.plot[i];
    c.line(X(a.playFrame), Y(a.level), X(b.playFrame), Y(b.level), 0x2050d0u);
    // Defeats are drawn as steps: flat at the earlier count up to the later sample, then straight
    // up or down to the new count.
    c.line(X(a.playFrame), Y(a.defeats), X(b.playFrame), Y(a.defeats), 0xd03020u);
    c.line(X(b.playFrame), Y(a.defeats), X(b.playFrame), Y(b.defeats), 0xd03020u);
  }
  writePng(dir + "/" + stem + "_difficulty.png", kWidth, kHeight, c.px.data());
  return t;
}

}  // namespace morvu
