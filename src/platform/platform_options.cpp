// The player's options as the platform carries them out: volumes, how the
// screen fills the window, vertical sync, and the window in the background.
#include <algorithm>
#include <cmath>

#include "platform/platform_impl.h"

namespace morvu {

namespace {
int mixerVolume(int volume, int of) {
  if (of <= 0) return MIX_MAX_VOLUME;
  return std::clamp(volume, 0, of) * MIX_MAX_VOLUME / of;
}
}  // namespace

void Platform::Impl::setChannelVolume(int channel, bool looping) {
  if (audio && channel >= 0) Mix_Volume(channel, looping ? musicVolume : effectsVolume);
}

void Platform::setMusicVolume(int volume, int of) {
  Impl& m = *impl_;
  m.musicVolume = mixerVolume(volume, of);
  if (m.audio) Mix_VolumeMusic(m.musicVolume);  // the streamed track has no channel
  for (const Impl::Sound& s : m.sounds)
    for (const Impl::Sound::Voice& v : s.voices)
      if (v.active && v.looping) m.setChannelVolume(v.channel, true);
}

void Platform::setEffectsVolume(int volume, int of) {
  Impl& m = *impl_;
  m.effectsVolume = mixerVolume(volume, of);
  for (const Impl::Sound& s : m.sounds)
    for (const Impl::Sound::Voice& v : s.voices)
      if (v.active && !v.looping) m.setChannelVolume(v.channel, false);
}

int Platform::maxWindowScale() const {
  const Impl& m = *impl_;
  if (!m.sdlVideo) return 3;  // headless: a fixed answer, so runs repeat
  SDL_Rect usable{0, 0, 1280, 960};
  int display = m.window ? SDL_GetWindowDisplayIndex(m.window) : 0;
  SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable);
  return std::clamp(std::min((usable.w - 16) / Framebuffer::kWidth, (usable.h - 48) / Framebuffer::kHeight), 1, 16);
}

bool Platform::fullscreen() const { return impl_->fullscreen; }

void Platform::setDisplay(int scale, bool fullscreen) {
  Impl& m = *impl_;
  m.displayScale = std::clamp(scale, 0, 16);
  if (!m.window) {
    m.fullscreen = fullscreen;
    return;
  }
  if (fullscreen != m.fullscreen) m.toggleFullscreen();
  if (!m.fullscreen && m.displayScale > 0) {
    int s = std::min(m.displayScale, maxWindowScale());
    SDL_SetWindowSize(m.window, Framebuffer::kWidth * s, Framebuffer::kHeight * s);
  }
  m.showPointer();
}

void Platform::setPauseInBackground(bool on) {
  Impl& m = *impl_;
  m.pauseInBackground = on;
  if (!on && m.minimised && m.audio) { Mix_Resume(-1); Mix_ResumeMusic(); }
}

void Platform::Impl::showPointer() { SDL_ShowCursor(fullscreen ? SDL_DISABLE : SDL_ENABLE); }

void Platform::Impl::windowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: background = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: background = false; break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised = true;
      background = true;
      if (pauseInBackground && audio) { Mix_Pause(-1); Mix_PauseMusic(); }
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      if (minimised && audio) { Mix_Resume(-1); Mix_ResumeMusic(); }
      minimised = false;
      break;
    default: break;
  }
}

void Platform::Impl::copyScreen() {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer, &outW, &outH);
  const int w = Framebuffer::kWidth, h = Framebuffer::kHeight;
  const double fit = std::min(double(outW) / w, double(outH) / h);
  int whole = std::max(1, int(fit));
  if (displayScale > 0) whole = std::min(whole, displayScale);
  // A whole-number scale keeps every pixel the same size: used when asked for,
  // and by "fit" when the window is a whole multiple of the screen.
  const bool exact = displayScale > 0 || fit < 1.0 || std::abs(fit - std::floor(fit)) < 1e-9;
  SDL_Rect dst;
  if (exact) {
    dst = {(outW - w * whole) / 2, (outH - h * whole) / 2, w * whole, h * whole};
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
    return;
  }
  const int dw = int(w * fit), dh = int(h * fit);
  dst = {(outW - dw) / 2, (outH - dh) / 2, dw, dh};
  // Sharp scaling: blow the screen up by the next whole number without
  // smoothing, then smooth that down to the window, so pixel edges stay crisp
  // and no column is drawn wider than its neighbours.
  const int factor = int(std::ceil(fit));
  if (SDL_RenderTargetSupported(renderer) && factor != sharpFactor) {
    if (sharpTexture) SDL_DestroyTexture(sharpTexture);
    sharpTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, w * factor, h * factor);
    if (sharpTexture) SDL_SetTextureScaleMode(sharpTexture, SDL_ScaleModeLinear);
    sharpFactor = sharpTexture ? factor : 0;
  }
  if (!sharpTexture || sharpFactor != factor) {
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
    return;
  }
  SDL_SetRenderTarget(renderer, sharpTexture);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderCopy(renderer, sharpTexture, nullptr, &dst);
}

}  // namespace morvu
