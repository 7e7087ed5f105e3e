// The named codes against the integers the decks carry: every test of a code that the engine
// makes through its family's conversion gives what the comparison of the integer gives, for the
// codes of each family and the values beyond them on both sides (a soil code below 1 and one above
// 8 are both soft clay to the curves, but not to the earth pressure and the layer report).
#include <gtest/gtest.h>

#include "shared/codes.hpp"

namespace tobrin {
namespace {

// Every test of a code, against the integer rule it stands for, over the codes and past them.
TEST(Codes, TestsOfTheCodesFollowTheIntegers) {
  for (I32 k = -3; k <= 12; ++k) {
    SCOPED_TRACE(k);
    const SoilCode c = soil_code(k);
    EXPECT_EQ(c == SoilCode::SoftClay, k == 1);
    EXPECT_EQ(c == SoilCode::Sand, k == 5);
    EXPECT_EQ(is_rock(c), k == 7 || k == 8);
    EXPECT_EQ(is_drained(c), k >= 5);
    EXPECT_EQ(is_clay(c), k <= 4);
    EXPECT_EQ(is_soft_clay(c), k <= 1);
    EXPECT_EQ(has_friction_angle(c), k == 5 || k == 6);
    EXPECT_EQ(reports_cyclic_model(c), k < 7);
    // The curves of soft clay (and of every code outside 1 to 8) and of both stiff clays without
    // free water make the solution damp.
    EXPECT_EQ(damps_solution(c), k != 2 && (k < 5 || k > 8));
    if (k >= 1 && k <= 8) {
      EXPECT_EQ(code_number(c), k);
    }
    const PressureOption p = pressure_option(k);
    EXPECT_EQ(p == PressureOption::None, k == 0);
    EXPECT_EQ(p == PressureOption::BelowRange, k < 0);
    EXPECT_EQ(p == PressureOption::Specified, k == 1);
    EXPECT_EQ(p == PressureOption::SoilMovement, k == 4);
    EXPECT_EQ(generates_pressure(p), k >= 2);
    EXPECT_EQ(has_apparent_diagram(p), k == 3 || k == 5 || k == 6);
    const PyOption y = py_option(k);
    EXPECT_EQ(y == PyOption::UserCurves, k == 0);
    EXPECT_EQ(y == PyOption::UserCurvesNoEmptySection, k == 1 || k < 0);
    EXPECT_EQ(y == PyOption::Generated, k == 2);
    EXPECT_EQ(y == PyOption::NoCurves, k >= 3);
    const UnitSystem u = unit_system(k);
    EXPECT_EQ(u == UnitSystem::English, k == 1);
    EXPECT_EQ(u == UnitSystem::Si, k == 2);
  }
}

TEST(Codes, StationConditionClampsToARowThatFixesADeflection) {
  struct Case {
    I32 code;
    StationCondition want;
  };
  const Case cases[] = {
      {-7, StationCondition::Deflection}, {0, StationCondition::Deflection},
      {1, StationCondition::Free},        {2, StationCondition::Deflection},
      {3, StationCondition::SlopeAbove},  {4, StationCondition::Both},
      {5, StationCondition::SlopeBelow},  {6, StationCondition::Both},
      {99, StationCondition::Both},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(station_condition(c.code), c.want);
  }
}

}  // namespace
}  // namespace tobrin
