// The report conventions, the value writers of the cross-section echo and the unit words, written
// through a real output unit and read back line by line.
#include "report/report.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "io/channel.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"
#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

// The lines that `write` puts on a fresh output unit.
std::vector<std::string> written(const std::function<void(TextUnit&)>& write) {
  // The directory is declared outside the inner block because it must outlive the unit: the unit's
  // lifetime ends at the closing brace, before the file is read back. If `write` throws, both are
  // destroyed on the way out and the exception reaches the caller.
  testing::TempDir dir;
  {
    TextUnit unit;
    // An EXPECT, since the ASSERT macros return without a value and do not compile in a function
    // that returns one. After a failed open, `write` still runs.
    EXPECT_TRUE(unit.open_write(dir.path() / "out.txt"));
    write(unit);
  }
  return testing::lines_of(dir.read("out.txt"));
}

// Six blanks and 50 asterisks. A title line has the same width: its two asterisks enclose 48
// columns, so indent, title and trailing blanks must add up to 48.
const std::string kRule = "      " + std::string(50, '*');

// The layout can't be computed from the title's length. The 26 characters of PROGRAM CONTROL
// PARAMETERS start after 8 blanks, where centring would give 11. Two or three blank lines come
// before the box, and one or none after it.
TEST(BoxHeading, TitleIndentAndSpacingComeFromTheTitle) {
  struct Case {
    std::string_view title;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"PROGRAM CONTROL PARAMETERS",
       {"", "", kRule, "      *        PROGRAM CONTROL PARAMETERS              *", kRule, ""}},
      {"SECTION PROPERTIES",
       {"", "", "", kRule, "      *               SECTION PROPERTIES               *", kRule}},
      {"INPUTTED  SOIL RESISTANCE (P-Y) CURVES",
       {"", "", kRule, "      *     INPUTTED  SOIL RESISTANCE (P-Y) CURVES     *", kRule, ""}},
      {"ACTIVE AND PASSIVE EARTH PRESSURE COEFFICIENT",
       {"", "", kRule, "      * ACTIVE AND PASSIVE EARTH PRESSURE COEFFICIENT  *", kRule, ""}},
      {"WALL INFORMATION",
       {"", "", "", kRule, "      *                WALL INFORMATION                *", kRule, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(written([&](TextUnit& u) { box_heading(u, c.title); }), c.want);
  }
}

TEST(BoxHeading, UnknownTitleIsAnInternalError) {
  try {
    // The text is the beginning of a known title, so this also shows that a partial match is not
    // enough.
    written([](TextUnit& u) { box_heading(u, "PROGRAM CONTROL"); });
    ADD_FAILURE() << "accepted";
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.outcome().kind, OutcomeKind::InternalError);
  }
}

// Blank lines and indents are part of each expected form; the log warning, for one, starts in the
// first column. In the pending-line case the unfinished X is closed as a line of its own before
// the heading adds its blank line.
TEST(ReportConventions, HeadingsStatusWarningsAndErrors) {
  struct Case {
    std::string_view name;
    std::function<void(TextUnit&)> write;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"sub", [](TextUnit& u) { sub_heading(u, "WALL SECTIONS"); },
       {"", "     * WALL SECTIONS *"}},
      {"result", [](TextUnit& u) { result_heading(u, "RESULTS"); },
       {"", "", "     RESULTS", "     -------"}},
      {"status", [](TextUnit& u) { status_line(u, "ANALYSIS COMPLETED"); },
       {"", "     ***** ANALYSIS COMPLETED *****"}},
      {"standard", [](TextUnit& u) { warning_standard(u, {"LINE ONE", "LINE TWO"}); },
       {"", std::string(29, ' ') + "**** WARNING ****", "     LINE ONE", "     LINE TWO"}},
      {"notice", [](TextUnit& u) { warning_notice(u, {"TEXT"}); },
       {"", "       * WARNING *", "     TEXT"}},
      {"framed", [](TextUnit& u) { warning_framed(u, {"TEXT"}); },
       {"", "       --------------------WARNING----------------------", "       TEXT"}},
      {"log", [](TextUnit& u) { warning_log(u, {"TEXT"}); },
       {"", "", "**** WARNING ******", "TEXT"}},
      {"error end", [](TextUnit& u) { error_end_message(u, "ERROR STOP -- STATIONS NOT IN ORDER"); },
       {"", "", "     ERROR STOP -- STATIONS NOT IN ORDER"}},
      {"pending line ended first", [](TextUnit& u) { u.put("X"); sub_heading(u, "T"); },
       {"X", "", "     * T *"}},
      {"echo", [](TextUnit& u) {
         // The label's 11 characters are padded to 20, which puts 9 blanks before the equals sign.
         // The line stays open, so the next call completes it with the value.
         u.put_with([](std::string& line) { append_echo_label(line, "UNIT SYSTEM", 20); });
         u.line("1");
       },
       {"      UNIT SYSTEM         = 1"}},
      {"echo of a label wider than its field", [](TextUnit& u) {
         // A field of 5 is narrower than the label: the label is printed whole and the equals sign
         // follows directly.
         u.put_with([](std::string& line) { append_echo_label(line, "UNIT SYSTEM", 5); });
         u.line("1");
       },
       {"      UNIT SYSTEM= 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(written(c.write), c.want);
  }
}

// 99999.96 is below 100000, so it gets the fixed form with one decimal and then rounds up to
// 100000.0, while 100000.0 itself goes to the exponent form. At the lower end 0.01 takes the
// exponent and 0.010001 does not.
TEST(ValueWriters, WrealChoosesItsFormBeforeRounding) {
  struct Case {
    double x;
    int w;
    std::string_view want;
  };
  const Case cases[] = {
      {0.0, 13, "      0.00000"},
      {-0.0, 13, "      0.00000"},  // no sign for zero
      {1.0E-60, 13, "      0.00000"},
      {-1.0E-60, 13, "      0.00000"},
      {99999.96, 13, "     100000.0"},
      {0.002, 13, "  2.00000E-03"},
      {0.010001, 13, "    0.0100010"},
      {0.01, 13, "  1.00000E-02"},
      {0.1, 13, "    0.1000000"},
      {0.5, 13, "      0.50000"},
      {0.05, 13, "    0.0500000"},
      {0.001, 13, "  1.00000E-03"},
      {1234.5678, 13, "      1234.57"},
      {123456.0, 13, "  1.23456E+05"},
      {100000.0, 14, "   1.00000E+05"},
      {-7.25, 14, "      -7.25000"},
      {1.0E-4, 13, "  1.00000E-04"},
      {1.0001E-4, 13, "  1.00010E-04"},  // fixed would need 9 decimals
      {std::nan(""), 13, "          NaN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    // WREAL leaves the line open and WEOL ends it with one blank, hence the blank added to the
    // expected text.
    EXPECT_EQ(written([&](TextUnit& u) { WREAL(u, c.w, 5, c.x); WEOL(u); }),
              std::vector<std::string>{std::string(c.want) + " "});
  }
}

// Zero and negative blank counts write nothing. LBS is cut to L and LB by the first two character
// writers, IN is padded to three columns by the third, and 123456 fills its five columns with
// asterisks. The second WEOL has no pending text and still gives a line of one blank.
TEST(ValueWriters, PiecesOfOneLine) {
  std::vector<std::string> got = written([](TextUnit& u) {
    WINT(u, 5, 42);
    WBLANK(u, 0);
    WBLANK(u, -3);
    WBLANK(u, 2);
    WCHAR1(u, "LBS");
    WCHAR2(u, "LBS");
    WCHAR3(u, "IN");
    WINT(u, 5, 123456);
    WEOL(u);
    WEOL(u);
  });
  EXPECT_EQ(got, (std::vector<std::string>{"   42  LLBIN ***** ", " "}));
}

TEST(UnitWords, ThreeSelectors) {
  struct Case {
    int selector;
    std::vector<std::string_view> want;  // ULEN UFORCE ULEN2 UFORCE2 UDEPTH UDEPTH2 ULEN3 UFORCE3
  };
  // The sign of the selector decides, not its size: -7 gives the same words as -1, and 3 the same
  // as 1.
  const Case cases[] = {
      {-1, {"  M", "  KN", " M", " KN", "  M     ", " M      ", "MM", " KN"}},
      {-7, {"  M", "  KN", " M", " KN", "  M     ", " M      ", "MM", " KN"}},
      {1, {" IN", " LBS", "IN", "LBS", " FT     ", "FT      ", "IN", "LBS"}},
      {3, {" IN", " LBS", "IN", "LBS", " FT     ", "FT      ", "IN", "LBS"}},
      {0, {"  L", "   F", " L", "  F", "  L     ", " L      ", " L", "  F"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selector);
    // A new record for each case, so a word that SETUNITS failed to set could not pass on the
    // value of the case before.
    UnitWords w;
    SETUNITS(w, c.selector);
    // The order must follow the list beside `want`. Padding counts in the comparison, as in the
    // eight columns of the depth words.
    const std::vector<std::string_view> got{w.ULEN.view(),   w.UFORCE.view(),  w.ULEN2.view(),
                                            w.UFORCE2.view(), w.UDEPTH.view(),  w.UDEPTH2.view(),
                                            w.ULEN3.view(),  w.UFORCE3.view()};
    EXPECT_EQ(got, c.want);
    // These six pieces are the same under each selector; compound units are joined from them.
    EXPECT_EQ(std::string(w.USLASH.view()) + std::string(w.UDASH.view()) +
                  std::string(w.UPOW.view()) + std::string(w.UTWO.view()) +
                  std::string(w.UTHREE.view()) + std::string(w.UFOUR.view()),
              "/-**234");
  }
}

// Every word a report line prints, in English, SI and generic units: in a heading its pieces as
// they stand inside compound units, after a value with the blank that parts the first piece from
// the value, spaced as some result headings print a moment.
TEST(UnitWords, EachQuantityInEachSystem) {
  struct Case {
    Quantity quantity;
    WordForm form;
    std::string_view english, si, generic;
  };
  using enum Quantity;
  const WordForm bare = WordForm::Bare, after = WordForm::AfterValue, spaced = WordForm::Spaced;
  // Spaced keeps the blank in front of the second piece, so LBS, a dash and IN give "LBS- IN".
  // Torque puts length before force, the reverse of Moment. In SI, section length and inertia are
  // in MM, but section stress stays per square metre.
  const Case cases[] = {
      {Length, after, " IN", "  M", "  L"},
      {Force, bare, "LBS", " KN", "  F"},
      {Depth, bare, "FT", " M", " L"},
      {Depth, after, " FT", "  M", "  L"},
      {Area, bare, "IN**2", " M**2", " L**2"},
      {ForcePerLength, bare, "LBS/IN", " KN/ M", "  F/ L"},
      {Stress, bare, "LBS/IN**2", " KN/ M**2", "  F/ L**2"},
      {UnitWeight, after, " LBS/IN**3", "  KN/ M**3", "   F/ L**3"},
      {ForcePerDepth, spaced, "LBS/ FT", " KN/  M", "  F/  L"},
      {ForcePerDepthSquared, after, " LBS/FT**2", "  KN/ M**2", "   F/ L**2"},
      {Moment, bare, "LBS-IN", " KN- M", "  F- L"},
      {Moment, spaced, "LBS- IN", " KN-  M", "  F-  L"},
      {DepthMoment, spaced, "LBS- FT", " KN-  M", "  F-  L"},
      {Torque, after, " IN-LBS", "  M- KN", "  L-  F"},
      {BendingStiffness, after, " LBS-IN**2", "  KN- M**2", "   F- L**2"},
      {Curvature, bare, "RAD/IN", "RAD/ M", "RAD/ L"},
      {SectionLength, bare, "IN", "MM", " L"},
      {SectionStress, bare, "LBS/IN**2", " KN/ M**2", "  F/ L**2"},
      {SectionInertia, bare, "IN**4", "MM**4", " L**4"},
  };
  UnitWords english, si, generic;
  SETUNITS(english, 1);
  SETUNITS(si, -1);
  SETUNITS(generic, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english);
    EXPECT_EQ(unit_word(english, c.quantity, c.form), c.english);
    EXPECT_EQ(unit_word(si, c.quantity, c.form), c.si);
    EXPECT_EQ(unit_word(generic, c.quantity, c.form), c.generic);
  }
}

}  // namespace
}  // namespace tobrin
