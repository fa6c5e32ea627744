// Pictures: a file is decoded once while it is in use; LoadGraph and LoadDivGraph
// hand out views into the decoded pixels, so reloading a stage's backgrounds is
// cheap. A worker thread decodes ahead what prefetchGraph asks for (the stages
// next door), and releaseUnusedGraphs frees what nothing uses or wants, so that
// memory stays flat however many stages are visited. The game itself stays on
// one thread: the worker only turns files into pixels.
#include "platform/paths.h"
#include "platform/platform_impl.h"

namespace morvu {

int Platform::Impl::fileFor(Platform& p, const char* gamePath) {
  std::string_view name = gamePath ? gamePath : "";
  if (auto it = fileIndex.find(name); it != fileIndex.end()) return it->second;
  std::string key(name);
  auto file = std::make_unique<File>();
  file->path = key;
  file->host = p.hostPath(key.c_str());
  int index;
  {
    // The worker walks the table (under this lock) while the game adds to it.
    std::lock_guard lock(pictureMutex);
    files.push_back(std::move(file));
    index = int(files.size()) - 1;
  }
  fileIndex.emplace(key, index);
  return index;
}

namespace {

void decodeFile(const std::string& host, Picture& picture, bool& ok, std::string& error) {
  ok = !host.empty() && readBmp(host, picture, &error);
}

}  // namespace

void Platform::Impl::decoded(Platform& p, File& f, int newHandles) {
  std::unique_lock lock(pictureMutex);
  f.lastWanted = round;
  if (f.state == FileState::Unloaded || f.state == FileState::Queued) {
    // Not begun by the worker: decoded here and now.
    f.state = FileState::Decoding;
    lock.unlock();
    Picture picture;
    bool ok = false;
    std::string error;
    decodeFile(f.host, picture, ok, error);
    lock.lock();
    f.picture = std::move(picture);
    f.ok = ok;
    f.error = std::move(error);
    f.state = FileState::Ready;
    pictureReady.notify_all();
  } else {
    pictureReady.wait(lock, [&] { return f.state == FileState::Ready; });
  }
  // Counted under the lock: the worker frees only pictures without handles.
  f.handles += newHandles;
  lock.unlock();
  if (!f.ok)
    p.reportProblem("picture " + f.path +
                    (f.error.empty() || f.error.ends_with(": missing") ? " is missing" : " is unreadable (" + f.error + ")"));
}

void Platform::Impl::decodeLoop() {
  std::unique_lock lock(pictureMutex);
  for (;;) {
    workWaiting.wait(lock, [&] { return stopDecoder || queueHead < decodeQueue.size() || releaseBefore != 0; });
    if (stopDecoder) return;
    if (releaseBefore != 0) {
      releaseSpare(lock);
      pictureReady.notify_all();
      continue;
    }
    File* f = decodeQueue[queueHead++];
    if (queueHead == decodeQueue.size()) {
      decodeQueue.clear();
      queueHead = 0;
    }
    if (f->state != FileState::Queued) continue;  // taken over, or no longer wanted
    f->state = FileState::Decoding;
    lock.unlock();
    Picture picture;
    bool ok = false;
    std::string error;
    decodeFile(f->host, picture, ok, error);
    lock.lock();
    f->picture = std::move(picture);
    f->ok = ok;
    f->error = std::move(error);
    f->state = FileState::Ready;
    pictureReady.notify_all();
  }
}

// Frees the least recently wanted pictures that no handle uses until those left
// fit in kSpareBytes. Runs on the worker, so that play itself never frees.
void Platform::Impl::releaseSpare(std::unique_lock<std::mutex>& lock) {
  const uint32_t before = releaseBefore;
  releaseBefore = 0;
  // The lock is let go while each picture is freed: finishPrefetching waits for the whole round.
  releasing = true;
  size_t spare = 0;
  for (auto& f : files)
    if (f->state == FileState::Ready && f->handles == 0) spare += f->picture.pixels.capacity() * sizeof(uint32_t);
  std::vector<uint32_t> freed;
  while (spare > kSpareBytes) {
    File* oldest = nullptr;
    for (auto& f : files)
      if (f->state == FileState::Ready && f->handles == 0 && f->lastWanted < before &&
          (!oldest || f->lastWanted < oldest->lastWanted))
        oldest = f.get();
    if (!oldest) break;
    spare -= oldest->picture.pixels.capacity() * sizeof(uint32_t);
    freed.swap(oldest->picture.pixels);
    oldest->picture = Picture{};
    oldest->ok = false;
    oldest->state = FileState::Unloaded;
    lock.unlock();
    std::vector<uint32_t>().swap(freed);
    lock.lock();
  }
  releasing = false;
}

void Platform::Impl::stopDecoding() {
  {
    std::lock_guard lock(pictureMutex);
    stopDecoder = true;
    decodeQueue.clear();
    queueHead = 0;
  }
  workWaiting.notify_all();
  if (decoder.joinable()) decoder.join();
  std::lock_guard lock(pictureMutex);
  stopDecoder = false;
  releaseBefore = 0;
  // Files queued but never begun go back to waiting for a LoadGraph.
  for (auto& f : files)
    if (f->state == FileState::Queued) f->state = FileState::Unloaded;
}

void Platform::Impl::startWorker() {
  if (!decoder.joinable()) {
    decoder = std::thread([this] { decodeLoop(); });
  }
  workWaiting.notify_one();
}

void Platform::prefetchGraph(const char* path) {
  Impl& m = *impl_;
  if (!opt_.prefetch) return;
  Impl::File& f = *m.files[size_t(m.fileFor(*this, path))];
  std::lock_guard lock(m.pictureMutex);
  f.lastWanted = m.round;
  if (f.state != Impl::FileState::Unloaded) return;
  if (m.decodeQueue.size() >= m.decodeQueue.capacity()) return;  // decoded when loaded instead
  f.state = Impl::FileState::Queued;
  m.decodeQueue.push_back(&f);
  m.startWorker();
}

void Platform::knowGraph(const char* path) { impl_->fileFor(*this, path); }

void Platform::releaseUnusedGraphs() {
  Impl& m = *impl_;
  std::unique_lock lock(m.pictureMutex);
  // What was wanted in the round now ending is kept; older pictures may go.
  m.releaseBefore = m.round;
  ++m.round;
  if (opt_.prefetch) {
    m.startWorker();
  } else {
    m.releaseSpare(lock);  // no worker thread at all: freed here and now
  }
}

size_t Platform::decodedPictureBytes() const {
  const Impl& m = *impl_;
  std::lock_guard lock(impl_->pictureMutex);
  size_t bytes = 0;
  for (const auto& f : m.files)
    if (f->state == Impl::FileState::Ready) bytes += f->picture.pixels.capacity() * sizeof(uint32_t);
  return bytes;
}

void Platform::finishPrefetching() {
  Impl& m = *impl_;
  std::unique_lock lock(m.pictureMutex);
  m.pictureReady.wait(lock, [&] {
    if (m.releaseBefore != 0 || m.releasing) return false;
    for (const auto& f : m.files)
      if (f->state == Impl::FileState::Queued || f->state == Impl::FileState::Decoding) return false;
    return true;
  });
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
  const int file = m.fileFor(*this, path);
  Impl::File& f = *m.files[size_t(file)];
  m.decoded(*this, f, 1);
  int h = m.newHandle();
  m.handles[size_t(h)].file = file;
  if (f.ok) {
    m.handles[size_t(h)].view = {f.picture.pixels.data(), f.picture.width, f.picture.width, f.picture.height};
    m.handles[size_t(h)].loaded = true;
  }
  return h;
}

int Platform::LoadDivGraph(const char* path, int count, int columns, int rows, int cellWidth, int cellHeight,
                           int* out) {
  Impl& m = *impl_;
  const int file = m.fileFor(*this, path);
  Impl::File& f = *m.files[size_t(file)];
  m.decoded(*this, f, count > 0 ? count : 0);
  // Held to the size its cells make, as --check-content holds it: another
  // picture of the same name (a font sheet swapped for an illustration) would
  // otherwise be cut into cells of whatever it shows.
  bool fits = f.ok && columns > 0 && rows > 0 && cellWidth > 0 && cellHeight > 0 &&
              f.picture.width == columns * cellWidth && f.picture.height == rows * cellHeight;
  if (f.ok && !fits)
    reportProblem(std::string(path) + ": " + std::to_string(f.picture.width) + " x " +
                  std::to_string(f.picture.height) + " pixels, expected " + std::to_string(columns * cellWidth) +
                  " x " + std::to_string(rows * cellHeight));
  for (int i = 0; i < count; ++i) {
    int h = m.newHandle();
    out[i] = h;
    m.handles[size_t(h)].file = file;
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
  if (int file = m.handles[size_t(handle)].file; file >= 0) {
    std::lock_guard lock(m.pictureMutex);
    --m.files[size_t(file)]->handles;
  }
  m.handles[size_t(handle)] = Impl::Handle{};
  m.freeHandles.push_back(handle);
  return 0;
}

int Platform::InitGraph(int) {
  Impl& m = *impl_;
  m.stopDecoding();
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
