#include "shell/key_config.h"

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/menu_cursor.h"
#include "shell/settings_files.h"
#include "shell/save_data.h"
#include "shell/title.h"

namespace morvu {
namespace {

enum KeyRow : int { RowCancel = 0, RowConfirm, RowSkill, RowReset, RowDone, kKeyRows };
constexpr const char* kRowLabels[kKeyRows] = {"キャンセル、攻撃", "決定、ジャンプ", "スキル", "設定初期化", "確定"};
constexpr const char* kButtonNames[11] = {"",          "PAD01 or Z KEY", "PAD02 or X KEY", "PAD03 or C KEY",
                                          "PAD04 or A KEY", "PAD05 or S KEY", "PAD06 or D KEY", "PAD07 or Q KEY",
                                          "PAD08 or W KEY", "PAD09", "PAD10"};
constexpr std::array<int32_t, 3> kDefaultButtons = {1, 2, 3};

void drawKeyConfig(Game& g) {
  const uint32_t white = Platform::GetColor(255, 255, 255);
  g.dx.SetDrawBlendMode(1, 128);
  g.dx.DrawBox(0, 0, 640, 480, Platform::GetColor(0, 0, 0), 1);
  g.dx.SetDrawBlendMode(0, 0);
  g.dx.SetFontSize(20);
  g.dx.DrawFormatString(230, 140, white, "KEY CONFIG");
  for (int r = 0; r < kKeyRows; ++r) g.dx.DrawFormatString(100, 220 + 43 * r, white, "%s", kRowLabels[r]);
  for (int i = 0; i < 3; ++i) {
    int32_t n = g.buttons.buttonNumber[size_t(i)];
    g.dx.DrawFormatString(320, 220 + 43 * i, white, "%s", n >= 1 && n <= 10 ? kButtonNames[n] : "?");
  }
  g.dx.DrawRotaGraph(71, 228 + 43 * g.front.keyConfigCursor, 1.0, 0, g.img.cursor[size_t(titleCursorCell(g))], 1, 0);
}

}  // namespace

void assignButton(std::array<int32_t, 3>& numbers, int row, int32_t n) {
  int32_t previous = numbers[size_t(row)];
  for (int32_t& held : numbers)
    if (held == n) held = previous;
  numbers[size_t(row)] = n;
}

void runKeyConfig(Game& g) {
  int32_t& cursor = g.front.keyConfigCursor;
  ButtonMap& b = g.buttons;
  stepMenuCursor(g, cursor, kKeyRows);
  if (cursor == RowReset && (g.pad.pressed & b.confirm())) {
    g.dx.PlaySoundMem(g.snd.confirm, 1, 1);
    b.buttonNumber = kDefaultButtons;
  }
  if (cursor == RowDone && (g.pad.pressed & b.confirm())) {
    g.dx.PlaySoundMem(g.snd.confirm, 1, 1);
    g.pad.pressed = 0;
    if (!writeConfig(g.dx, b)) tellPlayer(g, "The buttons could not be saved into config.dat; they apply until the game ends.");
    b.deriveMasks();
    g.front.titleState = TitleState::MainMenu;
  }
  if (cursor <= RowSkill) {
    // The buttons being assigned are read as bits: the masks change only on leaving.
    for (int32_t n = 1; n <= 10; ++n) {
      if (!(g.pad.pressed & pad::button(n))) continue;
      g.dx.PlaySoundMem(g.snd.confirm, 1, 1);
      assignButton(b.buttonNumber, cursor, n);
    }
  }
  drawKeyConfig(g);
}

}  // namespace morvu
