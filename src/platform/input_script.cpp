/*
 * Converts input-script text into runs, each one key set held for N pad samples, answers what is
 * held at a given sample, and writes runs back as text. parse stores each run with its starting
 * sample so at() can walk them in order; load reads a file and hands it to parse. InputRecorder
 * merges equal successive samples into runs and prints them through InputScript::format, so its
 * output loads back as a script.
 */
#include "platform/input_script.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace morvu {
namespace {

struct KeyName { const char* name; uint32_t bit; };
constexpr KeyName kKeys[] = {
    {"down", 0x1},     {"left", 0x2},     {"right", 0x4},    {"up", 0x8},       {"b1", 0x10},
    {"b2", 0x20},      {"b3", 0x40},      {"b4", 0x80},      {"b5", 0x100},     {"b6", 0x200},
    {"b7", 0x400},     {"b8", 0x800},     {"b9", 0x1000},    {"b10", 0x2000},
    {"enter", 0x4000}, {"start", 0x8000}, {"away", 0x10000},
};

// An empty name, from "b1++b2" or a trailing "+", matches nothing and fails with an empty `bad`;
// "-" alone stands for no keys.
bool parseKeys(const std::string& keys, ScriptInput& in, std::string& bad) {
  if (keys == "-") return true;
  size_t pos = 0;
  while (pos <= keys.size()) {
    size_t plus = keys.find('+', pos);
    std::string name = keys.substr(pos, plus == std::string::npos ? std::string::npos : plus - pos);
    bool found = false;
    for (const KeyName& k : kKeys)
      if (name == k.name) { in.pad |= k.bit; found = true; }
    if (name == "esc") { in.escKey = true; found = true; }
    // Only 1 to 3 digits after "key" and codes 1 to 511 are taken: "key42" sets key 42, while
    // "key0" or "key4x" stay unknown.
    if (name.size() > 3 && name.size() <= 6 && name.compare(0, 3, "key") == 0) {
      int code = 0;
      bool digits = true;
      for (size_t i = 3; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) digits = false;
        else code = code * 10 + (name[i] - '0');
      }
      if (digits && code > 0 && code < 512) { in.key = int16_t(code); found = true; }
    }
    if (name == "close") { in.close = true; found = true; }
    if (!found) { bad = name; return false; }
    if (plus == std::string::npos) break;
    pos = plus + 1;
  }
  return true;
}

}  // namespace

bool InputScript::parse(const std::string& text, std::string* error) {
  entries_.clear();
  total_ = 0;
  cursor_ = 0;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  // Leaves an empty script on failure rather than the lines before the bad one.
  auto fail = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(number) + ": " + why;
    entries_.clear();
    total_ = 0;
    return false;
  };
  while (std::getline(lines, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream fields(line);
    std::string countText, keys, extra;
    if (!(fields >> countText)) continue;  // blank or comment
    if (!(fields >> keys)) return fail("expected \"N KEYS\", got \"" + countText + "\"");
    if (fields >> extra) return fail("unexpected \"" + extra + "\" after the keys");
    long count = 0;
    for (char c : countText) {
      // A digit is refused once count exceeds 100000000, so counts stop at 1000000009 and fit even
      // a 32-bit long; a sign also fails here.
      if (!std::isdigit(static_cast<unsigned char>(c)) || count > 100000000) return fail("bad count \"" + countText + "\"");
      count = count * 10 + (c - '0');
    }
    if (count <= 0) return fail("the count must be at least 1");
    ScriptInput in;
    std::string bad;
    if (!parseKeys(keys, in, bad)) return fail("unknown key \"" + bad + "\"");
    // Starts are running totals: "3 up" then "2 -" give starts 0 and 3 and a length of 5.
    entries_.push_back({total_, count, in});
    total_ += count;
  }
  return true;
}

bool InputScript::load(const std::string& path, std::string* error) {
  std::ifstream f(path);
  if (!f) {
    if (error) *error = "cannot read " + path;
    return false;
  }
  std::string text;
  char buf[65536];
  // gcount stays positive after the short last read, so the file's tail is still appended.
  while (f.read(buf, sizeof buf) || f.gcount() > 0) {
    text.append(buf, size_t(f.gcount()));
    if (text.size() > kMaxScriptBytes) {
      if (error) *error = path + ": longer than an input script may be (64 MiB)";
      return false;
    }
  }
  if (!parse(text, error)) {
    if (error) *error = path + ": " + *error;
    return false;
  }
  return true;
}

// The remembered cursor makes rising sample numbers cheap; an earlier sample restarts the walk
// from the first entry.
ScriptInput InputScript::at(long sample) const {
  if (sample < 0 || sample >= total_ || entries_.empty()) return {};
  if (cursor_ >= entries_.size() || entries_[cursor_].start > sample) cursor_ = 0;
  while (entries_[cursor_].start + entries_[cursor_].count <= sample) ++cursor_;
  return entries_[cursor_].in;
}

// Keys come out in kKeys order, so pad 0x9 with key 40 for 3 samples gives "3 down+up+key40".
std::string InputScript::format(long count, const ScriptInput& in) {
  std::string keys;
  for (const KeyName& k : kKeys)
    if (in.pad & k.bit) keys += (keys.empty() ? "" : "+") + std::string(k.name);
  if (in.key) keys += (keys.empty() ? "key" : "+key") + std::to_string(in.key);
  if (in.escKey) keys += keys.empty() ? "esc" : "+esc";
  if (in.close) keys += keys.empty() ? "close" : "+close";
  return std::to_string(count) + " " + (keys.empty() ? "-" : keys);
}

void InputRecorder::add(const ScriptInput& in) {
  if (!runs_.empty() && runs_.back().second == in) ++runs_.back().first;
  else runs_.push_back({1, in});
}

std::string InputRecorder::text() const {
  std::string out = "# morvu input recording: N KEYS held for the next N pad samples\n";
  for (const auto& [count, in] : runs_) out += InputScript::format(count, in) + "\n";
  return out;
}

}  // namespace morvu
