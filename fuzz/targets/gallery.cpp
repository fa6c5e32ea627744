// The gallery's flags (savedata\sys.dat), as start-up reads them.
#include "fuzz_support.h"
#include "shell/settings_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvu;
  fuzz::putFile("savedata\\sys.dat", data, size);
  readGalleryFlags(fuzz::platform(), fuzz::game().galleryFlags);
  for (uint8_t flag : fuzz::game().galleryFlags)
    if (flag > 1) __builtin_trap();
  return 0;
}
