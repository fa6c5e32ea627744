// The player's options: sound volumes, how the window shows the screen,
// pausing in the background and the language. Kept in settings\options.txt (the settings folder)
// beside config.dat; every change takes effect at once.
#pragma once
#include <array>
#include <cstdint>

namespace morvu {

class Platform;

enum class Language : uint8_t { Japanese = 0, English = 1 };

struct Options {
  int8_t musicVolume = 10;    // 0..10
  int8_t effectsVolume = 10;  // 0..10
  int8_t windowScale = 0;     // 0 fits the window (whole-number scaling where it fits), else 1x..16x
  bool fullscreen = false;
  bool vsync = true;           // the platform turns it off by itself if waiting for the retrace costs game time
  bool pauseInBackground = true;  // the play pauses when the window loses focus; sound mutes while minimised
  Language language = Language::English;
  bool controlsSeen = false;  // the controls card was shown on a first new game
  // The keyboard keys of down, left, right, up and buttons 1 to 10, as USB
  // scan codes; 0 keeps the default key.
  std::array<int16_t, 14> keys{};
};

constexpr int kMaxVolume = 10;
constexpr int kMaxWindowScale = 16;
constexpr const char* kOptionsFile = "settings\\options.txt";

// The file's text: one "name value" line per option.
void formatOptions(const Options& o, char* out, int capacity);
// Reads what the text names; unknown lines and out-of-range values are ignored
// (they keep the value in `o`). Returns false when nothing could be read.
bool parseOptions(const char* text, Options& o);

// Reads settings\options.txt; false when it is missing or unreadable (first start).
bool readOptions(Platform& dx, Options& o);
bool writeOptions(Platform& dx, const Options& o);

// The language of a first start: Japanese when the locale variables name it, else English.
Language languageFromLocale();

// Passes the options to the platform: volumes, window, vertical sync, background pause.
void applyOptions(Platform& dx, const Options& o);

}  // namespace morvu
