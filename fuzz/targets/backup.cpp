// A slot's backup put back in place of a damaged slot file, as the slot list
// does when a damaged slot is chosen again.
#include "fuzz_support.h"
#include "shell/save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvu;
  static const uint8_t kDamaged[] = {'n', 'o', ' ', 's', 'a', 'v', 'e'};
  fuzz::removeFile("savedata\\file1.dat.bad");
  fuzz::putFile("savedata\\file1.dat", kDamaged, sizeof kDamaged);
  fuzz::putFile("savedata\\file1.dat.bak", data, size);
  Game& g = fuzz::game();
  const bool usable = slotHasBackup(g, 0);
  // A backup that is no good slot is never put in place.
  if (restoreSlotBackup(g, 0) != usable) __builtin_trap();
  if (usable && !loadSlot(g, 0)) __builtin_trap();
  return 0;
}
