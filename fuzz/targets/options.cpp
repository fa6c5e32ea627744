// The player's options (settings\options.txt), as start-up reads them; a file
// the reader takes must format and read back to the same options.
#include <cstdlib>

#include "fuzz_support.h"
#include "shell/options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvu;
  fuzz::putFile(kOptionsFile, data, size);
  Options o;
  if (!readOptions(fuzz::platform(), o)) return 0;
  char text[2048];
  formatOptions(o, text, int(sizeof text));
  Options again;
  if (!parseOptions(text, again)) std::abort();
  if (again.musicVolume != o.musicVolume || again.effectsVolume != o.effectsVolume ||
      again.windowScale != o.windowScale || again.fullscreen != o.fullscreen || again.vsync != o.vsync ||
      again.pauseInBackground != o.pauseInBackground || again.language != o.language ||
      again.controlsSeen != o.controlsSeen || again.keys != o.keys)
    std::abort();
  return 0;
}
