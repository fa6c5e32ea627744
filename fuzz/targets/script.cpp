// An input script (or a replay), parsed and played back.
#include <string>

#include "fuzz_support.h"
#include "platform/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvu;
  InputScript script;
  std::string error;
  if (!script.parse(std::string(reinterpret_cast<const char*>(data), size), &error)) return 0;
  // Samples at the edges of the script and a few within it.
  const long n = script.length();
  for (long s : {-1L, 0L, n / 3, n / 2, n - 1, n, n + 1}) script.at(s);
  return 0;
}
