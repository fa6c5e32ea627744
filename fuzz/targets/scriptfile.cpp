// An input script loaded from its file, as --input does.
#include <string>

#include "fuzz_support.h"
#include "platform/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvu;
  fuzz::putFile("savedata\\script.txt", data, size);
  InputScript script;
  std::string error;
  if (!script.load(fuzz::platform().hostPath("savedata\\script.txt"), &error)) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  for (long s : {0L, script.length() - 1, script.length()}) script.at(s);
  return 0;
}
