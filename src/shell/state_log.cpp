/*
 * Builds each state-log row in one reused LogRow: writeRow resets it, and every add appends a
 * column name to the header string and its formatted value to the values string. The header goes
 * to the file only with the first row, so every call must add the same columns in the same order.
 * StateLog owns the FILE that open creates and closes it when destroyed; until open succeeds,
 * writeRow does nothing.
 */
#include "shell/state_log.h"

#include <cinttypes>
#include <cstdio>

#include "platform/platform.h"
#include "shell/game.h"

namespace morvu {

void LogRow::reset() {
  header_.clear();
  values_.clear();
  // Room for the longest rows (many sounds in one frame), so logging a run
  // never allocates in the middle of it.
  if (values_.capacity() < 8192) values_.reserve(8192);
}

// The tab goes before every column but the first, and into both strings at once, so header and
// values stay aligned column for column.
void LogRow::name(const char* n) {
  if (!header_.empty()) {
    header_ += '\t';
    values_ += '\t';
  }
  header_ += n;
}

void LogRow::add(const char* n, long value) {
  name(n);
  std::snprintf(buf_, sizeof buf_, "%ld", value);
  values_ += buf_;
}

void LogRow::add(const char* n, double value) {
  name(n);
  std::snprintf(buf_, sizeof buf_, "%.9g", value);
  values_ += buf_;
}

void LogRow::add(const char* n, const char* text) {
  name(n);
  // A null or empty text is logged as "-", so no field is blank and splitting on tabs keeps the
  // column count.
  values_ += (text && *text) ? text : "-";
}

StateLog::~StateLog() {
  if (file_) std::fclose(file_);
}

bool StateLog::open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "w");
  return file_ != nullptr;
}

void StateLog::writeRow(const Game& game, long sample) {
  if (!file_) return;
  row_.reset();
  row_.add("sample", sample);
  row_.add("screen", screenName(game.screen));
  appendWorldColumns(game, row_);
  appendPlayColumns(game, row_);
  appendEnemyColumns(game, row_);
  row_.add("titleState", long(game.front.titleState));
  row_.add("currentSlot", long(game.front.currentSlot));
  row_.add("held", unsigned(game.pad.held));
  row_.add("pressed", unsigned(game.pad.pressed));
  row_.add("rngState", long(game.rng.state()));
  row_.add("rngDraws", long(game.rng.draws()));
  // Handles 1 to 6 are checked and negative ones skipped; when several are playing, the highest
  // index wins, and 0 means none is playing.
  int track = 0;
  for (int i = 1; i <= 6; ++i)
    if (game.snd.music[size_t(i)] >= 0 && game.dx.CheckSoundMem(game.snd.music[size_t(i)]) == 1) track = i;
  row_.add("music", track);
  row_.add("sounds", game.dx.startedSounds().c_str());
  if (!headerWritten_) {
    std::fprintf(file_, "%s\n", row_.header().c_str());
    headerWritten_ = true;
  }
  std::fprintf(file_, "%s\n", row_.values().c_str());
}

}  // namespace morvu
