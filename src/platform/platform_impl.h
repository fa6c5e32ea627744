// Private state of the platform layer, shared by its source files.
#pragma once
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
  void toggleFullscreen();
  void present(const Framebuffer& fb);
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

  // ---- clock ----
  uint64_t counterStart = 0;
  uint64_t counterFrequency = 1;
  int32_t virtualMs = 0;

  // ---- input ----
  SDL_GameController* controller = nullptr;
  InputScript script;
  bool haveScript = false;
  InputRecorder recorder;
  bool recording = false;
  bool closedByPlayer = false;  // the window's close button, not a script or --frames
  std::array<int16_t, Platform::kMappedKeys> keyMap{};  // resolved: never 0
  std::array<uint8_t, SDL_NUM_SCANCODES> keysBefore{};  // the keyboard at the previous sample
  uint32_t readDevices();
  int readNewKey();
  void openFirstController();

  // ---- pictures: each file decoded once, handles are views into it ----
  struct File { std::string path; Picture picture; bool ok = false; };
  std::vector<std::unique_ptr<File>> files;
  std::map<std::string, int, std::less<>> fileIndex;  // looked up without allocating
  struct Handle { PictureView view; bool used = false; bool loaded = false; };
  std::vector<Handle> handles;
  std::vector<int> freeHandles;
  int fileFor(Platform& p, const char* gamePath);
  int newHandle();

  // ---- text: glyphs are rasterised once and kept ----
  bool ttfReady = false;
  std::string fontPath;
  std::map<int, TTF_Font*> fonts;  // by size and weight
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
    int32_t lengthMs = 0;
    bool loaded = false;
    int overlapping = 3;
    // Up to three plays at once: the channel (audio) or start time (silent) of each, oldest first.
    struct Voice { int channel = -1; int32_t startMs = 0; bool looping = false; bool active = false; };
    std::array<Voice, 3> voices{};
  };
  std::vector<Sound> sounds;
  std::vector<int> channelOwner;  // sound handle that started each mixer channel
  std::string startedSounds;
};

}  // namespace morvu
