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
  std::string root = ".";        // the game directory (bmp/, acobmp/, se/, data/, savedata/)
  int scale = 0;                 // window scale; 0 picks the largest whole number that fits
  bool fullscreen = false;
  std::string inputScript;       // replayed instead of the keyboard and pad
  // Asked for each pad sample (by its number) instead of the devices or a
  // script: a program that plays the game itself (the autoplayer).
  std::function<ScriptInput(long sample)> inputSource;
  std::string recordFile;        // what the player did, in the input-script format
  long maxSamples = -1;          // end the run after this many pad samples (-1: no limit)
  struct Shot { long sample; std::string file; };
  std::vector<Shot> screenshots;
};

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
  void SetWaitVSyncFlag(int) {}
  void ClearDrawScreen();
  void ScreenFlip();

  // ---- clock -----------------------------------------------------------------
  int32_t GetNowCount();
  // Waits until GetNowCount() >= when without burning a core (virtual: jumps there).
  void WaitUntil(int32_t when);

  // ---- input -----------------------------------------------------------------
  // Takes one pad sample: keyboard and first game pad merged (or the input script).
  uint32_t GetJoypadInputState(int type);
  int CheckHitKey(int key);        // key 1: Escape
  long padSamples() const { return samples_; }
  long flips() const { return flips_; }

  // ---- pictures --------------------------------------------------------------
  int LoadGraph(const char* path);
  int LoadDivGraph(const char* path, int count, int columns, int rows, int cellWidth, int cellHeight,
                   int* handles);
  int DeleteGraph(int handle, int = 0);
  int InitGraph(int = 0);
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

  // ---- sound -----------------------------------------------------------------
  int LoadSoundMem(const char* path, int overlapping = 3, int = -1);
  int PlaySoundMem(int handle, int playType, int fromTop = 1);  // 1 once in the background, 3 looping
  int StopSoundMem(int handle);
  int CheckSoundMem(int handle);                                // 1 while playing
  int InitSoundMem(int = 0);
  // Game paths of the sounds started since the last clear, comma-separated (for the state log).
  const std::string& startedSounds() const;
  void clearStartedSounds();

  // ---- beyond the kit --------------------------------------------------------
  Framebuffer& framebuffer() { return fb_; }
  const PlatformOptions& options() const { return opt_; }
  bool headless() const { return opt_.headless; }
  std::string hostPath(const char* gamePath) const;
  // A line the player can read about something wrong with the content or saves.
  void reportProblem(const std::string& message);
  const std::vector<std::string>& problems() const { return problems_; }
  // Raised by the main loop's close handling: ends every loop at its next check.
  void requestClose() { closed_ = true; }

 private:
  struct Impl;
  const PictureView* pic(int handle) const;

  PlatformOptions opt_;
  Framebuffer fb_;
  std::unique_ptr<Impl> impl_;
  long samples_ = 0;
  long flips_ = 0;
  bool closed_ = false;
  std::vector<std::string> problems_;
};

}  // namespace morvu
