// Generator part "stages": copies the authored collision grids into the game
// directory and paints every named strip picture of every stage from its grid.
#include <cstdio>
#include <fstream>
#include <filesystem>
#include <sstream>
#include <string>

#include "context.h"
#include "platform/image_file.h"
#include "platform/paths.h"
#include "stage_art.h"
#include "world/stage_catalogue.h"
#include "world/tile_map.h"

namespace gen {

namespace {

constexpr int kStripWidth = 640;
constexpr int kReviewShrink = 2;

bool readGrid(const Context& ctx, const morvu::StageInfo& s, morvu::TileMap& map) {
  std::ifstream in(ctx.sourceDir + "/content/stages/" + std::to_string(s.id) + ".col", std::ios::binary);
  if (!in) return false;
  std::stringstream text;
  text << in.rdbuf();
  const std::string t = text.str();
  return morvu::readCollisionText(map, t.data(), t.size(), s.gridDigits) == morvu::kMapCells;
}

// Writes a strip as BMP only: the stage's contact sheet is its review picture.
bool writeStrip(Context& ctx, const std::string& gamePath, const Image& img) {
  std::string host = morvu::mapPath(ctx.gameDir, gamePath);
  auto slash = host.find_last_of('/');
  if (host.empty() || (slash != std::string::npos && !morvu::makeDirectories(host.substr(0, slash))) ||
      !morvu::writeCompactBmp(host, img.w, img.h, img.px.data()))
    return false;
  std::error_code ec;
  ctx.bytesWritten += long(std::filesystem::file_size(host, ec));
  ++ctx.filesWritten;
  return true;
}

// The strips side by side at half size over a sky blue, and below them the
// same with the grid drawn in: solid cells red, ladders blue, ladder tops cyan.
Image contactSheet(const Image& stage, const morvu::TileMap& map, int x0) {
  const int w = stage.w / kReviewShrink, h = stage.h / kReviewShrink;
  Image sheet(w, h * 2 + 6, rgb(60, 60, 64));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Colour c = stage.get(x * kReviewShrink, y * kReviewShrink);
      Colour sky = mix(rgb(120, 170, 230), rgb(200, 225, 245), float(y) / float(h));
      sheet.set(x, y, c ? c : sky);
      int sx = x0 + x * kReviewShrink, sy = y * kReviewShrink;
      int8_t cell = gridCell(map, sx / 32, sy / 32);
      Colour tint = cell == morvu::CellSolid ? rgb(230, 40, 40)
                    : cell == morvu::CellLadder ? rgb(40, 80, 240)
                    : cell == morvu::CellLadderTop ? rgb(40, 220, 230) : 0;
      Colour under = c ? c : sky;
      bool gridLine = (sx % 32 == 0) || (sy % 32 == 0);
      sheet.set(x, y + h + 6, tint ? mix(under, tint, 0.45f) : (gridLine ? mix(under, 0, 0.15f) : under));
    }
  for (int i = 1; i * kStripWidth < stage.w; ++i)
    for (int y = 0; y < h * 2 + 6; y += 2) sheet.set(i * kStripWidth / kReviewShrink, y, rgb(255, 255, 255));
  return sheet;
}

// The far regions' looks tried on grids at hand: rows of two strips each, at
// half size over a sky blue, labelled with the theme and the grid's stage.
bool writeRegionPreview(Context& ctx) {
  struct Trial {
    int gridStage, asStage, x0;
    const char* label;
  };
  const Trial trials[] = {{22, 30, 640, "CAVES ON STAGE 22"},  {3, 30, 1280, "CAVES ON STAGE 3"},
                          {3, 38, 1280, "COAST ON STAGE 3"},   {3, 43, 1280, "COAST WATER ON STAGE 3"},
                          {10, 43, 2560, "COAST WATER ON STAGE 10"}, {10, 57, 2560, "SNOW ON STAGE 10"},
                          {4, 60, 3200, "SNOW ON STAGE 4"}};
  const int w = 2 * kStripWidth / kReviewShrink, h = morvu::kMapRows * morvu::kCellSize / kReviewShrink;
  const int n = int(sizeof trials / sizeof trials[0]);
  Image sheet(w, n * (h + 12), rgb(60, 60, 64));
  for (int i = 0; i < n; ++i) {
    const morvu::StageInfo* s = morvu::stageInfo(trials[i].gridStage);
    morvu::TileMap map;
    if (!s || !readGrid(ctx, *s, map)) return false;
    Image stage = paintStage(map, trials[i].asStage, trials[i].x0, 2 * kStripWidth);
    limitTo256Colours(stage);
    const int top = i * (h + 12) + 10;
    drawLabel(sheet, 2, top - 8, trials[i].label, rgb(255, 255, 255));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Colour c = stage.get(x * kReviewShrink, y * kReviewShrink);
        sheet.set(x, top + y, c ? c : mix(rgb(120, 170, 230), rgb(200, 225, 245), float(y) / float(h)));
      }
  }
  return ctx.writeReview("region_themes.png", sheet);
}

}  // namespace

bool generateStages(Context& ctx) {
  for (const morvu::StageInfo& s : morvu::kStages) {
    const std::string grid = "content/stages/" + std::to_string(s.id) + ".col";
    if (!ctx.copyFile(grid, morvu::gridPath(s.id).c_str())) {
      std::fprintf(stderr, "morvu_gen: cannot copy %s\n", grid.c_str());
      return false;
    }
    morvu::TileMap map;
    if (!readGrid(ctx, s, map)) {
      std::fprintf(stderr, "morvu_gen: %s is not a complete grid\n", grid.c_str());
      return false;
    }
    const int x0 = s.firstStrip * kStripWidth;
    const int slots = s.lastStrip - s.firstStrip + 1;
    Image stage = paintStage(map, s.id, x0, slots * kStripWidth);
    // One palette for the whole stage: its strips are stored as 8-bit pictures.
    limitTo256Colours(stage);
    for (int i = 0; i < slots; ++i)
      if (!writeStrip(ctx, morvu::stripPath(s, s.firstStrip + i).c_str(), stage.crop(i * kStripWidth, 0, kStripWidth, stage.h)))
        return false;
    char name[32];
    std::snprintf(name, sizeof name, "stage_%02d.png", s.id);
    if (!ctx.writeReview(name, contactSheet(stage, map, x0))) return false;
  }
  return writeRegionPreview(ctx);
}

}  // namespace gen
