/*
 * Checks that InputScript turns "N KEYS" lines into N repeated samples, and that a bad line fails
 * with its line number and leaves the script empty. It also checks that InputRecorder writes text
 * that parses back to the samples it was given.
 */
#include <gtest/gtest.h>

#include "platform/input_script.h"

namespace morvu {
namespace {

TEST(InputScript, HoldsEachEntryForItsCountThenNothing) {
  InputScript s;
  std::string error;
  ASSERT_TRUE(s.parse("# walk right, then jump while walking\n"
                      "3 right\n"
                      "\n"
                      "2 right+b2   # jump\n"
                      "1 esc+b9\n"
                      "1 -\n"
                      "1 close\n",
                      &error))
      << error;
  // Blank and # lines add nothing, so the counts 3+2+1+1+1 make 8 samples.
  EXPECT_EQ(s.length(), 8);
  // Keys joined by + OR their bits, so right alone is 0x4 and right+b2 is 0x24; esc+b9 reads as
  // one pad bit with escKey set, and "-" is no key.
  const uint32_t expect[] = {0x4, 0x4, 0x4, 0x24, 0x24, 0x1000, 0, 0, 0};
  // Index 8 lies past the last sample and still reads as no keys.
  for (long i = 0; i < 9; ++i) EXPECT_EQ(s.at(i).pad, expect[i]) << i;
  EXPECT_TRUE(s.at(5).escKey);
  EXPECT_FALSE(s.at(4).escKey);
  EXPECT_TRUE(s.at(7).close);
  EXPECT_EQ(s.at(2).pad, 0x4u);  // going back works too

  // The keys beyond the ten buttons read and write back the same.
  ASSERT_TRUE(s.parse("2 enter+start+away\n", &error)) << error;
  // Parsing again replaces the old script, and each of the three extra keys adds its own bit.
  EXPECT_EQ(s.at(1).pad, 0x4000u | 0x8000u | 0x10000u);
  EXPECT_EQ(InputScript::format(2, s.at(0)), "2 enter+start+away");
}

TEST(InputScript, ReportsTheLineOfABadEntry) {
  struct Case { const char* text; const char* message; };
  const Case cases[] = {
      {"1 right\n2 jump\n", "line 2: unknown key \"jump\""},
      {"# ok\n0 right\n", "line 2: the count must be at least 1"},
      {"x right\n", "line 1: bad count \"x\""},
      {"5\n", "line 1: expected \"N KEYS\", got \"5\""},
      {"1 up down\n", "line 1: unexpected \"down\" after the keys"},
      {"1 b11\n", "line 1: unknown key \"b11\""},
  };
  for (const Case& c : cases) {
    InputScript s;
    std::string error;
    // Line numbers count comment lines too, as the second case shows.
    EXPECT_FALSE(s.parse(c.text, &error)) << c.text;
    EXPECT_EQ(error, c.message);
    EXPECT_EQ(s.length(), 0);
  }
}

// Runs of equal samples, such as the two leading 0x4 samples, must come back one sample per index.
TEST(InputRecorder, WritesRunsThatParseBackToTheSameSamples) {
  InputRecorder rec;
  const ScriptInput samples[] = {{0x4, false, false}, {0x4, false, false}, {0x24, false, false},
                                 {0, true, false},    {0x2001, false, false}, {0, false, true}};
  for (const ScriptInput& in : samples) rec.add(in);
  InputScript back;
  std::string error;
  ASSERT_TRUE(back.parse(rec.text(), &error)) << error << rec.text();
  ASSERT_EQ(back.length(), 6);
  for (long i = 0; i < 6; ++i) EXPECT_EQ(back.at(i), samples[i]) << i;
}

}  // namespace
}  // namespace morvu
