// Where the generator writes: the game directory and the review folder.
#pragma once
#include <string>
#include <vector>

#include "canvas.h"

namespace gen {

struct Context {
  std::string gameDir;    // root of the game directory (bmp/, acobmp/, se/, data/)
  std::string reviewDir;  // contact sheets and other pictures for people to look at
  std::string sourceDir;  // the repository (authored data such as stage grids)
  long bytesWritten = 0;
  int filesWritten = 0;

  // Writes a whole picture to a game path such as "bmp\\sora.bmp", plus a review PNG.
  bool writePicture(const std::string& gamePath, const Image& img);
  // Assembles cells (left to right, then top to bottom) into a sheet of columns x rows
  // and writes it, plus a labelled contact sheet into the review folder.
  bool writeSheet(const std::string& gamePath, const std::vector<Image>& cells, int columns, int rows);
  // Writes 16-bit PCM to a game path such as "se\\die.wav".
  bool writeSound(const std::string& gamePath, int sampleRate, const std::vector<int16_t>& samples);
  // Writes a PNG into the review folder only.
  bool writeReview(const std::string& name, const Image& img);
  // Copies a file of the repository into the game directory.
  bool copyFile(const std::string& sourceRelative, const std::string& gamePath);
};

// The generator's parts, one per content area; each returns false on a write failure.
bool generateInterface(Context& ctx);   // fonts, cursors, plates, effects, screens, skies
bool generateHeroine(Context& ctx);     // heroine sheets, shopkeepers, title portrait
bool generateEnemies(Context& ctx);     // enemy sheets
bool generateIllustrations(Context& ctx);  // defeat illustrations and gallery thumbnails
bool generateSounds(Context& ctx);      // effects and music
bool generateStages(Context& ctx);      // stage grids and strip pictures

}  // namespace gen
