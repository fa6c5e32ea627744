#include "platform/platform.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <thread>

#include "platform/image_file.h"
#include "platform/paths.h"
#include "platform/platform_impl.h"

namespace morvu {

Platform::Platform(PlatformOptions options) : opt_(std::move(options)), impl_(std::make_unique<Impl>()) {
  impl_->handles.reserve(8192);
  impl_->glyphs.resize(Impl::kGlyphSlots);
  impl_->glyphPixels.resize(size_t(8) << 20);
  impl_->formatBuffer.resize(4096);
  impl_->sounds.reserve(64);
  impl_->startedSounds.reserve(4096);
  setKeyboardMap(nullptr);
}

Platform::~Platform() { DxLib_End(); }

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
  makeDirectories(mapPath(opt_.root, "savedata"));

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
    m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED);
    if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, 0);
    if (!m.renderer) {
      std::fprintf(stderr, "morvu: cannot draw into the window (%s)\n", SDL_GetError());
      return -1;
    }
    SDL_SetWindowMinimumSize(m.window, Framebuffer::kWidth, Framebuffer::kHeight);
    m.texture = SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                  Framebuffer::kWidth, Framebuffer::kHeight);
    if (opt_.fullscreen) m.toggleFullscreen();
    m.openFirstController();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
      m.audio = true;
      Mix_AllocateChannels(32);
      m.channelOwner.assign(32, -1);
    } else {
      std::fprintf(stderr, "morvu: no audio device; running silent\n");
    }
    m.counterFrequency = SDL_GetPerformanceFrequency();
    m.counterStart = SDL_GetPerformanceCounter();
  }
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
  if (m.recording) {
    // A replay of a session the player ended by closing the window ends the same way.
    if (m.closedByPlayer) m.recorder.add(ScriptInput{.close = true});
    std::ofstream(opt_.recordFile) << m.recorder.text();
    m.recording = false;
  }
  InitSoundMem();
  if (m.audio) {
    Mix_CloseAudio();
    m.audio = false;
  }
  for (auto& [key, font] : m.fonts) TTF_CloseFont(font);
  m.fonts.clear();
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
  m.texture = nullptr;
  m.renderer = nullptr;
  m.window = nullptr;
  if (m.sdlVideo) {
    SDL_Quit();
    m.sdlVideo = false;
  }
  return 0;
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
        case SDL_KEYDOWN:
          if (e.key.repeat) break;
          if (e.key.keysym.sym == SDLK_F11 ||
              (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))
            m.toggleFullscreen();
          break;
        case SDL_WINDOWEVENT:
          m.windowEvent(e.window);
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
  }
  if (opt_.maxSamples >= 0 && samples_ >= opt_.maxSamples) closed_ = true;
  if (m.haveScript && m.script.at(samples_).close) closed_ = true;
  return closed_ ? -1 : 0;
}

void Platform::ClearDrawScreen() { fb_.clear(); }

void Platform::ScreenFlip() {
  ++flips_;
  for (const PlatformOptions::Shot& shot : opt_.screenshots) {
    // The frame shown at sample N is the one drawn after the N-th pad sample.
    if (shot.sample == samples_) {
      if (!writePng(shot.file, Framebuffer::kWidth, Framebuffer::kHeight, fb_.pixels()))
        std::fprintf(stderr, "morvu: cannot write the screenshot %s\n", shot.file.c_str());
    }
  }
  if (impl_->renderer) impl_->present(fb_);
}

void Platform::Impl::present(const Framebuffer& fb) {
  if (!texture) return;
  SDL_UpdateTexture(texture, nullptr, fb.pixels(), Framebuffer::kWidth * 4);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  copyScreen();
  SDL_RenderPresent(renderer);
}

void Platform::Impl::toggleFullscreen() {
  if (!window) return;
  fullscreen = !fullscreen;
  SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  showPointer();
}

int32_t Platform::GetNowCount() {
  Impl& m = *impl_;
  if (opt_.headless) return m.virtualMs;
  uint64_t ticks = SDL_GetPerformanceCounter() - m.counterStart;
  return int32_t((ticks * 1000) / m.counterFrequency);
}

void Platform::WaitUntil(int32_t when) {
  Impl& m = *impl_;
  if (opt_.headless) {
    if (m.virtualMs - when < 0) m.virtualMs = when;
    return;
  }
  // Sleep until shortly before the frame is due, then wait out the rest on the fine clock.
  const uint64_t due = m.counterStart + (uint64_t(uint32_t(when)) * m.counterFrequency) / 1000;
  for (;;) {
    uint64_t now = SDL_GetPerformanceCounter();
    if (now >= due) return;
    uint64_t leftNs = ((due - now) * 1000000000ull) / m.counterFrequency;
    if (leftNs > 400000) std::this_thread::sleep_for(std::chrono::nanoseconds(leftNs - 300000));
  }
}

std::string Platform::hostPath(const char* gamePath) const { return mapPath(opt_.root, gamePath); }

void Platform::reportProblem(const std::string& text) {
  // Shown with forward slashes: a Japanese font draws the backslash as a yen sign.
  std::string message = text;
  std::replace(message.begin(), message.end(), '\\', '/');
  if (std::find(problems_.begin(), problems_.end(), message) != problems_.end()) return;
  problems_.push_back(message);
  std::fprintf(stderr, "morvu: %s\n", message.c_str());
}

}  // namespace morvu
