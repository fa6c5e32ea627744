// State of the play loop: the open menu, its cursors and timers, and the
// frame counter that drives animation phases and regeneration.
#pragma once
#include <cstdint>

namespace morvu {

enum class MenuState : int8_t { None = 0, Pause = 1, Status = 2, Shop = 3, Options = 4, Controls = 5 };

// What the pause menu shows: its rows, the map, or the question before BACK
// TO TOWN or EXIT (answered NO unless the player moves to YES).
enum PausePage : int8_t { PauseRows = 0, PauseMap = 1, PauseAskTown = 2, PauseAskExit = 3 };

constexpr uint32_t kPlayFramesPerSecond = 200;  // logic frames are 5 ms

// The status screen's level-up flourish timer when it was opened from the
// pause menu: no flourish, and no refill on leaving.
constexpr int32_t kStatusWithoutFlourish = -1000;

struct PlayState {
  MenuState menuState = MenuState::None;
  int32_t menuCursor = 0;    // pause menu rows 0..4, status screen rows 0..6
  int32_t pauseTimer = 0;    // frames the pause menu has been shown
  int32_t frameCounter = 0;  // raised once per frame while no menu is open
  uint32_t playFrames = 0;   // every play frame of this game since it began, kept in the slot's summary
  int32_t defeatedBy = 0;    // kind of the group that left her at 0 HP
  int8_t stopRequest = 0;    // raised by the stage reset: stop her motion next update
  int32_t statusTimer = 0;   // level-up flourish; kStatusWithoutFlourish when opened from the pause menu
  int32_t statusFrames = 0;  // frames the status screen has been shown (cursor animation)
  int8_t leaveGame = 0;      // EXIT chosen: the loop winds down after this frame
  // A message shown over play (a sealed way, a seal broken): a text id and the
  // frames it still shows; noticeTimer 0 shows nothing.
  uint16_t noticeText = 0;
  int32_t noticeTimer = 0;
  int8_t pausePage = 0;      // PausePage: the rows, the map, or a YES/NO question
  int8_t pauseAnswer = 0;    // the question's cursor: 0 NO (where it opens), 1 YES
  int8_t shownRegion = -1;   // the region of the stage she was last in; -1 before the first stage
  int32_t regionBanner = 0;  // frames left of the region's name after she entered it

  // Shop window (filled in with the shop).
  int32_t shopCategory = 0;
  int32_t shopRow = 0;
  int8_t shopStock = 0;
  int32_t shopSelection = 100;
  int8_t shopDialog = 0;
  int8_t shopAnswer = 0;
  int32_t shopTimer = 0;
};

}  // namespace morvu
