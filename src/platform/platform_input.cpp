// Keyboard and the first game pad, merged into one bit set per pad sample.
#include "platform/platform_impl.h"

namespace morvu {

// Takes the first joystick index that SDL reports as a game controller. The assignment inside the
// condition stores the handle in controller, and the search stops only when the open succeeds, so
// a controller that fails to open is passed over for the next one.
void Platform::Impl::openFirstController() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i) && (controller = SDL_GameControllerOpen(i))) return;
  }
}

// Builds one pad sample. The keypad digits, the mapped keys and the controller all set the same
// bits and are OR-ed together, so either device can press any bit. Without video it returns 0, so
// runs without a window see no device input.
uint32_t Platform::Impl::readDevices() {
  if (!sdlVideo) return 0;
  const Uint8* key = SDL_GetKeyboardState(nullptr);
  uint32_t v = 0;
  // Keypad 2, 4, 6 and 8 are fixed extra keys for down, left, right and up. They set the same
  // bits, 0x1 to 0x8, as the first four mapped keys.
  if (key[SDL_SCANCODE_KP_2]) v |= 0x1;
  if (key[SDL_SCANCODE_KP_4]) v |= 0x2;
  if (key[SDL_SCANCODE_KP_6]) v |= 0x4;
  if (key[SDL_SCANCODE_KP_8]) v |= 0x8;
  // The mapped keys, in the order of the pad bits 0x1 to 0x2000.
  for (int i = 0; i < Platform::kMappedKeys; ++i)
    if (key[keyMap[size_t(i)]]) v |= 0x1u << i;
  // Enter confirms in menus (Space too); Alt+Enter is the full-screen switch instead.
  const bool alt = (SDL_GetModState() & KMOD_ALT) != 0;
  // 0x4000 is the confirm bit. keyMap[13] is the fourteenth mapped key (Space by default), which
  // also sets 0x2000 in the loop above.
  if (((key[SDL_SCANCODE_RETURN] || key[SDL_SCANCODE_KP_ENTER]) && !alt) || key[keyMap[13]]) v |= 0x4000;
  // Bit 0x10000 marks that the window is in the background, and only when the pause-in-background
  // option is on.
  if (pauseInBackground && background) v |= 0x10000;
  if (controller) {
    auto b = [&](SDL_GameControllerButton button) { return SDL_GameControllerGetButton(controller, button) != 0; };
    // SDL axes run from about -32768 to 32767, so the stick must be pushed roughly half way. For
    // example, ax = 20000 sets right (0x4), while ax = 10000 sets nothing.
    const int dead = 16000;
    int ax = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
    int ay = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
    // The D-pad and the left stick feed the same direction bits as the keyboard, so later code
    // never tells them apart.
    if (b(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || ay > dead) v |= 0x1;
    if (b(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || ax < -dead) v |= 0x2;
    if (b(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || ax > dead) v |= 0x4;
    if (b(SDL_CONTROLLER_BUTTON_DPAD_UP) || ay < -dead) v |= 0x8;
    // The order matters: button i sets 0x10 << i, the same bit as mapped key i + 4. A (i = 0)
    // gives 0x10 like mapped key 4, Back (i = 8) gives 0x1000 like mapped key 12, and Start (i =
    // 9) gives 0x2000 like mapped key 13.
    const SDL_GameControllerButton pads[10] = {
        SDL_CONTROLLER_BUTTON_A,     SDL_CONTROLLER_BUTTON_B,          SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_Y,     SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
        SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_BUTTON_BACK,
        SDL_CONTROLLER_BUTTON_START};
    for (int i = 0; i < 10; ++i)
      if (b(pads[i])) v |= 0x10u << i;
    // Start also sets 0x8000, a bit that no key sets, on top of its 0x2000 from the loop.
    if (b(SDL_CONTROLLER_BUTTON_START)) v |= 0x8000;
  }
  return v;
}

// The sample comes from the injected inputSource if there is one, else from a loaded script, else
// from the live devices. samples_ counts calls and is the script index, so each call uses up one
// sample and the caller should call it once per frame.
uint32_t Platform::GetJoypadInputState(int) {
  Impl& m = *impl_;
  ScriptInput in;
  if (opt_.inputSource) {
    in = opt_.inputSource(samples_);
  } else if (m.haveScript) {
    in = m.script.at(samples_);
  } else {
    // readNewKey runs on every live sample so that its record of held keys stays one sample old.
    in.pad = m.readDevices();
    in.key = int16_t(m.readNewKey());
    // 0x1000 is the bit of mapped key 12 (Escape by default) and of the controller's Back button.
    in.escKey = (in.pad & 0x1000) != 0;
  }
  // Holds the scancode newly pressed in this sample, or 0 if none was.
  newKey_ = in.key;
  if (m.recording) {
    ScriptInput rec = in;
    rec.close = closed_;
    m.recorder.add(rec);
  }
  // Counted after recording, so the recorded sample and the script lookup share one index.
  ++samples_;
  return in.pad;
}

// Only key 1 gets an answer. From a script it reads the sample at samples_, which is the one the
// next GetJoypadInputState will return.
int Platform::CheckHitKey(int key) {
  if (key != 1) return 0;
  Impl& m = *impl_;
  if (m.haveScript) return m.script.at(samples_).escKey ? 1 : 0;
  // An injected input source or a windowless run never reads the real keyboard here.
  if (opt_.inputSource || !m.sdlVideo) return 0;
  return SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_ESCAPE] ? 1 : 0;
}

// n counts from 1 in the order of pads[] in readDevices. The result is nullptr when there is no
// controller or n is outside 1 to 10.
const char* Platform::padButtonName(int n) const {
  const Impl& m = *impl_;
  if (!m.controller || n < 1 || n > 10) return nullptr;
  // The buttons in the order they are merged into the pad bits: south, east,
  // west, north, shoulders, stick presses, back, start.
  static const char* const kXbox[10] = {"A", "B", "X", "Y", "LB", "RB", "LS", "RS", "Back", "Start"};
  static const char* const kPlayStation[10] = {"Cross", "Circle", "Square", "Triangle", "L1", "R1",
                                               "L3", "R3", "Select", "Start"};
  static const char* const kPs4[10] = {"Cross", "Circle", "Square", "Triangle", "L1", "R1",
                                       "L3", "R3", "Share", "Options"};
  static const char* const kPs5[10] = {"Cross", "Circle", "Square", "Triangle", "L1", "R1",
                                       "L3", "R3", "Create", "Options"};
  static const char* const kNintendo[10] = {"B", "A", "Y", "X", "L", "R", "LS", "RS", "-", "+"};
  const char* const* names = kXbox;
  switch (SDL_GameControllerGetType(m.controller)) {
    case SDL_CONTROLLER_TYPE_PS3: names = kPlayStation; break;
    case SDL_CONTROLLER_TYPE_PS4: names = kPs4; break;
    case SDL_CONTROLLER_TYPE_PS5: names = kPs5; break;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO: names = kNintendo; break;
    default: break;
  }
  // For example, n = 1 on a Switch Pro controller gives "B", its south button.
  return names[n - 1];
}

// Returns the lowest scancode that is down now but was up on the previous call, or 0. The loop
// keeps going after a find so that keysBefore is updated for every key. A second key that goes
// down in the same sample is therefore stored as held and is never returned.
int Platform::Impl::readNewKey() {
  if (!sdlVideo) return 0;
  int numKeys = 0;
  const Uint8* key = SDL_GetKeyboardState(&numKeys);
  int found = 0;
  // Starts at 1 because scancode 0 is SDL_SCANCODE_UNKNOWN.
  for (int k = 1; k < numKeys && k < SDL_NUM_SCANCODES; ++k) {
    if (key[k] && !keysBefore[size_t(k)] && !found) found = k;
    keysBefore[size_t(k)] = key[k];
  }
  return found;
}

// Returns the default scancode of a mapping entry, or 0 for an entry outside 0 to kMappedKeys - 1.
int Platform::defaultKey(int entry) {
  static constexpr int16_t kDefaults[kMappedKeys] = {
      SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, SDL_SCANCODE_Z,
      SDL_SCANCODE_X,    SDL_SCANCODE_C,    SDL_SCANCODE_A,     SDL_SCANCODE_S,  SDL_SCANCODE_D,
      SDL_SCANCODE_Q,    SDL_SCANCODE_W,    SDL_SCANCODE_ESCAPE, SDL_SCANCODE_SPACE};
  return entry >= 0 && entry < kMappedKeys ? kDefaults[entry] : 0;
}

// A null array, or any entry outside 1 to SDL_NUM_SCANCODES - 1, falls back to that entry's
// default, so keyMap always holds a usable scancode. For example, scancodes[4] = 0 gives Z.
void Platform::setKeyboardMap(const int16_t* scancodes) {
  Impl& m = *impl_;
  for (int i = 0; i < kMappedKeys; ++i) {
    int code = scancodes ? scancodes[i] : 0;
    m.keyMap[size_t(i)] = int16_t(code > 0 && code < SDL_NUM_SCANCODES ? code : defaultKey(i));
  }
}

// Out-of-range scancodes give "" without asking SDL.
const char* Platform::keyName(int scancode) {
  if (scancode <= 0 || scancode >= SDL_NUM_SCANCODES) return "";
  return SDL_GetScancodeName(SDL_Scancode(scancode));
}

}  // namespace morvu
