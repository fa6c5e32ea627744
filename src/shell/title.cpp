/*
 * Runs the title as a state machine over g.front.titleState. Each frame, runTitle samples the pad,
 * scrolls the sky and calls the handler of the current state. The handler reads g.pad.pressed,
 * moves its cursor, plays a sound and may set the next state. Handlers zero pressed once they act
 * on a press, so a handler run later in the same frame, or a back test after a confirm, does not
 * act on it again. While the folder or quit question is asked, it takes over the whole frame. The
 * loop ends with Quit, or when the slot list loads a save or the style screen starts a new game,
 * and reports which of the two happened.
 */
#include "shell/title.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "play/glyphs.h"
#include "play/guide.h"
#include "world/stage_rules.h"
#include "play/items.h"
#include "play/stats.h"
#include "shell/folder_question.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/manifest.h"
#include "shell/menu_cursor.h"
#include "shell/options_screen.h"
#include "shell/save_data.h"
#include "shell/sequences.h"
#include "shell/text_wrap.h"
#include "shell/texts.h"
#include "world/music.h"
#include "world/stage.h"

namespace morvu {
namespace {

constexpr int kRowX = 130;        // first character of every menu row
constexpr int kCharStep = 20;
constexpr int kSkyDivisor = 3;    // the title picture scrolls at a third of `scroll`
constexpr int kTitleStrips = 20;  // the picture ends after this many 640-pixel strips
// At 1280, the sky starts 1280 / 3 ≈ 427 pixels into its first strip.
constexpr float kTitleScrollStart = 1280;
constexpr float kTitleScrollPeriod = 2 * 640 * kSkyDivisor;  // 3840: thaik1 and thaik2 once each

// OPTIONS comes last, so the cursor paths to the first four rows stay as they were.
constexpr const char* kMainRows[] = {"GAME MODE", "CG MODE", "KEY CONFIG", "EXIT", "OPTIONS"};
// The enumerators follow kMainRows one for one; kMainRowCount is the row count handed to the
// cursor and to drawing.
enum MainRow : int { RowGameMode = 0, RowGallery, RowKeyConfig, RowExit, RowOptions, kMainRowCount };
constexpr int kMainRowY = 280, kMainRowStep = 40;  // five rows fit above the foot of the screen
constexpr const char* kDifficultyRows[] = {"VERY EASY", "EASY", "NORMAL", "HARD", "VERY HARD"};
constexpr int kStyles = 3;
// Index 2 of kDifficultyRows, "NORMAL", where the cursor starts for a new game.
constexpr int kNormalDifficulty = 2;

// The pad's Start confirms on the title as well; Escape backs out of every submenu.
bool confirmed(Game& g) { return (g.pad.pressed & (g.buttons.confirm() | pad::kStart)) != 0; }
// backed also takes Escape. Where Escape should ask to quit instead, escaped is tested first.
bool backed(Game& g) { return (g.pad.pressed & (g.buttons.cancel() | pad::kEscape)) != 0; }
bool escaped(Game& g) { return (g.pad.pressed & pad::kEscape) != 0; }

void playSound(Game& g, int sound) { g.dx.PlaySoundMem(sound, 1, 1); }

void setState(Game& g, TitleState s) { g.front.titleState = s; }

// ---- states ------------------------------------------------------------------

// Escape on the attract screen or the main menu asks before the game ends.
void askToQuit(Game& g) {
  // pressed is zeroed so the Escape that asked is not read again by the question this frame. The
  // cursor starts on NO (1), so a hasty confirm does not end the game.
  playSound(g, g.snd.cancel);
  g.pad.pressed = 0;
  g.front.quitAsked = 1;
  g.front.quitCursor = 1;
}

// Returns true when the player chose to quit.
bool runQuitQuestion(Game& g) {
  FrontState& f = g.front;
  if (g.pad.pressed & (pad::kLeft | pad::kRight | pad::kUp | pad::kDown)) {
    // Any direction toggles between YES (0) and NO (1).
    f.quitCursor = int8_t(1 - f.quitCursor);
    playSound(g, g.snd.select);
  }
  if (confirmed(g)) {
    g.pad.pressed = 0;
    if (f.quitCursor == 0) return true;
    playSound(g, g.snd.cancel);
    f.quitAsked = 0;
  }
  if (backed(g)) {
    playSound(g, g.snd.cancel);
    g.pad.pressed = 0;
    f.quitAsked = 0;
  }
  return false;
}

void runAttract(Game& g) {
  if (escaped(g)) return askToQuit(g);
  // Only these buttons open the main menu; left, right and the rest are ignored here.
  if (g.pad.pressed & (g.buttons.confirm() | g.buttons.cancel() | pad::kStart | pad::kUp | pad::kDown))
    setState(g, TitleState::MainMenu);
}

// Returns true when the player chose EXIT.
bool runMainMenu(Game& g) {
  FrontState& f = g.front;
  if (escaped(g)) {
    askToQuit(g);
    return false;
  }
  stepMenuCursor(g, f.titleMenuCursor, kMainRowCount);
  if (confirmed(g)) {
    playSound(g, g.snd.confirm);
    switch (f.titleMenuCursor) {
      case RowGameMode:
        // The slot summaries are read again each time, so the list shows the files as they are
        // now.
        readSlotSummaries(g);
        setState(g, TitleState::SlotList);
        break;
      case RowGallery:
        setState(g, TitleState::Gallery);
        break;
      case RowKeyConfig:
        f.keyConfigCursor = 0;
        // The key config starts from a copy of the button numbers in use.
        f.keyConfigEntered = g.buttons.buttonNumber;
        f.keyboardPage = 0;
        setState(g, TitleState::KeyConfig);
        break;
      case RowExit:
        return true;
      case RowOptions:
        openOptionsScreen(g);
        setState(g, TitleState::Options);
        break;
    }
    g.pad.pressed = 0;
  }
  // After a confirm, pressed is already 0, so backing out cannot also happen in that frame.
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
    // Example: slot 2's file fails to load, so the last branch marks it Damaged and refused. The
    // next confirm on it finds refusedAgain true and takes the backup or new-game path.
    const bool refusedAgain = f.slotCondition[n] == SlotCondition::Damaged && f.slotRefused[n];
    // A damaged slot chosen again: its backup, when it has a good one, else a new game.
    const bool fromBackup = refusedAgain && slotHasBackup(g, f.slotCursor);
    // Because && short-circuits, setAsideDamagedSlot moves the file only for a refused damaged
    // slot without a good backup. If the move fails, the slotRefused branch below only plays the
    // cancel sound.
    const bool startAnew = f.slotCondition[n] == SlotCondition::Empty ||
                           (refusedAgain && !fromBackup && setAsideDamagedSlot(g, f.slotCursor));
    if (fromBackup) {
      // The backup must be restored and then loaded; if either step fails, the player hears the
      // cancel sound and stays on the list.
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
      // The slot is marked Empty at once, so backing out of the difficulty screen shows it as NEW
      // GAME.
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
  // 5 is the number of rows in kDifficultyRows.
  stepMenuCursor(g, f.difficultyCursor, 5);
  if (confirmed(g)) {
    playSound(g, g.snd.confirm);
    // The difficulty is stored on the heroine at once, and startNewHeroine later receives it from
    // there.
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
    // The three styles wrap around: right from 2 goes to 0, and left from 0 goes to 2.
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
    // applyWeaponStyle runs after startNewHeroine has made the heroine from the chosen style and
    // difficulty. The new game begins on stage 1 in the slot under the list's cursor.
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
  // The sky moves at a third of the scroll. Only the strip that holds s and the one after it are
  // drawn, with the two pictures alternating by parity. Example: scroll 1280 gives s ≈ 426.7, so
  // picture 0 is drawn at x = -426 and picture 1 at x = 213. On an exact strip edge, two strips
  // qualify and both are drawn.
  float s = f.scroll / float(kSkyDivisor);
  for (int i = 0; i < kTitleStrips; ++i) {
    if (float((i + 1) * 640) >= s && float(i * 640) <= s) {
      g.dx.DrawGraph(int(float(i * 640) - s), 0, w.skyImage[size_t(i % 2)], 0);
      g.dx.DrawGraph(int(float((i + 1) * 640) - s), 0, w.skyImage[size_t((i + 1) % 2)], 0);
    }
  }
  g.dx.DrawGraph(500, 170, g.img.portrait, 1);
  // The same sway, within ±1/12, makes the logo grow and shrink between about 1.017 and 1.183 and
  // also sets its angle.
  double sway = std::sin(f.t / 24.0) / 12.0;
  g.dx.DrawRotaGraph(305, 168, 1.1 + sway, sway, g.img.logo, 1, 0);
}

// A vertical swing of up to 12 pixels, lasting about 126 frames (2π·20).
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
    // Rows sit 50 pixels apart from y = 240, and only the chosen row bobs.
    const int y = 240 + 50 * n + (n == f.slotCursor ? bob(g) : 0);
    drawTitleRow(g, row, kRowX, y);
    if (f.slotCondition[size_t(n)] != SlotCondition::Used) continue;
    char details[160];
    slotDetails(g, n, details, sizeof details);
    // The details are drawn black 1 pixel right and down first, as a shadow under the light text.
    g.dx.DrawString(kRowX + 17, y + 31, details, Platform::GetColor(0, 0, 0));
    g.dx.DrawString(kRowX + 16, y + 30, details, Platform::GetColor(255, 255, 200));
  }
  // The cursor sits 6 pixels above its row and does not bob with it.
  drawCursor(g, 80, 234 + 50 * f.slotCursor);
}

// Which buttons start, in the keys and pad of the moment; it blinks.
void drawPressToStart(Game& g) {
  // The prompt shows for 50 frames, then hides for 50.
  if (g.front.t / 50 % 2 != 0) return;
  char keys[96];
  const char* padConfirm = g.dx.padButtonName(g.buttons.buttonNumber[1]);
  const char* padStart = g.dx.padButtonName(10);
  // If either pad name is null, only the configured key and Enter are offered.
  if (padConfirm && padStart)
    std::snprintf(keys, sizeof keys, "%s / Enter%s%s / %s", keyNameOfButton(g, g.buttons.buttonNumber[1]),
                  tr(g, Txt::AttractOr), padConfirm, padStart);
  else
    std::snprintf(keys, sizeof keys, "%s%s%s", keyNameOfButton(g, g.buttons.buttonNumber[1]), tr(g, Txt::AttractOr),
                  "Enter");
  char line[128];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  // The format comes from the text table and takes one %s, the keys just built.
  std::snprintf(line, sizeof line, tr(g, Txt::AttractPress), keys);
#pragma GCC diagnostic pop
  g.dx.SetFontSize(20);
  // The line is centred on the 640-pixel screen; the same width is used for the shadow and the
  // text.
  const int width = g.dx.GetDrawStringWidth(line, int(std::strlen(line)));
  g.dx.DrawString((640 - width) / 2 + 1, 401, line, Platform::GetColor(0, 0, 0));
  g.dx.DrawString((640 - width) / 2, 400, line, Platform::GetColor(255, 255, 255));
  // The size goes back to 16, the size drawNotice and the slot details draw with.
  g.dx.SetFontSize(16);
}

void drawState(Game& g) {
  const FrontState& f = g.front;
  switch (f.titleState) {
    case TitleState::Attract:
      // The start prompt is hidden while the quit question is over it.
      if (!f.quitAsked) drawPressToStart(g);
      break;
    case TitleState::MainMenu:
      drawRows(g, kMainRows, kMainRowCount, kMainRowY, kMainRowStep, f.titleMenuCursor);
      drawCursor(g, 80, kMainRowY - 6 + kMainRowStep * f.titleMenuCursor);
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

// A message about the save files, on a dark band at the foot of the screen,
// wrapped onto as many lines as it needs.
void drawNotice(Game& g) {
  if (!g.front.notice.shown()) return;
  const char* text = g.front.notice.text.data();
  g.dx.SetFontSize(16);
  TextLine lines[6];
  // 624 leaves 8 pixels of margin on each side of 640. At most 6 lines are shown and the rest is
  // dropped. Example: 2 lines put the band's top at 480 - 40 - 8 = 432.
  const int count = wrapText(g.dx, text, 624, lines, 6);
  const int top = 480 - 20 * count - 8;
  g.dx.SetDrawBlendMode(1, 192);
  g.dx.DrawBox(0, top, 640, 480, Platform::GetColor(0, 0, 0), 1);
  g.dx.SetDrawBlendMode(0, 0);
  const unsigned colour = Platform::GetColor(255, 120, 100);
  for (int i = 0; i < count; ++i)
    g.dx.DrawFormatString(8, top + 5 + 20 * i, colour, "%.*s", lines[i].length, text + lines[i].start);
}

void drawQuitQuestion(Game& g) {
  const FrontState& f = g.front;
  // The whole screen is dimmed first, so the menu under the question stays visible but faint.
  g.dx.SetDrawBlendMode(1, 160);
  g.dx.DrawBox(0, 0, 640, 480, Platform::GetColor(0, 0, 0), 1);
  g.dx.SetDrawBlendMode(0, 0);
  // An opaque box of its own, so the question does not mingle with the menu rows under it.
  g.dx.DrawBox(140, 176, 500, 330, Platform::GetColor(0, 0, 48), 1);
  g.dx.DrawBox(140, 176, 500, 330, Platform::GetColor(255, 255, 255), 0);
  drawTitleRow(g, "QUIT GAME", 230, 200);
  drawTitleRow(g, "YES", 220, 270 + (f.quitCursor == 0 ? bob(g) : 0));
  drawTitleRow(g, "NO", 380, 270 + (f.quitCursor == 1 ? bob(g) : 0));
  // The cursor sits left of YES at 170 or left of NO at 330, without the bob.
  drawCursor(g, f.quitCursor == 0 ? 170 : 330, 264);
}

void enterTitle(Game& g) {
  FrontState& f = g.front;
  WorldState& w = g.world;
  f.startPlay = 0;
  f.titleState = TitleState::Attract;
  f.quitAsked = 0;
  // -1 so the frame's first increment gives 0; titleCursorCell also reads any negative value as 0.
  f.t = -1;
  f.scroll = kTitleScrollStart;
  // The pad is cleared so a button still held from play or a previous screen does not act on the
  // attract screen.
  g.pad.clear();
  g.lastFrameTime = g.dx.GetNowCount();
  // Old sky and strip pictures are deleted and their handles set to -1 before the two title
  // pictures are loaded into the sky slots.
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
  // The strip layer is switched off, so only the sky and the title's own pictures are drawn.
  w.stripDivisor = kLayerOff;
  g.dx.ClearDrawScreen();
  // The town's track: a new game begins in the town, so it goes on there without a break.
  playTrack(g, stageTrack(kFirstStage));
}

}  // namespace

// The scroll grows 0.5 per frame and jumps back by 3840 on reaching 5120, so it stays within
// [1280, 5120). At 5120 the sky is at 1706.7, which is 426.7 into strip 2. Strip 2 shows picture 0
// at the same offset as 1280 does in strip 0, so the jump is not seen.
float advanceTitleScroll(float scroll) {
  scroll += 0.5f;
  return scroll >= kTitleScrollStart + kTitleScrollPeriod ? scroll - kTitleScrollPeriod : scroll;
}

// Where a saved game stands, what she fights with and how long it has been played.
void slotDetails(const Game& g, int n, char* out, size_t size) {
  const FrontState& f = g.front;
  const size_t i = size_t(n);
  const int stage = f.slotStage[i];
  const char* weapon = itemName(g, itemRecord(ItemTable::Weapon, f.slotWeapon[i]));
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  // SlotPlace takes the region, the stage number and the weapon, in that order, in both languages.
  int used = std::snprintf(out, size, tr(g, Txt::SlotPlace), tr(g, regionName(stageRegion(stage))), stage, weapon);
  const uint32_t seconds = f.slotSeconds[i];
  // The play time is appended only when it is known and the first part fitted; a used of size or
  // more means the first part was cut. Example: 3725 seconds gives 1 hour and 02 minutes.
  if (seconds != kUnknownPlayTime && used >= 0 && size_t(used) < size)
    std::snprintf(out + used, size - size_t(used), tr(g, Txt::SlotPlayTime), int(seconds / 3600),
                  int(seconds / 60 % 60));
#pragma GCC diagnostic pop
}

// The row is built only from the condition and level read into FrontState; the file itself is not
// touched.
void slotListRow(const FrontState& f, int n, char* out, size_t size) {
  const size_t i = size_t(n);
  if (f.slotCondition[i] == SlotCondition::Used)
    std::snprintf(out, size, "FILE %d LOAD LV%d", n + 1, int(f.slotLevel[i]));
  else if (f.slotCondition[i] == SlotCondition::Damaged)
    std::snprintf(out, size, "FILE %d DAMAGED", n + 1);
  else
    std::snprintf(out, size, "FILE %d NEW GAME", n + 1);
}

// A negative t counts as 0. The cell changes every 5 frames and the 30 cells repeat every 150
// frames, so t = 152 gives cell 0.
int titleCursorCell(const Game& game) {
  int t = game.front.t < 0 ? 0 : game.front.t;
  return t / 5 % 30;
}

// Every character takes 20 pixels. Digits come from the digit pictures and everything else from
// drawLetter, so a text shorter than another is simply narrower.
void drawTitleRow(Game& game, const char* text, int x0, int y) {
  for (int i = 0; text[i]; ++i) {
    char c = text[i];
    int x = x0 + kCharStep * i;
    if (c >= '0' && c <= '9') game.dx.DrawGraph(x, y, game.img.digit[size_t(c - '0')], 1);
    else drawLetter(game, c, 0, x, y);
  }
}

// The union of the three configured button masks, for a test of whether any of them was pressed.
uint32_t anyConfiguredButton(const Game& game) {
  return game.buttons.mask[0] | game.buttons.mask[1] | game.buttons.mask[2];
}

TitleResult runTitle(Game& g) {
  FrontState& f = g.front;
  enterTitle(g);
  for (;;) {
    g.screen = Screen::Title;
    // A nonzero result from the platform's message processing ends the title with Quit before the
    // frame is drawn.
    if (g.dx.ProcessMessage() != 0) return TitleResult::Quit;
    f.t += 1;
    waitFrame(g);
    samplePad(g);
    f.scroll = advanceTitleScroll(f.scroll);
    drawBackground(g);

    // The folder question takes the frame on its own: no state runs, and only the background is
    // drawn under it.
    if (f.folderAsked) {
      if (runFolderQuestion(g)) return TitleResult::Quit;
      g.dx.ScreenFlip();
      continue;
    }
    // The state is drawn before the question, so the menu the player came from shows beneath the
    // dimming.
    if (f.quitAsked) {
      if (runQuitQuestion(g)) return TitleResult::Quit;
      drawState(g);
      drawQuitQuestion(g);
      g.dx.ScreenFlip();
      continue;
    }
    // The states in a fixed order: one entered during the frame is run from the next test on.
    if (f.titleState == TitleState::Gallery) runGallery(g);
    if (f.titleState == TitleState::Viewer) runViewer(g);
    if (f.titleState == TitleState::FightingStyle && runFightingStyle(g)) break;
    if (f.titleState == TitleState::Difficulty) runDifficulty(g);
    if (f.titleState == TitleState::SlotList && runSlotList(g)) break;
    if (f.titleState == TitleState::MainMenu && runMainMenu(g)) return TitleResult::Quit;
    if (f.titleState == TitleState::KeyConfig) runKeyConfig(g);
    // Options closing returns to the main menu, which, being tested earlier, runs from the next
    // frame.
    if (f.titleState == TitleState::Options && runOptionsScreen(g)) setState(g, TitleState::MainMenu);
    if (f.titleState == TitleState::Attract) runAttract(g);

    drawState(g);
    drawNotice(g);
    g.dx.ScreenFlip();
  }
  // The notice is cleared before play so it is not shown on the next visit to the title.
  f.notice.clear();
  // continueGame is 1 after a loaded save and 0 after a new game, the only two ways the loop
  // breaks.
  return f.continueGame ? TitleResult::Continue : TitleResult::NewGame;
}

}  // namespace morvu
