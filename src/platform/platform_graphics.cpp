// Pictures: every file is decoded once; LoadGraph and LoadDivGraph hand out
// views into the decoded pixels, so reloading a stage's backgrounds is cheap.
#include "platform/paths.h"
#include "platform/platform_impl.h"

namespace morvu {

int Platform::Impl::fileFor(Platform& p, const char* gamePath) {
  std::string_view name = gamePath ? gamePath : "";
  if (auto it = fileIndex.find(name); it != fileIndex.end()) return it->second;
  std::string key(name);
  auto file = std::make_unique<File>();
  file->path = key;
  std::string host = p.hostPath(key.c_str());
  std::string error;
  file->ok = !host.empty() && readBmp(host, file->picture, &error);
  if (!file->ok) p.reportProblem("picture " + key + (error.empty() || error.ends_with(": missing") ? " is missing" : " is unreadable (" + error + ")"));
  files.push_back(std::move(file));
  int index = int(files.size()) - 1;
  fileIndex.emplace(key, index);
  return index;
}

int Platform::Impl::newHandle() {
  if (!freeHandles.empty()) {
    int h = freeHandles.back();
    freeHandles.pop_back();
    handles[size_t(h)] = Handle{};
    handles[size_t(h)].used = true;
    return h;
  }
  handles.push_back(Handle{});
  handles.back().used = true;
  return int(handles.size()) - 1;
}

int Platform::LoadGraph(const char* path) {
  Impl& m = *impl_;
  const Impl::File& f = *m.files[size_t(m.fileFor(*this, path))];
  int h = m.newHandle();
  if (f.ok) {
    m.handles[size_t(h)].view = {f.picture.pixels.data(), f.picture.width, f.picture.width, f.picture.height};
    m.handles[size_t(h)].loaded = true;
  }
  return h;
}

int Platform::LoadDivGraph(const char* path, int count, int columns, int rows, int cellWidth, int cellHeight,
                           int* out) {
  Impl& m = *impl_;
  const Impl::File& f = *m.files[size_t(m.fileFor(*this, path))];
  bool fits = f.ok && columns > 0 && rows > 0 && cellWidth > 0 && cellHeight > 0 &&
              f.picture.width >= columns * cellWidth && f.picture.height >= rows * cellHeight;
  if (f.ok && !fits) reportProblem("picture " + std::string(path) + " is smaller than its cells");
  for (int i = 0; i < count; ++i) {
    int h = m.newHandle();
    out[i] = h;
    if (!fits || i >= columns * rows) continue;
    int cx = (i % columns) * cellWidth, cy = (i / columns) * cellHeight;
    m.handles[size_t(h)].view = {f.picture.pixels.data() + size_t(cy) * f.picture.width + cx, f.picture.width,
                                 cellWidth, cellHeight};
    m.handles[size_t(h)].loaded = true;
  }
  return 0;
}

int Platform::DeleteGraph(int handle, int) {
  Impl& m = *impl_;
  if (handle < 0 || size_t(handle) >= m.handles.size() || !m.handles[size_t(handle)].used) return -1;
  m.handles[size_t(handle)] = Impl::Handle{};
  m.freeHandles.push_back(handle);
  return 0;
}

int Platform::InitGraph(int) {
  Impl& m = *impl_;
  m.handles.clear();
  m.freeHandles.clear();
  m.files.clear();
  m.fileIndex.clear();
  return 0;
}

const PictureView* Platform::pic(int handle) const {
  const Impl& m = *impl_;
  if (handle < 0 || size_t(handle) >= m.handles.size()) return nullptr;
  const Impl::Handle& h = m.handles[size_t(handle)];
  return h.loaded ? &h.view : nullptr;
}

bool Platform::graphLoaded(int handle) const { return pic(handle) != nullptr; }
int Platform::graphWidth(int handle) const { const PictureView* p = pic(handle); return p ? p->width : 0; }
int Platform::graphHeight(int handle) const { const PictureView* p = pic(handle); return p ? p->height : 0; }

}  // namespace morvu
