#include "player.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "enemies/combat_params.h"
#include "enemies/enemy_groups.h"
#include "play/heroine_attack.h"
#include "play/items.h"
#include "play/shop.h"
#include "play/stats.h"
#include "session.h"
#include "shell/game.h"
#include "shell/pad.h"
#include "world/tile_map.h"

namespace morvu {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStatusExitRow = 6;
constexpr int kStyles = 3;
constexpr long kCheckpointEvery = 2500;  // play frames between checkpoints inside a stage
constexpr long kStuckFrames = 1500;      // play frames without progress: back off and try again
// A gallery run past its grinding gives up on a stage (and ends there, keeping
// what the gallery holds by then) after this many defeats or pad samples in one visit.
constexpr int kGalleryDefeatsPerVisit = 14;
constexpr long kGallerySamplesPerVisit = 200000;
// Any run: half an hour of play in one stage without leaving it is a loop
// (even while grinding, where a pass lasts a few minutes).
constexpr long kSamplesPerVisit = 360000;
constexpr int kWidePit = 7;  // cells of a pit wider than a leap

// Exit codes of a stretch's process.
// kExitOver: the run ended short of its goal past any help from a retry (out
// of samples): every checkpoint above passes it up instead of trying again.
constexpr int kExitDone = 0, kExitFailed = 1, kExitOver = 2;

struct Goal {
  enum Kind { None, Left, Right, LadderUp, LadderDown, Door } kind = None;
  float x = 0;
};

class Player {
 public:
  Player(const PlayerOptions& o, std::string outcomeFile)
      : opt_(o), outcomeFile_(std::move(outcomeFile)), started_(Clock::now()), random_(o.seed) {
    for (size_t i = 0; i < o.grindLevel.size(); ++i)
      if (o.grindLevel[i] > 0) searchFrom_ = i + 1;
  }

  ScriptInput decide(Game& g, long sample);

 private:
  // ---- the search ----
  void checkpoint(Game& g);
  [[noreturn]] void failStretch();
  [[noreturn]] void finish();
  // The search begins past the route's last grinding stage: grinding goes
  // well enough as it comes, and the time is kept for the way on.
  bool searching() const {
    if (routeIndex_ < searchFrom_ || !searchStarted_) return false;
    return std::chrono::duration<double>(Clock::now() - searchStart_).count() < opt_.searchMinutes * 60;
  }
  unsigned roll(unsigned n) {
    random_ = random_ * 1103515245u + 12345u;
    return (random_ >> 16) % n;
  }

  // ---- the screens ----
  uint32_t title(Game& g);
  uint32_t play(Game& g);
  uint32_t statusScreen(Game& g);
  uint32_t walk(Game& g, uint32_t& pad);
  uint32_t fight(Game& g, bool& busy);
  bool rest(Game& g);
  double hitChance(const Game& g, int kind) const;
  bool enemyWithin(const Game& g, float range) const;
  bool stageEmpty(const Game& g) const;
  int dexWanted(const Game& g) const;
  void enterStage(Game& g);
  Goal goalOf(const Game& g, int next) const;
  float herX(const Game& g) const;
  bool solidAt(const Game& g, float x, float y) const;
  float ladderNear(const Game& g) const;
  bool pitAhead(const Game& g, float x, float dir) const;
  int pitWidth(const Game& g, float x, float dir, int fromRow = -1) const;
  float floorBeyondPit(const Game& g, float x, float dir) const;
  bool galleryTarget(const Game& g, float& x, int* kindOut = nullptr) const;
  // A gallery run with a kind near by (within a screen) that has yet to beat
  // her: no healing, resting, blessing or holy light until it has. Farther
  // off she looks after herself, so that she meets it with the others beaten.
  bool wantsDefeat(const Game& g) const {
    float x = 0;
    return galleryTarget(g, x) && std::fabs(x - herX(g)) < 640;
  }
  struct Purchase { int spot = -1, category = 0, row = 0; };
  Purchase bestPurchase(const Game& g, int onlySpot) const;
  uint32_t shop(Game& g);
  int levelWanted(size_t index) const {
    return index < opt_.grindLevel.size() ? opt_.grindLevel[index] : 0;
  }

  // Alternates a button with a released frame so that every press is a new one.
  uint32_t tap(uint32_t bits) {
    if (lastPad_ != 0) return 0;
    return bits;
  }

  PlayerOptions opt_;
  std::string outcomeFile_;
  Clock::time_point started_, searchStart_;
  size_t searchFrom_ = 0;
  bool searchStarted_ = false;
  unsigned random_;
  PlayerOutcome out_;
  uint32_t lastPad_ = 0;
  bool child_ = false;  // a stretch tried in a forked process: its failure is retried by the parent

  // Route progress.
  size_t routeIndex_ = 0;  // index of the stage she is in
  int stage_ = 0;
  Goal goal_, routeGoal_;
  bool playSeen_ = false, endingSeen_ = false;
  long afterEnding_ = 0;

  // Stretch bookkeeping.
  int attempt_ = 0;
  int stretchDefeats_ = 0, stretchPits_ = 0;
  long lastCheckpointFrame_ = 0;
  float bestDistance_ = 1e9f;
  long lastProgressFrame_ = 0;
  long waitFrames_ = 0;

  // Movement.
  int jumpHeld_ = 0;
  int jumpHold_ = 90;
  bool climbing_ = false;
  // Come up a ladder from the stage below: up it until she stands on its top
  // (letting go would drop her back out of the bottom of the stage).
  bool climbOut_ = false;
  // A ladder up to take when the way on is blocked at a pit's edge: its x, and whether she is on it.
  float detourX_ = -1;
  bool detourClimbing_ = false;
  int holdSkill_ = 0;
  float lastY_ = 0;
  int lastHp_ = 0;
  Screen lastScreen_ = Screen::Loading;
  int reachBonus_ = 0;
  // How far before a pit's edge her next leap takes off: varied when a leap
  // keeps failing, and only for that one leap (an early take-off everywhere
  // drops her short of every wide pit).
  int takeOff_ = 0;
  std::array<uint8_t, kKindCount> skippedKind_{};
  // A gallery run's time spent on the kind it is after: in all, and waiting
  // beside it (a weak kind takes long to beat her; one out of reach never comes).
  long meetingFrames_ = 0, waitingFrames_ = 0;
  bool givenUp_ = false;  // beaten too often in this visit: on without the kinds still wanted
  int busyFrames_ = 0, ignoreFights_ = 0, backOff_ = 0, stuckTimes_ = 0;
  // Grinding: sweeping the stage to its far end first, or heading back into the grinding stage.
  bool sweeping_ = false, returning_ = false;
  float sweepX_ = 0;
  // Crouching to get HP and SP back: after a hard fight, and in a stage
  // without enemies before she goes on.
  bool resting_ = false;
  int restHP_ = 0;        // HP when the rest began, or at its last check
  long noRestUntil_ = 0;  // hurt while resting: no rest in that place for a while
};

float Player::herX(const Game& g) const { return g.world.cameraX + g.heroine.x; }

// The nearest ladder within reach that leads up from her floor: the x of its column.
float Player::ladderNear(const Game& g) const {
  float x = herX(g);
  int feetRow = int((g.heroine.y + kHeroineHeight / 2 + 4) / kCellSize);
  float best = -1, bestD = 480;
  for (int c = 0; c < kMapColumns; ++c) {
    float cx = c * kCellSize + kCellSize / 2.0f;
    if (std::fabs(cx - x) >= bestD) continue;
    int8_t above = feetRow - 1 >= 0 && feetRow - 1 < kMapRows ? g.world.map.at(c, feetRow - 1) : 0;
    if (above != CellLadder && above != CellLadderTop) continue;
    best = cx, bestD = std::fabs(cx - x);
  }
  return best;
}

bool Player::solidAt(const Game& g, float x, float y) const {
  int c = int(std::floor(x / kCellSize)), r = int(std::floor(y / kCellSize));
  if (c < 0 || c >= kMapColumns || r < 0 || r >= kMapRows) return false;
  return g.world.map.at(c, r) == CellSolid;
}

// A ledge to leap from in the column at stage x (going in direction dir): no
// floor at all below her feet, or floor only three rows and more below with a
// pit too wide to leap close beyond it (the way on is then a platform across,
// not the ground under it). Other lower ground she walks down to: a leap from
// the ledge can carry her over that ground into the pit beyond.
bool Player::pitAhead(const Game& g, float x, float dir) const {
  int c = int(std::floor(x / kCellSize));
  if (c < 0 || c >= kMapColumns) return false;
  int feetRow = int((g.heroine.y + kHeroineHeight / 2 + 4) / kCellSize);
  int floorRow = kMapRows;
  for (int r = std::max(0, feetRow); r < kMapRows && floorRow == kMapRows; ++r) {
    int8_t cell = g.world.map.at(c, r);
    if (cell == CellSolid || cell == CellLadderTop) floorRow = r;
  }
  if (floorRow == kMapRows) return true;
  if (floorRow - feetRow < 3) return false;
  const int step = dir > 0 ? 1 : -1;
  for (int i = 1; i <= 8; ++i) {
    const int col = c + i * step;
    if (col < 0 || col >= kMapColumns) break;
    const float colX = col * kCellSize + kCellSize / 2.0f;
    // Measured at the lower ground: a stepping stone over the pit does not make it narrower.
    const int width = pitWidth(g, colX, dir, floorRow);
    if (width > 0) return width >= kWidePit;
  }
  return false;
}

// Columns in a row without any floor below her feet (or below fromRow), from
// stage x on in direction dir (up to 12): how wide the pit is.
int Player::pitWidth(const Game& g, float x, float dir, int fromRow) const {
  int c = int(std::floor(x / kCellSize));
  const int feetRow = fromRow >= 0 ? fromRow : int((g.heroine.y + kHeroineHeight / 2 + 4) / kCellSize);
  int width = 0;
  for (; width < 12 && c >= 0 && c < kMapColumns; ++width, c += dir > 0 ? 1 : -1) {
    bool floor = false;
    for (int r = std::max(0, feetRow); r < kMapRows && !floor; ++r) {
      int8_t cell = g.world.map.at(c, r);
      floor = cell == CellSolid || cell == CellLadderTop;
    }
    if (floor) break;
  }
  return width;
}

// How far from stage x the floor on the other side of the first pit ahead
// begins (its nearest edge); very far when there is none within a screen.
float Player::floorBeyondPit(const Game& g, float x, float dir) const {
  const float front = kHeroineWidth / 2 + 4;
  bool inPit = false;
  for (float d = front; d < 480; d += kCellSize / 2.0f) {
    float at = x + dir * d;
    int c = int(std::floor(at / kCellSize));
    if (c < 0 || c >= kMapColumns) break;
    bool gap = pitAhead(g, at, dir);
    if (gap) inPit = true;
    if (inPit && !gap) {
      float edge = dir > 0 ? float(c * kCellSize) : float((c + 1) * kCellSize);
      return std::fabs(edge - x);
    }
  }
  return 1e9f;
}

// In a gallery run: the nearest enemy in the stage of a kind the gallery lacks.
bool Player::galleryTarget(const Game& g, float& x, int* kindOut) const {
  // Not on a grinding trip out of the stage and straight back: those kinds
  // are met when the route comes to them.
  if (!opt_.gallery || returning_) return false;
  float best = 1e9f;
  for (int k = 0; k < kKindCount; ++k) {
    if (g.galleryFlags[size_t(k)] || skippedKind_[size_t(k)]) continue;
    for (const EnemySlot& e : g.enemies.groups[size_t(k)].slots) {
      if (e.state != SlotActive && e.state != SlotPlaced) continue;
      if (e.y > 480 || e.y < -200) continue;  // fell out of the stage
      float d = std::fabs(e.x - herX(g));
      if (d < best) {
        best = d, x = e.x;
        if (kindOut) *kindOut = k;
      }
    }
  }
  return best < 1e9f;
}

// The best upgrade she can afford at the town's counters: armour and shield
// first (what she lacks most is staying power), then her weapon, then an
// accessory; within a category the strongest item.
Player::Purchase Player::bestPurchase(const Game& g, int onlySpot) const {
  const HeroineStats& s = g.heroine.stats;
  const int weaponCategory = opt_.style == 1 ? 4 : opt_.style == 2 ? 5 : 0;
  const int order[] = {1, 2, weaponCategory, 3};
  for (int category : order) {
    Purchase best;
    int bestValue = 0;
    for (int spot = 0; spot < kServiceSpots; ++spot) {
      if (!g.world.spots[size_t(spot)].active || (onlySpot >= 0 && spot != onlySpot)) continue;
      ShopList list = shopList(category, spot);
      int worn = wornRow(s, list.table);
      // Judged by what she would be wearing it (ATK and DEF as the status
      // shows them), not by the catalogue's raw numbers: a weapon's power
      // counts for less than a bonus to DEX for a clumsy hand, and the reverse.
      auto valueOf = [&](int item) {
        const ItemRecord& it = itemRecord(list.table, item);
        Figures f = shopPreview(g.heroine, list.table, item);
        return f.atk + f.def + it.mhp / 4 + 2 * it.agi;
      };
      int nowValue = valueOf(worn);
      for (int row = 0; row < list.count; ++row) {
        int value = valueOf(list.first + row);
        if (list.first + row == worn || value <= nowValue || value <= bestValue) continue;
        if (shopCost(s, list.table, list.first + row) > s.money) continue;
        bestValue = value;
        best = {spot, category, row};
      }
    }
    if (best.spot >= 0) return best;
  }
  return {};
}

uint32_t Player::shop(Game& g) {
  const PlayState& p = g.play;
  if (p.shopDialog != 0) {
    // The confirm dialog starts on YES; a too-poor notice is closed the same way.
    return tap(g.buttons.confirm());
  }
  Purchase want = bestPurchase(g, p.shopStock);
  if (want.spot < 0) {
    if (p.shopRow != kShopExitRow) return tap(g.buttons.cancel());
    return tap(g.buttons.confirm());
  }
  if (p.shopCategory != want.category) return tap(pad::kRight);
  if (p.shopRow < want.row) return tap(pad::kDown);
  if (p.shopRow > want.row) return tap(pad::kUp);
  return tap(g.buttons.confirm());
}

Goal Player::goalOf(const Game& g, int next) const {
  Goal goal;
  const WorldState& w = g.world;
  if (next == kEndingTarget) {
    for (const DoorSlot& d : w.doors)
      if (d.active && d.targetStage == kEndingStage) return {Goal::Door, d.x};
  }
  for (int side : {ExitLeft, ExitRight, ExitTop, ExitBottom}) {
    const EdgeExit& e = w.exits[size_t(side)];
    if (!e.enabled || e.targetStage != next) continue;
    if (side == ExitLeft) return {Goal::Left, 0};
    if (side == ExitRight) return {Goal::Right, float(kMapColumns * kCellSize)};
    // A ladder that reaches the top or the bottom row; the nearest one.
    int row = side == ExitTop ? 0 : kMapRows - 1;
    float best = 1e9f, bestX = 0;
    for (int c = 0; c < kMapColumns; ++c) {
      int8_t cell = w.map.at(c, row);
      if (cell != CellLadder && cell != CellLadderTop) continue;
      float x = c * kCellSize + kCellSize / 2.0f;
      if (std::fabs(x - herX(g)) < best) best = std::fabs(x - herX(g)), bestX = x;
    }
    if (best < 1e9f) return {side == ExitTop ? Goal::LadderUp : Goal::LadderDown, bestX};
  }
  for (const DoorSlot& d : w.doors)
    if (d.active && d.targetStage == next) return {Goal::Door, d.x};
  return goal;
}

void Player::enterStage(Game& g) {
  int now = g.world.stageId;
  if (now == stage_) return;
  // A stage on the route: the next one, or (on a new game) the first.
  if (stage_ == 0) {
    if (opt_.route.empty() || opt_.route[0] != now) failStretch();
    routeIndex_ = 0;
  } else if (returning_ && opt_.route[routeIndex_ - 1] == now) {
    --routeIndex_;  // back into the stage she grinds in
    returning_ = false;
  } else if (routeIndex_ + 1 < opt_.route.size() && opt_.route[routeIndex_ + 1] == now) {
    ++routeIndex_;
    returning_ = levelWanted(routeIndex_ - 1) > g.heroine.stats.level;
  } else if (routeIndex_ > 0 && opt_.route[routeIndex_ - 1] == now) {
    --routeIndex_;  // pushed back over the edge she came in by: on from there
    returning_ = false;
  } else {
    std::fprintf(stderr, "autoplay: left the route into stage %d\n", now);
    failStretch();
  }
  stage_ = now;
  if (routeIndex_ >= searchFrom_ && !returning_ && !searchStarted_) {
    searchStarted_ = true;
    searchStart_ = Clock::now();
  }
  if (!out_.visits.empty()) out_.visits.back().frames = g.play.frameCounter - out_.visits.back().arrivalPlayFrame;
  StageVisit v;
  const HeroineStats& s = g.heroine.stats;
  v.stage = now;
  v.arrivalSample = long(out_.pads.size());
  v.arrivalPlayFrame = g.play.frameCounter;
  v.level = s.level, v.hp = s.HP, v.mhp = s.MHP, v.money = s.money;
  v.weapon = s.weapon, v.armour = s.armour, v.shield = s.shield, v.accessory = s.accessory;
  out_.visits.push_back(v);
  int next = routeIndex_ + 1 < opt_.route.size() ? opt_.route[routeIndex_ + 1] : 0;
  if (returning_) next = opt_.route[routeIndex_ - 1];
  goal_ = routeGoal_ = goalOf(g, next);
  // A stage to grind in: first to the end away from the way on.
  sweeping_ = !returning_ && levelWanted(routeIndex_) > g.heroine.stats.level;
  if (sweeping_) {
    float lo = float(g.world.cameraMinX) + 200, hi = float(g.world.cameraMaxX) + 640 - 200;
    float wayOn = goal_.kind == Goal::Left ? lo : goal_.kind == Goal::Right ? hi : goal_.x;
    sweepX_ = std::fabs(wayOn - lo) > std::fabs(wayOn - hi) ? lo : hi;
  }
  if (goal_.kind == Goal::None && !opt_.gallery) {
    std::fprintf(stderr, "autoplay: stage %d has no way to %d\n", now, next);
    finish();
  }
  bestDistance_ = 1e9f;
  lastProgressFrame_ = g.play.frameCounter;
  climbing_ = false;
  climbOut_ = g.heroine.airState == 2 && g.heroine.y > 240;
  detourX_ = -1;
  skippedKind_.fill(0);
  givenUp_ = false;
  meetingFrames_ = 0, waitingFrames_ = 0;
  std::fprintf(stderr, "autoplay: stage %d at sample %zu, level %d, HP %d/%d, money %d, worn %d/%d/%d/%d\n", now,
               out_.pads.size(), s.level, s.HP, s.MHP, s.money, s.weapon, s.armour, s.shield, s.accessory);
  checkpoint(g);
}

// Forks: the child plays on; the parent waits and tries again while the
// child's stretch fails, and passes a finished game's success up.
void Player::checkpoint(Game& g) {
  lastCheckpointFrame_ = g.play.frameCounter;
  stretchDefeats_ = 0;
  stretchPits_ = 0;
  if (!searching()) return;
  std::fflush(nullptr);
  for (int a = 0; a < opt_.attempts; ++a) {
    pid_t pid = fork();
    if (pid < 0) return;  // no search possible: play on as it comes
    if (pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);  // the search ends with the process that started it
      child_ = true;
      attempt_ = a;
      random_ = random_ * 7919u + unsigned(a) * 104729u + 1u;
      // A short, different pause shifts every enemy's timing against hers.
      waitFrames_ = a == 0 ? 0 : roll(40) + 1;
      reachBonus_ = int(roll(3)) * 8 - 8;
      takeOff_ = a == 0 ? 0 : int(roll(5)) * 24;
      return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kExitDone) _exit(kExitDone);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kExitOver) _exit(kExitOver);
    out_.retries += 1;
  }
  // A gallery run keeps what it has: the game as it stood at this checkpoint.
  if (opt_.gallery) finish();
  _exit(kExitFailed);
}

// A gallery run that cannot go on and has no fork to retry from ends here: its
// replay holds every kind met so far.
void Player::failStretch() {
  if (opt_.gallery && !child_) finish();
  std::fflush(nullptr);
  _exit(kExitFailed);
}

void Player::finish() {
  out_.finished = opt_.gallery || endingSeen_;
  if (opt_.gallery)
    std::fprintf(stderr, "autoplay: the gallery run ends in stage %d, entry %zu of %zu on the route, at sample %zu\n",
                 stage_, routeIndex_ + 1, opt_.route.size(), out_.pads.size());
  if (!out_.visits.empty() && out_.visits.back().frames == 0)
    out_.visits.back().frames = out_.playFrames - out_.visits.back().arrivalPlayFrame;
  std::ofstream f(outcomeFile_);
  f << "finished " << out_.finished << " frames " << out_.playFrames << " defeats " << out_.defeats << " pits "
    << out_.pits << " level " << out_.level << " retries " << out_.retries << "\n";
  for (const StageVisit& v : out_.visits)
    f << "visit " << v.stage << " " << v.arrivalSample << " " << v.arrivalPlayFrame << " " << v.level << " " << v.hp
      << " " << v.mhp << " " << v.money << " " << v.weapon << " " << v.armour << " " << v.shield << " "
      << v.accessory << " " << v.frames << " " << v.defeats << " " << v.pits << "\n";
  for (const PlotPoint& p : out_.plot) f << "plot " << p.playFrame << " " << p.level << " " << p.defeats << "\n";
  f << "pads";
  for (uint32_t p : out_.pads) f << " " << p;
  f << "\n";
  f.close();
  std::fflush(nullptr);
  _exit(out_.finished ? kExitDone : kExitOver);
}

uint32_t Player::title(Game& g) {
  const FrontState& f = g.front;
  uint32_t confirm = g.buttons.confirm();
  auto towards = [&](int cursor, int target) -> uint32_t {
    if (cursor < target) return tap(pad::kDown);
    if (cursor > target) return tap(pad::kUp);
    return tap(confirm);
  };
  switch (f.titleState) {
    case TitleState::Attract: return tap(confirm);
    case TitleState::MainMenu: return towards(f.titleMenuCursor, 0);  // GAME MODE
    case TitleState::SlotList: return towards(f.slotCursor, opt_.slot);
    case TitleState::Difficulty: return towards(f.difficultyCursor, opt_.difficulty);
    case TitleState::FightingStyle:
      if (f.styleCursor != opt_.style)
        return tap((opt_.style - f.styleCursor + kStyles) % kStyles == 1 ? pad::kRight : pad::kLeft);
      return tap(confirm);
    default: return tap(g.buttons.cancel());
  }
}

// Level-up points: DEX first while she misses the quicker kinds of the stage
// too often (a swing misses when a draw falls below twice the kind's flee
// less her DEX), VIT kept at a third of DEX so that she lives to swing; then
// STR, VIT and DEX at shares of each other.
int Player::dexWanted(const Game& g) const {
  int want = 20 + g.heroine.stats.level;
  for (int k = 0; k < kKindCount; ++k) {
    int flee = combatParams(k).flee;
    if (flee > 100) continue;  // out of reach of points alone: passed by, not fought
    for (const EnemySlot& e : g.enemies.groups[size_t(k)].slots)
      if (e.state == SlotActive || e.state == SlotPlaced) want = std::max(want, flee - 20);
  }
  return std::min(want, 100);
}

uint32_t Player::statusScreen(Game& g) {
  const HeroineStats& s = g.heroine.stats;
  int target = kStatusExitRow;
  struct Choice { int row; int32_t base; int weight; };
  const Choice choices[] = {{0, s.baseSTR, 3}, {2, s.baseVIT, 2}, {4, s.baseDEX, 2}};
  double best = 1e9;
  const int dex = g.heroine.derived.DEX;
  if (dex < dexWanted(g) && statCost(s.baseDEX) <= s.statPoints) {
    best = -1;
    target = s.baseVIT * 3 < s.baseDEX && statCost(s.baseVIT) <= s.statPoints ? 2 : 4;
  }
  for (const Choice& c : choices) {
    if (statCost(c.base) > s.statPoints) continue;
    double need = double(c.base) / c.weight;
    if (need < best) best = need, target = c.row;
  }
  int cursor = g.play.menuCursor;
  if (cursor < target) return tap(pad::kDown);
  if (cursor > target) return tap(pad::kUp);
  return tap(g.buttons.confirm());
}

// The share of her swings that land on a kind, with the blessing in force.
double Player::hitChance(const Game& g, int kind) const {
  const Heroine& h = g.heroine;
  double missing = 2.0 * (combatParams(kind).flee - (h.derived.DEX + h.blessingPower));
  return std::clamp(1.0 - missing / 101.0, 0.0, 1.0);
}

bool Player::enemyWithin(const Game& g, float range) const {
  float x = herX(g);
  for (int k = 0; k < kKindCount; ++k)
    for (const EnemySlot& e : g.enemies.groups[size_t(k)].slots)
      if (e.state == SlotActive && std::fabs(e.x - x) < range && e.y > g.heroine.y - 200 && e.y < 480) return true;
  return false;
}

bool Player::stageEmpty(const Game& g) const {
  for (int k = 0; k < kKindCount; ++k)
    for (const EnemySlot& e : g.enemies.groups[size_t(k)].slots)
      if (e.state == SlotActive || e.state == SlotPlaced) return false;
  return true;
}

// Crouches (HP and SP come back several times faster) after a hard fight
// with nothing awake near by, and in a stage without enemies until she is
// whole again before she goes on.
bool Player::rest(Game& g) {
  const Heroine& h = g.heroine;
  const HeroineStats& s = h.stats;
  if (wantsDefeat(g) || h.airState == 2 || h.attacking) return resting_ = false;
  const bool empty = stageEmpty(g);
  if (resting_ && s.HP < restHP_) {
    // Something reaches her where she crouches: get up and deal with it.
    resting_ = false;
    noRestUntil_ = g.play.frameCounter + 1500;
  }
  restHP_ = s.HP;
  if (!empty && g.play.frameCounter < noRestUntil_) return false;
  if (!resting_) {
    bool hurt = s.HP * 100 < s.MHP * 55 || (s.SP < healCost(s.MSP) && s.HP * 100 < s.MHP * 80);
    bool whole = s.HP >= s.MHP && s.SP >= s.MSP;
    resting_ = empty ? !whole : hurt && !enemyWithin(g, 260);
  } else {
    bool done = empty ? s.HP >= s.MHP && s.SP >= s.MSP
                      : s.HP * 100 >= s.MHP * 95 && s.SP * 100 >= s.MSP * 60;
    if (done || (!empty && enemyWithin(g, 160))) resting_ = false;
  }
  if (!resting_) return false;
  lastProgressFrame_ = g.play.frameCounter;
  return true;
}

uint32_t Player::fight(Game& g, bool& busy) {
  const Heroine& h = g.heroine;
  const HeroineStats& s = h.stats;
  busy = false;
  float x = herX(g);
  // The nearest awake enemy at her height.
  float bestDx = 1e9f;
  int bestWidth = 0;
  for (int k = 0; k < kKindCount; ++k) {
    const EnemyKind& kind = enemyKind(k);
    // Let a kind the gallery lacks win (unless it was given up in this visit).
    if (opt_.gallery && !g.galleryFlags[size_t(k)] && !skippedKind_[size_t(k)]) continue;
    // A gallery run walks past the rooted kinds it has met: they strike hard
    // from where they stand and are never in the way.
    if (opt_.gallery && combatParams(k).cell == kFixedCell && combatParams(k).charge == 0) continue;
    // A kind she all but never hits is passed by, not fought.
    if (hitChance(g, k) < 0.15) continue;
    for (const EnemySlot& e : g.enemies.groups[size_t(k)].slots) {
      if (e.state != SlotActive) continue;
      // Where her swing reaches: from above her head to below her feet.
      if (e.y < h.y - 64 || e.y > h.y + 90) continue;
      float dx = e.x - x;
      if (std::fabs(dx) < std::fabs(bestDx)) bestDx = dx, bestWidth = kind.boxWidth;
    }
  }
  // Heal when low, if she can.
  const bool wanted = wantsDefeat(g);
  if (!wanted && s.HP * 100 < s.MHP * 40 && s.SP >= healCost(s.MSP) && !h.healActive && !h.attacking && h.airState == 0) {
    busy = true;
    return lastPad_ & g.buttons.skill() ? 0 : g.buttons.skill();
  }
  if (bestDx > 1e8f) return 0;
  float reach = 58 + bestWidth / 2.0f + reachBonus_;
  const uint32_t towards = bestDx > 0 ? pad::kRight : pad::kLeft;
  // The blessing (STR and DEX up for a long while) before a fight.
  const int32_t blessingCost = g.heroine.derived.INT / 5 * 4 + 40;
  if (!wanted && std::fabs(bestDx) < reach + 160 && h.blessingPhase == 0 && h.holyPhase != 1 &&
      !h.healActive && h.airState == 0 && !h.attacking && s.SP >= blessingCost + healCost(s.MSP)) {
    busy = true;
    return lastPad_ ? 0 : (towards | g.buttons.skill());
  }
  bool ahead = (bestDx > 0) == (goal_.x > x);
  if (std::fabs(bestDx) < reach || (!ahead && std::fabs(bestDx) < reach + 20)) {
    busy = true;
    int wantFacing = bestDx > 0 ? 0 : 1;
    // A pit just beyond: her swings' last blow lunges forward into it. Step
    // back and let the enemy come.
    const float side = bestDx > 0 ? 1.0f : -1.0f;
    if (h.airState == 0 && !h.attacking && pitAhead(g, x + side * (kHeroineWidth / 2 + 40), side))
      return bestDx > 0 ? pad::kLeft : pad::kRight;
    if (h.facing != wantFacing && !h.attacking) return bestDx > 0 ? pad::kRight : pad::kLeft;
    return tap(g.buttons.attack());
  }
  // Holy light down the way she goes, while SP leaves a heal in reserve.
  bool doorNear = false;
  for (const DoorSlot& d : g.world.doors)
    if (d.active && std::fabs(d.x - x) < 120) doorNear = true;
  for (const NpcSpot& sp : g.world.spots)
    if (sp.active && std::fabs(float(sp.x) - x) < 160) doorNear = true;
  int wantFacing = bestDx > 0 ? 0 : 1;
  if (!wanted && !doorNear && std::fabs(bestDx) < 360 && h.facing == wantFacing && h.holyPhase == 0 && h.airState == 0 &&
      !h.attacking && s.SP >= holyLightCost(s.MSP) + healCost(s.MSP)) {
    busy = true;
    return lastPad_ ? 0 : (pad::kUp | g.buttons.skill());
  }
  return 0;
}

uint32_t Player::walk(Game& g, uint32_t& padOut) {
  const Heroine& h = g.heroine;
  float x = herX(g);
  uint32_t jump = g.buttons.jump();
  uint32_t dirBit = 0;
  float dist = 0;
  float wanted = 0;
  int wantedKind = -1;
  // On a ladder below the ground of the stage (come up a shaft, or put back
  // at its foot after a fall): up it, whatever the way on.
  if (h.airState == 2 && h.y > 330 && routeGoal_.kind != Goal::LadderDown && detourX_ < 0) climbOut_ = true;
  if (climbOut_) {
    if (h.airState == 2) {
      lastProgressFrame_ = g.play.frameCounter;
      return padOut = pad::kUp;
    }
    climbOut_ = false;
  }
  bool meeting = galleryTarget(g, wanted, &wantedKind);
  if (meeting && std::fabs(wanted - x) < 80) ++waitingFrames_;
  if (meeting && (++meetingFrames_ > 24000 || waitingFrames_ > 8000)) {
    // It does not come and cannot be reached: not in this visit.
    std::fprintf(stderr, "autoplay: %s does not beat her in stage %d (%s)\n", enemyKind(wantedKind).name, stage_,
                 waitingFrames_ > 8000 ? "waited beside it" : "out of reach");
    skippedKind_[size_t(wantedKind)] = 1;
    meetingFrames_ = 0, waitingFrames_ = 0;
  }
  if (meeting) {
    // Meet it and wait for it.
    lastProgressFrame_ = g.play.frameCounter;
    if (std::fabs(wanted - x) < 30 && h.airState == 0) return padOut = 0;
    goal_.x = wanted;
  } else if (opt_.gallery && goal_.kind == Goal::None) {
    finish();
  } else {
    goal_ = routeGoal_;
  }
  Purchase buy = wantsDefeat(g) ? Purchase{} : bestPurchase(g, -1);
  if (buy.spot >= 0) {
    float spotX = float(g.world.spots[size_t(buy.spot)].x);
    lastProgressFrame_ = g.play.frameCounter;
    if (std::fabs(spotX - x) < 24 && h.airState == 0) return padOut = tap(pad::kUp);
    meeting = true;
    goal_.x = spotX;
  } else if (sweeping_) {
    if (std::fabs(sweepX_ - x) < 60) {
      sweeping_ = false;
    } else {
      meeting = true;
      goal_.x = sweepX_;
    }
  }
  if (detourX_ >= 0) {
    // Up the ladder found when the way on was blocked, then on from its top.
    lastProgressFrame_ = g.play.frameCounter;
    if (h.airState == 2) {
      detourClimbing_ = true;
      return padOut = pad::kUp;
    }
    if (detourClimbing_) {
      detourX_ = -1;
      detourClimbing_ = false;
    } else if (std::fabs(detourX_ - x) < 6 && h.airState == 0) {
      return padOut = pad::kUp;
    } else {
      meeting = true;
      goal_.x = detourX_;
    }
  }
  Goal::Kind kind = goal_.kind;
  if (meeting) kind = Goal::None;
  switch (kind) {
    case Goal::Left: dirBit = pad::kLeft; dist = x; break;
    case Goal::Right: dirBit = pad::kRight; dist = goal_.x - x; break;
    case Goal::None:
      dist = std::fabs(goal_.x - x);
      dirBit = goal_.x < x ? pad::kLeft : pad::kRight;
      break;
    default: {
      dist = std::fabs(goal_.x - x);
      if (h.airState == 2 || climbing_) {
        climbing_ = true;
        if (goal_.kind == Goal::LadderUp) return padOut = pad::kUp;
        if (goal_.kind == Goal::LadderDown) return padOut = pad::kDown;
      }
      if (dist < 6 && h.airState == 0) {
        if (goal_.kind == Goal::LadderUp) return padOut = pad::kUp;
        // Down a ladder between solid cells only with her whole box over its column.
        if (goal_.kind == Goal::LadderDown && dist < 2) return padOut = pad::kDown;
        if (goal_.kind == Goal::Door) return padOut = tap(pad::kUp);
      }
      dirBit = goal_.x < x ? pad::kLeft : pad::kRight;
      // Close to the mark: short steps so as not to run past it.
      if (dist < 12 && (g.play.frameCounter & 1)) dirBit = 0;
    }
  }
  if (dist + 200 < bestDistance_) {
    bestDistance_ = dist;
    lastProgressFrame_ = g.play.frameCounter;
    stuckTimes_ = 0;
  }
  float dir = dirBit == pad::kLeft ? -1 : 1;
  // On a ladder that is not the way on: let go.
  if (h.airState == 2 && detourX_ < 0 &&
      (meeting || (goal_.kind != Goal::LadderUp && goal_.kind != Goal::LadderDown)))
    return padOut = tap(jump);
  if (h.airState == 1) {
    // Pressed against a ledge's side in the air she hangs there: let go of the
    // direction until she has risen above it (or dropped below it).
    float side = x + dir * (kHeroineWidth / 2 + 6);
    if (solidAt(g, side, h.y) || solidAt(g, side, h.y - kHeroineHeight / 2 + 4) ||
        solidAt(g, side, h.y + kHeroineHeight / 2 - 4))
      dirBit = 0;
    if (jumpHeld_ > 0 && jumpHeld_ < jumpHold_) {
      ++jumpHeld_;
      return padOut = dirBit | jump;
    }
    return padOut = dirBit;
  }
  jumpHeld_ = 0;
  if (dirBit == 0) return padOut = 0;
  // Something to jump: a wall at her height or no floor ahead.
  float ax = x + dir * (kHeroineWidth / 2 + 18);
  bool wall = solidAt(g, ax, h.y + 40) || solidAt(g, ax, h.y) || solidAt(g, ax, h.y - 40);
  // A pit: leap with her front foot at the edge (the longest leap), or
  // sooner when the last leap failed, but sooner only while the floor beyond
  // the pit is within a leap (some 130 frames, the shorter leap under a low
  // ceiling counted). The edge under her front foot is always tested, so she
  // never walks off a stepping block between two gaps.
  const float front = kHeroineWidth / 2 + 4;
  const bool early = takeOff_ > 0 && pitAhead(g, x + dir * (front + float(takeOff_)), dir) &&
                     floorBeyondPit(g, x, dir) - kHeroineWidth / 2 + 8 < h.walkSpeed * 130;
  const float pitX = x + dir * (early ? front + float(takeOff_) : front);
  bool pit = early || pitAhead(g, x + dir * front, dir);
  // A pit wider than any leap (seven cells and more): the way over is a
  // bridge above it, reached by a ladder near by.
  if (pit && detourX_ < 0 && h.airState == 0 && pitWidth(g, pitX, dir) >= kWidePit) {
    float lx = ladderNear(g);
    if (lx >= 0) {
      detourX_ = lx;
      return padOut = 0;
    }
  }
  bool stalled = h.forcedStill && h.airState == 0;
  if (wall && detourX_ < 0 && solidAt(g, ax, h.y - 100)) {
    // A wall higher than any leap: a ladder near by leads up it.
    float lx = ladderNear(g);
    if (lx >= 0 && std::fabs(lx - x) < 96) {
      detourX_ = lx;
      return padOut = 0;
    }
  }
  if ((wall || pit || stalled) && !(lastPad_ & jump)) {
    jumpHeld_ = 1;
    jumpHold_ = 90;
    if (pit) takeOff_ = 0;
    return padOut = dirBit | jump;
  }
  return padOut = dirBit;
}

uint32_t Player::play(Game& g) {
  const Heroine& h = g.heroine;
  playSeen_ = true;
  enterStage(g);
  out_.playFrames = g.play.frameCounter;
  out_.level = h.stats.level;
  // Pits: she fell below the screen and the stage was entered again.
  if (lastY_ > 400 && h.y < 300 && h.stats.HP > 0 && lastScreen_ == Screen::Play) {
    out_.pits += 1;
    out_.visits.back().pits += 1;
    takeOff_ = int(roll(3)) * 8;  // that leap fell short: take off a little sooner next time
    stretchPits_ += 1;
    if (searching() && stretchPits_ > attempt_ && attempt_ + 1 < opt_.attempts) failStretch();
  }
  lastY_ = h.y;
  if (g.play.frameCounter % 200 == 0 &&
      (out_.plot.empty() || out_.plot.back().playFrame != g.play.frameCounter))
    out_.plot.push_back({g.play.frameCounter, h.stats.level, out_.defeats});

  switch (g.play.menuState) {
    case MenuState::Status: return statusScreen(g);
    case MenuState::Shop: return shop(g);
    case MenuState::Pause:
    case MenuState::Options:
    case MenuState::Controls: return tap(g.buttons.cancel());
    case MenuState::None: break;
  }
  if (waitFrames_ > 0) {
    --waitFrames_;
    return 0;
  }
  if (backOff_ > 0) {
    --backOff_;
    jumpHeld_ = 0;
    return routeGoal_.kind == Goal::Left || goal_.x < herX(g) ? pad::kRight : pad::kLeft;
  }
  if (g.play.frameCounter - lastProgressFrame_ > kStuckFrames) {
    lastProgressFrame_ = g.play.frameCounter;
    if (++stuckTimes_ < 3) {
      backOff_ = 40 + int(roll(60));
      // A ledge overhead may stop the jump from the pit's edge: take off
      // sooner, or take a ladder near by up to a higher way on.
      takeOff_ = int(roll(5)) * 24;
      if (stuckTimes_ == 2 || roll(2) == 0) detourX_ = ladderNear(g);
      ignoreFights_ = 200;
      return 0;
    }
    std::fprintf(stderr, "autoplay: stuck in stage %d at x %.0f y %.0f air %d goal %.0f busy %d pad %x HP %d\n", stage_,
                 herX(g), h.y, h.airState, goal_.x, busyFrames_, lastPad_, h.stats.HP);
    // A gallery run's last try of a stretch keeps at it (it has no other way on).
    if (searching() && !(opt_.gallery && attempt_ + 1 >= opt_.attempts)) failStretch();
    stuckTimes_ = 0;
  }
  if (g.play.frameCounter - lastCheckpointFrame_ > kCheckpointEvery) checkpoint(g);
  const long inVisit = long(out_.pads.size()) - out_.visits.back().arrivalSample;
  if (inVisit > kSamplesPerVisit ||
      (opt_.gallery && routeIndex_ >= searchFrom_ && !returning_ && inVisit > kGallerySamplesPerVisit)) {
    std::fprintf(stderr, "autoplay: no way on from stage %d\n", stage_);
    failStretch();
  }

  bool busy = false;
  uint32_t action = 0;
  // No fighting on a ladder, nor in a held leap: letting go of the jump
  // button for a swing cuts the leap short over the pit.
  const bool leaping = h.airState == 1 && jumpHeld_ > 0;
  if (h.airState != 2 && !leaping && ignoreFights_ == 0) action = fight(g, busy);
  if (!busy && rest(g)) return pad::kDown;
  if (ignoreFights_ > 0) --ignoreFights_;
  busyFrames_ = busy ? busyFrames_ + 1 : 0;
  // A fight that goes nowhere (out of reach, or it keeps backing off): walk on for a while.
  if (busyFrames_ > 600) {
    busyFrames_ = 0;
    ignoreFights_ = 90;
  }
  if (busy) {
    jumpHeld_ = 0;
    return action;
  }
  uint32_t pad = 0;
  walk(g, pad);
  return pad;
}

ScriptInput Player::decide(Game& g, long sample) {
  (void)sample;
  if (long(out_.pads.size()) >= opt_.maxSamples) finish();
  // A defeat seen for the first time in this stretch.
  if (g.screen == Screen::Defeat && lastScreen_ != Screen::Defeat) {
    out_.defeats += 1;
    if (!out_.visits.empty()) out_.visits.back().defeats += 1;
    stretchDefeats_ += 1;
    meetingFrames_ = 0, waitingFrames_ = 0;
    bestDistance_ = 1e9f;
    lastProgressFrame_ = g.play.frameCounter;
    std::fprintf(stderr, "autoplay: beaten in stage %d by %s at level %d (%d so far)\n", stage_,
                 enemyKind(g.play.defeatedBy).name, g.heroine.stats.level, out_.defeats);
    if (!opt_.gallery && searching() && stretchDefeats_ > attempt_ - 1 && attempt_ + 1 < opt_.attempts) failStretch();
    if (opt_.gallery && routeIndex_ >= searchFrom_ && !out_.visits.empty() &&
        out_.visits.back().defeats > kGalleryDefeatsPerVisit) {
      // Beaten too often: the kinds still wanted here are given up and she
      // makes for the way on; beaten as often again, the run ends here.
      if (out_.visits.back().defeats > 2 * kGalleryDefeatsPerVisit) {
        std::fprintf(stderr, "autoplay: beaten too often in stage %d\n", stage_);
        failStretch();
      }
      if (!givenUp_) std::fprintf(stderr, "autoplay: gives up the kinds still wanted in stage %d\n", stage_);
      skippedKind_.fill(1);
      givenUp_ = true;
    }
  }
  uint32_t pad = 0;
  switch (g.screen) {
    case Screen::Title:
      if (endingSeen_) {
        if (++afterEnding_ > 30) finish();
      } else {
        pad = title(g);
      }
      break;
    case Screen::Play: pad = play(g); break;
    case Screen::Defeat: pad = (out_.pads.size() % 16 == 0) ? g.buttons.attack() : 0; break;
    case Screen::Sequence:
      if (playSeen_ && !endingSeen_) {
        endingSeen_ = true;
        std::fprintf(stderr, "autoplay: the ending at sample %zu\n", out_.pads.size());
      }
      break;
    default: break;
  }
  lastScreen_ = g.screen;
  lastPad_ = pad;
  out_.pads.push_back(pad);
  ScriptInput in;
  in.pad = pad;
  return in;
}

bool readOutcome(const std::string& path, PlayerOutcome& out) {
  std::ifstream f(path);
  std::string line;
  bool any = false;
  while (std::getline(f, line)) {
    std::istringstream l(line);
    std::string key, skip;
    l >> key;
    if (key == "finished") {
      any = true;
      l >> out.finished >> skip >> out.playFrames >> skip >> out.defeats >> skip >> out.pits >> skip >> out.level >>
          skip >> out.retries;
    } else if (key == "visit") {
      StageVisit v;
      l >> v.stage >> v.arrivalSample >> v.arrivalPlayFrame >> v.level >> v.hp >> v.mhp >> v.money >> v.weapon >>
          v.armour >> v.shield >> v.accessory >> v.frames >> v.defeats >> v.pits;
      out.visits.push_back(v);
    } else if (key == "plot") {
      PlotPoint p{};
      l >> p.playFrame >> p.level >> p.defeats;
      out.plot.push_back(p);
    } else if (key == "pads") {
      uint32_t p;
      while (l >> p) out.pads.push_back(p);
    }
  }
  return any;
}

}  // namespace

bool autoplay(const PlayerOptions& options, const std::string& root, PlayerOutcome& outcome) {
  std::string outcomeFile = root + "/../outcome.txt";
  std::remove(outcomeFile.c_str());
  std::fflush(nullptr);
  // The whole game runs in a child, so that every fork and exit of the
  // search stays below this process.
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Player player(options, outcomeFile);
    SessionOptions so;
    so.root = root;
    so.drawingOff = true;
    so.inputSource = [&](Game& g, long sample) { return player.decide(g, sample); };
    SessionResult r = runSession(so);
    std::fprintf(stderr, "autoplay: the game ended (code %d) after %ld samples before the route did\n",
                 r.exitCode, r.samples);
    std::fflush(nullptr);
    _exit(kExitFailed);  // the game ended before the player was done
  }
  int status = 0;
  waitpid(pid, &status, 0);
  bool ok = WIFEXITED(status) && WEXITSTATUS(status) == kExitDone;
  if (WIFSIGNALED(status)) std::fprintf(stderr, "autoplay: the game stopped on signal %d\n", WTERMSIG(status));
  readOutcome(outcomeFile, outcome);
  return ok && outcome.finished;
}

std::string formatScript(const std::vector<uint32_t>& pads, const std::string& heading) {
  std::string text = heading;
  long run = 0;
  for (size_t i = 0; i < pads.size(); ++i) {
    ++run;
    if (i + 1 == pads.size() || pads[i + 1] != pads[i]) {
      ScriptInput in;
      in.pad = pads[i];
      text += InputScript::format(run, in) + "\n";
      run = 0;
    }
  }
  return text;
}

}  // namespace morvu
