/*
 * Runs the whole program headless, with no drawing and no title, feeding it a scripted input file.
 * The run writes a tab-separated state log, which travel() reads back as the list of stages she
 * arrived in, with the camera and her x on arrival. The first row of each new stage is kept.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "shell/startup.h"
#include "support/headless.h"

namespace morvu {
namespace {

// A stage entered during a scripted run: the first state-log row in it.
struct Arrival {
  int stage;
  double cameraX, x;
  bool operator==(const Arrival&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Arrival& a) {
  return o << "{stage " << a.stage << " cameraX " << a.cameraX << " x " << a.x << "}";
}

// The char pointers in argv point into the strings of args, so args must outlive the runProgram
// call.
std::vector<Arrival> travel(const std::string& script, int frames) {
  std::string log = test::tempDir("travel") + "/" + script + ".tsv";
  std::vector<std::string> args = {"morvu", "--headless", "--no-drawing", "--skip-title", "--root", MORVU_GAME_DIR, "--frames", std::to_string(frames),
                                   "--input", std::string(MORVU_SOURCE_DIR) + "/tests/scripts/" + script,
                                   "--state-log", log};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  EXPECT_EQ(runProgram(int(argv.size()), argv.data()), 0);

  std::istringstream in(test::readFile(log));
  std::string line, cell;
  std::getline(in, line);
  std::map<std::string, size_t> column;
  std::istringstream header(line);
  // The header row maps each column name to its index, so the columns can come in any order.
  for (size_t i = 0; std::getline(header, cell, '\t'); ++i) column[cell] = i;
  std::vector<Arrival> arrivals;
  while (std::getline(in, line)) {
    std::vector<std::string> row;
    std::istringstream cells(line);
    while (std::getline(cells, cell, '\t')) row.push_back(cell);
    Arrival a{std::stoi(row[column["stageId"]]), std::stod(row[column["cameraX"]]), std::stod(row[column["x"]])};
    // Rows in stage 0 are skipped, and a run of rows in the same stage counts once; coming back to
    // a stage after another counts again.
    if (a.stage != 0 && (arrivals.empty() || arrivals.back().stage != a.stage)) arrivals.push_back(a);
  }
  return arrivals;
}

TEST(StageTravel, FromTheTownEastIntoStage2AndBack) {
  EXPECT_EQ(travel("town_east_and_back.txt", 1800),
            (std::vector<Arrival>{{1, 2096, 320}, {2, 672, 3}, {1, 3168, 637}}));
}

TEST(StageTravel, FromTheTownWestIntoStage18) {
  EXPECT_EQ(travel("town_west.txt", 860), (std::vector<Arrival>{{1, 2096, 320}, {18, 4448, 637}}));
}

}  // namespace
}  // namespace morvu
