#include "shell/save_data.h"

#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <string>

#include "platform/byte_io.h"
#include "platform/platform.h"
#include "play/items.h"
#include "play/stats.h"
#include "shell/game.h"
#include "shell/settings_files.h"
#include "shell/texts.h"
#include "world/stage.h"
#include "world/stage_catalogue.h"

namespace morvu {
namespace {

// Field order of the slot file after its first byte (the stage), as members.
constexpr int32_t SlotRecord::* kWordFields[] = {
    &SlotRecord::HP,           &SlotRecord::MHP,     &SlotRecord::SP,          &SlotRecord::MSP,
    &SlotRecord::baseAGI,      &SlotRecord::baseSTR, &SlotRecord::baseINT,     &SlotRecord::baseDEX,
    &SlotRecord::baseVIT,      &SlotRecord::baseLUK, &SlotRecord::level,       &SlotRecord::exp,
    &SlotRecord::statPoints,   &SlotRecord::entryCameraX, &SlotRecord::entryY, &SlotRecord::entryScreenX,
    &SlotRecord::money,        &SlotRecord::weapon,  &SlotRecord::armour,      &SlotRecord::shield,
    &SlotRecord::accessory};
static_assert(1 + 4 * std::size(kWordFields) + 2 == kSlotCoreSize);
constexpr int kKinds = 42;  // bosses beaten hold one bit per kind number

void putWord(uint8_t* at, int32_t v) { wr32(at, uint32_t(v)); }
int32_t getWord(const uint8_t* at) { return int32_t(rd32(at)); }

bool within(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Stages a game can be saved in: every number an exit or a door of the stage
// catalogue leads to (the regions beyond the town included), and the stage
// after the ending.
constexpr int kLastReachableStage = 72;
static_assert(kAfterEndingStage <= kLastReachableStage);
bool savableStage(int stage) { return within(stage, 1, kLastReachableStage); }

constexpr int32_t kMaxEntryOffset = 20000;  // view offset and positions of an entry

// Every field is held to what play can produce, so that a slot saved from any
// moment of a game loads back and nothing else gets into play.
const char* checkRecord(const SlotRecord& r, int slot) {
  if (r.slot != slot) return "it belongs to another slot";
  if (!savableStage(r.stageId)) return "its stage number is unknown";
  if (!within(r.level, 1, kMaxLevel)) return "its level is out of range";
  if (!within(r.difficulty, 0, 4)) return "its difficulty is out of range";
  HeroineStats s;
  s.baseAGI = r.baseAGI;
  s.baseSTR = r.baseSTR;
  s.baseINT = r.baseINT;
  s.baseDEX = r.baseDEX;
  s.baseVIT = r.baseVIT;
  s.baseLUK = r.baseLUK;
  s.level = r.level;
  s.statPoints = r.statPoints;
  s.difficulty = r.difficulty;
  s.progress = r.progress;  // the chests opened raise the maxima
  // Points and statistics first: the maxima below are computed from them.
  if (!pointsAccountedFor(s)) return "its statistics or points are more than its level gives";
  // The maxima are recomputed only now and then, so they may lag behind her
  // level and items, but never pass what the best items would give.
  if (!within(r.MHP, 1, highestMaxHP(s)) || !within(r.HP, 1, r.MHP) || !within(r.MSP, 0, highestMaxSP(s)) ||
      !within(r.SP, 0, r.MSP))
    return "its HP or SP are out of range";
  // Play holds experience and money at the largest int32 and never below 0;
  // at the top level experience keeps gathering without a level-up.
  if (r.exp < 0 || r.money < 0) return "its experience or money are out of range";
  if (!within(r.weapon, 0, kWeaponRows - 1) || !within(r.armour, 0, kArmourRows - 1) ||
      !within(r.shield, 0, kShieldRows - 1) || !within(r.accessory, 0, kAccessoryRows - 1))
    return "its equipment is unknown";
  for (int32_t v : {r.entryCameraX, r.entryY, r.entryScreenX})
    if (!within(v, -kMaxEntryOffset, kMaxEntryOffset)) return "its entry position is out of range";
  return nullptr;
}

// Game paths of slot n's files.
std::string slotPath(int slot) { return "savedata\\file" + std::to_string(slot + 1) + ".dat"; }
std::string summaryPath(int slot) { return "savedata\\start" + std::to_string(slot + 1) + ".dat"; }
// The slot file as it was before the last save that replaced it.
std::string backupPath(int slot) { return slotPath(slot) + ".bak"; }

// Reads and checks slot `slot`; nullptr on success, else the reason.
const char* readSlotFile(Game& game, int slot, SlotRecord& out, bool* missing = nullptr) {
  uint8_t bytes[kSlotFileSize + 1];
  long n = readUpTo(game.dx, slotPath(slot).c_str(), bytes, sizeof bytes);
  if (missing) *missing = n < 0;
  if (n < 0) return "it is missing";
  return decodeSlot(bytes, size_t(n), slot, out);
}

// Reads and checks the backup of slot `slot`; nullptr on success, else the reason.
const char* readBackupFile(Game& game, int slot, SlotRecord& out) {
  uint8_t bytes[kSlotFileSize + 1];
  long n = readUpTo(game.dx, backupPath(slot).c_str(), bytes, sizeof bytes);
  if (n < 0) return "it is missing";
  return decodeSlot(bytes, size_t(n), slot, out);
}

void tellRefused(Game& game, int slot, const char* reason) {
  char text[kNoticeBytes];
  SlotRecord backup;
  if (!readBackupFile(game, slot, backup))
    std::snprintf(text, sizeof text, tr(game, Txt::MsgSlotRefusedBackup), slot + 1, trEnglish(game, reason),
                  int(backup.level), slot + 1);
  else
    std::snprintf(text, sizeof text, tr(game, Txt::MsgSlotRefused), slot + 1, trEnglish(game, reason), slot + 1);
  tellPlayer(game, text);
}

// `seconds` of play, or kUnknownPlayTime.
void writeSummary(Game& game, int slot, const SlotRecord& r, uint32_t seconds) {
  uint8_t summary[kSummaryFileSize];
  summary[0] = uint8_t(r.stageId);
  putWord(&summary[1], r.level);
  putWord(&summary[5], r.weapon);
  wr32(&summary[9], seconds);
  // A lost summary costs nothing: the slot list checks it against the slot file.
  writeGameFile(game.dx, summaryPath(slot).c_str(), summary, sizeof summary);
}

}  // namespace

std::array<uint8_t, kSlotFileSize> encodeSlot(const SlotRecord& r) {
  std::array<uint8_t, kSlotFileSize> b{};
  b[0] = uint8_t(r.stageId);
  size_t at = 1;
  for (auto field : kWordFields) {
    putWord(&b[at], r.*field);
    at += 4;
  }
  b[at++] = uint8_t(r.difficulty);
  b[at++] = uint8_t(r.slot);
  wr32(&b[at], uint32_t(r.progress.bossesBeaten));
  wr32(&b[at + 4], uint32_t(r.progress.bossesBeaten >> 32));
  wr32(&b[at + 8], r.progress.chestsOpened);
  wr32(&b[at + 12], r.progress.shortcutsOpened);
  return b;
}

const char* decodeSlot(const uint8_t* data, size_t size, int slot, SlotRecord& out) {
  if (size < kSlotCoreSize || (size > kSlotCoreSize && size < kSlotFileSize)) return "it is too short";
  if (size > kSlotFileSize) return "it is longer than a save file";
  SlotRecord r;
  r.stageId = int8_t(data[0]);
  size_t at = 1;
  for (auto field : kWordFields) {
    r.*field = getWord(&data[at]);
    at += 4;
  }
  r.difficulty = int8_t(data[at++]);
  r.slot = int8_t(data[at++]);
  if (size == kSlotFileSize) {
    r.progress.bossesBeaten = uint64_t(rd32(&data[at])) | uint64_t(rd32(&data[at + 4])) << 32;
    r.progress.chestsOpened = rd32(&data[at + 8]);
    r.progress.shortcutsOpened = rd32(&data[at + 12]);
    if (r.progress.bossesBeaten >> kKinds) return "its progress is out of range";
  }
  if (const char* why = checkRecord(r, slot)) return why;
  out = r;
  return nullptr;
}

SlotRecord slotOfGame(const Game& game) {
  const HeroineStats& s = game.heroine.stats;
  const WorldState& w = game.world;
  SlotRecord r;
  r.stageId = w.stageId;
  r.HP = s.HP;
  r.MHP = s.MHP;
  r.SP = s.SP;
  r.MSP = s.MSP;
  r.baseAGI = s.baseAGI;
  r.baseSTR = s.baseSTR;
  r.baseINT = s.baseINT;
  r.baseDEX = s.baseDEX;
  r.baseVIT = s.baseVIT;
  r.baseLUK = s.baseLUK;
  r.level = s.level;
  r.exp = s.exp;
  r.statPoints = s.statPoints;
  r.entryCameraX = w.entryCameraX;
  r.entryY = w.entryY;
  r.entryScreenX = w.entryScreenX;
  r.money = s.money;
  r.weapon = s.weapon;
  r.armour = s.armour;
  r.shield = s.shield;
  r.accessory = s.accessory;
  r.difficulty = s.difficulty;
  r.progress = s.progress;
  r.slot = game.front.currentSlot;
  return r;
}

void applySlot(Game& game, const SlotRecord& r, int slot) {
  HeroineStats& s = game.heroine.stats;
  s.HP = r.HP;
  s.MHP = r.MHP;
  s.SP = r.SP;
  s.MSP = r.MSP;
  s.baseAGI = r.baseAGI;
  s.baseSTR = r.baseSTR;
  s.baseINT = r.baseINT;
  s.baseDEX = r.baseDEX;
  s.baseVIT = r.baseVIT;
  s.baseLUK = r.baseLUK;
  s.level = r.level;
  s.exp = r.exp;
  s.statPoints = r.statPoints;
  s.money = r.money;
  s.weapon = r.weapon;
  s.armour = r.armour;
  s.shield = r.shield;
  s.accessory = r.accessory;
  s.difficulty = r.difficulty;
  s.progress = r.progress;
  game.front.currentSlot = int8_t(slot);
  game.world.stageId = r.stageId;
  setPendingEntry(game, r.entryCameraX, r.entryY, r.entryScreenX);
}

bool saveSlot(Game& game) {
  int slot = game.front.currentSlot;
  if (slot < 0 || slot >= kSlots) return true;
  SlotRecord r = slotOfGame(game);
  auto bytes = encodeSlot(r);
  std::string path = slotPath(slot);
  // The save being replaced stays as the backup, if it is a good one: should
  // the new file ever be damaged, the slot list offers it.
  {
    uint8_t previous[kSlotFileSize + 1];
    long n = readUpTo(game.dx, path.c_str(), previous, sizeof previous);
    SlotRecord old;
    if (n > 0 && !decodeSlot(previous, size_t(n), slot, old))
      writeGameFile(game.dx, backupPath(slot).c_str(), previous, size_t(n));
  }
  if (!writeGameFile(game.dx, path.c_str(), bytes.data(), bytes.size())) {
    char text[kNoticeBytes];
    std::snprintf(text, sizeof text, tr(game, Txt::MsgSlotNotSaved), slot + 1);
    tellPlayer(game, text);
    return false;
  }
  writeSummary(game, slot, r, game.play.playFrames / kPlayFramesPerSecond);
  return true;
}

bool loadSlot(Game& game, int slot) {
  if (slot < 0 || slot >= kSlots) return false;
  SlotRecord r;
  if (const char* why = readSlotFile(game, slot, r)) {
    tellRefused(game, slot, why);
    return false;
  }
  applySlot(game, r, slot);
  return true;
}

bool setAsideDamagedSlot(Game& game, int slot) {
  const std::string path = game.dx.hostPath(slotPath(slot).c_str());
  if (path.empty()) return false;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    std::fclose(f);
  } else {
    return true;  // nothing there to keep
  }
  if (std::rename(path.c_str(), (path + ".bad").c_str()) == 0) return true;
  char text[kNoticeBytes];
  std::snprintf(text, sizeof text, tr(game, Txt::MsgSlotNotMovedAside), slot + 1);
  tellPlayer(game, text);
  return false;
}

bool slotHasBackup(Game& game, int slot) {
  SlotRecord r;
  return slot >= 0 && slot < kSlots && !readBackupFile(game, slot, r);
}

bool restoreSlotBackup(Game& game, int slot) {
  if (slot < 0 || slot >= kSlots) return false;
  uint8_t bytes[kSlotFileSize + 1];
  long n = readUpTo(game.dx, backupPath(slot).c_str(), bytes, sizeof bytes);
  SlotRecord r;
  if (n < 0 || decodeSlot(bytes, size_t(n), slot, r)) return false;
  if (!setAsideDamagedSlot(game, slot)) return false;
  if (!writeGameFile(game.dx, slotPath(slot).c_str(), bytes, size_t(n))) {
    char text[160];
    std::snprintf(text, sizeof text, "The backup of savedata/file%d.dat could not be put back; it is kept as it is.",
                  slot + 1);
    tellPlayer(game, text);
    return false;
  }
  // The backup's own play time was not kept: the damaged slot's summary is the nearest there is.
  writeSummary(game, slot, r, game.front.slotSeconds[size_t(slot)]);
  return true;
}

void readSlotSummaries(Game& game) {
  FrontState& f = game.front;
  f.slotRefused.fill(0);
  for (int n = 0; n < kSlots; ++n) {
    uint8_t summary[kSummaryFileSize + 1];
    long got = readUpTo(game.dx, summaryPath(n).c_str(), summary, sizeof summary);
    const bool whole = got == long(kSummaryFileSize) || got == long(kOldSummaryFileSize);
    bool summaryNamesUse = whole && int8_t(summary[0]) != kEmptySlotStage;
    bool slotMissing = false;
    SlotRecord r;
    const char* why = readSlotFile(game, n, r, &slotMissing);
    size_t i = size_t(n);
    f.slotStage[i] = kEmptySlotStage;
    f.slotLevel[i] = 0;
    f.slotWeapon[i] = 0;
    f.slotSeconds[i] = got == long(kSummaryFileSize) ? rd32(&summary[9]) : kUnknownPlayTime;
    if (!why) {
      // The slot file decides; its summary may be stale after a failed write.
      f.slotCondition[i] = SlotCondition::Used;
      f.slotStage[i] = r.stageId;
      f.slotLevel[i] = r.level;
      f.slotWeapon[i] = r.weapon;
    } else if (slotMissing && !summaryNamesUse) {
      f.slotCondition[i] = SlotCondition::Empty;
    } else if (whole && !summaryNamesUse) {
      // Marked empty: a new game may be saved over whatever is left there.
      f.slotCondition[i] = SlotCondition::Empty;
    } else {
      f.slotCondition[i] = SlotCondition::Damaged;
    }
  }
}

void tellPlayer(Game& game, const char* text) {
  std::snprintf(game.front.notice.text.data(), game.front.notice.text.size(), "%s", text);
  game.dx.reportProblem(text);
}

}  // namespace morvu
