// The button configuration (settings\config.dat), as start-up reads it.
#include "fuzz_support.h"
#include "shell/pad.h"
#include "shell/settings_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvu;
  fuzz::putFile("settings\\config.dat", data, size);
  ButtonMap buttons;
  readConfig(fuzz::platform(), buttons);
  buttons.deriveMasks();
  return 0;
}
