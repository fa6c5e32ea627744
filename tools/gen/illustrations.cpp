#include "context.h"

namespace gen {

bool generateIllustrations(Context&) { return true; }

}  // namespace gen
