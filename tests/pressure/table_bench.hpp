// Test support for the generated pressure table: earth-pressure layers set up as the generator's
// earlier steps leave them (split, coefficients and overburden given directly), the table built
// on its own, and the pressure table file it wrote.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "pressure/pressure.hpp"
#include "run/phases.hpp"
#include "support/phase_bench.hpp"

namespace tobrin::testing {

// One earth-pressure layer with its coefficients and the effective vertical stress at its top.
struct EpLayer {
  double top, thick, gam, coh, phi;
  double ka, sqka, kp, sqkp, k0;
  double sigvp;
  bool drained, wet;
};

struct EpProfile {
  int iunit = 2;
  int epopt = 2;
  double freeh = 0, dwb = 0, dwe = 0;
  double ql = 0, qs = 0;  // uniform lateral pressure; surface surcharge stress of every layer
  double modf = 1;
  int kwater = 1;
  std::vector<EpLayer> layers;
};

// The layers in EPLAYER, IFH the layer whose top is at the free height, and the table allocated.
inline void set_profile(Engine& e, const EpProfile& p) {
  EpLayerRecord& ep = e.EPLAYER;
  e.RUNCTL.IUNIT = p.iunit;
  ep.EPOPT = p.epopt;
  ep.FREEH = p.freeh;
  ep.DWB = p.dwb;
  ep.DWE = p.dwe;
  ep.QL = p.ql;
  ep.KWATER = p.kwater;
  ep.GAMW = p.iunit == 2 ? 9.8100004196167 : 0.035999998450279236;
  ep.NEL = static_cast<int>(p.layers.size());
  ep.IFH = 0;
  for (int L = 1; L <= ep.NEL; ++L) {
    const EpLayer& l = p.layers[L - 1];
    ep.ZTOP(L) = l.top;
    ep.THICK(L) = l.thick;
    ep.GAM(L) = l.gam;
    ep.COH(L) = l.coh;
    ep.PHI(L) = l.phi;
    ep.KA(L) = l.ka;
    ep.SQKA(L) = l.sqka;
    ep.KP(L) = l.kp;
    ep.SQKP(L) = l.sqkp;
    ep.K0(L) = l.k0;
    ep.SIGVP(L) = l.sigvp;
    ep.QS(L) = p.qs;
    ep.MODF(L) = p.modf;
    ep.DRAINED(L) = l.drained ? 1 : 0;
    ep.WET(L) = l.wet ? 1 : 0;
    if (std::abs(l.top - p.freeh) <= 9.999999747378752e-06) ep.IFH = L;
  }
  ep.ZTOP(ep.NEL + 1) = ep.ZTOP(ep.NEL) + ep.THICK(ep.NEL);
  e.SCRNAME.EPFILE.assign("table.ept");
  int status = 0;
  ALLOCW(e, generated_table_length(0), status);
  ASSERT_EQ(status, 0);
}

// Builds the table of the engine's layers; returns the lines of the pressure table file.
inline std::vector<std::string> build_table(PhaseBench& bench) {
  PhaseRun r = bench.run("", [](Engine& e) { EPTABLE(e); });
  EXPECT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  return bench.file("table.ept");
}

// The thirteen values of a record of the pressure table file.
inline std::vector<double> record_values(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> v;
  double x;
  while (in >> x) v.push_back(x);
  return v;
}

}  // namespace tobrin::testing
