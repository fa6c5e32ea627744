// Reading and writing picture files: BMP for the game's content, PNG for
// screenshots and review sheets. Pixels are 0x00RRGGBB, rows top to bottom.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace morvu {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// Reads an uncompressed 24- or 32-bit BMP (or an 8-bit paletted one).
// On failure returns false and says why in *error.
// At most 16384 on a side and kMaxBmpPixels in all; the file may not run on
// more than kMaxBmpTrailer bytes past the pixels its header describes.
bool readBmp(const std::string& path, Picture& out, std::string* error = nullptr);
// The same from an open file; `name` heads the error.
bool readBmp(std::FILE* f, const std::string& name, Picture& out, std::string* error = nullptr);

constexpr int64_t kMaxBmpPixels = int64_t(4096) * 4096;
constexpr uint32_t kMaxBmpInfoHeader = 1024;
constexpr size_t kMaxBmpGap = 64 * 1024;      // palette and anything else between header and pixels
constexpr size_t kMaxBmpTrailer = 64 * 1024;

// Writes a 24-bit BMP.
bool writeBmp(const std::string& path, int width, int height, const uint32_t* pixels);

// Writes an 8-bit paletted BMP when the picture has at most 256 colours (a third of
// the size), otherwise a 24-bit one. The palette is in order of first appearance.
bool writeCompactBmp(const std::string& path, int width, int height, const uint32_t* pixels);

// Writes an RGB PNG (deflate "stored" blocks: no compression library needed);
// with `alpha`, an RGBA one whose pixels are 0xAARRGGBB.
bool writePng(const std::string& path, int width, int height, const uint32_t* pixels, bool alpha = false);

}  // namespace morvu
