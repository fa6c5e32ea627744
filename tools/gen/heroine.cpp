// The heroine's three weapon sheets, the shopkeepers and the title portrait.
#include <vector>

#include "context.h"
#include "heroine_art.h"
#include "heroine_poses.h"

namespace gen {

// Writes the three weapon sheets, then the shopkeepers, then the portrait. It returns false at the
// first failed write, which leaves later files unwritten.
bool generateHeroine(Context& ctx) {
  const struct { const char* path; hero::Weapon weapon; } sheets[] = {
      {"acobmp\\acoall.bmp", hero::Weapon::kMace},
      {"acobmp\\acoallb.bmp", hero::Weapon::kBook},
      {"acobmp\\acoallc.bmp", hero::Weapon::kKnuckles},
  };
  for (const auto& sheet : sheets) {
    std::vector<Image> cells;
    // Cells are rendered in index order, so a cell's position in the vector matches its cell
    // number.
    for (int c = 0; c < hero::kSheetCells; ++c) cells.push_back(hero::renderHeroineCell(sheet.weapon, c));
    if (!ctx.writeSheet(sheet.path, cells, 12, 13)) return false;
  }
  std::vector<Image> keepers;
  for (int i = 0; i < 4; ++i) keepers.push_back(hero::renderShopkeeper(i));
  // 2 and 2 here lay out the four keepers the way 12 and 13 lay out the weapon cells.
  if (!ctx.writeSheet("acobmp\\suball.bmp", keepers, 2, 2)) return false;
  return ctx.writePicture("acobmp\\tatiaco.bmp", hero::renderPortrait());
}

}  // namespace gen
