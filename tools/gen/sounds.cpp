#include "context.h"

namespace gen {

bool generateSounds(Context&) { return true; }

}  // namespace gen
