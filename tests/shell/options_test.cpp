#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "shell/frame.h"
#include "shell/options.h"
#include "shell/options_screen.h"
#include "shell/startup.h"
#include "support/headless.h"

namespace morvu {
namespace {

TEST(Options, TheFileReadsBackWhatWasWrittenAndIgnoresWhatItCannotUse) {
  Options o;
  o.musicVolume = 3;
  o.effectsVolume = 0;
  o.windowScale = 2;
  o.fullscreen = true;
  o.vsync = true;
  o.pauseInBackground = false;
  o.language = Language::Japanese;
  o.controlsSeen = true;
  char text[1024];
  formatOptions(o, text, sizeof text);
  Options back;
  ASSERT_TRUE(parseOptions(text, back));
  EXPECT_EQ(back.musicVolume, 3);
  EXPECT_EQ(back.effectsVolume, 0);
  EXPECT_EQ(back.windowScale, 2);
  EXPECT_TRUE(back.fullscreen);
  EXPECT_TRUE(back.vsync);
  EXPECT_FALSE(back.pauseInBackground);
  EXPECT_EQ(back.language, Language::Japanese);
  EXPECT_TRUE(back.controlsSeen);

  // Out of range, unknown or malformed lines keep the value there was.
  Options kept;
  EXPECT_TRUE(parseOptions("music 11\neffects -1\nscale 17\nlanguage 2\nvolume 5\nvsync x\nmusic 4 5\nfullscreen 1\n",
                           kept));
  EXPECT_EQ(kept.musicVolume, 10);
  EXPECT_EQ(kept.effectsVolume, 10);
  EXPECT_EQ(kept.windowScale, 0);
  EXPECT_EQ(kept.language, Language::English);
  EXPECT_TRUE(kept.vsync);  // on by default
  EXPECT_TRUE(kept.fullscreen);
  EXPECT_FALSE(parseOptions("garbage\n\x01\x02", kept));
}

TEST(Options, AFirstStartTakesTheLanguageOfTheLocale) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language expect;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, Language::English},
      {nullptr, nullptr, "ja_JP.UTF-8", Language::Japanese},
      {nullptr, nullptr, "en_GB.UTF-8", Language::English},
      {nullptr, "ja_JP.UTF-8", "en_US.UTF-8", Language::Japanese},
      {"C", "ja_JP.UTF-8", "ja_JP.UTF-8", Language::English},
  };
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::string saved[3];
  bool had[3];
  for (int i = 0; i < 3; ++i) {
    const char* v = std::getenv(names[i]);
    had[i] = v != nullptr;
    if (v) saved[i] = v;
  }
  for (const Case& c : cases) {
    const char* values[] = {c.lcAll, c.lcMessages, c.lang};
    for (int i = 0; i < 3; ++i)
      if (values[i]) setenv(names[i], values[i], 1);
      else unsetenv(names[i]);
    EXPECT_EQ(languageFromLocale(), c.expect) << (c.lang ? c.lang : "-");
  }
  for (int i = 0; i < 3; ++i)
    if (had[i]) setenv(names[i], saved[i].c_str(), 1);
    else unsetenv(names[i]);
}

TEST(Options, ChangesOnTheOptionsScreenAreKeptForTheNextStart) {
  std::string root = test::rootWithOwnSaves("options_persist");
  std::string dir = test::tempDir("options_persist_run");
  // The attract screen, the main menu, up to OPTIONS (its last row), then:
  // music one down, effects two down, language to English, pause in the
  // background off; back.
  test::writeFile(dir + "/script.txt",
                  "256 -\n1 b2\n1 -\n1 up\n1 -\n1 b2\n1 -\n"
                  "1 left\n1 -\n1 down\n1 -\n1 left\n1 -\n1 left\n1 -\n"
                  "1 down\n1 -\n1 down\n1 -\n1 down\n1 -\n1 down\n1 -\n1 enter\n1 -\n"
                  "1 down\n1 -\n1 right\n1 -\n1 b9\n1 -\n");
  std::vector<std::string> args = {"morvu", "--headless", "--root", root, "--frames", "400",
                                   "--input", dir + "/script.txt"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  test::OwnPlayerFolders folders("options_persist_home");
  ASSERT_EQ(runProgram(int(argv.size()), argv.data()), 0);

  // Read back from the settings folder that run used.
  PlatformOptions run;
  run.root = root;
  run.saveDir = folders.saves;
  run.settingsDir = folders.settings;
  test::Headless h(run);
  Options o;
  ASSERT_TRUE(readOptions(h.dx, o));
  EXPECT_EQ(o.musicVolume, 9);
  EXPECT_EQ(o.effectsVolume, 8);
  EXPECT_FALSE(o.pauseInBackground);
  EXPECT_EQ(o.language, Language::English);
  EXPECT_EQ(o.windowScale, 0);
  EXPECT_FALSE(o.fullscreen);
  // Kept with the other settings, not among the saves.
  EXPECT_TRUE(test::readFile(folders.saves + "/options.txt").empty());
  EXPECT_TRUE(test::readFile(root + "/savedata/options.txt").empty());
}

// F11 and Alt+Enter switch the same option as OPTIONS' row: the screen shows
// it, and a change of another row neither switches it back nor forgets it.
TEST(Options, FullScreenSwitchedByItsKeysIsTheOptionTheScreenShowsAndKeeps) {
  PlatformOptions run;
  run.root = test::rootWithOwnSaves("options_hotkey");
  run.settingsDir = test::tempDir("options_hotkey_settings");
  test::Headless h(run);
  Game& g = *h.game;
  applyOptions(h.dx, g.options);
  ASSERT_FALSE(h.dx.fullscreen());
  openOptionsScreen(g);
  h.dx.switchFullscreen();  // what the key does, between two pad samples
  samplePad(g);
  EXPECT_TRUE(g.options.fullscreen);
  g.pad.pressed = pad::kLeft;  // music one down, on the first row
  runOptionsScreen(g);
  EXPECT_TRUE(h.dx.fullscreen()) << "the change of another option switched full screen back";
  EXPECT_EQ(g.options.musicVolume, 9);
  g.pad.pressed = pad::kEscape;
  ASSERT_TRUE(runOptionsScreen(g));
  const std::string kept = test::readFile(run.settingsDir + "/options.txt");
  EXPECT_NE(kept.find("fullscreen 1\n"), std::string::npos) << kept;
  EXPECT_NE(kept.find("music 9\n"), std::string::npos) << kept;
}

}  // namespace
}  // namespace morvu
