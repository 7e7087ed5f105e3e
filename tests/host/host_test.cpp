// The host program `tobrin`, run as its own process in a temporary directory: its exit status
// after a normal end, an early end, a stop with and without a code and a fatal input error, the
// report of a fatal input error on standard error, and its help text.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "run/decks.hpp"
#include "support/run_fixture.hpp"

namespace tobrin::testing {
namespace {

struct HostRun {
  int status = -1;
  std::string out, err;
};

// Runs `tobrin` with `args` in `dir`, standard output and standard error kept in files there.
HostRun run_host(const TempDir& dir, const std::string& args) {
  // Appended, not added to a literal: g++ 12 at -O3 warns of an overlap there that cannot occur.
  std::string d = "'";
  d += dir.path().string();
  d += '\'';
  const std::string command = "cd " + d + " && '" TOBRIN_HOST_EXE "' " + args +
                              " >" + d + "/host.stdout 2>" + d + "/host.stderr";
  const int raw = std::system(command.c_str());
  HostRun r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = dir.read("host.stdout");
  r.err = dir.read("host.stderr");
  return r;
}

TEST(Host, ExitStatusAndConsoleReport) {
  DeckProblem early;
  early.set_solution(8, "-1");
  // Generated earth pressure over no soil layer at all: no layer begins at the free height.
  DeckProblem stop;
  stop.set_control(6, "2");
  stop.wall += "120.0 12.0 12.0 0.0 0.0 1.0 0 0.0 0.0\n0 0 0 0 0 0 0\n0\n0 1 0.0\n";
  DeckProblem unreadable;
  unreadable.set_solution(1, "12.5");
  struct Case {
    const char* what;
    bool names;
    std::string deck;   // empty: no input data file
    std::string args;
    int status;
    std::string err;    // part of standard error ("" : standard error stays empty)
    std::string out;    // part of standard output
  };
  const Case cases[] = {
      {"normal end", true, deck_of(DeckProblem{}), "", 0, "", ""},
      {"normal end in a named directory", true, deck_of(DeckProblem{}), ".", 0, "", ""},
      {"early end by a negative count", true, deck_of(early), "", 0, "", ""},
      {"a stop with its code", true, deck_of(stop), "", 1, "", ""},
      {"a stop without a code", true, fixture("stop_without_code.dat"), "", 5,
       "THE COHESIVE STRENGTH IS 0", ""},
      {"a value that cannot be read", true, deck_of(unreadable), "", 2, "12.5", ""},
      {"no control file", false, deck_of(DeckProblem{}), "", 2, "NAMES.dat", ""},
      {"no input data file", true, "", "", 2, "deck.dat", ""},
      {"a directory that does not exist", true, deck_of(DeckProblem{}), "no-such-dir", 2,
       "no-such-dir", ""},
      {"help", false, "", "--help", 0, "", "usage: tobrin [DIR]"},
      {"two directories", false, "", "a b", 2, "usage: tobrin [DIR]", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    if (c.names) dir.write("NAMES.dat", standard_names());
    if (!c.deck.empty()) dir.write("deck.dat", c.deck);
    HostRun r = run_host(dir, c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.err.empty()) {
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
    if (c.names && !c.deck.empty() && c.args.empty()) {
      // A stop closes the report as it stands: the heading is there, the end of the run is not.
      const std::string report = dir.read("deck.out");
      EXPECT_NE(report.find("TOBRIN Version"), std::string::npos);
      EXPECT_EQ(report.find("END OF ANALYSIS") != std::string::npos, c.status == 0);
    }
  }
}

}  // namespace
}  // namespace tobrin::testing
