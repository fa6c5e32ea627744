#include "context.h"

namespace gen {

bool generateHeroine(Context&) { return true; }

}  // namespace gen
