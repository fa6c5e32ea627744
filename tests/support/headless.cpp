#include "support/headless.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace morvu::test {

std::string tempDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("morvu_test_" + std::to_string(getpid())) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

}  // namespace morvu::test
