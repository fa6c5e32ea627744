// Game paths are written as the game data names them ("acobmp\\acoall.bmp");
// this is the one place that turns them into paths of the host system.
#pragma once
#include <string>
#include <string_view>

namespace morvu {

// Joins root and a backslash-separated game path into a host path.
// Rejects absolute game paths and ".." components by returning an empty string,
// so a path can never leave the game directory.
std::string mapPath(std::string_view root, std::string_view gamePath);
// The same into a caller's buffer, for paths made during play, where nothing
// may be allocated; false (and an empty string) when rejected or too long.
bool mapPath(std::string_view root, std::string_view gamePath, char* out, size_t size);

// Creates a directory and its parents; true if it exists afterwards.
bool makeDirectories(const std::string& hostPath);

}  // namespace morvu
