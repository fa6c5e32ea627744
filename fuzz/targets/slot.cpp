// A save slot file, as CONTINUE loads it.
#include "fuzz_support.h"
#include "shell/save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvu;
  fuzz::putFile("savedata\\file1.dat", data, size);
  loadSlot(fuzz::game(), 0);
  return 0;
}
