/*
 * Runs the OPTIONS screen one frame at a time. Each step goes through change, which applies it to
 * the platform at once and marks optionsUnwritten. keepOptions writes the file once, on leaving.
 * While showingCard is set, the controls card takes over the frames until it is closed.
 * followDisplaySwitch folds a full-screen switch made outside the screen into the same options.
 */
#include "shell/options_screen.h"

#include <cstdio>

#include "platform/platform.h"
#include "play/glyphs.h"
#include "shell/game.h"
#include "shell/menu_cursor.h"
#include "shell/controls_card.h"
#include "shell/options.h"
#include "shell/save_data.h"
#include "shell/texts.h"

namespace morvu {
namespace {

enum OptionRow : int {
  RowMusic = 0, RowEffects, RowScale, RowFullscreen, RowVsync, RowBackground, RowLanguage, RowControls, RowBack,
  kOptionRows
};
constexpr Txt kRowLabels[kOptionRows] = {Txt::OptMusic,      Txt::OptEffects,    Txt::OptScale,
                                         Txt::OptFullscreen, Txt::OptVsync,      Txt::OptBackground,
                                         Txt::OptLanguage,   Txt::OptControls,   Txt::OptBack};

// Row 0 is at y 112, and RowBack (8) is at 384.
int rowY(int row) { return 112 + 34 * row; }

uint32_t white() { return Platform::GetColor(255, 255, 255); }

void dim(Game& g, int alpha) {
  g.dx.SetDrawBlendMode(1, alpha);
  g.dx.DrawBox(0, 0, 640, 480, Platform::GetColor(0, 0, 0), 1);
  g.dx.SetDrawBlendMode(0, 0);
}

// Cycles through 30 cursor cells, one every 5 frames, so a loop takes 150 frames.
int cursorCell(const Game& g) { return g.front.optionsFrames / 5 % 30; }

// Steps an option by -1 or +1 (a switch flips either way) and carries it out at once.
void change(Game& g, int row, int step) {
  Options& o = g.options;
  // cycle wraps, so a scale at the maximum plus 1 goes back to 0 (fit). clampStep stops at the
  // ends, so a volume of 10 plus 1 stays 10.
  auto cycle = [](int value, int lo, int hi, int by) { return value + by < lo ? hi : value + by > hi ? lo : value + by; };
  auto clampStep = [](int value, int lo, int hi, int by) { return value + by < lo ? lo : value + by > hi ? hi : value + by; };
  switch (row) {
    case RowMusic: o.musicVolume = int8_t(clampStep(o.musicVolume, 0, kMaxVolume, step)); break;
    case RowEffects: o.effectsVolume = int8_t(clampStep(o.effectsVolume, 0, kMaxVolume, step)); break;
    // The upper end comes from the platform, not from kMaxWindowScale.
    case RowScale: o.windowScale = int8_t(cycle(o.windowScale, 0, g.dx.maxWindowScale(), step)); break;
    // Flips the platform's actual state, so the direction of the step does not matter.
    case RowFullscreen: o.fullscreen = !g.dx.fullscreen(); break;
    case RowVsync: o.vsync = !o.vsync; break;
    case RowBackground: o.pauseInBackground = !o.pauseInBackground; break;
    case RowLanguage:
      o.language = o.language == Language::Japanese ? Language::English : Language::Japanese;
      break;
    // Controls and Back change nothing here: no sound and no mark.
    default: return;
  }
  // Also runs when a clamped volume did not move, so the sound still plays.
  applyOptions(g.dx, o);
  g.dx.PlaySoundMem(g.snd.select, 1, 1);
  // Kept when the screen is left: a file written (and flushed to the disk)
  // at every step of a volume would stall the frames of a game paused under it.
  g.front.optionsUnwritten = 1;
}

// Leaving the screen keeps what was changed on it.
bool leave(Game& g) {
  keepOptions(g);
  return true;
}

// Stepped values show arrows and switches show on or off. Full screen is read from the platform,
// and rows with no value give an empty string.
void valueText(const Game& g, int row, char* out, size_t size) {
  const Options& o = g.options;
  auto onOff = [&](bool on) { return tr(g, on ? Txt::OptOn : Txt::OptOff); };
  switch (row) {
    case RowMusic: std::snprintf(out, size, "< %d >", int(o.musicVolume)); break;
    case RowEffects: std::snprintf(out, size, "< %d >", int(o.effectsVolume)); break;
    case RowScale:
      if (o.windowScale == 0) std::snprintf(out, size, "< %s >", tr(g, Txt::OptFit));
      else std::snprintf(out, size, "< %dx >", int(o.windowScale));
      break;
    case RowFullscreen: std::snprintf(out, size, "%s", onOff(g.dx.fullscreen())); break;
    case RowVsync: std::snprintf(out, size, "%s", onOff(o.vsync)); break;
    case RowBackground: std::snprintf(out, size, "%s", onOff(o.pauseInBackground)); break;
    case RowLanguage: std::snprintf(out, size, "< %s >", tr(g, Txt::OptLanguageName)); break;
    default: out[0] = 0; break;
  }
}

// Labels are drawn at x 100 and values at 390. The font size is set back to 16 afterwards for
// whatever draws next.
void drawOptions(Game& g) {
  dim(g, 200);
  g.dx.SetFontSize(24);
  g.dx.DrawFormatString(80, 60, white(), "%s", tr(g, Txt::OptTitle));
  g.dx.SetFontSize(20);
  for (int r = 0; r < kOptionRows; ++r) {
    g.dx.DrawFormatString(100, rowY(r), white(), "%s", tr(g, kRowLabels[r]));
    char value[64];
    valueText(g, r, value, sizeof value);
    g.dx.DrawFormatString(390, rowY(r), white(), "%s", value);
  }
  g.dx.DrawRotaGraph(71, rowY(g.front.optionsCursor) + 10, 1.0, 0, g.img.cursor[size_t(cursorCell(g))], 1, 0);
  g.dx.SetFontSize(16);
}

// The name of keyboard entry k (down, left, right, up, buttons 1 to 10) in the current set-up.
const char* keyOfEntry(const Game& g, int k) {
  // A stored 0 stands for the default key, as in KEY CONFIG.
  int code = g.options.keys[size_t(k)] ? g.options.keys[size_t(k)] : Platform::defaultKey(k);
  return Platform::keyName(code);
}

}  // namespace

// The mark is cleared before writing, so a failed write is reported once and is not retried until
// the next change.
void keepOptions(Game& g) {
  if (!g.front.optionsUnwritten) return;
  g.front.optionsUnwritten = 0;
  if (!writeOptions(g.dx, g.options)) tellPlayer(g, tr(g, Txt::MsgOptionsNotSaved));
}

// Compares with the platform's state and marks a write only when they differ.
void followDisplaySwitch(Game& g) {
  if (g.options.fullscreen == g.dx.fullscreen()) return;
  g.options.fullscreen = g.dx.fullscreen();
  g.front.optionsUnwritten = 1;
}

// Button n is keyboard entry n + 3 (button 1 is entry 4); other numbers give "?".
const char* keyNameOfButton(const Game& g, int n) { return n >= 1 && n <= 10 ? keyOfEntry(g, n + 3) : "?"; }

void openOptionsScreen(Game& g) {
  g.front.optionsCursor = 0;
  g.front.optionsFrames = 0;
  g.front.showingCard = 0;
}

// The frame count advances even while the card is shown. Cancel is tested before the cursor moves,
// so it never also steps a row.
bool runOptionsScreen(Game& g) {
  FrontState& f = g.front;
  f.optionsFrames += 1;
  if (f.showingCard) {
    if (runControlsCard(g)) f.showingCard = 0;
    return false;
  }
  // A copy taken once, so clearing g.pad.pressed later does not hide Left or Right from this
  // frame.
  const uint32_t p = g.pad.pressed;
  if (p & (g.buttons.cancel() | pad::kEscape)) {
    g.dx.PlaySoundMem(g.snd.cancel, 1, 1);
    g.pad.pressed = 0;
    return leave(g);
  }
  stepMenuCursor(g, f.optionsCursor, kOptionRows);
  if (p & pad::kLeft) change(g, f.optionsCursor, -1);
  if (p & pad::kRight) change(g, f.optionsCursor, +1);
  if (p & (g.buttons.confirm() | pad::kStart)) {
    g.pad.pressed = 0;
    if (f.optionsCursor == RowBack) {
      g.dx.PlaySoundMem(g.snd.confirm, 1, 1);
      return leave(g);
    }
    if (f.optionsCursor == RowControls) {
      g.dx.PlaySoundMem(g.snd.confirm, 1, 1);
      f.showingCard = 1;
      // Drawn now, so the frame that opens the card already shows it.
      drawControlsCard(g);
      return false;
    }
    // On a value row, confirm steps forward, the same as Right.
    change(g, f.optionsCursor, +1);
  }
  drawOptions(g);
  return false;
}

// Uses a 20-pixel line step when there are more than 14 lines, otherwise 24. For example, with 15
// lines the body runs from y 92 to 352 and the hint sits at 416. Continued lines are indented.
void drawControlsCard(Game& g) {
  dim(g, 200);
  g.dx.DrawBox(40, 30, 600, 450, Platform::GetColor(0, 0, 64), 1);
  drawWord(g, "CONTROLS", 64, 44);
  g.dx.DrawGraph(470, 170, g.img.portrait, 1);
  g.dx.SetFontSize(16);
  CardLines lines;
  controlsCardLines(g, lines);
  // Spread the lines over the card's height; the last is the closing hint.
  const int step = lines.count > 14 ? 20 : 24;
  for (int i = 0; i + 1 < lines.count; ++i)
    g.dx.DrawString(kCardTextLeft + (lines.continued[size_t(i)] ? kCardIndent : 0), 92 + step * i, lines.text[size_t(i)].data(),
                    white());
  // With no lines, nothing is drawn.
  if (lines.count > 0)
    g.dx.DrawString(kCardTextLeft, 416, lines.text[size_t(lines.count - 1)].data(), Platform::GetColor(255, 255, 128));
}

// Drawn before the check, so the frame that closes the card still shows it.
bool runControlsCard(Game& g) {
  drawControlsCard(g);
  if (g.pad.pressed & (g.buttons.confirm() | g.buttons.cancel() | pad::kEscape | pad::kStart)) {
    g.dx.PlaySoundMem(g.snd.confirm, 1, 1);
    g.pad.pressed = 0;
    return true;
  }
  return false;
}

}  // namespace morvu
