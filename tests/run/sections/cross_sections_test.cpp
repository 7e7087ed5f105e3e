// Cross-section records: what is read for elastic and nonlinear sections, the echo of every
// shape and type with its fall-back names, the section width of the stiffness adjustment, the
// section stiffness table with the SI division of the moment of inertia, the property tables,
// and the counts refused beyond their tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/reader.hpp"
#include "report/report.hpp"
#include "run/phases.hpp"
#include "run/sections/sections.hpp"
#include "support/phase_bench.hpp"

namespace tobrin {
namespace {

using testing::contains_lines;
using testing::PhaseBench;
using testing::PhaseRun;

// The report prints names in a field 32 wide, so an expected line must end in the same blanks:
// "PILE A" has 6 characters and gets 26 more. Because the helper resizes, a name longer than 32
// characters would be cut rather than refused.
std::string pad32(std::string s) {
  s.resize(32, ' ');
  return s;
}

// An elastic section whose top values 1 to 8 are 12, 11, ... 5 and bottom values 18, 17, ... 11;
// moment of inertia 500 (top) and 900 (bottom), modulus 2.9E7 and 3.0E7.
std::string elastic(int shape, int taper, const std::string& code = "0 0 0 0 0 0 0 0 0",
                    const std::string& lib = "'W12X26'") {
  // The third item of the first record is the shape code and the fourth, 0 here, marks an elastic
  // section; nonlinear() writes 1 in that place. The eight top values fall by one from 12, so a
  // number in the echo shows which value it came from: 10 can only be value 3, 6 only value 7.
  std::string s = "1 1 " + std::to_string(shape) + " 0\n'PILE A'\n12 11 10 9 8 7 6 5\n";
  // This record continues the numbering of the top values after the first eight: its fourth item,
  // the moment of inertia, is value 12 and its ninth, the modulus, is value 17. The twelfth item
  // is the taper flag, which decides whether bottom records follow.
  s += "0 0 0 500 0 0 0 0 29000000 0 0 " + std::to_string(taper) + "\n";
  // The bottom records may stand in the deck only with the taper flag above zero, since without it
  // the reader goes straight on to the code record. The second one has 11 items, as there is no
  // taper flag to repeat.
  if (taper > 0) s += "18 17 16 15 14 13 12 11\n0 0 0 900 0 0 0 0 30000000 0 0\n";
  // The code record holds nine numbers. The cases below use its first as the steel-table series,
  // its third as the pipe thickness, and its seventh and eighth as the source and type of a sheet
  // pile. The library name is quoted because it is read as text.
  return s + code + "\n" + lib + "\n";
}

// A nonlinear section from its records N1 to N6 (N7 to N14 as given in `rest`).
std::string nonlinear(const std::string& n1, const std::string& n2, const std::string& n3,
                      const std::string& n5, const std::string& n6, const std::string& rest) {
  // The quoted 'NONE' is record N4, the steel-table name, which is why the parameters jump from n3
  // to n5. The caller must put into `rest` one row for each bar, strand or list value that its
  // counts announce, or the records after them are read out of step.
  return "1 1 0 1\n'SHAFT'\n" + n1 + "\n" + n2 + "\n" + n3 + "\n'NONE'\n" + n5 + "\n" + n6 + "\n" +
         rest;
}

// The digit in each name is the number of zeros, and it has to match the length of the record it
// stands for: 12 for N8, 5 for N10, 11 for N5 and N12, 6 for N13, 10 for N3 and N6.
const std::string kZeros5 = "0 0 0 0 0";
const std::string kZeros6 = "0 0 0 0 0 0";
const std::string kZeros10 = "0 0 0 0 0 0 0 0 0 0";
const std::string kZeros11 = "0 0 0 0 0 0 0 0 0 0 0";
const std::string kZeros12 = "0 0 0 0 0 0 0 0 0 0 0 0";
// Records N8, N10, N12 and N13 without strands, lists or strain hardening.
const std::string kNoStrandsOn = kZeros12 + "\n" + kZeros5 + "\n" + kZeros11 + "\n" + kZeros6 + "\n";

// Runs the reading phase on a deck that holds section records only. The number of sections is not
// part of that deck: it goes into CTRL.NXSEC beforehand, so `count` must agree with the sections
// written there unless a test wants a refusal.
PhaseRun read_sections(PhaseBench& bench, int count, const std::string& deck, int unit = 1) {
  Engine& e = bench.e();
  e.RUNCTL.IUNIT = unit;
  // SETUNITS takes a sign, not the unit number: unit 2 becomes -1 for SI and other values become 1
  // for the English texts. It has to run before the phase, whose echo prints those unit texts.
  SETUNITS(e.UNITTXT, unit == 2 ? -1 : 1);
  e.CTRL.NXSEC = count;
  return bench.run(deck, RDXSECT);
}

// Compares the whole report, so an extra or missing line anywhere fails here, while most of the
// later tests look only for a run of lines. Shape 0 shows a diameter and a modulus but no width,
// depth or thickness.
TEST(CrossSections, ElasticGeneralSectionAndItsProperties) {
  PhaseBench bench;
  PhaseRun r = read_sections(bench, 1, elastic(0, 0));
  const std::vector<std::string> want{
      "",
      "     * CROSS SECTIONS *",
      "",
      "      CROSS SECTION       :     1",
      "      SECTION NAME        : " + pad32("PILE A"),
      "      TYPE                :  ELASTIC",
      "      CROSS SECTION TYPE  : GENERAL SECTION",
      "      EQUIVALENT DIAMETER :       12.0000 IN",
      "      YOUNG MODULUS       :   2.90000E+07 LBS/IN**2",
      "",
      "",
      "     * CROSS SECTIONS PROPERTIES *",
      "",
      "              ELASTIC SECTIONS         ",
      "",
      "       SECT           DIAM,IN       I,IN**4",
      "         1             12.0000       500.000",
  };
  EXPECT_EQ(r.report, want);
  const SecTabRecord& t = bench.e().SECTAB;
  // Stiffness is tested as the product of inertia and modulus. 500 times 29000000 is 14500000000,
  // a whole number that a double holds exactly, so an exact comparison is sound.
  EXPECT_EQ(t.XSIT(1) * t.XSET(1), 500.0 * 29000000.0);
  EXPECT_EQ(t.XSIB(1) * t.XSEB(1), 500.0 * 29000000.0);  // not tapered: the bottom is the top
  // No bottom record was in the deck, so the 10 is top value 3 carried over to the bottom. Later
  // steps can use the bottom columns without asking whether the section is tapered.
  EXPECT_EQ(t.XSBOT(1, 3), 10.0);
  EXPECT_EQ(t.XSWIDTH(1), 12.0);
}

TEST(CrossSections, TaperedSectionEchoesTopAndBottom) {
  PhaseBench bench;
  PhaseRun r = read_sections(bench, 1, elastic(3, 1));
  EXPECT_TRUE(contains_lines(r.report, {
      "      CROSS SECTION TYPE  : I SECTION",
      "      TAPERED SECTION                TOP                  BOTTOM",
      "      EQUIVALENT DIAMETER :       12.0000              18.0000 IN",
      "      EXTERNAL WIDTH      :       10.0000              16.0000 IN",
      "      EXTERNAL DEPTH      :       9.00000              15.0000 IN",
      "      FLANGE THICKNESS    :       6.00000              12.0000 IN",
      "      WEB THICKNESS       :       5.00000              11.0000 IN",
      "      YOUNG MODULUS       :   2.90000E+07          3.00000E+07 LBS/IN**2",
  })) << ::testing::PrintToString(r.report);
  // A tapered section takes two rows in the property table, and only the first carries the section
  // number.
  EXPECT_TRUE(contains_lines(r.report, {"         1  TOP        12.0000       500.000",
                                        "            BOT        18.0000       900.000"}));
  const SecTabRecord& t = bench.e().SECTAB;
  // With a taper the bottom stiffness comes from the bottom records alone: 900 times 30000000, not
  // 500 times 29000000.
  EXPECT_EQ(t.XSIB(1) * t.XSEB(1), 900.0 * 30000000.0);
}

// One elastic section and the lines its echo must hold. Since the lines have to be consecutive,
// leaving a line out of `want` between two others also checks that the report does not print it.
struct ShapeCase {
  std::string_view name;
  int shape, taper;
  std::string code;
  std::vector<std::string> want;  // consecutive lines from the shape line on
};

TEST(CrossSections, ShapeNamesAndFallBacks) {
  // Shared by the two tapered cases. 12 and 18 are value 1 at top and bottom, 10 and 16 are value
  // 3.
  const std::string h_dims_tapered[] = {
      "      EQUIVALENT DIAMETER :       12.0000              18.0000 IN",
      "      EXTERNAL WIDTH      :       10.0000              16.0000 IN"};
  // The taper is decided before the codes: series 12 echoes as a pipe without a taper but as an H
  // section with one. For the pipe, the internal diameter 11 is top value 2 as read, not 12 less
  // twice 0.375, which would be 11.25. Type code 3 gives a type line for NUCOR but none for USS,
  // where SOURCE is followed directly by SECTION NAME.
  const std::vector<ShapeCase> cases{
      {"tapered steel-table shape is an H section", 5, 1, "12 0 0.5 1 0 0 0 0 0",
       {"      CROSS SECTION TYPE  : H SECTION",
        "      TAPERED SECTION                TOP                  BOTTOM", h_dims_tapered[0],
        h_dims_tapered[1]}},
      {"tapered sheet piling is an H section", 6, 1, "0 0 0 0 0 0 1 3 0",
       {"      CROSS SECTION TYPE  : H SECTION",
        "      TAPERED SECTION                TOP                  BOTTOM", h_dims_tapered[0],
        h_dims_tapered[1]}},
      {"steel-table pipe", 5, 0, "12 0 0.375 1 0 0 0 0 0",
       {"      CROSS SECTION TYPE  : AISC SECTION (PIPE)",
        "      AISC SECTION NAME   : " + pad32("W12X26"),
        "      EXTERNAL DIAMETER   :       12.0000 IN",
        "      INTERNAL DIAMETER   :       11.0000 IN",
        "      THICKNESS           :       0.37500 IN",
        "      YOUNG MODULUS       :   2.90000E+07 LBS/IN**2"}},
      {"steel-table series outside the list", 5, 0, "7 0 0 0 0 0 0 0 0",
       {"      CROSS SECTION TYPE  : AISC SECTION",
        "      AISC SECTION NAME   : " + pad32("W12X26"),
        "      EQUIVALENT DIAMETER :       12.0000 IN",
        "      EXTERNAL WIDTH      :       10.0000 IN",
        "      EXTERNAL DEPTH      :       9.00000 IN",
        "      FLANGE THICKNESS    :       6.00000 IN",
        "      WEB THICKNESS       :       5.00000 IN"}},
      {"NUCOR sheet pile with flange", 6, 0, "0 0 0 0 0 0 1 3 0",
       {"      CROSS SECTION TYPE  : SHEET PILING", "      SOURCE              : NUCOR",
        "      TYPE                : SCZ/SKZ", "      SECTION NAME        : " + pad32("W12X26"),
        "      WIDTH               :       10.0000 IN", "      DEPTH               :       9.00000 IN",
        "      WEB THICKNESS       :       5.00000 IN",
        "      FLANGE THICKNESS    :       6.00000 IN",
        "      YOUNG MODULUS       :   2.90000E+07 LBS/IN**2"}},
      {"NUCOR type code below zero: no type line, a flange", 6, 0, "0 0 0 0 0 0 1 -1 0",
       {"      SOURCE              : NUCOR", "      SECTION NAME        : " + pad32("W12X26"),
        "      WIDTH               :       10.0000 IN", "      DEPTH               :       9.00000 IN",
        "      WEB THICKNESS       :       5.00000 IN",
        "      FLANGE THICKNESS    :       6.00000 IN"}},
      {"USS sheet pile: no type line, no flange", 6, 0, "0 0 0 0 0 0 0 3 0",
       {"      SOURCE              : USS", "      SECTION NAME        : " + pad32("W12X26"),
        "      WIDTH               :       10.0000 IN", "      DEPTH               :       9.00000 IN",
        "      WEB THICKNESS       :       5.00000 IN",
        "      YOUNG MODULUS       :   2.90000E+07 LBS/IN**2"}},
      {"user-defined flat sheet: no flange", 6, 0, "0 0 0 0 0 0 4 0 0",
       {"      SOURCE              : USER DEFINED", "      TYPE                : FLAT",
        "      SECTION NAME        : " + pad32("W12X26"),
        "      WIDTH               :       10.0000 IN", "      DEPTH               :       9.00000 IN",
        "      WEB THICKNESS       :       5.00000 IN",
        "      YOUNG MODULUS       :   2.90000E+07 LBS/IN**2"}},
      {"shape code outside the list: only the modulus", 9, 0, "0 0 0 0 0 0 0 0 0",
       {"      TYPE                :  ELASTIC",
        "      YOUNG MODULUS       :   2.90000E+07 LBS/IN**2"}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhaseBench bench;
    PhaseRun r = read_sections(bench, 1, elastic(c.shape, c.taper, c.code));
    // Codes outside the lists, such as shape 9 or series 7, are not input errors: the echo
    // shortens or falls back and the run still ends normally.
    EXPECT_EQ(r.outcome.kind, OutcomeKind::Normal);
    EXPECT_TRUE(contains_lines(r.report, c.want)) << ::testing::PrintToString(r.report);
  }
}

// A nonlinear section without bars, strands, list values or strain hardening reads exactly its
// records 1, 2 and N1 to N13: the next record of the input is the one after them.
TEST(CrossSections, NonlinearSectionWithEmptyGroups) {
  PhaseBench bench;
  const std::string deck = nonlinear("20 0 0 0 0 0 0 0 3600000", "2 0 0 20 0 0 0 0 0 0 0",
                                     "0 4 0 0 0 0 0 0 0 0", kZeros11, kZeros10, kNoStrandsOn) +
                           "77\n";
  // The 77 after the section marks where reading should stop. One record too many would swallow
  // it, and one too few would leave zeros to be read instead, so either slip gives a value other
  // than 77.
  I32 next = 0;
  // The phase is called from a lambda, not through read_sections, because the extra read has to
  // happen within the same run, while the input still stands where RDXSECT left it.
  PhaseRun r = bench.run(deck, [&next](Engine& e) {
    e.RUNCTL.IUNIT = 1;
    SETUNITS(e.UNITTXT, 1);
    e.CTRL.NXSEC = 1;
    RDXSECT(e);
    input(e).read(next);
  });
  EXPECT_EQ(r.outcome.kind, OutcomeKind::Normal);
  EXPECT_EQ(next, 77);
  const std::vector<std::string> want{
      "      CROSS SECTION       :     1",
      "      SECTION NAME        : " + pad32("SHAFT"),
      "      TYPE                :  NONLINEAR",
      "      CROSS SECTION TYPE  : ROUND CONCRETE SHAFT",
      "      EXTERNAL DIAMETER   :       20.0000 IN",
      "      CONCRETE FC         :       4.00000 LBS/IN**2",
      "      EQ. YOUNG MODULUS   :   3.60000E+06 LBS/IN**2",
      "",
      "",
      "     * CROSS SECTIONS PROPERTIES *",
      "",
      "              NONLINEAR SECTIONS       ",
      "",
      "       SECT           DIAM,IN",
      "         1             20.0000",
  };
  EXPECT_TRUE(contains_lines(r.report, want)) << ::testing::PrintToString(r.report);
  EXPECT_EQ(bench.e().MCTAB.NNLSEC, 1);
  // The ninth item of N1 lands in column 17, after the eight columns before it, just as the
  // modulus of an elastic section does. The bottom column holds it although no bottom record was
  // given.
  EXPECT_EQ(bench.e().SECTAB.XSBOT(1, 17), 3600000.0);
}

// One nonlinear section, with its expected echo and the width left in XSWIDTH. The widths used are
// exact in binary, such as 16.5 and 12.75, so they can be compared without a tolerance.
struct NonlinearCase {
  std::string_view name;
  std::string deck;
  std::vector<std::string> want;
  double width;  // the section width of the stiffness adjustment
};

TEST(CrossSections, NonlinearTypes) {
  // After the type code, N2 gives nonlinear values 1 to 10 and N3 starts with values 11 to 16,
  // followed by four integers. In the cased shaft, N2 thus gives width 10, depth 12, concrete
  // diameter 34, web 0.4, flange 0.6, casing 36 and its thickness 0.5. The 2 in N3 is the embedded
  // section code. The fifth item of N5 counts bars and the fifth of N8 strands, so two bar rows or
  // one strand row follow in the cases that set them.
  const std::vector<NonlinearCase> cases{
      {"rectangular pile, bars, confinement and strain hardening",
       nonlinear("16.5 0 0 0 0 0 0 0 3000000", "1 12 18 0 0 0 0 0 0 0 0", "0 5 0 0 0 0 0 0 0 0",
                 "0 1 0 0 2 0.6 0.875 2.5 29000 60 1", "1 0 0 3 2 4 0.11 0.375 6 60",
                 "1 0.875 -3.5 -6.5 0\n2 0.875 3.5 6.5 0\n" + kZeros12 + "\n" + kZeros5 +
                     "\n0 0 0 0 0 0 0 0 0.008 0.1 1.5\n1 0 0 0 0 0\n"),
       {"      CROSS SECTION TYPE  : RECTANGULAR CONCRETE PILE",
        "      EQUIVALENT DIAMETER :       16.5000 IN",
        "      EXTERNAL WIDTH      :       12.0000 IN",
        "      EXTERNAL DEPTH      :       18.0000 IN",
        "      CONCRETE FC         :       5.00000 LBS/IN**2",
        "      EQ. YOUNG MODULUS   :   3.00000E+06 LBS/IN**2",
        "      NUMBER REBARS       :             2",
        "      DIAMETER REINF.     :       0.87500 IN",
        "      AREA REINFORCEMENT  :       0.60000 IN**2",
        "      ES REINFORCEMENT    :       29000.0 LBS/IN**2",
        "      FY REINFORCEMENT    :       60.0000 LBS/IN**2",
        "      REINF. LAYOUT       :      RECTANGULAR",
        "      COVER               :       2.50000 IN",
        "",
        "      REINFORCEMENT COORDINATES",
        "",
        "       REBAR             COORDY IN        COORDZ IN",
        "         1                -3.50000         -6.50000",
        "         2                 3.50000          6.50000",
        "",
        "      CONFINED SECTION",
        "      NUMBER TR. REBARS   :             3",
        "      NUMBER LEGS Y       :             2",
        "      NUMBER LEGS Z       :             4",
        "      DIAMETER TR. REINF. :       0.37500 IN",
        "      AREA TRANSV. REINF. :       0.11000 IN**2",
        "      SPACING TR. REINF.  :       6.00000 IN",
        "      FY TRANSV. REINF.   :       60.0000 LBS/IN**2",
        "      USE STRAIN HARDENING MODEL",
        "      ESH                 :   8.00000E-03",
        "      ESU                 :     0.1000000",
        "      FU/FY               :       1.50000"},
       16.5},
      {"cased shaft with an embedded I section",
       nonlinear("36 0 0 0 0 0 0 0 3500000", "3 10 12 34 0 0 0.4 0.6 36 0.5 0",
                 "0 4 29000 36 29000 50 2 0 0 0", kZeros11, kZeros10, kNoStrandsOn),
       {"      CROSS SECTION TYPE  : ROUND CONC. SHAFT, CASING (AND STEEL SECTION)",
        "      CONCRETE DIAMETER   :       34.0000 IN",
        "      CONCRETE FC         :       4.00000 LBS/IN**2",
        "      DIAMETER CASING     :       36.0000 IN",
        "      THICKNESS CASING    :       0.50000 IN",
        "      ES CASING           :       29000.0 LBS/IN**2",
        "      FY CASING           :       36.0000 LBS/IN**2",
        "      EMBEDDED STEEL SECT : I   ",
        "      EXTERNAL WIDTH      :       10.0000 IN",
        "      EXTERNAL DEPTH      :       12.0000 IN",
        "      FLANGE THICKNESS    :       0.60000 IN",
        "      WEB THICKNESS       :       0.40000 IN",
        "      ES STEEL            :       29000.0 LBS/IN**2",
        "      FY STEEL            :       50.0000 LBS/IN**2",
        "      EQ. YOUNG MODULUS   :   3.50000E+06 LBS/IN**2"},
       36.0},
      {"uncased shaft without steel",
       nonlinear("30 0 0 0 0 0 0 0 3500000", "3 0 0 30 0 0 0 0 0 0 0", "0 4 0 0 0 0 0 0 0 0",
                 kZeros11, kZeros10, kNoStrandsOn),
       {"      CONCRETE DIAMETER   :       30.0000 IN",
        "      CONCRETE FC         :       4.00000 LBS/IN**2",
        "      DIAMETER CASING     : NO CASING", "      EMBEDDED STEEL SECT : NONE",
        "      EQ. YOUNG MODULUS   :   3.50000E+06 LBS/IN**2"},
       30.0},
      {"square prestressed pile with a manual strand",
       nonlinear("14 0 0 0 0 0 0 0 4000000", "5 14 0 0 2 1.5 0 0 0 0 0", "0 6 0 0 0 0 0 0 0 0",
                 kZeros11, kZeros10,
                 "0 0 2 0 1 0.5 0.153 2 270 31 0 0\n1 0.5 0.153 3 4\n" + kZeros5 + "\n" +
                     kZeros11 + "\n" + kZeros6 + "\n"),
       {"      CROSS SECTION TYPE  : SQUARE PRESTRESSED PILE",
        "      EQUIVALENT DIAMETER :       14.0000 IN",
        "      EXTERNAL WIDTH      :       14.0000 IN",
        "      CORNER CHAMFER      :       1.50000 IN",
        "      VOID DIAMETER       :       2.00000 IN",
        "      CONCRETE FC         :       6.00000 LBS/IN**2",
        "      EQ. YOUNG MODULUS   :   4.00000E+06 LBS/IN**2",
        "      NUMBER STRANDS      :             1",
        "      FU STRAND           :       270.000 LBS/IN**2",
        "      INITIAL PRESS. FORCE:       31.0000 LBS/IN**2",
        "      STRAND LAYOUT       :      MANUAL",
        "",
        "      STRAND COORDINATES",
        "",
        "       REBAR         DIAM IN      AREA IN**2        COORDY IN        COORDZ IN",
        "         1           0.50000         0.15300          3.00000          4.00000"},
       14.0},
      {"steel-table pipe pile",
       nonlinear("12.75 0 0 0 0 0 0 0 29000000", "9 0 0 0 0 0 0 0 0 0 12.75",
                 "0.375 0 0 0 29000 35 0 0 12 0", kZeros11, kZeros10,
                 kZeros12 + "\n" + kZeros5 + "\n" + kZeros11 + "\n" + kZeros6 + "\n"),
       {"      CROSS SECTION TYPE  : STEEL AISC SECTION PILE",
        "      AISC SECTION NAME   : " + pad32("NONE"),
        "      EQUIVALENT DIAMETER :       12.7500 IN",
        "      DIAMETER STEEL      :       12.7500 IN",
        "      THICKNESS STEEL     :       0.37500 IN",
        "      ES STEEL            :       29000.0 LBS/IN**2",
        "      FY STEEL            :       35.0000 LBS/IN**2", ""},
       12.75},
      {"user-defined EI",
       nonlinear("24 0 0 0 0 0 0 0 0", "10 0 0 0 0 0 0 0 0 0 0", kZeros10, kZeros11, kZeros10,
                 kZeros12 + "\n" + kZeros5 + "\n0 0 0 3 0 0 0 0 0 0 0\n" + kZeros6 + "\n"),
       {"      CROSS SECTION TYPE  : USER DEFINED EI",
        "      EQUIVALENT DIAMETER :       24.0000 IN", "      NONLINEAR EI INDEX  :     3", ""},
       24.0},
  };
  for (const NonlinearCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new bench for each case keeps the bars, strands and casing of one section out of the
    // tables of the next.
    PhaseBench bench;
    PhaseRun r = read_sections(bench, 1, c.deck);
    EXPECT_EQ(r.outcome.kind, OutcomeKind::Normal);
    EXPECT_TRUE(contains_lines(r.report, c.want)) << ::testing::PrintToString(r.report);
    EXPECT_EQ(bench.e().SECTAB.XSWIDTH(1), c.width);
  }
}

struct WidthCase {
  std::string_view name;
  int xsnl, shape, type, embedded, series;
  double want;
};

// The width the stiffness adjustment rescales to; values are told apart by where they come from:
// top 1 = 1, top 3 = 3, nonlinear value p = 100 + p.
TEST(CrossSections, SectionWidth) {
  // A result names its source: 103 is the shaft diameter, value 3; 108 the casing diameter, value
  // 8; 110 the steel pipe diameter, value 10; 101 the steel width, value 1. Type 9 gives 101 for
  // series 3 and 110 for series 12, so the series alone makes that choice.
  const std::vector<WidthCase> cases{
      {"general", 0, 0, 0, 0, 0, 1},       {"steel table", 0, 5, 0, 0, 0, 1},
      {"sheet piling", 0, 6, 0, 0, 0, 3},  {"rectangular pile", 1, 0, 1, 0, 0, 1},
      {"round shaft", 1, 0, 2, 0, 0, 103}, {"shaft with casing", 1, 0, 3, 0, 0, 108},
      {"round prestressed", 1, 0, 4, 0, 0, 103}, {"square prestressed", 1, 0, 5, 0, 0, 1},
      {"octagonal", 1, 0, 6, 0, 0, 1},     {"steel pipe", 1, 0, 7, 0, 0, 110},
      {"steel I or H", 1, 0, 8, 0, 0, 101}, {"steel table I", 1, 0, 9, 0, 3, 101},
      {"steel table pipe", 1, 0, 9, 0, 12, 110}, {"user EI", 1, 0, 10, 0, 0, 1},
  };
  for (const WidthCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhaseBench bench;
    Engine& e = bench.e();
    SETUNITS(e.UNITTXT, 1);
    SecTabRecord& t = e.SECTAB;
    // The echo is called without the reading phase, so the count is set in SECTAB, where the echo
    // looks, and not in CTRL, where read_sections puts it for RDXSECT.
    t.NXSEC = 1;
    t.XSNL(1) = c.xsnl;
    t.XSSHAPE(1) = c.shape;
    t.XSTYPE(1) = c.type;
    t.XSINT3(1, 1) = c.embedded;
    t.XSINT3(1, 3) = c.series;
    t.XSTOP(1, 1) = 1;
    t.XSTOP(1, 3) = 3;
    // Filling all 16 values also makes the casing thickness, value 9, nonzero, which the cased
    // shaft needs to count as cased.
    for (int p = 1; p <= 16; ++p) t.XSNLV(1, p) = 100 + p;
    bench.run("", echo_cross_sections);
    EXPECT_EQ(t.XSWIDTH(1), c.want);
  }
}

// Shows the order of choice for type 3. With an embedded section of width 10 in a shaft of
// diameter 30 the width is 10; once a casing of 36 is added it wins over both. The 30 is used only
// when there is neither, as in the uncased case of NonlinearTypes.
TEST(CrossSections, CasedShaftTakesTheCasingOverAnEmbeddedSection) {
  PhaseBench bench;
  SecTabRecord& t = bench.e().SECTAB;
  SETUNITS(bench.e().UNITTXT, 1);
  t.NXSEC = 1;
  t.XSNL(1) = 1;
  t.XSTYPE(1) = 3;
  t.XSINT3(1, 1) = 2;
  t.XSNLV(1, 1) = 10;
  t.XSNLV(1, 3) = 30;
  bench.run("", echo_cross_sections);
  EXPECT_EQ(t.XSWIDTH(1), 10.0);  // no casing: the embedded section's width
  t.XSNLV(1, 8) = 36;
  t.XSNLV(1, 9) = 0.5;
  // The second echo runs on the same tables, so it must work out the width afresh and replace the
  // 10 left by the first.
  bench.run("", echo_cross_sections);
  EXPECT_EQ(t.XSWIDTH(1), 36.0);
}

TEST(CrossSections, SiMomentOfInertiaInMetres) {
  PhaseBench bench;
  const std::string deck =
      "1 1 0 0\n'SI PILE'\n600 0 0 0 0 0 0 0\n0 0 0 1.0E12 0 0 0 0 2.0E8 0 0 0\n"
      "0 0 0 0 0 0 0 0 0\n'NONE'\n";
  PhaseRun r = read_sections(bench, 1, deck, 2);
  const SecTabRecord& t = bench.e().SECTAB;
  // The divisor is 1.0E12, the mm**4 in one m**4, rounded to single precision. Dividing by an
  // exact 1.0E12 would give 1 and fail this line; the expected quotient is about 1.0000000041,
  // which the tolerance of 1e-8 on the next line admits.
  EXPECT_EQ(t.XSIT(1), 1.0E12 / 999999995904.0);
  EXPECT_NEAR(t.XSIT(1), 1.0, 1e-8);
  EXPECT_EQ(t.XSIB(1), t.XSIT(1));
  EXPECT_TRUE(contains_lines(r.report, {"      EQUIVALENT DIAMETER :       600.000 MM",
                                        "      YOUNG MODULUS       :   2.00000E+08  KN/ M**2"}))
      << ::testing::PrintToString(r.report);
  // The property table shows the inertia as it was read, in MM**4. Only the value kept for the
  // stiffness is divided, so the printed number and XSIT differ by that factor.
  EXPECT_TRUE(contains_lines(r.report, {"       SECT           DIAM,MM       I,MM**4",
                                        "         1             600.000   1.00000E+12"}));
}

// A count of zero or below means no sections. Both headings still appear, but neither the elastic
// nor the nonlinear table title does, and the empty deck holds no record that could be read.
TEST(CrossSections, NoSectionsEchoOnlyTheHeadings) {
  for (int count : {0, -2}) {
    SCOPED_TRACE(count);
    PhaseBench bench;
    PhaseRun r = read_sections(bench, count, "");
    EXPECT_EQ(r.report, (std::vector<std::string>{"", "     * CROSS SECTIONS *", "", "",
                                                   "     * CROSS SECTIONS PROPERTIES *"}));
    EXPECT_EQ(bench.e().MCTAB.NNLSEC, 0);
  }
}

// A deck with one count just past its limit. The decks end before the rows that the count
// announces, so the refusal has to come from the count itself and not from the rows.
struct RefusalCase {
  std::string_view name;
  int count;
  std::string deck;
};

TEST(CrossSections, CountsBeyondTheirTablesAreRefused) {
  // Twenty nonlinear sections fill the first places, so the elastic one that follows is number 21.
  // It is the only elastic section in the deck, which shows that its place is what gets refused,
  // not the number of elastic sections.
  std::string twenty_nonlinear;
  for (int k = 0; k < 20; ++k) {
    twenty_nonlinear += nonlinear("20 0 0 0 0 0 0 0 1", "2 0 0 20 0 0 0 0 0 0 0", kZeros10,
                                  kZeros11, kZeros10, kNoStrandsOn);
  }
  // The fifth item of N5 is the number of bars.
  std::string bars = "0 2 0 0 101 0 0 0 0 0 0";
  // The counts sit in different places: item 5 of N8 for strands, item 1 of N10 for the first
  // list, and item 3 of N13 for the last list, whose flag in item 4 must be 1 for the count to
  // matter. For 101 sections the deck is empty, so that check comes before the first read.
  const std::vector<RefusalCase> cases{
      {"101 cross sections", 101, ""},
      {"elastic section 21", 21, twenty_nonlinear + elastic(0, 0)},
      {"101 bars", 1,
       nonlinear("20 0 0 0 0 0 0 0 1", "2 0 0 20 0 0 0 0 0 0 0", kZeros10, bars, kZeros10, "")},
      {"101 strands", 1,
       nonlinear("20 0 0 0 0 0 0 0 1", "4 0 0 20 0 0 0 0 0 0 0", kZeros10, kZeros11, kZeros10,
                 "0 0 0 0 101 0 0 0 0 0 0 0\n")},
      {"101 list values", 1,
       nonlinear("20 0 0 0 0 0 0 0 1", "4 0 0 20 0 0 0 0 0 0 0", kZeros10, kZeros11, kZeros10,
                 kZeros12 + "\n101 0 0 0 0\n")},
      {"101 values in the last list", 1,
       nonlinear("20 0 0 0 0 0 0 0 1", "4 0 0 20 0 0 0 0 0 0 0", kZeros10, kZeros11, kZeros10,
                 kZeros12 + "\n" + kZeros5 + "\n" + kZeros11 + "\n0 0 101 1 0 0\n")},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhaseBench bench;
    PhaseRun r = read_sections(bench, c.count, c.deck);
    EXPECT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd);
    // The message is the whole report. Even after twenty sections have been read there is no
    // heading or echo, because the echo starts only when the reading of all sections is complete.
    EXPECT_EQ(r.report, (std::vector<std::string>{"", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE",
                                                   "", ""}));
  }
}

// A count of 100 in the last list with its flag not set reads no list at all.
TEST(CrossSections, LastListNeedsItsFlag) {
  PhaseBench bench;
  // N13 gives 100 values but flag 0, and only the 55 follows. If the list were read, it would take
  // the 55 as its first value and then run out of input.
  const std::string deck =
      nonlinear("20 0 0 0 0 0 0 0 1", "2 0 0 20 0 0 0 0 0 0 0", kZeros10, kZeros11, kZeros10,
                kZeros12 + "\n" + kZeros5 + "\n" + kZeros11 + "\n0 0 100 0 0 0\n") +
      "55\n";
  I32 next = 0;
  bench.run(deck, [&next](Engine& e) {
    SETUNITS(e.UNITTXT, 1);
    e.CTRL.NXSEC = 1;
    RDXSECT(e);
    input(e).read(next);
  });
  EXPECT_EQ(next, 55);
}

}  // namespace
}  // namespace tobrin
