/*
 * Parses a text score into a Score of instruments, notes, drum hits and section markers.
 * Parser::run makes one pass over the lines, stripping comments, storing each section's voice
 * lines and handling directives: tempo, echo, instruments, phrases, patterns, beats and form. Only
 * after the whole text is read does it lay out the sections named by form end to end, each
 * starting at the running totalSteps. buildSection reads the chord line first to get the section's
 * length and chord timeline, then turns each voice into written notes, a chord-following pattern
 * or repeated drum beats. The first error stops the parse, leaving "line N: why" in the error
 * string.
 */
#include "music_score.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

namespace gen::music {
namespace {

using Tokens = std::vector<std::string>;

// Keeps the source line number with the tokens so that later passes can report errors against the
// line they came from.
struct Line {
  int number = 0;
  Tokens tokens;
};

struct Chord {
  int root = 0, bass = 0;                     // pitch classes, C = 0
  // Intervals are in semitones above the root. A seventh of -1 means there is none; the ninth is
  // 13 for the diminished qualities and 14 otherwise.
  int third = 4, fifth = 7, seventh = -1, ninth = 14;
};

struct Section {
  std::string name;
  // A later line for the same voice replaces the earlier one in place (see run), so a "from" copy
  // can override single voices.
  std::vector<std::pair<std::string, Line>> voices;  // in the order written ("chords", "drums", instruments)

  // Returns a pointer into voices, which is valid only until voices next grows.
  Line* find(const std::string& voice) {
    for (auto& v : voices)
      if (v.first == voice) return &v.second;
    return nullptr;
  }
};

struct Timed {
  // Start and length, both counted in steps.
  int step = 0, length = 0;
};

class Parser {
 public:
  Parser(Score& score, std::string& error) : s_(score), error_(error) {}
  bool run(const std::string& text);

 private:
  // Always returns false, so callers can write "return fail(...)".
  bool fail(int line, const std::string& why) {
    error_ = "line " + std::to_string(line) + ": " + why;
    return false;
  }
  bool directive(const Line& line);
  bool instrument(const Line& line);
  bool beat(const Line& line);
  bool expand(const Tokens& in, Tokens& out, int line, int depth);
  bool buildSection(Section& sec, int offset);
  bool chords(const Line& line, std::vector<std::pair<Timed, Chord>>& out);
  bool written(const Line& line, int instrument, int offset, int sectionLength);
  bool patterned(const Line& line, int instrument, int offset, int sectionLength,
                 const std::vector<std::pair<Timed, Chord>>& chordsAt);
  bool drums(const Line& line, int offset, int sectionLength);
  int instrumentIndex(const std::string& name) const {
    for (size_t i = 0; i < s_.instruments.size(); ++i)
      if (s_.instruments[i].name == name) return int(i);
    return -1;
  }
  // The step is counted from the section start. With 4 steps per beat and 16 per bar, step 16
  // gives 1.0, step 20 gives 0.9 and step 21 gives 0.8.
  float accent(int stepInSection) const {
    int pos = stepInSection % s_.stepsPerBar;
    return pos == 0 ? 1.0f : (pos % s_.stepsPerBeat == 0 ? 0.9f : 0.8f);
  }

  Score& s_;
  std::string& error_;
  // Keyed by name. A later definition with the same name replaces the earlier one.
  std::map<std::string, Line> phrases_, patterns_;
  std::map<std::string, std::pair<int, std::vector<Hit>>> beats_;  // length, hits
  // The current section in run points into this vector. It is re-taken after every push_back,
  // because growing the vector can move its elements.
  std::vector<Section> sections_;
  Line form_;
  bool haveTempo_ = false;
};

// "c5", "f#4", "bb", "eb3": returns the MIDI note, carrying the octave; -1 when not a note.
int parsePitch(const std::string& t, int& octave) {
  // Indexed by letter minus 'a'. Only lowercase letters are accepted.
  static const int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (t.empty() || t[0] < 'a' || t[0] > 'g') return -1;
  int pc = kSemis[t[0] - 'a'];
  size_t i = 1;
  if (i < t.size() && t[i] == '#') pc += 1, ++i;
  else if (i < t.size() && t[i] == 'b') pc -= 1, ++i;
  if (i < t.size()) {
    // An octave digit must be the last character, so only single-digit octaves 0 to 9 are read.
    if (t[i] < '0' || t[i] > '9' || i + 1 != t.size()) return -1;
    octave = t[i] - '0';
  }
  // The octave is passed by reference and persists across calls, so "bb" after "f#4" is 12*5 + 10
  // = 70, and "f#4" itself is 12*5 + 6 = 66. "cb" gives pc -1, which is the B just below.
  return 12 * (octave + 1) + pc;
}

// "Am7", "C/E", "Bbmaj7", "F#m7b5"; false when not a chord symbol.
bool parseChord(const std::string& t, Chord& c) {
  static const int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};
  auto pitchClass = [](const std::string& s, size_t& i, int& pc) {
    if (i >= s.size() || s[i] < 'A' || s[i] > 'G') return false;
    pc = kSemis[s[i++] - 'A'];
    if (i < s.size() && s[i] == '#') pc += 1, ++i;
    else if (i < s.size() && s[i] == 'b') pc += 11, ++i;
    pc %= 12;
    return true;
  };
  size_t i = 0;
  if (!pitchClass(t, i, c.root)) return false;
  size_t slash = t.find('/', i);
  // The quality is the text between the root and any slash. "C/E" yields an empty quality and a
  // bass of 4.
  std::string quality = t.substr(i, slash == std::string::npos ? std::string::npos : slash - i);
  c.bass = c.root;
  if (slash != std::string::npos) {
    size_t j = slash + 1;
    // The bass must use up everything after the slash, so "C/E7" is rejected.
    if (!pitchClass(t, j, c.bass) || j != t.size()) return false;
  }
  struct Q { const char* name; int third, fifth, seventh, ninth; };
  // The quality must match exactly, and an unknown suffix fails. add9's seventh of 14 is left out
  // of whole-chord pattern elements, which only add a seventh below 12.
  static const Q kQualities[] = {
      {"", 4, 7, -1, 14},      {"m", 3, 7, -1, 14},     {"7", 4, 7, 10, 14},    {"m7", 3, 7, 10, 14},
      {"maj7", 4, 7, 11, 14},  {"sus2", 2, 7, -1, 14},  {"sus4", 5, 7, -1, 14}, {"dim", 3, 6, -1, 13},
      {"m7b5", 3, 6, 10, 13},  {"aug", 4, 8, -1, 14},   {"add9", 4, 7, 14, 14}, {"madd9", 3, 7, 14, 14},
      {"6", 4, 7, 9, 14},      {"m6", 3, 7, 9, 14},     {"7sus4", 5, 7, 10, 14}, {"dim7", 3, 6, 9, 13},
  };
  for (const Q& q : kQualities)
    if (quality == q.name) {
      c.third = q.third, c.fifth = q.fifth, c.seventh = q.seventh, c.ninth = q.ninth;
      return true;
    }
  return false;
}

// Splits "tok:6" into the token and its own length (0 when none).
bool splitLength(const std::string& t, std::string& body, int& length) {
  // "tok:6" gives body "tok" and length 6. With no colon the length is 0, meaning the current
  // unit. "tok:" and "tok:6x" fail, because strtol must consume a positive number and everything
  // after it.
  size_t colon = t.find(':');
  body = t.substr(0, colon);
  length = 0;
  if (colon == std::string::npos) return true;
  char* end = nullptr;
  long v = std::strtol(t.c_str() + colon + 1, &end, 10);
  if (*end || v <= 0) return false;
  length = int(v);
  return true;
}

bool parseLengthToken(const std::string& t, int& length) {
  // "L4" sets the running unit to 4. "L" and "L0" are not length tokens.
  if (t.size() < 2 || t[0] != 'L') return false;
  char* end = nullptr;
  long v = std::strtol(t.c_str() + 1, &end, 10);
  if (*end || v <= 0) return false;
  length = int(v);
  return true;
}

bool Parser::run(const std::string& text) {
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  Section* current = nullptr;
  while (std::getline(in, raw)) {
    ++number;
    // A '#' starts a comment only at the line start or after whitespace, so a sharp inside "f#4"
    // survives.
    for (size_t i = 0; i < raw.size(); ++i)
      if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) raw.resize(i);
    Line line{number, {}};
    std::istringstream words(raw);
    for (std::string w; words >> w;) line.tokens.push_back(w);
    if (line.tokens.empty()) continue;
    const std::string& head = line.tokens[0];
    if (head == "section") {
      // "section NAME from OTHER" starts the section with a copy of OTHER's voice lines. If names
      // repeat, the last section with that name is used.
      if (line.tokens.size() != 2 && !(line.tokens.size() == 4 && line.tokens[2] == "from"))
        return fail(number, "section NAME [from OTHER]");
      Section sec;
      sec.name = line.tokens[1];
      if (line.tokens.size() == 4) {
        bool found = false;
        for (const Section& other : sections_)
          if (other.name == line.tokens[3]) sec.voices = other.voices, found = true;
        if (!found) return fail(number, "unknown section " + line.tokens[3]);
      }
      sections_.push_back(sec);
      current = &sections_.back();
    } else if (current && (head == "chords" || head == "drums" || instrumentIndex(head) >= 0)) {
      Line body{number, Tokens(line.tokens.begin() + 1, line.tokens.end())};
      if (Line* existing = current->find(head)) *existing = body;
      else current->voices.push_back({head, body});
    } else if (!directive(line)) {
      return false;
    }
  }
  // These end-of-text errors report the last line's number.
  if (!haveTempo_) return fail(number, "no tempo line");
  if (form_.tokens.empty()) return fail(number, "no form line");
  // A section may appear several times in form. It is built again at each new offset, and
  // s_.sections records its start step.
  for (const std::string& name : form_.tokens) {
    Section* sec = nullptr;
    for (Section& candidate : sections_)
      if (candidate.name == name) sec = &candidate;
    if (!sec) return fail(form_.number, "unknown section " + name);
    s_.sections.push_back({s_.totalSteps, name});
    if (!buildSection(*sec, s_.totalSteps)) return false;
  }
  return true;
}

bool Parser::directive(const Line& line) {
  const Tokens& t = line.tokens;
  const std::string& head = t[0];
  // A missing or non-numeric value reads as 0, which the tempo range check then rejects.
  auto number = [&](size_t i) { return i < t.size() ? std::atof(t[i].c_str()) : 0.0; };
  auto rest = [&](size_t from) {
    std::string joined;
    // Rejoins the tokens with single spaces, so the original spacing is not kept.
    for (size_t i = from; i < t.size(); ++i) joined += (i > from ? " " : "") + t[i];
    return joined;
  };
  if (head == "title") {
    s_.title = rest(1);
  } else if (head == "key") {
    s_.key = rest(1);
  } else if (head == "tempo" && t.size() == 4) {
    s_.bpm = number(1);
    s_.stepsPerBeat = int(number(2));
    s_.stepsPerBar = int(number(3));
    if (s_.bpm <= 0 || s_.stepsPerBeat <= 0 || s_.stepsPerBar <= 0) return fail(line.number, "bad tempo");
    haveTempo_ = true;
  } else if (head == "echo" && t.size() == 5) {
    s_.echoBeats = number(1), s_.echoFeedback = number(2), s_.echoWet = number(3), s_.echoDamp = number(4);
    if (s_.echoBeats <= 0 || s_.echoFeedback < 0 || s_.echoFeedback >= 0.95) return fail(line.number, "bad echo");
  } else if (head == "drums" && t.size() == 3) {
    s_.drumVolume = float(number(1)), s_.drumSend = float(number(2));
  } else if (head == "inst") {
    return instrument(line);
  } else if ((head == "phrase" || head == "pattern") && t.size() >= 3) {
    // A phrase or pattern needs a name and at least one token.
    Line body{line.number, Tokens(t.begin() + 2, t.end())};
    (head == "phrase" ? phrases_ : patterns_)[t[1]] = body;
  } else if (head == "beat") {
    return beat(line);
  } else if (head == "form") {
    form_ = Line{line.number, Tokens(t.begin() + 1, t.end())};
  } else {
    return fail(line.number, "cannot read \"" + head + "\" here");
  }
  return true;
}

bool Parser::instrument(const Line& line) {
  const Tokens& t = line.tokens;
  if (t.size() < 3) return fail(line.number, "inst NAME WAVE key=value...");
  Instrument inst;
  inst.name = t[1];
  if (t[2] == "pulse") inst.wave = Wave::Pulse;
  else if (t[2] == "tri") inst.wave = Wave::Triangle;
  else if (t[2] == "sine") inst.wave = Wave::Sine;
  else return fail(line.number, "unknown wave " + t[2]);
  for (size_t i = 3; i < t.size(); ++i) {
    size_t eq = t[i].find('=');
    if (eq == std::string::npos) return fail(line.number, "expected key=value, got " + t[i]);
    std::string key = t[i].substr(0, eq);
    std::vector<float> v;
    std::istringstream values(t[i].substr(eq + 1));
    // Values are comma-separated, as in "vib=0.3,5,0.2". "vib" needs all three values; otherwise
    // it falls through to the unknown-key error.
    for (std::string part; std::getline(values, part, ',');) v.push_back(float(std::atof(part.c_str())));
    if (v.empty()) return fail(line.number, "no value for " + key);
    if (key == "duty") inst.duty = v[0];
    else if (key == "pwm") inst.pwm = v[0];
    else if (key == "a") inst.attack = v[0];
    else if (key == "d") inst.decay = v[0];
    else if (key == "s") inst.sustain = v[0];
    else if (key == "r") inst.release = v[0];
    else if (key == "vib" && v.size() == 3) inst.vibDepth = v[0], inst.vibRate = v[1], inst.vibDelay = v[2];
    else if (key == "cut") inst.cutoff = v[0];
    else if (key == "vol") inst.volume = v[0];
    else if (key == "send") inst.send = v[0];
    else if (key == "gate") inst.gate = v[0];
    else if (key == "detune") inst.detune = v[0];
    else if (key == "low") inst.low = int(v[0]);
    else if (key == "tr") inst.transpose = int(v[0]);
    else return fail(line.number, "unknown instrument key " + key);
  }
  // Attack and release are raised to floors of 0.002 and 0.005.
  if (inst.attack < 0.002f) inst.attack = 0.002f;  // an instant onset clicks
  if (inst.release < 0.005f) inst.release = 0.005f;
  s_.instruments.push_back(inst);
  return true;
}

bool Parser::beat(const Line& line) {
  const Tokens& t = line.tokens;
  if (t.size() < 3) return fail(line.number, "beat NAME drum=row...");
  static const std::pair<const char*, Drum> kDrums[] = {
      {"kick", Drum::Kick}, {"snare", Drum::Snare}, {"hat", Drum::Hat},  {"open", Drum::Open},
      {"tom", Drum::Tom},   {"crash", Drum::Crash}, {"rim", Drum::Rim},  {"shaker", Drum::Shaker}};
  int length = -1;
  std::vector<Hit> hits;
  for (size_t i = 2; i < t.size(); ++i) {
    size_t eq = t[i].find('=');
    if (eq == std::string::npos) return fail(line.number, "expected drum=row, got " + t[i]);
    std::string name = t[i].substr(0, eq);
    const Drum* drum = nullptr;
    for (const auto& d : kDrums)
      if (name == d.first) drum = &d.second;
    if (!drum) return fail(line.number, "unknown drum " + name);
    int step = 0;
    // In a row, x is 1.0, X is 1.3 and g is 0.45. A '.' takes a step silently and '|' is skipped,
    // so "x...|x..." lasts 8 steps with hits at 0 and 4.
    for (char c : t[i].substr(eq + 1)) {
      if (c == '|') continue;
      float vel = c == 'x' ? 1.0f : c == 'X' ? 1.3f : c == 'g' ? 0.45f : 0.0f;
      if (vel == 0.0f && c != '.') return fail(line.number, std::string("unknown drum mark ") + c);
      if (vel > 0) hits.push_back({double(step), *drum, vel});
      ++step;
    }
    if (length >= 0 && step != length) return fail(line.number, "drum rows differ in length");
    length = step;
  }
  // This checks against stepsPerBar as set when the beat line is read, so tempo must come first
  // for the check to use it.
  if (length % s_.stepsPerBar) return fail(line.number, "a beat must last whole bars");
  beats_[t[1]] = {length, hits};
  return true;
}

// Replaces each "@name" with that phrase's tokens, recursively. The depth limit stops phrases that
// refer to themselves. Errors report the line that used the phrase.
bool Parser::expand(const Tokens& in, Tokens& out, int line, int depth) {
  if (depth > 8) return fail(line, "phrases nest too deeply");
  for (const std::string& t : in) {
    if (t.empty() || t[0] != '@') {
      out.push_back(t);
      continue;
    }
    auto it = phrases_.find(t.substr(1));
    if (it == phrases_.end()) return fail(line, "unknown phrase " + t);
    if (!expand(it->second.tokens, out, line, depth + 1)) return false;
  }
  return true;
}

bool Parser::buildSection(Section& sec, int offset) {
  Line* chordLine = sec.find("chords");
  if (!chordLine) return fail(form_.number, "section " + sec.name + " has no chords");
  std::vector<std::pair<Timed, Chord>> chordsAt;
  if (!chords(*chordLine, chordsAt)) return false;
  // The section's length is the end of its last chord. Every other voice must fill exactly that
  // many steps.
  int length = chordsAt.empty() ? 0 : chordsAt.back().first.step + chordsAt.back().first.length;
  if (length == 0 || length % s_.stepsPerBar)
    return fail(chordLine->number, "section " + sec.name + " does not last whole bars");
  for (auto& [voice, line] : sec.voices) {
    if (voice == "chords") continue;
    bool ok = true;
    if (voice == "drums") ok = drums(line, offset, length);
    else if (!line.tokens.empty() && line.tokens[0][0] == '~')
      ok = patterned(line, instrumentIndex(voice), offset, length, chordsAt);
    else ok = written(line, instrumentIndex(voice), offset, length);
    if (!ok) return false;
  }
  // totalSteps only advances once the whole section has built.
  s_.totalSteps = offset + length;
  return true;
}

bool Parser::chords(const Line& line, std::vector<std::pair<Timed, Chord>>& out) {
  Tokens tokens;
  if (!expand(line.tokens, tokens, line.number, 0)) return false;
  // The default unit is one bar. With 4 steps per beat and 16 per bar, "Am | F:8 G:8 |" gives Am
  // at 0 for 16 steps, then F at 16 and G at 24 for 8 each, so the section lasts 32.
  int unit = s_.stepsPerBar, step = 0;
  for (const std::string& raw : tokens) {
    std::string t;
    int own = 0;
    if (raw == "|") {
      if (step % s_.stepsPerBar) return fail(line.number, "bar line at step " + std::to_string(step));
      continue;
    }
    if (parseLengthToken(raw, unit)) continue;
    if (!splitLength(raw, t, own)) return fail(line.number, "bad length in " + raw);
    int len = own ? own : unit;
    // A hold lengthens the previous chord instead of adding one.
    if (t == "-") {
      if (out.empty()) return fail(line.number, "hold before any chord");
      out.back().first.length += len;
    } else {
      Chord c;
      if (!parseChord(t, c)) return fail(line.number, "not a chord: " + raw);
      out.push_back({Timed{step, len}, c});
    }
    step += len;
  }
  return true;
}

bool Parser::written(const Line& line, int instrument, int offset, int sectionLength) {
  Tokens tokens;
  if (!expand(line.tokens, tokens, line.number, 0)) return false;
  // The default unit is one beat. The octave starts at 4 on each line and then carries from note
  // to note.
  int unit = s_.stepsPerBeat, step = 0, octave = 4;
  int last = -1;  // the note a hold extends; none after a rest
  int transpose = s_.instruments[size_t(instrument)].transpose;
  for (const std::string& raw : tokens) {
    std::string t;
    int own = 0;
    if (raw == "|") {
      if (step % s_.stepsPerBar)
        return fail(line.number, "bar line at step " + std::to_string(step) + " (" +
                                     std::to_string(step % s_.stepsPerBar) + " into a bar)");
      continue;
    }
    if (parseLengthToken(raw, unit)) continue;
    if (!splitLength(raw, t, own)) return fail(line.number, "bad length in " + raw);
    int len = own ? own : unit;
    if (t == "-") {
      // After a rest, last is -1, so a hold only advances time in silence.
      if (last >= 0) s_.notes[size_t(last)].length += len;
    } else if (t == "r") {
      last = -1;
    } else {
      int pitch = parsePitch(t, octave);
      if (pitch < 0) return fail(line.number, "not a note: " + raw);
      last = int(s_.notes.size());
      s_.notes.push_back({double(offset + step), double(len), pitch + transpose, accent(step), instrument});
    }
    step += len;
  }
  if (step != sectionLength)
    return fail(line.number, "line lasts " + std::to_string(step) + " steps, its section " +
                                 std::to_string(sectionLength));
  return true;
}

bool Parser::patterned(const Line& line, int instrument, int offset, int sectionLength,
                       const std::vector<std::pair<Timed, Chord>>& chordsAt) {
  // A patterned line holds exactly one token, "~name". Pattern errors report the pattern's own
  // line.
  if (line.tokens.size() != 1) return fail(line.number, "one pattern per line");
  auto it = patterns_.find(line.tokens[0].substr(1));
  if (it == patterns_.end()) return fail(line.number, "unknown pattern " + line.tokens[0]);
  Tokens tokens;
  if (!expand(it->second.tokens, tokens, it->second.number, 0)) return false;
  struct Element { int step, length; int degree; int octave; };  // degree -1: whole chord
  std::vector<Element> elements;
  // Patterns count in single steps by default. A '|' is ignored here, without the bar check that
  // written lines get.
  int unit = 1, step = 0;
  bool holding = false;
  for (const std::string& raw : tokens) {
    std::string t;
    int own = 0;
    if (parseLengthToken(raw, unit) || raw == "|") continue;
    if (!splitLength(raw, t, own)) return fail(it->second.number, "bad length in " + raw);
    int len = own ? own : unit;
    if (t == "-") {
      if (holding) elements.back().length += len;
    } else if (t == ".") {
      holding = false;
    } else {
      Element e{step, len, 0, 0};
      size_t i = 0;
      if (t == "x") {
        // In an element token, "x" means the whole chord; otherwise it is a degree number. Each
        // trailing ' raises it an octave and each _ lowers one, so "5'" is the fifth an octave up.
        e.degree = -1, i = 1;
      } else {
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') e.degree = e.degree * 10 + (t[i++] - '0');
        if (i == 0) return fail(it->second.number, "not a degree: " + raw);
      }
      for (; i < t.size(); ++i) {
        if (t[i] == '\'') e.octave += 12;
        else if (t[i] == '_') e.octave -= 12;
        else return fail(it->second.number, "not a degree: " + raw);
      }
      elements.push_back(e);
      holding = true;
    }
    step += len;
  }
  if (step <= 0) return fail(it->second.number, "empty pattern");
  const Instrument& inst = s_.instruments[size_t(instrument)];
  // The pattern repeats every step steps, and the last repeat is cut off at the section end.
  // Elements are in step order, which makes break correct.
  for (int start = 0; start < sectionLength; start += step) {
    for (const Element& e : elements) {
      int at = start + e.step;
      if (at >= sectionLength) break;
      const std::pair<Timed, Chord>* chord = nullptr;
      // The chord is the last one starting at or before this step.
      for (const auto& c : chordsAt)
        if (c.first.step <= at) chord = &c;
      if (!chord) continue;
      int chordEnd = chord->first.step + chord->first.length;
      // For example, an 8-step element at step 12 under a chord ending at 16 plays for 4 steps.
      int len = std::min(e.length, chordEnd - at);  // a figure never rings over a change of chord
      const Chord& c = chord->second;
      // The root goes to the lowest pitch at or above inst.low that has its pitch class. With low
      // = 48 and A (9): 48 + ((9 - 48) % 12 + 12) % 12 = 48 + 9 = 57.
      int root = inst.low + ((c.root - inst.low) % 12 + 12) % 12;
      int bass = inst.low + ((c.bass - inst.low) % 12 + 12) % 12;
      std::vector<int> pitches;
      if (e.degree < 0) {
        pitches = {root, root + c.third, root + c.fifth};
        if (c.seventh >= 0 && c.seventh < 12) pitches.push_back(root + c.seventh);
      } else {
        int interval = 0;
        // Degrees 2, 4 and 6 are fixed intervals, while 3, 5, 7 and 9 follow the chord's quality.
        // Degree 7 falls back to the octave when there is no seventh, 10 and 12 are the third and
        // fifth an octave up, and 0 is the slash bass. 11 and anything above 12 are rejected.
        switch (e.degree) {
          case 0: break;
          case 1: interval = 0; break;
          case 2: interval = 2; break;
          case 3: interval = c.third; break;
          case 4: interval = 5; break;
          case 5: interval = c.fifth; break;
          case 6: interval = 9; break;
          case 7: interval = c.seventh >= 0 ? c.seventh : 12; break;
          case 8: interval = 12; break;
          case 9: interval = c.ninth; break;
          case 10: interval = c.third + 12; break;
          case 12: interval = c.fifth + 12; break;
          default: return fail(it->second.number, "no degree " + std::to_string(e.degree));
        }
        pitches.push_back((e.degree == 0 ? bass : root + interval) + e.octave);
      }
      for (int p : pitches)
        s_.notes.push_back({double(offset + at), double(len), p, accent(at), instrument});
    }
  }
  return true;
}

bool Parser::drums(const Line& line, int offset, int sectionLength) {
  std::vector<const std::pair<int, std::vector<Hit>>*> order;
  for (const std::string& name : line.tokens) {
    auto it = beats_.find(name);
    if (it == beats_.end()) return fail(line.number, "unknown beat " + name);
    order.push_back(&it->second);
  }
  if (order.empty()) return true;
  // The named beats play in turn, cycling until the section is full. For example, beats A(16) and
  // B(16) in a 64-step section give A B A B. Hits that would fall past the section end are
  // dropped.
  for (int at = 0, i = 0; at < sectionLength; i = (i + 1) % int(order.size())) {
    for (const Hit& h : order[size_t(i)]->second)
      if (at + h.step < sectionLength) s_.hits.push_back({offset + at + h.step, h.drum, h.velocity});
    at += order[size_t(i)]->first;
  }
  return true;
}

}  // namespace

bool parseScore(const std::string& text, Score& out, std::string& error) {
  // The output is cleared first. On failure it keeps whatever was added before the error.
  out = Score{};
  Parser parser(out, error);
  return parser.run(text);
}

}  // namespace gen::music
