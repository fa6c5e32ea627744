// The small files of savedata\: the button configuration and the gallery flags.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace morvu {

class Platform;
struct ButtonMap;

// Writes `size` bytes as the whole file at a game path, through a temporary
// file and a rename, so a failed write never leaves a broken file behind; a
// failure is reported on screen and returns false.
bool writeGameFile(Platform& dx, const char* gamePath, const uint8_t* data, size_t size);
// Reads at most `capacity` bytes of a file; the count read, or -1 when it cannot be opened.
long readUpTo(Platform& dx, const char* gamePath, uint8_t* data, size_t capacity);

// Reads "savedata\config.dat" (three little-endian 32-bit button numbers).
// A missing, short or out-of-range file keeps the numbers as they are (1, 2, 3 at start).
void readConfig(Platform& dx, ButtonMap& buttons);
bool writeConfig(Platform& dx, const ButtonMap& buttons);

// "savedata\sys.dat": byte k is 1 once the defeat illustration of kind k has been seen.
void readGalleryFlags(Platform& dx, std::array<uint8_t, 42>& flags);
bool writeGalleryFlags(Platform& dx, const std::array<uint8_t, 42>& flags);

}  // namespace morvu
