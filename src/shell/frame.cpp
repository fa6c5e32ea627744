/*
 * Gives every loop the same frame step: beginFrame checks the window, clears the screen, waits for
 * the frame's time and samples the pad. Taking a sample first closes the state-log row of the
 * previous sample, so each row is written once its frame is over. finishStateLog writes the last
 * row when the program winds down. screenName supplies the name under which each screen's pace is
 * recorded.
 */
#include "shell/frame.h"

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/options_screen.h"
#include "shell/state_log.h"

namespace morvu {

const char* screenName(Screen s) {
  switch (s) {
    case Screen::Loading: return "loading";
    case Screen::Title: return "title";
    case Screen::Play: return "play";
    case Screen::Defeat: return "defeat";
    case Screen::Sequence: return "sequence";
    case Screen::KeyConfig: return "keyconfig";
    case Screen::Gallery: return "gallery";
    case Screen::Shutdown: return "shutdown";
  }
  // Reached only for a value outside the enum.
  return "?";
}

void waitFrame(Game& game) { game.lastFrameTime = game.dx.waitNextFrame(game.lastFrameTime); }

void samplePad(Game& game) {
  // The previous sample's frame is over: its row of the state log is complete.
  long previous = game.dx.padSamples();
  // With no sample taken yet, previous is 0 and no row is written.
  if (game.log && previous > 0) game.log->writeRow(game, previous);
  // The started-sound list is cleared only after the row is written, so each list covers one
  // frame.
  game.dx.clearStartedSounds();
  game.dx.notePaceScreen(screenName(game.screen));
  game.pad.sample(game.dx.GetJoypadInputState(0x1001));
  game.pad.newKey = game.dx.newKey();
  followDisplaySwitch(game);
}

bool beginFrame(Game& game, bool clearScreen) {
  // A non-zero result means the window was closed; nothing is cleared, waited on or sampled.
  if (game.dx.ProcessMessage() != 0) return false;
  if (clearScreen) game.dx.ClearDrawScreen();
  waitFrame(game);
  samplePad(game);
  return true;
}

void finishStateLog(Game& game) {
  long last = game.dx.padSamples();
  if (game.log && last > 0) game.log->writeRow(game, last);
  game.dx.clearStartedSounds();
}

}  // namespace morvu
