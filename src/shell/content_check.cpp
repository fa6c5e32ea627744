/*
 * Checks the content folder against the manifest and the stage catalogue, collecting one readable
 * line per problem instead of stopping at the first. Pictures must load through readBmp and, where
 * an expected size is given, match it in pixels. Sounds only need to parse as PCM WAV, and stage
 * grids only need to open. A picture shared by several stages or kinds is reported at most once.
 */
#include "shell/content_check.h"

#include <fstream>

#include "platform/image_file.h"
#include "platform/paths.h"
#include "platform/wav_file.h"
#include "shell/manifest.h"
#include "world/stage_catalogue.h"

namespace morvu {
namespace {

// A width of 0 or less skips the size comparison, so only existence and readability count; the
// loading picture is checked this way. Any reader error containing "missing" is shortened to just
// "missing".
void checkPicture(const std::string& root, const std::string& gamePath, int width, int height,
                  std::vector<std::string>& out) {
  Picture p;
  std::string error;
  if (!readBmp(mapPath(root, gamePath), p, &error)) {
    out.push_back(gamePath + ": " + (error.find("missing") != std::string::npos ? "missing" : error));
    return;
  }
  // The height is compared only together with the width, so a positive width with a zero height
  // would always report a mismatch.
  if (width > 0 && (p.width != width || p.height != height))
    out.push_back(gamePath + ": " + std::to_string(p.width) + " x " + std::to_string(p.height) + " pixels, expected " +
                  std::to_string(width) + " x " + std::to_string(height));
}

}  // namespace

std::vector<std::string> checkContent(const std::string& root) {
  std::vector<std::string> out;
  // The expected size comes from the sheet's grid: a sheet of 4 columns of 32-pixel cells must be
  // 128 pixels wide.
  for (const ImageFile& f : kImageFiles) checkPicture(root, f.path, f.columns * f.cellWidth, f.rows * f.cellHeight, out);
  for (int kind = 0; kind < kEnemyKinds; ++kind) {
    // Only a kind that owns its sheet checks it, so a sheet borrowed by other kinds is read once.
    // Every sheet is 6 by 3 cells of 128 pixels, which is 768 x 384.
    if (kSheetOwner[size_t(kind)] == kind) checkPicture(root, enemySheetPath(kind), 6 * 128, 3 * 128, out);
    checkPicture(root, illustrationPath(kind), 640, 480, out);
  }
  checkPicture(root, kLoadingPicture, 0, 0, out);
  for (const char* p : kTitlePictures) checkPicture(root, p, 640, 480, out);
  for (const char* s : kEffectFiles) {
    WavInfo info;
    if (!readWavInfo(mapPath(root, s), info)) out.push_back(std::string(s) + ": missing or not a PCM WAV file");
  }
  for (const char* s : kMusicFiles) {
    WavInfo info;
    if (!readWavInfo(mapPath(root, s), info)) out.push_back(std::string(s) + ": missing or not a PCM WAV file");
  }
  // Every stage's sky, named strips and grid; a picture shared by stages is checked once.
  std::vector<std::string> seen;
  // Returns true the first time a path is given and records it; each later call with the same path
  // returns false. The search is linear over all paths seen so far.
  auto once = [&](const std::string& path) {
    for (const std::string& s : seen)
      if (s == path) return false;
    seen.push_back(path);
    return true;
  };
  if (once(kBlackStrip)) checkPicture(root, kBlackStrip, 640, 480, out);
  for (const StageInfo& stage : kStages) {
    if (once(stage.sky)) checkPicture(root, stage.sky, 640, 480, out);
    for (int slot = stage.firstStrip; slot <= stage.lastStrip; ++slot) {
      std::string strip = stripPath(stage, slot).c_str();
      if (once(strip)) checkPicture(root, strip, 640, 480, out);
    }
    std::string grid = gridPath(stage.id).c_str();
    // Grids are not pictures: they are only opened, and their contents are not read.
    if (!std::ifstream(mapPath(root, grid)).good()) out.push_back(grid + ": missing");
  }
  return out;
}

}  // namespace morvu
