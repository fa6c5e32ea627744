/*
 * Reads and writes the small binary files under game paths, which Platform::hostPath maps to host
 * paths. Every write goes through writeGameFile, which wraps the durable replace in beginSave and
 * endSave and reports a failure. Reads open the mapped path directly; a missing file leaves the
 * buttons as they were and the gallery flags cleared.
 */
#include "shell/settings_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/byte_io.h"
#include "platform/durable_file.h"
#include "platform/platform.h"
#include "shell/pad.h"

namespace morvu {

const char* const kConfigFile = "settings\\config.dat";

namespace {
constexpr size_t kHostPathBytes = 4096;  // PATH_MAX on Linux
}  // namespace

bool writeGameFile(Platform& dx, const char* gamePath, const uint8_t* data, size_t size, int* error) {
  char path[kHostPathBytes];
  // Starts as ENAMETOOLONG so that a failing hostPath, which never reaches replaceFileDurably,
  // still reports a reason.
  int failure = ENAMETOOLONG;
  dx.beginSave();
  const bool ok = dx.hostPath(gamePath, path, sizeof path) && replaceFileDurably(path, data, size, &failure);
  dx.endSave();
  if (!ok) {
    if (error) *error = failure;
    dx.reportProblem(std::string("cannot write ") + (path[0] ? path : gamePath) + ": " + std::strerror(failure));
  }
  return ok;
}

long readUpTo(Platform& dx, const char* gamePath, uint8_t* data, size_t capacity) {
  File f(std::fopen(dx.hostPath(gamePath).c_str(), "rb"));
  if (!f) return -1;
  // A file longer than `capacity` reads as exactly `capacity` bytes, so callers pass one byte more
  // than the largest valid size to tell a long file from a whole one.
  return long(std::fread(data, 1, capacity, f.get()));
}

void readConfig(Platform& dx, ButtonMap& buttons) {
  File f(std::fopen(dx.hostPath(kConfigFile).c_str(), "rb"));
  if (!f) return;  // first start: the reset row's buttons
  uint8_t b[12];
  if (std::fread(b, 1, 12, f.get()) != 12) {
    dx.reportProblem("config.dat is too short; using the default buttons");
    return;
  }
  std::array<int32_t, 3> n{};
  for (int i = 0; i < 3; ++i)
    n[size_t(i)] = int32_t(rd32(b + 4 * i));
  bool valid = true;
  for (int i = 0; i < 3; ++i) {
    // Each of the three numbers must lie from 1 to 10 and differ from the earlier ones; {3, 1, 3}
    // is refused at i = 2. The map is replaced only as a whole.
    if (n[size_t(i)] < 1 || n[size_t(i)] > 10) valid = false;
    for (int j = 0; j < i; ++j)
      if (n[size_t(i)] == n[size_t(j)]) valid = false;
  }
  if (!valid) {
    dx.reportProblem("config.dat holds unusable buttons; using the default buttons");
    return;
  }
  buttons.buttonNumber = n;
}

bool writeConfig(Platform& dx, const ButtonMap& buttons) {
  uint8_t b[12];
  for (int i = 0; i < 3; ++i) wr32(b + 4 * i, uint32_t(buttons.buttonNumber[size_t(i)]));
  return writeGameFile(dx, kConfigFile, b, sizeof b);
}

void readGalleryFlags(Platform& dx, std::array<uint8_t, 42>& flags) {
  flags.fill(0);
  File f(std::fopen(dx.hostPath("savedata\\sys.dat").c_str(), "rb"));
  if (!f) return;
  std::array<uint8_t, 42> raw{};
  size_t n = std::fread(raw.data(), 1, raw.size(), f.get());
  if (n < raw.size()) dx.reportProblem("savedata\\sys.dat is too short; the missing gallery entries stay locked");
  // Any byte other than 1 reads as locked; entries past the end of a short file stay 0 from the
  // fill.
  for (size_t k = 0; k < n; ++k) flags[k] = raw[k] == 1 ? 1 : 0;
}

bool writeGalleryFlags(Platform& dx, const std::array<uint8_t, 42>& flags) {
  return writeGameFile(dx, "savedata\\sys.dat", flags.data(), flags.size());
}

}  // namespace morvu
