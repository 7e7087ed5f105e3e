// Small input decks for the tests of the run frame: problems without wall sections, specified
// points or p-y curves, so that each problem reads only its control records and continuation code.
// A case changes single items by their number in the record.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tobrin::testing {

struct DeckProblem {
  std::string title = "SHEET PILE WALL";
  // Program-control items 1 to 22: English units, no points, no wall sections, no curves used.
  std::array<std::string, 22> control{"1", "0", "0", "0", "0", "0", "3", "0", "0",   "0",   "0",
                                      "0", "0", "0", "0", "0", "0", "0", "0", "0.0", "0.0", "0"};
  // Solution-control items 1 to 11: 40 increments of 12 in, 480 in of wall, 100 iterations.
  std::array<std::string, 11> solution{"40", "12.0", "10.0", "0.001", "120.0", "12.0",
                                       "480.0", "100", "0", "0", "0"};
  std::string continuation = "0";

  DeckProblem& set_control(int item, std::string v) {
    control.at(static_cast<size_t>(item - 1)) = std::move(v);
    return *this;
  }
  DeckProblem& set_solution(int item, std::string v) {
    solution.at(static_cast<size_t>(item - 1)) = std::move(v);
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
    text += p.title + "\n" + record_of(p.control) + record_of(p.solution) + p.continuation + "\n";
  }
  return text;
}

inline std::string deck_of(const DeckProblem& p) { return deck_of(std::vector<DeckProblem>{p}); }

// The line that ends the report and the iteration log.
inline const std::string kEndOfAnalysis = "     END OF ANALYSIS" + std::string(29, ' ');

}  // namespace tobrin::testing
