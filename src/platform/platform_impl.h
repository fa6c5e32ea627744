// Private state of the platform layer, shared by its source files.
#pragma once
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <signal.h>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/frame_pacer.h"
#include "platform/framebuffer.h"
#include "platform/image_file.h"
#include "platform/input_script.h"
#include "platform/platform.h"

namespace morvu {

struct Platform::Impl {
  // ---- window ----
  bool sdlVideo = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  std::string title = "morvu";
  bool fullscreen = false;
  bool vsync = true;
  int clearPresents = 3;  // presents left that clear the window first (after a change of size)
  void toggleFullscreen();
  void present(const Framebuffer& fb);
  void readRefreshRate();
  SDL_Renderer* openRenderer();
  std::string rendererNote;  // which renderer draws the window, for the pace log
  // Options (platform_options.cpp).
  int displayScale = 0;           // 0 fit, else whole scale
  SDL_Texture* sharpTexture = nullptr;  // the screen prescaled by a whole number, smoothed down to fit
  int sharpFactor = 0;
  int musicVolume = MIX_MAX_VOLUME, effectsVolume = MIX_MAX_VOLUME;
  bool pauseInBackground = true;
  bool background = false;        // the window has lost the keyboard focus
  bool minimised = false;
  void copyScreen();              // the framebuffer's texture onto the window, scaled as chosen
  void setChannelVolume(int channel, bool looping);
  void windowEvent(const SDL_WindowEvent& e);
  void showPointer();
  uint32_t pointerMovedAt = 0;  // SDL ticks (ms) of the last mouse motion over the window
  static constexpr uint32_t kPointerIdleMs = 1000;  // a still pointer hides after this

  // ---- clock ----
  uint64_t counterStart = 0;  // the monotonic clock's reading at start-up, in ns
  int32_t virtualMs = 0;
  int64_t nowNs() const;
  void sleepUntilNs(int64_t due);

  // ---- frame pacing in a window (nanoseconds since counterStart) ----
  FramePacer pacer;
  bool clearPending = false;     // a clear asked for while drawing was off
  // Counters for MORVU_PACE_LOG: one line a second.
  std::FILE* paceLog = nullptr;
  int64_t paceStartNs = 0, paceMarkNs = 0;
  long paceFrames = 0, paceShown = 0, paceResyncs = 0, paceTotalFrames = 0;
  int64_t presentNs = 0;         // time spent presenting since the last line
  int vsyncStrikes = 0;          // seconds running in which presenting cost game time
  int64_t createdNs = 0;         // monotonic clock when the platform was made
  const char* pacedScreen = nullptr;
  void notePace(int64_t now);

  // ---- input ----
  SDL_GameController* controller = nullptr;
  InputScript script;
  bool haveScript = false;
  InputRecorder recorder;
  bool recording = false;
  bool closedByPlayer = false;  // the window's close button or a signal, not a script or --frames
  bool signalsCaught = false;
  struct sigaction previousInt {}, previousTerm {};
  void catchStopSignals();
  void releaseStopSignals();
  std::array<int16_t, Platform::kMappedKeys> keyMap{};  // resolved: never 0
  std::array<uint8_t, SDL_NUM_SCANCODES> keysBefore{};  // the keyboard at the previous sample
  uint32_t readDevices();
  int readNewKey();
  void openFirstController();

  // ---- pictures: each file decoded once while in use, handles are views into it ----
  enum class FileState : uint8_t { Unloaded, Queued, Decoding, Ready };
  struct File {
    std::string path, host;
    Picture picture;
    bool ok = false;
    std::string error;
    FileState state = FileState::Unloaded;  // guarded by pictureMutex
    int handles = 0;                        // live handles into the picture (guarded)
    uint32_t lastWanted = 0;                // round it was last loaded or prefetched in (guarded)
  };
  std::vector<std::unique_ptr<File>> files;
  std::map<std::string, int, std::less<>> fileIndex;  // looked up without allocating
  struct Handle { PictureView view; int file = -1; bool used = false; bool loaded = false; };
  std::vector<Handle> handles;
  std::vector<int> freeHandles;
  int fileFor(Platform& p, const char* gamePath);
  // Waits for (or does) the decode of f and counts the new handles into it.
  void decoded(Platform& p, File& f, int newHandles);
  int newHandle();
  // The worker that decodes prefetched pictures and frees spare ones.
  static constexpr size_t kSpareBytes = size_t(16) << 20;  // decoded pictures kept with no handle
  static constexpr size_t kQueueLimit = 1024;
  std::mutex pictureMutex;
  std::condition_variable pictureReady, workWaiting;
  std::vector<File*> decodeQueue;  // reserved once: queuing allocates nothing
  size_t queueHead = 0;
  std::thread decoder;
  bool stopDecoder = false;
  uint32_t round = 1;          // raised by each releaseUnusedGraphs
  uint32_t releaseBefore = 0;  // nonzero: free spare pictures last wanted before this round
  bool releasing = false;      // a round of freeing is under way (guarded)
  void decodeLoop();
  void releaseSpare(std::unique_lock<std::mutex>& lock);
  void stopDecoding();
  void startWorker();

  // ---- text: glyphs are rasterised once and kept ----
  bool ttfReady = false;
  std::string fontPath;
  // Opened on a size's first use, by size (4..64) and weight; a fixed table,
  // so that a size first met in play costs no allocation.
  struct OpenFont { TTF_Font* font = nullptr; bool tried = false; };
  std::array<OpenFont, 2 * 65> fonts{};
  int fontSize = 16;
  int fontThickness = 6;
  struct Glyph { uint32_t key = 0; int16_t advance = 0; int16_t width = 0; int16_t height = 0; uint32_t offset = 0; bool used = false; };
  static constexpr size_t kGlyphSlots = 8192;
  std::vector<Glyph> glyphs;
  std::vector<uint8_t> glyphPixels;
  size_t glyphPixelsUsed = 0;
  std::vector<char> formatBuffer;
  std::vector<uint32_t> missingGlyphs;  // code points the font has no glyph of its own for
  TTF_Font* currentFont();
  const Glyph* glyph(uint32_t codepoint);

  // ---- sound ----
  bool audio = false;
  struct Sound {
    std::string path;
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;  // a streamed track
    int32_t lengthMs = 0;
    bool loaded = false;
    int overlapping = 3;
    // Up to three plays at once: the channel (audio) or start time (silent) of each, oldest first.
    struct Voice { int channel = -1; int32_t startMs = 0; bool looping = false; bool active = false; };
    std::array<Voice, 3> voices{};
  };
  std::vector<Sound> sounds;
  std::vector<int> channelOwner;  // sound handle that started each mixer channel
  int musicOwner = -1;            // sound handle of the streamed track playing
  void applyVolumes();
  int loadSound(Platform& p, const char* path, int overlapping, bool streamed);
  std::string startedSounds;
};

}  // namespace morvu
