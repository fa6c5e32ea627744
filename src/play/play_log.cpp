/*
 * Adds one frame's heroine and play state to a log row as named columns. These are her position
 * and motion, HP, SP, level and money, the open menu, the attack and skill timers, her statistics
 * and the four worn catalogue rows.
 */
#include "shell/game.h"
#include "shell/state_log.h"

namespace morvu {

void appendPlayColumns(const Game& game, LogRow& row) {
  const Heroine& h = game.heroine;
  const HeroineStats& s = h.stats;
  const DerivedStats& d = h.derived;
  const PlayState& p = game.play;
  // Positions, velocities and skill timers are written as doubles, and flags as ints.
  row.add("x", double(h.x));
  row.add("y", double(h.y));
  row.add("vx", double(h.vx));
  row.add("vy", double(h.vy));
  row.add("airState", int(h.airState));
  row.add("facing", int(h.facing));
  row.add("crouching", int(h.crouching));
  row.add("HP", s.HP);
  row.add("MHP", s.MHP);
  row.add("SP", s.SP);
  row.add("MSP", s.MSP);
  row.add("level", s.level);
  row.add("exp", s.exp);
  row.add("money", s.money);
  row.add("menuState", int(p.menuState));
  row.add("menuCursor", p.menuCursor);
  row.add("frameCounter", p.frameCounter);
  row.add("defeatedBy", p.defeatedBy);

  row.add("weaponLook", h.weaponLook);
  row.add("attacking", int(h.attacking));
  row.add("attackForm", int(h.attackForm));
  row.add("attackStep", int(h.attackStep));
  row.add("attackTime", double(h.attackTime));
  row.add("hitActive", int(h.hitActive));
  row.add("spellActive", int(h.spellActive));
  row.add("spellTime", double(h.spellTime));
  row.add("healActive", int(h.healActive));
  row.add("healTime", h.healTime);
  row.add("blessingPhase", int(h.blessingPhase));
  row.add("blessingTime", h.blessingTime);
  row.add("blessingAge", h.blessingAge);
  row.add("holyPhase", int(h.holyPhase));
  row.add("holyTime", double(h.holyTime));

  row.add("STR", d.STR);
  row.add("AGI", d.AGI);
  // VIT is taken from the base statistics, while STR, AGI, INT, DEX and LUK come from the derived
  // figures.
  row.add("VIT", s.baseVIT);
  row.add("INT", d.INT);
  row.add("DEX", d.DEX);
  row.add("LUK", d.LUK);
  row.add("defTotal", d.defTotal);
  row.add("statPoints", s.statPoints);
  row.add("weapon", s.weapon);
  row.add("armour", s.armour);
  row.add("shield", s.shield);
  row.add("accessory", s.accessory);
}

}  // namespace morvu
