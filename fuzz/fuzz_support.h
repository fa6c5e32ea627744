// What the fuzz targets share: a headless game over a game directory of its
// own in the temporary folder, and files made from the fuzzer's bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/platform.h"
#include "shell/game.h"

namespace morvu::fuzz {

// One platform and game for the whole run; its savedata\ folder starts empty.
Platform& platform();
Game& game();

// Makes the game file `gamePath` hold exactly these bytes.
void putFile(const char* gamePath, const uint8_t* data, size_t size);
// Removes a game file (as a missing file is a case of its own).
void removeFile(const char* gamePath);

// A read-only C file over the bytes, for readers that take an open file;
// nothing touches the file system. Close it with std::fclose.
std::FILE* memoryFile(const uint8_t* data, size_t size);

}  // namespace morvu::fuzz
