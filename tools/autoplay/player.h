// The autoplayer: decides each pad sample from what the screen shows (the
// game state read, never written), records what it pressed, and searches by
// forking the whole process at checkpoints: a stretch that went badly is
// thrown away with its process and tried again from the fork, so the kept
// run is one unbroken game that a replay repeats exactly.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input_script.h"

namespace morvu {

struct Game;

constexpr int kEndingTarget = 100;  // the route's last entry: the ending door

struct PlayerOptions {
  std::vector<int> route;   // stages in order, the first the town; kEndingTarget for the ending door
  // Per route entry: a level to reach there ("18@8"): she sweeps the stage to
  // its far end, and while below that level goes on to the next stage and
  // straight back, so that the stage is entered again with its enemies back.
  std::vector<int> grindLevel;
  // Per route entry: reached by the pause menu's BACK TO TOWN (a "town" entry,
  // always the town, kFirstStage) rather than by an exit or a door.
  std::vector<uint8_t> toTown;
  int style = 0;            // fighting style chosen on the title
  int slot = 0;             // save slot chosen on the title
  int difficulty = 2;       // NORMAL
  // Gallery run: in each stage she lets every kind not yet in the gallery beat
  // her once before she goes on; the route's last stage ends the run. A stage
  // she cannot get through (past the retries of the search, too many defeats
  // or too long in one visit) ends it early: the replay keeps what she met.
  bool gallery = false;
  unsigned seed = 1;
  int attempts = 4;         // tries of a stretch before giving up on the checkpoint before it
  double searchMinutes = 8;  // past this, every stretch is kept as it comes
  long maxSamples = 4000000;  // a run that is not over by then has failed (5.5 hours of play); a gallery run ends
};

// One row of the difficulty report: a stage of the route on arrival.
struct StageVisit {
  int stage = 0;
  long arrivalSample = 0, arrivalPlayFrame = 0;
  int level = 0, hp = 0, mhp = 0, money = 0;
  int weapon = 0, armour = 0, shield = 0, accessory = 0;
  long frames = 0;
  int defeats = 0, pits = 0;
};

struct PlotPoint {
  long playFrame;
  int level, defeats;
};

struct PlayerOutcome {
  bool finished = false;
  std::vector<uint32_t> pads;  // what was pressed, one entry a pad sample
  std::vector<StageVisit> visits;
  std::vector<PlotPoint> plot;
  long playFrames = 0;
  int defeats = 0, pits = 0, level = 0;
  long retries = 0;  // stretches thrown away on the kept run's path
};

// Plays a game from the title to the end of the route in the game directory
// `root` (its savedata must be fresh). Returns in the original process only;
// the outcome is the one of the kept run.
bool autoplay(const PlayerOptions& options, const std::string& root, PlayerOutcome& outcome);

std::string formatScript(const std::vector<uint32_t>& pads, const std::string& heading);

}  // namespace morvu
