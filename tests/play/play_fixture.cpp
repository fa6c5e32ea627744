/*
 * Builds the shared harness for the play tests: a directory of marker sprite sheets and silent
 * sound effects, a Game whose Platform reads from it, and helpers to reset a flat stage and step
 * frames. Every sheet cell's edge columns are painted with a colour encoding its sheet, cell and
 * side, so markerAt can tell from one framebuffer pixel which cell was drawn and whether it was
 * flipped. PlayTest's constructor loads sheets and sounds into the game's handles, then builds the
 * flat stage. Tests call buildFlatStage again to reset between cases.
 */
#include "play_fixture.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/image_file.h"
#include "platform/paths.h"
#include "platform/wav_file.h"
#include "play/items.h"
#include "play/play_loop.h"
#include "play/stats.h"
#include "world/tile_map.h"

namespace morvu::test {
namespace {

// Marker colour: the red channel names the sheet, green the mirror flag, blue the cell.
uint32_t markerColour(int sheet, int cell, bool flag) {
  // For example, sheet 0, cell 20, mirrored packs to 0x40 << 16 | 0x8000 | 20 = 0x408014. markerAt
  // reads the cell from the low byte, and the largest sheet has 156 cells, so it fits.
  return uint32_t(0x40 + sheet) << 16 | (flag ? 0x8000u : 0u) | uint32_t(cell);
}

void writeMarkerSheet(const std::string& root, const char* gamePath, int sheet, int columns, int rows, int w, int h) {
  // Pixels away from the edge columns stay 0. A cleared screen reads the same as a blank cell
  // interior.
  std::vector<uint32_t> px(size_t(columns * w * rows * h), 0);
  int stride = columns * w;
  for (int cell = 0; cell < columns * rows; ++cell) {
    // Cells are laid out row-major. With 12 columns of 128 px, cell 20 starts at x 1024, y 128.
    int x0 = cell % columns * w, y0 = cell / columns * h;
    // The left and right edges carry the marker, so a mirrored drawing shows the flagged one.
    for (int y = y0; y < y0 + h; ++y) {
      px[size_t(y * stride + x0)] = markerColour(sheet, cell, false);
      px[size_t(y * stride + x0 + w - 1)] = markerColour(sheet, cell, true);
    }
  }
  std::string path = mapPath(root, gamePath);
  makeDirectories(path.substr(0, path.find_last_of('/')));
  writeBmp(path, stride, rows * h, px.data());
}

void writeMarkerFiles(const std::string& root) {
  writeMarkerSheet(root, "acobmp\\numfonts.bmp", kDigitSheet, 10, 4, 32, 32);
  writeMarkerSheet(root, "acobmp\\alffonts.bmp", kLetterSheet, 13, 9, 32, 32);
  writeMarkerSheet(root, "acobmp\\acoall.bmp", 0, 12, 13, 128, 128);
  writeMarkerSheet(root, "acobmp\\acoallb.bmp", 1, 12, 13, 128, 128);
  writeMarkerSheet(root, "acobmp\\acoallc.bmp", 2, 12, 13, 128, 128);
  // 441 samples at 44100 Hz make 10 ms of silence.
  std::vector<int16_t> silence(441, 0);
  // These names match the files the PlayTest constructor loads, so every LoadSoundMem finds a
  // file.
  for (const char* name : {"die", "item", "senntaku", "select", "th", "tht", "bomb", "cancel", "takara", "fire",
                           "water", "torunedo", "thunder", "t1", "t2", "t3", "t4", "t5", "t6"}) {
    std::string path = mapPath(root, std::string("se\\") + name + ".wav");
    makeDirectories(path.substr(0, path.find_last_of('/')));
    writeWav(path, 44100, 1, silence);
  }
}

// The marker files take a while to write, so every test process shares one
// copy: it is written aside and renamed into place, whoever finishes first.
std::string makeRoot() {
  namespace fs = std::filesystem;
  fs::path shared = fs::temp_directory_path() / "morvu_play_markers_1";
  // The done file is written last, so its presence means a complete copy is already in place.
  if (fs::exists(shared / "done")) return shared.string();
  std::string aside = tempDir("play_markers");
  writeMarkerFiles(aside);
  // The done marker is written before the rename, so the shared directory never appears without
  // it.
  std::ofstream(aside + "/done") << "1";
  std::error_code ignored;
  // The rename fails if another process already placed its copy. The error is ignored and the
  // check below decides.
  fs::rename(aside, shared, ignored);
  // If the shared copy is still incomplete, this process falls back to its own written copy.
  return fs::exists(shared / "done") ? shared.string() : aside;
}

PlatformOptions markerOptions() {
  PlatformOptions o;
  o.root = markerRoot();
  // These tests feed the pad themselves and never ask the window; a screen
  // with a loop of its own (the defeat screen) finds it closed and ends at once.
  o.maxSamples = 0;
  return o;
}

}  // namespace

const std::string& markerRoot() {
  // The static makes the files written at most once per process.
  static const std::string root = makeRoot();
  return root;
}

Marker markerAt(const Game& game, int x, int y) {
  uint32_t c = game.dx.framebuffer().at(x, y);
  int sheet = int(c >> 16) - 0x40;
  // Only sheets 0 to 2 and the digit and letter sheets count. A cleared pixel decodes to sheet
  // -0x40 and yields the default Marker.
  if (sheet < 0 || (sheet > 2 && sheet != kDigitSheet && sheet != kLetterSheet)) return {};
  return {sheet, int(c & 0xFF), (c & 0x8000) != 0};
}

PlayTest::PlayTest() : h_(markerOptions()) {
  Game& game = g();
  Platform& dx = h_.dx;
  loadHeroineSheet(dx, game.img, "acobmp\\acoall.bmp");
  // Only 108 of the 117 letter cells written are loaded, and likewise 40 digit cells.
  dx.LoadDivGraph("acobmp\\alffonts.bmp", 108, 13, 9, 32, 32, game.img.letter.data());
  dx.LoadDivGraph("acobmp\\numfonts.bmp", 40, 10, 4, 32, 32, game.img.digit.data());
  SoundBank& s = game.snd;
  const char* effects[13] = {"se\\die.wav", "se\\item.wav", "se\\senntaku.wav", "se\\select.wav",
                             "se\\th.wav", "se\\tht.wav", "se\\bomb.wav", "se\\cancel.wav",
                             "se\\takara.wav", "se\\fire.wav", "se\\water.wav", "se\\torunedo.wav",
                             "se\\thunder.wav"};
  // handles[i] receives the sound loaded from effects[i], so the two lists must stay in the same
  // order.
  int* handles[13] = {&s.die, &s.item, &s.confirm, &s.select, &s.swing, &s.fistSwing, &s.hit,
                      &s.cancel, &s.skill, &s.fire, &s.water, &s.tornado, &s.thunder};
  for (int i = 0; i < 13; ++i) *handles[i] = dx.LoadSoundMem(effects[i], 3, -1);
  // Music fills slots 1 to 6 and leaves slot 0 unset.
  for (int t = 1; t <= 6; ++t)
    s.music[size_t(t)] = dx.LoadSoundMem(("se\\t" + std::to_string(t) + ".wav").c_str(), 3, -1);
  buildFlatStage();
}

void PlayTest::buildFlatStage(int style, float cameraX) {
  Game& game = g();
  game.world.map.clear();
  fillColumns(0, kMapColumns - 1, kFloorRow, CellSolid);
  game.world.cameraX = cameraX;
  // These camera limits are the scroll bounds that the edge-scroll tests start at.
  game.world.cameraMinX = 672;
  game.world.cameraMaxX = 4448;
  game.world.stageId = 0;
  game.world.fadeInCounter = 0;
  // The heroine is rebuilt from scratch for the given style, then her position and speed are
  // forced afterwards. Those values therefore win over whatever the start routine set.
  game.heroine = Heroine{};
  startNewHeroine(game.heroine, style, 2);
  applyWeaponStyle(game);
  Heroine& h = game.heroine;
  h.x = 320;
  h.y = kStandingY;
  h.vx = h.vy = 0;
  h.airState = 0;
  // Resetting play state and the pad keeps the frame counter, the menu and held keys from carrying
  // over between cases.
  game.play = PlayState{};
  game.pad.clear();
}

void PlayTest::fill(int column, int row, int8_t code) { g().world.map.set(column, row, code); }

void PlayTest::fillColumns(int fromColumn, int toColumn, int row, int8_t code) {
  for (int c = fromColumn; c <= toColumn; ++c) fill(c, row, code);
}

std::string PlayTest::frame(uint32_t held) {
  Game& game = g();
  // Sounds and the screen are cleared first, so the returned sound list and the framebuffer
  // reflect only this frame.
  game.dx.clearStartedSounds();
  game.dx.ClearDrawScreen();
  // The held bits are sampled as the pad state for this one frame before the game steps.
  game.pad.sample(held);
  playOneFrame(game);
  return game.dx.startedSounds();
}

void PlayTest::frames(int count, uint32_t held) {
  for (int i = 0; i < count; ++i) frame(held);
}

}  // namespace morvu::test
