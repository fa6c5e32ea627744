#include "context.h"

namespace gen {

bool generateEnemies(Context&) { return true; }

}  // namespace gen
