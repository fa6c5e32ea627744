// Keyboard and the first game pad, merged into one bit set per pad sample.
#include "platform/platform_impl.h"

namespace morvu {

void Platform::Impl::openFirstController() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i) && (controller = SDL_GameControllerOpen(i))) return;
  }
}

uint32_t Platform::Impl::readDevices() {
  if (!sdlVideo) return 0;
  const Uint8* key = SDL_GetKeyboardState(nullptr);
  uint32_t v = 0;
  if (key[SDL_SCANCODE_DOWN] || key[SDL_SCANCODE_KP_2]) v |= 0x1;
  if (key[SDL_SCANCODE_LEFT] || key[SDL_SCANCODE_KP_4]) v |= 0x2;
  if (key[SDL_SCANCODE_RIGHT] || key[SDL_SCANCODE_KP_6]) v |= 0x4;
  if (key[SDL_SCANCODE_UP] || key[SDL_SCANCODE_KP_8]) v |= 0x8;
  const SDL_Scancode buttons[10] = {SDL_SCANCODE_Z, SDL_SCANCODE_X, SDL_SCANCODE_C, SDL_SCANCODE_A,
                                    SDL_SCANCODE_S, SDL_SCANCODE_D, SDL_SCANCODE_Q, SDL_SCANCODE_W,
                                    SDL_SCANCODE_ESCAPE, SDL_SCANCODE_SPACE};
  for (int i = 0; i < 10; ++i)
    if (key[buttons[i]]) v |= 0x10u << i;
  if (controller) {
    auto b = [&](SDL_GameControllerButton button) { return SDL_GameControllerGetButton(controller, button) != 0; };
    const int dead = 16000;
    int ax = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
    int ay = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
    if (b(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || ay > dead) v |= 0x1;
    if (b(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || ax < -dead) v |= 0x2;
    if (b(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || ax > dead) v |= 0x4;
    if (b(SDL_CONTROLLER_BUTTON_DPAD_UP) || ay < -dead) v |= 0x8;
    const SDL_GameControllerButton pads[10] = {
        SDL_CONTROLLER_BUTTON_A,     SDL_CONTROLLER_BUTTON_B,          SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_Y,     SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
        SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_BUTTON_BACK,
        SDL_CONTROLLER_BUTTON_START};
    for (int i = 0; i < 10; ++i)
      if (b(pads[i])) v |= 0x10u << i;
  }
  return v;
}

uint32_t Platform::GetJoypadInputState(int) {
  Impl& m = *impl_;
  ScriptInput in;
  if (opt_.inputSource) {
    in = opt_.inputSource(samples_);
  } else if (m.haveScript) {
    in = m.script.at(samples_);
  } else {
    in.pad = m.readDevices();
    in.escKey = (in.pad & 0x1000) != 0;
  }
  if (m.recording) {
    ScriptInput rec = in;
    rec.close = closed_;
    m.recorder.add(rec);
  }
  ++samples_;
  return in.pad;
}

int Platform::CheckHitKey(int key) {
  if (key != 1) return 0;
  Impl& m = *impl_;
  if (m.haveScript) return m.script.at(samples_).escKey ? 1 : 0;
  if (opt_.inputSource || !m.sdlVideo) return 0;
  return SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_ESCAPE] ? 1 : 0;
}

}  // namespace morvu
