#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/byte_io.h"
#include "platform/wav_file.h"
#include "support/headless.h"

namespace morvu {
namespace {

// One second of 8 kHz mono 16-bit sound is 16000 bytes; the data size field
// sits at byte 40 of the files we write.
TEST(WavFile, LengthComesFromTheSamplesTheFileReallyHolds) {
  std::string dir = test::tempDir("wav");
  ASSERT_TRUE(writeWav(dir + "/second.wav", 8000, 1, std::vector<int16_t>(8000, 0)));
  const std::string good = test::readFile(dir + "/second.wav");
  auto withDataSize = [&](uint32_t size) {
    std::string b = good;
    wr32(reinterpret_cast<uint8_t*>(b.data()) + 40, size);
    return b;
  };
  struct Case { const char* name; std::string bytes; uint32_t dataBytes; int32_t ms; };
  const Case cases[] = {
      {"whole.wav", good, 16000, 1000},
      {"cut.wav", good.substr(0, 44 + 4000), 4000, 250},  // a copy cut short: what is there plays
      {"huge.wav", withDataSize(0xFFFFFFF0u), 16000, 1000},  // the size field beyond the file
  };
  for (const Case& c : cases) {
    test::writeFile(dir + "/" + c.name, c.bytes);
    WavInfo info;
    std::string error;
    ASSERT_TRUE(readWavInfo(dir + "/" + c.name, info, &error)) << c.name << ": " << error;
    EXPECT_EQ(info.dataBytes, c.dataBytes) << c.name;
    EXPECT_EQ(info.lengthMs(), c.ms) << c.name;
  }
  // Whatever a header says, the length is never negative.
  WavInfo slow{1, 1, 8, 0xFFFFFFFFu};
  EXPECT_EQ(slow.lengthMs(), INT32_MAX);
  WavInfo broken{0, 0, 0, 100};
  EXPECT_EQ(broken.lengthMs(), 0);
  // A format no PCM player takes is refused.
  std::string mono = good;
  mono[22] = 0;  // no channels
  test::writeFile(dir + "/nochannels.wav", mono);
  WavInfo info;
  std::string error;
  EXPECT_FALSE(readWavInfo(dir + "/nochannels.wav", info, &error));
  EXPECT_NE(error.find("unsupported PCM format"), std::string::npos) << error;
}

}  // namespace
}  // namespace morvu
