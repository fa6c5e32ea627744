/*
 * Shows problems met during play as a red notice near the top of the screen. runPlayNotice
 * compares the platform's problem count with problemsSeen each frame and takes up only the newest
 * problem. tellInPlay and forgetShownProblems move problemsSeen to the current count, so problems
 * already known are not shown again.
 */
#include "play/play_notice.h"

#include <cstdio>

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/save_data.h"
#include "shell/text_wrap.h"
#include "shell/texts.h"

namespace morvu {
namespace {

constexpr int kLines = 4;
constexpr int kLineStep = 18;  // pixels, 16-pixel text
constexpr int kTop = 60;       // below the HP, SP and money

}  // namespace

void tellInPlay(Game& g, const char* text) {
  tellPlayer(g, text);
  // Marking every problem so far as seen stops the next runPlayNotice from replacing this text
  // with the latest problem.
  g.play.problemsSeen = int32_t(g.dx.problems().size());
  g.play.noticeUp = 1;
}

void forgetShownProblems(Game& g) {
  g.play.problemsSeen = int32_t(g.dx.problems().size());
  g.play.noticeUp = 0;
}

void runPlayNotice(Game& g) {
  PlayState& p = g.play;
  const auto& problems = g.dx.problems();
  // When several problems arrive between frames, only the last one is shown.
  if (int32_t(problems.size()) > p.problemsSeen) {
    std::snprintf(g.front.notice.text.data(), g.front.notice.text.size(), "%s", problems.back().c_str());
    p.problemsSeen = int32_t(problems.size());
    p.noticeUp = 1;
  }
  // Any open menu takes the notice down. It stays down after the menu closes until a new problem
  // arrives.
  if (p.menuState != MenuState::None) p.noticeUp = 0;
  if (!p.noticeUp) return;
  const char* text = g.front.notice.text.data();
  g.dx.SetFontSize(16);
  TextLine lines[kLines];
  const int count = wrapText(g.dx, text, 600, lines, kLines);
  // For example, two lines give 60 + 18 * 3 + 8 = 122. The extra line step leaves room for the
  // hint under the text.
  const int bottom = kTop + kLineStep * (count + 1) + 8;
  g.dx.SetDrawBlendMode(1, 192);
  g.dx.DrawBox(10, kTop, 630, bottom, Platform::GetColor(0, 0, 0), 1);
  g.dx.SetDrawBlendMode(0, 0);
  const uint32_t red = Platform::GetColor(255, 120, 100);
  for (int i = 0; i < count; ++i)
    g.dx.DrawFormatString(20, kTop + 4 + kLineStep * i, red, "%.*s", lines[i].length, text + lines[i].start);
  g.dx.DrawFormatString(20, kTop + 4 + kLineStep * count, Platform::GetColor(200, 200, 200), "%s",
                        tr(g, Txt::PlayNoticeHint));
}

}  // namespace morvu
