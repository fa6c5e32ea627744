// The platform layer: window, framebuffer drawing, text, sound, input and the
// clock, under the operation names the rest of the game uses. The only code in
// the game that includes SDL lives in this folder.
//
// The game draws into its own 640 x 480 framebuffer (platform/framebuffer.h);
// a window presents it, a headless run just keeps it. Headless runs have no
// window or audio device and run on a virtual clock in which every frame wait
// lasts exactly 5 ms, so they are as fast as the CPU allows and repeat bit for bit.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/input_script.h"

namespace morvu {

class InputScript;

struct PlatformOptions {
  bool headless = false;
  bool noDrawing = false;        // headless: frames not wanted as screenshots draw nothing
  std::string root = ".";        // the game directory (bmp/, acobmp/, se/, data/): content only
  // The player's folders. Game paths under savedata\ name files of the save
  // folder, paths under settings\ files of the settings folder. Left empty,
  // the save folder is root's savedata/ (tools and tests that bring their own
  // game directory) and the settings folder is the save folder.
  std::string saveDir;
  std::string settingsDir;
  int scale = 0;                 // window scale; 0 picks the largest whole number that fits
  bool fullscreen = false;
  bool fullscreenGiven = false;  // --fullscreen or --windowed: overrides the options file
  std::string inputScript;       // replayed instead of the keyboard and pad
  // Asked for each pad sample (by its number) instead of the devices or a
  // script: a program that plays the game itself (the autoplayer).
  std::function<ScriptInput(long sample)> inputSource;
  std::string recordFile;        // what the player did, in the input-script format
  long maxSamples = -1;          // end the run after this many pad samples (-1: no limit; a headless
                                 // run with a script: kScriptEndMargin after its last sample)
  struct Shot { long sample; std::string file; };
  std::vector<Shot> screenshots;
  // Decode pictures ahead on a worker thread when asked, and free spare ones
  // there. Off: no thread at all (a process that forks needs that); pictures
  // are decoded when loaded and spare ones freed at once.
  bool prefetch = true;
};

// Pad samples a headless run goes on after its input script has ended.
constexpr long kScriptEndMargin = 2000;  // 10 s of game time

class Platform {
 public:
  explicit Platform(PlatformOptions options);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // ---- lifecycle -------------------------------------------------------------
  void SetMainWindowText(const char* title);
  void SetDoubleStartValidFlag(int) {}
  void SetOutApplicationLogValidFlag(int) {}
  int DxLib_Init();                // -1 on failure (no display and not headless)
  int DxLib_End();
  int ProcessMessage();            // 0 while the program may go on, -1 once the window is closed
  void SetDrawScreen(int) {}
  // The game's own step never waits for the retrace; a window's vertical sync is setVsync's.
  void SetWaitVSyncFlag(int) {}
  void ClearDrawScreen();
  void ScreenFlip();

  // ---- clock -----------------------------------------------------------------
  int32_t GetNowCount();
  // Waits until GetNowCount() >= when without burning a core (virtual: jumps there).
  void WaitUntil(int32_t when);

  // ---- frame pacing ----------------------------------------------------------
  // Waits for the next frame and returns its start stamp (the new lastFrameTime).
  // Headless: the virtual clock moves to lastFrameTime + 5, as in every loop of old.
  // In a window a frame is due 5 ms after the previous frame's due time, so game
  // time keeps 200 frames a second on average whatever the display does: a late
  // frame is made up by running the following ones without a wait and without
  // showing them; a frame more than kMaxLagMs late gives up the lost time instead.
  // A loop that stamps lastFrameTime itself (GetNowCount) restarts the schedule.
  int32_t waitNextFrame(int32_t lastFrameTime);
  static constexpr int32_t kFrameMs = 5;
  static constexpr int32_t kMaxLagMs = 100;
  // False while the frame in progress will not be shown: ScreenFlip skips it and
  // its drawing is switched off (a window shows at most one frame per refresh).
  bool frameShown() const { return frameShown_; }
  // Notes in MORVU_PACE_LOG when a screen (a string literal) takes its first pad
  // sample, with the seconds since start-up.
  void notePaceScreen(const char* screen);
  // Vertical sync of the window's presentation (on by default; turned off by
  // itself when waiting for the retrace made the game lose time).
  void setVsync(bool on);
  bool vsync() const;

  // ---- input -----------------------------------------------------------------
  // Takes one pad sample: keyboard and first game pad merged (or the input script).
  uint32_t GetJoypadInputState(int type);
  int CheckHitKey(int key);        // key 1: Escape
  // The label the connected game pad prints on button n (1..10), or nullptr
  // when no pad is connected (or the run is headless).
  const char* padButtonName(int n) const;
  // The keyboard keys behind the pad bits, as USB scan codes in the order
  // down, left, right, up, buttons 1 to 10; 0 keeps an entry's default key
  // (cursor keys, Z X C A S D Q W, Escape, Space). The numeric pad's 2 4 6 8
  // always move as well.
  static constexpr int kMappedKeys = 14;
  void setKeyboardMap(const int16_t* scancodes);
  static int defaultKey(int entry);
  // The key's name as printed on it ("Z", "Left", "Space"); "" for no key.
  static const char* keyName(int scancode);
  // A key that went down in the current pad sample (its scan code), or 0.
  int newKey() const { return newKey_; }
  long padSamples() const { return samples_; }
  long flips() const { return flips_; }

  // ---- pictures --------------------------------------------------------------
  int LoadGraph(const char* path);
  int LoadDivGraph(const char* path, int count, int columns, int rows, int cellWidth, int cellHeight,
                   int* handles);
  int DeleteGraph(int handle, int = 0);
  int InitGraph(int = 0);
  // Decodes a picture ahead on a worker thread, so that a later LoadGraph of it
  // takes no time. Pictures no handle uses stay decoded for a quick reload until
  // releaseUnusedGraphs, which frees them all except those prefetched since its
  // previous call.
  void prefetchGraph(const char* path);
  // Makes a picture known without decoding it, so that meeting it later in
  // play (a LoadGraph or a prefetch) finds its entry and allocates nothing.
  void knowGraph(const char* path);
  void releaseUnusedGraphs();
  // Presents the framebuffer now (the present path alone, for its benchmark).
  void presentNow();
  // Decoded pictures held, in bytes (for the figures).
  size_t decodedPictureBytes() const;
  // Waits for every prefetch to finish (benchmarks, tests).
  void finishPrefetching();
  bool graphLoaded(int handle) const;  // false for a missing file's handle
  int graphWidth(int handle) const;
  int graphHeight(int handle) const;

  void DrawGraph(int x, int y, int handle, int transparent) { fb_.draw(x, y, pic(handle), transparent, false); }
  void DrawTurnGraph(int x, int y, int handle, int transparent) { fb_.draw(x, y, pic(handle), transparent, true); }
  void DrawExtendGraph(int x1, int y1, int x2, int y2, int handle, int transparent) {
    fb_.drawStretched(x1, y1, x2, y2, pic(handle), transparent);
  }
  void DrawRotaGraph(int cx, int cy, double scale, double angle, int handle, int transparent, int turn = 0) {
    fb_.drawRotated(cx, cy, scale, angle, pic(handle), transparent, turn != 0);
  }
  void DrawBox(int x1, int y1, int x2, int y2, uint32_t colour, int fill) { fb_.box(x1, y1, x2, y2, colour, fill != 0); }
  static uint32_t GetColor(int r, int g, int b) { return Framebuffer::colour(r, g, b); }
  void SetDrawBlendMode(int mode, int value) { fb_.setBlend(mode, value); }
  void SetDrawBright(int r, int g, int b) { fb_.setBright(r, g, b); }

  // ---- text ------------------------------------------------------------------
  void SetFontSize(int size);
  void SetFontThickness(int thickness);
  // printf-style; the format is UTF-8. Returns the width drawn in pixels.
  int DrawFormatString(int x, int y, uint32_t colour, const char* format, ...)
      __attribute__((format(printf, 5, 6)));
  int DrawString(int x, int y, const char* text, uint32_t colour);
  // The width in pixels of the first `bytes` bytes of UTF-8 text in the current font.
  int GetDrawStringWidth(const char* text, int bytes);
  // Whether the font has a glyph of its own for a code point (not a stand-in box).
  bool fontHasGlyph(uint32_t codepoint);
  // Code points drawn so far that the font had no glyph for.
  const std::vector<uint32_t>& missingGlyphs() const;

  // ---- sound -----------------------------------------------------------------
  // The mixer's sample rate. The content's sounds are made at this rate, so the
  // mixer plays them as they are, with no resampling.
  static constexpr int kMixerRate = 44100;
  int LoadSoundMem(const char* path, int overlapping = 3, int = -1);
  int PlaySoundMem(int handle, int playType, int fromTop = 1);  // 1 once in the background, 3 looping
  int StopSoundMem(int handle);
  int CheckSoundMem(int handle);                                // 1 while playing
  int InitSoundMem(int = 0);
  // A music track: the same handles and calls as LoadSoundMem's, but played
  // from its file as it goes (one track at a time) instead of held in memory.
  int LoadMusicMem(const char* path);
  // Game paths of the sounds started since the last clear, comma-separated (for the state log).
  const std::string& startedSounds() const;
  void clearStartedSounds();

  // ---- options (platform_options.cpp) ------------------------------------------
  // Volumes from 0 to `of`; music is whatever plays looped, effects the rest.
  void setMusicVolume(int volume, int of);
  void setEffectsVolume(int volume, int of);
  // scale 0 fits the window: whole-number scaling where the window is a whole
  // multiple, otherwise sharp scaling with black bars; N shows N times, the
  // window sized to it. Full screen hides the mouse pointer.
  void setDisplay(int scale, bool fullscreen);
  bool fullscreen() const;
  // What F11 and Alt+Enter do: full screen on or off, whatever the options say.
  void switchFullscreen();
  int maxWindowScale() const;  // the largest whole scale the screen has room for
  // While on, the pad sample carries the "away" bit while the window is in the
  // background, and sound is silent while it is minimised.
  void setPauseInBackground(bool on);

  // ---- beyond the kit --------------------------------------------------------
  Framebuffer& framebuffer() { return fb_; }
  const PlatformOptions& options() const { return opt_; }
  bool headless() const { return opt_.headless; }
  std::string hostPath(const char* gamePath) const;
  // The same into a caller's buffer, for files written in play; false when rejected or too long.
  bool hostPath(const char* gamePath, char* out, size_t size) const;
  // The folders behind savedata\ and settings\ (see PlatformOptions).
  const std::string& saveFolder() const { return saveFolder_; }
  const std::string& settingsFolder() const { return settingsFolder_; }
  // A line the player can read about something wrong with the content or saves.
  void reportProblem(const std::string& message);
  const std::vector<std::string>& problems() const { return problems_; }
  // Raised by the main loop's close handling: ends every loop at its next check.
  void requestClose() { closed_ = true; }
  // Whether the run is ending: the window closed, a signal, a script's end or --frames.
  bool closing() const { return closed_; }
  // Ctrl+C and SIGTERM (from DxLib_Init to DxLib_End) close the game as the
  // window's close button does; a second one ends the process at once, unless
  // a save is being written (between beginSave and endSave): then the save is
  // finished first, and only a third signal ends a game that hangs in it.
  void beginSave();
  void endSave();

 private:
  struct Impl;
  const PictureView* pic(int handle) const;

  PlatformOptions opt_;
  std::string saveFolder_;
  std::string settingsFolder_;
  Framebuffer fb_;
  std::unique_ptr<Impl> impl_;
  long samples_ = 0;
  int newKey_ = 0;
  long flips_ = 0;
  bool closed_ = false;
  bool frameShown_ = true;
  std::vector<std::string> problems_;
};

}  // namespace morvu
