// The station stiffness rule: which wall section a station takes (top, bottom and interpolate
// modes, gaps, overlaps, zero-length sections), elastic tapers, the secant stiffness of nonlinear
// sections at the station's curvature, and the section-property option at iteration updates only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/phases.hpp"
#include "run/sections/section_grid.hpp"
#include "run/sections/sections.hpp"
#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

using testing::WallRow;

// The grid of four cross sections on the wall sections `rows`, on an engine of its own.
std::unique_ptr<Engine> wall(const std::vector<WallRow>& rows, int unit = 2, double hinc = 1.0) {
  auto e = testing::new_engine();
  testing::section_grid(*e, rows, unit, hinc);
  return e;
}

std::vector<double> stiffness(const Engine& e) {
  std::vector<double> v;
  for (int s = 0; s <= e.CTRL.NINC; ++s) v.push_back(e.STA.STAEI(s));
  return v;
}

struct RuleCase {
  std::string_view name;
  std::vector<WallRow> rows;
  std::vector<double> want;  // stations 0 to 10
};

TEST(StationStiffness, SectionChoiceAndTaper) {
  const std::vector<RuleCase> cases{
      {"one section beyond the foot", {{0, 20, 1}},
       {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
      {"taper, then its bottom value", {{0, 4, 3}},
       {100, 200, 300, 400, 500, 500, 500, 500, 500, 500, 500}},
      {"shared depth belongs to the upper section", {{0, 5, 1}, {5, 10, 2}},
       {100, 100, 100, 100, 100, 100, 300, 300, 300, 300, 300}},
      {"above the first top", {{2, 6, 3}}, {100, 100, 100, 200, 300, 400, 500, 500, 500, 500, 500}},
      {"gap: extrapolated along the next taper", {{0, 3, 1}, {6, 10, 3}},
       {100, 100, 100, 100, -100, 0, 100, 200, 300, 400, 500}},
      {"overlap: the first row whose bottom reaches the station", {{0, 6, 1}, {4, 10, 2}},
       {100, 100, 100, 100, 100, 100, 100, 300, 300, 300, 300}},
      {"zero-length section takes its top value", {{0, 3, 1}, {5, 5, 3}, {5, 10, 2}},
       {100, 100, 100, 100, 100, 100, 300, 300, 300, 300, 300}},
      {"rows out of depth order: above the first top, then below the last bottom",
       {{5, 10, 2}, {0, 5, 1}}, {300, 300, 300, 300, 300, 300, 100, 100, 100, 100, 100}},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = wall(c.rows);
    EISTA(*e);
    EXPECT_EQ(stiffness(*e), c.want);
  }
}

// Station depths are in feet with English units: a six-inch increment steps half a foot, so
// station 5 lies at the 2.5 ft boundary and belongs to the upper section.
TEST(StationStiffness, EnglishDepthsAreInFeet) {
  auto e = wall({{0, 2.5, 1}, {2.5, 5, 2}}, 1, 6.0);
  EISTA(*e);
  EXPECT_EQ(e->STA.STAEI(5), 100.0);
  EXPECT_EQ(e->STA.STAEI(6), 300.0);
}

// A station at a section boundary belongs to the upper section whatever the last bits of s*h:
// 3 x 0.1 is 0.30000000000000004, and a running sum of 0.1 m reaches station 10 at
// 0.9999999999999999. A boundary a ten-millionth above the station is above it.
TEST(StationStiffness, StationAtABoundaryAsItsDecimalDepth) {
  struct Case {
    double boundary;
    int station;
    double want;  // at that station
  };
  const Case cases[] = {{0.3, 3, 100}, {0.7, 7, 100}, {0.6, 6, 100}, {0.2999999, 3, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boundary);
    auto e = wall({{0, c.boundary, 1}, {c.boundary, 2, 2}}, 2, 0.1);
    EISTA(*e);
    EXPECT_EQ(e->STA.STAEI(c.station), c.want);
    EXPECT_EQ(e->STA.STAEI(c.station + 1), 300.0);
  }
  auto e = wall({{0, 0.5, 1}, {0.5, 1.0, 3}}, 2, 0.1);
  EISTA(*e);
  EXPECT_EQ(e->STA.STAEI(10), 500.0);  // the bottom of the taper, not one step short of it
}

TEST(StationStiffness, NonlinearSectionAtTheStationCurvature) {
  auto e = wall({{0, 10, 4}});
  EISTA(*e);  // zero deflections: the initial stiffness everywhere
  for (double ei : stiffness(*e)) EXPECT_DOUBLE_EQ(ei, 5.0E6);
  e->SOL.YSTA(5) = -1.5E-4;  // curvature 3E-4 at station 5, 1.5E-4 at stations 4 and 6
  EISTA(*e);
  EXPECT_DOUBLE_EQ(e->STA.STAEI(5), 2.5E6);
  EXPECT_DOUBLE_EQ(e->STA.STAEI(4), 562.5 / 1.5E-4);
  EXPECT_DOUBLE_EQ(e->STA.STAEI(6), 562.5 / 1.5E-4);
  EXPECT_DOUBLE_EQ(e->STA.STAEI(3), 5.0E6);
  // The end stations see the slots beyond the wall.
  e->SOL.YSTA(5) = 0;
  e->SOL.YSTA(-1) = 1.0E-3;
  EISTA(*e);
  EXPECT_DOUBLE_EQ(e->STA.STAEI(0), 1.0E6);
}

// A held slope at an end of the wall: the station beyond the end carries no stiffness, so the
// difference there is half the fixed end's curvature, and the end takes twice it. A free end, and a
// held slope inside the wall, take the difference as it is.
TEST(StationStiffness, FixedEndTakesTwiceTheDifference) {
  struct Case {
    std::string_view name;
    int held;      // station of the specified point, -1 for none
    bool both;     // the point specifies the deflection too
    int station;   // where the difference is 1.5E-4
    double want;   // the secant stiffness there
  };
  const double at_difference = 562.5 / 1.5E-4;  // the curve at 1.5E-4
  const double at_twice = 750.0 / 3.0E-4;        // the curve at 3E-4
  const std::vector<Case> cases{
      {"free top", -1, false, 0, at_difference},
      {"free tip", -1, false, 10, at_difference},
      {"top of held slope", 0, false, 0, at_twice},
      {"tip fixed by a point with both", 10, true, 10, at_twice},
      {"tip of held slope", 10, false, 10, at_twice},
      {"held slope inside the wall", 5, false, 5, at_difference},
      {"held slope at the other end", 10, false, 0, at_difference},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = wall({{0, 10, 4}});
    if (c.held >= 0) {
      e->CTRL.NDEFL = 1;
      e->SPEC.SLOPSTA(1) = c.held;
      e->SPEC.DEFLSTA(1) = c.both ? c.held : -1;
      if (!c.both) e->SPEC.SLOPFLG(c.held) = 1;
    }
    // A deflection beyond the end (or a dip inside the wall) gives the difference 1.5E-4.
    if (c.station == 0) e->SOL.YSTA(-1) = 1.5E-4;
    if (c.station == 10) e->SOL.YSTA(11) = 1.5E-4;
    if (c.station == 5) e->SOL.YSTA(5) = -0.75E-4;
    EISTA(*e);
    EXPECT_DOUBLE_EQ(e->STA.STAEI(c.station), c.want);
  }
}

struct AdjustCase {
  std::string_view name;
  int unit, kadj;
  double wa, width;
  double factor;  // stiffness after an update over the unadjusted one
};

TEST(StationStiffness, SectionPropertyOptionAtUpdatesOnly) {
  const std::vector<AdjustCase> cases{
      {"English, WA 12 over width 0.6", 1, 1, 12.0, 0.6, 20.0},
      {"SI, WA in metres over the width in millimetres", 2, 1, 0.6, 600.0, 1.0},
      {"option 0", 1, 0, 12.0, 0.6, 1.0},
      {"option 2", 1, 2, 12.0, 0.6, 1.0},
      {"no width for earth pressure yet", 1, 1, 0.0, 0.6, 1.0},
      {"no section width", 1, 1, 12.0, 0.0, 1.0},
  };
  for (const AdjustCase& c : cases) {
    for (int section : {1, 4}) {
      SCOPED_TRACE(std::string(c.name) + (section == 4 ? ", nonlinear" : ", elastic"));
      auto e = wall({{0, 10, section}}, c.unit, c.unit == 1 ? 12.0 : 1.0);
      e->MCTAB.KADJ = c.kadj;
      e->SOILWALL.WA = c.wa;
      e->SECTAB.XSWIDTH(section) = c.width;
      EISTA(*e);
      const double unadjusted = e->STA.STAEI(3);
      EISTA(*e, StiffnessPass::Initial);
      EXPECT_EQ(e->STA.STAEI(3), unadjusted);
      EISTA(*e, StiffnessPass::Update);
      EXPECT_DOUBLE_EQ(e->STA.STAEI(3), unadjusted * c.factor);
      EXPECT_DOUBLE_EQ(e->STA.STAEI(10), unadjusted * c.factor);
    }
  }
}

// Only stations 0 to n are written; the slots outside keep what the stiffness table spread there.
TEST(StationStiffness, WritesTheWallStationsOnly) {
  auto e = wall({{0, 10, 1}});
  e->STA.STAEI(-1) = 7.0;
  e->STA.STAEI(11) = 8.0;
  EISTA(*e);
  EXPECT_EQ(e->STA.STAEI(-1), 7.0);
  EXPECT_EQ(e->STA.STAEI(11), 8.0);
  auto none = wall({});
  none->STA.STAEI(3) = 9.0;
  EISTA(*none);
  EXPECT_EQ(none->STA.STAEI(3), 9.0);
}

}  // namespace
}  // namespace tobrin
