/*
 * Builds the controls card's text. Each entry is a translated format string filled with the names
 * of the currently bound keys and pad buttons, wrapped to the card's text column, and appended to
 * CardLines. A button shows both its key and the connected pad's label when the pad has one. Lines
 * beyond kCardMaxLines, or beyond four per entry, are dropped.
 */
#include "shell/controls_card.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/options_screen.h"
#include "shell/text_wrap.h"
#include "shell/texts.h"

namespace morvu {
namespace {

// Room for one formatted entry before it is wrapped.
constexpr int kEntryBytes = 256;

// Entries 0..3 of the keyboard map: down, left, right, up.
const char* directionKey(const Game& g, int entry) {
  // A zero in options.keys means the entry was never set, so the platform's default key for that
  // entry is named instead.
  const int code = g.options.keys[size_t(entry)] ? g.options.keys[size_t(entry)] : Platform::defaultKey(entry);
  return Platform::keyName(code);
}

// A button's key, and the connected pad's label for it: "X / A".
void buttonKeys(const Game& g, int button, char* out, size_t size) {
  // With no pad label the name is only the key, for example "X" rather than "X / A".
  const char* pad = g.dx.padButtonName(button);
  if (pad) std::snprintf(out, size, "%s / %s", keyNameOfButton(g, button), pad);
  else std::snprintf(out, size, "%s", keyNameOfButton(g, button));
}

void addWrapped(Game& g, const char* entry, CardLines& out) {
  TextLine wrapped[4];
  // Wrapped to the width a continued line has after its indent, so that every line fits.
  const int n = wrapText(g.dx, entry, kCardTextWidth - kCardIndent, wrapped, 4);
  for (int i = 0; i < n && out.count < kCardMaxLines; ++i) {
    const TextLine& l = wrapped[i];
    auto& line = out.text[size_t(out.count)];
    // Clamped so the terminator always fits: a 200-byte line keeps 159 bytes.
    const int length = l.length < kCardLineBytes - 1 ? l.length : kCardLineBytes - 1;
    std::memcpy(line.data(), entry + l.start, size_t(length));
    line[size_t(length)] = '\0';
    // Lines after the entry's first are marked so the card draws them indented by kCardIndent.
    out.continued[size_t(out.count)] = i > 0;
    out.count += 1;
  }
}

}  // namespace

void controlsCardLines(Game& g, CardLines& out) {
  out.count = 0;
  const ButtonMap& b = g.buttons;
  char jump[48], attack[48], skill[48], pause[48], confirm[64];
  buttonKeys(g, b.buttonNumber[1], jump, sizeof jump);
  buttonKeys(g, b.buttonNumber[0], attack, sizeof attack);
  buttonKeys(g, b.buttonNumber[2], skill, sizeof skill);
  // Pause always names button 9, whatever the button map holds.
  buttonKeys(g, 9, pause, sizeof pause);
  // Confirming the card accepts the jump button or Enter, so both are listed.
  std::snprintf(confirm, sizeof confirm, "%s / Enter", jump);
  char sideways[48], walk[48];
  // The compact "a/b" form is used where a direction is held with a button; walking uses the
  // spaced form.
  std::snprintf(sideways, sizeof sideways, "%s/%s", directionKey(g, 1), directionKey(g, 2));
  std::snprintf(walk, sizeof walk, "%s / %s", directionKey(g, 1), directionKey(g, 2));
  const char* up = directionKey(g, 3);
  const char* down = directionKey(g, 0);
  struct Entry {
    Txt text;
    const char* first;
    const char* second;  // the direction held with the button, where there is one
  };
  const Entry entries[] = {
      {Txt::CardWalk, walk, nullptr},       {Txt::CardJump, jump, nullptr},
      {Txt::CardAttack, attack, nullptr},   {Txt::CardLunge, attack, sideways},
      {Txt::CardAirStrike, attack, nullptr}, {Txt::CardShop, up, nullptr},
      {Txt::CardHeal, skill, nullptr},      {Txt::CardBlessing, skill, sideways},
      {Txt::CardHolyLight, skill, up},      {Txt::CardRest, down, nullptr},
      {Txt::CardPause, pause, nullptr},     {Txt::CardClose, confirm, nullptr},
  };
  // Set before wrapping, because the widths wrapText measures depend on the font in use.
  g.dx.SetFontSize(16);
  for (const Entry& e : entries) {
    char entry[kEntryBytes];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-extra-args"
    std::snprintf(entry, sizeof entry, tr(g, e.text), e.first, e.second ? e.second : "");
#pragma GCC diagnostic pop
    addWrapped(g, entry, out);
  }
}

}  // namespace morvu
