// Whole runs of decks that once gave a plainly wrong design value or ended a failed run as a
// success: each row runs its deck (tests/fixtures/) and asserts the figure that shows the sound
// behaviour (a pressure row, a force, a deflection, the message with "END OF ANALYSIS", a table
// that must be absent, the exit status of the host process).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "run/decks.hpp"
#include "run/entry.hpp"
#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

using testing::RunResult;

struct Mend {
  std::string name;     // what the row shows
  std::string fixture;  // the deck, a file of tests/fixtures/
  std::function<void(const RunResult&)> check;
};

std::vector<Mend> mends() {
  return {
      // A stop without a stop code: an exit status of its own, the report cut short.
      {"a weak rock without strength stops with status 5", "stop_without_code.dat",
       [](const RunResult& r) {
         EXPECT_EQ(r.outcome.kind, OutcomeKind::Stop);
         EXPECT_EQ(r.outcome.code, 0);
         EXPECT_EQ(exit_status(r.outcome), 5);
         EXPECT_NE(r.report.find("P-Y CURVES DATA"), std::string::npos);
         EXPECT_EQ(r.report.find("END OF ANALYSIS"), std::string::npos);
       }},
  };
}

TEST(Mends, EachDeckGivesTheSoundResult) {
  for (const Mend& m : mends()) {
    SCOPED_TRACE(m.name + " (" + m.fixture + ")");
    const RunResult r = testing::run_deck(testing::fixture(m.fixture));
    m.check(r);
  }
}

}  // namespace
}  // namespace tobrin
