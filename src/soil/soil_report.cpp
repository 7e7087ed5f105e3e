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

constexpr int kCyclicModels = 7;  // codes below rock have a cyclic model

std::string_view soil_line(I32 code) {
  switch (code) {
    case 1: return "THE SOIL IS A SOFT CLAY";
    case 2: return "THE SOIL IS A STIFF CLAY WITH FREE WATER      ";
    case 3: return "THE SOIL IS A STIFF CLAY WITHOUT FREE WATER   ";
    case 4: return "THE SOIL IS A MOD. STIFF CLAY WITHOUT FREE WATER ";
    case 5: return "THE SOIL IS A SAND";
    case 6: return "THE SOIL IS A SILT";
    case 7: return "THE LAYER IS ROCK";
    case 8: return "THE LAYER IS WEAK ROCK";
    default: return {};
  }
}


// The p-y layer of row j of a point table (two rows per layer, the rows of a water table in the
// last layer counted with it).
I32 layer_of_row(const PySoilRecord& s, I32 j) { return std::max(1, std::min((j + 1) / 2, s.NLP)); }

std::string_view depth_word(const Engine& e) { return e.UNITTXT.UDEPTH.view().substr(0, 3); }
std::string_view depth_word2(const Engine& e) { return e.UNITTXT.UDEPTH2.view().substr(0, 2); }

// Force per length to a power: LBS/IN**3 in English units.
std::string per_power(const Engine& e, const Text<1>& power) {
  const UnitWords& u = e.UNITTXT;
  return std::string(u.UFORCE2.view()) + std::string(u.USLASH.view()) + std::string(u.ULEN2.view()) +
         std::string(u.UPOW.view()) + std::string(power.view());
}

void print_layers(Engine& e) {
  TextUnit& out = e.io->out6;
  const PySoilRecord& s = e.PYSOIL;
  for (I32 n = 1; n <= s.NLP; ++n) {
    write_fmt(out, "(/,9X,'LAYER',I3)", {n});
    std::string_view text = soil_line(s.ISOILP(n));
    if (!text.empty()) out.line(std::string(9, ' ') + std::string(text));
    if (s.ISOILP(n) < kCyclicModels && e.PYCTRL.KSTAT == 0) {
      out.line(std::string(9, ' ') + "              CYCLIC MODEL");
    }
  }
}

void print_unit_weights(Engine& e) {
  TextUnit& out = e.io->out6;
  const PySoilRecord& s = e.PYSOIL;
  const double h = e.SOILWALL.FREEHT;
  write_fmt(out, "(//,9X,'DISTRIBUTION OF EFFECTIVE UNIT WEIGHT WITH DEPTH')");
  write_fmt(out, "(27X,I2,' POINTS',/)", {s.NGAM});
  out.line(std::string(16, ' ') + "X," + std::string(depth_word2(e)) + "   WEIGHT," +
           per_power(e, e.UNITTXT.UTHREE));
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
  write_fmt(out, "(//,9X,'DISTRIBUTION OF STRENGTH PARAMETERS WITH DEPTH')");
  write_fmt(out, "(27X,I2,' POINTS',/)", {s.NSTR});
  out.line(std::string(16, ' ') + "X," + std::string(depth_word2(e)) + "     C," +
           per_power(e, e.UNITTXT.UTWO) + "      PHI,DEGREE       E50      KPY," +
           per_power(e, e.UNITTXT.UTHREE));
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
  write_fmt(out, "(/,9X,'X AT THE SURFACE OF EXCAVATION SIDE     = ',F10.2,A)",
            {report_depth(e, s.XLT(1) + e.SOILWALL.FREEHT), depth_word(e)});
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
    out.line(std::string(15, ' ') + std::string(depth_word2(e)));
    out.empty_lines(1);
    for (I32 j = 1; j <= c.NPYF; ++j) {
      write_fmt(out, "(12X,F7.2,4X,F6.2,6X,F6.2)", {report_depth(e, c.PYFDEP(j)), c.PYFP(j), c.PYFY(j)});
    }
  }
  write_fmt(out, "(//,8X,'P-Y CURVES DATA',/)");
}

}  // namespace tobrin
