#include "platform/paths.h"

#include <filesystem>
#include <system_error>

namespace morvu {

std::string mapPath(std::string_view root, std::string_view gamePath) {
  if (gamePath.empty() || gamePath[0] == '\\' || gamePath[0] == '/') return {};
  std::string out(root);
  if (!out.empty() && out.back() != '/') out += '/';
  std::string part;
  auto flush = [&](bool last) -> bool {
    if (part == "..") return false;
    if (!part.empty() && part != ".") {
      out += part;
      if (!last) out += '/';
    }
    part.clear();
    return true;
  };
  for (char c : gamePath) {
    if (c == '\\' || c == '/') {
      if (!flush(false)) return {};
    } else if (c == ':') {
      return {};  // drive letters have no meaning here
    } else {
      part += c;
    }
  }
  if (!flush(true)) return {};
  return out;
}

bool makeDirectories(const std::string& hostPath) {
  std::error_code ec;
  std::filesystem::create_directories(hostPath, ec);
  return std::filesystem::is_directory(hostPath, ec);
}

}  // namespace morvu
