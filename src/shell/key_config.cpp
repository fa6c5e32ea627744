/*
 * Runs the KEY CONFIG screen, which has two pages. runKeyConfig drives the first page, where pad
 * buttons are given the three roles. While FrontState::keyboardPage is set, it hands each frame to
 * runKeyboardPage, which remaps the keyboard keys behind the directions and buttons. A key change
 * is applied and written at once through keysChanged. Button numbers are written only on Done, and
 * Escape restores keyConfigEntered. assignButton and assignKey swap the old value into whichever
 * slot held the new one, so no button or key serves twice.
 */
#include "shell/key_config.h"

#include <cstdio>

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/menu_cursor.h"
#include "shell/options.h"
#include "shell/options_screen.h"
#include "shell/settings_files.h"
#include "shell/save_data.h"
#include "shell/texts.h"
#include "shell/title.h"

namespace morvu {
namespace {

// The keyboard's row comes last, so the cursor paths to the first five rows stay as they were.
enum KeyRow : int { RowCancel = 0, RowConfirm, RowSkill, RowReset, RowDone, RowKeyboard, kKeyRows };
// Labels in KeyRow order; drawKeyConfig uses the row index as the label index.
constexpr Txt kRowLabels[kKeyRows] = {Txt::KeyCancelAttack, Txt::KeyConfirmJump, Txt::KeySkill, Txt::KeyReset,
                                     Txt::KeyDone,         Txt::KeyMenuKeys};

// The keyboard page: the fourteen keys, then reset and back.
constexpr int kKeyEntries = Platform::kMappedKeys;
// For example, with 14 entries, reset is row 14, back is row 15, and the cursor wraps over 16
// rows.
constexpr int kKeyboardReset = kKeyEntries, kKeyboardBack = kKeyEntries + 1, kKeyboardRows = kKeyEntries + 2;
constexpr int kEscapeScancode = 41;  // cancels an assignment rather than being assigned
// FrontState::keyboardCapture: waiting for the key of the row under the cursor,
// then for every key to be let go again.
constexpr int8_t kCapturing = 1, kWaitingForRelease = 2;
// Labels of entries 0 to 3, in the order Options::keys stores them.
constexpr Txt kDirectionLabels[4] = {Txt::KeyDown, Txt::KeyLeft, Txt::KeyRight, Txt::KeyUp};
// Without a pad the buttons keep their numbers; with one, the pad's own labels.
constexpr const char* kButtonNames[11] = {"",          "PAD01 or Z KEY", "PAD02 or X KEY", "PAD03 or C KEY",
                                          "PAD04 or A KEY", "PAD05 or S KEY", "PAD06 or D KEY", "PAD07 or Q KEY",
                                          "PAD08 or W KEY", "PAD09", "PAD10"};
// Same numbers as ButtonMap's defaults, so Reset restores the start-up roles.
constexpr std::array<int32_t, 3> kDefaultButtons = {1, 2, 3};

// A stored 0 means the platform's default key for that entry, so this returns the key that
// actually acts.
int effectiveKey(const std::array<int16_t, 14>& keys, int entry) {
  return keys[size_t(entry)] ? keys[size_t(entry)] : Platform::defaultKey(entry);
}

// Draws rows 0 to 3 as directions and the following rows as button n, with n = r - 3 (row 4 is
// button 1). A button that holds a role gets that role's name. The right column shows each entry's
// current key, or the prompt on the row being captured.
void drawKeyboardPage(Game& g) {
  const FrontState& f = g.front;
  const uint32_t white = Platform::GetColor(255, 255, 255);
  g.dx.SetDrawBlendMode(1, 160);
  g.dx.DrawBox(0, 0, 640, 480, Platform::GetColor(0, 0, 0), 1);
  g.dx.SetDrawBlendMode(0, 0);
  g.dx.SetFontSize(20);
  g.dx.DrawFormatString(230, 24, white, "KEY CONFIG");
  g.dx.SetFontSize(16);
  const ButtonMap& b = g.buttons;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  for (int r = 0; r < kKeyboardRows; ++r) {
    const int y = 66 + 24 * r;
    if (r < 4) {
      g.dx.DrawFormatString(100, y, white, "%s", tr(g, kDirectionLabels[r]));
    } else if (r < kKeyEntries) {
      const int n = r - 3;
      int w = g.dx.DrawFormatString(100, y, white, tr(g, Txt::KeyButton), n);
      // Checked in role order and the first match wins; kCount marks a button with no role, which
      // draws nothing.
      const Txt role = n == b.buttonNumber[0] ? Txt::KeyCancelAttack
                       : n == b.buttonNumber[1] ? Txt::KeyConfirmJump
                       : n == b.buttonNumber[2] ? Txt::KeySkill
                                                : Txt::kCount;
      if (role != Txt::kCount) g.dx.DrawFormatString(100 + w + 8, y, white, "(%s)", tr(g, role));
    } else {
      g.dx.DrawFormatString(100, y, white, "%s", tr(g, r == kKeyboardReset ? Txt::KeyReset : Txt::OptBack));
    }
    // Reset and back have no key to show.
    if (r >= kKeyEntries) continue;
    // The prompt shows only in the capturing phase, not while waiting for release.
    const bool capturing = f.keyboardCapture == kCapturing && r == f.keyboardCursor;
    const char* name = capturing ? tr(g, Txt::KeyPressAKey) : Platform::keyName(effectiveKey(g.options.keys, r));
    g.dx.DrawFormatString(400, y, capturing ? Platform::GetColor(255, 255, 128) : white, "%s", name);
  }
#pragma GCC diagnostic pop
  g.dx.DrawRotaGraph(71, 74 + 24 * f.keyboardCursor, 0.75, 0, g.img.cursor[size_t(titleCursorCell(g))], 1, 0);
}

// The map reaches the platform before the write, so the new keys act even when saving fails.
void keysChanged(Game& g) {
  g.dx.setKeyboardMap(g.options.keys.data());
  if (!writeOptions(g.dx, g.options)) tellPlayer(g, tr(g, Txt::MsgOptionsNotSaved));
}

// Has three phases: waiting for release, capturing a key, and ordinary menu input. Each returns
// after drawing, so only one acts per frame.
void runKeyboardPage(Game& g) {
  FrontState& f = g.front;
  // The key just assigned is still down, and now means its new entry: nothing
  // is read until every key is let go, or assigning S to Down would move the cursor.
  if (f.keyboardCapture == kWaitingForRelease) {
    // The background bit is not a key; counting it would keep the page waiting for as long as the
    // window is away.
    if (g.pad.held & ~pad::kAway) {
      g.pad.pressed = 0;
      drawKeyboardPage(g);
      return;
    }
    f.keyboardCapture = 0;
  }
  if (f.keyboardCapture) {
    // newKey is nonzero only in the frame a key went down.
    if (g.pad.newKey) {
      // Escape leaves the mapping as it was but, like an assigned key, still waits for release.
      if (g.pad.newKey == kEscapeScancode) {
        g.dx.PlaySoundMem(g.snd.cancel, 1, 1);
      } else {
        g.dx.PlaySoundMem(g.snd.confirm, 1, 1);
        assignKey(g.options.keys, f.keyboardCursor, g.pad.newKey);
        keysChanged(g);
      }
      f.keyboardCapture = kWaitingForRelease;
      // Cleared so the assigned key's own bit is not also read as a menu action this frame.
      g.pad.pressed = 0;
    }
    drawKeyboardPage(g);
    return;
  }
  // Returns to the first page without drawing this frame.
  if (g.pad.pressed & (g.buttons.cancel() | pad::kEscape)) {
    g.dx.PlaySoundMem(g.snd.cancel, 1, 1);
    g.pad.pressed = 0;
    f.keyboardPage = 0;
    return;
  }
  stepMenuCursor(g, f.keyboardCursor, kKeyboardRows);
  if (g.pad.pressed & g.buttons.confirm()) {
    g.dx.PlaySoundMem(g.snd.confirm, 1, 1);
    g.pad.pressed = 0;
    if (f.keyboardCursor < kKeyEntries) {
      f.keyboardCapture = kCapturing;
    } else if (f.keyboardCursor == kKeyboardReset) {
      // All zeros means every entry uses its default key.
      g.options.keys.fill(0);
      keysChanged(g);
    } else {
      f.keyboardPage = 0;
      return;
    }
  }
  drawKeyboardPage(g);
}

// For each role, n outside 1..10 shows "?". With no pad name and the button's keyboard key
// unchanged, it shows the fixed text. Otherwise it shows the pad's name, or PADnn, followed by the
// current key name.
void drawKeyConfig(Game& g) {
  const uint32_t white = Platform::GetColor(255, 255, 255);
  g.dx.SetDrawBlendMode(1, 128);
  g.dx.DrawBox(0, 0, 640, 480, Platform::GetColor(0, 0, 0), 1);
  g.dx.SetDrawBlendMode(0, 0);
  g.dx.SetFontSize(20);
  g.dx.DrawFormatString(230, 140, white, "KEY CONFIG");
  for (int r = 0; r < kKeyRows; ++r) g.dx.DrawFormatString(100, 220 + 43 * r, white, "%s", tr(g, kRowLabels[r]));
  for (int i = 0; i < 3; ++i) {
    int32_t n = g.buttons.buttonNumber[size_t(i)];
    const int y = 220 + 43 * i;
    if (n < 1 || n > 10) {
      g.dx.DrawFormatString(320, y, white, "?");
      continue;
    }
    const char* pad = g.dx.padButtonName(n);
    // Button n is keyboard entry n + 3, so button 2 is entry 5.
    const bool keyMoved = g.options.keys[size_t(n + 3)] != 0;
    if (!pad && !keyMoved) {
      g.dx.DrawFormatString(320, y, white, "%s", kButtonNames[n]);
      continue;
    }
    // snprintf cuts a longer pad name to 15 characters.
    char padName[16];
    if (pad) std::snprintf(padName, sizeof padName, "%s", pad);
    else std::snprintf(padName, sizeof padName, "PAD%02d", int(n));
    g.dx.DrawFormatString(320, y, white, "%s or %s KEY", padName, keyNameOfButton(g, n));
  }
  g.dx.DrawRotaGraph(71, 228 + 43 * g.front.keyConfigCursor, 1.0, 0, g.img.cursor[size_t(titleCursorCell(g))], 1, 0);
}

}  // namespace

// Example: for {1, 2, 3} with row 0 and n = 2, the old value is 1, slot 1 takes 1, then slot 0
// takes 2, giving {2, 1, 3}. If the row already holds n, nothing changes. Row must be 0..2; it is
// not checked here.
void assignButton(std::array<int32_t, 3>& numbers, int row, int32_t n) {
  int32_t previous = numbers[size_t(row)];
  for (int32_t& held : numbers)
    if (held == n) held = previous;
  numbers[size_t(row)] = n;
}

// Returns without change for an entry out of range or a scan code of 0 or less.
void assignKey(std::array<int16_t, 14>& keys, int entry, int scancode) {
  if (entry < 0 || entry >= kKeyEntries || scancode <= 0) return;
  // Effective keys are compared, so a clash with another entry's default key (stored as 0) is also
  // found. Example: if entry 0 has key A and B is entry 4's default, giving entry 0 B gives entry
  // 4 A.
  const int previous = effectiveKey(keys, entry);
  for (int other = 0; other < kKeyEntries; ++other)
    if (other != entry && effectiveKey(keys, other) == scancode) keys[size_t(other)] = int16_t(previous);
  keys[size_t(entry)] = int16_t(scancode);
  // Puts any entry that ended up on its default back to 0, so only real changes are written to the
  // file.
  for (int k = 0; k < kKeyEntries; ++k)
    if (keys[size_t(k)] == Platform::defaultKey(k)) keys[size_t(k)] = 0;
}

// Masks stay as they were until Done, so cancel and confirm keep their old buttons while roles are
// being reassigned.
void runKeyConfig(Game& g) {
  int32_t& cursor = g.front.keyConfigCursor;
  ButtonMap& b = g.buttons;
  if (g.front.keyboardPage) {
    runKeyboardPage(g);
    return;
  }
  if (g.pad.pressed & pad::kEscape) {
    // Back without saving: the buttons stay as they were when the screen opened.
    g.dx.PlaySoundMem(g.snd.cancel, 1, 1);
    g.pad.pressed = 0;
    b.buttonNumber = g.front.keyConfigEntered;
    g.front.titleState = TitleState::MainMenu;
    return;
  }
  stepMenuCursor(g, cursor, kKeyRows);
  // Resets the numbers only; the masks follow on Done.
  if (cursor == RowReset && (g.pad.pressed & b.confirm())) {
    g.dx.PlaySoundMem(g.snd.confirm, 1, 1);
    b.buttonNumber = kDefaultButtons;
  }
  if (cursor == RowDone && (g.pad.pressed & b.confirm())) {
    g.dx.PlaySoundMem(g.snd.confirm, 1, 1);
    g.pad.pressed = 0;
    if (!writeConfig(g.dx, b)) tellPlayer(g, tr(g, Txt::MsgConfigNotSaved));
    // Applied even when the write failed, so the roles hold for this run.
    b.deriveMasks();
    g.front.titleState = TitleState::MainMenu;
  }
  if (cursor == RowKeyboard && (g.pad.pressed & b.confirm())) {
    g.dx.PlaySoundMem(g.snd.confirm, 1, 1);
    g.pad.pressed = 0;
    g.front.keyboardPage = 1;
    g.front.keyboardCursor = 0;
    g.front.keyboardCapture = 0;
    drawKeyboardPage(g);
    return;
  }
  // Rows 0 to 2 are the roles, so the cursor doubles as the index into buttonNumber.
  if (cursor <= RowSkill) {
    // The buttons being assigned are read as bits: the masks change only on leaving.
    for (int32_t n = 1; n <= 10; ++n) {
      // Every button bit counts, the current confirm button included. When several go down in one
      // frame, each is assigned in turn and the highest one wins.
      if (!(g.pad.pressed & pad::button(n))) continue;
      g.dx.PlaySoundMem(g.snd.confirm, 1, 1);
      assignButton(b.buttonNumber, cursor, n);
    }
  }
  drawKeyConfig(g);
}

}  // namespace morvu
