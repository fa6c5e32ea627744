// Input scripts, which are also the replay format: one entry a line,
// "N KEYS" holds KEYS for the next N pad samples. KEYS is "-" or names joined
// by "+": down, left, right, up, b1..b10 (b9 Escape, b10 Space), enter (Enter
// or Space: confirm in menus), start (the pad's Start), away (the window in the
// background, which pauses the play), keyN (key N went down: a key being
// assigned in KEY CONFIG; N is its USB scan code), esc (the Escape key as
// CheckHitKey sees it) and close (the window is closed).
// "#" starts a comment.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace morvu {

struct ScriptInput {
  uint32_t pad = 0;    // bits of the pad sample
  int16_t key = 0;     // the scan code of a key that went down in this sample, 0 for none
  bool escKey = false;
  bool close = false;
  bool operator==(const ScriptInput&) const = default;
};

class InputScript {
 public:
  // Parses text; on a bad line returns false with "line N: ..." in *error.
  bool parse(const std::string& text, std::string* error);
  // Reads and parses a file of at most kMaxScriptBytes.
  bool load(const std::string& path, std::string* error);
  static constexpr size_t kMaxScriptBytes = size_t(64) << 20;

  // What is held at pad sample `sample` (0-based); nothing after the end.
  ScriptInput at(long sample) const;
  long length() const { return total_; }

  // Formats one entry in the script format.
  static std::string format(long count, const ScriptInput& in);

 private:
  struct Entry { long start; long count; ScriptInput in; };
  std::vector<Entry> entries_;
  long total_ = 0;
  mutable size_t cursor_ = 0;
};

// Collects what the player did and writes it in the script format.
class InputRecorder {
 public:
  void add(const ScriptInput& in);
  std::string text() const;

 private:
  std::vector<std::pair<long, ScriptInput>> runs_;
};

}  // namespace morvu
