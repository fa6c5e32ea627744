#include "shell/game.h"
#include "shell/state_log.h"

namespace morvu {

void appendPlayColumns(const Game& game, LogRow& row) {
  const Heroine& h = game.heroine;
  const HeroineStats& s = h.stats;
  row.add("x", double(h.x));
  row.add("y", double(h.y));
  row.add("vx", double(h.vx));
  row.add("vy", double(h.vy));
  row.add("airState", int(h.airState));
  row.add("facing", int(h.facing));
  row.add("HP", s.HP);
  row.add("MHP", s.MHP);
  row.add("SP", s.SP);
  row.add("MSP", s.MSP);
  row.add("level", s.level);
  row.add("exp", s.exp);
  row.add("money", s.money);
  row.add("menuState", int(game.play.menuState));
  row.add("frameCounter", game.play.frameCounter);
}

}  // namespace morvu
