// morvu_soak: long headless runs under random pad input.
//
// Each session starts the program (from the title, or in a stage with one of
// the three fighting styles) over a game directory with save slots of its own
// and plays an input script of random held combinations: directions, attack,
// jump, skill, Escape and the rest, held from one pad sample to a few seconds,
// so play wanders through the title, the slots, the shop, the pause menu,
// defeats and stage changes. Sessions follow one another until the pad
// samples asked for are played. Its random numbers are its own; the game's
// generator is never drawn from here.
//
// What is checked, from each session's state log and its files:
//   every value finite, her position inside the stage in play, HP and SP
//   within their maxima, money, experience, level and equipment within their
//   ranges, every saved slot still loading, no temporary save file left,
//   no session running longer than its time (a hang), and (in a build without
//   AddressSanitizer) no heap allocation in play after each session's warm-up
//   but in the first frame of a stage, which loads its pictures once.
#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <new>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "play/items.h"
#include "play/stats.h"
#include "shell/game.h"
#include "shell/save_data.h"
#include "shell/startup.h"
#include "world/stage.h"
#include "world/tile_map.h"

#if defined(__SANITIZE_ADDRESS__)
#define MORVU_SOAK_COUNTS_ALLOCATIONS 0
#else
#define MORVU_SOAK_COUNTS_ALLOCATIONS 1
#endif

namespace {

// ---- allocations after the warm-up ----------------------------------------

// The pad samples at which the game allocated after the warm-up, kept in a
// fixed table (an allocation here must not allocate). Only those inside play
// count: the title, and leaving a game for it, may allocate. Only the game's
// own thread counts: the platform's picture worker decodes the stages next
// door into memory of its own while the game plays.
const morvu::Game* watched = nullptr;
std::thread::id gameThread;
long warmUpSamples = 3000;
bool traceAllocations = false;  // the call stack of each session's first late allocation
struct LateAllocation { long sample; size_t size; };
LateAllocation lateAllocations[256];
int lateCount = 0;

void watch(const morvu::Game* game) {
  gameThread = std::this_thread::get_id();
  watched = game;
}

[[maybe_unused]] void noteAllocation(size_t size) {
  if (!watched || std::this_thread::get_id() != gameThread) return;
  long sample = watched->dx.padSamples();
  if (sample <= warmUpSamples || watched->screen != morvu::Screen::Play) return;
  if (lateCount < 256) lateAllocations[lateCount++] = {sample, size};
  if (traceAllocations && lateCount == 1) {
    void* frames[32];
    backtrace_symbols_fd(frames, backtrace(frames, 32), 2);
  }
}

}  // namespace

#if MORVU_SOAK_COUNTS_ALLOCATIONS
namespace {
// Out of line, so the compiler does not pair this free with the new below.
[[gnu::noinline]] void release(void* p) { std::free(p); }
}  // namespace

void* operator new(size_t n) {
  noteAllocation(n);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, size_t) noexcept { release(p); }
void operator delete[](void* p, size_t) noexcept { release(p); }
#endif

namespace {

// ---- the soak's own random numbers (xorshift64*) ---------------------------

struct SoakRandom {
  uint64_t s;
  explicit SoakRandom(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull | 1) {}
  uint64_t next() {
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    return s * 0x2545F4914F6CDD1Dull;
  }
  int below(int n) { return int(next() % uint64_t(n)); }
  bool chance(int percent) { return below(100) < percent; }
};

// Held combinations of random length. Short taps dominate, so menus are
// walked through; long holds carry her across stages.
std::string randomScript(SoakRandom& r, long samples) {
  struct Key { const char* name; int percent; };
  static const Key kKeys[] = {{"left", 22}, {"right", 28}, {"up", 18}, {"down", 15}, {"b1", 22}, {"b2", 25},
                              {"b3", 8},    {"b9", 3},     {"esc", 1},  {"b4", 2},   {"b5", 1},  {"b10", 1}};
  std::string text = "256 -\n";  // the loading screen
  long total = 256;
  while (total < samples) {
    std::string keys;
    for (const Key& k : kKeys)
      if (r.chance(k.percent)) keys += (keys.empty() ? "" : "+") + std::string(k.name);
    int kind = r.below(100);
    long length = kind < 60 ? 1 + r.below(6) : kind < 92 ? 7 + r.below(60) : 61 + r.below(400);
    if (r.chance(25)) keys.clear();  // pauses between presses
    text += std::to_string(length) + " " + (keys.empty() ? "-" : keys) + "\n";
    total += length;
  }
  return text;
}

// A session at the town's merchant with a slot of its own and money to
// spend: the pause menu's OPTIONS (every change kept when it is left) and
// purchases in every category, weapons of the three styles' looks among them,
// in rounds of random length. Pad samples; the pause menu keeps its cursor,
// which each round leaves on RETURN.
std::string merchantScript(SoakRandom& r, long samples) {
  std::string text = "256 -\n";  // the loading screen
  // The title: on to the main menu, GAME MODE, slot 1, which loads.
  text += "44 -\n1 b2\n49 -\n1 b2\n39 -\n1 b2\n150 -\n";
  long total = 256 + 285;
  auto add = [&](int length, const char* keys) {
    text += std::to_string(length) + " " + keys + "\n";
    total += length;
  };
  while (total < samples) {
    // The pause menu, up from RETURN to OPTIONS, a few changes, back, down to RETURN.
    add(1, "b9");
    add(8, "-");
    add(1, "up");
    add(6, "-");
    add(1, "b2");
    add(8, "-");
    for (int i = 0, n = 1 + r.below(4); i < n; ++i) {
      add(1, r.chance(50) ? "down" : "up");
      add(4, "-");
      add(1, r.chance(50) ? "left" : "right");
      add(4, "-");
    }
    add(1, "b9");
    add(8, "-");
    add(1, "down");  // OPTIONS wraps round to RETURN
    add(6, "-");
    add(1, "b2");
    add(30, "-");
    add(1, "up");  // into the merchant's window
    add(8, "-");
    for (int i = 0, n = r.below(6); i < n; ++i) {
      add(1, "right");
      add(4, "-");
    }
    for (int i = 0, n = r.below(5); i < n; ++i) {
      add(1, "down");
      add(4, "-");
    }
    add(1, "b2");  // this row, and yes
    add(8, "-");
    add(1, "b2");
    add(20, "-");
    add(1, "b1");  // to the exit row, and out
    add(6, "-");
    add(1, "b2");
    add(40 + r.below(200), r.chance(30) ? "b1" : "-");
  }
  return text;
}

// Slot 1 of a merchant session: a new heroine of `style` standing at the
// town's second merchant with more money than the shops can take.
void writeMerchantSlot(const std::string& savedata, int style, int difficulty) {
  morvu::Heroine h;
  morvu::startNewHeroine(h, style, difficulty);
  const morvu::HeroineStats& s = h.stats;
  morvu::SlotRecord r;
  r.stageId = 1;
  r.HP = s.HP;
  r.MHP = s.MHP;
  r.SP = s.SP;
  r.MSP = s.MSP;
  r.baseAGI = s.baseAGI;
  r.baseSTR = s.baseSTR;
  r.baseINT = s.baseINT;
  r.baseDEX = s.baseDEX;
  r.baseVIT = s.baseVIT;
  r.baseLUK = s.baseLUK;
  r.level = s.level;
  r.exp = s.exp;
  r.statPoints = s.statPoints;
  constexpr int32_t kMerchantScreenX = 384;  // the second merchant stands at 2480 = 2096 + 384
  r.entryCameraX = morvu::kTownEntryCameraX;
  r.entryY = morvu::kTownEntryY;
  r.entryScreenX = kMerchantScreenX;
  r.money = 2000000000;
  r.weapon = s.weapon;
  r.armour = s.armour;
  r.shield = s.shield;
  r.accessory = s.accessory;
  r.difficulty = int8_t(difficulty);
  r.slot = 0;
  const auto bytes = morvu::encodeSlot(r);
  std::ofstream(savedata + "/file1.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// ---- sessions ---------------------------------------------------------------

struct Start {
  const char* what;
  std::vector<std::string> args;  // beyond --style and --difficulty
};

std::vector<Start> starts() {
  return {
      {"merchant", {}},
      {"title", {}},
      {"town", {}},
      {"stage 2", {"--stage", "2", "--entry", "672,295,3"}},
      {"title", {}},
      {"stage 3", {"--stage", "3", "--entry", "672,327,3"}},
      {"stage 9", {"--stage", "9", "--entry", "672,327,3"}},
      {"town", {}},
      {"stage 13", {"--stage", "13", "--entry", "672,263,3"}},
      {"stage 17", {"--stage", "17", "--entry", "4448,327,637"}},
      {"stage 21", {"--stage", "21", "--entry", "4448,295,637"}},
  };
}

struct Totals {
  long samples = 0;
  long sessions = 0;
  long problems = 0;
  long lateAllocations = 0;
  long defeatRows = 0, shopRows = 0, pauseRows = 0, titleRows = 0, playRows = 0, optionsRows = 0;
  std::set<int> looks;  // the fighting styles' looks worn in play (0 mace, 1 book, 2 knuckles)
  std::set<int> stages;
  std::set<int> styles;
  double minY = 1e9, maxY = -1e9, minWorldX = 1e9, maxWorldX = -1e9;
};

void problem(Totals& t, const std::string& text) {
  if (t.problems++ < 50) std::fprintf(stderr, "soak: %s\n", text.c_str());
}

std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> out;
  size_t pos = 0;
  for (;;) {
    size_t tab = line.find('\t', pos);
    out.push_back(line.substr(pos, tab == std::string::npos ? std::string::npos : tab - pos));
    if (tab == std::string::npos) return out;
    pos = tab + 1;
  }
}

// Checks every row of a session's state log.
void checkLog(const std::string& path, const std::string& session, Totals& t, std::set<long>& playOn) {
  std::ifstream in(path);
  std::string line;
  if (!std::getline(in, line)) {
    problem(t, session + ": no state log");
    return;
  }
  std::map<std::string, size_t> col;
  {
    auto names = split(line);
    for (size_t i = 0; i < names.size(); ++i) col[names[i]] = i;
  }
  for (const char* need : {"sample", "screen", "stageId", "cameraX", "x", "y", "HP", "MHP", "SP", "MSP", "level",
                           "exp", "money", "menuState", "weapon", "armour", "shield", "accessory", "statPoints"})
    if (!col.count(need)) {
      problem(t, session + ": the state log has no column " + need);
      return;
    }
  long rows = 0;
  long previousPlay = -1;  // the sample of the last row, when it was in play
  std::set<int> stagesMet;
  int lastStage = -1;
  while (std::getline(in, line)) {
    ++rows;
    auto v = split(line);
    if (v.size() != col.size()) {
      problem(t, session + ": row " + std::to_string(rows) + " has " + std::to_string(v.size()) + " fields");
      continue;
    }
    auto num = [&](const char* name) { return std::strtod(v[col[name]].c_str(), nullptr); };
    std::string where = session + " sample " + v[col["sample"]] + ": ";
    for (const std::string& f : v)
      if (f.find("nan") != std::string::npos || f.find("inf") != std::string::npos)
        problem(t, where + "a value is not a number: " + f);
    const std::string& screen = v[col["screen"]];
    double HP = num("HP"), MHP = num("MHP"), SP = num("SP"), MSP = num("MSP");
    if (MHP > 0 && (HP < 0 || HP > MHP)) problem(t, where + "HP " + v[col["HP"]] + " of " + v[col["MHP"]]);
    if (MSP > 0 && (SP < 0 || SP > MSP)) problem(t, where + "SP " + v[col["SP"]] + " of " + v[col["MSP"]]);
    if (num("money") < 0) problem(t, where + "money " + v[col["money"]]);
    if (num("exp") < 0 || num("statPoints") < 0) problem(t, where + "negative experience or points");
    double level = num("level");
    if (MHP > 0 && (level < 1 || level > morvu::kMaxLevel)) problem(t, where + "level " + v[col["level"]]);
    struct Row { const char* name; int rows; };
    for (Row r : {Row{"weapon", morvu::kWeaponRows}, Row{"armour", morvu::kArmourRows},
                  Row{"shield", morvu::kShieldRows}, Row{"accessory", morvu::kAccessoryRows}}) {
      double e = num(r.name);
      if (e < 0 || e >= r.rows) problem(t, where + r.name + " " + v[col[r.name]] + " is no item");
    }
    // A play frame followed by another: an allocation in it was one of play's
    // own, not of leaving the game.
    // The first frame in a stage loads its pictures once (the platform keeps
    // them), and a stage change asks for the pictures of the stages next door,
    // which may be met there for the first time: first meetings, not play
    // allocating.
    int stageHere = int(num("stageId"));
    bool firstVisit = screen == "play" && (stagesMet.insert(stageHere).second || stageHere != lastStage);
    lastStage = stageHere;
    if (previousPlay >= 0 && screen == "play") playOn.insert(previousPlay);
    previousPlay = screen == "play" && !firstVisit ? std::atol(v[col["sample"]].c_str()) : -1;
    if (screen == "play") {
      ++t.playRows;
      double worldX = num("cameraX") + num("x"), y = num("y");
      t.minWorldX = std::min(t.minWorldX, worldX);
      t.maxWorldX = std::max(t.maxWorldX, worldX);
      t.minY = std::min(t.minY, y);
      t.maxY = std::max(t.maxY, y);
      // The stage is 400 cells of 32 wide; she may stand a little past an
      // edge exit or fall a little into a pit before the stage changes.
      if (worldX < -128 || worldX > morvu::kMapColumns * morvu::kCellSize + 128 || y < -1000 || y > 1200)
        problem(t, where + "out of the stage at x " + std::to_string(worldX) + " y " + std::to_string(y));
      t.stages.insert(int(num("stageId")));
      int menu = int(num("menuState"));
      t.pauseRows += menu == 1 || menu == 2;
      t.shopRows += menu == 3;
      t.optionsRows += menu == 4;
      const int look = morvu::weaponLookOf(int(num("weapon")));
      t.looks.insert(look == 0 ? 0 : look == 5 ? 2 : 1);
    }
    t.defeatRows += screen == "defeat";
    t.titleRows += screen == "title";
  }
  t.samples += rows;
}

// Every slot file left must load as the slot it names; no temporary file of
// ours may be left behind.
void checkSaves(const std::string& savedata, Totals& t, int& slotsSaved) {
  namespace fs = std::filesystem;
  slotsSaved = 0;
  for (const auto& e : fs::directory_iterator(savedata)) {
    std::string name = e.path().filename().string();
    if (name.size() > 4 && name.substr(name.size() - 4) == ".tmp") problem(t, "a temporary save file was left: " + name);
    if (name.size() > 4 && name.substr(name.size() - 4) == ".bad") problem(t, "a slot was set aside as damaged: " + name);
  }
  for (int slot = 0; slot < morvu::kSlots; ++slot) {
    std::string path = savedata + "/file" + std::to_string(slot + 1) + ".dat";
    std::ifstream f(path, std::ios::binary);
    if (!f) continue;
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    morvu::SlotRecord r;
    if (const char* why =
            morvu::decodeSlot(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), slot, r)) {
      problem(t, "save slot " + std::to_string(slot + 1) + " was damaged: " + why);
      std::filesystem::copy_file(path, path + ".damaged-" + std::to_string(t.sessions),
                                 std::filesystem::copy_options::overwrite_existing);
    } else {
      ++slotsSaved;
    }
  }
}

int hangSeconds = 600;
void onAlarm(int) {
  const char text[] = "soak: a session ran past its time: the game hangs\n";
  [[maybe_unused]] auto n = write(2, text, sizeof text - 1);
  _exit(3);
}

std::string defaultGameDir(const char* argv0) {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = argv0;
  return (exe.parent_path() / "game").string();
}

constexpr const char* kUsage =
    "usage: morvu_soak [--frames N] [--session N] [--seed N] [--game DIR] [--work DIR] [--hang-seconds N]\n"
    "  --frames N        pad samples in all (default 1000000)\n"
    "  --session N       pad samples a session at most (default 50000)\n"
    "  --seed N          seed of the random input (default 1)\n"
    "  --game DIR        the generated game directory (default: game/ beside this program)\n"
    "  --work DIR        where the sessions keep their saves, scripts and logs (default: a temporary folder)\n"
    "  --warm-up N       pad samples of each session before allocations are counted (default 3000)\n"
    "  --hang-seconds N  the longest a session may take (default 600)\n"
    "  --trace-allocations 1  print the call stack of each session's first allocation in play after the warm-up\n";

}  // namespace

int main(int argc, char** argv) {
  long frames = 1000000, sessionLength = 50000;
  uint64_t seed = 1;
  std::string gameDir = defaultGameDir(argv[0]), work;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    if (!v) {
      std::fprintf(stderr, "%s", kUsage);
      return 2;
    }
    ++i;
    if (a == "--frames") frames = std::atol(v);
    else if (a == "--session") sessionLength = std::atol(v);
    else if (a == "--seed") seed = std::strtoull(v, nullptr, 10);
    else if (a == "--game") gameDir = v;
    else if (a == "--work") work = v;
    else if (a == "--warm-up") warmUpSamples = std::atol(v);
    else if (a == "--trace-allocations") traceAllocations = std::atoi(v) != 0;
    else if (a == "--hang-seconds") hangSeconds = std::atoi(v);
    else {
      std::fprintf(stderr, "%s", kUsage);
      return 2;
    }
  }
  if (frames <= 0 || sessionLength < 1000) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  namespace fs = std::filesystem;
  if (!fs::is_directory(fs::path(gameDir) / "data")) {
    std::fprintf(stderr, "soak: %s is not a generated game directory (build the content first)\n", gameDir.c_str());
    return 2;
  }
  if (work.empty()) work = (fs::temp_directory_path() / ("morvu_soak_" + std::to_string(getpid()))).string();
  fs::remove_all(work);
  // The game's content, with a savedata folder of the soak's own.
  std::string root = work + "/game";
  fs::create_directories(root + "/savedata");
  for (const char* folder : {"bmp", "acobmp", "se", "data"})
    fs::create_directory_symlink(fs::absolute(fs::path(gameDir) / folder), fs::path(root) / folder);
  signal(SIGALRM, onAlarm);
  // The sessions change OPTIONS and KEY CONFIG: in a settings folder of the soak's own.
  fs::create_directories(work + "/settings");
  setenv("XDG_CONFIG_HOME", (work + "/settings").c_str(), 1);

  SoakRandom random(seed);
  Totals t;
  int slotsSaved = 0;
  const auto table = starts();
  const auto began = std::chrono::steady_clock::now();
  while (t.samples < frames) {
    const Start& start = table[size_t(t.sessions) % table.size()];
    long length = std::min(sessionLength, frames - t.samples);
    length = std::max(length, 1000L);
    std::string name = "session" + std::to_string(t.sessions);
    std::string script = work + "/" + name + ".txt", log = work + "/" + name + ".tsv";
    const bool merchant = std::string(start.what) == "merchant";
    std::ofstream(script) << (merchant ? merchantScript(random, length) : randomScript(random, length));
    std::vector<std::string> args = {"morvu", "--headless", "--root", root, "--save-dir", root + "/savedata",
                                     "--frames", std::to_string(length), "--input", script, "--state-log", log};
    int style = random.below(3);
    std::string what = start.what;
    if (merchant) {
      writeMerchantSlot(root + "/savedata", style, random.below(5));
      t.styles.insert(style);
      what += ", style " + std::to_string(style);
    } else if (std::string(start.what) != "title") {
      args.insert(args.end(), {"--style", std::to_string(style), "--difficulty", std::to_string(random.below(5))});
      args.insert(args.end(), start.args.begin(), start.args.end());
      t.styles.insert(style);
      what += ", style " + std::to_string(style);
    }
    std::vector<char*> argv2;
    for (std::string& a : args) argv2.push_back(a.data());
    alarm(unsigned(hangSeconds));
    lateCount = 0;
    int code = morvu::runProgram(int(argv2.size()), argv2.data(), watch);
    alarm(0);
    std::string session = name + " (" + what + ")";
    if (code != 0) problem(t, session + ": the program ended with code " + std::to_string(code));
    long before = t.samples, problemsBefore = t.problems;
    std::set<long> playOn;
    checkLog(log, session, t, playOn);
    int inPlay = 0;
    for (int i = 0; i < lateCount; ++i) {
      if (!playOn.count(lateAllocations[i].sample)) continue;
      if (inPlay++ == 0)
        problem(t, session + ": a heap allocation in play after the warm-up (" +
                       std::to_string(lateAllocations[i].size) + " bytes at sample " +
                       std::to_string(lateAllocations[i].sample) + ")");
    }
    t.lateAllocations += inPlay;
    ++t.sessions;
    checkSaves(root + "/savedata", t, slotsSaved);
    if (t.problems > problemsBefore) {
      std::string line;
      for (size_t i = 1; i < args.size(); ++i) line += " " + args[i];
      std::fprintf(stderr, "soak: to replay %s: morvu%s\n", session.c_str(), line.c_str());
    }
    std::printf("soak: %s: %ld pad samples\n", session.c_str(), t.samples - before);
    std::fflush(stdout);
    if (t.problems == 0) {
      fs::remove(log);
      fs::remove(script);
    }
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::string stages;
  for (int s : t.stages) stages += (stages.empty() ? "" : " ") + std::to_string(s);
  std::printf(
      "soak: %ld pad samples in %ld sessions, %.0f s (%.0f a second); play %ld, title %ld, pause menu %ld, "
      "OPTIONS from it %ld, shop %ld, defeat screen %ld samples; %zu styles' looks worn\n"
      "soak: stages visited: %s; %zu styles started; saved slots loading: %d (last check)\n"
      "soak: her stage x %.0f..%.0f, y %.0f..%.0f; heap allocations in play after the warm-up: %ld\n",
      t.samples, t.sessions, seconds, double(t.samples) / std::max(seconds, 1e-9), t.playRows, t.titleRows,
      t.pauseRows, t.optionsRows, t.shopRows, t.defeatRows, t.looks.size(), stages.c_str(), t.styles.size(), slotsSaved, t.minWorldX, t.maxWorldX,
      t.minY, t.maxY, t.lateAllocations);
  if (!MORVU_SOAK_COUNTS_ALLOCATIONS) std::printf("soak: allocations are not counted under AddressSanitizer\n");
  if (t.problems) {
    std::printf("soak: %ld problems (state logs and scripts kept in %s)\n", t.problems, work.c_str());
    return 1;
  }
  fs::remove_all(work);
  std::printf("soak: no problems\n");
  return 0;
}
