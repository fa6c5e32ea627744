// A slot summary and its slot file, as the slot list reads them: the first
// five bytes are the summary, the rest the slot file (missing when empty).
#include <algorithm>

#include "fuzz_support.h"
#include "shell/save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvu;
  size_t head = std::min(size, kSummaryFileSize);
  fuzz::putFile("savedata\\start2.dat", data, head);
  if (size > head) fuzz::putFile("savedata\\file2.dat", data + head, size - head);
  else fuzz::removeFile("savedata\\file2.dat");
  readSlotSummaries(fuzz::game());
  return 0;
}
