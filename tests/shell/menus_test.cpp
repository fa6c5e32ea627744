// The key configuration and the gallery, driven one title frame at a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "shell/key_config.h"
#include "shell/options.h"
#include "shell/settings_files.h"
#include "shell/title.h"
#include "support/headless.h"

namespace morvu {
namespace {

struct MenuTest : ::testing::Test {
  MenuTest() : h(options()) {
    SoundBank& s = g().snd;
    s.select = h.dx.LoadSoundMem("se\\select.wav");
    s.confirm = h.dx.LoadSoundMem("se\\senntaku.wav");
    s.cancel = h.dx.LoadSoundMem("se\\cancel.wav");
  }
  static PlatformOptions options() {
    PlatformOptions o;
    o.root = test::rootWithOwnSaves("menus");
    return o;
  }
  Game& g() { return *h.game; }
  // One frame of a title screen with `pressed` newly down; returns the sounds started.
  std::string frame(void (*screen)(Game&), uint32_t pressed) {
    h.dx.clearStartedSounds();
    g().pad.pressed = pressed;
    screen(g());
    return h.dx.startedSounds();
  }
  test::Headless h;
};

constexpr uint32_t kZ = pad::button(1), kX = pad::button(2), kC = pad::button(3);

TEST(KeyConfig, AssigningAButtonSwapsItWithTheRoleThatHeldIt) {
  struct Case {
    std::array<int32_t, 3> before;
    int row;
    int32_t button;
    std::array<int32_t, 3> after;
  } cases[] = {
      {{1, 2, 3}, 0, 2, {2, 1, 3}},   // X onto cancel: confirm takes Z
      {{1, 2, 3}, 0, 1, {1, 2, 3}},   // the button the row already holds
      {{1, 2, 3}, 2, 7, {1, 2, 7}},   // a free button
      {{4, 9, 10}, 1, 4, {9, 4, 10}},
  };
  for (const Case& c : cases) {
    std::array<int32_t, 3> n = c.before;
    assignButton(n, c.row, c.button);
    EXPECT_EQ(n, c.after) << "row " << c.row << " button " << c.button;
  }
  // Every press on every row keeps the three distinct.
  std::array<int32_t, 3> n = {1, 2, 3};
  for (int round = 0; round < 3; ++round)
    for (int row = 0; row < 3; ++row)
      for (int32_t b = 1; b <= 10; ++b) {
        assignButton(n, row, (b * 7 + row + round) % 10 + 1);
        ASSERT_EQ(std::set<int32_t>(n.begin(), n.end()).size(), 3u);
      }
}

TEST_F(MenuTest, KeyConfigTakesTwoButtonsInRisingOrderAndSavesOnlyOnLeaving) {
  FrontState& f = g().front;
  f.titleState = TitleState::KeyConfig;
  f.keyConfigCursor = 0;
  frame(runKeyConfig, pad::button(5) | pad::button(4));
  EXPECT_EQ(g().buttons.buttonNumber, (std::array<int32_t, 3>{5, 2, 3}));
  // The masks wait for the screen to be left: Z still confirms nothing here, X still confirms.
  EXPECT_EQ(g().buttons.mask[0], kZ);
  EXPECT_FALSE(std::filesystem::exists(h.dx.hostPath("savedata\\config.dat")));

  frame(runKeyConfig, pad::kUp);  // from row 0 to the last row, the keyboard's
  EXPECT_EQ(f.keyConfigCursor, 5);
  frame(runKeyConfig, pad::kUp);
  frame(runKeyConfig, pad::kUp);
  EXPECT_EQ(f.keyConfigCursor, 3);
  EXPECT_EQ(frame(runKeyConfig, kX), "se\\senntaku.wav");  // the reset row
  EXPECT_EQ(g().buttons.buttonNumber, (std::array<int32_t, 3>{1, 2, 3}));
  frame(runKeyConfig, kZ);  // rows 3 and 4 take no buttons
  EXPECT_EQ(g().buttons.buttonNumber, (std::array<int32_t, 3>{1, 2, 3}));

  f.keyConfigCursor = 1;
  frame(runKeyConfig, kC);
  EXPECT_EQ(g().buttons.buttonNumber, (std::array<int32_t, 3>{1, 3, 2}));
  f.keyConfigCursor = 2;  // the skill row
  frame(runKeyConfig, pad::button(6));
  EXPECT_EQ(g().buttons.buttonNumber, (std::array<int32_t, 3>{1, 3, 6}));
  f.keyConfigCursor = 4;
  frame(runKeyConfig, kX);  // still the confirm button until the screen is left
  EXPECT_EQ(f.titleState, TitleState::MainMenu);
  EXPECT_EQ(g().buttons.mask[1], kC);
  EXPECT_EQ(g().buttons.mask[2], pad::button(6));
  EXPECT_EQ(test::readFile(h.dx.hostPath("savedata\\config.dat")),
            std::string("\x01\0\0\0\x03\0\0\0\x06\0\0\0", 12));
}

TEST_F(MenuTest, TheConfigurationFileIsTakenOnlyWithThreeDistinctButtonsFrom1To10) {
  const std::string path = h.dx.hostPath("savedata\\config.dat");
  auto numbers = [](int a, int b, int c) {
    return std::string{char(a), 0, 0, 0, char(b), 0, 0, 0, char(c), 0, 0, 0};
  };
  struct Case {
    const char* name;
    std::string bytes;
    std::array<int32_t, 3> want;
  };
  const Case cases[] = {
      {"three distinct", numbers(4, 9, 10), {4, 9, 10}},
      {"the first two alike", numbers(5, 5, 6), {1, 2, 3}},
      {"the first and last alike", numbers(7, 8, 7), {1, 2, 3}},
      {"a button 0", numbers(0, 2, 3), {1, 2, 3}},
      {"a button 11", numbers(1, 2, 11), {1, 2, 3}},
      {"short", numbers(4, 9, 10).substr(0, 8), {1, 2, 3}},
  };
  for (const Case& c : cases) {
    test::writeFile(path, c.bytes);
    ButtonMap b;
    b.buttonNumber = {1, 2, 3};
    readConfig(h.dx, b);
    EXPECT_EQ(b.buttonNumber, c.want) << c.name;
  }
}

TEST_F(MenuTest, TheKeyboardPageGivesAnEntryANewKeyAndSwapsOutTheOneThatHadIt) {
  FrontState& f = g().front;
  f.titleState = TitleState::KeyConfig;
  f.keyConfigCursor = 5;  // the keyboard's row, the last
  frame(runKeyConfig, kX);
  ASSERT_EQ(f.keyboardPage, 1);
  auto press = [&](uint32_t bits, int key) {
    g().pad.newKey = key;
    frame(runKeyConfig, bits);
    g().pad.newKey = 0;
  };
  constexpr int kS = 22, kDownKey = 81, kEsc = 41, kW = 26;
  // Down (row 0) onto S: button 5, which had S, takes the cursor key.
  press(pad::kEnter, 40);
  ASSERT_EQ(f.keyboardCapture, 1);
  press(0, kS);
  EXPECT_EQ(f.keyboardCapture, 2);  // until the key is let go
  EXPECT_EQ(g().options.keys[0], kS);
  EXPECT_EQ(g().options.keys[8], kDownKey);
  EXPECT_NE(test::readFile(h.dx.hostPath(kOptionsFile)).find("key-down 22\n"), std::string::npos);
  // Escape leaves an assignment without a change.
  press(pad::kEnter, 40);
  press(pad::kEscape, kEsc);
  EXPECT_EQ(f.keyboardCapture, 2);
  EXPECT_EQ(g().options.keys[0], kS);
  // Given back its own key, an entry stores it as the default again.
  f.keyboardCursor = 8;
  press(pad::kEnter, 40);
  press(0, kS);
  EXPECT_EQ(g().options.keys[8], 0);
  EXPECT_EQ(g().options.keys[0], 0);  // and down has the cursor key back
  // Up onto W, then the reset row puts every key back.
  f.keyboardCursor = 3;
  press(pad::kEnter, 40);
  press(0, kW);
  EXPECT_EQ(g().options.keys[3], kW);
  f.keyboardCursor = 14;
  press(pad::kEnter, 40);
  EXPECT_EQ(g().options.keys, (std::array<int16_t, 14>{}));
  // Escape goes back to the buttons' page.
  frame(runKeyConfig, pad::kEscape);
  EXPECT_EQ(f.keyboardPage, 0);
  EXPECT_EQ(f.titleState, TitleState::KeyConfig);
}

// The key just given to an entry is still down in the next samples, and now
// means that entry: assigning S to Down must not move the cursor down.
TEST_F(MenuTest, TheKeyboardPageWaitsForTheAssignedKeyToBeLetGo) {
  FrontState& f = g().front;
  f.titleState = TitleState::KeyConfig;
  f.keyConfigCursor = 5;
  frame(runKeyConfig, kX);
  ASSERT_EQ(f.keyboardPage, 1);
  constexpr int kS = 22;
  auto sample = [&](uint32_t held, int key) {
    g().pad.sample(held);
    g().pad.newKey = key;
    h.dx.clearStartedSounds();
    runKeyConfig(g());
  };
  sample(pad::kEnter, 40);
  sample(0, 0);
  ASSERT_EQ(f.keyboardCapture, 1);
  sample(pad::button(5), kS);  // S, still button 5 as it goes down
  ASSERT_EQ(g().options.keys[0], kS);
  for (int i = 0; i < 3; ++i) sample(pad::kDown, 0);  // held: S is Down now
  EXPECT_EQ(f.keyboardCursor, 0);
  EXPECT_EQ(f.keyboardPage, 1);
  sample(0, 0);
  sample(pad::kDown, 0);  // pressed again: now it moves
  EXPECT_EQ(f.keyboardCursor, 1);
}

TEST_F(MenuTest, GalleryCursorKeepsToTheEntriesThatExist) {
  FrontState& f = g().front;
  struct Case {
    int row, column;
    uint32_t press;
    int toRow, toColumn;
  } cases[] = {
      {7, 0, pad::kRight, 7, 1},  // entry 7 to entry 15
      {7, 4, pad::kRight, 7, 0},  // entry 39 wraps to column 0, never to the short column
      {1, 4, pad::kRight, 1, 5},  // entry 33 to entry 41
      {1, 5, pad::kRight, 1, 0},
      {0, 0, pad::kLeft, 0, 5},
      {3, 0, pad::kLeft, 3, 4},
      {1, 5, pad::kDown, 0, 5},
      {0, 5, pad::kUp, 1, 5},
      {0, 2, pad::kUp, 7, 2},
      {7, 2, pad::kDown, 0, 2},
  };
  for (const Case& c : cases) {
    f.titleState = TitleState::Gallery;
    f.galleryRow = int8_t(c.row);
    f.galleryColumn = int8_t(c.column);
    EXPECT_EQ(frame(runGallery, c.press), "se\\select.wav");
    EXPECT_EQ(f.galleryRow, c.toRow) << c.row << "," << c.column;
    EXPECT_EQ(f.galleryColumn, c.toColumn) << c.row << "," << c.column;
  }
}

TEST_F(MenuTest, LockedEntriesRefuseAndUnlockedOnesOpenInTheViewer) {
  FrontState& f = g().front;
  f.titleState = TitleState::Gallery;
  f.galleryRow = 1;
  f.galleryColumn = 5;  // entry 41
  EXPECT_EQ(frame(runGallery, kX), "se\\cancel.wav");
  EXPECT_EQ(f.titleState, TitleState::Gallery);

  g().galleryFlags[41] = 1;
  EXPECT_EQ(frame(runGallery, kX), "se\\senntaku.wav");
  EXPECT_EQ(f.titleState, TitleState::Viewer);
  EXPECT_TRUE(h.dx.graphLoaded(f.illustration[41]));

  frame(runViewer, 0);
  EXPECT_EQ(f.viewerFade, 1);
  EXPECT_EQ(frame(runViewer, kC), "se\\cancel.wav");  // any of the three buttons goes back
  EXPECT_EQ(f.titleState, TitleState::Gallery);
  EXPECT_EQ(frame(runGallery, kZ), "se\\cancel.wav");
  EXPECT_EQ(f.titleState, TitleState::MainMenu);
}

}  // namespace
}  // namespace morvu
