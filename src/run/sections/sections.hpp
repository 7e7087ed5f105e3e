// What the rest of the engine may call of the wall sections and cross sections: the station
// stiffness rule with its two passes, the secant stiffness of a nonlinear section, and the
// stiffness at the two ends of a cross section. The solution calls the rule at every stiffness
// update of its iteration; the section-property option applies only there.
#pragma once

#include <string_view>

#include "shared/records.hpp"

namespace tobrin {

class TextUnit;

enum class StiffnessPass {
  Initial,  // once before the first solution of a problem: no section-property adjustment
  Update,   // at a stiffness update of the iteration: the adjustment of KADJ = 1 applies
};

// Bending stiffness of stations 0 to n from the wall sections in force and the current
// deflections; EISTA(e) is the initial pass.
void EISTA(Engine& e, StiffnessPass pass);

// Secant stiffness of nonlinear cross section k at curvature phi >= 0, from level 1 of its
// moment-curvature table. The table has at least two points with a positive second curvature
// (the input is refused otherwise).
double secant_stiffness(const McTabRecord& mc, int k, double phi);

// Stiffness at the top and at the bottom of cross section k: moment of inertia times modulus for
// an elastic section (zero for a row above the elastic table, which never holds an elastic
// section), the initial secant stiffness for a nonlinear one.
double section_top_stiffness(const Engine& e, int k);
double section_bottom_stiffness(const Engine& e, int k);

// The echo of the cross sections and the property tables after it (the cross-section phase).
void echo_cross_sections(Engine& e);
void print_section_properties(Engine& e);

// Messages of the input errors that end the run.
inline constexpr std::string_view kNoWallSections = "ERROR STOP -- NO WALL SECTIONS DEFINED";
inline constexpr std::string_view kAnchorsNotRead =
    "ERROR STOP -- TIE BACKS OR STRUTS WITHOUT RECORDS";
inline constexpr std::string_view kSectionOutsideTable =
    "ERROR STOP -- CROSS SECTION NUMBER OUTSIDE TABLE";
// These two name the cross section after the text.
inline constexpr std::string_view kUserSetMissing = "ERROR STOP -- NO USER EI SET FOR CROSS SECTION";
inline constexpr std::string_view kCurveIncomplete =
    "ERROR STOP -- INCOMPLETE NONLINEAR EI CURVE OF CROSS SECTION";
inline constexpr std::string_view kStiffnessNotFinite =
    "ERROR STOP -- STIFFNESS NOT A FINITE NUMBER FOR CROSS SECTION";

// The end of the run after an input error of the sections: the message after two empty lines,
// followed on the same line by the number it names when `number` is not negative.
[[noreturn]] void refuse_section_input(TextUnit& out, std::string_view message, int number = -1);

}  // namespace tobrin
