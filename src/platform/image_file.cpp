/*
 * Reads 8-, 24- and 32-bit uncompressed BMP files, and writes 24-bit or palette BMP and PNG files.
 * readBmp checks the headers against size limits before it reads the pixel data. It then reads
 * that data in bounded steps and refuses files with too much trailing data. Each writer builds the
 * whole file in a byte vector and writes it with one fwrite, so a short write returns false. PNG
 * output stores its pixels in uncompressed deflate blocks, with the CRC-32 and Adler-32 checksums
 * computed here.
 */
#include "platform/image_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/byte_io.h"

namespace morvu {
namespace {

// Little-endian appends, as BMP fields and deflate block lengths need.
void put16(std::vector<uint8_t>& v, uint32_t x) { v.push_back(x & 0xFF); v.push_back((x >> 8) & 0xFF); }
void put32(std::vector<uint8_t>& v, uint32_t x) { put16(v, x & 0xFFFF); put16(v, x >> 16); }
// Big-endian append, as PNG lengths, sizes and checksums need.
void put32be(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(x >> 24); v.push_back((x >> 16) & 0xFF); v.push_back((x >> 8) & 0xFF); v.push_back(x & 0xFF);
}

// Sets error to "path: why" when error is given, and returns false so that readers can return its
// result directly.
bool fail(std::string* error, const std::string& path, const char* why) {
  if (error) *error = path + ": " + why;
  return false;
}

// Lookup table for the CRC-32 of PNG chunks, built once through the function-local static in
// crc32.
std::array<uint32_t, 256> makeCrcTable() {
  std::array<uint32_t, 256> t{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[n] = c;
  }
  return t;
}

// Passing the previous result as crc continues a checksum over several buffers; the inversion
// before and after is part of standard CRC-32.
uint32_t crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = makeCrcTable();
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// Chunk layout: length, four-byte type, data, then a CRC over the type and data only, not the
// length.
void pngChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  put32be(out, uint32_t(data.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32be(out, crc32(out.data() + start, out.size() - start));
}

// File and info headers of a bottom-up BMP; the palette (if any) and pixel rows follow.
void bmpHeader(std::vector<uint8_t>& out, int width, int height, int bitsPerPixel, size_t stride, uint32_t colours) {
  // Pixels start after the 14-byte file header, the 40-byte info header and 4 bytes per palette
  // entry: 54 + 256 * 4 = 1078 for the compact BMP.
  uint32_t offset = 54 + colours * 4;
  uint32_t pixelBytes = uint32_t(stride * height);
  out.reserve(offset + pixelBytes);
  out.push_back('B'); out.push_back('M');
  put32(out, offset + pixelBytes);
  put32(out, 0);
  put32(out, offset);
  put32(out, 40);
  put32(out, uint32_t(width));
  // A positive height marks bottom-up rows, so both BMP writers emit the last row first.
  put32(out, uint32_t(height));
  put16(out, 1);
  put16(out, uint32_t(bitsPerPixel));
  put32(out, 0);
  put32(out, pixelBytes);
  put32(out, 2835); put32(out, 2835);
  put32(out, colours); put32(out, 0);
}

}  // namespace

bool readBmp(const std::string& path, Picture& out, std::string* error) {
  // File closes the stream when this returns, on every path.
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) return fail(error, path, "missing");
  return readBmp(f.get(), path, out, error);
}

bool readBmp(std::FILE* f, const std::string& name, Picture& out, std::string* error) {
  // The headers first: they say how much the rest may hold, so a huge or
  // endless file is never read further than a picture of its size needs.
  std::vector<uint8_t> data(54);
  if (std::fread(data.data(), 1, 54, f) != 54 || data[0] != 'B' || data[1] != 'M')
    return fail(error, name, "not a BMP file");
  uint32_t offset = rd32(&data[10]);
  uint32_t headerSize = rd32(&data[14]);
  // Info headers from 40 to kMaxBmpInfoHeader bytes are accepted; fields past the first 40 bytes
  // are skipped via the offset.
  if (headerSize < 40 || headerSize > kMaxBmpInfoHeader) return fail(error, name, "unsupported BMP header");
  // Read as 64-bit: a top-down height of -2^31 has no 32-bit negation.
  int64_t w = int32_t(rd32(&data[18]));
  int64_t h = int32_t(rd32(&data[22]));
  uint16_t bpp = rd16(&data[28]);
  uint32_t compression = rd32(&data[30]);
  // A negative height marks rows stored top-down.
  bool topDown = h < 0;
  if (topDown) h = -h;
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return fail(error, name, "bad BMP size");
  // The pixel count is limited before any buffer is sized from it.
  if (w * h > kMaxBmpPixels) return fail(error, name, "too large for a picture of this game");
  // Compression must be 0, or 3 with 32 bits; anything else is refused.
  if (compression != 0 && !(compression == 3 && bpp == 32)) return fail(error, name, "compressed BMP");
  if (bpp != 24 && bpp != 32 && bpp != 8) return fail(error, name, "unsupported BMP depth");
  const size_t paletteStart = 14 + size_t(headerSize);
  // The pixel data must start after the headers and at most kMaxBmpGap bytes beyond them, which
  // bounds the palette and any gap.
  if (offset < paletteStart || offset > paletteStart + kMaxBmpGap) return fail(error, name, "bad pixel data offset");
  // Rows are padded to four bytes: a 3-pixel 24-bit row holds 9 bytes and is stored as 12.
  const size_t stride = ((size_t(w) * bpp / 8) + 3) & ~size_t(3);
  const size_t needed = size_t(offset) + stride * size_t(h);
  // In steps, so a header that promises more than the file holds costs no more than the file.
  size_t got = data.size();
  // Reads at most 1 MiB per step and stops at the first short read, so got can end below needed.
  while (got < needed) {
    size_t step = std::min(needed - got, size_t(1) << 20);
    data.resize(got + step);
    size_t n = std::fread(data.data() + got, 1, step, f);
    got += n;
    if (n < step) break;
  }
  std::array<uint32_t, 256> palette{};
  if (bpp == 8) {
    // The colour count sits at byte 46; 0 or more than 256 means a full 256-entry palette.
    uint32_t colours = rd32(&data[46]);
    if (colours == 0 || colours > 256) colours = 256;
    // Palette entries are 4 bytes each, blue first; indices past the count read as black.
    if (paletteStart + colours * 4 > got) return fail(error, name, "short palette");
    for (uint32_t i = 0; i < colours; ++i)
      palette[i] = (data[paletteStart + i * 4 + 2] << 16) | (data[paletteStart + i * 4 + 1] << 8) |
                   data[paletteStart + i * 4];
  }
  // Checked after the palette so that a short file reports which part is missing.
  if (got < needed) return fail(error, name, "short pixel data");
  // Some writers pad the end of the file; anything beyond that is not a picture.
  std::array<uint8_t, 4096> tail;
  size_t extra = 0, n;
  while (extra <= kMaxBmpTrailer && (n = std::fread(tail.data(), 1, tail.size(), f)) > 0) extra += n;
  // Up to kMaxBmpTrailer bytes after the pixel data are allowed; the count stops once it passes
  // that limit.
  if (extra > kMaxBmpTrailer) return fail(error, name, "longer than its header says");
  out.width = int(w);
  out.height = int(h);
  // Fills the output only once every check has passed, so a failed read leaves out as it was.
  out.pixels.assign(size_t(w) * size_t(h), 0);
  for (int64_t y = 0; y < h; ++y) {
    // In a bottom-up file, screen row y is stored row h - 1 - y.
    const uint8_t* row = &data[offset + stride * size_t(topDown ? y : h - 1 - y)];
    uint32_t* dst = &out.pixels[size_t(y) * size_t(w)];
    for (int64_t x = 0; x < w; ++x) {
      if (bpp == 8) {
        dst[x] = palette[row[x]];
      } else {
        // Pixels are stored as blue, green, red; a 32-bit pixel's fourth byte is ignored, and the
        // top byte of each output pixel stays 0.
        const uint8_t* p = row + x * (bpp / 8);
        dst[x] = (p[2] << 16) | (p[1] << 8) | p[0];
      }
    }
  }
  return true;
}

// Writes a 24-bit bottom-up BMP; the top byte of each pixel is dropped.
bool writeBmp(const std::string& path, int width, int height, const uint32_t* pixels) {
  size_t stride = (size_t(width) * 3 + 3) & ~size_t(3);
  std::vector<uint8_t> out;
  bmpHeader(out, width, height, 24, stride, 0);
  for (int y = height - 1; y >= 0; --y) {
    const uint32_t* row = pixels + size_t(y) * width;
    size_t start = out.size();
    for (int x = 0; x < width; ++x) {
      out.push_back(row[x] & 0xFF);
      out.push_back((row[x] >> 8) & 0xFF);
      out.push_back((row[x] >> 16) & 0xFF);
    }
    while (out.size() - start < stride) out.push_back(0);
  }
  File f(std::fopen(path.c_str(), "wb"));
  if (!f) return false;
  return std::fwrite(out.data(), 1, out.size(), f.get()) == out.size();
}

// Writes an 8-bit palette BMP when there are at most 256 distinct colours, and falls back to
// writeBmp when there are more.
bool writeCompactBmp(const std::string& path, int width, int height, const uint32_t* pixels) {
  std::vector<uint32_t> palette;
  std::vector<uint8_t> index(size_t(width) * height);
  // Small open-addressed table from colour to palette index.
  std::array<int32_t, 1024> slots;
  slots.fill(-1);
  for (size_t i = 0; i < index.size(); ++i) {
    uint32_t c = pixels[i] & 0xFFFFFF;
    // Hashes each colour to a 10-bit slot and probes linearly with wraparound; with at most 256
    // colours in 1024 slots, every probe ends at a match or an empty slot.
    size_t h = (c * 2654435761u) >> 22;
    while (slots[h] >= 0 && palette[size_t(slots[h])] != c) h = (h + 1) & 1023;
    if (slots[h] < 0) {
      // A 257th colour abandons the palette and writes the 24-bit file instead.
      if (palette.size() == 256) return writeBmp(path, width, height, pixels);
      slots[h] = int32_t(palette.size());
      palette.push_back(c);
    }
    index[i] = uint8_t(slots[h]);
  }
  size_t stride = (size_t(width) + 3) & ~size_t(3);
  std::vector<uint8_t> out;
  // The palette always has 256 entries; unused ones are written as black.
  bmpHeader(out, width, height, 8, stride, 256);
  for (size_t i = 0; i < 256; ++i) {
    uint32_t c = i < palette.size() ? palette[i] : 0;
    out.push_back(c & 0xFF);
    out.push_back((c >> 8) & 0xFF);
    out.push_back((c >> 16) & 0xFF);
    out.push_back(0);
  }
  // Index rows are written bottom-up and padded to four bytes, as in writeBmp.
  for (int y = height - 1; y >= 0; --y) {
    size_t start = out.size();
    out.insert(out.end(), index.begin() + size_t(y) * width, index.begin() + size_t(y + 1) * width);
    while (out.size() - start < stride) out.push_back(0);
  }
  File f(std::fopen(path.c_str(), "wb"));
  if (!f) return false;
  return std::fwrite(out.data(), 1, out.size(), f.get()) == out.size();
}

bool writePng(const std::string& path, int width, int height, const uint32_t* pixels, bool alpha) {
  std::vector<uint8_t> raw;
  raw.reserve(size_t(height) * (width * (alpha ? 4 : 3) + 1));
  for (int y = 0; y < height; ++y) {
    // Each PNG row starts with filter type 0, meaning no filter.
    raw.push_back(0);
    for (int x = 0; x < width; ++x) {
      uint32_t c = pixels[size_t(y) * width + x];
      raw.push_back((c >> 16) & 0xFF);
      raw.push_back((c >> 8) & 0xFF);
      raw.push_back(c & 0xFF);
      // With alpha, each pixel's top byte becomes the fourth channel, in R, G, B, A order.
      if (alpha) raw.push_back((c >> 24) & 0xFF);
    }
  }
  // Starts the zlib stream header; the Adler-32 checksum of the raw bytes is computed in one pass
  // below.
  std::vector<uint8_t> z = {0x78, 0x01};
  uint32_t a = 1, b = 0;
  for (uint8_t v : raw) { a = (a + v) % 65521; b = (b + a) % 65521; }
  size_t pos = 0;
  // Stored deflate blocks of at most 65535 bytes each: a final-flag byte, LEN and its complement
  // in little-endian, then the bytes. The do loop still emits one empty final block when raw is
  // empty.
  do {
    size_t len = std::min<size_t>(65535, raw.size() - pos);
    bool last = pos + len == raw.size();
    z.push_back(last ? 1 : 0);
    put16(z, uint32_t(len));
    put16(z, uint32_t(~len & 0xFFFF));
    z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + len);
    pos += len;
  } while (pos < raw.size());
  // The Adler-32 closes the zlib stream, big-endian.
  put32be(z, (b << 16) | a);

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  put32be(ihdr, uint32_t(width));
  put32be(ihdr, uint32_t(height));
  // 8 bits per channel, colour type 6 (RGBA) or 2 (RGB), then default compression, no filtering
  // method variant and no interlace.
  ihdr.push_back(8); ihdr.push_back(alpha ? 6 : 2); ihdr.push_back(0); ihdr.push_back(0); ihdr.push_back(0);
  pngChunk(out, "IHDR", ihdr);
  pngChunk(out, "IDAT", z);
  pngChunk(out, "IEND", {});
  File f(std::fopen(path.c_str(), "wb"));
  if (!f) return false;
  return std::fwrite(out.data(), 1, out.size(), f.get()) == out.size();
}

}  // namespace morvu
