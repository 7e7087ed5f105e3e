// The results block of the plot output file, written once per problem at its continuation code:
// the stations with their deflection, moment, shear, net force, stiffness and soil reaction, then
// the tie backs, struts and their wales that acted in the solution. After a solution that gave no
// results the block shrinks to its first record, so that a plotting program never draws the
// stations of an earlier problem as if they were this one's.
#include "io/format.hpp"
#include "io/units.hpp"
#include "run/phases.hpp"

namespace tobrin {

namespace {

// One anchor or wale row; a wale row has fewer values and ends where they do.
constexpr const char* kAnchorRow = "(1X,I5,2X,I5,2X,1PE12.3,7(2X,1PE15.4))";

void station_rows(Engine& e, TextUnit& plt) {
  const PlotStaRecord& p = e.PLOTSTA;
  for (int i = 1; i <= e.EPLAYER.NSTAPL; ++i) {
    write_fmt(plt, "(7(1X,1PE13.4))",
              {p.PDEPTH(i), p.PDEFL(i), p.PMOM(i), p.PSHEAR(i), p.PNETF(i), p.PEI(i), p.PSOILR(i)});
  }
}

// Anchors first..last of the shared numbering (tie backs, then struts), numbered from 1 in the block.
void anchor_rows(Engine& e, TextUnit& plt, int first, int last) {
  const AnchorRecord& a = e.ANCH;
  for (int k = first; k <= last; ++k) {
    write_fmt(plt, kAnchorRow,
              {k - first + 1, a.ANCSTA(k), a.ANCDEPTH(k), a.ANCSPA(k), a.ANCAREA(k), a.ANCANG(k),
               a.ANCHFS(k), a.ANCFS(k), a.ANCFA(k), a.ANCPRE(k)});
  }
}

void wale_rows(Engine& e, TextUnit& plt, int first, int last) {
  const AnchorRecord& a = e.ANCH;
  for (int k = first; k <= last; ++k) {
    write_fmt(plt, kAnchorRow,
              {k - first + 1, e.CTRL.KWSUP, a.WALREAC(k), a.WALEQDL(k), a.WALMMAX(k)});
  }
}

// The anchors of one kind: their count, their rows, the wale flag and the wale rows.
void anchor_group(Engine& e, TextUnit& plt, int count, int first) {
  write_plot_record(plt, {count});
  if (count <= 0) return;
  anchor_rows(e, plt, first, first + count - 1);
  write_plot_record(plt, {e.CTRL.KWALE});
  if (e.CTRL.KWALE > 0) wale_rows(e, plt, first, first + count - 1);
}

}  // namespace

void PLOTRES(Engine& e) {
  TextUnit& plt = e.io->out3;
  const ControlRecord& c = e.CTRL;
  if (c.KERR == 1) {
    e.EPLAYER.NSTAPL = 1;
    write_plot_record(plt, {c.KSTAGE, 1, 1, e.RUNCTL.IUNIT});
    return;
  }
  write_plot_record(plt, {c.KSTAGE, 0, e.EPLAYER.NSTAPL, e.RUNCTL.IUNIT});
  station_rows(e, plt);
  // The anchors that acted in the solution: none without wall sections, written as no tie backs
  // and no struts.
  const bool supports = point_actions_acted(e);
  anchor_group(e, plt, supports ? c.NTIE : 0, 1);
  anchor_group(e, plt, supports ? c.NSTRUT : 0, c.NTIE + 1);
}

}  // namespace tobrin
