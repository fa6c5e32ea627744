/*
 * Runs the interface art generators in order, stopping at the first one that fails.
 */
#include "interface_art.h"

namespace gen {

bool generateInterface(Context& ctx) {
  return makeFonts(ctx) && makeCursors(ctx) && makeSpellEffects(ctx) && makeSmallEffects(ctx) &&
         makeScreens(ctx) && makeSkies(ctx) && makeTitleLands(ctx);
}

}  // namespace gen
