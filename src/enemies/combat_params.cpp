#include "enemies/combat_params.h"

namespace morvu {
namespace {

// Charge-up length of a style: the slow, heavy styles glow twice as long.
constexpr int16_t chargeOfStyle(int style) {
  switch (style) {
    case 10: case 11: case 12: case 16: case 17: case 21: case 23: case 28: case 29: case 30: return 256;
    default: return 128;
  }
}

constexpr CombatParams standard(int lift, int flee, int hit, int atk, int interval, int cell, int exp, int money,
                                int style) {
  return {int16_t(lift), int16_t(flee), int16_t(hit),  int16_t(atk), int16_t(interval),
          int16_t(cell), exp,           money,         chargeOfStyle(style)};
}
constexpr CombatParams large(int lift, int flee, int hit, int atk, int interval, int exp, int money, int charge) {
  return {int16_t(lift), int16_t(flee), int16_t(hit), int16_t(atk), int16_t(interval),
          kFixedCell,    exp,           money,        int16_t(charge)};
}
constexpr CombatParams rooted(int lift, int flee, int hit, int atk, int interval, int exp, int money) {
  return {int16_t(lift), int16_t(flee), int16_t(hit), int16_t(atk), int16_t(interval), kFixedCell, exp, money, 0};
}

// By kind number: lift, flee, hit, ATK, interval, [cell,] EXP, money, then the
// style code (standard) or the charge (large).
constexpr std::array<CombatParams, kKindCount> kParams = {{
    large(36, 75, 80, 700, 300, 19000, 5000, 128),            // 0 marsh giant
    large(36, 105, 110, 900, 300, 43000, 13000, 128),         // 1 marsh titan
    standard(6, 10, 5, 60, 270, 12, 17, 3, 12),               // 2 slow larva
    standard(24, 15, 6, 70, 230, 12, 27, 4, 13),              // 3 pond frog
    standard(15, 30, 25, 120, 150, 7, 320, 36, 19),           // 4 roach
    standard(15, 90, 77, 270, 110, 7, 4300, 1300, 25),        // 5 giant roach
    rooted(22, 65, 70, 250, 160, 2400, 500),                  // 6 polyp
    rooted(-10, 30, 20, 270, 230, 700, 85),                   // 7 mandrake
    standard(12, 55, 54, 240, 170, 8, 1400, 210, 21),         // 8 rolling shell
    rooted(22, 95, 115, 430, 180, 31000, 10000),              // 9 anemone
    standard(12, 3, 0, 32, 300, 12, 7, 2, 11),                // 10 blob
    standard(12, 25, 20, 150, 210, 10, 170, 20, 17),          // 11 green blob
    standard(24, 65, 63, 350, 190, 10, 1900, 320, 22),        // 12 toad
    standard(19, 25, 15, 120, 210, 12, 110, 17, 16),          // 13 mushroom
    standard(19, 75, 74, 430, 220, 12, 3100, 700, 23),        // 14 poison mushroom
    standard(4, 40, 30, 68, 150, 8, 70, 11, 15),              // 15 snake
    standard(4, 50, 35, 130, 130, 7, 450, 68, 20),            // 16 viper
    standard(4, 100, 85, 280, 100, 6, 7700, 2500, 26),        // 17 serpent
    rooted(-10, 70, 77, 500, 220, 17700, 3900),               // 18 elder mandrake
    large(54, 85, 85, 600, 230, 24000, 6000, 256),            // 19 golden beetle
    large(50, 25, 40, 220, 250, 700, 100, 256),               // 20 giant blob
    large(70, 30, 40, 240, 230, 1100, 170, 128),              // 21 giant frog
    standard(12, 7, 3, 47, 280, 12, 10, 2, 10),               // 22 mud blob
    standard(19, 15, 23, 160, 250, 12, 230, 24, 18),          // 23 walking tree
    standard(9, 30, 20, 57, 180, 9, 39, 6, 14),               // 24 moon hopper
    standard(19, 102, 100, 530, 240, 9, 21700, 7200, 27),     // 25 elder tree
    standard(9, 60, 50, 199, 138, 8, 1100, 130, 24),          // 26 dusk hopper
    large(41, 65, 65, 410, 190, 7700, 1300, 256),             // 27 giant hopper
    standard(-12, 30, 25, 55, 170, 2, 50, 7, 28),             // 28 buzzer
    standard(-12, 60, 40, 170, 140, 2, 900, 101, 29),         // 29 hornet buzzer
    standard(-12, 125, 125, 390, 110, 2, 43000, 17000, 30),   // 30 queen buzzer
    large(41, 50, 60, 390, 190, 6000, 1000, 256),             // 31 bat lord
    standard(-12, 30, 27, 90, 180, 6, 210, 7, 32),            // 32 cave bat
    standard(-12, 105, 85, 350, 130, 6, 8900, 3700, 33),      // 33 blood bat
    standard(30, 30, 20, 185, 210, 12, 390, 58, 34),          // 34 skeleton
    standard(30, 120, 120, 530, 170, 10, 47000, 23000, 35),   // 35 skeleton knight
    standard(31, 40, 33, 195, 210, 12, 800, 90, 36),          // 36 skeleton archer
    standard(31, 125, 135, 700, 180, 10, 57000, 27000, 37),   // 37 skeleton marksman
    large(49, 125, 145, 900, 180, 300000, 200000, 128),       // 38 skeleton lord
    standard(9, 80, 82, 290, 130, 9, 3900, 1100, 14),         // 39 grey wolf
    standard(9, 130, 140, 500, 120, 7, 70000, 32000, 14),     // 40 dire wolf
    large(28, 135, 160, 900, 130, 300000, 200000, 128),       // 41 wolf lord
}};

}  // namespace

const CombatParams& combatParams(int kind) { return kParams[size_t(kind)]; }

}  // namespace morvu
