/*
 * Converts the player's options between memory, a "name value" text file and the platform. kFields
 * pairs each line name with an accepted range, a getter and a setter, so formatting and parsing
 * share one table. Key entries are written as key-* lines only when they differ from the default.
 * readOptions and writeOptions move the text through a 1024-byte buffer. applyOptions then hands
 * the values to the platform.
 */
#include "shell/options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "shell/settings_files.h"

namespace morvu {
namespace {

constexpr const char* kHeader = "# morvu options";
// Names in the order of Options::keys: the four directions, then buttons 1 to 10.
constexpr const char* kKeyNames[14] = {"key-down", "key-left", "key-right", "key-up", "key-b1",
                                       "key-b2",   "key-b3",   "key-b4",    "key-b5", "key-b6",
                                       "key-b7",   "key-b8",   "key-b9",    "key-b10"};
// Upper bound for a parsed scan code; a larger value leaves the entry as it was.
constexpr int kMaxScancode = 511;


// One option line: its name, the inclusive range a parsed value must fall in, and how to read and
// store it.
struct Field {
  const char* name;
  int lo, hi;
  int (*get)(const Options&);
  void (*set)(Options&, int);
};

// Switches accept only 0 or 1 when parsed; the setters store nonzero as true.
constexpr Field kFields[] = {
    {"music", 0, kMaxVolume, [](const Options& o) { return int(o.musicVolume); },
     [](Options& o, int v) { o.musicVolume = int8_t(v); }},
    {"effects", 0, kMaxVolume, [](const Options& o) { return int(o.effectsVolume); },
     [](Options& o, int v) { o.effectsVolume = int8_t(v); }},
    {"scale", 0, kMaxWindowScale, [](const Options& o) { return int(o.windowScale); },
     [](Options& o, int v) { o.windowScale = int8_t(v); }},
    {"fullscreen", 0, 1, [](const Options& o) { return int(o.fullscreen); },
     [](Options& o, int v) { o.fullscreen = v != 0; }},
    {"vsync", 0, 1, [](const Options& o) { return int(o.vsync); }, [](Options& o, int v) { o.vsync = v != 0; }},
    {"pause-in-background", 0, 1, [](const Options& o) { return int(o.pauseInBackground); },
     [](Options& o, int v) { o.pauseInBackground = v != 0; }},
    {"language", 0, 1, [](const Options& o) { return int(o.language); },
     [](Options& o, int v) { o.language = Language(v); }},
    {"controls-seen", 0, 1, [](const Options& o) { return int(o.controlsSeen); },
     [](Options& o, int v) { o.controlsSeen = v != 0; }},
};

}  // namespace

// snprintf returns the length it would have written, so used can reach capacity. Each later line
// is then skipped, and the text is cut short but still terminated.
void formatOptions(const Options& o, char* out, int capacity) {
  int used = std::snprintf(out, size_t(capacity), "%s (language: 0 Japanese, 1 English; scale: 0 fit)\n", kHeader);
  for (const Field& f : kFields) {
    if (used < 0 || used >= capacity) return;
    used += std::snprintf(out + used, size_t(capacity - used), "%s %d\n", f.name, f.get(o));
  }
  for (size_t k = 0; k < o.keys.size(); ++k) {
    // A key of 0 is its default and is not written.
    if (used < 0 || used >= capacity || o.keys[k] == 0) continue;
    used += std::snprintf(out + used, size_t(capacity - used), "%s %d\n", kKeyNames[k], int(o.keys[k]));
  }
}

// Reads line by line. A line of 64 characters or more is skipped whole, as is one starting with
// '#'. When a name appears twice, the later valid line wins.
bool parseOptions(const char* text, Options& o) {
  bool any = false;
  const char* line = text;
  while (*line) {
    const char* end = std::strchr(line, '\n');
    size_t length = end ? size_t(end - line) : std::strlen(line);
    char buffer[64];
    if (length < sizeof buffer) {
      std::memcpy(buffer, line, length);
      buffer[length] = 0;
      char name[32];
      int value = 0;
      char tail = 0;
      // Exactly two matches are required: "music 7" is taken, while "music 7 x" matches three and
      // "music" matches one, so both are ignored.
      if (buffer[0] != '#' && std::sscanf(buffer, "%31s %d %c", name, &value, &tail) == 2) {
        for (const Field& f : kFields)
          if (!std::strcmp(name, f.name) && value >= f.lo && value <= f.hi) {
            f.set(o, value);
            any = true;
          }
        for (size_t k = 0; k < o.keys.size(); ++k)
          if (!std::strcmp(name, kKeyNames[k]) && value >= 0 && value <= kMaxScancode) {
            o.keys[k] = int16_t(value);
            any = true;
          }
      }
    }
    // The last line may have no newline.
    if (!end) break;
    line = end + 1;
  }
  return any;
}

// Reads at most 1023 bytes, leaving room for the terminator; a longer file is parsed only up to
// there. A negative count means the read failed.
bool readOptions(Platform& dx, Options& o) {
  char text[1024];
  long n = readUpTo(dx, kOptionsFile, reinterpret_cast<uint8_t*>(text), sizeof text - 1);
  if (n < 0) return false;
  text[n] = 0;
  if (!parseOptions(text, o)) {
    dx.reportProblem("settings\\options.txt holds no options; using the defaults");
    return false;
  }
  return true;
}

bool writeOptions(Platform& dx, const Options& o) {
  char text[1024];
  formatOptions(o, text, sizeof text);
  return writeGameFile(dx, kOptionsFile, reinterpret_cast<const uint8_t*>(text), std::strlen(text));
}

// An empty variable is skipped, but the first one that is set decides even when it is not
// Japanese. For example, "ja_JP.UTF-8" gives Japanese.
Language languageFromLocale() {
  // The first of these that is set decides, as the C library would.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    if (!v || !*v) continue;
    return std::strncmp(v, "ja", 2) == 0 ? Language::Japanese : Language::English;
  }
  return Language::English;
}

void applyOptions(Platform& dx, const Options& o) {
  dx.setMusicVolume(o.musicVolume, kMaxVolume);
  dx.setEffectsVolume(o.effectsVolume, kMaxVolume);
  dx.setDisplay(o.windowScale, o.fullscreen);
  dx.setVsync(o.vsync);
  dx.setPauseInBackground(o.pauseInBackground);
  dx.setKeyboardMap(o.keys.data());
}

}  // namespace morvu
