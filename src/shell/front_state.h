// State of the screens around play: the title and its menus, the save slots
// as the slot list knows them, key configuration, gallery and the notice line.
#pragma once
#include <array>
#include <cstdint>

namespace morvu {

constexpr int kSlots = 4;
constexpr int8_t kEmptySlotStage = 110;  // the summary's stage of a slot never saved

// What the slot list knows of a slot.
enum class SlotCondition : uint8_t { Empty, Used, Damaged };

enum class TitleState : uint8_t {
  Attract = 255,
  MainMenu = 0,
  SlotList = 1,
  Difficulty = 2,
  FightingStyle = 3,
  Gallery = 8,
  Viewer = 9,
  KeyConfig = 30,
  Options = 40,
};

// How the title was left.
enum class TitleResult : uint8_t { Quit, NewGame, Continue };

// A message for the player about a save or settings file, shown on the title.
constexpr int kNoticeBytes = 512;  // UTF-8: a Japanese character takes three
struct Notice {
  std::array<char, kNoticeBytes> text{};
  bool shown() const { return text[0] != 0; }
  void clear() { text[0] = 0; }
};

struct FrontState {
  TitleState titleState = TitleState::Attract;
  int8_t titleMenuCursor = 0, slotCursor = 0, difficultyCursor = 0, styleCursor = 0;
  int32_t t = -1;        // title frame counter
  float scroll = 1280;   // the title picture's scroll
  int8_t startPlay = 0;  // a game was started or loaded
  int8_t continueGame = 0;

  int8_t currentSlot = -1;  // the slot play saves into; -1 for a game not tied to a slot
  std::array<int8_t, kSlots> slotStage{kEmptySlotStage, kEmptySlotStage, kEmptySlotStage, kEmptySlotStage};
  std::array<int32_t, kSlots> slotLevel{};
  std::array<int32_t, kSlots> slotWeapon{};    // row of the weapon table
  std::array<uint32_t, kSlots> slotSeconds{};  // play time; kUnknownPlayTime for an earlier summary
  std::array<SlotCondition, kSlots> slotCondition{};
  std::array<uint8_t, kSlots> slotRefused{};  // refused once since GAME MODE: chosen again, starts anew

  int8_t quitAsked = 0;    // Escape on the attract screen or main menu: "quit?" is shown
  int8_t quitCursor = 1;   // 0 yes, 1 no

  int8_t optionsCursor = 0;  // OPTIONS, on the title or from the pause menu
  int32_t optionsFrames = 0;
  int8_t showingCard = 0;    // the controls card is up (from OPTIONS or a first new game)
  int8_t optionsUnwritten = 0;  // the options changed since options.txt was written

  int32_t keyConfigCursor = 0;
  int8_t keyboardPage = 0;     // KEY CONFIG shows the keyboard's keys
  int8_t keyboardCursor = 0;   // rows 0..13 the keys, then reset and back
  int8_t keyboardCapture = 0;  // 1 waiting for the key of the row under the cursor, 2 for it to be let go
  std::array<int32_t, 3> keyConfigEntered{1, 2, 3};  // the buttons as KEY CONFIG was opened: Escape restores them
  int8_t galleryRow = 0, galleryColumn = 0;
  int32_t viewerFade = 0;
  std::array<int, 42> illustration{};  // at most one loaded at a time; -1 when none

  Notice notice;

  // The player's folders as start-up found them: the errno of a save or
  // settings folder that could not be written, 0 when it could.
  int32_t saveFolderError = 0;
  int32_t settingsFolderError = 0;
  int8_t folderAsked = 0;    // the title asks whether to play on with saving off or to quit
  int8_t folderCursor = 0;   // 0 play on, 1 quit
  int8_t savingOff = 0;      // chosen there: slots are not written
  int8_t gameUnsaved = 0;    // a slot's game was left unsaved: the exit status says so

  FrontState() { illustration.fill(-1); }
};

}  // namespace morvu
