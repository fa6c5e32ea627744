#include "fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/paths.h"

namespace morvu::fuzz {
namespace {

struct World {
  World() {
    namespace fs = std::filesystem;
    // A memory-backed folder where there is one: a file per input costs little there.
    fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    root = (base / ("morvu_fuzz_" + std::to_string(getpid()))).string();
    fs::remove_all(root);
    fs::create_directories(fs::path(root) / "savedata");
    PlatformOptions o;
    o.headless = true;
    o.root = root;
    dx = std::make_unique<Platform>(o);
    dx->DxLib_Init();
    game = std::make_unique<Game>(*dx);
  }
  ~World() {
    game.reset();
    dx.reset();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  static World& world() {
    static World w;
    return w;
  }
  std::string root;
  std::unique_ptr<Platform> dx;
  std::unique_ptr<Game> game;
};

}  // namespace

Platform& platform() { return *World::world().dx; }
Game& game() { return *World::world().game; }

void putFile(const char* gamePath, const uint8_t* data, size_t size) {
  // Where the game itself looks for the file (save and settings folders included).
  std::string path = World::world().dx->hostPath(gamePath);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

void removeFile(const char* gamePath) { std::remove(World::world().dx->hostPath(gamePath).c_str()); }

std::FILE* memoryFile(const uint8_t* data, size_t size) {
  // fmemopen wants a buffer of at least one byte; an empty input reads as empty.
  static const uint8_t nothing = 0;
  std::FILE* f = fmemopen(const_cast<uint8_t*>(size ? data : &nothing), size ? size : 1, "rb");
  if (!f) std::abort();
  if (!size) std::fgetc(f);
  return f;
}

}  // namespace morvu::fuzz
