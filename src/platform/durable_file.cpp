#include "platform/durable_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/paths.h"

namespace morvu {
namespace {

bool writeAll(int fd, const unsigned char* p, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= size_t(n);
  }
  return true;
}

constexpr size_t kPathBytes = 4096;  // PATH_MAX on Linux

// The folder of `path` into `out`; false when it does not fit.
bool folderOf(const char* path, char* out, size_t size) {
  const char* slash = std::strrchr(path, '/');
  if (!slash) return std::snprintf(out, size, ".") < int(size);
  size_t n = slash == path ? 1 : size_t(slash - path);
  if (n >= size) return false;
  std::memcpy(out, path, n);
  out[n] = 0;
  return true;
}

// The process number of a temporary file of ours ("NAME.dat.PID.tmp" or
// "NAME.dat.bak.PID.tmp"), or 0 when the name is not one.
long temporaryOwner(std::string_view name) {
  constexpr std::string_view kTail = ".tmp";
  if (name.size() <= kTail.size() || name.substr(name.size() - kTail.size()) != kTail) return 0;
  name.remove_suffix(kTail.size());
  size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == name.size() || name.size() - dot > 11) return 0;
  long pid = 0;
  for (char c : name.substr(dot + 1)) {
    if (c < '0' || c > '9') return 0;
    pid = pid * 10 + (c - '0');
  }
  std::string_view stem = name.substr(0, dot);
  auto endsWith = [&](std::string_view s) { return stem.size() > s.size() && stem.substr(stem.size() - s.size()) == s; };
  if (!endsWith(".dat") && !endsWith(".dat.bak")) return 0;
  return pid;
}

bool processRuns(long pid) { return ::kill(pid_t(pid), 0) == 0 || errno == EPERM; }

}  // namespace

std::string temporaryFileFor(const std::string& path) {
  return path + "." + std::to_string(long(getpid())) + ".tmp";
}

bool replaceFileDurably(const char* path, const void* data, size_t size, int* error) {
  auto fail = [&](int e) {
    if (error) *error = e;
    return false;
  };
  char temp[kPathBytes];
  if (std::snprintf(temp, sizeof temp, "%s.%ld.tmp", path, long(getpid())) >= int(sizeof temp))
    return fail(ENAMETOOLONG);
  int fd = ::open(temp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(errno);
  // A short write without an error is a full disk as far as the player is concerned.
  errno = ENOSPC;
  bool ok = writeAll(fd, static_cast<const unsigned char*>(data), size) && ::fsync(fd) == 0;
  int failure = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  if (ok && std::rename(temp, path) != 0) {
    ok = false;
    failure = errno;
  }
  if (!ok) {
    std::remove(temp);
    return fail(failure);
  }
  // The rename itself is kept only once the folder is on the disk. Some file
  // systems cannot flush a folder; the file is in place all the same.
  char folder[kPathBytes];
  int dir = folderOf(path, folder, sizeof folder) ? ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool folderTakesFiles(const std::string& folder, int* error) {
  if (!makeDirectories(folder)) {
    // Why the folder is not there: the first part of the path that is not a folder, or no permission.
    struct stat st {};
    int e = ::stat(folder.c_str(), &st) == 0 ? ENOTDIR : 0;
    if (!e) {
      errno = 0;
      std::string part = folder;
      while (!part.empty() && ::stat(part.c_str(), &st) != 0) {
        size_t slash = part.rfind('/');
        if (slash == std::string::npos || slash == 0) break;
        part.resize(slash);
      }
      e = S_ISDIR(st.st_mode) ? (::access(part.c_str(), W_OK) != 0 ? errno : EACCES) : ENOTDIR;
    }
    if (error) *error = e;
    return false;
  }
  const std::string probe = folder + "/.write-test";
  if (!replaceFileDurably(probe, "morvu\n", 6, error)) return false;
  std::remove(probe.c_str());
  return true;
}

int removeStaleTemporaries(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  int removed = 0;
  while (dirent* e = ::readdir(dir)) {
    long pid = temporaryOwner(e->d_name);
    // One with this process's number is left from an earlier process that had it.
    if (pid <= 0 || (pid != long(getpid()) && processRuns(pid))) continue;
    std::string path = folder + "/" + e->d_name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && std::remove(path.c_str()) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

}  // namespace morvu
