// The on-screen display over the stage: HP and SP with their bars, money,
// level and experience, the figures of the hits she takes, and the fade-in of
// a newly loaded stage.
#pragma once
#include <cstdint>

namespace morvu {

struct Game;

// Colours of the bars.
uint32_t hpBarColour(int32_t HP, int32_t MHP);
// Right edge of a bar that is `width` pixels wide when full.
int barRight(int left, int64_t value, int64_t maximum, int width);

// The rise and sideways drift of her damage figure j at `age`.
int hurtRise(int j, int age);
int hurtDrift(int j, int age);

void drawHeroineDamageNumbers(Game& game);
void drawHpSpMoney(Game& game);
void drawLevelAndExp(Game& game);
void drawStageFadeIn(Game& game);
// The message over play (a sealed way, a seal broken), while its time lasts.
void drawPlayNotice(Game& game);

}  // namespace morvu
