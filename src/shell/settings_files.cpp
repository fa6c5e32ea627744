#include "shell/settings_files.h"

#include <cstdio>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "shell/pad.h"

namespace morvu {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { if (f) std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Writes through a temporary file and renames it, so a failed write never leaves a broken file.
bool writeWhole(Platform& dx, const char* gamePath, const uint8_t* data, size_t size) {
  std::string path = dx.hostPath(gamePath);
  if (path.empty()) return false;
  std::string temp = path + ".tmp";
  {
    File f(std::fopen(temp.c_str(), "wb"));
    if (!f || std::fwrite(data, 1, size, f.get()) != size || std::fflush(f.get()) != 0) {
      std::remove(temp.c_str());
      dx.reportProblem(std::string("cannot write ") + gamePath);
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    dx.reportProblem(std::string("cannot write ") + gamePath);
    return false;
  }
  return true;
}

}  // namespace

void readConfig(Platform& dx, ButtonMap& buttons) {
  File f(std::fopen(dx.hostPath("savedata\\config.dat").c_str(), "rb"));
  if (!f) return;  // first start: the reset row's buttons
  uint8_t b[12];
  if (std::fread(b, 1, 12, f.get()) != 12) {
    dx.reportProblem("savedata\\config.dat is too short; using the default buttons");
    return;
  }
  std::array<int32_t, 3> n{};
  for (int i = 0; i < 3; ++i)
    n[size_t(i)] = int32_t(uint32_t(b[4 * i]) | uint32_t(b[4 * i + 1]) << 8 | uint32_t(b[4 * i + 2]) << 16 |
                           uint32_t(b[4 * i + 3]) << 24);
  bool valid = true;
  for (int i = 0; i < 3; ++i) {
    if (n[size_t(i)] < 1 || n[size_t(i)] > 10) valid = false;
    for (int j = 0; j < i; ++j)
      if (n[size_t(i)] == n[size_t(j)]) valid = false;
  }
  if (!valid) {
    dx.reportProblem("savedata\\config.dat holds unusable buttons; using the default buttons");
    return;
  }
  buttons.buttonNumber = n;
}

bool writeConfig(Platform& dx, const ButtonMap& buttons) {
  uint8_t b[12];
  for (int i = 0; i < 3; ++i) {
    uint32_t v = uint32_t(buttons.buttonNumber[size_t(i)]);
    for (int k = 0; k < 4; ++k) b[4 * i + k] = uint8_t(v >> (8 * k));
  }
  return writeWhole(dx, "savedata\\config.dat", b, sizeof b);
}

void readGalleryFlags(Platform& dx, std::array<uint8_t, 42>& flags) {
  flags.fill(0);
  File f(std::fopen(dx.hostPath("savedata\\sys.dat").c_str(), "rb"));
  if (!f) return;
  std::array<uint8_t, 42> raw{};
  size_t n = std::fread(raw.data(), 1, raw.size(), f.get());
  if (n < raw.size()) dx.reportProblem("savedata\\sys.dat is too short; the missing gallery entries stay locked");
  for (size_t k = 0; k < n; ++k) flags[k] = raw[k] == 1 ? 1 : 0;
}

bool writeGalleryFlags(Platform& dx, const std::array<uint8_t, 42>& flags) {
  return writeWhole(dx, "savedata\\sys.dat", flags.data(), flags.size());
}

}  // namespace morvu
