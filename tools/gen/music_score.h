// Music as text: a small score language and the events it expands to.
//
// A score is read line by line; a word that begins with '#' starts a comment. Lengths are counted in steps, the
// finest grid of the piece (a sixteenth in the pieces here).
//
//   title Town                     name shown on the review picture
//   key F major                    for people only
//   tempo 100 4 12                 beats per minute, steps per beat, steps per bar
//   echo 0.75 0.35 0.3 0.4         delay in beats, feedback, wet level, damping 0..1
//   drums 0.6 0.1                  drum kit level, echo send
//   inst NAME WAVE key=value...    an instrument (see Instrument for the keys)
//   phrase NAME TOKENS             a named run of tokens, pasted wherever @NAME appears
//   pattern NAME TOKENS            chord-relative figure, repeated over a section's chords
//   beat NAME kick=x... hat=...    drum rows, one character per step
//   section NAME [from OTHER]      starts a section (a copy of OTHER when given), then:
//     chords TOKENS                  chord symbols; the section lasts as long as this line
//     INSTRUMENT TOKENS              a written line: notes such as c5, f#4, bb3, r (rest)
//     INSTRUMENT ~PATTERN            the pattern over the chords
//     drums BEAT...                  beats played one after another, repeated to the end
//   form A A2 B ...                the order of the sections
//
// Tokens of written lines, chords and patterns: "L4" sets the length of the following
// tokens (in steps); "x:6" gives one token its own length; "-" holds the previous note or
// chord one more length; a note's octave carries over to later notes of the line that omit
// it. Pattern tokens are chord degrees: 0 the chord's bass note (the slash note), 1 root,
// 3 third, 5 fifth, 7 seventh (the octave when the chord has none), 9 ninth, 8 octave,
// "x" the whole chord; a trailing ' raises a degree by an octave and _ lowers it; "." rests.
// Every bar line '|' is checked to fall on a whole bar.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace gen::music {

enum class Wave : uint8_t { Pulse, Triangle, Sine };

struct Instrument {
  std::string name;
  Wave wave = Wave::Pulse;
  float duty = 0.5f;       // pulse width (0..1)
  float pwm = 0.0f;        // slow swing of the pulse width, fraction
  float attack = 0.005f;   // seconds
  float decay = 0.15f;     // seconds to fall to the sustain level
  float sustain = 0.7f;    // level while held
  float release = 0.08f;   // seconds after the note ends
  float vibDepth = 0.0f;   // semitones
  float vibRate = 5.5f;    // Hz
  float vibDelay = 0.25f;  // seconds before vibrato sets in
  float cutoff = 0.0f;     // one-pole low-pass in Hz, 0 for none
  float volume = 0.3f;
  float send = 0.0f;       // echo send
  float gate = 0.92f;      // fraction of the written length that is held
  float detune = 0.0f;     // cents of a second, detuned oscillator (0 for one)
  int low = 48;            // lowest root for chord-relative patterns (MIDI note)
  int transpose = 0;       // semitones added to written notes
};

enum class Drum : uint8_t { Kick, Snare, Hat, Open, Tom, Crash, Rim, Shaker };

struct Note {
  double step = 0;
  double length = 0;  // steps
  int pitch = 60;     // MIDI note number, 69 = 440 Hz
  float velocity = 1;
  int instrument = 0;
};

struct Hit {
  double step = 0;
  Drum drum = Drum::Kick;
  float velocity = 1;
};

struct SectionMark {
  int step = 0;
  std::string name;
};

struct Score {
  std::string title, key;
  double bpm = 120;
  int stepsPerBeat = 4, stepsPerBar = 16;
  double echoBeats = 0.75, echoFeedback = 0.3, echoWet = 0.0, echoDamp = 0.3;
  float drumVolume = 0.5f, drumSend = 0.0f;
  std::vector<Instrument> instruments;
  std::vector<Note> notes;
  std::vector<Hit> hits;
  std::vector<SectionMark> sections;  // where each entry of the form begins
  int totalSteps = 0;

  double samplesPerStep(int rate) const { return rate * 60.0 / (bpm * stepsPerBeat); }
  int bars() const { return totalSteps / stepsPerBar; }
};

// Reads a score; on failure returns false and says which line is wrong and why.
bool parseScore(const std::string& text, Score& out, std::string& error);

}  // namespace gen::music
