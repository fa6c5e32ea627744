/*
 * Draws the equipment panel across the bottom of the screen. It fills a dark green band with the
 * four slot labels. Each slot gets two bevelled cells, one for the worn item's name and one for
 * its description. A column of reddish cells on the right holds ATK, DEF, MATK and CRT. Each
 * figure from `now` is followed by an arrow. When `preview` is given, its figure after the arrow
 * is white if equal, green if higher and red if lower.
 */
#include "platform/platform.h"
#include "play/items.h"
#include "play/menus.h"
#include "shell/game.h"
#include "shell/texts.h"

namespace morvu {
namespace {

uint32_t colour(int r, int g, int b) { return Platform::GetColor(r, g, b); }

}  // namespace

// A raised cell: the light edge, the shadow one pixel down and right, and the face.
void bevelledCell(Game& g, int left, int top, int right, int bottom, uint32_t light, uint32_t shadow,
                  uint32_t face) {
  // Order matters: the shadow box overlaps the light one except along its top and left edges, and
  // the face drawn last covers all but the shadow's right and bottom pixel, so light shows
  // top-left and shadow bottom-right.
  g.dx.DrawBox(left, top, right, bottom, light, 1);
  g.dx.DrawBox(left + 1, top + 1, right + 1, bottom + 1, shadow, 1);
  g.dx.DrawBox(left + 1, top + 1, right, bottom, face, 1);
}

void drawEquipmentPanel(Game& g, const Figures& now, const Figures* preview) {
  const uint32_t white = colour(255, 255, 255);
  g.dx.DrawBox(0, 345, 640, 480, colour(0, 77, 0), 1);
  g.dx.DrawFormatString(50, 350, white, "%s", tr(g, Txt::PanelEquipment));
  g.dx.DrawFormatString(24, 373, white, "%s", tr(g, Txt::PanelWeapon));
  g.dx.DrawFormatString(24, 398, white, "%s", tr(g, Txt::PanelArmour));
  g.dx.DrawFormatString(24, 423, white, "%s", tr(g, Txt::PanelShield));
  // "Accessory" is wider than the label column in English: it starts at the edge as the Japanese does.
  g.dx.DrawFormatString(0, 448, white, "%s", tr(g, Txt::PanelAccessory));
  for (int j = 0; j < 4; ++j) {
    // Item rows are 25 pixels apart: row 0 spans 371..393, row 3 spans 446..468.
    int top = 25 * j + 371, bottom = 25 * j + 393;
    for (int left : {85, 258}) {
      int right = left == 85 ? 250 : 480;
      bevelledCell(g, left, top, right, bottom, colour(170, 210, 170), colour(0, 7, 0), colour(0, 30, 0));
    }
    // The figure column has its own 32-pixel pitch, so its cells do not line up with the item
    // rows.
    bevelledCell(g, 489, 32 * j + 350, 635, 32 * j + 377, colour(210, 170, 170), colour(7, 0, 0), colour(10, 0, 0));
  }
  const Heroine& h = g.heroine;
  const ItemRecord* worn[4] = {&wornWeapon(h), &wornArmour(h), &wornShield(h), &wornAccessory(h)};
  for (int j = 0; j < 4; ++j) {
    g.dx.DrawFormatString(90, 375 + 25 * j, white, "%s", itemName(g, *worn[j]));
    g.dx.DrawFormatString(264, 375 + 25 * j, white, "%s", worn[j]->description);
  }
  const char* labels[4] = {"ATK", "DEF", "MATK", "CRT"};
  const int32_t current[4] = {now.atk, now.def, now.matk, now.crt};
  for (int j = 0; j < 4; ++j) {
    int y = 357 + 32 * j;
    g.dx.DrawFormatString(495, y, white, "%s", labels[j]);
    g.dx.DrawFormatString(535, y, white, "%d", current[j]);
    g.dx.DrawFormatString(575, y, white, "→");
    if (!preview) continue;
    const int32_t next[4] = {preview->atk, preview->def, preview->matk, preview->crt};
    uint32_t c = next[j] == current[j] ? white : next[j] > current[j] ? colour(100, 255, 100) : colour(230, 30, 30);
    g.dx.DrawFormatString(595, y, c, "%d", next[j]);
  }
}

}  // namespace morvu
