#include "shell/content_check.h"

#include <fstream>

#include "platform/image_file.h"
#include "platform/paths.h"
#include "platform/wav_file.h"
#include "shell/manifest.h"

namespace morvu {
namespace {

void checkPicture(const std::string& root, const std::string& gamePath, int width, int height,
                  std::vector<std::string>& out) {
  Picture p;
  std::string error;
  if (!readBmp(mapPath(root, gamePath), p, &error)) {
    out.push_back(gamePath + ": " + (error.find("missing") != std::string::npos ? "missing" : error));
    return;
  }
  if (width > 0 && (p.width != width || p.height != height))
    out.push_back(gamePath + ": " + std::to_string(p.width) + " x " + std::to_string(p.height) + " pixels, expected " +
                  std::to_string(width) + " x " + std::to_string(height));
}

}  // namespace

std::vector<std::string> checkContent(const std::string& root) {
  std::vector<std::string> out;
  for (const ImageFile& f : kImageFiles) checkPicture(root, f.path, f.columns * f.cellWidth, f.rows * f.cellHeight, out);
  for (int kind = 0; kind < kEnemyKinds; ++kind) {
    if (kSheetOwner[size_t(kind)] == kind) checkPicture(root, enemySheetPath(kind), 6 * 128, 3 * 128, out);
    checkPicture(root, illustrationPath(kind), 640, 480, out);
  }
  checkPicture(root, kLoadingPicture, 0, 0, out);
  for (const char* s : kEffectFiles) {
    WavInfo info;
    if (!readWavInfo(mapPath(root, s), info)) out.push_back(std::string(s) + ": missing or not a PCM WAV file");
  }
  for (const char* s : kMusicFiles) {
    WavInfo info;
    if (!readWavInfo(mapPath(root, s), info)) out.push_back(std::string(s) + ": missing or not a PCM WAV file");
  }
  for (int stage = 1; stage <= 22; ++stage) {
    std::string path = "data\\" + std::to_string(stage) + ".col";
    if (!std::ifstream(mapPath(root, path)).good()) out.push_back(path + ": missing");
  }
  return out;
}

}  // namespace morvu
