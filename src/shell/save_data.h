// The four save slots and their summaries in the save folder. A slot holds her
// numbers, equipment, money, difficulty and the stage and entry where play
// resumes; a summary (stage and level) is written beside it for the slot list.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "play/heroine.h"

namespace morvu {

struct Game;

// A slot file: the numbers, equipment and entry (kSlotCoreSize bytes, the
// whole file of earlier versions, which still loads with no progress), then
// the progress block: bosses beaten (8 bytes), chests and shortcuts opened (4 each).
constexpr size_t kSlotCoreSize = 87;
constexpr size_t kSlotProgressSize = 16;
constexpr size_t kSlotFileSize = kSlotCoreSize + kSlotProgressSize;
// A slot's summary for the slot list: stage (1 byte), level, then weapon and
// play time in seconds (4 bytes each); earlier summaries end after the level.
constexpr size_t kSummaryFileSize = 13;
constexpr size_t kOldSummaryFileSize = 5;
constexpr uint32_t kUnknownPlayTime = 0xFFFFFFFF;  // a summary from before play time was kept
// Where a slot saved after the ending resumes: a number without stage content.
constexpr int8_t kAfterEndingStage = 43;

// The fields of a slot file in file order.
struct SlotRecord {
  int8_t stageId = 1;
  int32_t HP = 0, MHP = 0, SP = 0, MSP = 0;
  int32_t baseAGI = 1, baseSTR = 1, baseINT = 1, baseDEX = 1, baseVIT = 1, baseLUK = 1;
  int32_t level = 1, exp = 0, statPoints = 0;
  int32_t entryCameraX = 0, entryY = 0, entryScreenX = 0;
  int32_t money = 0;
  int32_t weapon = 0, armour = 0, shield = 0, accessory = 0;
  int8_t difficulty = 2;
  int8_t slot = 0;
  Progress progress;
  bool operator==(const SlotRecord&) const = default;
};

std::array<uint8_t, kSlotFileSize> encodeSlot(const SlotRecord& r);
// Reads a slot file's bytes as slot `slot` (0..3): a whole file, or one of the
// earlier length without the progress block. Returns nullptr when they hold a usable save, else why they were refused (short, long, values no
// game of ours writes, another slot's file); `out` is then untouched.
const char* decodeSlot(const uint8_t* data, size_t size, int slot, SlotRecord& out);

SlotRecord slotOfGame(const Game& game);
// Puts a slot into play: numbers, equipment, difficulty, stage and entry.
// A stage without content (the one after the ending) resumes at the town entry.
void applySlot(Game& game, const SlotRecord& r, int slot);

// Writes the slot of front.currentSlot, then its summary; a good slot file
// it replaces is kept as fileN.dat.bak. Nothing for a game not tied to a slot. False, with a notice for the player, when it failed;
// the previous files are then left as they were.
bool saveSlot(Game& game);
// Loads slot `slot` into the game. False, with a notice, when the file is
// missing or refused; the game is then untouched.
bool loadSlot(Game& game, int slot);
// Fills the slot list's stage, level and condition of the four slots.
void readSlotSummaries(Game& game);

// Moves a damaged slot file aside as fileN.dat.bad (replacing an older one),
// so a new game can take the slot without destroying what was there. True
// when nothing is left in the way; a failure is told to the player.
bool setAsideDamagedSlot(Game& game, int slot);

// True when slot `slot` has a usable backup (fileN.dat.bak: the slot as it
// was before its last save).
bool slotHasBackup(Game& game, int slot);
// Puts the backup back in place of a damaged slot file, which is moved aside
// as fileN.dat.bad; the backup itself stays. True when the slot file is now
// the backup; a failure is told to the player.
bool restoreSlotBackup(Game& game, int slot);

// Sets the notice line the title shows (also reported on the error stream).
void tellPlayer(Game& game, const char* text);

}  // namespace morvu
