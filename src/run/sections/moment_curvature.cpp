// Moment-curvature tables of the nonlinear sections. A nonlinear section has no fixed bending
// stiffness: at a station it is the secant of the section's moment-curvature curve at the
// station's curvature. Every cross section has a table in the input (one curve per thrust level,
// elastic sections included, whose tables are never used); a section of the user-defined type
// takes one of the user EI sets instead. Only the first thrust level of a section is used: the
// thrust and the axial load of the wall play no part in the stiffness.
#include <cmath>
#include <string>
#include <string_view>

#include "io/format.hpp"
#include "io/reader.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "run/phases.hpp"
#include "run/points/point_stations.hpp"
#include "run/sections/sections.hpp"
#include "shared/constants.hpp"

namespace tobrin {

namespace {

constexpr int kUserDefinedEi = 10;  // nonlinear type whose curve is a user EI set

constexpr std::string_view kEiNotFinite = "ERROR STOP -- NONLINEAR EI NOT A FINITE NUMBER IN SET";

// Curvatures at or below the single-precision 1E-8 count as zero curvature.
constexpr double kZeroCurvature = sp(1e-8f);

void read_user_sets(Engine& e) {
  McTabRecord& mc = e.MCTAB;
  if (mc.NUSET <= 0) return;
  if (mc.NUSET > kMaxUserEiSets) refuse_too_much_data(e.io->out6);
  I32 unused = 0;
  input(e).read(unused);
  for (int j = 1; j <= mc.NUSET; ++j) {
    input(e).read(mc.UTHR(j));
    input(e).read(unused, mc.NUPT(j));
    if (mc.NUPT(j) > kMaxUserEiPoints) refuse_too_much_data(e.io->out6);
    for (int p = 1; p <= mc.NUPT(j); ++p) input(e).read(mc.UEIM(p, j), mc.UEIPHI(p, j));
  }
}

void read_section_tables(Engine& e) {
  McTabRecord& mc = e.MCTAB;
  I32 unused = 0;
  for (int k = 1; k <= e.SECTAB.NXSEC; ++k) {
    input(e).read(unused, mc.NLEV(k));
    if (mc.NLEV(k) > kMaxThrustLevels) refuse_too_much_data(e.io->out6);
    for (int l = 1; l <= mc.NLEV(k); ++l) {
      input(e).read(mc.THRUST(k, l), mc.THRUST2(k, l));
      input(e).read(unused, mc.NMPT(k, l));
      if (mc.NMPT(k, l) > kMaxMphiPoints) refuse_too_much_data(e.io->out6);
      for (int p = 1; p <= mc.NMPT(k, l); ++p) input(e).read(mc.AMOM(k, l, p), mc.APHI(k, l, p));
    }
  }
}

// The block of one curve: its number, its thrust and its points with the secant stiffness of
// every point off the origin.
template <class Point>
void curve_block(Engine& e, int number, double thrust, int points, Point point) {
  TextUnit& out = e.io->out6;
  const UnitWords& u = e.UNITTXT;
  const std::string force = unit_word(u, Quantity::Force, WordForm::AfterValue);
  out.empty_lines(1);
  write_fmt(out, "('        SET          =  ',I5)", {number});
  out.empty_lines(1);
  write_fmt(out, "('        AXIAL THRUST =  ',F10.4,2X,A)", {thrust, std::string_view(force)});
  out.empty_lines(1);
  out.line(std::string(5, ' ') + "   N  " + std::string(9, ' ') + " CURVATURE " +
           std::string(7, ' ') + " MOMENT " + std::string(7, ' ') + "   EI   ");
  out.line(std::string(22, ' ') + unit_word(u, Quantity::Curvature) + std::string(9, ' ') +
           unit_word(u, Quantity::Moment, WordForm::AfterValue) + std::string(9, ' ') +
           unit_word(u, Quantity::BendingStiffness, WordForm::AfterValue));
  for (int p = 1; p <= points; ++p) {
    const auto [curvature, moment] = point(p);
    WBLANK(out, 5);
    WINT(out, 5, p);
    WBLANK(out, 4);
    WREAL(out, 14, 5, curvature);
    WBLANK(out, 4);
    WREAL(out, 14, 5, moment);
    if (curvature > 0) {
      // A curvature so small that the secant overflows gives no stiffness.
      if (!std::isfinite(moment / curvature)) {
        out.end_line();
        refuse_section_input(out, kEiNotFinite, number);
      }
      WBLANK(out, 4);
      WREAL(out, 14, 5, moment / curvature);
    }
    out.end_line();
  }
}

bool any_section(const SecTabRecord& t, bool user_defined) {
  for (int k = 1; k <= t.NXSEC; ++k) {
    if (t.XSNL(k) != 0 && (t.XSTYPE(k) == kUserDefinedEi) == user_defined) return true;
  }
  return false;
}

// Every user set is echoed once a section of the problem uses user sets at all.
void print_user_block(Engine& e) {
  McTabRecord& mc = e.MCTAB;
  TextUnit& out = e.io->out6;
  if (mc.NUSET <= 0) return;
  if (any_section(e.SECTAB, true)) {
    sub_heading(out, "USER DEFINED NONLINEAR EI");
    for (int j = 1; j <= mc.NUSET; ++j) {
      curve_block(e, j, mc.UTHR(j), mc.NUPT(j), [&mc, j](int p) {
        return std::pair{mc.UEIPHI(p, j), mc.UEIM(p, j)};
      });
    }
  }
  WEOL(out);
}

void print_generated_block(Engine& e) {
  McTabRecord& mc = e.MCTAB;
  const SecTabRecord& t = e.SECTAB;
  TextUnit& out = e.io->out6;
  if (!any_section(t, false)) return;
  sub_heading(out, "INTERNALLY GENERATED NONLINEAR EI");
  for (int k = 1; k <= t.NXSEC; ++k) {
    if (t.XSNL(k) != 1 || t.XSTYPE(k) == kUserDefinedEi) continue;
    curve_block(e, k, mc.THRUST(k, 1), mc.NMPT(k, 1), [&mc, k](int p) {
      return std::pair{mc.APHI(k, 1, p), mc.AMOM(k, 1, p)};
    });
  }
  WEOL(out);
}

// A section of the user-defined type takes the user set it names as its only curve.
void take_user_sets(Engine& e) {
  McTabRecord& mc = e.MCTAB;
  const SecTabRecord& t = e.SECTAB;
  for (int k = 1; k <= t.NXSEC; ++k) {
    if (t.XSNL(k) != 1 || t.XSTYPE(k) != kUserDefinedEi) continue;
    const int j = t.XSINT12(k, 4);
    if (j < 1 || j > mc.NUSET) refuse_section_input(e.io->out6, kUserSetMissing, k);
    mc.NLEV(k) = 1;
    mc.THRUST(k, 1) = mc.UTHR(j);
    mc.THRUST2(k, 1) = 0.0;
    mc.NMPT(k, 1) = mc.NUPT(j);
    for (int p = 1; p <= mc.NUPT(j); ++p) {
      mc.AMOM(k, 1, p) = mc.UEIM(p, j);
      mc.APHI(k, 1, p) = mc.UEIPHI(p, j);
    }
  }
}

// The secant look-up needs a first level with two points and a positive curvature at the second
// (the initial stiffness is the slope from the origin to it). Checked for the sections the wall
// is made of.
void check_curves(Engine& e) {
  const McTabRecord& mc = e.MCTAB;
  const WallSectionRecord& w = e.WALL;
  for (int i = 1; i <= w.NWROWS; ++i) {
    const int k = w.WSEC(i);
    if (e.SECTAB.XSNL(k) == 0) continue;
    if (mc.NLEV(k) < 1 || mc.NMPT(k, 1) < 2 || !(mc.APHI(k, 1, 2) > 0)) {
      refuse_section_input(e.io->out6, kCurveIncomplete, k);
    }
  }
}

}  // namespace

void RDMPHI(Engine& e) {
  read_user_sets(e);
  print_user_block(e);
  read_section_tables(e);
  print_generated_block(e);
  take_user_sets(e);
  check_curves(e);
}

double secant_stiffness(const McTabRecord& mc, int k, double phi) {
  const int n = mc.NMPT(k, 1);
  // Refused at input; kept safe for a table that an earlier, refused run left behind.
  if (n < 2 || !(mc.APHI(k, 1, 2) > 0)) return 0.0;
  if (phi <= kZeroCurvature) return mc.AMOM(k, 1, 2) / mc.APHI(k, 1, 2);
  if (phi >= mc.APHI(k, 1, n)) return mc.AMOM(k, 1, n) / phi;
  int p = 2;
  while (p < n && mc.APHI(k, 1, p) < phi) ++p;
  const double c0 = mc.APHI(k, 1, p - 1);
  const double c1 = mc.APHI(k, 1, p);
  const double m0 = mc.AMOM(k, 1, p - 1);
  const double m1 = mc.AMOM(k, 1, p);
  // Two points at one curvature (a curve that does not start at the origin): the moment steps.
  const double moment = c1 == c0 ? m1 : m0 + (phi - c0) * (m1 - m0) / (c1 - c0);
  return moment / phi;
}

}  // namespace tobrin
