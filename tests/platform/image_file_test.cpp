#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/image_file.h"
#include "support/headless.h"

namespace morvu {
namespace {

TEST(ImageFile, BmpRoundTripsInBothDepths) {
  std::string dir = test::tempDir("bmp");
  // Odd width: rows are padded to four bytes in both depths.
  const int w = 5, h = 3;
  std::vector<uint32_t> few = {0, 0xFF0000, 0x00FF00, 0x0000FF, 0x0A0A14, 0xFFFFFF, 0, 0, 1, 2, 3, 4, 5, 6, 7};
  std::vector<uint32_t> many(size_t(40) * 20);
  for (size_t i = 0; i < many.size(); ++i) many[i] = uint32_t(i * 2654435761u) & 0xFFFFFF;
  struct Case { const char* name; int w, h; const std::vector<uint32_t>* px; bool compact; long bytes; };
  const Case cases[] = {
      {"plain.bmp", w, h, &few, false, 54 + 16 * 3},
      {"compact.bmp", w, h, &few, true, 54 + 1024 + 8 * 3},
      {"toomany.bmp", 40, 20, &many, true, 54 + 120 * 20},  // over 256 colours: stays 24-bit
  };
  for (const Case& c : cases) {
    std::string path = dir + "/" + c.name;
    ASSERT_TRUE(c.compact ? writeCompactBmp(path, c.w, c.h, c.px->data()) : writeBmp(path, c.w, c.h, c.px->data()));
    EXPECT_EQ(long(test::readFile(path).size()), c.bytes) << c.name;
    Picture back;
    std::string error;
    ASSERT_TRUE(readBmp(path, back, &error)) << error;
    EXPECT_EQ(back.width, c.w);
    EXPECT_EQ(back.height, c.h);
    EXPECT_EQ(back.pixels, *c.px) << c.name;
  }
}

TEST(ImageFile, ShortOrForeignFilesAreRefusedWithAReason) {
  std::string dir = test::tempDir("badbmp");
  std::vector<uint32_t> px(64 * 64, 0x123456);
  ASSERT_TRUE(writeBmp(dir + "/good.bmp", 64, 64, px.data()));
  std::string good = test::readFile(dir + "/good.bmp");
  struct Case { const char* name; std::string bytes; const char* reason; };
  const Case cases[] = {
      {"short.bmp", good.substr(0, good.size() / 2), "short pixel data"},
      {"tiny.bmp", good.substr(0, 20), "not a BMP file"},
      {"text.bmp", std::string(100, 'x'), "not a BMP file"},
  };
  for (const Case& c : cases) {
    { std::ofstream(dir + "/" + c.name, std::ios::binary) << c.bytes; }
    Picture p;
    std::string error;
    EXPECT_FALSE(readBmp(dir + "/" + c.name, p, &error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  Picture p;
  std::string error;
  EXPECT_FALSE(readBmp(dir + "/absent.bmp", p, &error));
  EXPECT_NE(error.find("missing"), std::string::npos);
}

// Headers that lie about the size: a height with no 32-bit negation, an area
// past what a picture of ours may have, a file that runs on far past its
// pixels, and a file that never ends. None is read beyond its headers' word.
TEST(ImageFile, HeadersAreCheckedBeforeTheFileIsRead) {
  std::string dir = test::tempDir("liarbmp");
  std::vector<uint32_t> px(4 * 4, 0x123456);
  ASSERT_TRUE(writeBmp(dir + "/good.bmp", 4, 4, px.data()));
  const std::string good = test::readFile(dir + "/good.bmp");
  auto withField = [&](size_t at, uint32_t v) {
    std::string b = good;
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = char((v >> (8 * i)) & 0xFF);
    return b;
  };
  struct Case { const char* name; std::string bytes; const char* reason; };
  const Case cases[] = {
      {"minheight.bmp", withField(22, 0x80000000u), "bad BMP size"},
      {"area.bmp", withField(18, 8192).replace(22, 4, std::string("\x00\x20\x00\x00", 4)), "too large"},
      {"trailer.bmp", good + std::string(kMaxBmpTrailer + 1, '\0'), "longer than its header says"},
      {"offset.bmp", withField(10, 0x7FFFFFF0u), "bad pixel data offset"},
  };
  for (const Case& c : cases) {
    test::writeFile(dir + "/" + c.name, c.bytes);
    Picture p;
    std::string error;
    EXPECT_FALSE(readBmp(dir + "/" + c.name, p, &error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
  // A few padding bytes after the pixels are no fault.
  test::writeFile(dir + "/padded.bmp", good + std::string(2, '\0'));
  Picture p;
  EXPECT_TRUE(readBmp(dir + "/padded.bmp", p));
  EXPECT_EQ(p.pixels, px);
  // A real picture, then zeros for ever (a file that never ends).
  struct Endless { std::string head; size_t at = 0; } source{good};
  cookie_io_functions_t io{};
  io.read = [](void* c, char* buf, size_t n) -> ssize_t {
    auto* e = static_cast<Endless*>(c);
    for (size_t i = 0; i < n; ++i, ++e->at) buf[i] = e->at < e->head.size() ? e->head[e->at] : 0;
    return ssize_t(n);
  };
  std::FILE* endless = fopencookie(&source, "rb", io);
  ASSERT_NE(endless, nullptr);
  std::string error;
  EXPECT_FALSE(readBmp(endless, "endless", p, &error));
  EXPECT_NE(error.find("longer than its header says"), std::string::npos) << error;
  std::fclose(endless);
}

}  // namespace
}  // namespace morvu
