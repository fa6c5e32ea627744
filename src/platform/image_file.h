// Reading and writing picture files: BMP for the game's content, PNG for
// screenshots and review sheets. Pixels are 0x00RRGGBB, rows top to bottom.
#pragma once
#include <cstdint>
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
bool readBmp(const std::string& path, Picture& out, std::string* error = nullptr);

// Writes a 24-bit BMP.
bool writeBmp(const std::string& path, int width, int height, const uint32_t* pixels);

// Writes an 8-bit paletted BMP when the picture has at most 256 colours (a third of
// the size), otherwise a 24-bit one. The palette is in order of first appearance.
bool writeCompactBmp(const std::string& path, int width, int height, const uint32_t* pixels);

// Writes an RGB PNG (deflate "stored" blocks: no compression library needed);
// with `alpha`, an RGBA one whose pixels are 0xAARRGGBB.
bool writePng(const std::string& path, int width, int height, const uint32_t* pixels, bool alpha = false);

}  // namespace morvu
