/*
 * Checks a stage by playing the game's own movement code, not by reasoning about the grid.
 * searchStage loads the stage and drops her at every arrival that waysInto finds, letting each one
 * settle. A breadth-first search follows: expand restores a resting place's Snapshot and plays
 * each canned Plan through play. record turns each outcome into an edge to another place or a
 * stage she can leave for. Closures over those edges give the places from which she cannot return
 * to the stage she came from. The same place list serves the chest, shortcut-door and HUD checks.
 */
#include "reach.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <unordered_map>

#include "play/heroine_move.h"
#include "play/stats.h"
#include "shell/game.h"
#include "world/secrets.h"
#include "world/stage.h"
#include "world/stage_catalogue.h"
#include "world/stage_rows.h"

namespace reach {

using namespace morvu;

namespace {

constexpr int kBucket = 8;             // px: places closer than this are one place
constexpr int kSettleFrames = 900;     // frames an action may take to come to rest
constexpr float kTopLine = -1, kBottomLine = 481;  // as the game's exits test them
constexpr float kScreenRight = 640;
// Ladder arrivals: coming up from the stage below starts her at the bottom edge, y 480, and coming
// down starts her at y 0, both at screen x 320.
constexpr int32_t kFromBelowY = 480, kFromAboveY = 0, kLadderScreenX = 320;
constexpr float kHalfHeight = 56;      // px from her centre to her feet
// The HUD's boxes on the screen (HP and SP bars, money, level and experience).
struct Box {
  int left, top, right, bottom;
};
// Screen pixels. underHud never tests top, so a head anywhere above a box's bottom, within its
// width, counts as under it.
constexpr Box kHud[] = {{214, 3, 518, 52}, {8, 56, 120, 72}, {529, 28, 631, 45}};

// All that a trial rewinds. restore puts back only the heroine and the camera, so the rest of
// Game, such as the frame counter, runs on across trials.
struct Snapshot {
  Heroine h;
  float cameraX;
};

// A resting place. at is the state of the first arrival in its bucket. next lists the places one
// action reaches and may repeat an index, as leadsTo may repeat a stage.
struct Node {
  Snapshot at;
  std::vector<int> next;
  std::vector<int> leadsTo;  // stages she can leave for from here
};

// One action: per frame, the pad held.
using Plan = std::vector<uint32_t>;

// One stage's search. index maps a keyOf key to its position in nodes, and open is a FIFO of nodes
// not yet expanded, which makes the search breadth-first.
struct Search {
  Game& g;
  int stage;
  std::vector<Node> nodes;
  std::unordered_map<long long, int> index;
  std::deque<int> open;
};

// Packs her stage position in 8-px buckets, with floor so negatives round down, plus her airState
// in two low bits. x is scaled by 4096 and y offset by 1024. Example: stage x 100, y 200, airState
// 0 gives buckets 12 and 25, so the key is (12*4096+25+1024)*4 = 200804.
long long keyOf(const Game& g) {
  const Heroine& h = g.heroine;
  const long long x = static_cast<long long>(std::floor((g.world.cameraX + h.x) / kBucket));
  const long long y = static_cast<long long>(std::floor(h.y / kBucket));
  return (x * 4096 + y + 1024) * 4 + h.airState;
}

// stopRequest is zeroed so every trial starts with it clear.
void restore(Game& g, const Snapshot& s) {
  g.heroine = s.h;
  g.world.cameraX = s.cameraX;
  g.play.stopRequest = 0;
}

Snapshot snap(const Game& g) { return {g.heroine, g.world.cameraX}; }

// The stage an edge exit would take her to this frame, or 0.
int exitFired(const Game& g) {
  const WorldState& w = g.world;
  const Heroine& h = g.heroine;
  // Top and bottom exits fire only in airState 2, the state ladder arrivals start in, and only
  // once she is past the line.
  if (w.exits[ExitTop].enabled && h.airState == 2 && h.y < kTopLine) return w.exits[ExitTop].targetStage;
  if (w.exits[ExitBottom].enabled && h.airState == 2 && h.y > kBottomLine) return w.exits[ExitBottom].targetStage;
  if (w.exits[ExitLeft].enabled && h.x <= 0) return w.exits[ExitLeft].targetStage;
  if (w.exits[ExitRight].enabled && h.x >= kScreenRight) return w.exits[ExitRight].targetStage;
  return 0;
}

// The door she stands at, as the game's door test has it, or nullptr.
const DoorSlot* doorHere(const Game& g) {
  const Heroine& h = g.heroine;
  const float cam = g.world.cameraX;
  // Her box, 13 px either side of x and 56 px above and below y, must overlap the door's box, 40
  // px either side of its screen x and from d.y+16 to d.y+28. The first active door that overlaps
  // is returned.
  for (const DoorSlot& d : g.world.doors)
    if (d.active && h.x + 13 > d.x - 40 - cam && d.x + 40 - cam > h.x - 13 && h.y + 56 > d.y + 16 &&
        h.y - 56 < d.y + 28)
      return &d;
  return nullptr;
}

enum class Outcome { Rest, Pit, Left, Lost };

// Plays the plan from the current state, then lets her come to rest.
Outcome play(Game& g, const Plan& plan, int& leftFor) {
  Heroine& h = g.heroine;
  uint32_t last = 0;
  // The plan's frames come first, then up to kSettleFrames with nothing held. An empty plan only
  // lets her settle, as each arrival does.
  const size_t total = plan.size() + kSettleFrames;
  for (size_t f = 0; f < total; ++f) {
    const uint32_t held = f < plan.size() ? plan[f] : 0;
    // pressed holds only the bits that went down this frame, so a button kept held is not pressed
    // again.
    g.pad.pressed = held & ~last;
    g.pad.held = held;
    last = held;
    g.play.frameCounter += 1;
    updateHeroine(g);
    // A fall below the pit line ends the trial before any exit is tested.
    if (h.y > kPitLine) return Outcome::Pit;
    if (int t = exitFired(g)) {
      leftFor = t;
      return Outcome::Left;
    }
    // Rest is tested only once the plan is used up, so every plan plays in full. airState 1 never
    // counts as rest, so every node holds state 0 or 2.
    if (f >= plan.size() && (h.airState == 0 || h.airState == 2)) return Outcome::Rest;
  }
  // No rest, pit or exit within the settle frames.
  return Outcome::Lost;
}

// A new bucket gets a node holding the current state and is queued. An old bucket keeps its first
// snapshot, so differences under 8 px are dropped.
int nodeFor(Search& s) {
  const long long k = keyOf(s.g);
  auto [it, fresh] = s.index.try_emplace(k, int(s.nodes.size()));
  if (fresh) {
    s.nodes.push_back(Node{snap(s.g), {}, {}});
    s.open.push_back(it->second);
  }
  return it->second;
}

Plan hold(uint32_t bits, int frames) { return Plan(size_t(frames), bits); }

// Built on the first call and then kept, with the jump bit of that call's game. There are 23
// plans: a short and a longer walk each way; 400-frame jumps standing, left or right, with jump
// held 8, 30 or all 400 frames; 200-frame leaps steered each way; and 24 frames each of up and
// down.
const std::vector<Plan>& standingPlans(const Game& g) {
  static std::vector<Plan> plans;
  if (!plans.empty()) return plans;
  const uint32_t jump = g.buttons.jump();
  for (uint32_t dir : {pad::kLeft, pad::kRight}) {
    plans.push_back(hold(dir, 3));
    plans.push_back(hold(dir, 10));
  }
  for (uint32_t dir : {0u, uint32_t(pad::kLeft), uint32_t(pad::kRight)})
    for (int jumpFrames : {8, 30, 400}) {
      Plan p = hold(dir, 400);
      for (int f = 0; f < jumpFrames && f < 400; ++f) p[size_t(f)] |= jump;
      plans.push_back(p);
    }
  for (uint32_t dir : {pad::kLeft, pad::kRight})
    for (int steer : {30, 60}) {
      Plan p = hold(jump, 200);  // a full leap, steered only at first or only late
      for (int f = 0; f < steer; ++f) p[size_t(f)] |= dir;
      plans.push_back(p);
      Plan q = hold(jump, 200);
      // With steer 30, p steers frames 0 to 29 and q steers frames 50 to 199.
      for (int f = steer + 20; f < 200; ++f) q[size_t(f)] |= dir;
      plans.push_back(q);
    }
  plans.push_back(hold(pad::kUp, 24));
  plans.push_back(hold(pad::kDown, 24));
  return plans;
}

// For ladder places: climb up or down for 24 frames, or jump off on the first frame while holding
// nothing, left or right for 300 frames.
const std::vector<Plan>& climbingPlans(const Game& g) {
  static std::vector<Plan> plans;
  if (!plans.empty()) return plans;
  plans.push_back(hold(pad::kUp, 24));
  plans.push_back(hold(pad::kDown, 24));
  for (uint32_t dir : {0u, uint32_t(pad::kLeft), uint32_t(pad::kRight)}) {
    Plan p = hold(dir, 300);
    p[0] |= g.buttons.jump();
    plans.push_back(p);
  }
  return plans;
}

// A rest becomes an edge unless she stayed in her own place. An exit adds its stage to leadsTo.
// Pits and lost trials add nothing.
void record(Search& s, int n, Outcome o, int leftFor) {
  switch (o) {
    case Outcome::Rest: {
      const int m = nodeFor(s);
      if (m != n) s.nodes[size_t(n)].next.push_back(m);
      break;
    }
    case Outcome::Left: s.nodes[size_t(n)].leadsTo.push_back(leftFor); break;
    case Outcome::Pit:
    case Outcome::Lost: break;
  }
}

// Down a ladder from its top: both feet must be on the top cell, a window
// narrower than a place, so she first walks frame by frame to its middle.
void downFromLadderTops(Search& s, int n) {
  Game& g = s.g;
  const Snapshot from = s.nodes[size_t(n)].at;
  const float stageX = from.cameraX + from.h.x;
  // The row just under her feet: her centre, plus kHalfHeight, plus one pixel.
  const int row = int((from.h.y + kHalfHeight + 1) / kCellSize);
  if (row < 0 || row >= kMapRows) return;
  // Every ladder top in that row within two columns of hers is tried, each from the same snapshot.
  for (int dc = -2; dc <= 2; ++dc) {
    const int column = int(stageX / kCellSize) + dc;
    if (column < 0 || column >= kMapColumns || g.world.map.at(column, row) != CellLadderTop) continue;
    const float centre = float(column * kCellSize + kCellSize / 2);
    restore(g, from);
    uint32_t last = 0;
    bool lined = false;
    // She walks toward the centre for up to 120 frames. She gives up if she leaves the ground,
    // takes an exit, or ends a step farther away than before.
    for (int f = 0; f < 120 && !lined; ++f) {
      const float x = g.world.cameraX + g.heroine.x;
      if (std::abs(x - centre) <= 1.0f) {
        lined = true;
        break;
      }
      const uint32_t held = x < centre ? pad::kRight : pad::kLeft;
      g.pad.pressed = held & ~last;
      g.pad.held = held;
      last = held;
      updateHeroine(g);
      if (g.heroine.airState != 0 || exitFired(g)) break;
      if (std::abs(g.world.cameraX + g.heroine.x - centre) > std::abs(x - centre)) break;  // walked past it
    }
    // Without lining up, a finish within 1.5 px still counts.
    if (!lined && std::abs(g.world.cameraX + g.heroine.x - centre) > 1.5f) continue;
    int leftFor = 0;
    // Down is held for 24 frames from wherever the walk left her, and the outcome is recorded
    // against the standing place n.
    record(s, n, play(g, hold(pad::kDown, 24), leftFor), leftFor);
  }
}

void expand(Search& s, int n) {
  Game& g = s.g;
  const Snapshot from = s.nodes[size_t(n)].at;
  restore(g, from);
  // A door counts only while she stands, and links this place to the door's stage just as an exit
  // would.
  if (g.heroine.airState == 0)
    if (const DoorSlot* d = doorHere(g)) s.nodes[size_t(n)].leadsTo.push_back(d->targetStage);
  // Nodes hold only airState 0 or 2, so 2 picks the ladder plans and 0 the standing ones.
  const auto& plans = from.h.airState == 2 ? climbingPlans(g) : standingPlans(g);
  for (const Plan& p : plans) {
    restore(g, from);
    int leftFor = 0;
    const Outcome o = play(g, p, leftFor);
    record(s, n, o, leftFor);
  }
  // The ladder-top descent needs a frame-by-frame walk that no canned plan gives.
  if (from.h.airState == 0) downFromLadderTops(s, n);
}

struct WayIn {
  int from;  // the stage she came from, where going back leads
  int32_t cameraX, y, screenX;
  bool climbing;
};

// Every way into `stage` from the stages next to it: their edge exits and
// doors that lead here, with the arrival each gives.
std::vector<WayIn> waysInto(const Game& g, int stage) {
  std::vector<WayIn> ways;
  const TileMap& m = g.world.map;
  // The arrivals come from the other stages' rows, while side arrivals test this stage's map,
  // which searchStage has already loaded.
  for (const StageInfo& info : kStages) {
    const StageRows* rows = stageRows(info.id);
    if (!rows || info.id == stage) continue;
    for (const StageExit& e : rows->exits) {
      if (e.targetStage != stage) continue;
      // A neighbour's top exit means she climbs in from below here; its bottom exit means she
      // climbs down from above.
      if (e.side == ExitTop) ways.push_back({info.id, e.cameraX, kFromBelowY, kLadderScreenX, true});
      else if (e.side == ExitBottom) ways.push_back({info.id, e.cameraX, kFromAboveY, kLadderScreenX, true});
      else {
        // She keeps her height through a side exit: every floor at the arrival.
        const int column = (e.cameraX + e.screenX) / kCellSize;
        // Each row whose cell is solid with an empty cell above it gives one arrival at y =
        // r*kCellSize - 57, feet one pixel above that floor's top.
        for (int r = 1; r < kMapRows; ++r)
          if (m.at(column, r) == CellSolid && m.at(column, r - 1) == CellEmpty)
            ways.push_back({info.id, e.cameraX, r * kCellSize - int32_t(kHalfHeight) - 1, e.screenX, false});
      }
    }
    for (const StageDoor& d : rows->doors)
      if (d.targetStage == stage) ways.push_back({info.id, d.entryCameraX, d.entryY, d.entryScreenX, false});
  }
  // searchStage opens every shortcut, so both ends count as ways in, each leading back to the
  // other end's stage.
  for (const Shortcut& s : worldShortcuts()) {
    if (s.nearStage == stage) {
      const DoorPlace p = doorPlace(s.nearStage, s.nearColumn, s.nearFloorRow);
      ways.push_back({s.farStage, p.entryCameraX, p.entryY, p.entryScreenX, false});
    }
    if (s.farStage == stage) {
      const DoorPlace p = doorPlace(s.farStage, s.farColumn, s.farFloorRow);
      ways.push_back({s.nearStage, p.entryCameraX, p.entryY, p.entryScreenX, false});
    }
  }
  return ways;
}

// Marks every node reachable from start with a depth-first stack. start is taken by value and
// serves as that stack. An empty start leaves everything false.
std::vector<bool> closure(const std::vector<std::vector<int>>& edges, std::vector<int> start) {
  std::vector<bool> seen(edges.size(), false);
  for (int n : start) seen[size_t(n)] = true;
  while (!start.empty()) {
    const int n = start.back();
    start.pop_back();
    for (int m : edges[size_t(n)])
      if (!seen[size_t(m)]) {
        seen[size_t(m)] = true;
        start.push_back(m);
      }
  }
  return seen;
}

// She stands within 32 px of the column's centre, with her feet within 8 px of the top of
// floorRow.
bool standsAt(const Node& n, int column, int floorRow) {
  const float x = n.at.cameraX + n.at.h.x, cx = float(column * kCellSize + kCellSize / 2);
  return n.at.h.airState == 0 && std::abs(x - cx) < 32 &&
         std::abs(n.at.h.y + kHalfHeight - float(floorRow * kCellSize)) <= 8;
}

bool underHud(const Game& g, const Node& n) {
  if (n.at.h.airState != 0) return false;
  const WorldState& w = g.world;
  const float stageX = n.at.cameraX + n.at.h.x;
  // Where the view rests with her standing still there.
  const float cam = std::clamp(stageX - 320.0f, float(w.cameraMinX), float(w.cameraMaxX));
  // She hits a box when her 26-px-wide body overlaps it and her head is above its bottom. Example:
  // with cameraMinX 0 and stage x 250, cam clamps to 0 and x 250 overlaps the first box, so she is
  // under it whenever y < 108.
  const float x = stageX - cam, top = n.at.h.y - kHalfHeight;
  for (const Box& b : kHud)
    if (x + 13 > b.left && x - 13 < b.right && top < b.bottom) return true;
  return false;
}

}  // namespace

StageReach searchStage(Game& g, int stage) {
  StageReach out;
  out.stage = stage;
  char text[200];
  g.start.noEnemies = true;
  // Every shortcut open, so that both of its doors are there.
  g.heroine.stats.progress.shortcutsOpened = ~0u;
  const StageInfo* info = stageInfo(stage);
  // An unknown stage gives a result with no ways, places or problems.
  if (!info) return out;
  // A placeholder entry so the stage loads; each way in then places her itself.
  setPendingEntry(g, info->cameraMinX, 100, 100);
  loadStage(g, stage);

  Search s{g, stage, {}, {}, {}};
  std::vector<WayIn> ways = waysInto(g, stage);
  std::vector<int> starts;
  for (const WayIn& w : ways) {
    // Only velocity, position, airState and camera are set for each arrival. Non-ladder arrivals
    // start in airState 1 and settle from there.
    g.heroine.vx = g.heroine.vy = 0;
    g.heroine.x = float(w.screenX);
    g.heroine.y = float(w.y);
    g.heroine.airState = w.climbing ? 2 : 1;
    g.world.cameraX = float(w.cameraX);
    int leftFor = 0;
    const Outcome o = play(g, {}, leftFor);
    if (o != Outcome::Rest) {
      std::snprintf(text, sizeof text, "stage %d: the way in from stage %d at %d,%d comes to no rest", stage, w.from,
                    w.cameraX + w.screenX, w.y);
      out.problems.push_back(text);
      // -1 keeps starts in step with ways, and the trap check below skips that way.
      starts.push_back(-1);
      continue;
    }
    // Several ways in may settle in the same bucket and share one node.
    starts.push_back(nodeFor(s));
  }
  // Runs until no new place turns up, since each expand may queue more.
  while (!s.open.empty()) {
    const int n = s.open.front();
    s.open.pop_front();
    expand(s, n);
  }
  out.ways = int(ways.size());
  out.places = int(s.nodes.size());

  // backward reverses every edge, so a closure over it finds the places that can reach a given
  // set.
  std::vector<std::vector<int>> forward(s.nodes.size()), backward(s.nodes.size());
  for (size_t n = 0; n < s.nodes.size(); ++n)
    for (int m : s.nodes[n].next) {
      forward[n].push_back(m);
      backward[size_t(m)].push_back(int(n));
    }
  for (size_t i = 0; i < ways.size(); ++i) {
    if (starts[i] < 0) continue;
    const std::vector<bool> reached = closure(forward, {starts[i]});
    std::vector<int> home;
    for (size_t n = 0; n < s.nodes.size(); ++n)
      if (std::count(s.nodes[n].leadsTo.begin(), s.nodes[n].leadsTo.end(), ways[i].from)) home.push_back(int(n));
    // These are the places that can reach any place leading back to the stage she came from. If no
    // place leads back, every place reached from this way in counts as trapped.
    const std::vector<bool> back = closure(backward, home);
    int trapped = 0, example = -1;
    for (size_t n = 0; n < s.nodes.size(); ++n)
      if (reached[n] && !back[n]) {
        ++trapped;
        if (example < 0) example = int(n);
      }
    if (trapped) {
      const Node& e = s.nodes[size_t(example)];
      std::snprintf(text, sizeof text,
                    "stage %d: coming in from stage %d, %d places cannot get back there (one at x %d, y %d)", stage,
                    ways[i].from, trapped, int(e.at.cameraX + e.at.h.x), int(e.at.h.y));
      out.problems.push_back(text);
    }
  }
  auto reachedAt = [&](int column, int floorRow) {
    for (const Node& n : s.nodes)
      if (standsAt(n, column, floorRow)) return true;
    return false;
  };
  const auto chests = worldChests();
  for (size_t i = 0; i < chests.size(); ++i)
    if (chests[i].stage == stage && !reachedAt(chests[i].column, chests[i].floorRow)) {
      std::snprintf(text, sizeof text, "stage %d: no way in reaches chest %zu at column %d", stage, i,
                    chests[i].column);
      out.problems.push_back(text);
    }
  // Only the far end of each shortcut is checked here.
  for (const Shortcut& sc : worldShortcuts())
    if (sc.farStage == stage && !reachedAt(sc.farColumn, sc.farFloorRow)) {
      std::snprintf(text, sizeof text, "stage %d: no way in reaches the shortcut door at column %d", stage,
                    sc.farColumn);
      out.problems.push_back(text);
    }
  int hud = 0, hudExample = -1;
  // Only standing places can be under the HUD; the count is reported with the first one found.
  for (size_t n = 0; n < s.nodes.size(); ++n)
    if (underHud(g, s.nodes[n])) {
      ++hud;
      if (hudExample < 0) hudExample = int(n);
    }
  if (hud) {
    const Node& e = s.nodes[size_t(hudExample)];
    std::snprintf(text, sizeof text, "stage %d: %d standing places put her head under the HUD (one at x %d, y %d)",
                  stage, hud, int(e.at.cameraX + e.at.h.x), int(e.at.h.y));
    out.problems.push_back(text);
  }
  return out;
}

}  // namespace reach
