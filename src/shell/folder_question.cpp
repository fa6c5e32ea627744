/*
 * Covers what the player is told about folders that start-up could not write. tellFolderProblems
 * posts a settings-folder notice only when the save folder is fine, because a save-folder problem
 * is handled by runFolderQuestion instead. runFolderQuestion is a two-choice prompt, run once a
 * frame over the title, that either turns saving off or asks to quit. showNoticeBeforeClosing runs
 * its own short loop at exit, keeping any pending notice up until a press after a grace period, or
 * until kExitNoticeFrames.
 */
#include "shell/folder_question.h"

#include <cmath>
#include <cstdio>

#include "platform/platform.h"
#include "platform/user_folders.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/save_data.h"
#include "shell/text_wrap.h"
#include "shell/texts.h"
#include "shell/title.h"

namespace morvu {
namespace {

constexpr int kTextLeft = 24, kTextWidth = 592, kLineStep = 22;
constexpr int kAnswerY = 360;
constexpr int kNoticeGraceFrames = 60;  // 0.3 s: a button still held from play does not close it at once

void dim(Game& g, int alpha) {
  g.dx.SetDrawBlendMode(1, alpha);
  g.dx.DrawBox(0, 0, 640, 480, Platform::GetColor(0, 0, 0), 1);
  g.dx.SetDrawBlendMode(0, 0);
}

// Wrapped text from y downwards; returns the y below it.
int drawWrapped(Game& g, const char* text, int y, uint32_t colour) {
  g.dx.SetFontSize(16);
  TextLine lines[10];
  // At most 10 lines are drawn; three lines starting at y 160 return y 226.
  const int count = wrapText(g.dx, text, kTextWidth, lines, 10);
  for (int i = 0; i < count; ++i)
    g.dx.DrawFormatString(kTextLeft, y + kLineStep * i, colour, "%.*s", lines[i].length, text + lines[i].start);
  return y + kLineStep * count;
}

}  // namespace

void tellFolderProblems(Game& g) {
  const FrontState& f = g.front;
  // With both folders failing, only the save folder's question is shown, so no notice is posted
  // here.
  if (!f.settingsFolderError || f.saveFolderError) return;
  char text[kNoticeBytes];
  std::snprintf(text, sizeof text, tr(g, Txt::MsgSettingsUnusable), shownFolder(g.dx.settingsFolder()).c_str(),
                writeFailureText(g, f.settingsFolderError));
  tellPlayer(g, text);
}

bool runFolderQuestion(Game& g) {
  FrontState& f = g.front;
  const uint32_t p = g.pad.pressed;
  if (p & (pad::kLeft | pad::kRight | pad::kUp | pad::kDown)) {
    // Any direction flips the cursor between the two answers, 0 and 1.
    f.folderCursor = int8_t(1 - f.folderCursor);
    g.dx.PlaySoundMem(g.snd.select, 1, 1);
  }
  if (p & (g.buttons.confirm() | pad::kStart)) {
    // The press is consumed so nothing else acts on it this frame.
    g.pad.pressed = 0;
    g.dx.PlaySoundMem(g.snd.confirm, 1, 1);
    f.folderAsked = 0;
    // Choosing quit marks the game as unsaved and returns true; the caller ends the run.
    if (f.folderCursor == 1) {
      // Nothing could have been kept: the exit status says so.
      f.gameUnsaved = 1;
      return true;
    }
    // Playing on turns slot writing off and clears any pending notice.
    f.savingOff = 1;
    f.notice.clear();
    return false;
  }
  dim(g, 200);
  char text[kNoticeBytes];
  std::snprintf(text, sizeof text, tr(g, Txt::MsgFolderUnusable), shownFolder(g.dx.saveFolder()).c_str(),
                writeFailureText(g, f.saveFolderError));
  drawWrapped(g, text, 120, Platform::GetColor(255, 200, 160));
  // The chosen answer bobs by up to 12 pixels; sin(t/20) repeats about every 126 frames.
  const int bob = int(std::sin(f.t / 20.0) * 12);
  drawTitleRow(g, "PLAY ON", 140, kAnswerY + (f.folderCursor == 0 ? bob : 0));
  drawTitleRow(g, "QUIT", 400, kAnswerY + (f.folderCursor == 1 ? bob : 0));
  g.dx.DrawGraph(f.folderCursor == 0 ? 90 : 350, kAnswerY - 6, g.img.cursor[size_t(titleCursorCell(g))], 1);
  return false;
}

void showNoticeBeforeClosing(Game& g) {
  if (g.dx.headless() || !g.front.notice.shown()) return;
  g.pad.clear();
  // Restarting the frame clock here makes the first wait count from now rather than from the last
  // frame of play.
  g.lastFrameTime = g.dx.GetNowCount();
  for (int frame = 0; frame < kExitNoticeFrames; ++frame) {
    g.dx.ProcessMessage();  // keeps the window answering; it is closing already
    g.dx.ClearDrawScreen();
    waitFrame(g);
    samplePad(g);
    // Any pressed bit other than kAway closes the notice, but only after the 60-frame grace
    // period.
    if (frame > kNoticeGraceFrames && (g.pad.pressed & ~pad::kAway)) return;
    dim(g, 255);
    const int y = drawWrapped(g, g.front.notice.text.data(), 160, Platform::GetColor(255, 120, 100));
    drawTitleRow(g, "PRESS A BUTTON", 180, y + 40);
    g.dx.ScreenFlip();
  }
}

}  // namespace morvu
