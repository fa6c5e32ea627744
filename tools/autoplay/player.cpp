#include "player.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "enemies/enemy_groups.h"
#include "player_state.h"
#include "session.h"
#include "shell/game.h"
#include "shell/pad.h"
#include "world/tile_map.h"

namespace morvu {
namespace bot {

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
  goal_ = routeGoal_ = !returning_ && toTown(routeIndex_ + 1) ? Goal{Goal::Town, 0} : goalOf(g, next);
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
  climbOut_ = enteredFromBelow_ = g.heroine.airState == 2 && g.heroine.y > 240;
  detourX_ = -1;
  planFound_ = false, planNode_ = -1, bestPlanLength_ = 1 << 30;
  leapKey_ = -1;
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
      // Opened only to go back to the town.
      if (routeGoal_.kind == Goal::Town) {
        // The question after BACK TO TOWN opens on NO: down to YES, then confirm.
        if (g.play.pausePage == PauseAskTown) return tap(g.play.pauseAnswer == 1 ? g.buttons.confirm() : pad::kDown);
        if (g.play.menuCursor < kPauseBackToTownRow) return tap(pad::kDown);
        if (g.play.menuCursor > kPauseBackToTownRow) return tap(pad::kUp);
        return tap(g.buttons.confirm());
      }
      return tap(g.buttons.cancel());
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
    const bool right = !(routeGoal_.kind == Goal::Left || goal_.x < herX(g));
    // Back out of a dip over its side: a full leap at a wall in the way.
    const uint32_t jump = g.buttons.jump();
    uint32_t leap = 0;
    if (h.airState == 1 && (lastPad_ & jump)) leap = jump;
    if (h.airState == 0 && !(lastPad_ & jump) && wallAhead(g, right ? 1.0f : -1.0f)) leap = jump;
    return (right ? pad::kRight : pad::kLeft) | leap;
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
    // Up (holy light) at a ladder's foot grabs the ladder: not where the way on is not up it.
    if ((action & pad::kUp) && routeGoal_.kind != Goal::LadderUp && h.airState == 0) {
      const int column = int(herX(g) / kCellSize), feetRow = feetRowOf(g);
      for (int r = feetRow - 4; r < feetRow; ++r) {
        const int8_t cell = r >= 0 && column >= 0 && column < kMapColumns ? g.world.map.at(column, r) : int8_t(CellEmpty);
        if (cell == CellLadder || cell == CellLadderTop) action = 0;
      }
    }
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
    // A gallery run wants defeats by the kinds it lacks; one by a kind the
    // gallery holds already (its flag is set once the picture has been shown)
    // is a stretch gone badly, as any defeat is in a run to the ending.
    const int by = g.play.defeatedBy;
    const bool unwanted = !opt_.gallery || (by >= 0 && by < kKindCount && g.galleryFlags[size_t(by)]);
    if (unwanted) stretchDefeats_ += 1;
    meetingFrames_ = 0, waitingFrames_ = 0;
    bestDistance_ = 1e9f;
    lastProgressFrame_ = g.play.frameCounter;
    std::fprintf(stderr, "autoplay: beaten in stage %d by %s at level %d (%d so far)\n", stage_,
                 enemyKind(g.play.defeatedBy).name, g.heroine.stats.level, out_.defeats);
    if (unwanted && searching() && stretchDefeats_ > attempt_ - 1 && attempt_ + 1 < opt_.attempts) failStretch();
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

}  // namespace bot

namespace {

using bot::Player;
using bot::kExitDone;
using bot::kExitFailed;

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
