// morvu_gen: draws and synthesises the game's content into a game directory.
//   morvu_gen --out DIR [--review DIR] [--source DIR] [--only PART]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "context.h"

int main(int argc, char** argv) {
  gen::Context ctx;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    // A flag only matches when a value follows it. A trailing "--out" with nothing after it falls
    // through to the usage message and exit code 2.
    auto arg = [&](const char* name) { return std::strcmp(argv[i], name) == 0 && i + 1 < argc; };
    if (arg("--out")) ctx.gameDir = argv[++i];
    else if (arg("--review")) ctx.reviewDir = argv[++i];
    else if (arg("--source")) ctx.sourceDir = argv[++i];
    else if (arg("--only")) only = argv[++i];
    else {
      std::fprintf(stderr, "usage: morvu_gen --out DIR [--review DIR] [--source DIR] [--only PART]\n");
      return 2;
    }
  }
  if (ctx.gameDir.empty()) {
    std::fprintf(stderr, "morvu_gen: --out DIR is required\n");
    return 2;
  }
  // Parts run in table order. With --only, just the part of that name runs; a name that matches no
  // part runs nothing and still reports totals and exits 0.
  struct Part { const char* name; bool (*run)(gen::Context&); };
  const Part parts[] = {{"interface", gen::generateInterface}, {"heroine", gen::generateHeroine},
                        {"enemies", gen::generateEnemies},     {"illustrations", gen::generateIllustrations},
                        {"sounds", gen::generateSounds},
                        {"stages", gen::generateStages}};
  auto start = std::chrono::steady_clock::now();
  for (const Part& p : parts) {
    if (!only.empty() && only != p.name) continue;
    auto t0 = std::chrono::steady_clock::now();
    // The first part that fails ends the run with exit code 1, and the parts after it are not run.
    if (!p.run(ctx)) {
      std::fprintf(stderr, "morvu_gen: writing the %s content failed\n", p.name);
      return 1;
    }
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("morvu_gen: %-13s %.2f s\n", p.name, s);
  }
  double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The file and byte counts are whatever the parts added to ctx while writing.
  std::printf("morvu_gen: %d files, %.1f MB in %.2f s\n", ctx.filesWritten, ctx.bytesWritten / 1e6, total);
  return 0;
}
