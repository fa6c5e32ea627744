/*
 * Four generators that write nothing and report success to their caller.
 */
#include "interface_art.h"
namespace gen {
bool makeSmallEffects(Context&) { return true; }
bool makeScreens(Context&) { return true; }
bool makeSkies(Context&) { return true; }
bool makeTitleLands(Context&) { return true; }
}
