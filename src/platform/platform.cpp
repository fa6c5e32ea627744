#include "platform/platform.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/image_file.h"
#include "platform/paths.h"
#include "platform/platform_impl.h"

namespace morvu {
namespace {

// Set by the signal handler, read by the event pump: the handler does nothing
// else, as only such a write is safe inside it.
volatile std::sig_atomic_t stopSignalled = 0;

extern "C" void onStopSignal(int) { stopSignalled = 1; }

// The rest of a game path below `folder\`, or nullptr when it is not there.
const char* below(const char* gamePath, const char* folder) {
  size_t n = std::strlen(folder);
  if (std::strncmp(gamePath, folder, n) != 0 || (gamePath[n] != '\\' && gamePath[n] != '/')) return nullptr;
  return gamePath + n + 1;
}

}  // namespace

void Platform::Impl::catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  // The first signal asks the game to save and leave; the handler is then
  // reset, so a second one ends a game that does not respond.
  action.sa_flags = SA_RESETHAND;
  stopSignalled = 0;
  sigaction(SIGINT, &action, &previousInt);
  sigaction(SIGTERM, &action, &previousTerm);
  signalsCaught = true;
}

void Platform::Impl::releaseStopSignals() {
  if (!signalsCaught) return;
  sigaction(SIGINT, &previousInt, nullptr);
  sigaction(SIGTERM, &previousTerm, nullptr);
  signalsCaught = false;
  stopSignalled = 0;
}

Platform::Platform(PlatformOptions options)
    : opt_(std::move(options)),
      saveFolder_(opt_.saveDir.empty() ? mapPath(opt_.root, "savedata") : opt_.saveDir),
      settingsFolder_(opt_.settingsDir.empty() ? saveFolder_ : opt_.settingsDir),
      impl_(std::make_unique<Impl>()) {
  impl_->handles.reserve(8192);
  impl_->glyphs.resize(Impl::kGlyphSlots);
  impl_->glyphPixels.resize(size_t(8) << 20);
  impl_->formatBuffer.resize(4096);
  impl_->sounds.reserve(64);
  impl_->decodeQueue.reserve(Impl::kQueueLimit);
  impl_->createdNs = impl_->nowNs();
  impl_->startedSounds.reserve(4096);
  setKeyboardMap(nullptr);
}

Platform::~Platform() {
  DxLib_End();
  impl_->stopDecoding();
}

void Platform::SetMainWindowText(const char* title) {
  impl_->title = title;
  if (impl_->window) SDL_SetWindowTitle(impl_->window, title);
}

int Platform::DxLib_Init() {
  Impl& m = *impl_;
  if (!opt_.inputScript.empty()) {
    std::string error;
    if (!m.script.load(opt_.inputScript, &error)) {
      std::fprintf(stderr, "morvu: %s\n", error.c_str());
      return -1;
    }
    m.haveScript = true;
  }
  m.recording = !opt_.recordFile.empty();
  makeDirectories(saveFolder_);
  makeDirectories(settingsFolder_);
  m.catchStopSignals();

  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!opt_.headless) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
      std::fprintf(stderr, "morvu: no display available (%s); run with --headless to play without a window\n",
                   SDL_GetError());
      return -1;
    }
    m.sdlVideo = true;
    // SDL falls back to drivers that show nothing; a player would see no window at all.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) && !asked) {
      std::fprintf(stderr, "morvu: no display available; run with --headless to play without a window\n");
      return -1;
    }
    int scale = opt_.scale;
    if (scale <= 0) {
      SDL_Rect usable{0, 0, 1280, 960};
      SDL_GetDisplayUsableBounds(0, &usable);
      scale = std::max(1, std::min((usable.w - 16) / Framebuffer::kWidth, (usable.h - 48) / Framebuffer::kHeight));
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    m.window = SDL_CreateWindow(m.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                Framebuffer::kWidth * scale, Framebuffer::kHeight * scale, SDL_WINDOW_RESIZABLE);
    if (!m.window) {
      std::fprintf(stderr, "morvu: cannot open a window (%s); run with --headless to play without one\n",
                   SDL_GetError());
      return -1;
    }
    m.renderer = m.openRenderer();
    if (!m.renderer) {
      std::fprintf(stderr, "morvu: cannot draw into the window (%s)\n", SDL_GetError());
      return -1;
    }
    SDL_SetWindowMinimumSize(m.window, Framebuffer::kWidth, Framebuffer::kHeight);
    m.texture = SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                  Framebuffer::kWidth, Framebuffer::kHeight);
    SDL_RenderSetVSync(m.renderer, m.vsync ? 1 : 0);
    if (opt_.fullscreen) m.toggleFullscreen();
    m.readRefreshRate();
    m.openFirstController();
    // The sounds are made at the mixer's rate, which the device keeps: nothing is
    // resampled on the way. Should the hardware run at another rate, SDL converts
    // the finished mix with its best resampler.
    SDL_SetHint(SDL_HINT_AUDIO_RESAMPLING_MODE, "best");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(kMixerRate, MIX_DEFAULT_FORMAT, 2, 1024, nullptr, 0) == 0) {
      m.audio = true;
      Mix_AllocateChannels(32);
      m.channelOwner.assign(32, -1);
      m.applyVolumes();
    } else {
      std::fprintf(stderr, "morvu: no audio device; running silent\n");
    }
    if (const char* log = SDL_getenv("MORVU_PACE_LOG"); log && *log) {
      m.paceLog = std::fopen(log, "w");
      if (m.paceLog) {
        std::fprintf(m.paceLog, "# renderer %s\n", m.rendererNote.c_str());
        std::fprintf(m.paceLog, "# seconds\tframes\tshown\tresyncs\tpresent_ms\ttotal_frames\n");
      }
    }
  }
  m.counterStart = 0;
  m.counterStart = uint64_t(m.nowNs());
  if (TTF_Init() == 0) m.ttfReady = true;
  const char* candidates[] = {
      "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
      "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  };
  for (const char* c : candidates)
    if (std::ifstream(c).good()) { m.fontPath = c; break; }
  if (m.fontPath.empty()) reportProblem("no font found: install fonts-ipafont-gothic to see text");
  return 0;
}

int Platform::DxLib_End() {
  if (!impl_) return 0;
  Impl& m = *impl_;
  int result = 0;
  m.releaseStopSignals();
  if (m.recording) {
    // A replay of a session the player ended by closing the window ends the same way.
    if (m.closedByPlayer) m.recorder.add(ScriptInput{.close = true});
    std::ofstream out(opt_.recordFile);
    out << m.recorder.text();
    out.close();
    if (!out) {
      std::fprintf(stderr, "morvu: the recording could not be written to %s\n", opt_.recordFile.c_str());
      result = -1;
    }
    m.recording = false;
  }
  InitSoundMem();
  if (m.audio) {
    Mix_CloseAudio();
    m.audio = false;
  }
  for (auto& open : m.fonts)
    if (open.font) TTF_CloseFont(open.font);
  m.fonts = {};
  if (m.ttfReady) {
    TTF_Quit();
    m.ttfReady = false;
  }
  if (m.controller) SDL_GameControllerClose(m.controller);
  m.controller = nullptr;
  if (m.sharpTexture) SDL_DestroyTexture(m.sharpTexture);
  m.sharpTexture = nullptr;
  if (m.texture) SDL_DestroyTexture(m.texture);
  if (m.renderer) SDL_DestroyRenderer(m.renderer);
  if (m.window) SDL_DestroyWindow(m.window);
  if (m.paceLog) std::fclose(m.paceLog);
  m.paceLog = nullptr;
  m.texture = nullptr;
  m.renderer = nullptr;
  m.window = nullptr;
  if (m.sdlVideo) {
    SDL_Quit();
    m.sdlVideo = false;
  }
  return result;
}

int Platform::ProcessMessage() {
  Impl& m = *impl_;
  if (m.sdlVideo) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          closed_ = true;
          m.closedByPlayer = true;
          break;
        case SDL_WINDOWEVENT:
          // The letterbox bars are painted again only after the window changed.
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
              e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
            m.clearPresents = 3;
            m.readRefreshRate();
          }
          m.windowEvent(e.window);
          break;
        case SDL_KEYDOWN:
          if (e.key.repeat) break;
          if (e.key.keysym.sym == SDLK_F11 ||
              (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))
            m.toggleFullscreen();
          break;
        case SDL_MOUSEMOTION:
          m.pointerMovedAt = SDL_GetTicks();
          m.showPointer();
          break;
        case SDL_CONTROLLERDEVICEADDED:
          if (!m.controller) m.openFirstController();
          break;
        case SDL_CONTROLLERDEVICEREMOVED:
          if (m.controller &&
              e.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(m.controller))) {
            SDL_GameControllerClose(m.controller);
            m.controller = nullptr;
            m.openFirstController();
          }
          break;
        default: break;
      }
    }
    // A pointer left still over the window stops covering the play after a while.
    if (SDL_GetTicks() - m.pointerMovedAt > Impl::kPointerIdleMs && SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE)
      SDL_ShowCursor(SDL_DISABLE);
  }
  if (stopSignalled) {
    closed_ = true;
    m.closedByPlayer = true;
  }
  if (opt_.maxSamples >= 0 && samples_ >= opt_.maxSamples) closed_ = true;
  if (m.haveScript && m.script.at(samples_).close) closed_ = true;
  return closed_ ? -1 : 0;
}

void Platform::ClearDrawScreen() {
  // A frame that is not shown skips its clear; the next shown frame does it.
  if (fb_.drawingOff()) impl_->clearPending = true;
  fb_.clear();
}

void Platform::ScreenFlip() {
  ++flips_;
  if (!frameShown_) return;
  for (const PlatformOptions::Shot& shot : opt_.screenshots) {
    // The frame shown at sample N is the one drawn after the N-th pad sample.
    if (shot.sample == samples_) {
      if (!writePng(shot.file, Framebuffer::kWidth, Framebuffer::kHeight, fb_.pixels()))
        std::fprintf(stderr, "morvu: cannot write the screenshot %s\n", shot.file.c_str());
    }
  }
  if (impl_->renderer) {
    Impl& m = *impl_;
    int64_t start = m.nowNs();
    m.present(fb_);
    int64_t end = m.nowNs();
    m.presentNs += end - start;
    // A display that takes long to show a frame (a busy X server, a slow
    // rasteriser) gets fewer of them: presenting never takes more than half
    // of the time, the rest is left to the game.
    m.nextShowNs = std::max(m.nextShowNs, end + (end - start));
  }
}

namespace {

// The name of the OpenGL implementation behind a renderer, when it rasterises
// on the processor (llvmpipe, softpipe and the like); empty otherwise.
std::string softwareRasteriser(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return {};
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return {};
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (std::strstr(name, soft)) return name;
  return {};
}

bool gpuDevicePresent() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (access(entry.path().c_str(), R_OK | W_OK) == 0) return true;
  return access("/dev/nvidiactl", R_OK | W_OK) == 0;
}

}  // namespace

// An OpenGL driver that draws on the processor (a PC without a working GPU
// driver, a virtual display) costs more than SDL's own software renderer: it
// keeps a shader compiler resident (~60 MB) and scales through it. Then the
// window is drawn by the software renderer, straight into the window's memory.
// Without a GPU device node any OpenGL would be such a driver, and it is never
// loaded at all. A renderer named in SDL_RENDER_DRIVER is the player's choice.
SDL_Renderer* Platform::Impl::openRenderer() {
  const char* asked = SDL_getenv("SDL_RENDER_DRIVER");
  const bool choose = !(asked && *asked);
  SDL_Renderer* r = nullptr;
  if (choose && !gpuDevicePresent()) {
    rendererNote = "software (no GPU device)";
  } else {
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (std::string soft = r && choose ? softwareRasteriser(r) : ""; !soft.empty()) {
      SDL_DestroyRenderer(r);
      r = nullptr;
      rendererNote = "software (OpenGL is " + soft + ")";
    }
  }
  if (!r && !rendererNote.empty()) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r) r = SDL_CreateRenderer(window, -1, 0);
  if (r && rendererNote.empty()) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) == 0) rendererNote = info.name;
  }
  return r;
}

void Platform::presentNow() {
  if (impl_->renderer) impl_->present(fb_);
}

void Platform::Impl::present(const Framebuffer& fb) {
  if (!texture) return;
  // The frame is written straight into the texture's own memory.
  void* dst = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &dst, &pitch) == 0) {
    if (pitch == Framebuffer::kWidth * 4) {
      std::memcpy(dst, fb.pixels(), size_t(Framebuffer::kWidth) * Framebuffer::kHeight * 4);
    } else {
      for (int y = 0; y < Framebuffer::kHeight; ++y)
        std::memcpy(static_cast<char*>(dst) + size_t(y) * size_t(pitch), fb.pixels() + size_t(y) * Framebuffer::kWidth,
                    size_t(Framebuffer::kWidth) * 4);
    }
    SDL_UnlockTexture(texture);
  }
  // The picture covers the same place every time; only the bars around it need
  // painting, and only after the window changed (once per buffer in the swap chain).
  if (clearPresents > 0) {
    --clearPresents;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  copyScreen();
  SDL_RenderPresent(renderer);
}

void Platform::Impl::toggleFullscreen() {
  if (!window) return;
  fullscreen = !fullscreen;
  SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  clearPresents = 3;
  readRefreshRate();
  showPointer();
}

void Platform::Impl::readRefreshRate() {
  if (!window) return;
  SDL_DisplayMode mode{};
  int display = SDL_GetWindowDisplayIndex(window);
  int hz = SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 ? mode.refresh_rate : 0;
  if (hz < 20 || hz > 1000) hz = 60;  // unknown: the usual rate
  refreshNs = 1000000000 / hz;
}

void Platform::setVsync(bool on) {
  Impl& m = *impl_;
  m.vsync = on;
  if (m.renderer) SDL_RenderSetVSync(m.renderer, on ? 1 : 0);
}

bool Platform::vsync() const { return impl_->vsync; }

int64_t Platform::Impl::nowNs() const {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec - int64_t(counterStart);
}

// Sleeps to an absolute time on the monotonic clock: a late wake-up does not push the next one back.
void Platform::Impl::sleepUntilNs(int64_t due) {
  int64_t at = due + int64_t(counterStart);
  timespec t{time_t(at / 1000000000), long(at % 1000000000)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
  }
}

int32_t Platform::GetNowCount() {
  Impl& m = *impl_;
  if (opt_.headless) return m.virtualMs;
  return int32_t(m.nowNs() / 1000000);
}

void Platform::WaitUntil(int32_t when) {
  Impl& m = *impl_;
  if (opt_.headless) {
    if (m.virtualMs - when < 0) m.virtualMs = when;
    return;
  }
  int64_t due = int64_t(when) * 1000000;
  if (m.nowNs() < due) m.sleepUntilNs(due);
}

int32_t Platform::waitNextFrame(int32_t lastFrameTime) {
  Impl& m = *impl_;
  if (opt_.headless) {
    WaitUntil(lastFrameTime + kFrameMs);
    if (opt_.noDrawing) {
      // Only a frame wanted as a screenshot is drawn; the game state never depends on pixels.
      bool shot = false;
      for (const PlatformOptions::Shot& s : opt_.screenshots) shot = shot || s.sample == samples_ + 1;
      fb_.setDrawingOff(!shot);
    }
    return GetNowCount();
  }
  constexpr int64_t kFrameNs = int64_t(kFrameMs) * 1000000, kMaxLagNs = int64_t(kMaxLagMs) * 1000000;
  // A loop that took its own stamp starts the schedule from it.
  int64_t due = (lastFrameTime == m.dueStamp ? m.dueNs : int64_t(lastFrameTime) * 1000000) + kFrameNs;
  int64_t now = m.nowNs();
  if (now < due) {
    m.sleepUntilNs(due);
    now = m.nowNs();
  } else if (now - due > kMaxLagNs) {
    // Too far behind to catch up unnoticed (a stall, a dragged window): give the time up.
    due = now;
    ++m.paceResyncs;
  }
  m.dueNs = due;
  m.dueStamp = int32_t(due / 1000000);

  // Shown: a frame that is not behind (the next one is not due yet), at most one
  // per display refresh; one is shown at the latest a refresh late, and a frame
  // wanted as a screenshot always is.
  const bool behind = now >= due + kFrameNs;
  bool show = due >= m.nextShowNs && (!behind || due >= m.nextShowNs + m.refreshNs);
  for (const PlatformOptions::Shot& shot : opt_.screenshots) show = show || shot.sample == samples_ + 1;
  if (show) m.nextShowNs = std::max(m.nextShowNs + m.refreshNs, due + m.refreshNs - kFrameNs);
  if (!m.renderer) show = true;
  frameShown_ = show;
  fb_.setDrawingOff(!show);
  if (show && m.clearPending) {
    fb_.clear();
    m.clearPending = false;
  }
  ++m.paceFrames;
  ++m.paceTotalFrames;
  if (show) ++m.paceShown;
  m.notePace(now);
  return m.dueStamp;
}

void Platform::notePaceScreen(const char* screen) {
  Impl& m = *impl_;
  if (!m.paceLog || screen == m.pacedScreen) return;
  m.pacedScreen = screen;
  std::fprintf(m.paceLog, "# %s %.3f\n", screen, double(m.nowNs() + int64_t(m.counterStart) - m.createdNs) / 1e9);
  std::fflush(m.paceLog);
}

void Platform::Impl::notePace(int64_t now) {
  if (paceStartNs == 0) paceStartNs = paceMarkNs = now;
  if (now - paceMarkNs < 1000000000) return;
  if (paceLog) {
    std::fprintf(paceLog, "%.3f\t%ld\t%ld\t%ld\t%.1f\t%ld\n", double(now - paceStartNs) / 1e9, paceFrames, paceShown,
                 paceResyncs, double(presentNs) / 1e6, paceTotalFrames);
    std::fflush(paceLog);
  }
  // Waiting for the retrace must not cost game time: when presenting took a
  // large share of three seconds running in which the game fell behind,
  // vertical sync goes. (A single slow second, such as the first present's
  // set-up, does not count.)
  const bool slowed = paceResyncs > 0 && presentNs > (now - paceMarkNs) / 4;
  vsyncStrikes = slowed ? vsyncStrikes + 1 : 0;
  if (vsync && vsyncStrikes >= 3 && renderer) {
    vsync = false;
    SDL_RenderSetVSync(renderer, 0);
    std::fprintf(stderr, "morvu: vertical sync slowed the game down; switched off\n");
  }
  paceMarkNs = now;
  paceFrames = paceShown = paceResyncs = 0;
  presentNs = 0;
}

std::string Platform::hostPath(const char* gamePath) const {
  if (const char* name = below(gamePath, "savedata")) return mapPath(saveFolder_, name);
  if (const char* name = below(gamePath, "settings")) return mapPath(settingsFolder_, name);
  return mapPath(opt_.root, gamePath);
}

void Platform::reportProblem(const std::string& text) {
  // Shown with forward slashes: a Japanese font draws the backslash as a yen sign.
  std::string message = text;
  std::replace(message.begin(), message.end(), '\\', '/');
  if (std::find(problems_.begin(), problems_.end(), message) != problems_.end()) return;
  problems_.push_back(message);
  std::fprintf(stderr, "morvu: %s\n", message.c_str());
}

}  // namespace morvu
