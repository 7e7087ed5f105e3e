// Whole runs against their plot output file. The two-stage deck is a wall held at its top with an
// unloaded tie back: every result is zero, so the expected file follows from the record layout
// alone (earth-pressure record of option 0, no p-y records with curve option 3, a p-y record of
// IUNIT and 0 with option 0 and no curves, the results block with the stage flag 2 of
// continuation code 9, then the last stage ending the run at its own stage option).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

using testing::lines_of;
using testing::run_deck;

using testing::fixture;

TEST(PlotDeck, TwoStagesMatchTheHandWrittenFile) {
  testing::RunResult r = run_deck(fixture("plot_two_stages.dat"));
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  std::vector<std::string> want = lines_of(fixture("plot_two_stages.plt"));
  std::vector<std::string> got = r.plot_lines();
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "plot line " << i + 1;
}

// An early end in the second problem: the plot file keeps the first problem's block and gets
// nothing of the second, which has no results of its own.
TEST(PlotDeck, EarlyEndWritesNoResultsBlock) {
  std::string deck = fixture("plot_two_stages.dat");
  // The second stage asks for a negative number of iterations.
  const std::string second = "4 12.0 10.0 0.001 24.0 12.0 48.0 100 0 0 0\n3 0.0 0.0 0.0\n0\n2\n";
  size_t at = deck.rfind(second);
  ASSERT_NE(at, std::string::npos);
  deck.replace(at, second.size(), "4 12.0 10.0 0.001 24.0 12.0 48.0 -1 0 0 0\n");
  testing::RunResult r = run_deck(deck);
  ASSERT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd);
  std::vector<std::string> want = lines_of(fixture("plot_two_stages.plt"));
  want.resize(12);  // the first stage's records only
  EXPECT_EQ(r.plot_lines(), want);
}

}  // namespace
}  // namespace tobrin
