// Writing small files so that a crash or a power cut leaves either the old
// file or the new one, never a broken one.
#pragma once
#include <cstddef>
#include <string>

namespace morvu {

// Replaces the file at `path` with `size` bytes: writes them to a temporary
// file beside it (named after this process), flushes it to the disk, renames
// it over the old file and flushes the folder. False when any step failed;
// the old file is then as it was, no temporary file is left, and `error`
// (when given) holds the errno of the step that failed. Allocates nothing,
// so play may save through it.
bool replaceFileDurably(const char* path, const void* data, size_t size, int* error = nullptr);
inline bool replaceFileDurably(const std::string& path, const void* data, size_t size, int* error = nullptr) {
  return replaceFileDurably(path.c_str(), data, size, error);
}

// Whether files can be kept in `folder`: made when missing, then written to
// the disk for real (a small file replaced durably and removed again), as a
// save would be. False with the errno of the failed step in `error`.
bool folderTakesFiles(const std::string& folder, int* error);

// The temporary file replaceFileDurably uses for `path` in this process.
std::string temporaryFileFor(const std::string& path);

// Removes the temporary files a killed game left in `folder`: names of the
// form NAME.dat.PID.tmp or NAME.dat.bak.PID.tmp whose process no longer
// runs. Returns how many were removed.
int removeStaleTemporaries(const std::string& folder);

}  // namespace morvu
