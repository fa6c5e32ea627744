// The small files of the player's folders: the button configuration (in the
// settings folder) and the gallery flags (in the save folder). Game paths
// settings\NAME and savedata\NAME name files of those folders
// (Platform::settingsFolder, Platform::saveFolder).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace morvu {

class Platform;
struct ButtonMap;

// Writes `size` bytes as the whole file at a game path, through a temporary
// file flushed to the disk and a rename, so a failed write or a crash never
// leaves a broken file behind; a failure is reported (with its reason) and
// returns false, with the errno in `error` when given. Allocates nothing
// unless it fails; Ctrl+C and SIGTERM wait for it (Platform::beginSave).
bool writeGameFile(Platform& dx, const char* gamePath, const uint8_t* data, size_t size, int* error = nullptr);
// Reads at most `capacity` bytes of a file; the count read, or -1 when it cannot be opened.
long readUpTo(Platform& dx, const char* gamePath, uint8_t* data, size_t capacity);

// The button configuration in the settings folder.
extern const char* const kConfigFile;

// Reads the button configuration (three little-endian 32-bit button numbers).
// A missing, short or out-of-range file keeps the numbers as they are (1, 2, 3 at start).
void readConfig(Platform& dx, ButtonMap& buttons);
bool writeConfig(Platform& dx, const ButtonMap& buttons);

// "savedata\sys.dat": byte k is 1 once the defeat illustration of kind k has been seen.
void readGalleryFlags(Platform& dx, std::array<uint8_t, 42>& flags);
bool writeGalleryFlags(Platform& dx, const std::array<uint8_t, 42>& flags);

}  // namespace morvu
