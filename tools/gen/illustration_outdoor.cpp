// Settings under the open sky: marsh, forest, meadow, hills at sunset,
// moonlit plain, snow, ruins and the shore.
#include <algorithm>
#include <cmath>

#include "illustration_backdrop.h"
#include "illustration_props.h"

namespace gen::ill {
namespace {

// The outdoor palette, separate from the indoor Pal since each lives in its own file's unnamed
// namespace. Rows in palette() fill it positionally, so field order matters. Rows without a sun
// write 0, 0, 0, 0 for its colour, position and radius. Clear rows write 0 for both cloud colours
// alongside a cloudCover of 1.
struct Pal {
  Colour sky[3];              // top, middle, horizon
  Colour far, mid;            // distant and middle silhouettes
  Colour crest, near, front;  // the ground: lit edge, far part, part nearest the viewer
  Colour fog;
  float fogAlpha;
  Colour sun;                 // sun or moon; sunR 0 for none
  float sunX, sunY, sunR;
  Colour cloudLit, cloudBody;
  float cloudCover;           // 1 or more: a clear sky
  Mood mood;
  bool starry;
};

// The row where the sky gradient stops and the land starts; paintOutdoor converts it to int once.
constexpr float kHorizon = 336;

// One palette per (setting, variant). Shadows lean blue or violet, lights warm,
// so that every scene keeps the same hand.
Pal palette(Setting s, int v) {
  // Same normalisation as the indoor mk. For example, (0.75, -0.66) has length about 0.999 and
  // stays nearly as written.
  auto mood = [](Colour key, Colour amb, Colour sh, Colour ink, float lx, float ly) {
    float n = std::hypot(lx, ly);
    return Mood{key, amb, sh, ink, lx / n, ly / n};
  };
  // Each inner switch or if chain returns on every path, so no setting falls through into the next
  // case. Unlisted variants take the default row (marsh, meadow, hills, snow) or the final return
  // (moonlit, ruins). Any setting not named here, the shore among them, takes the shore palette.
  switch (s) {
    case Setting::Marsh:
      switch (v) {
        case 1:  // thunderstorm at night
          return {{rgb(16, 14, 34), rgb(44, 40, 76), rgb(86, 80, 118)}, rgb(30, 30, 52), rgb(18, 18, 32),
                  rgb(70, 84, 96), rgb(34, 40, 46), rgb(16, 18, 24), rgb(90, 90, 130), 0.2f, 0, 0, 0, 0,
                  rgb(120, 120, 170), rgb(40, 38, 70), 0.45f,
                  mood(rgb(180, 200, 255), rgb(125, 130, 175), rgb(20, 20, 64), rgb(8, 8, 20), -0.4f, -0.9f), false};
        case 2:  // a bright pond
          return {{rgb(104, 156, 212), rgb(166, 204, 226), rgb(222, 234, 212)}, rgb(96, 140, 110), rgb(60, 100, 70),
                  rgb(160, 196, 92), rgb(84, 130, 60), rgb(46, 78, 40), rgb(210, 230, 220), 0.2f, 0, 0, 0, 0,
                  rgb(255, 255, 255), rgb(190, 205, 226), 0.58f,
                  mood(rgb(255, 244, 210), rgb(245, 242, 235), rgb(40, 70, 120), rgb(16, 24, 30), 0.5f, -0.87f), false};
        case 3:  // a night of fireflies
          return {{rgb(8, 16, 30), rgb(18, 40, 56), rgb(40, 70, 74)}, rgb(16, 32, 36), rgb(10, 20, 24),
                  rgb(56, 86, 62), rgb(26, 44, 36), rgb(12, 20, 18), rgb(60, 90, 90), 0.2f, rgb(220, 235, 255), 150,
                  80, 14, 0, 0, 1.0f,
                  mood(rgb(190, 230, 200), rgb(125, 145, 165), rgb(10, 20, 50), rgb(6, 10, 16), -0.6f, -0.8f), true};
        case 4:  // a full moon over the water
          return {{rgb(10, 14, 40), rgb(30, 40, 90), rgb(70, 80, 130)}, rgb(22, 28, 58), rgb(12, 16, 34),
                  rgb(96, 104, 136), rgb(36, 42, 60), rgb(16, 18, 30), rgb(80, 90, 140), 0.2f, rgb(244, 240, 218),
                  440, 140, 64, rgb(150, 160, 200), rgb(40, 50, 90), 0.64f,
                  mood(rgb(220, 230, 255), rgb(145, 155, 195), rgb(16, 20, 60), rgb(8, 8, 22), 0.45f, -0.89f), true};
        case 5:  // grey mud under low cloud
          return {{rgb(70, 66, 64), rgb(120, 112, 100), rgb(168, 150, 120)}, rgb(84, 80, 70), rgb(50, 46, 40),
                  rgb(136, 114, 82), rgb(92, 72, 50), rgb(50, 40, 30), rgb(150, 140, 120), 0.3f, 0, 0, 0, 0,
                  rgb(170, 160, 140), rgb(100, 96, 90), 0.4f,
                  mood(rgb(255, 230, 190), rgb(200, 190, 175), rgb(50, 50, 76), rgb(20, 16, 14), 0.3f, -0.95f), false};
        case 6:  // a steaming jungle night
          return {{rgb(6, 24, 30), rgb(14, 56, 60), rgb(40, 100, 90)}, rgb(10, 40, 40), rgb(6, 24, 26),
                  rgb(64, 124, 92), rgb(20, 60, 48), rgb(8, 28, 24), rgb(50, 120, 110), 0.25f, rgb(210, 255, 230),
                  120, 110, 30, 0, 0, 1.0f,
                  mood(rgb(170, 255, 220), rgb(125, 170, 160), rgb(10, 30, 64), rgb(4, 14, 16), -0.5f, -0.86f), true};
        default:  // sickly green dusk
          return {{rgb(34, 52, 62), rgb(92, 120, 96), rgb(214, 202, 124)}, rgb(40, 62, 58), rgb(24, 36, 36),
                  rgb(120, 128, 72), rgb(62, 72, 44), rgb(30, 36, 26), rgb(160, 170, 120), 0.25f, rgb(255, 236, 170),
                  470, 262, 26, rgb(232, 210, 150), rgb(90, 110, 96), 0.6f,
                  mood(rgb(255, 226, 150), rgb(195, 205, 170), rgb(30, 50, 76), rgb(12, 18, 20), 0.55f, -0.83f), false};
      }
    case Setting::Meadow:
      switch (v) {
        case 1:  // storm rolling in
          return {{rgb(40, 44, 62), rgb(84, 90, 110), rgb(150, 150, 150)}, rgb(70, 84, 90), rgb(44, 66, 56),
                  rgb(120, 150, 90), rgb(60, 94, 56), rgb(30, 52, 34), rgb(130, 140, 150), 0.2f, 0, 0, 0, 0,
                  rgb(150, 156, 170), rgb(60, 64, 84), 0.42f,
                  mood(rgb(210, 220, 255), rgb(170, 175, 190), rgb(30, 40, 80), rgb(12, 14, 24), -0.5f, -0.86f), false};
        case 2:  // flowers in full sun
          return {{rgb(70, 140, 230), rgb(140, 196, 240), rgb(230, 240, 220)}, rgb(120, 170, 150), rgb(80, 150, 80),
                  rgb(190, 226, 100), rgb(110, 170, 60), rgb(56, 110, 44), rgb(230, 240, 230), 0.15f,
                  rgb(255, 250, 220), 110, 70, 30, rgb(255, 255, 255), rgb(200, 220, 240), 0.62f,
                  mood(rgb(255, 240, 190), rgb(255, 250, 240), rgb(50, 80, 140), rgb(18, 28, 30), -0.6f, -0.8f), false};
        default:  // a fair morning
          return {{rgb(90, 150, 220), rgb(160, 200, 236), rgb(236, 236, 214)}, rgb(110, 160, 150), rgb(76, 140, 84),
                  rgb(176, 214, 96), rgb(96, 156, 64), rgb(50, 100, 46), rgb(220, 236, 236), 0.18f, 0, 0, 0, 0,
                  rgb(255, 255, 255), rgb(196, 212, 236), 0.56f,
                  mood(rgb(255, 240, 200), rgb(250, 248, 240), rgb(50, 80, 140), rgb(18, 26, 30), 0.6f, -0.8f), false};
      }
    case Setting::Hills:
      switch (v) {
        case 1:  // red rock under a dying sun
          return {{rgb(60, 24, 60), rgb(190, 70, 60), rgb(255, 180, 90)}, rgb(130, 52, 60), rgb(82, 34, 46),
                  rgb(255, 150, 90), rgb(130, 64, 52), rgb(60, 28, 34), rgb(255, 150, 110), 0.2f, rgb(255, 220, 140),
                  180, 300, 34, rgb(255, 170, 120), rgb(120, 50, 70), 0.62f,
                  mood(rgb(255, 170, 100), rgb(230, 170, 160), rgb(60, 20, 80), rgb(24, 8, 20), -0.7f, -0.7f), false};
        case 2:  // golden hour
          return {{rgb(80, 110, 170), rgb(230, 180, 110), rgb(255, 230, 150)}, rgb(170, 130, 100), rgb(110, 90, 70),
                  rgb(255, 220, 120), rgb(150, 130, 60), rgb(80, 70, 40), rgb(255, 220, 160), 0.22f, rgb(255, 244, 190),
                  500, 290, 40, rgb(255, 230, 170), rgb(170, 130, 130), 0.6f,
                  mood(rgb(255, 210, 120), rgb(240, 215, 180), rgb(60, 50, 110), rgb(26, 18, 20), 0.75f, -0.66f), false};
        case 3:  // violet dusk, the sun already down
          return {{rgb(24, 20, 60), rgb(90, 60, 120), rgb(230, 130, 120)}, rgb(74, 52, 100), rgb(44, 32, 70),
                  rgb(210, 130, 150), rgb(70, 50, 84), rgb(34, 24, 46), rgb(180, 120, 160), 0.2f, 0, 0, 0, 0,
                  rgb(240, 150, 150), rgb(80, 60, 110), 0.6f,
                  mood(rgb(255, 160, 150), rgb(190, 160, 200), rgb(30, 20, 80), rgb(14, 8, 24), 0.8f, -0.6f), true};
        default:  // orange sunset
          return {{rgb(50, 40, 90), rgb(220, 110, 80), rgb(255, 200, 110)}, rgb(150, 80, 90), rgb(90, 50, 70),
                  rgb(255, 170, 100), rgb(120, 80, 60), rgb(56, 36, 40), rgb(255, 170, 120), 0.2f, rgb(255, 236, 160),
                  460, 300, 38, rgb(255, 190, 130), rgb(140, 70, 90), 0.6f,
                  mood(rgb(255, 180, 110), rgb(235, 185, 170), rgb(50, 30, 90), rgb(20, 10, 24), 0.7f, -0.7f), false};
      }
    case Setting::Moonlit:
      if (v == 2)  // violet night, a huge moon rising
        return {{rgb(14, 8, 36), rgb(50, 30, 90), rgb(120, 80, 140)}, rgb(50, 34, 84), rgb(26, 18, 48),
                rgb(170, 140, 200), rgb(56, 42, 80), rgb(22, 16, 34), rgb(120, 90, 160), 0.2f, rgb(255, 240, 230), 170,
                250, 96, rgb(170, 130, 200), rgb(60, 40, 100), 0.7f,
                mood(rgb(255, 225, 240), rgb(165, 145, 200), rgb(24, 10, 70), rgb(8, 4, 20), -0.6f, -0.8f), true};
      if (v == 1)  // a blood-red moon
        return {{rgb(20, 6, 16), rgb(60, 16, 30), rgb(110, 40, 50)}, rgb(50, 16, 30), rgb(28, 8, 18),
                rgb(150, 70, 70), rgb(54, 24, 32), rgb(24, 10, 16), rgb(120, 40, 50), 0.2f, rgb(255, 120, 90), 430,
                150, 70, rgb(160, 60, 60), rgb(60, 16, 30), 0.66f,
                mood(rgb(255, 120, 90), rgb(190, 120, 130), rgb(40, 10, 40), rgb(14, 4, 10), 0.5f, -0.86f), true};
      return {{rgb(6, 10, 32), rgb(20, 34, 80), rgb(60, 80, 130)}, rgb(24, 34, 70), rgb(12, 20, 44),
              rgb(140, 160, 200), rgb(40, 54, 80), rgb(14, 20, 34), rgb(80, 100, 150), 0.2f, rgb(250, 246, 224), 200,
              130, 80, rgb(150, 170, 210), rgb(30, 44, 90), 0.66f,
              mood(rgb(210, 225, 255), rgb(140, 155, 200), rgb(14, 20, 70), rgb(6, 8, 22), -0.5f, -0.86f), true};
    case Setting::Snow:
      switch (v) {
        case 1:  // mountains at dawn
          return {{rgb(60, 70, 130), rgb(200, 150, 170), rgb(255, 210, 170)}, rgb(150, 140, 180), rgb(90, 90, 130),
                  rgb(255, 240, 230), rgb(200, 200, 226), rgb(140, 146, 186), rgb(230, 200, 210), 0.2f,
                  rgb(255, 236, 200), 520, 330, 30, rgb(255, 210, 200), rgb(150, 130, 170), 0.64f,
                  mood(rgb(255, 200, 160), rgb(215, 205, 225), rgb(50, 60, 130), rgb(20, 20, 40), 0.8f, -0.6f), false};
        case 2:  // a cliff under a huge moon
          return {{rgb(4, 8, 26), rgb(16, 30, 70), rgb(50, 70, 120)}, rgb(30, 44, 80), rgb(16, 24, 50),
                  rgb(220, 230, 255), rgb(120, 136, 176), rgb(60, 70, 110), rgb(90, 110, 160), 0.15f,
                  rgb(250, 250, 236), 320, 170, 120, rgb(140, 160, 210), rgb(30, 44, 90), 0.7f,
                  mood(rgb(220, 232, 255), rgb(150, 160, 205), rgb(16, 24, 80), rgb(6, 8, 24), 0.1f, -1.0f), true};
        default:  // a snowy wood at night
          return {{rgb(10, 16, 40), rgb(30, 44, 80), rgb(80, 96, 130)}, rgb(40, 56, 84), rgb(22, 32, 54),
                  rgb(210, 224, 250), rgb(120, 140, 176), rgb(60, 74, 110), rgb(120, 140, 180), 0.2f,
                  rgb(240, 240, 230), 520, 90, 26, 0, 0, 1.0f,
                  mood(rgb(210, 225, 255), rgb(155, 165, 205), rgb(20, 30, 80), rgb(8, 10, 24), 0.6f, -0.8f), true};
      }
    case Setting::Ruins:
      if (v == 1)  // ruins by starlight
        return {{rgb(8, 10, 28), rgb(26, 30, 62), rgb(60, 60, 96)}, rgb(30, 32, 56), rgb(18, 20, 36),
                rgb(110, 120, 150), rgb(40, 46, 60), rgb(18, 20, 30), rgb(70, 76, 110), 0.2f, rgb(230, 236, 255), 520,
                96, 22, 0, 0, 1.0f,
                mood(rgb(200, 215, 255), rgb(135, 140, 180), rgb(16, 18, 60), rgb(6, 6, 18), 0.6f, -0.8f), true};
      return {{rgb(50, 50, 80), rgb(130, 110, 120), rgb(210, 160, 130)}, rgb(100, 86, 100), rgb(64, 56, 70),
              rgb(170, 150, 110), rgb(90, 90, 70), rgb(46, 46, 40), rgb(180, 150, 140), 0.25f, 0, 0, 0, 0,
              rgb(210, 170, 150), rgb(110, 96, 110), 0.48f,
              mood(rgb(255, 200, 150), rgb(205, 190, 190), rgb(40, 40, 80), rgb(16, 14, 22), 0.7f, -0.7f), false};
    default:  // the shore at sunset
      return {{rgb(40, 50, 110), rgb(230, 120, 110), rgb(255, 206, 130)}, rgb(100, 70, 110), rgb(60, 44, 80),
              rgb(255, 220, 160), rgb(200, 160, 110), rgb(130, 96, 70), rgb(255, 190, 150), 0.15f,
              rgb(255, 240, 180), 250, 318, 36, rgb(255, 200, 150), rgb(150, 80, 110), 0.6f,
              mood(rgb(255, 190, 120), rgb(235, 195, 185), rgb(50, 40, 110), rgb(20, 12, 26), 0.0f, -1.0f), false};
  }
}

// Layer order is gradient, stars, sun, then clouds, so clouds can cross the sun or moon. For the
// orange sunset (sunR 38 at 460, 300), the glow reaches 171 px. The two dimmer discs sit at
// (450.5, 296.2) with radius 13.3 and at (471.4, 311.4) with radius 8.4.
void skyAndLights(Image& img, const Pal& p, uint32_t seed, int horizon) {
  gradientRows(img, 0, horizon, {p.sky[0], p.sky[1], p.sky[2]});
  if (p.starry) stars(img, seed + 1, 260, horizon - 60, rgb(240, 240, 255));
  if (p.sunR > 0) {
    glow(img, p.sunX, p.sunY, p.sunR * 4.5f, p.sun, 0.55f);
    disc(img, p.sunX, p.sunY, p.sunR, p.sun, 1.0f);
    // Seas of the moon or the sun's hotter core, so the disc is not flat.
    disc(img, p.sunX - p.sunR * 0.25f, p.sunY - p.sunR * 0.1f, p.sunR * 0.35f, scale(p.sun, 0.9f), 0.6f);
    disc(img, p.sunX + p.sunR * 0.3f, p.sunY + p.sunR * 0.3f, p.sunR * 0.22f, scale(p.sun, 0.88f), 0.6f);
  }
  if (p.cloudCover < 1) clouds(img, seed + 2, 20, horizon - 40, p.cloudLit, p.cloudBody, p.cloudCover);
}

// Ridge heights come from the squared profile: top = base - 1.6 amp t squared. With the dawn
// settings (base 346, amp 200), a profile value of 0.5 puts the ridge at row 266.
void mountains(Image& img, uint32_t seed, float base, float amp, Colour body, Colour lit, Colour snow, float lightX) {
  Profile prof(seed, 130, 4);
  std::vector<float> top(size_t(img.w));
  for (int x = 0; x < img.w; ++x) {
    float t = prof.at(float(x));
    top[size_t(x)] = base - amp * (t * t * 1.6f);  // squared: sharper peaks, wider valleys
  }
  for (int x = 0; x < img.w; ++x) {
    // Slope between the columns 2 px either side, clamped at the image ends. A positive value
    // means the ridge drops to the right, so a column is lit when the sign of its slope matches
    // the side lightX points to.
    float slope = top[size_t(std::min(img.w - 1, x + 2))] - top[size_t(std::max(0, x - 2))];
    bool facing = lightX >= 0 ? slope > 0 : slope < 0;
    // Snow only above base - amp / 2, lowered in 3-px groups by a hash times 14 px, and only
    // within 40 px of that column's summit. A snow colour equal to 0 turns snow off.
    float snowLine = base - amp * 0.5f;
    // Each column is filled from its summit down to the image bottom, starting at row 0 when the
    // summit lies above the frame.
    for (int y = std::max(0, int(top[size_t(x)])); y < img.h; ++y) {
      Colour c = facing ? lit : body;
      if (snow != 0 && float(y) < snowLine + hash01(x / 3, 0, seed) * 14 && float(y) < top[size_t(x)] + 40)
        c = facing ? snow : mix(snow, body, 0.45f);
      img.px[size_t(y) * img.w + x] = c;
    }
  }
}

void column(Image& img, float x, float baseY, float height, float w, Colour body, Colour lit, Colour dark,
            uint32_t seed) {
  // A broken column: fluted shaft, capital, a jagged break at the top.
  float top = baseY - height;
  for (int y = int(top); y < int(baseY); ++y)
    for (int xx = int(x - w / 2); xx <= int(x + w / 2); ++xx) {
      // u runs 0 to 1 across the shaft, lit from the right whatever the scene's light: above 0.65
      // is lit, below 0.2 is dark. A flute line is dark wherever int(6 u) steps between
      // neighbouring pixels.
      float u = (float(xx) - (x - w / 2)) / w;
      Colour c = u > 0.65f ? lit : (u < 0.2f ? dark : body);
      if (int(u * 6) != int((u + 1.0f / w) * 6)) c = dark;  // flutes
      // In the top six rows, a pixel is skipped while its column's hash times 6 exceeds its depth
      // below the top. High-hash columns therefore start lower, and the top edge comes out jagged.
      if (y < int(top) + 6 && hash01(xx, 0, seed) * 6 > float(y - int(top))) continue;  // the break
      img.set(xx, y, c);
    }
  // Plinth 4 px wider than the shaft on each side and 8 px tall, with a 2-px lit top.
  img.fillRect(int(x - w / 2 - 4), int(baseY - 8), int(w + 8), 8, body);
  img.fillRect(int(x - w / 2 - 4), int(baseY - 8), int(w + 8), 2, lit);
}

}  // namespace

// Sky first, then the storm's lightning before any land, so ridges and water can cover its lower
// reach. All props after that draw from one rng seeded with seed + 5, in code order, so inserting
// a call moves every later prop for that seed.
Mood paintOutdoor(Image& img, const Backdrop& b) {
  Pal p = palette(b.setting, b.variant);
  const float lx = p.mood.lightX;
  int horizon = int(kHorizon);
  skyAndLights(img, p, b.seed, horizon);
  if (b.setting == Setting::Marsh && b.variant == 1) lightning(img, b.seed + 11, 420, 30, float(horizon), rgb(220, 230, 255));
  Rng rng(b.seed + 5);
  switch (b.setting) {
    case Setting::Marsh: {
      // Marsh: a far ridge on the horizon, then haze at 1.5 times fogAlpha over the 60 rows above
      // it. Four dead trees follow, about 170 px apart and shifted up to 40 px, then water from
      // the horizon to the bottom.
      fillRidge(img, Profile(b.seed + 3, 26, 3), float(horizon), 46, p.far, mix(p.far, p.sky[2], 0.3f), 1);
      hazeRows(img, horizon - 60, horizon, p.fog, 0, p.fogAlpha * 1.5f);
      for (int i = 0; i < 4; ++i)
        deadTree(img, b.seed + 10 + i, float(60 + i * 170 + rng.range(-40, 40)), float(horizon + 4),
                 float(rng.range(150, 250)), float(rng.range(4, 7)), p.mid);
      water(img, horizon, kH - 1, p.mid, 0.35f, p.sky[2]);
      // Lily pads widen below the horizon: r = 6 + 0.12 per px, so a pad at y = 400 has r about
      // 13.7 and is 0.35 r tall. The small ellipse on each pad uses the horizon sky colour.
      if (b.variant == 2)  // lily pads on the bright pond
        for (int i = 0; i < 14; ++i) {
          float x = float(rng.range(0, kW)), y = float(rng.range(horizon + 10, 400));
          float r = 6 + (y - float(horizon)) * 0.12f;
          img.fillEllipse(x, y, r, r * 0.35f, mix(p.near, p.crest, 0.4f));
          img.fillEllipse(x + r * 0.3f, y - 1, r * 0.2f, r * 0.12f, p.sky[2]);
        }
      // The ground band starts 2 px below kFloorTop, over the near water. Reeds are then rooted
      // between horizon + 20 and 404.
      groundBand(img, b.seed + 4, kFloorTop + 2, 22, p.crest, p.near, p.front);
      for (int i = 0; i < 6; ++i)
        reeds(img, b.seed + 30 + i, float(rng.range(0, kW)), float(rng.range(horizon + 20, 404)), 9, 60,
              mix(p.mid, p.near, 0.5f), p.mid);
      break;
    }
    case Setting::Meadow: {
      // Far ridge, haze, then the mid ridge, so the haze pales only the far hills. There are 420
      // flowers in variant 2 and 150 otherwise; variant 1 adds slanting rain.
      fillRidge(img, Profile(b.seed + 3, 160, 3), float(horizon - 20), 60, p.far, mix(p.far, p.sky[2], 0.35f), 2);
      hazeRows(img, horizon - 90, horizon, p.fog, 0, p.fogAlpha);
      fillRidge(img, Profile(b.seed + 4, 120, 3), float(horizon + 20), 50, p.mid, mix(p.mid, p.crest, 0.5f), 2);
      broadTree(img, b.seed + 6, float(rng.range(60, 180)), float(horizon + 8), 130, scale(p.mid, 0.6f),
                scale(p.mid, 0.8f), mix(p.mid, p.crest, 0.45f), lx);
      groundBand(img, b.seed + 5, kFloorTop - 20, 26, p.crest, p.near, p.front);
      grass(img, b.seed + 7, int(kFloorTop) - 10, kH - 1, 900, 9, scale(p.front, 0.9f), p.crest);
      const Colour petals[] = {rgb(255, 240, 120), rgb(255, 255, 255), rgb(255, 150, 190), rgb(170, 150, 255)};
      flowers(img, b.seed + 8, int(kFloorTop) - 10, kH - 1, b.variant == 2 ? 420 : 150, petals, 4);
      if (b.variant == 1) rain(img, b.seed + 9, 700, rgb(180, 190, 210), -0.3f);
      break;
    }
    case Setting::Hills: {
      fillRidge(img, Profile(b.seed + 3, 170, 3), float(horizon - 20), 80, p.far, mix(p.far, p.crest, 0.4f), 2);
      hazeRows(img, horizon - 120, horizon + 30, p.fog, 0, p.fogAlpha);
      // Variant 1 mesas sit between the far haze and the mid ridge. Each is a trapezoid with its
      // base at horizon + 10, bottom width 1.4 w, top width 0.9 w and height h, topped by a 2-px
      // crest.
      if (b.variant == 1)  // mesas
        for (int i = 0; i < 3; ++i) {
          float x = float(rng.range(60, 600)), w = float(rng.range(60, 120)), h = float(rng.range(40, 80));
          float xs[] = {x - w * 0.7f, x - w * 0.45f, x + w * 0.45f, x + w * 0.7f};
          float ys[] = {float(horizon + 10), float(horizon + 10) - h, float(horizon + 10) - h, float(horizon + 10)};
          img.fillPolygon(xs, ys, 4, mix(p.mid, p.far, 0.4f));
          img.fillRect(int(x - w * 0.45f), int(float(horizon + 10) - h), int(w * 0.9f), 2, p.crest);
        }
      fillRidge(img, Profile(b.seed + 4, 130, 3), float(horizon + 30), 60, p.mid, mix(p.mid, p.crest, 0.55f), 2);
      for (int i = 0; i < 3; ++i)
        broadTree(img, b.seed + 20 + i, float(rng.range(0, kW)), float(horizon + 10), float(rng.range(50, 90)),
                  scale(p.mid, 0.7f), scale(p.mid, 0.85f), mix(p.mid, p.crest, 0.3f), lx);
      groundBand(img, b.seed + 5, kFloorTop - 10, 24, p.crest, p.near, p.front);
      grass(img, b.seed + 7, int(kFloorTop) - 14, kH - 1, 700, 14, scale(p.front, 0.9f), p.crest);
      break;
    }
    case Setting::Moonlit: {
      fillRidge(img, Profile(b.seed + 3, 150, 3), float(horizon - 10), 70, p.far, mix(p.far, p.sky[2], 0.3f), 1);
      hazeRows(img, horizon - 90, horizon + 20, p.fog, 0, p.fogAlpha);
      fillRidge(img, Profile(b.seed + 4, 110, 3), float(horizon + 26), 44, p.mid, mix(p.mid, p.crest, 0.35f), 1);
      for (int i = 0; i < 2; ++i)
        deadTree(img, b.seed + 20 + i, float(rng.range(20, 620)), float(horizon + 20), float(rng.range(90, 140)), 3,
                 p.mid);
      groundBand(img, b.seed + 5, kFloorTop - 6, 20, p.crest, p.near, p.front);
      grass(img, b.seed + 7, int(kFloorTop) - 10, kH - 1, 800, 16, scale(p.front, 0.9f), mix(p.near, p.crest, 0.6f));
      break;
    }
    case Setting::Snow: {
      // Variant 1 mountains use an amp of 200, the others 130. Sixteen conifers stand about every
      // 44 px except in variant 2, where the ground band is also raised 40 px above kFloorTop
      // instead of 8.
      mountains(img, b.seed + 3, float(horizon + 10), b.variant == 1 ? 200 : 130, p.far, mix(p.far, p.crest, 0.3f),
                mix(p.crest, p.far, 0.2f), lx);
      hazeRows(img, horizon - 100, horizon + 20, p.fog, 0, p.fogAlpha);
      if (b.variant != 2)
        for (int i = 0; i < 16; ++i) {
          float x = float(i * 44 + rng.range(-10, 10)), h = float(rng.range(70, 150));
          conifer(img, x, float(horizon + 40 + rng.range(0, 20)), h, h * 0.45f, p.mid, mix(p.mid, p.crest, 0.25f),
                  lx, mix(p.crest, p.mid, 0.25f));
        }
      groundBand(img, b.seed + 5, kFloorTop - (b.variant == 2 ? 40 : 8), 18, p.crest, p.near, p.front);
      break;
    }
    case Setting::Ruins: {
      fillRidge(img, Profile(b.seed + 3, 150, 3), float(horizon - 10), 60, p.far, mix(p.far, p.sky[2], 0.3f), 1);
      hazeRows(img, horizon - 90, horizon + 20, p.fog, 0, p.fogAlpha);
      // A wall with arched windows, half fallen; the sky shows through.
      const Image behind = img;
      Colour wall = mix(p.mid, p.far, 0.3f), wallLit = mix(wall, p.crest, 0.35f);
      Profile broken(b.seed + 8, 60, 3);
      for (int x = 0; x < kW; ++x) {
        // The wall top per column is 150 + 150 times the profile, and each column runs down to
        // horizon + 30. Courses are 16 px tall with joints every 28 px, shifted 13 px per course.
        // A hash per block picks the lit tone.
        float top = 150 + 150 * broken.at(float(x));
        for (int y = int(top); y < horizon + 30; ++y) {
          bool mortar = (y % 16 == 0) || ((x + (y / 16) * 13) % 28 == 0);
          Colour c = mortar ? scale(wall, 0.8f) : (hash01(x / 28, y / 16, b.seed) > 0.7f ? wallLit : wall);
          if (y < int(top) + 2) c = wallLit;  // the broken edge catches the light
          img.set(x, y, c);
        }
      }
      // Four windows at x = 80, 240, 400 and 560, 45 px wide, from row 200 to 319. Their round
      // tops have radius 22 and are centred on row 222; pixels outside that circle in the upper
      // corners are skipped.
      for (int i = 0; i < 4; ++i) {
        float ax = 80 + i * 160.0f;
        for (int y = 200; y < 320; ++y)
          for (int x = int(ax - 22); x <= int(ax + 22); ++x) {
            float dy = float(y) - 222;
            if (dy < 0 && (float(x) - ax) * (float(x) - ax) + dy * dy > 22 * 22) continue;
            if (img.get(x, y) == behind.get(x, y)) continue;  // the wall has already fallen here
            // Window pixels take the saved background, mixed a quarter toward p.far.
            img.set(x, y, mix(behind.get(x, y), p.far, 0.25f));
          }
        img.fillRect(int(ax - 24), 318, 48, 4, wallLit);  // sill
      }
      // Three broken columns near x = 40, 290 and 540 (each shifted up to 20 px), 140 to 260 px
      // tall and 34 wide, each with its own seed for the break.
      for (int i = 0; i < 3; ++i)
        column(img, float(40 + i * 250 + rng.range(-20, 20)), float(kFloorTop + 2), float(rng.range(140, 260)), 34,
               p.mid, mix(p.mid, p.crest, 0.4f), scale(p.mid, 0.7f), b.seed + i);
      groundBand(img, b.seed + 5, kFloorTop, 14, p.crest, p.near, p.front);
      grass(img, b.seed + 7, int(kFloorTop) - 4, kH - 1, 500, 10, scale(p.front, 0.9f), p.crest);
      for (int i = 0; i < 4; ++i)
        rock(img, b.seed + 40 + i, float(rng.range(0, kW)), float(rng.range(int(kFloorTop) + 10, kH - 10)),
             float(rng.range(20, 40)), float(rng.range(10, 20)), p.mid, mix(p.mid, p.crest, 0.4f),
             scale(p.mid, 0.6f), lx);
      break;
    }
    default: {  // shore
      water(img, horizon, 400, mix(p.sky[1], p.far, 0.5f), 0.3f, p.sun);
      // The sun's path across the sea.
      for (int y = horizon + 2; y < 400; y += 3) {
        // The sun's path widens below the horizon: its half-width is 10 + 0.8 per px, so on the
        // last drawn row, 398, it spans 59.6 px either side of sunX. Every third row is drawn, and
        // a hash of x / 4 breaks each row into glints.
        float w = 10 + float(y - horizon) * 0.8f;
        for (int x = int(p.sunX - w); x <= int(p.sunX + w); ++x)
          if (hash01(x / 4, y, 3) > 0.55f) img.plotMix(x, y, p.sun, 0.7f);
      }
      // Three rocks standing in the sea, 10 to 40 px below the horizon.
      for (int i = 0; i < 3; ++i)
        rock(img, b.seed + 50 + i, float(rng.range(0, kW)), float(horizon + rng.range(10, 40)),
             float(rng.range(50, 110)), float(rng.range(40, 90)), p.mid, mix(p.mid, p.crest, 0.4f),
             scale(p.mid, 0.7f), lx);
      // The band starts 6 px above kFloorTop. The foam line drawn after it sits 12 px above
      // kFloorTop, in 5-px runs chosen by one hash, and is shifted down by int(hash * 4) in 9-px
      // groups by another.
      groundBand(img, b.seed + 5, kFloorTop - 6, 16, p.crest, p.near, p.front);
      // Foam where the waves reach the sand.
      for (int x = 0; x < kW; ++x)
        if (hash01(x / 5, 1, b.seed) > 0.3f) img.plotMix(x, int(kFloorTop) - 12 + int(hash01(x / 9, 2, 0) * 4),
                                                         rgb(255, 255, 255), 0.6f);
      break;
    }
  }
  return p.mood;
}

// Marsh adds haze from row 380 down and fireflies in variants 3 and 6. Its storm variant adds
// rain, and every marsh gets two ink reed clumps rooted 4 px below the bottom edge at x = 14 and
// 626. Meadow, ruins and the shore add nothing.
void foregroundOutdoor(Image& img, const Backdrop& b, const Mood& m) {
  switch (b.setting) {
    case Setting::Marsh:
      hazeRows(img, 380, kH - 1, mix(m.ambient, m.shadow, 0.5f), 0.0f, 0.12f);
      if (b.variant == 3 || b.variant == 6) motes(img, b.seed + 60, 40, 0, 150, kW, kH - 20, rgb(200, 255, 120), 1.2f);
      if (b.variant == 1) rain(img, b.seed + 61, 900, rgb(160, 170, 220), 0.2f);
      reeds(img, b.seed + 62, 14, kH + 4, 12, 110, scale(m.ink, 1.0f), m.ink);
      reeds(img, b.seed + 63, 626, kH + 4, 10, 90, scale(m.ink, 1.0f), m.ink);
      break;
    case Setting::Snow:
      // Variant 2 gets 300 flakes, the others 700.
      snowfall(img, b.seed + 60, b.variant == 2 ? 300 : 700, rgb(240, 245, 255));
      break;
    case Setting::Moonlit:
      motes(img, b.seed + 60, 24, 0, 200, kW, kH - 30, mix(m.key, rgb(255, 255, 255), 0.5f), 1.0f);
      break;
    case Setting::Hills:
      motes(img, b.seed + 60, 30, 0, 150, kW, kH - 30, scale(m.key, 0.7f), 0.9f);
      break;
    default:
      break;
  }
}

}  // namespace gen::ill
