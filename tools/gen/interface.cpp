#include "context.h"

namespace gen {

bool generateInterface(Context&) { return true; }

}  // namespace gen
