// Town, fields and underground. Water, danger and snow are in music_tracks2.cpp.
#include "music_tracks.h"

namespace gen {

// The extern gives these const definitions external linkage, which a const at namespace scope
// would otherwise lack. In Town, tempo 100 4 12 makes bars of three four-step beats, so each L12
// chord is one bar. Phrase a1 fills four bars as 8+4 | 8+4 | 4+4+4 | 6+2+4. Its form of seven
// eight-bar sections is 672 steps, 168 beats, about 100.8 s. Section A2's Gm7:6 C7:6 splits one
// bar between two chords, which keeps A2 at eight bars with its closing F F.
extern const char* const kTownScore;
// Fields has 16-step bars, so every bar line of its phrases must fall on a multiple of 16: f1's
// first bar is 4+2+2+4+2+2. Section C splits its last bar as Asus4:8 A:8. Seven eight-bar sections
// make 896 steps, 224 beats, about 101.8 s at 132 bpm.
extern const char* const kFieldsScore;
extern const char* const kUndergroundScore;

// A waltz in F: warm, unhurried, the arpeggios of a music box under a singing lead.
const char* const kTownScore = R"(
title T1 TOWN
key F major
tempo 100 4 12
echo 0.75 0.3 0.22 0.5
drums 0.32 0.05
inst lead pulse duty=.5 a=.012 d=.35 s=.65 r=.18 vib=.16,5,.3 cut=2600 vol=.26 send=.25 gate=.95
inst flute tri a=.03 d=.4 s=.8 r=.2 vib=.2,4.8,.25 vol=.42 send=.3 gate=.97 tr=12
inst arp pulse duty=.125 a=.003 d=.14 s=.25 r=.1 cut=3200 vol=.13 send=.3 low=53
inst pah pulse duty=.25 a=.006 d=.18 s=.35 r=.1 cut=2200 vol=.06 low=53 gate=.7
inst bass tri a=.006 d=.3 s=.7 r=.1 vol=.38 low=41 gate=.9

pattern oom L4 0 - 5_
pattern pahpah L4 . x x
pattern box L2 1 5 8 10 8 5

beat step kick=x........... hat=....g...g...
beat stroll kick=x........... hat=....g...g... shaker=..g...g...g.
beat hush shaker=g.....g.....

phrase a1 a4:8 c5:4 | g4:8 e4:4 | f4:4 a4:4 d5:4 | d5:6 c5:2 bb4:4 |
phrase a2 a4:8 c5:4 | bb4:4 a4:4 g4:4 | e4:4 g4:4 c5:4 | bb4:8 g4:4 |
phrase a3 c5:4 f5:4 e5:2 d5:2 | d5:4 bb4:2 g4:4 e4:2 | f4:12 | r:12 |
phrase b1 f5:6 d5:2 bb4:4 | c5:2 d5:2 e5:4 g5:4 | e5:8 c5:4 | d5:2 e5:2 f5:4 a5:4 |
phrase b2 g5:6 f5:2 d5:4 | e5:4 c5:4 a4:4 | bb4:4 d5:4 f5:4 | g5:8 e5:2 c5:2 |
phrase c1 a4:8 f4:4 | e4:12 | d4:4 f4:4 bb4:4 | a4:8 c5:4 |
phrase c2 bb4:8 a4:2 g4:2 | a4:8 f4:4 | g4:4 f4:4 d4:4 | e4:8 g4:4 |

section A
  chords L12 F C/E Dm Bb F/C Gm7 C C7
  lead @a1 @a2
  bass ~oom
  pah ~pahpah
  drums step
section A2
  chords L12 F C/E Dm Bb F/C Gm7:6 C7:6 F F
  lead @a1 @a3
  bass ~oom
  arp ~box
  drums step
section B
  chords L12 Bb C Am Dm Gm Am Bb C
  lead @b1 @b2
  bass ~oom
  pah ~pahpah
  arp ~box
  drums stroll
section C
  chords L12 Dm Am Bb F Gm Dm Bb C
  flute @c1 @c2
  bass ~oom
  arp ~box
  drums hush

form A A2 B A2 C B A2
)";

// Open country in D: a bouncing bass, bright sixteenth arpeggios and a lead that climbs.
const char* const kFieldsScore = R"(
title T2 FIELDS
key D major
tempo 132 4 16
echo 0.75 0.25 0.18 0.45
drums 0.48 0.04
inst lead pulse duty=.25 a=.005 d=.15 s=.6 r=.08 vib=.2,6,.2 cut=5000 vol=.25 send=.2 gate=.9
inst counter pulse duty=.5 a=.006 d=.25 s=.5 r=.12 vib=.12,5,.3 cut=2600 vol=.16 send=.25 gate=.95
inst arp pulse duty=.125 a=.002 d=.08 s=.2 r=.05 cut=4000 vol=.11 send=.3 low=50
inst bass tri a=.003 d=.15 s=.8 r=.05 vol=.41 low=38 gate=.75

pattern bounce L2 0 . 8 0 5 . 8 .
pattern twinkle L2 1 5 8 5 10 5 8 5
pattern halfbass L8 0 5_

beat rock kick=x.......x.x..... snare=....x.......x... hat=x.x.x.x.x.x.x.x.
beat rockfill kick=x.......x.x..... snare=....x.......x.xx hat=x.x.x.x.x.x.x...
beat rockcrash crash=x............... kick=x.......x.x..... snare=....x.......x... hat=..x.x.x.x.x.x.x.
beat half kick=x.........x..... snare=........x....... hat=x...x...x...x...

phrase f1 d5:4 a4:2 d5:2 f#5:4 e5:2 d5:2 | e5:6 c#5:2 a4:8 | b4:4 d5:2 f#5:2 b5:4 a5:2 f#5:2 | g5:6 f#5:2 e5:2 d5:2 b4:4 |
phrase f2 a4:4 d5:2 f#5:2 a5:6 f#5:2 | g5:4 b5:4 a5:2 g5:2 f#5:2 g5:2 | e5:6 d5:2 e5:2 f#5:2 g5:4 | a5:8 r:4 a4:4 |
phrase f3 g5:4 f#5:2 e5:2 b4:4 e5:4 | c#5:4 e5:4 a5:4 g5:4 | f#5:6 e5:2 d5:8 | r:8 a4:2 b4:2 c#5:2 d5:2 |
phrase g1 d5:4 b4:2 d5:4 g5:6 | f#5:2 e5:2 c#5:4 e5:8 | c#5:4 a4:2 c#5:4 f#5:6 | e5:2 d5:2 b4:4 d5:8 |
phrase g2 b5:6 a5:2 g5:4 d5:4 | e5:4 a5:4 c#6:6 b5:2 | d6:6 c#6:2 b5:4 f#5:4 | a5:8 e5:4 c#5:4 |
phrase h1 g4:8 b4:8 | c#5:8 a4:8 | a4:8 c#5:8 | b4:8 f#4:8 | g4:8 d5:8 | e5:8 c#5:8 | b4:8 d5:8 | c#5:8 e5:8 |
phrase k1 f#5:12 e5:4 | d5:8 b4:8 | a4:4 d5:4 f#5:8 | e5:16 |
phrase k2 f#5:4 b5:4 a5:4 f#5:4 | g5:8 d5:8 | e5:4 f#5:4 g5:4 b5:4 | a5:8 e5:4 c#5:4 |

section A
  chords L16 D A/C# Bm G D/F# G Em7 A
  lead @f1 @f2
  bass ~bounce
  arp ~twinkle
  drums rockcrash rock rock rockfill
section A2
  chords L16 D A/C# Bm G Em A D D
  lead @f1 @f3
  bass ~bounce
  arp ~twinkle
  drums rock rock rock rockfill
section B
  chords L16 G A F#m Bm G A Bm A
  lead @g1 @g2
  counter @h1
  bass ~bounce
  drums rockcrash rock rock rockfill
section C
  chords L16 Bm G D A Bm G Em Asus4:8 A:8
  lead @k1 @k2
  bass ~halfbass
  arp ~twinkle
  drums half

form A A2 B A2 C B A2
)";

// Caves in C minor: a slow pulse of bass and toms, a cold organ, a thin lead that echoes
// far away and drops of water ringing in the dark.
const char* const kUndergroundScore = R"(
title T3 UNDERGROUND
key C minor
tempo 84 4 16
echo 0.75 0.5 0.42 0.55
drums 0.5 0.25
inst lead pulse duty=.125 a=.012 d=.45 s=.5 r=.3 vib=.15,4.5,.4 cut=2200 vol=.22 send=.55 gate=.85
inst organ tri a=.4 d=1 s=.8 r=.6 vol=.085 low=48 gate=1 detune=7
inst drip sine a=.002 d=.12 s=0 r=.08 vol=.3 send=.75
inst bass tri a=.005 d=.3 s=.6 r=.1 vol=.42 low=36 gate=.7

pattern throb L2 0 - . 0 5_ - 0 .
pattern hold L16 x

beat cave kick=x.......x....... rim=....g.......x... tom=..............x.
beat cavefill kick=x.......x....... rim=....g........... tom=..........x.x.x.
beat deep kick=x............... tom=........x.......

phrase d1 r:6 g6:2 r:8 | r:10 c7:2 r:4 | r:4 eb6:2 r:10 | r:12 g6:2 r:2 |
phrase m1 c5:4 eb5:4 g5:8 | f5:4 eb5:2 d5:2 eb5:8 | c5:12 r:4 | r:8 eb5:4 c5:4 |
phrase m2 ab5:8 g5:4 f5:4 | g5:4 f5:4 d5:4 b4:4 | c5:16 | r:8 b4:4 d5:4 |
phrase n1 ab5:8 g5:4 eb5:4 | f5:8 d5:8 | g5:6 f5:2 d5:8 | eb5:4 d5:4 c5:8 |
phrase n2 c6:8 bb5:4 ab5:4 | g5:4 f5:4 ab5:8 | f5:8 d5:4 ab4:4 | b4:8 r:8 |
phrase p1 g5:16 | ab5:16 | g5:8 eb5:8 | f5:16 | db5:8 f5:8 | eb5:8 c5:8 | db5:16 | d5:8 b4:8 |

section I
  chords L16 Cm Cm Ab G
  bass ~throb
  drip @d1
  drums cave cave cave cavefill
section A
  chords L16 Cm Cm Ab Ab Fm G Cm G
  lead @m1 @m2
  organ ~hold
  bass ~throb
  drums cave cave cave cavefill
section B
  chords L16 Ab Bb Gm Cm Ab Fm Dm7b5 G
  lead @n1 @n2
  organ ~hold
  bass ~throb
  drums cave cave cave cavefill
section C
  chords L16 Cm Db Cm Db Bbm Cm Db G
  lead @p1
  organ ~hold
  drip @d1 @d1
  bass ~throb
  drums deep
section A2 from A
  drip @d1 @d1

form I A B C A2
)";

// Defined with external linkage in music_tracks2.cpp; declared here so musicScore can return them.
extern const char* const kWaterScore;
extern const char* const kDangerScore;
extern const char* const kSnowScore;

// Returns the static score text by track number, 1 to 6. Any other number falls through to
// nullptr, so callers must check before parsing.
const char* musicScore(int track) {
  switch (track) {
    case 1: return kTownScore;
    case 2: return kFieldsScore;
    case 3: return kUndergroundScore;
    case 4: return kWaterScore;
    case 5: return kDangerScore;
    case 6: return kSnowScore;
  }
  return nullptr;
}

}  // namespace gen
