/*
 * Runs the game headless from code and checks replays against what a recorded run showed.
 * runSession wires a pad source or a script into the platform, plays to the end and hands back the
 * pad samples used and the gallery flags. A state log is read row by row through LogReader, keyed
 * by header names. Journey follows the stages entered and the ending, readExpectationFromLog
 * condenses the rows into checkpoints, formatExpectation and parseExpectation carry that to and
 * from text, and checkReplayLog compares a new replay's log against it.
 */
#include "session.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/startup.h"
#include "shell/state_log.h"

namespace morvu {

SessionResult runSession(const SessionOptions& o) {
  SessionResult result;
  PlatformOptions po;
  po.headless = true;
  po.root = o.root;
  po.maxSamples = o.maxSamples;
  po.prefetch = false;  // the search forks this process: no worker thread may be caught mid-task
  Game* current = nullptr;
  if (o.inputSource) {
    // The lambda reads current by reference, so it sees the game assigned below once the Game
    // exists, and hands that game to the input source with each sample.
    po.inputSource = [&](long sample) { return o.inputSource(*current, sample); };
  } else {
    po.inputScript = o.inputScript;
  }
  Platform dx(po);
  dx.framebuffer().setDrawingOff(o.drawingOff);
  // A failed platform start returns -1 before any game is made.
  if (dx.DxLib_Init() == -1) {
    result.exitCode = -1;
    return result;
  }
  auto game = std::make_unique<Game>(dx);
  current = game.get();
  // The autoplayer plays in place of a script: the replay it writes never
  // meets the controls card of a first new game, so neither may it.
  if (o.inputSource) game->options.controlsSeen = true;
  StateLog log;
  if (!o.stateLog.empty()) {
    // A state log that cannot be opened ends the session with code 2 and no play.
    if (!log.open(o.stateLog)) {
      result.exitCode = 2;
      return result;
    }
    game->log = &log;
  }
  playGame(*game);
  // Both are taken while the game still exists, before endGame.
  result.samples = dx.padSamples();
  result.galleryFlags = game->galleryFlags;
  endGame(*game);
  return result;
}

std::string freshRoot(const std::string& gameDir, const std::string& parent) {
  namespace fs = std::filesystem;
  fs::path root = fs::path(parent) / "root";
  std::error_code ec;
  // Any earlier root is removed; the error code keeps a missing one from throwing.
  fs::remove_all(root, ec);
  fs::create_directories(root / "savedata");
  // Content folders are linked by absolute path so the links resolve from the new root; a link
  // that cannot be made is passed over silently through ec.
  for (const char* folder : {"bmp", "acobmp", "se", "data"})
    fs::create_directory_symlink(fs::absolute(fs::path(gameDir) / folder), root / folder, ec);
  return root.string();
}

namespace {

// The rows of a state log, by column name.
class LogReader {
 public:
  bool open(const std::string& path, std::string* error) {
    in_.open(path);
    std::string header;
    if (!in_ || !std::getline(in_, header)) {
      if (error) *error = "cannot read the state log " + path;
      return false;
    }
    std::istringstream h(header);
    std::string name;
    // Columns are found by header name, so their order in the log does not matter.
    for (int i = 0; std::getline(h, name, '\t'); ++i) column_[name] = i;
    // Checking these up front keeps column_.at in text from throwing for the names checkpoint
    // reads.
    for (const char* need : {"sample", "screen", "stageId", "level", "HP", "money", "x", "cameraX"})
      if (!column_.count(need)) {
        if (error) *error = std::string("the state log has no column ") + need;
        return false;
      }
    return true;
  }
  bool next() {
    std::string line;
    if (!std::getline(in_, line)) return false;
    fields_.clear();
    std::istringstream l(line);
    std::string f;
    while (std::getline(l, f, '\t')) fields_.push_back(f);
    return true;
  }
  const std::string& text(const char* name) const {
    static const std::string none;
    size_t i = size_t(column_.at(name));
    // A row shorter than the header yields an empty field, which number reads as 0.
    return i < fields_.size() ? fields_[i] : none;
  }
  double number(const char* name) const { return std::atof(text(name).c_str()); }

  Checkpoint checkpoint() const {
    Checkpoint c;
    c.sample = long(number("sample"));
    c.screen = text("screen");
    c.stage = int(number("stageId"));
    c.level = int(number("level"));
    c.hp = int(number("HP"));
    c.money = int(number("money"));
    // The position in the stage: camera plus on-screen x, truncated, so cameraX 640 and x 100.5
    // give 740.
    c.x = int(number("cameraX") + number("x"));
    return c;
  }

 private:
  std::ifstream in_;
  std::map<std::string, int> column_;
  std::vector<std::string> fields_;
};

std::string describe(const Checkpoint& c) {
  std::ostringstream o;
  o << c.screen << " stage " << c.stage << " level " << c.level << " HP " << c.hp << " money " << c.money
    << " x " << c.x;
  return o.str();
}

// Follows the stages entered and the ending through the rows of a log.
struct Journey {
  std::vector<int> stages;
  bool playSeen = false, ending = false;
  long endingSample = -1;
  void add(const Checkpoint& c) {
    if (c.screen == "play") {
      playSeen = true;
      // Only changes are kept, so play rows in stages 3, 3, 4, 3 give 3 4 3.
      if (stages.empty() || stages.back() != c.stage) stages.push_back(c.stage);
    } else if (c.screen == "sequence" && playSeen && !ending) {
      ending = true;
      endingSample = c.sample;
    }
  }
};

std::string listStages(const std::vector<int>& s) {
  std::string out;
  for (int v : s) out += (out.empty() ? "" : " ") + std::to_string(v);
  return out;
}

}  // namespace

bool readExpectationFromLog(const std::string& stateLog, long every, ReplayExpectation& out, std::string* error) {
  LogReader r;
  if (!r.open(stateLog, error)) return false;
  Journey j;
  Checkpoint last;
  bool first = true;
  while (r.next()) {
    Checkpoint c = r.checkpoint();
    j.add(c);
    // A row becomes a checkpoint when it is the first, changes stage or screen, or falls on a
    // multiple of every; with every 1000, samples 1000 and 2000 are kept.
    if (first || c.stage != last.stage || c.screen != last.screen || c.sample % every == 0)
      out.checkpoints.push_back(c);
    last = c;
    first = false;
  }
  // The final row is kept whenever it is not already the last checkpoint, so a replay that stops
  // early is caught by checkReplayLog.
  if (!first && (out.checkpoints.empty() || !(out.checkpoints.back() == last))) out.checkpoints.push_back(last);
  out.stages = j.stages;
  out.ending = j.ending;
  out.endingSample = j.endingSample;
  return true;
}

std::string formatExpectation(const ReplayExpectation& e) {
  std::ostringstream o;
  o << "# What the replay beside this file must show, read from its state log; written by the autoplayer.\n";
  o << "stages " << listStages(e.stages) << "\n";
  // -1 marks no ending; parseExpectation turns a negative sample back into ending false.
  o << "ending " << (e.ending ? e.endingSample : -1) << "\n";
  o << "gallery " << e.galleryCount;
  for (size_t k = 0; k < e.galleryFlags.size(); ++k)
    if (e.galleryFlags[k]) o << " " << k;
  o << "\n# sample screen stage level HP money x\n";
  for (const Checkpoint& c : e.checkpoints)
    o << "at " << c.sample << " " << c.screen << " " << c.stage << " " << c.level << " " << c.hp << " " << c.money
      << " " << c.x << "\n";
  return o.str();
}

bool parseExpectation(const std::string& text, ReplayExpectation& out, std::string* error) {
  std::istringstream in(text);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    // Fields are appended to out, not reset; blank lines and # comments are skipped.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream l(line);
    std::string key;
    l >> key;
    bool ok = true;
    if (key == "stages") {
      int s;
      while (l >> s) out.stages.push_back(s);
    } else if (key == "ending") {
      ok = bool(l >> out.endingSample);
      out.ending = out.endingSample >= 0;
    } else if (key == "gallery") {
      ok = bool(l >> out.galleryCount);
      int k;
      while (ok && l >> k) {
        // Flag indices must fit the 42-entry array.
        if (k < 0 || k >= 42) ok = false;
        else out.galleryFlags[size_t(k)] = 1;
      }
    } else if (key == "at") {
      Checkpoint c;
      ok = bool(l >> c.sample >> c.screen >> c.stage >> c.level >> c.hp >> c.money >> c.x);
      out.checkpoints.push_back(c);
    } else {
      ok = false;
    }
    if (!ok) {
      if (error) *error = "line " + std::to_string(n) + ": cannot read \"" + line + "\"";
      return false;
    }
  }
  return true;
}

std::string checkReplayLog(const ReplayExpectation& recorded, const std::string& stateLog,
                           const std::array<uint8_t, 42>& galleryFlags) {
  LogReader r;
  std::string error;
  if (!r.open(stateLog, &error)) return error;
  Journey j;
  std::ostringstream problems;
  size_t next = 0;
  bool departed = false;
  while (r.next()) {
    Checkpoint c = r.checkpoint();
    j.add(c);
    while (next < recorded.checkpoints.size() && recorded.checkpoints[next].sample < c.sample) ++next;
    // After the first mismatch no more rows are compared, so only the earliest departure is
    // reported.
    if (!departed && next < recorded.checkpoints.size() && recorded.checkpoints[next].sample == c.sample) {
      if (!(recorded.checkpoints[next] == c)) {
        departed = true;
        long since = next > 0 ? recorded.checkpoints[next - 1].sample : 0;
        problems << "the state log departs from the recorded checkpoints at sample " << c.sample
                 << " (it agreed at sample " << since << "): recorded " << describe(recorded.checkpoints[next])
                 << ", replayed " << describe(c) << "\n";
      }
      ++next;
    }
  }
  // Checkpoints still left over mean the replay's log ended before reaching them.
  if (!departed && next < recorded.checkpoints.size())
    problems << "the replay ended before the checkpoint at sample " << recorded.checkpoints[next].sample << "\n";
  if (j.stages != recorded.stages)
    problems << "stages entered: " << listStages(j.stages) << "; recorded: " << listStages(recorded.stages) << "\n";
  if (j.ending != recorded.ending)
    problems << (recorded.ending ? "the ending is not reached\n" : "the ending is reached, not recorded so\n");
  // The whole flag array is compared, but the message gives only the count set against the
  // recorded count.
  if (galleryFlags != recorded.galleryFlags) {
    int count = 0;
    for (uint8_t f : galleryFlags) count += f ? 1 : 0;
    problems << "gallery flags at the end: " << count << " set; recorded " << recorded.galleryCount << "\n";
  }
  return problems.str();
}

}  // namespace morvu
