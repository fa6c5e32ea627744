// A flat stage with the heroine standing at screen x 320 and enemies placed
// by hand around her, for the combat exchange's tests.
#pragma once
#include "enemies/enemy_passes.h"
#include "play/play_fixture.h"
#include "shell/game.h"

namespace morvu::test {

class CombatTest : public PlayTest {
 protected:
  CombatTest() {
    // Her own hits never miss and never provoke a critical by accident of her numbers.
    hero().derived.DEX = 300;
    hero().stats.HP = hero().stats.MHP = 1000000;
  }
  EnemySlot& slot(int kind, int j = 0) { return g().enemies.groups[size_t(kind)].slots[size_t(j)]; }

  // An active enemy whose box centre is (dx, dy) from hers on the screen.
  EnemySlot& place(int kind, float dx, float dy, int j = 0) {
    EnemySlot& s = slot(kind, j);
    s = EnemySlot{};
    s.state = SlotActive;
    s.x = g().world.cameraX + hero().x + dx;
    s.y = hero().y + dy;
    s.hp = 1000000;
    s.speed = -1;
    return s;
  }
  // Her swing's window opening this frame.
  void swing(int8_t form, int8_t facing = 0) {
    hero().attackForm = form;
    hero().facing = facing;
    hero().hitActive = 1;
    hero().hitActivePrev = 0;
  }
  int hitsTaken(int kind, int j = 0) { return slot(kind, j).popupNext; }
  // One combat frame for a group: the frame counter, the exchange, the numbers.
  void combatFrame(int kind) {
    g().play.frameCounter += 1;
    exchangeCombatForGroup(g(), kind);
    drawEnemyDamageNumbers(g());
  }
};

}  // namespace morvu::test
