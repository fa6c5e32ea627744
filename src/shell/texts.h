// The texts the game shows in its own font, in Japanese and English. Words
// drawn with the picture letters (capitals and digits) are the same in both.
#pragma once
#include <cstdint>

#include "shell/options.h"

namespace morvu {

struct Game;

enum class Txt : uint16_t {
  // KEY CONFIG
  KeyCancelAttack, KeyConfirmJump, KeySkill, KeyReset, KeyDone,
  KeyPad,        // "%s" the pad's name of a button
  KeyKeyboard,   // the keyboard part of a button's name, "%s KEY"
  KeyNoKey,      // a button with no key
  KeyMoves,      // the heading of the direction rows
  KeyDown, KeyLeft, KeyRight, KeyUp, KeyMenuKeys, KeyButton, KeyPressAKey,
  // the equipment panel
  PanelEquipment, PanelWeapon, PanelArmour, PanelShield, PanelAccessory,
  // the shop
  ShopMaces, ShopArmour, ShopShields, ShopAccessories, ShopBooks, ShopClaws,
  ShopStatusRise, ShopPrice, ShopTradeIn, ShopBuyThis, ShopPay, ShopYesNo, ShopYes, ShopNo, ShopTooPoor,
  // chests, and the secrets found per region on the status screen
  ChestMoney, ChestMaxHP, ChestMaxSP, StatusSecrets, SecretsFields, SecretsUnderground, SecretsCoast, SecretsSnowfields,
  ShopLoses,     // "%s" the bonuses of the worn item given up
  ShopNoChange,  // "%d" Ruma of a trade-in worth more than the new item, not paid back
  // messages on the title
  MsgConfigNotSaved, MsgGalleryNotSaved, MsgOptionsNotSaved, MsgSlotNotSaved, MsgSlotRefused, MsgSlotRefusedBackup, MsgSlotNotMovedAside,
  // OPTIONS
  OptTitle, OptMusic, OptEffects, OptScale, OptFullscreen, OptVsync, OptBackground, OptLanguage, OptControls,
  OptBack, OptFit, OptOn, OptOff, OptLanguageName,
  // the controls card
  CardTitle, CardWalk, CardJump, CardAttack, CardLunge, CardAirStrike, CardShop, CardHeal, CardBlessing,
  CardHolyLight, CardRest, CardPause, CardClose,
  // the attract screen
  AttractPress, AttractOr,
  // messages in play: sealed ways, a seal broken, the lesson of the lords
  PlaySealedArenas, PlaySealedLord, PlaySealedDoor, PlaySealBroken, PlayBossLesson,
  // why a save slot was refused (the English is what the slot check returns)
  WhyOtherSlot, WhyStage, WhyLevel, WhyHpSp, WhyStatistics, WhyExpMoney, WhyEquipment, WhyDifficulty, WhyEntry,
  WhyMissing, WhyShort, WhyLong, WhyProgress,
  // the pause menu: its questions, the goal and the map
  PauseAskTown, PauseAskExit, PauseGoal, PauseMapNext, PauseMapStages, PauseMapLords, PauseMapBack,
  GoalBatLord, GoalCryptLord, GoalMandrake, GoalMarshGiant, GoalSkeletonLord, GoalWolfLord, GoalEndingDoor,
  RegionFields, RegionUnderground, RegionCoast, RegionSnowfields,
  WayFields, WayUnderground, WayCoast, WaySnowfields, ForTheStrong,
  // the slot list's line under a used slot: region, stage, weapon, then play time
  SlotPlace, SlotPlayTime,
  StatusCost,  // over the status screen's column of what a row costs
  kCount
};

struct TextPair {
  const char* ja;
  const char* en;
};

const char* text(Language language, Txt id);
// In the language the player chose.
const char* tr(const Game& game, Txt id);
// A text of the table given in English, in the player's language; text not
// in the table comes back as it is.
const char* trEnglish(const Game& game, const char* english);

// Every text of the table, for checks that all of them can be drawn.
const TextPair* allTexts(int& count);

}  // namespace morvu
