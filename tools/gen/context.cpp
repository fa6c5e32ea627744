/*
 * Writes generated content into the game directory by turning game-style paths into host paths
 * with morvu::mapPath. Every writer follows the same order: map the path, create the parent
 * directories, write, then add the file to filesWritten and bytesWritten, returning false before
 * the count on any failure. Pictures and sheets also get a PNG for people to look at, which is
 * skipped when reviewDir is empty. Sheet review PNGs are labelled contact sheets rather than the
 * raw grid.
 */
#include "context.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/image_file.h"
#include "platform/paths.h"
#include "platform/wav_file.h"

namespace gen {
namespace {

std::string reviewName(const std::string& gamePath) {
  // Example: "bmp\\sora.bmp" becomes "bmp_sora.png"; backslashes turn into underscores and the
  // last extension is dropped.
  std::string name = gamePath;
  std::replace(name.begin(), name.end(), '\\', '_');
  auto dot = name.rfind('.');
  if (dot != std::string::npos) name.resize(dot);
  return name + ".png";
}

bool prepare(const std::string& hostPath) {
  auto parent = std::filesystem::path(hostPath).parent_path();
  // A bare file name has no parent, so nothing needs creating.
  return parent.empty() || morvu::makeDirectories(parent.string());
}

void account(Context& ctx, const std::string& hostPath) {
  std::error_code ec;
  auto size = std::filesystem::file_size(hostPath, ec);
  // The file is counted even when its size cannot be read; bytes are added only when the size is
  // known.
  if (!ec) ctx.bytesWritten += long(size);
  ++ctx.filesWritten;
}

// Lays cells on a checkerboard, scaled up when they are small, each labelled with its number.
Image contactSheet(const std::vector<Image>& cells, int columns) {
  // Every cell is laid out at the size of the first one.
  int cw = cells.empty() ? 1 : cells[0].w, ch = cells.empty() ? 1 : cells[0].h;
  int zoom = (cw <= 32 && ch <= 32) ? 3 : 1;
  int sheetCols = std::min<int>(columns, int(cells.size()));
  // Limits the sheet to about 2048 pixels across. Example: 600-pixel cells in 4 columns make 2400,
  // so the count drops to 2048 / 604 = 3.
  if (cw * zoom * sheetCols > 2048) sheetCols = std::max(1, 2048 / (cw * zoom + 4));
  int rows = (int(cells.size()) + sheetCols - 1) / sheetCols;
  // Each panel gets 4 pixels of margin across and 12 down, which leaves room for the label 8
  // pixels above the cell.
  int pw = cw * zoom + 4, ph = ch * zoom + 12;
  Image sheet(std::max(1, sheetCols * pw), std::max(1, rows * ph), rgb(60, 60, 64));
  for (size_t i = 0; i < cells.size(); ++i) {
    int ox = int(i % sheetCols) * pw + 2, oy = int(i / sheetCols) * ph + 10;
    drawLabel(sheet, ox, oy - 8, std::to_string(i), rgb(255, 255, 255));
    for (int y = 0; y < ch * zoom; ++y)
      for (int x = 0; x < cw * zoom; ++x) {
        Colour c = cells[i].get(x / zoom, y / zoom);
        // Black pixels show as an 8-pixel checkerboard so transparency stays visible.
        if (c == 0) c = (((x / 8) + (y / 8)) & 1) ? rgb(150, 150, 155) : rgb(110, 110, 115);
        sheet.set(ox + x, oy + y, c);
      }
  }
  return sheet;
}

}  // namespace

bool Context::writePicture(const std::string& gamePath, const Image& img) {
  std::string host = morvu::mapPath(gameDir, gamePath);
  if (host.empty() || !prepare(host) || !morvu::writeCompactBmp(host, img.w, img.h, img.px.data())) return false;
  account(*this, host);
  return writeReview(reviewName(gamePath), img);
}

bool Context::writeSheet(const std::string& gamePath, const std::vector<Image>& cells, int columns, int rows) {
  if (cells.empty()) return false;
  int cw = cells[0].w, ch = cells[0].h;
  Image sheet(cw * columns, ch * rows);
  // The game sheet has room for columns x rows cells from the first cell's size; extra cells are
  // left out of it but still appear on the review sheet.
  for (size_t i = 0; i < cells.size() && int(i) < columns * rows; ++i)
    sheet.blit(cells[i], int(i % columns) * cw, int(i / columns) * ch, false);
  std::string host = morvu::mapPath(gameDir, gamePath);
  if (host.empty() || !prepare(host) || !morvu::writeCompactBmp(host, sheet.w, sheet.h, sheet.px.data())) return false;
  account(*this, host);
  return writeReview(reviewName(gamePath), contactSheet(cells, columns));
}

bool Context::writeSound(const std::string& gamePath, int sampleRate, const std::vector<int16_t>& samples) {
  std::string host = morvu::mapPath(gameDir, gamePath);
  // One channel, so the sound is mono.
  if (host.empty() || !prepare(host) || !morvu::writeWav(host, sampleRate, 1, samples)) return false;
  account(*this, host);
  return true;
}

bool Context::writeReview(const std::string& name, const Image& img) {
  // Without a review folder this succeeds and writes nothing.
  if (reviewDir.empty()) return true;
  std::string host = reviewDir + "/" + name;
  return prepare(host) && morvu::writePng(host, img.w, img.h, img.px.data());
}

bool Context::copyFile(const std::string& sourceRelative, const std::string& gamePath) {
  std::string host = morvu::mapPath(gameDir, gamePath);
  if (host.empty() || !prepare(host)) return false;
  std::error_code ec;
  // The source is read relative to sourceDir, and an existing target is overwritten.
  std::filesystem::copy_file(sourceDir + "/" + sourceRelative, host,
                             std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) return false;
  account(*this, host);
  return true;
}

}  // namespace gen
