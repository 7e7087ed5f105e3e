// The report of the p-y soil set-up: the p-y layers with their soils, the point tables of
// effective unit weight and of strength parameters as the look-ups will interpolate them, the
// echo of the p-y modification factors and the heading of the generated curves. Depths are
// printed below the top of the wall, in feet with English units.
#include <algorithm>
#include <string>

#include "io/format.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "shared/constants.hpp"
#include "shared/records.hpp"
#include "soil/models.hpp"
#include "soil/setup.hpp"

namespace tobrin {

namespace {

// The soil line of a layer; a code outside 1 to 8, generated as soft clay, gets none.
std::string_view soil_line(SoilCode code) {
  switch (code) {
    case SoilCode::SoftClay: return "THE SOIL IS A SOFT CLAY";
    case SoilCode::StiffClayFreeWater: return "THE SOIL IS A STIFF CLAY WITH FREE WATER      ";
    case SoilCode::StiffClayNoFreeWater: return "THE SOIL IS A STIFF CLAY WITHOUT FREE WATER   ";
    case SoilCode::ModifiedStiffClay: return "THE SOIL IS A MOD. STIFF CLAY WITHOUT FREE WATER ";
    case SoilCode::Sand: return "THE SOIL IS A SAND";
    case SoilCode::Silt: return "THE SOIL IS A SILT";
    case SoilCode::Rock: return "THE LAYER IS ROCK";
    case SoilCode::WeakRock: return "THE LAYER IS WEAK ROCK";
    case SoilCode::BelowRange:
    case SoilCode::AboveRange: return {};
  }
  return {};
}


// The p-y layer of row j of a point table (two rows per layer, the rows of a water table in the
// last layer counted with it).
I32 layer_of_row(const PySoilRecord& s, I32 j) { return std::max(1, std::min((j + 1) / 2, s.NLP)); }

std::string word(const Engine& e, Quantity q, WordForm form = WordForm::Bare) {
  return unit_word(e.UNITTXT, q, form);
}

void print_layers(Engine& e) {
  TextUnit& out = e.io->out6;
  const PySoilRecord& s = e.PYSOIL;
  for (I32 n = 1; n <= s.NLP; ++n) {
    write_fmt(out, "(/,9X,'LAYER',I3)", {n});
    const SoilCode code = soil_code(s.ISOILP(n));
    std::string_view text = soil_line(code);
    if (!text.empty()) out.line(std::string(9, ' ') + std::string(text));
    if (reports_cyclic_model(code) && e.PYCTRL.KSTAT == 0) {
      out.line(std::string(9, ' ') + "              CYCLIC MODEL");
    }
  }
}

// The heading of a point table: its title, its number of points and the line of its columns,
// which begins with the depth X.
void point_table_heading(Engine& e, FormatString title, I32 points, std::string_view columns) {
  TextUnit& out = e.io->out6;
  write_fmt(out, title);
  write_fmt(out, "(27X,I2,' POINTS',/)", {points});
  out.line(std::string(16, ' ') + "X," + word(e, Quantity::Depth) + std::string(columns));
}

void print_unit_weights(Engine& e) {
  TextUnit& out = e.io->out6;
  const PySoilRecord& s = e.PYSOIL;
  const double h = e.SOILWALL.FREEHT;
  point_table_heading(e, "(//,9X,'DISTRIBUTION OF EFFECTIVE UNIT WEIGHT WITH DEPTH')", s.NGAM,
                      "   WEIGHT," + word(e, Quantity::UnitWeight));
  for (I32 j = 1; j <= s.NGAM; ++j) {
    require_finite_values(e, layer_of_row(s, j), {{"X", report_depth(e, s.XGAM(j) + h)},
                                                  {"WEIGHT", s.GAMV(j)}});
    write_fmt(out, "(5X,F15.4,1PE15.4)", {report_depth(e, s.XGAM(j) + h), s.GAMV(j)});
  }
}

void print_strengths(Engine& e) {
  TextUnit& out = e.io->out6;
  const PySoilRecord& s = e.PYSOIL;
  const double h = e.SOILWALL.FREEHT;
  const std::string columns = "     C," + word(e, Quantity::Stress) +
                              "      PHI,DEGREE       E50      KPY," + word(e, Quantity::UnitWeight);
  point_table_heading(e, "(//,9X,'DISTRIBUTION OF STRENGTH PARAMETERS WITH DEPTH')", s.NSTR,
                      columns);
  for (I32 j = 1; j <= s.NSTR; ++j) {
    require_finite_values(e, layer_of_row(s, j),
                          {{"X", report_depth(e, s.XSTR(j) + h)}, {"C", s.CSTR(j)},
                           {"PHI", s.PHSTR(j)}, {"E50", s.E50STR(j)}, {"KPY", s.KSTR(j)}});
    write_fmt(out, "(5X,F15.2,2X,1PE13.4,2X,0PF13.3,1PE15.4,2X,E13.4)",
              {report_depth(e, s.XSTR(j) + h), s.CSTR(j), s.PHSTR(j) * 180 / kPiFourDecimals,
               s.E50STR(j), s.KSTR(j)});
  }
}

}  // namespace

void print_soil_data(Engine& e) {
  TextUnit& out = e.io->out6;
  const PySoilRecord& s = e.PYSOIL;
  box_heading(out, "SOIL LAYERS AND STRENGTH DATA");
  require_finite_values(e, 1, {{"X AT THE SURFACE", s.XLT(1) + e.SOILWALL.FREEHT}});
  const std::string depth = word(e, Quantity::Depth, WordForm::AfterValue);
  write_fmt(out, "(/,9X,'X AT THE SURFACE OF EXCAVATION SIDE     = ',F10.2,A)",
            {report_depth(e, s.XLT(1) + e.SOILWALL.FREEHT), depth});
  write_fmt(out, "(/,9X,I1,' LAYER(S) OF SOIL')", {s.NLP});
  print_layers(e);
  print_unit_weights(e);
  print_strengths(e);
}

void print_factors_and_curve_heading(Engine& e) {
  TextUnit& out = e.io->out6;
  const CtlParRecord& c = e.CTLPAR;
  if (c.NPYF != 0) {
    write_fmt(out, "(/,9X,'USER-DEFINED REDUCTION FACTORS FOR CLOSELY-SPACED WALL ELEMENTS')");
    out.line(" ");
    out.line(std::string(7, ' ') + (c.PYFMODE == 1 ? "      OVERWRITE INTERNALLY ESTIMATED P-Y FACTORS     "
                                                   : "      COMBINED WITH INTERNALLY ESTIMATED P-Y FACTORS"));
    out.line(" ");
    out.line(std::string(7, ' ') + "      DEPTH     P-FACTOR     Y-FACTOR        ");
    out.line(std::string(15, ' ') + word(e, Quantity::Depth));
    out.empty_lines(1);
    for (I32 j = 1; j <= c.NPYF; ++j) {
      write_fmt(out, "(12X,F7.2,4X,F6.2,6X,F6.2)", {report_depth(e, c.PYFDEP(j)), c.PYFP(j), c.PYFY(j)});
    }
  }
  write_fmt(out, "(//,8X,'P-Y CURVES DATA',/)");
}

}  // namespace tobrin
