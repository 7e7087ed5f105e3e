// Test support: see model_bench.hpp.
#include "support/model_bench.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <stdexcept>

#include "report/report.hpp"

namespace tobrin::testing {

// Fills by hand the records that a soil model reads, runs one model on one layer, and turns the
// printed lines back into numbers. The constructor sets what does not depend on a layer, add_layer
// then appends layers and their nodes in order, and run points the engine at the nodes of one of
// them. The pressure table is scaled by the HINCC that the constructor sets, so it is filled after
// construction. The readers work on plain lines of text and need no bench.
ModelBench::ModelBench(int unit, double xexc, double gamma, double b, double wawp) {
  bench_.open_curve_file();
  Engine& e = bench_.e();
  e.RUNCTL.IUNIT = unit;
  e.RUNCTL.HINC = 1.0;
  e.CTLPAR.HINCC = 1.0;
  SETUNITS(e.UNITTXT, unit == 2 ? -1 : 1);
  PySoilRecord& s = e.PYSOIL;
  s.XEXC = xexc;
  s.XREF = 0;
  s.NGAM = 2;
  s.XGAM(1) = 0;
  s.XGAM(2) = 1000;
  s.GAMV(1) = s.GAMV(2) = gamma;
  SoilPrfRecord& prf = e.SOILPRF;
  // Columns are top, bottom, unit weight twice and two zeros. With xexc = 10 the PRFE row spans 10
  // to 1010 and the PRFB row 0 to 1010, so only the top depth differs between the sides.
  const double rows[2][6] = {{xexc, xexc + 1000, gamma, gamma, 0, 0},
                             {0, xexc + 1000, gamma, gamma, 0, 0}};
  for (int j = 1; j <= 6; ++j) {
    prf.PRFE(1, j) = rows[0][j - 1];
    prf.PRFB(1, j) = rows[1][j - 1];
  }
  prf.NPRFE = prf.NPRFB = 1;
  prf.XOFFB = 0;
  CtlParRecord& c = e.CTLPAR;
  c.WAWP = wawp;
  c.KWWALL = 1;
  c.WWALL = 1.0;
  c.RTLOW = 1.5;
  c.RTUP = 3.0;
  e.PYWORK.PYWIDTH = b;
  PyCtrlRecord& p = e.PYCTRL;
  p.KSTAT = 1;
  p.KPYOP = 1;
  p.KPRINT = 1;
  p.PIC = 3.141590118408203;
  p.EPS14 = 1e-14;
  p.DTOL = 1e-6;
}

void ModelBench::add_layer(const BenchLayer& layer, const std::vector<double>& nodes) {
  PySoilRecord& s = e().PYSOIL;
  const I32 n = ++s.NLP;
  s.XLT(n) = layer.top;
  s.XLB(n) = layer.bottom;
  s.ISOILP(n) = layer.code;
  s.KPYLAY(n) = layer.kpy;
  // This constant and PIC differ in the sixth decimal; putting one in place of the other, or an
  // exact pi, shifts the last digits of results.
  const double phi = layer.phi_deg * 3.1415998935699463 / 180;
  // Layer n owns strength rows 2n-1 (top) and 2n (bottom), so layer 2 fills rows 3 and 4. Only the
  // depth and C may differ between the two rows.
  for (int j : {2 * n - 1, 2 * n}) {
    const bool top = j == 2 * n - 1;
    s.XSTR(j) = top ? layer.top : layer.bottom;
    s.CSTR(j) = top ? layer.c_top : layer.c_bottom;
    s.PHSTR(j) = phi;
    s.E50STR(j) = layer.e50;
    s.KSTR(j) = layer.kpy;
    s.RQDSTR(j) = layer.rqd;
  }
  s.NSTR = 2 * n;
  // Nodes are numbered on through all layers: after a layer of three nodes, one of two gets 4 and
  // 5. An empty list leaves NLAST one below NFIRST, an empty range.
  s.NFIRST(n) = nodes_ + 1;
  for (double d : nodes) e().PYCTRL.NODEX(1, ++nodes_) = d;
  s.NLAST(n) = nodes_;
  e().PYCTRL.NNODE = nodes_;
}

Outcome ModelBench::run(I32 L, void (*model)(Engine&, I32, I32)) {
  const PhaseRun r = bench_.run([&](Engine& e) {
    PySoilRecord& s = e.PYSOIL;
    s.NODE1 = s.NFIRST(L);
    s.NODE2 = s.NLAST(L);
    e.CRVWORK.ICODE = s.ISOILP(L);
    model(e, 1, L);
  });
  // Only the outcome is handed on; the printed lines stay in the files and are read through
  // report() or curves().
  return r.outcome;
}

void uniform_active_pressure(Engine& e, double per_length) {
  EpColsRecord& t = e.EPCOLS;
  // A failed ASSERT returns from this function only, so the caller goes on with the table
  // incomplete.
  ASSERT_TRUE(t.EPAPLEN.allocate(2));
  ASSERT_TRUE(t.EPDEP.allocate(2));
  t.EPDEP(1) = 0;
  t.EPDEP(2) = 1000;
  // The table holds pressure per increment, so a test that changes HINCC must do so before this
  // call.
  t.EPAPLEN(1) = t.EPAPLEN(2) = per_length * e.CTLPAR.HINCC;
  e.CTLPAR.NEPROW = 2;
}

std::vector<PrintedPoint> printed_points(const std::vector<std::string>& report,
                                         const std::string& marker, int n) {
  // With fewer than n matches i runs to the end, both later loops find nothing, and the count
  // check throws.
  size_t i = 0;
  for (int seen = 0; i < report.size(); ++i) {
    if (report[i].find(marker) != std::string::npos && ++seen == n) break;
  }
  // The points follow the two heading lines of the point columns, "Y ... P" and their units.
  for (; i < report.size(); ++i) {
    const std::string& l = report[i];
    if (l.find_first_not_of(' ') != std::string::npos && l.substr(l.find_first_not_of(' ')) ==
                                                             "Y                   P")
      break;
  }
  std::vector<PrintedPoint> points;
  for (i += 2; i < report.size() && points.size() < 17; ++i) {
    std::string l = report[i];
    // strtod does not know the Fortran exponent letter D: 1.5D+02 would stop at 1.5, so it is read
    // as 1.5E+02.
    std::replace(l.begin(), l.end(), 'D', 'E');
    char* end = nullptr;
    const double y = std::strtod(l.c_str(), &end);
    const double p = std::strtod(end, nullptr);
    points.push_back({y, p});
  }
  if (points.size() != 17) throw std::runtime_error("fewer than 17 points after " + marker);
  return points;
}

namespace {

// The blank-separated fields of a line with the columns [first, last) that each takes.
struct Field {
  size_t first, last;
};
std::vector<Field> fields_of(const std::string& line) {
  std::vector<Field> fields;
  size_t i = 0;
  while ((i = line.find_first_not_of(' ', i)) != std::string::npos) {
    // A field that ends the line has no blank after it; min turns npos into the line length.
    const size_t end = std::min(line.find(' ', i), line.size());
    fields.push_back({i, end});
    i = end;
  }
  return fields;
}

}  // namespace

std::string value_under_heading(const std::vector<std::string>& report, const std::string& heading) {
  for (size_t i = 0; i + 2 < report.size(); ++i) {
    for (const Field& h : fields_of(report[i])) {
      if (report[i].compare(h.first, h.last - h.first, heading) != 0 ||
          h.last - h.first != heading.size()) {
        continue;
      }
      const std::string& values = report[i + 2];
      std::string best;
      long best_score = std::numeric_limits<long>::min();
      for (const Field& v : fields_of(values)) {
        // Overlap in columns when positive, minus the gap between them otherwise.
        const long score = static_cast<long>(std::min(h.last, v.last)) -
                           static_cast<long>(std::max(h.first, v.first));
        // For a heading in columns 10 to 13, a value in 8 to 12 scores 12 - 10 = 2 and one in 20
        // to 24 scores 13 - 20 = -7. On a tie the leftmost field stays.
        if (score > best_score) {
          best_score = score;
          best = values.substr(v.first, v.last - v.first);
        }
      }
      return best;
    }
  }
  return {};
}

std::vector<PrintedPoint> curve_records(const std::vector<std::string>& file, int m) {
  // Each curve takes 35 lines, the first of which is skipped: curve 1 is read from index 1, curve
  // 2 from index 36.
  const size_t first = static_cast<size_t>(m - 1) * 35 + 1;
  if (file.size() < first + 34) throw std::runtime_error("curve file too short");
  std::vector<PrintedPoint> points;
  for (size_t i = first; i < first + 34; ++i) {
    // Number, p, y; the rock layout may join p and y without a blank, which strtod separates at
    // the sign of y.
    char* end = nullptr;
    std::strtol(file[i].c_str(), &end, 10);
    const double p = std::strtod(end, &end);
    const double y = std::strtod(end, nullptr);
    points.push_back({y, p});
  }
  return points;
}

}  // namespace tobrin::testing
