// morvu_autoplay: plays the game along a route and writes the replay, its
// checkpoints and a difficulty report; or checks a replay's state log.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/platform.h"
#include "player.h"
#include "report.h"
#include "session.h"
#include "shell/settings_files.h"
#include "world/stage.h"

namespace fs = std::filesystem;
using namespace morvu;

namespace {

constexpr const char* kUsage =
    "usage: morvu_autoplay --route-file FILE | --route 1,18,19,22,end  --out REPLAY.txt\n"
    "           [--gallery] [--style N] [--slot N] [--seed N] [--search-minutes M] [--max-samples N] [--attempts N]\n"
    "           [--game DIR] [--report DIR]\n"
    "       morvu_autoplay --check REPLAY.txt [--state-log LOG --root DIR] [--game DIR]\n"
    "  The replay's checkpoints go beside it (REPLAY.expect).\n";

// Reads the whole file into a string; a file that cannot be opened gives an empty string, which
// parseRoute then rejects for having fewer than two entries.
std::string readText(const std::string& path) {
  std::ifstream f(path);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// "1 18@8 19 22 end", separated by spaces, commas or lines; "#" starts a comment.
// "S@L": grind in stage S until level L. "town": back to the town by the
// pause menu's BACK TO TOWN (from a dead end, rather than walking back).
bool parseRoute(std::string text, std::vector<int>& route, std::vector<int>& levels, std::vector<uint8_t>& toTown) {
  // Text from '#' up to the newline becomes spaces, and so does each comma. The newline itself is
  // kept because the flag is cleared before it is appended. What is left splits on whitespace
  // alone.
  std::string clean;
  bool comment = false;
  for (char c : text) {
    if (c == '#') comment = true;
    if (c == '\n') comment = false;
    clean += comment ? ' ' : (c == ',' ? ' ' : c);
  }
  std::istringstream in(clean);
  std::string word;
  while (in >> word) {
    // "end" and "ending" both stand for the ending door. "town" is stored as kFirstStage with its
    // toTown flag set, since the stage number alone cannot tell a walk into the town from a BACK
    // TO TOWN.
    if (word == "end" || word == "ending" || word == "town") {
      route.push_back(word == "town" ? kFirstStage : kEndingTarget);
      levels.push_back(0);
      toTown.push_back(word == "town");
      continue;
    }
    char* end = nullptr;
    // For "18@8", strtol stops at '@', so the level is read from the text after it. Any other
    // leftover character, as in "18x", leaves *end nonzero, and the whole route is refused.
    long v = std::strtol(word.c_str(), &end, 10);
    long level = 0;
    if (*end == '@') level = std::strtol(end + 1, &end, 10);
    // Refuses stages outside 1..99 and levels outside 0..999. One bad word fails the whole route,
    // not just that word.
    if (*end || v < 1 || v > 99 || level < 0 || level > 999) return false;
    route.push_back(int(v));
    levels.push_back(int(level));
    toTown.push_back(0);
  }
  // A route needs a start and at least one more entry, and it may not open with "town". The
  // toTown[0] read is reached only once size is at least 2.
  return route.size() >= 2 && !toTown[0];
}

// Example: "runs/a.txt" gives "runs/a.expect". The directory is kept and the last extension is
// replaced.
std::string expectPath(const std::string& replay) {
  fs::path p(replay);
  return (p.parent_path() / p.stem()).string() + ".expect";
}

// Finds the running binary through /proc/self/exe, or from argv0 if that link cannot be read. It
// then walks up its ancestors to the first one holding game/bmp. The loop stops at the filesystem
// root, whose parent is itself.
std::string defaultGameDir(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = argv0;
  // build/tools/autoplay/morvu_autoplay -> build/game
  for (fs::path p = exe.parent_path(); !p.empty() && p != p.parent_path(); p = p.parent_path())
    if (fs::is_directory(p / "game" / "bmp")) return (p / "game").string();
  return "build/game";
}

// Replays a script in a fresh game directory with a state log; the gallery flags of the end.
bool replay(const std::string& script, const std::string& game, const std::string& work, const std::string& log,
            std::array<uint8_t, 42>& flags, double& seconds) {
  SessionOptions so;
  so.root = freshRoot(game, work);
  so.inputScript = script;
  so.stateLog = log;
  InputScript s;
  std::string error;
  if (!s.load(script, &error)) {
    std::fprintf(stderr, "morvu_autoplay: %s\n", error.c_str());
    return false;
  }
  // Caps the session at the script's length, so the replay stops once its inputs run out.
  so.maxSamples = s.length();
  auto t0 = std::chrono::steady_clock::now();
  SessionResult r = runSession(so);
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  flags = r.galleryFlags;
  // flags and seconds are written whenever the session ran, but success means exit code 0 only.
  return r.exitCode == 0;
}

int check(const std::string& script, const std::string& stateLog, const std::string& root, const std::string& game,
          const std::string& work) {
  ReplayExpectation recorded;
  std::string error;
  if (!parseExpectation(readText(expectPath(script)), recorded, &error)) {
    std::fprintf(stderr, "morvu_autoplay: %s: %s\n", expectPath(script).c_str(), error.c_str());
    return 1;
  }
  std::array<uint8_t, 42> flags{};
  std::string log = stateLog;
  // Without --state-log, the script is replayed here into a fresh root. With one, the log is taken
  // as given, and the gallery flags are read from the savedata under --root through a headless
  // platform.
  if (log.empty()) {
    log = work + "/check.tsv";
    double seconds = 0;
    if (!replay(script, game, work, log, flags, seconds)) return 1;
    std::printf("replayed %s in %.1f s\n", script.c_str(), seconds);
  } else {
    PlatformOptions po;
    po.headless = true;
    po.root = root;
    Platform dx(po);
    readGalleryFlags(dx, flags);
  }
  // An empty string means every checkpoint matched the log and the flags.
  std::string problems = checkReplayLog(recorded, log, flags);
  if (!problems.empty()) {
    std::fprintf(stderr, "%s: %s", script.c_str(), problems.c_str());
    return 1;
  }
  std::printf("%s: the state log agrees with its %zu checkpoints\n", script.c_str(), recorded.checkpoints.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  PlayerOptions opt;
  std::string out, checkScript, stateLog, root, game = defaultGameDir(argv[0]), reportDir;
  std::string routeText;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // v is the next argument or null. need() consumes it by advancing i, or exits with code 2 when
    // the option is last.
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    auto need = [&]() {
      if (!v) {
        std::fprintf(stderr, "morvu_autoplay: %s needs a value\n%s", a.c_str(), kUsage);
        std::exit(2);
      }
      ++i;
      return std::string(v);
    };
    if (a == "--route") routeText = need();
    else if (a == "--route-file") routeText = readText(need());
    else if (a == "--out") out = need();
    else if (a == "--style") opt.style = std::atoi(need().c_str());
    else if (a == "--slot") opt.slot = std::atoi(need().c_str());
    else if (a == "--seed") opt.seed = unsigned(std::atol(need().c_str()));
    else if (a == "--search-minutes") opt.searchMinutes = std::atof(need().c_str());
    else if (a == "--max-samples") opt.maxSamples = std::atol(need().c_str());
    else if (a == "--attempts") opt.attempts = std::max(1, std::atoi(need().c_str()));
    else if (a == "--game") game = need();
    else if (a == "--report") reportDir = need();
    else if (a == "--gallery") opt.gallery = true;
    else if (a == "--check") checkScript = need();
    else if (a == "--state-log") stateLog = need();
    else if (a == "--root") root = need();
    else {
      std::fprintf(stderr, "morvu_autoplay: unknown option %s\n%s", a.c_str(), kUsage);
      return 2;
    }
  }
  // Each run gets its own scratch directory named by its pid, so runs side by side do not share
  // replay logs or roots.
  std::string work = (fs::temp_directory_path() / ("morvu_autoplay." + std::to_string(getpid()))).string();
  fs::create_directories(work);

  // --check takes precedence: route options given with it are ignored.
  if (!checkScript.empty()) return check(checkScript, stateLog, root, game, work);

  // style is kept within 0..2 because it indexes the three kStyleNames below. slot is kept within
  // 0..3.
  if (out.empty() || !parseRoute(routeText, opt.route, opt.grindLevel, opt.toTown) || opt.style < 0 || opt.style > 2 || opt.slot < 0 ||
      opt.slot > 3) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  auto t0 = std::chrono::steady_clock::now();
  PlayerOutcome outcome;
  // autoplay returns only in this process, after the forked search below it has ended.
  bool ok = autoplay(opt, freshRoot(game, work), outcome);
  double searchSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (!ok) {
    std::fprintf(stderr, "morvu_autoplay: no run reached the end of the route (%.0f s)\n", searchSeconds);
    if (!reportDir.empty() && !outcome.visits.empty())
      std::printf("%s", writeReport(outcome, reportDir, fs::path(out).stem().string() + "_unfinished").c_str());
    return 1;
  }
  static const char* kStyleNames[] = {"mace", "book", "knuckles"};
  std::string heading = "# A whole game played by the autoplayer from a fresh savedata: slot " +
                        std::to_string(opt.slot + 1) + ", NORMAL, " + kStyleNames[opt.style] +
                        (opt.gallery ? ", beaten once by each kind on the route" : "") + ", route";
  // Rebuilds the route for the heading. Example: "1 18@8 town end" gives " 1 18@8 town end"; town
  // entries carry level 0, so they get no "@".
  for (size_t i = 0; i < opt.route.size(); ++i) {
    int s = opt.route[i];
    heading += s == kEndingTarget ? std::string(" end") : opt.toTown[i] ? std::string(" town") : " " + std::to_string(s);
    if (opt.grindLevel[i] > 0) heading += "@" + std::to_string(opt.grindLevel[i]);
  }
  heading += ".\n# Regenerated by tools/autoplay/regenerate.sh; replay it with a fresh savedata folder.\n";
  std::ofstream(out) << formatScript(outcome.pads, heading);

  // The kept run replayed from scratch: its log is what the checkpoints hold.
  std::array<uint8_t, 42> flags{};
  std::string log = work + "/replay.tsv";
  double replaySeconds = 0;
  // The script just written is replayed from scratch, so the checkpoints describe what the file
  // itself reproduces, not the search's own run.
  if (!replay(out, game, work, log, flags, replaySeconds)) return 1;
  ReplayExpectation e;
  std::string error;
  // A checkpoint every 250 samples, or some 2000 over a long game.
  const long every = std::max(250L, long(outcome.pads.size()) / 2000 / 250 * 250);
  if (!readExpectationFromLog(log, every, e, &error)) {
    std::fprintf(stderr, "morvu_autoplay: %s\n", error.c_str());
    return 1;
  }
  e.galleryFlags = flags;
  // The count of gallery kinds whose flag is set at the end of the replay.
  for (uint8_t f : flags) e.galleryCount += f ? 1 : 0;
  std::ofstream(expectPath(out)) << formatExpectation(e);
  // A gallery run counts as done when the player finished it, since it need not reach the ending.
  // Any other run must have reached the ending in the replay.
  bool reached = opt.gallery ? outcome.finished : e.ending;
  // The minutes count each play frame as 5 ms: 720000 frames * 5 / 60000 = 60 minutes.
  std::printf("%s: %zu samples, %ld play frames (%.1f min of play), level %d, %d defeats, %d pits, %ld retries\n",
              out.c_str(), outcome.pads.size(), outcome.playFrames, outcome.playFrames * 5 / 60000.0,
              outcome.level, outcome.defeats, outcome.pits, outcome.retries);
  std::printf("search %.0f s, replay %.1f s; the replay %s the ending; %d gallery flags\n", searchSeconds,
              replaySeconds, e.ending ? "reaches" : "does not reach", e.galleryCount);
  if (!reportDir.empty()) {
    std::string stem = fs::path(out).stem().string();
    std::string table = writeReport(outcome, reportDir, stem);
    std::printf("%s", table.c_str());
  }
  // The scratch directory is removed only on this path, after the report; the early returns above
  // leave it in place.
  fs::remove_all(work);
  return reached ? 0 : 1;
}
