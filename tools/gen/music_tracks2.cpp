// Water, danger and snow. Town, fields and underground are in music_tracks.cpp.
#include "music_tracks.h"

namespace gen {

// Water in E, in a lilting six-eight: ripples of sixteenths that never stop, a legato lead
// and, in the bridge, bells over the current.
extern const char* const kWaterScore;
// In Water, tempo 66 6 12 counts sixteenths in beats of six, two beats to the bar. The twelve L1
// tokens of ripple therefore fill exactly one bar per chord, and swell's two L6 tokens put the
// bass note and fifth on each half bar. The 0.5-beat echo repeats three steps later. bell has
// gate=1, so it holds its full written length before releasing. Six eight-bar sections make 576
// steps, 96 beats, about 87.3 s.
const char* const kWaterScore = R"(
title T4 WATER
key E major
tempo 66 6 12
echo 0.5 0.35 0.3 0.4
drums 0.3 0.12
inst lead pulse duty=.25 a=.02 d=.3 s=.7 r=.2 vib=.22,5,.3 cut=3000 vol=.22 send=.35 gate=.98
inst bell sine a=.002 d=.6 s=.15 r=.4 vol=.2 send=.5 gate=1
inst arp pulse duty=.125 a=.002 d=.1 s=.3 r=.1 cut=3500 vol=.11 send=.4 low=52
inst bass tri a=.01 d=.4 s=.7 r=.15 vol=.38 low=40 gate=.95

pattern ripple L1 1 5 8 10 8 5 1 5 8 10 12 10
pattern swell L6 0 5

beat sway kick=x.....x..... shaker=..g.g...g.g.
beat swayend kick=x.....x..... shaker=..g.g...g.g. open=..........g.
beat still shaker=g.g.g.g.g.g.

phrase w1 b4:4 e5:2 g#5:6 | g#5:4 f#5:2 e5:4 c#5:2 | e5:6 a4:4 c#5:2 | d#5:6 f#5:6 |
phrase w2 e5:4 g#5:2 b5:6 | a5:4 g#5:2 f#5:4 e5:2 | c#5:4 e5:2 a5:4 g#5:2 | f#5:12 |
phrase w3 e5:4 g#5:2 b5:6 | c#6:4 b5:2 a5:4 f#5:2 | g#5:4 f#5:2 d#5:4 b4:2 | e5:12 |
phrase v1 c#6:6 b5:4 a5:2 | b5:6 f#5:6 | g#5:4 b5:2 d#6:6 | c#6:12 |
phrase v2 a5:4 g#5:2 f#5:4 e5:2 | d#5:4 e5:2 f#5:6 | g#5:4 f#5:2 e5:4 b4:2 | e5:12 |
phrase chimes g#5:6 e5:6 | c#6:6 a5:6 | b5:12 | f#5:6 d#5:6 | e5:6 g#5:6 | a5:6 c#6:6 | a5:6 f#5:6 | d#5:6 f#5:6 |

section A
  chords L12 E C#m A B E/G# A F#m7 B
  lead @w1 @w2
  arp ~ripple
  bass ~swell
  drums sway sway sway swayend
section A2
  chords L12 E C#m A B E/G# A B E
  lead @w1 @w3
  arp ~ripple
  bass ~swell
  drums sway sway sway swayend
section B
  chords L12 A B G#m C#m F#m B E E
  lead @v1 @v2
  arp ~ripple
  bass ~swell
  drums sway sway sway swayend
section C
  chords L12 C#m A E B C#m A F#m B
  bell @chimes
  arp ~ripple
  bass ~swell
  drums still

form A A2 B C A2 B
)";

// Danger in G minor: eighth-note bass that never lets up, syncopated stabs, sixteenth hats.
extern const char* const kDangerScore;
const char* const kDangerScore = R"(
title T5 DANGER
key G minor
tempo 156 4 16
echo 0.5 0.2 0.12 0.5
drums 0.55 0.04
inst lead pulse duty=.25 a=.003 d=.12 s=.6 r=.06 vib=.25,6.5,.15 cut=4500 vol=.25 send=.15 gate=.88
inst stab pulse duty=.5 a=.002 d=.08 s=.3 r=.05 cut=2500 vol=.075 low=55 gate=.8
inst bass tri a=.002 d=.1 s=.8 r=.04 vol=.42 low=38 gate=.7
inst grit pulse duty=.125 a=.002 d=.1 s=.6 r=.04 cut=1400 vol=.07 low=38 gate=.7

pattern drive L2 0 0 8 0 0 8 0 8
pattern stab L2 x . . x . . x .
pattern pulse L4 0 - 0 5_

beat drive kick=x...x...x...x... snare=....x.......x... hat=xgxgxgxgxgxgxgxg
beat drivefill kick=x...x...x....... snare=....x.......xxxx hat=xgxgxgxgxgxg....
beat drivecrash crash=x............... kick=x...x...x...x... snare=....x.......x... hat=..xgxgxgxgxgxgxg
beat breakdown kick=x.......x....... hat=....x.......x...
beat build kick=x...x...x...x... snare=........x.x.xxxx
beat intro kick=x...x...x...x... hat=..x...x...x...x.

phrase x1 g4:2 bb4:2 d5:4 g5:4 f5:2 d5:2 | eb5:2 d5:2 bb4:4 c5:2 d5:6 | eb5:4 g5:4 bb5:4 g5:2 eb5:2 | f5:6 eb5:2 d5:4 c5:4 |
phrase x2 d5:2 g5:2 bb5:4 a5:2 g5:2 f5:4 | g5:6 d5:2 bb4:8 | c5:4 eb5:4 g5:4 bb5:4 | a5:8 f#5:4 d5:4 |
phrase x3 bb5:4 a5:2 g5:2 d6:8 | c6:4 bb5:2 a5:2 g5:4 eb5:4 | f#5:4 a5:2 g5:2 f#5:4 d5:4 | g5:8 r:8 |
phrase y1 c5:2 c5:2 eb5:2 g5:4 eb5:2 c5:4 | d5:2 d5:2 f#5:2 a5:4 f#5:2 d5:4 | g5:2 g5:2 bb5:2 d6:4 bb5:2 g5:4 | bb5:6 g5:2 eb5:8 |
phrase y2 c6:2 c6:2 bb5:2 g5:4 eb5:2 g5:4 | a5:2 a5:2 f#5:2 d5:4 f#5:2 a5:4 | bb5:4 c6:4 bb5:4 g5:4 | a5:12 r:4 |
phrase z1 g5:16 | a5:16 | f#5:8 a5:8 | g5:16 | bb5:16 | c6:16 | a5:16 | f#5:8 d5:4 a4:4 |

section I
  chords L16 Gm Gm Eb D
  bass ~drive
  grit ~drive
  drums intro intro intro build
section A
  chords L16 Gm Gm Eb F Gm Gm Eb D
  lead @x1 @x2
  stab ~stab
  bass ~drive
  grit ~drive
  drums drivecrash drive drive drivefill
section A2
  chords L16 Gm Gm Eb F Gm Cm D Gm
  lead @x1 @x3
  stab ~stab
  bass ~drive
  grit ~drive
  drums drivecrash drive drive drivefill
section B
  chords L16 Cm D Gm Eb Cm D Eb D
  lead @y1 @y2
  stab ~stab
  bass ~drive
  grit ~drive
  drums drivecrash drive drive drivefill
section C
  chords L16 Eb F D Gm Eb F D D
  lead @z1
  stab ~stab
  bass ~pulse
  drums breakdown breakdown breakdown build

form I A A2 B C B A2
)";

// Snow in A minor: slow, bare and cold. Bells with long echoes over a faint chorus of
// triangles; a tick of percussion now and then.
extern const char* const kSnowScore;
// In Snow, a 1-beat echo at 76 bpm and 48000 Hz is 37895 samples. Feedback 0.45 gives
// ceil(11.53)+1 = 13 repeats of tail. bell, glass and flake have sustain 0, so each sounds only as
// a decay. glass has tr=12, so in A2 (from A) it doubles the bell's phrases an octave higher. A
// and C have no drums line, and A2 adds the tick beats to its copy of A.
const char* const kSnowScore = R"(
title T6 SNOW
key A minor
tempo 76 4 16
echo 1 0.45 0.4 0.6
drums 0.6 0.45
inst bell sine a=.002 d=.7 s=0 r=.4 vol=.26 send=.55 gate=1
inst glass pulse duty=.125 a=.002 d=.3 s=0 r=.2 cut=5000 vol=.1 send=.6 tr=12
inst flake sine a=.002 d=.25 s=0 r=.2 vol=.14 send=.7 low=69
inst pad tri a=.8 d=1 s=.8 r=1 vol=.06 low=57 gate=1 detune=8
inst bass tri a=.05 d=.6 s=.7 r=.5 vol=.22 low=40 gate=.95

pattern long L16 x
pattern root L16 0
pattern sparkle L2 . . . 5 . . 8 .

beat tick hat=....g.......g...
beat tickend hat=....g.......g... shaker=..............g.

phrase s1 e5:4 a5:4 c6:8 | b5:8 a5:4 e5:4 | g5:8 e5:4 c5:4 | d5:12 r:4 |
phrase s2 e5:4 a5:4 c6:4 e6:4 | d6:8 c6:4 a5:4 | c6:8 f5:4 a5:4 | g#5:12 r:4 |
phrase t1 c6:6 a5:2 e5:8 | d5:4 g5:4 b5:8 | b5:6 g5:2 d6:8 | c6:12 r:4 |
phrase t2 f5:4 a5:4 c6:8 | b5:6 a5:2 g5:8 | e5:4 g5:4 b5:4 c6:4 | b5:8 g#5:8 |
phrase u1 r:8 e6:8 | r:8 b5:8 | r:8 a5:8 | r:8 g5:8 | r:8 f5:8 | r:4 e5:4 c5:8 | r:8 a5:8 | b5:16 |

section A
  chords L16 Am Fmaj7 C G Am Fmaj7 Dm7 E
  bell @s1 @s2
  pad ~long
  bass ~root
section B
  chords L16 Fmaj7 G Em7 Am Dm7 G Cmaj7 E
  bell @t1 @t2
  glass @t1 @t2
  pad ~long
  bass ~root
  drums tick tick tick tickend
section C
  chords L16 Am Em F C Dm Am F E
  bell @u1
  flake ~sparkle
  pad ~long
  bass ~root
section A2 from A
  glass @s1 @s2
  flake ~sparkle
  drums tick tick tick tickend

form A B C A2
)";

}  // namespace gen
