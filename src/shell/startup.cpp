/*
 * Takes the program from its arguments to its exit code. parseCommandLine fills a CommandLine;
 * runProgram then either checks the content and exits, or settles the save and settings folders,
 * builds the Platform and one Game, and hands it to playGame. playGame reads the buttons, applies
 * the options, shows the loading screen, reads the gallery flags and enters the play loop; endGame
 * closes the state log and the platform. The watch callback sees the Game from its creation until
 * runProgram returns.
 */
#include "shell/startup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/paths.h"
#include "platform/platform.h"
#include "platform/user_folders.h"
#include "play/play_loop.h"
#include "shell/assets.h"
#include "shell/content_check.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/options.h"
#include "shell/settings_files.h"
#include "shell/state_log.h"
#include "shell/user_files.h"
#include "world/stage_catalogue.h"
#include "world/world_check.h"

namespace morvu {
namespace {

// Printed for --help and after every usage error.
constexpr const char* kUsage =
    "usage: morvu [options]\n"
    "  --root DIR            game directory (bmp/, acobmp/, se/, data/)\n"
    "  --save-dir DIR        folder of the save slots and the gallery\n"
    "                        (default $XDG_DATA_HOME/morvu/savedata or ~/.local/share/morvu/savedata;\n"
    "                        settings are kept in $XDG_CONFIG_HOME/morvu or ~/.config/morvu)\n"
    "  --windowed | --fullscreen | --scale N   how the 640 x 480 screen is shown\n"
    "  --headless            no window, no sound device; a virtual clock of 5 ms a frame\n"
    "  --frames N            end after N pad samples, as if the window were closed\n"
    "  --input FILE          play an input script instead of the keyboard and pad\n"
    "  --record FILE         write what the player did as an input script\n"
    "  --screenshot N:FILE   save the frame shown at pad sample N as PNG (repeatable)\n"
    "  --state-log FILE      one tab-separated line of game state per pad sample\n"
    "  --style N --difficulty N   fighting style (0-2) and difficulty (0-4) of a new game\n"
    "  --stage N --entry CAMX,Y,SCREENX   start the new game in stage N at that entry\n"
    "  --no-enemies          stages load without their enemies\n"
    "  --bosses-beaten       the new game starts with every boss beaten and every gate open\n"
    "  --no-drawing          headless: draw only the frames wanted as screenshots (faster)\n"
    "  --skip-title          start a new game at once (so do the four options above);\n"
    "                        such a game belongs to no save slot and is not saved\n"
    "  --lang ja|en          the language of the texts (a headless run uses Japanese unless told)\n"
    "  --check-content       list missing or wrongly sized content files and exit\n";

// What the arguments decide: `platform` builds the Platform, `start` is copied into the game, and
// the rest steer runProgram and setUpOptions.
struct CommandLine {
  PlatformOptions platform;
  StartSettings start;
  std::string stateLog;
  bool checkContent = false;
  int language = -1;  // -1: the options file's (a headless run: Japanese)
};

// The game directory beside the program: game/ in the build tree, or the
// installed content at ../share/morvu.
std::string defaultRoot() {
  // The error_code overloads throw nothing; without /proc/self/exe, or with neither folder
  // present, the root falls back to ".".
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // The build tree comes first, then the installed share folder; a folder counts only when it
    // holds acobmp.
    for (auto dir : {exe.parent_path() / "game", exe.parent_path().parent_path() / "share" / "morvu"})
      if (std::filesystem::is_directory(dir / "acobmp", ec)) return dir.lexically_normal().string();
  }
  return ".";
}

bool parseLong(const char* text, long lo, long hi, long& out) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  // Refuses empty text, trailing characters and values outside lo..hi: "12x" and "" fail, and "0"
  // passes only when lo is 0.
  if (!*text || *end || v < lo || v > hi) return false;
  out = v;
  return true;
}

// Returns 0 to go on, otherwise the exit code (usage errors: 2).
int parseCommandLine(int argc, char** argv, CommandLine& cl) {
  // Set before the loop, so a --root anywhere on the line replaces it.
  cl.platform.root = defaultRoot();
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Consumes the next argument by advancing i; nullptr when the option is last.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    auto bad = [&](const char* what) {
      std::fprintf(stderr, "morvu: %s for %s\n%s", what, a.c_str(), kUsage);
      return 2;
    };
    long n = 0;
    if (a == "--help" || a == "-h") {
      std::printf("%s", kUsage);
      // 1 is not an error: runProgram turns it into exit code 0 after the usage is printed.
      return 1;
    } else if (a == "--headless") {
      cl.platform.headless = true;
    } else if (a == "--no-drawing") {
      cl.platform.noDrawing = true;
    } else if (a == "--windowed") {
      cl.platform.fullscreen = false;
      cl.platform.fullscreenGiven = true;
    } else if (a == "--fullscreen") {
      cl.platform.fullscreen = true;
      cl.platform.fullscreenGiven = true;
    } else if (a == "--skip-title") {
      cl.start.skipTitle = true;
    } else if (a == "--check-content") {
      cl.checkContent = true;
    } else if (a == "--root" || a == "--input" || a == "--record" || a == "--state-log" || a == "--save-dir") {
      const char* v = value();
      if (!v || !*v) return bad("a file or folder is needed");
      if (a == "--root") cl.platform.root = v;
      else if (a == "--save-dir") cl.platform.saveDir = v;
      else if (a == "--input") cl.platform.inputScript = v;
      else if (a == "--record") cl.platform.recordFile = v;
      else cl.stateLog = v;
    } else if (a == "--lang") {
      const char* v = value();
      // Fails only when the value matches neither "ja" nor "en".
      if (!v || (std::strcmp(v, "ja") && std::strcmp(v, "en"))) return bad("ja or en is needed");
      cl.language = std::strcmp(v, "ja") == 0 ? int(Language::Japanese) : int(Language::English);
    } else if (a == "--scale") {
      const char* v = value();
      if (!v || !parseLong(v, 1, 16, n)) return bad("a number from 1 to 16 is needed");
      cl.platform.scale = int(n);
    } else if (a == "--frames") {
      const char* v = value();
      if (!v || !parseLong(v, 0, 1L << 40, n)) return bad("a number of pad samples is needed");
      cl.platform.maxSamples = n;
    } else if (a == "--screenshot") {
      const char* v = value();
      const char* colon = v ? std::strchr(v, ':') : nullptr;
      // Splits at the first colon: "120:shot.png" asks for pad sample 120, while "120:" and a
      // value with no colon are refused.
      if (!colon || !parseLong(std::string(v, colon).c_str(), 0, 1L << 40, n) || !colon[1])
        return bad("N:FILE is needed");
      cl.platform.screenshots.push_back({n, colon + 1});
    } else if (a == "--style" || a == "--difficulty" || a == "--stage") {
      const char* v = value();
      // Ranges: style 0 to 2, difficulty 0 to 4, stage 1 to 127, and the stage must also have
      // stageInfo.
      long hi = a == "--style" ? 2 : a == "--difficulty" ? 4 : 127;
      long lo = a == "--stage" ? 1 : 0;
      if (!v || !parseLong(v, lo, hi, n)) return bad("a number in range is needed");
      if (a == "--stage" && !stageInfo(int(n))) return bad("a stage with content is needed");
      // Any of these options starts a new game at once, so the game belongs to no slot.
      cl.start.skipTitle = true;
      if (a == "--style") cl.start.style = int(n);
      else if (a == "--difficulty") cl.start.difficulty = int(n);
      else cl.start.stage = int(n);
    } else if (a == "--no-enemies") {
      cl.start.noEnemies = true;
    } else if (a == "--bosses-beaten") {
      cl.start.bossesBeaten = true;
      cl.start.skipTitle = true;
    } else if (a == "--entry") {
      const char* v = value();
      float cam, y, sx;
      char tail;
      // sscanf returns 3 only for exactly three numbers and nothing after them: "1,2,3x" also
      // fills `tail`, returns 4 and is refused.
      if (!v || std::sscanf(v, "%f,%f,%f%c", &cam, &y, &sx, &tail) != 3) return bad("CAMX,Y,SCREENX is needed");
      cl.start.customEntry = true;
      cl.start.skipTitle = true;
      cl.start.entryCameraX = cam;
      cl.start.entryY = y;
      cl.start.entryScreenX = sx;
    } else {
      std::fprintf(stderr, "morvu: unknown option %s\n%s", a.c_str(), kUsage);
      return 2;
    }
  }
  return 0;
}

// The options file, or the defaults of a first start with the language of the
// locale. A headless run never takes its language from the machine: the same
// input must draw the same frames anywhere.
void setUpOptions(Game& game, const CommandLine& cl) {
  // Overrides in order, the last one winning: the file or the locale, then --scale and --windowed
  // or --fullscreen, then Japanese for a headless run, then --lang. Only a first start in a window
  // writes the file.
  Options& o = game.options;
  const bool found = readOptions(game.dx, o);
  if (!found) o.language = languageFromLocale();
  if (cl.platform.scale > 0) o.windowScale = int8_t(cl.platform.scale);
  if (cl.platform.fullscreenGiven) o.fullscreen = cl.platform.fullscreen;
  if (game.dx.headless()) o.language = Language::Japanese;
  if (cl.language >= 0) o.language = Language(cl.language);
  applyOptions(game.dx, o);
  if (!found && !game.dx.headless()) writeOptions(game.dx, o);
}

}  // namespace

int runProgram(int argc, char** argv, void (*watch)(const Game*)) {
  CommandLine cl;
  // --help exits with 0; usage errors keep 2.
  if (int code = parseCommandLine(argc, argv, cl)) return code == 1 ? 0 : code;

  // Exits with 0 only when neither the file check nor the world check finds a problem; the
  // headless platform lets checkWorld load stages without a window.
  if (cl.checkContent) {
    auto problems = checkContent(cl.platform.root);
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    std::printf("%s: %zu problem%s\n", cl.platform.root.c_str(), problems.size(), problems.size() == 1 ? "" : "s");
    // The world as the stage loaders build it, on a platform without a window.
    PlatformOptions quiet = cl.platform;
    quiet.headless = true;
    Platform dx(quiet);
    dx.DxLib_Init();
    auto game = std::make_unique<Game>(dx);
    const WorldSummary world = checkWorld(*game);
    for (const std::string& p : world.problems) std::printf("%s\n", p.c_str());
    std::printf("%s\n", world.line().c_str());
    return problems.empty() && world.problems.empty() ? 0 : 1;
  }

  // A recording is written when the run ends; a place it cannot go is told
  // now, before anything is played for nothing.
  if (!cl.platform.recordFile.empty() && !std::ofstream(cl.platform.recordFile, std::ios::app)) {
    std::fprintf(stderr, "morvu: cannot write the recording %s\n", cl.platform.recordFile.c_str());
    return 2;
  }
  // The savedata folder under the game root, used when no home folder is found.
  const std::string oldSaves = mapPath(cl.platform.root, "savedata");
  std::string folderProblem;
  UserFolders user = findUserFolders();
  if (cl.platform.saveDir.empty()) cl.platform.saveDir = user.saves;
  cl.platform.settingsDir = user.settings;
  if (cl.platform.saveDir.empty() || cl.platform.settingsDir.empty()) {
    // No home folder to be found: the old place, as long as it can be written.
    folderProblem = "no home folder found; saves and settings are kept in " + oldSaves + " (see --save-dir)";
    if (cl.platform.saveDir.empty()) cl.platform.saveDir = oldSaves;
    // With no settings folder, settings share the save folder.
    if (cl.platform.settingsDir.empty()) cl.platform.settingsDir = cl.platform.saveDir;
  }
  // Done before the Platform is built, so the platform starts on folders that are already
  // prepared.
  UserFilesStart files = prepareUserFolders(oldSaves, cl.platform.saveDir, cl.platform.settingsDir);

  Platform dx(cl.platform);
  dx.SetMainWindowText("morvu");
  dx.SetDoubleStartValidFlag(1);
  dx.SetOutApplicationLogValidFlag(0);
  // A failed DxLib_Init ends the run with -1, before any Game exists.
  if (dx.DxLib_Init() == -1) return -1;

  // The whole game state, made once for the run.
  auto game = std::make_unique<Game>(dx);
  game->start = cl.start;
  // Declared after `game`, so it is destroyed first: every return from here, the state-log failure
  // included, calls watch(nullptr) while the Game still exists.
  struct Unwatch {
    void (*watch)(const Game*);
    ~Unwatch() { if (watch) watch(nullptr); }
  } unwatch{watch};
  if (watch) watch(game.get());
  if (!folderProblem.empty()) dx.reportProblem(folderProblem);
  if (!files.problem.empty()) dx.reportProblem(files.problem);
  if (!files.notice.empty()) {
    // Shown on the title until a game starts.
    std::snprintf(game->front.notice.text.data(), game->front.notice.text.size(), "%s", files.notice.c_str());
    std::fprintf(stderr, "morvu: %s\n", files.notice.c_str());
  }
  StateLog log;
  if (!cl.stateLog.empty()) {
    // The log is opened before play, so a path that cannot be written ends the run with 2 before
    // anything is played.
    if (!log.open(cl.stateLog)) {
      std::fprintf(stderr, "morvu: cannot write the state log %s\n", cl.stateLog.c_str());
      return 2;
    }
    // `log` lives in this frame until after endGame, which finishes it.
    game->log = &log;
  }

  // Passed as a callback so that playGame applies the options after reading the button
  // configuration.
  playGame(*game, [&cl](Game& g) { setUpOptions(g, cl); });

  // Full screen switched with F11 or Alt+Enter is kept like the option.
  if (!dx.headless() && game->options.fullscreen != dx.fullscreen()) {
    game->options.fullscreen = dx.fullscreen();
    writeOptions(dx, game->options);
  }
  // Exit code 2 when DxLib_End fails.
  return endGame(*game) ? 0 : 2;
}

void playGame(Game& game, const std::function<void(Game&)>& setUpOptions) {
  Platform& dx = game.dx;
  readConfig(dx, game.buttons);
  // The masks are derived from the numbers readConfig just loaded, or from the defaults it left.
  game.buttons.deriveMasks();
  if (setUpOptions) setUpOptions(game);
  dx.SetDrawScreen(-2);
  dx.SetWaitVSyncFlag(0);
  runLoadingScreen(game);
  dx.ClearDrawScreen();
  // Read after the loading screen and before play, which may show the gallery.
  readGalleryFlags(dx, game.galleryFlags);
  runPlayLoop(game);
}

bool endGame(Game& game) {
  Platform& dx = game.dx;
  // Set to Shutdown before finishStateLog runs, so the log's last line records the shutdown.
  game.screen = Screen::Shutdown;
  finishStateLog(game);
  dx.InitGraph(0);
  dx.InitSoundMem(0);
  return dx.DxLib_End() == 0;
}

}  // namespace morvu
