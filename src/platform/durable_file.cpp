#include "platform/durable_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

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

std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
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

bool replaceFileDurably(const std::string& path, const void* data, size_t size) {
  const std::string temp = temporaryFileFor(path);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = writeAll(fd, static_cast<const unsigned char*>(data), size) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  // The rename itself is kept only once the folder is on the disk. Some file
  // systems cannot flush a folder; the file is in place all the same.
  int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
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
