// One run of the whole program driven from code: the same start-up, loops
// and shutdown as the game's own main, with the pad fed by a function or a
// script, an optional state log and the drawing optionally switched off.
// Shared by the autoplayer and the replay tests.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/input_script.h"

namespace morvu {

struct Game;

struct SessionOptions {
  std::string root;            // game directory; its savedata decides the title's slots
  std::string inputScript;     // replayed when no input source is given
  std::function<ScriptInput(Game&, long sample)> inputSource;
  std::string stateLog;        // written when not empty
  long maxSamples = -1;
  bool drawingOff = true;      // the state log holds no pixels: drawing changes nothing it shows
};

struct SessionResult {
  int exitCode = 0;
  long samples = 0;
  std::array<uint8_t, 42> galleryFlags{};
};

SessionResult runSession(const SessionOptions& options);

// A game directory under `parent` that links the content of `gameDir` and has
// an empty savedata folder of its own (a fresh title: every slot empty).
std::string freshRoot(const std::string& gameDir, const std::string& parent);

// ---- checkpoints of a replay (its companion file) --------------------------

// What the state log shows at one pad sample, in the columns a replay is judged by.
struct Checkpoint {
  long sample = 0;
  std::string screen;
  int stage = 0, level = 0, hp = 0, money = 0, x = 0;
  bool operator==(const Checkpoint&) const = default;
};

struct ReplayExpectation {
  std::vector<int> stages;        // stages entered, in order (each change of stage in play)
  bool ending = false;            // the ending sequence is reached
  long endingSample = -1;
  int galleryCount = 0;           // flags set in sys.dat at the end
  std::array<uint8_t, 42> galleryFlags{};
  std::vector<Checkpoint> checkpoints;
};

// Reads a state log and derives what a replay is judged by; checkpoints every
// `every` samples and at each change of stage or screen.
bool readExpectationFromLog(const std::string& stateLog, long every, ReplayExpectation& out, std::string* error);
std::string formatExpectation(const ReplayExpectation& e);
bool parseExpectation(const std::string& text, ReplayExpectation& out, std::string* error);
// Judges a replay's state log by the recorded expectation (the gallery flags
// given separately, from the end of the run). Empty when they agree; otherwise
// what differs, naming the first checkpoint sample where the log departs.
std::string checkReplayLog(const ReplayExpectation& recorded, const std::string& stateLog,
                           const std::array<uint8_t, 42>& galleryFlags);

}  // namespace morvu
