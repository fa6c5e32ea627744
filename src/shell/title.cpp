#include "shell/title.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "play/glyphs.h"
#include "play/items.h"
#include "play/stats.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/manifest.h"
#include "shell/menu_cursor.h"
#include "shell/save_data.h"
#include "shell/sequences.h"

namespace morvu {
namespace {

constexpr int kRowX = 130;        // first character of every menu row
constexpr int kCharStep = 20;
constexpr int kSkyDivisor = 3;    // the title picture scrolls at a third of `scroll`
constexpr int kTitleStrips = 20;  // the picture ends after this many 640-pixel strips
constexpr float kTitleScrollStart = 1280;
constexpr float kTitleScrollPeriod = 2 * 640 * kSkyDivisor;  // 3840: thaik1 and thaik2 once each

constexpr const char* kMainRows[] = {"GAME MODE", "CG MODE", "KEY CONFIG", "EXIT"};
enum MainRow : int { RowGameMode = 0, RowGallery, RowKeyConfig, RowExit };
constexpr const char* kDifficultyRows[] = {"VERY EASY", "EASY", "NORMAL", "HARD", "VERY HARD"};
constexpr int kStyles = 3;
constexpr int kNormalDifficulty = 2;

bool confirmed(Game& g) { return (g.pad.pressed & g.buttons.confirm()) != 0; }
bool backed(Game& g) { return (g.pad.pressed & g.buttons.cancel()) != 0; }

void playSound(Game& g, int sound) { g.dx.PlaySoundMem(sound, 1, 1); }

void setState(Game& g, TitleState s) { g.front.titleState = s; }

// ---- states ------------------------------------------------------------------

void runAttract(Game& g) {
  if (g.pad.pressed & (g.buttons.confirm() | g.buttons.cancel() | pad::kUp | pad::kDown))
    setState(g, TitleState::MainMenu);
}

// Returns true when the player chose EXIT.
bool runMainMenu(Game& g) {
  FrontState& f = g.front;
  stepMenuCursor(g, f.titleMenuCursor, 4);
  if (confirmed(g)) {
    playSound(g, g.snd.confirm);
    switch (f.titleMenuCursor) {
      case RowGameMode:
        readSlotSummaries(g);
        setState(g, TitleState::SlotList);
        break;
      case RowGallery:
        setState(g, TitleState::Gallery);
        break;
      case RowKeyConfig:
        f.keyConfigCursor = 0;
        setState(g, TitleState::KeyConfig);
        break;
      case RowExit:
        return true;
    }
    g.pad.pressed = 0;
  }
  if (backed(g)) {
    playSound(g, g.snd.cancel);
    g.pad.pressed = 0;
    setState(g, TitleState::Attract);
  }
  return false;
}

// Returns true when a saved game was loaded.
bool runSlotList(Game& g) {
  FrontState& f = g.front;
  stepMenuCursor(g, f.slotCursor, kSlots);
  if (confirmed(g)) {
    g.pad.pressed = 0;
    size_t n = size_t(f.slotCursor);
    const bool refusedAgain = f.slotCondition[n] == SlotCondition::Damaged && f.slotRefused[n];
    // A damaged slot chosen again: its backup, when it has a good one, else a new game.
    const bool fromBackup = refusedAgain && slotHasBackup(g, f.slotCursor);
    const bool startAnew = f.slotCondition[n] == SlotCondition::Empty ||
                           (refusedAgain && !fromBackup && setAsideDamagedSlot(g, f.slotCursor));
    if (fromBackup) {
      if (restoreSlotBackup(g, f.slotCursor) && loadSlot(g, f.slotCursor)) {
        playSound(g, g.snd.confirm);
        f.notice.clear();
        f.startPlay = 1;
        f.continueGame = 1;
        applyWeaponStyle(g);
        return true;
      }
      playSound(g, g.snd.cancel);
    } else if (startAnew) {
      playSound(g, g.snd.confirm);
      f.slotCondition[n] = SlotCondition::Empty;
      f.difficultyCursor = kNormalDifficulty;
      setState(g, TitleState::Difficulty);
    } else if (f.slotRefused[n]) {
      playSound(g, g.snd.cancel);  // the damaged file could not be moved aside
    } else if (loadSlot(g, f.slotCursor)) {
      playSound(g, g.snd.confirm);
      f.startPlay = 1;
      f.continueGame = 1;
      applyWeaponStyle(g);
      return true;
    } else {
      // Refused (loadSlot has told the player why); the file stays as it is
      // until the player chooses the slot again for a new game.
      playSound(g, g.snd.cancel);
      f.slotCondition[n] = SlotCondition::Damaged;
      f.slotRefused[n] = 1;
    }
  }
  if (backed(g)) {
    playSound(g, g.snd.cancel);
    g.pad.pressed = 0;
    setState(g, TitleState::MainMenu);
  }
  return false;
}

void runDifficulty(Game& g) {
  FrontState& f = g.front;
  stepMenuCursor(g, f.difficultyCursor, 5);
  if (confirmed(g)) {
    playSound(g, g.snd.confirm);
    g.heroine.stats.difficulty = f.difficultyCursor;
    g.pad.pressed = 0;
    setState(g, TitleState::FightingStyle);
  }
  if (backed(g)) {
    playSound(g, g.snd.cancel);
    g.pad.pressed = 0;
    setState(g, TitleState::SlotList);
  }
}

// Returns true when the new game was started.
bool runFightingStyle(Game& g) {
  FrontState& f = g.front;
  uint32_t p = g.pad.pressed;
  if (p & pad::kRight) {
    f.styleCursor = int8_t(f.styleCursor + 1 >= kStyles ? 0 : f.styleCursor + 1);
    playSound(g, g.snd.select);
  }
  if (p & pad::kLeft) {
    f.styleCursor = int8_t(f.styleCursor - 1 < 0 ? kStyles - 1 : f.styleCursor - 1);
    playSound(g, g.snd.select);
  }
  if (confirmed(g)) {
    playSound(g, g.snd.confirm);
    g.pad.pressed = 0;
    f.startPlay = 1;
    f.continueGame = 0;
    startNewHeroine(g.heroine, f.styleCursor, g.heroine.stats.difficulty);
    g.world.stageId = int8_t(1);
    applyWeaponStyle(g);
    f.currentSlot = f.slotCursor;
    runQuestStart(g);
    return true;
  }
  if (backed(g)) {
    playSound(g, g.snd.cancel);
    g.pad.pressed = 0;
    setState(g, TitleState::Difficulty);
  }
  return false;
}

// ---- drawing -----------------------------------------------------------------

void drawBackground(Game& g) {
  const FrontState& f = g.front;
  const WorldState& w = g.world;
  float s = f.scroll / float(kSkyDivisor);
  for (int i = 0; i < kTitleStrips; ++i) {
    if (float((i + 1) * 640) >= s && float(i * 640) <= s) {
      g.dx.DrawGraph(int(float(i * 640) - s), 0, w.skyImage[size_t(i % 2)], 0);
      g.dx.DrawGraph(int(float((i + 1) * 640) - s), 0, w.skyImage[size_t((i + 1) % 2)], 0);
    }
  }
  g.dx.DrawGraph(500, 170, g.img.portrait, 1);
  double sway = std::sin(f.t / 24.0) / 12.0;
  g.dx.DrawRotaGraph(305, 168, 1.1 + sway, sway, g.img.logo, 1, 0);
}

int bob(const Game& g) { return int(std::sin(g.front.t / 20.0) * 12); }

void drawRows(Game& g, const char* const* rows, int count, int baseY, int step, int selected) {
  for (int r = 0; r < count; ++r) drawTitleRow(g, rows[r], kRowX, baseY + step * r + (r == selected ? bob(g) : 0));
}

void drawCursor(Game& g, int x, int y) { g.dx.DrawGraph(x, y, g.img.cursor[size_t(titleCursorCell(g))], 1); }

void drawSlotList(Game& g) {
  const FrontState& f = g.front;
  for (int n = 0; n < kSlots; ++n) {
    char row[24];
    slotListRow(f, n, row, sizeof row);
    drawTitleRow(g, row, kRowX, 240 + 50 * n + (n == f.slotCursor ? bob(g) : 0));
  }
  drawCursor(g, 80, 234 + 50 * f.slotCursor);
}

void drawState(Game& g) {
  const FrontState& f = g.front;
  switch (f.titleState) {
    case TitleState::MainMenu:
      drawRows(g, kMainRows, 4, 280, 50, f.titleMenuCursor);
      drawCursor(g, 80, 274 + 50 * f.titleMenuCursor);
      break;
    case TitleState::SlotList:
      drawSlotList(g);
      break;
    case TitleState::Difficulty:
      drawRows(g, kDifficultyRows, 5, 245, 45, f.difficultyCursor);
      drawCursor(g, 80, 239 + 45 * f.difficultyCursor);
      break;
    case TitleState::FightingStyle:
      g.dx.DrawGraph(0, 0, g.img.styleWindow, 1);
      drawCursor(g, 70 + 200 * f.styleCursor, 130);
      break;
    default:
      break;  // the attract screen shows only the picture; the hosted screens draw themselves
  }
}

// A message about the save files, on a dark band at the foot of the screen.
void drawNotice(Game& g) {
  if (!g.front.notice.shown()) return;
  // A long message is cut at its line break into two lines.
  const char* text = g.front.notice.text.data();
  const char* brk = std::strchr(text, '\n');
  const int top = brk ? 432 : 452;
  g.dx.SetFontSize(16);
  g.dx.SetDrawBlendMode(1, 192);
  g.dx.DrawBox(0, top, 640, 480, Platform::GetColor(0, 0, 0), 1);
  g.dx.SetDrawBlendMode(0, 0);
  const unsigned colour = Platform::GetColor(255, 120, 100);
  if (!brk) {
    g.dx.DrawFormatString(8, 457, colour, "%s", text);
    return;
  }
  g.dx.DrawFormatString(8, 437, colour, "%.*s", int(brk - text), text);
  g.dx.DrawFormatString(8, 457, colour, "%s", brk + 1);
}

void enterTitle(Game& g) {
  FrontState& f = g.front;
  WorldState& w = g.world;
  f.startPlay = 0;
  f.titleState = TitleState::Attract;
  f.t = -1;
  f.scroll = kTitleScrollStart;
  g.pad.clear();
  g.lastFrameTime = g.dx.GetNowCount();
  for (int& h : w.skyImage) {
    g.dx.DeleteGraph(h, 0);
    h = -1;
  }
  for (int& h : w.stripImage) {
    g.dx.DeleteGraph(h, 0);
    h = -1;
  }
  w.skyImage[0] = g.dx.LoadGraph(kTitlePictures[0]);
  w.skyImage[1] = g.dx.LoadGraph(kTitlePictures[1]);
  w.skyDivisor = kSkyDivisor;
  w.stripDivisor = kLayerOff;
  g.dx.ClearDrawScreen();
}

}  // namespace

float advanceTitleScroll(float scroll) {
  scroll += 0.5f;
  return scroll >= kTitleScrollStart + kTitleScrollPeriod ? scroll - kTitleScrollPeriod : scroll;
}

void slotListRow(const FrontState& f, int n, char* out, size_t size) {
  const size_t i = size_t(n);
  if (f.slotCondition[i] == SlotCondition::Used)
    std::snprintf(out, size, "FILE %d LOAD LV%d", n + 1, int(f.slotLevel[i]));
  else if (f.slotCondition[i] == SlotCondition::Damaged)
    std::snprintf(out, size, "FILE %d DAMAGED", n + 1);
  else
    std::snprintf(out, size, "FILE %d NEW GAME", n + 1);
}

int titleCursorCell(const Game& game) {
  int t = game.front.t < 0 ? 0 : game.front.t;
  return t / 5 % 30;
}

void drawTitleRow(Game& game, const char* text, int x0, int y) {
  for (int i = 0; text[i]; ++i) {
    char c = text[i];
    int x = x0 + kCharStep * i;
    if (c >= 'A' && c <= 'Z') drawLetter(game, c, 0, x, y);
    else if (c >= '0' && c <= '9') game.dx.DrawGraph(x, y, game.img.digit[size_t(c - '0')], 1);
  }
}

uint32_t anyConfiguredButton(const Game& game) {
  return game.buttons.mask[0] | game.buttons.mask[1] | game.buttons.mask[2];
}

TitleResult runTitle(Game& g) {
  FrontState& f = g.front;
  enterTitle(g);
  for (;;) {
    g.screen = Screen::Title;
    if (g.dx.ProcessMessage() != 0 || g.dx.CheckHitKey(1) != 0) return TitleResult::Quit;
    f.t += 1;
    waitFrame(g);
    samplePad(g);
    f.scroll = advanceTitleScroll(f.scroll);
    drawBackground(g);

    // The states in a fixed order: one entered during the frame is run from the next test on.
    if (f.titleState == TitleState::Gallery) runGallery(g);
    if (f.titleState == TitleState::Viewer) runViewer(g);
    if (f.titleState == TitleState::FightingStyle && runFightingStyle(g)) break;
    if (f.titleState == TitleState::Difficulty) runDifficulty(g);
    if (f.titleState == TitleState::SlotList && runSlotList(g)) break;
    if (f.titleState == TitleState::MainMenu && runMainMenu(g)) return TitleResult::Quit;
    if (f.titleState == TitleState::KeyConfig) runKeyConfig(g);
    if (f.titleState == TitleState::Attract) runAttract(g);

    drawState(g);
    drawNotice(g);
    g.dx.ScreenFlip();
  }
  f.notice.clear();
  return f.continueGame ? TitleResult::Continue : TitleResult::NewGame;
}

}  // namespace morvu
