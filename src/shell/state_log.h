// The state log of headless and scripted runs: a header line, then one
// tab-separated row per pad sample, written when the sample's frame is over.
// Each subsystem adds its own columns; a value that does not exist is 0.
#pragma once
#include <cstdio>
#include <string>

namespace morvu {

struct Game;

class LogRow {
 public:
  void add(const char* name, long value);
  void add(const char* name, int value) { add(name, long(value)); }
  void add(const char* name, unsigned value) { add(name, long(value)); }
  void add(const char* name, double value);
  void add(const char* name, const char* text);

  const std::string& header() const { return header_; }
  const std::string& values() const { return values_; }
  void reset();

 private:
  void name(const char* n);
  std::string header_;
  std::string values_;
  char buf_[64];
};

// Columns of each subsystem, defined next to the state they read.
void appendPlayColumns(const Game& game, LogRow& row);
void appendWorldColumns(const Game& game, LogRow& row);
void appendEnemyColumns(const Game& game, LogRow& row);

class StateLog {
 public:
  StateLog() = default;
  ~StateLog();
  StateLog(const StateLog&) = delete;
  StateLog& operator=(const StateLog&) = delete;

  bool open(const std::string& path);
  // Writes the row of the pad sample whose frame has just ended.
  void writeRow(const Game& game, long sample);

 private:
  std::FILE* file_ = nullptr;
  bool headerWritten_ = false;
  LogRow row_;
};

}  // namespace morvu
