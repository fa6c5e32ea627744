/*
 * Turns a game path into a host path under a root, component by component, and creates host
 * directories. joinGamePath does the checks and splitting once and feeds each piece to a callback,
 * so the string and fixed-buffer versions produce the same text and reject the same paths.
 */
#include "platform/paths.h"

#include <filesystem>
#include <system_error>

namespace morvu {

namespace {

// The mapping itself, handing the pieces of the host path to `append` (which
// returns false to give up); false when the game path is rejected.
template <class Append>
bool joinGamePath(std::string_view root, std::string_view gamePath, Append append) {
  if (gamePath.empty() || gamePath[0] == '\\' || gamePath[0] == '/') return false;
  if (gamePath.find(':') != std::string_view::npos) return false;  // drive letters have no meaning here
  if (!append(root)) return false;
  // An empty root adds no slash, leaving the result relative.
  if (!root.empty() && root.back() != '/' && !append("/")) return false;
  size_t start = 0;
  for (;;) {
    size_t end = gamePath.find_first_of("\\/", start);
    bool last = end == std::string_view::npos;
    std::string_view part = gamePath.substr(start, last ? std::string_view::npos : end - start);
    if (part == "..") return false;
    // Empty and "." parts are skipped: "a\\\\.\\b" becomes root plus "a/b".
    if (!part.empty() && part != ".") {
      if (!append(part)) return false;
      if (!last && !append("/")) return false;
    }
    if (last) return true;
    start = end + 1;
  }
}

}  // namespace

std::string mapPath(std::string_view root, std::string_view gamePath) {
  std::string out;
  if (!joinGamePath(root, gamePath, [&](std::string_view piece) {
        out += piece;
        return true;
      }))
    return {};
  return out;
}

bool mapPath(std::string_view root, std::string_view gamePath, char* out, size_t size) {
  if (size == 0) return false;
  size_t used = 0;
  bool ok = joinGamePath(root, gamePath, [&](std::string_view piece) {
    // Using >= keeps one byte free for the terminating '\0'.
    if (piece.size() >= size - used) return false;
    piece.copy(out + used, piece.size());
    used += piece.size();
    return true;
  });
  out[ok ? used : 0] = '\0';
  return ok;
}

bool makeDirectories(const std::string& hostPath) {
  std::error_code ec;
  std::filesystem::create_directories(hostPath, ec);
  // Success is judged by the directory existing afterwards, so one already there counts as
  // success.
  return std::filesystem::is_directory(hostPath, ec);
}

}  // namespace morvu
