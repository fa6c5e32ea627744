#include "context.h"

namespace gen {

bool generateStages(Context&) { return true; }

}  // namespace gen
