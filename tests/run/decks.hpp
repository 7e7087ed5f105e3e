// Small input decks for the tests of the run frame. The standard problem is a steel sheet-pile
// wall of one elastic section, 40 ft long, held at its top by a specified deflection and slope of
// zero, with no loads, no soil and no p-y curves, so that each problem reads few records besides
// its control records and continuation code. A case changes single items by their number in the
// record; a problem without wall sections reuses the wall of the problem before it.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tobrin::testing {

// The specified point: deflection and slope zero at the top.
inline const std::string kTopHeld = "3 0.0 0.0 0.0\n";

// The wall section, its elastic cross section, its (empty) moment-curvature group, and no
// concentrated loads or springs.
inline const std::string kOneSectionWall =
    "0.0 40.0 1\n"
    "1 1 0 0\n"
    "'PZ 27 SHEET PILE'\n"
    "18.0 0.0 18.0 12.0 0.0 0.0 0.375 0.375\n"
    "0.0 0.0 0.0 184.2 0.0 0.0 0.0 0.0 29000000.0 0.0 0.0 0\n"
    "0 0 0.0 0 0 0 0 0 0\n"
    "'NONE'\n"
    "0 0\n"
    "0\n"
    "0\n";

struct DeckProblem {
  std::string title = "SHEET PILE WALL";
  // Program-control items 1 to 22: English units, one specified point, one wall section of one
  // cross section, no curves used.
  std::array<std::string, 22> control{"1", "1", "1", "1", "0", "0", "3", "0", "0",   "0",   "0",
                                      "0", "0", "0", "0", "0", "0", "0", "0", "0.0", "0.0", "0"};
  // Solution-control items 1 to 11: 40 increments of 12 in, 480 in of wall, 100 iterations.
  std::array<std::string, 11> solution{"40", "12.0", "10.0", "0.001", "120.0", "12.0",
                                       "480.0", "100", "0", "0", "0"};
  std::string points = kTopHeld;
  std::string wall = kOneSectionWall;
  std::string continuation = "0";

  DeckProblem& set_control(int item, std::string v) {
    control.at(static_cast<size_t>(item - 1)) = std::move(v);
    return *this;
  }
  DeckProblem& set_solution(int item, std::string v) {
    solution.at(static_cast<size_t>(item - 1)) = std::move(v);
    return *this;
  }
  // No wall sections and no cross sections: the problem reads none of the wall records.
  DeckProblem& without_wall() {
    set_control(3, "0").set_control(4, "0");
    wall.clear();
    return *this;
  }
};

template <size_t N>
std::string record_of(const std::array<std::string, N>& items) {
  std::string line;
  for (const std::string& item : items) line += (line.empty() ? "" : " ") + item;
  return line + "\n";
}

inline std::string deck_of(const std::vector<DeckProblem>& problems) {
  std::string text;
  for (const DeckProblem& p : problems) {
    text += p.title + "\n" + record_of(p.control) + record_of(p.solution) + p.points + p.wall +
            p.continuation + "\n";
  }
  return text;
}

inline std::string deck_of(const DeckProblem& p) { return deck_of(std::vector<DeckProblem>{p}); }

// The line that ends the report and the iteration log.
inline const std::string kEndOfAnalysis = "     END OF ANALYSIS" + std::string(29, ' ');

}  // namespace tobrin::testing
