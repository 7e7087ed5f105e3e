// Test support for the station stiffness: a grid of ten increments whose wall-section rows choose
// among four cross sections. Cross section 1 has EI 100, 2 has 300, 3 tapers from 100 at its top
// to 500 at its bottom, and 4 is nonlinear on the moment-curvature curve (0, 0), (1E-4, 500),
// (5E-4, 1000), whose initial stiffness is 5E6.
#pragma once

#include <vector>

#include "shared/records.hpp"
#include "support/phase_bench.hpp"

namespace tobrin::testing {

// A row of the wall sections: the depths of its top and bottom and its cross section.
struct WallRow {
  double top, bottom;
  int section;
};

// The grid in unit system `unit` with increments of `hinc`, and the wall sections `rows`.
inline void section_grid(Engine& e, const std::vector<WallRow>& rows, int unit = 2,
                         double hinc = 1.0) {
  set_unit_system(e, unit);
  e.RUNCTL.HINC = hinc;
  e.CTRL.NINC = 10;
  SecTabRecord& t = e.SECTAB;
  t.XSIT(1) = t.XSIB(1) = 1;
  t.XSET(1) = t.XSEB(1) = 100;
  t.XSIT(2) = t.XSIB(2) = 3;
  t.XSET(2) = t.XSEB(2) = 100;
  t.XSIT(3) = 1;
  t.XSIB(3) = 5;
  t.XSET(3) = t.XSEB(3) = 100;
  t.XSNL(4) = 1;
  McTabRecord& mc = e.MCTAB;
  mc.NLEV(4) = 1;
  mc.NMPT(4, 1) = 3;
  mc.APHI(4, 1, 2) = 1.0E-4;
  mc.AMOM(4, 1, 2) = 500;
  mc.APHI(4, 1, 3) = 5.0E-4;
  mc.AMOM(4, 1, 3) = 1000;
  e.CTRL.NWSEC = static_cast<int>(rows.size());
  e.WALL.NWROWS = e.CTRL.NWSEC;
  for (size_t i = 0; i < rows.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    e.WALL.WTOP(r) = rows[i].top;
    e.WALL.WBOT(r) = rows[i].bottom;
    e.WALL.WSEC(r) = rows[i].section;
  }
}

}  // namespace tobrin::testing
