// Elastic section properties: the bending stiffness of an elastic cross section is its moment of
// inertia times its Young's modulus, at the top and at the bottom of the wall sections made of it;
// nothing is derived from the dimensions. The property tables after the cross-section echo list
// the equivalent diameter and moment of inertia of every elastic section (as read, before the SI
// division) and the equivalent diameter of the nonlinear ones.
#include <string>

#include "io/units.hpp"
#include "report/report.hpp"
#include "run/phases.hpp"
#include "run/sections/sections.hpp"

namespace tobrin {

namespace {

// Five blanks, "  SECT", eleven blanks, "DIAM,".
constexpr std::string_view kSectColumns = "       SECT           DIAM,";

void elastic_table(Engine& e) {
  const SecTabRecord& t = e.SECTAB;
  const UnitWords& u = e.UNITTXT;
  TextUnit& out = e.io->out6;
  out.empty_lines(1);
  out.line(std::string(5, ' ') + "         ELASTIC SECTIONS         ");
  out.empty_lines(1);
  out.line(std::string(kSectColumns) + unit_word(u, Quantity::SectionLength) + std::string(5, ' ') +
           "  I," + unit_word(u, Quantity::SectionInertia));
  for (int k = 1; k <= t.NXSEC; ++k) {
    if (t.XSNL(k) != 0) continue;
    const bool tapered = t.XSTAPER(k) > 0;
    WBLANK(out, 5);
    WINT(out, 5, k);
    WBLANK(out, 1);
    out.put(tapered ? " TOP " : "     ");
    WREAL(out, 14, 5, t.XSTOP(k, 1));
    WREAL(out, 14, 5, t.XSTOP(k, 12));
    out.end_line();
    if (!tapered) continue;
    out.put(std::string(11, ' ') + " BOT ");
    WREAL(out, 14, 5, t.XSBOT(k, 1));
    WREAL(out, 14, 5, t.XSBOT(k, 12));
    out.end_line();
  }
}

void nonlinear_table(Engine& e) {
  const SecTabRecord& t = e.SECTAB;
  TextUnit& out = e.io->out6;
  out.empty_lines(1);
  out.line(std::string(5, ' ') + "         NONLINEAR SECTIONS       ");
  out.empty_lines(1);
  out.line(std::string(kSectColumns) + unit_word(e.UNITTXT, Quantity::SectionLength));
  for (int k = 1; k <= t.NXSEC; ++k) {
    if (t.XSNL(k) != 1) continue;
    WBLANK(out, 5);
    WINT(out, 5, k);
    WBLANK(out, 6);
    WREAL(out, 14, 5, t.XSTOP(k, 1));
    out.end_line();
  }
}

}  // namespace

void print_section_properties(Engine& e) {
  const SecTabRecord& t = e.SECTAB;
  TextUnit& out = e.io->out6;
  out.empty_lines(2);
  out.line("     * CROSS SECTIONS PROPERTIES *");
  int elastic = 0;
  int nonlinear = 0;
  for (int k = 1; k <= t.NXSEC; ++k) ++(t.XSNL(k) == 0 ? elastic : nonlinear);
  e.MCTAB.NNLSEC = nonlinear;
  if (t.NXSEC <= 0) return;
  if (elastic > 0) elastic_table(e);
  if (nonlinear > 0) nonlinear_table(e);
}

double section_top_stiffness(const Engine& e, int k) {
  const SecTabRecord& t = e.SECTAB;
  if (t.XSNL(k) != 0) return secant_stiffness(e.MCTAB, k, 0.0);
  return k <= kMaxElasticSections ? t.XSIT(k) * t.XSET(k) : 0.0;
}

double section_bottom_stiffness(const Engine& e, int k) {
  const SecTabRecord& t = e.SECTAB;
  if (t.XSNL(k) != 0) return secant_stiffness(e.MCTAB, k, 0.0);
  return k <= kMaxElasticSections ? t.XSIB(k) * t.XSEB(k) : 0.0;
}

}  // namespace tobrin
