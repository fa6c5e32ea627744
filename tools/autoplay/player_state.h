// The autoplayer's inner workings, shared by its files: player.cpp (the
// route, the search and the screens), player_moves.cpp (walking, leaps and
// ladders), player_leaps.cpp (working out leaps and the way to a ladder) and
// player_fights.cpp (fighting, resting, level-up points, shops).
#pragma once
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

#include "enemies/enemy_groups.h"
#include "player.h"
#include "shell/game.h"
#include "world/tile_map.h"

namespace morvu::bot {

using Clock = std::chrono::steady_clock;

constexpr int kStatusExitRow = 6;
constexpr int kPauseBackToTownRow = 3;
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
constexpr int kUnleapablePit = 5;  // the same, where her worked-out leaps all fall short
constexpr int kHopHold = 24;       // frames the jump is held for a hop up a one-cell step

// Exit codes of a stretch's process.
// kExitOver: the run ended short of its goal past any help from a retry (out
// of samples): every checkpoint above passes it up instead of trying again.
constexpr int kExitDone = 0, kExitFailed = 1, kExitOver = 2;

struct Goal {
  enum Kind { None, Left, Right, LadderUp, LadderDown, Door, Town } kind = None;
  float x = 0;
};

inline bool isFloor(int8_t cell) { return cell == CellSolid || cell == CellLadderTop; }
inline bool isLadder(int8_t cell) { return cell == CellLadder || cell == CellLadderTop; }
// The map row her feet stand on (the floor's row when she is on the ground).
inline int feetRowOf(const Game& g) { return int((g.heroine.y + kHeroineHeight / 2 + 4) / kCellSize); }

float leapLanding(const TileMap& map, float x, float y, float walkSpeed, float dir);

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
  bool floorWithin(const Game& g, float x, int rows) const;
  bool wallAhead(const Game& g, float dir) const;
  bool stepOneCell(const Game& g, float ax) const;
  float floorBeyondPit(const Game& g, float x, float dir) const;
  float leapTakeOff(const Game& g, float dir);
  bool galleryTarget(const Game& g, float& x, int* kindOut = nullptr) const;
  // The way to the route's ladder when it is not on her level (its foot on a
  // ledge overhead, its top below the ledge she stands on): where to head
  // first, or a ladder to climb on the way (planX_, planClimb_, leapEdge_,
  // planLength_). False where walking straight at it does, or there is no way.
  bool wayToLadder(const Game& g);
  // A gallery run with a kind that has yet to beat her within `range`: no
  // blessing, holy light or shopping within a screen of it (the light would
  // beat it), no healing or resting once beside it. Farther off she looks
  // after herself, so that she meets it whole, not beaten by another kind on
  // the way.
  bool wantsDefeat(const Game& g, float range = 640) const {
    float x = 0;
    return galleryTarget(g, x) && std::fabs(x - herX(g)) < range;
  }
  static constexpr float kBesideWanted = 240;
  // A gallery run past its grinding: what counts now is reaching the kinds it
  // still lacks, not beating what stands in the way.
  bool rushing() const { return opt_.gallery && routeIndex_ >= searchFrom_ && !returning_; }
  struct Purchase { int spot = -1, category = 0, row = 0; };
  Purchase bestPurchase(const Game& g, int onlySpot) const;
  uint32_t shop(Game& g);
  bool toTown(size_t index) const { return index < opt_.toTown.size() && opt_.toTown[index]; }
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
  bool climbOut_ = false, enteredFromBelow_ = false;
  // A ladder up to take when the way on is blocked at a pit's edge: its x, and whether she is on it.
  float detourX_ = -1;
  bool detourClimbing_ = false;
  // The way to a ladder on another level (wayToLadder): the node she stood on
  // when it was last worked out, the leap it asks for (the edge she takes off
  // from and which way), and the shortest way left seen in this stage.
  int planNode_ = -1, planLength_ = 0, bestPlanLength_ = 1 << 30;
  float planX_ = 0, leapEdge_ = -1, leapDir_ = 0;
  bool planClimb_ = false, planFound_ = false;
  int holdSkill_ = 0;
  float lastY_ = 0;
  int lastHp_ = 0;
  Screen lastScreen_ = Screen::Loading;
  int reachBonus_ = 0;
  // How far before a pit's edge her next leap takes off: varied when a leap
  // keeps failing, and only for that one leap (an early take-off everywhere
  // drops her short of every wide pit).
  int takeOff_ = 0;
  // The last pit worked out by leapTakeOff (its edge, her floor, the way and
  // her speed) and the take-off place found for it.
  int leapKey_ = -1;
  float leapX_ = -1;
  bool leapFromEdge_ = false;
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

}  // namespace morvu::bot
