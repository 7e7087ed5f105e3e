// Concentrated loads, springs, tie backs, struts and wales. Each load, spring, tie back and strut
// acts at the station nearest its depth: it gets a row in the stiffness-and-load listing, goes
// into the station columns Q, S, T, R and P, and is kept for the result tables and the plot output
// file. A tie back or strut becomes a horizontal spring Ka and a horizontal prestress load Qa,
// both referred to the anchor width ANCHW: the anchor acts along its angle, so a horizontal
// movement u of the wall stretches it by u cos(angle) and the axial force this takes acts on the
// wall with a horizontal component of its cosine again, hence A E cos^2(angle) / L; the prestress
// enters with the cosine once. One anchor every ANCHOR SPACING is shared by that many widths of
// wall. With unit system 1 the unbonded length and the spacing are in feet, hence the
// factors 12. The prestress pulls the wall toward the backfill, so Qa is negative. The column P
// holds axial tension: a compressive axial load as read enters it negative.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "io/format.hpp"
#include "io/reader.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "run/phases.hpp"
#include "run/points/point_stations.hpp"
#include "shared/constants.hpp"

namespace tobrin {

namespace {

constexpr std::string_view kAnchorNotFinite =
    "ERROR STOP -- STIFFNESS NOT A FINITE NUMBER FOR ANCHOR";

// What one record puts at its station: the listing shows these values, the columns receive them
// (with the axial load negated into the tension column).
struct StationAction {
  double q = 0;      // transverse load
  double s = 0;      // spring stiffness
  double t = 0;      // couple
  double r = 0;      // rotational restraint
  double axial = 0;  // axial load as read, + compression
};

// The stations of the first and last record of a kind.
struct Span {
  bool any = false;
  I32 first = 0;
  I32 last = 0;
  void add(I32 s) {
    if (!any) first = s;
    any = true;
    last = s;
  }
};

I32 checked_station(Engine& e, double depth) {
  const I32 s = record_station(e, depth);
  if (!stations_in_slots(e, s, s)) refuse_station(e.io->out6);
  return s;
}

void apply(Engine& e, I32 s, const StationAction& a) {
  write_fmt(e.io->out6, "(5X,2I4,I3,1X,1P6E10.3)",
            {s, s, 0, e.STA.STAEI(s), a.q, a.s, a.t, a.r, a.axial});
  e.STA.STAQ(s) += a.q;
  e.STA.STAS(s) += a.s;
  e.STA.STAT(s) += a.t;
  e.STA.STAR(s) += a.r;
  e.STA.STAP(s) += -a.axial;
}

void read_loads(Engine& e, Span& stations) {
  AnchorRecord& an = e.ANCH;
  I32 count = 0;
  input(e).read(count);
  if (count > kMaxConcLoads) refuse_too_much_data(e.io->out6);
  an.NLOAD = count;
  an.NCMOM = 0;
  for (int i = 1; i <= count; ++i) {
    double depth = 0, lateral = 0, moment = 0, axial = 0;
    input(e).read(depth, lateral, moment, axial);
    const I32 s = checked_station(e, depth);
    an.CLDEPTH(i) = depth;
    an.CLLAT(i) = lateral;
    an.CLMOM(i) = moment;
    an.CLAXIAL(i) = axial;
    if (moment != 0.0) {
      ++an.NCMOM;
      an.CMSTA(an.NCMOM) = s;
      an.CMCOUPLE(an.NCMOM) = moment / (2.0 * e.RUNCTL.HINC);
    }
    apply(e, s, {.q = lateral, .t = moment, .axial = axial});
    stations.add(s);
  }
}

void read_springs(Engine& e, I32 count, Span& stations) {
  AnchorRecord& an = e.ANCH;
  an.NSPRING = count;
  for (int i = 1; i <= count; ++i) {
    double depth = 0, lateral = 0, rotational = 0;
    input(e).read(depth, lateral, rotational);
    const I32 s = checked_station(e, depth);
    an.SPRSTA(i) = s;
    an.SPRDEPTH(i) = depth;
    an.SPRLAT(i) = lateral;
    an.SPRROT(i) = rotational;
    apply(e, s, {.s = lateral, .r = rotational});
    stations.add(s);
  }
}

// Anchor entry k: a tie back (with its prestress) or a strut (prestress 0).
void keep_anchor(Engine& e, int k, double depth, double area, double modulus, double length,
                 double angle, double spacing, double prestress, Span& stations) {
  AnchorRecord& an = e.ANCH;
  const I32 s = checked_station(e, depth);
  const double width = e.CTRL.ANCHW;
  const double c = std::cos(angle * kPiFourDecimals / 180.0);
  const double axial_to_horizontal = c * c;
  double ka = 0, qa = 0;
  if (unit_system(e.RUNCTL.IUNIT) == UnitSystem::English) {
    ka = area * modulus * axial_to_horizontal /
         (kInchesPerFoot * length * (kInchesPerFoot * spacing / width));
    qa = -(width / (kInchesPerFoot * spacing)) * prestress * c;
  } else {
    ka = area * modulus * axial_to_horizontal / ((spacing / width) * length);
    qa = -(width / spacing) * prestress * c;
  }
  if (qa == 0.0) qa = 0.0;  // no prestress is no load, not a negative zero in the listing
  // A zero unbonded length or spacing leaves the anchor without a stiffness or a load that is a
  // number: refused, never carried into the equations.
  if (!std::isfinite(ka) || !std::isfinite(qa)) {
    e.io->out6.empty_lines(2);
    write_fmt(e.io->out6, "(5X,A,I5)", {kAnchorNotFinite, k});
    early_end();
  }
  an.ANCSTA(k) = s;
  an.ANCDEPTH(k) = depth;
  an.ANCAREA(k) = area;
  an.ANCMOD(k) = modulus;
  an.ANCLEN(k) = length;
  an.ANCANG(k) = angle;
  an.ANCSPA(k) = spacing;
  an.ANCPRE(k) = prestress;
  an.ANCQA(k) = qa;
  an.ANCKA(k) = ka;
  apply(e, s, {.q = qa, .s = ka});
  stations.add(s);
}

void read_anchors(Engine& e, Span& stations) {
  e.ANCH.NANCREAD = 0;
  int k = 0;
  for (int j = 1; j <= e.CTRL.NTIE; ++j) {
    double depth = 0, area = 0, modulus = 0, length = 0, angle = 0, spacing = 0, prestress = 0;
    input(e).read(depth, area, modulus, length, angle, spacing, prestress);
    keep_anchor(e, ++k, depth, area, modulus, length, angle, spacing, prestress, stations);
  }
  for (int j = 1; j <= e.CTRL.NSTRUT; ++j) {
    double depth = 0, area = 0, modulus = 0, length = 0, angle = 0, spacing = 0;
    input(e).read(depth, area, modulus, length, angle, spacing);
    keep_anchor(e, ++k, depth, area, modulus, length, angle, spacing, 0.0, stations);
  }
  e.ANCH.NANCREAD = k;
}

void read_wales(Engine& e) {
  AnchorRecord& an = e.ANCH;
  I32 count = 0;
  input(e).read(count);
  if (count > kMaxWales) refuse_too_much_data(e.io->out6);
  an.NWALE = count;
  for (int i = 1; i <= count; ++i) {
    input(e).read(an.IWALE(i), an.WALEV(i, 1), an.WALEV(i, 2), an.WALEV(i, 3));
  }
}

// The echo boxes.

void echo_loads(Engine& e) {
  TextUnit& out = e.io->out6;
  const UnitWords& u = e.UNITTXT;
  const AnchorRecord& an = e.ANCH;
  box_heading(out, "CONCENTRATED LOAD DATA");
  write_fmt(out, "(6X,'   DEPTH    LATERAL    MOMENT     AXIAL')");
  write_fmt(out, "(6X,'              LOAD                 LOAD')");
  const std::string depth = unit_word(u, Quantity::Depth, WordForm::AfterValue);
  const std::string force = unit_word(u, Quantity::Force, WordForm::AfterValue);
  write_fmt(out, "(6X,5X,A3,7X,A4,4X,A6,6X,A4)",
            {depth, force, unit_word(u, Quantity::Moment), force});
  for (int i = 1; i <= an.NLOAD; ++i) {
    write_fmt(out, "(6X,1P4E10.3)", {an.CLDEPTH(i), an.CLLAT(i), an.CLMOM(i), an.CLAXIAL(i)});
  }
}

void echo_springs(Engine& e) {
  TextUnit& out = e.io->out6;
  const UnitWords& u = e.UNITTXT;
  const AnchorRecord& an = e.ANCH;
  box_heading(out, "CONCENTRATED SPRINGS DATA");
  write_fmt(out, "(6X,'   DEPTH    LATERAL   ROTATIONAL')");
  write_fmt(out, "(6X,'             SPRING     SPRING')");
  write_fmt(out, "(6X,5X,A3,5X,A6,6X,A7)",
            {unit_word(u, Quantity::Depth, WordForm::AfterValue),
             unit_word(u, Quantity::ForcePerLength),
             unit_word(u, Quantity::Torque, WordForm::AfterValue)});
  for (int i = 1; i <= an.NSPRING; ++i) {
    write_fmt(out, "(6X,1P3E10.3)", {an.SPRDEPTH(i), an.SPRLAT(i), an.SPRROT(i)});
  }
}

void wale_support_line(Engine& e) {
  if (e.CTRL.KWALE <= 0) return;
  TextUnit& out = e.io->out6;
  out.empty_lines(1);
  out.line(e.CTRL.KWSUP == 1 ? "      * CONSIDER WALES AS SIMPLY SUPPORTED"
                             : "      * CONSIDER WALES AS CONTINUOUS SPAN ");
}

// Tie backs (with their prestress column) or struts: anchor entries first..last.
void echo_anchors(Engine& e, bool ties, int first, int last) {
  TextUnit& out = e.io->out6;
  const UnitWords& u = e.UNITTXT;
  const AnchorRecord& an = e.ANCH;
  box_heading(out, ties ? "TIE BACK DATA" : "STRUT/RAKER DATA");
  if (ties) {
    write_fmt(out, "(6X,'   DEPTH      AREA    ELASTIC   UNBONDED   HORIZ.    ANCHOR  PRESTRESS.')");
    write_fmt(out, "(6X,'                      MODULUS    LENGTH    ANGLE    SPACING    FORCE')");
  } else {
    write_fmt(out, "(6X,'   DEPTH      AREA    ELASTIC   UNBONDED   HORIZ.    ANCHOR  ')");
    write_fmt(out, "(6X,'                      MODULUS    LENGTH    ANGLE    SPACING  ')");
  }
  const std::string depth = unit_word(u, Quantity::Depth, WordForm::AfterValue);
  const std::string area = unit_word(u, Quantity::Area), stress = unit_word(u, Quantity::Stress);
  const std::string force = unit_word(u, Quantity::Force, WordForm::AfterValue);
  const FValue units[] = {depth, area, stress, depth, depth, force};
  if (ties) {
    write_fmt(out, "(6X,5X,A3,5X,A5,2X,A9,7X,A3,6X,'DEG',8X,A3,5X,A4)", units);
  } else {
    write_fmt(out, "(6X,5X,A3,5X,A5,2X,A9,7X,A3,6X,'DEG',8X,A3)",
              std::span<const FValue>(units, 5));
  }
  for (int k = first; k <= last; ++k) {
    if (ties) {
      write_fmt(out, "(6X,1P7E10.3)",
                {an.ANCDEPTH(k), an.ANCAREA(k), an.ANCMOD(k), an.ANCLEN(k), an.ANCANG(k),
                 an.ANCSPA(k), an.ANCPRE(k)});
    } else {
      write_fmt(out, "(6X,1P6E10.3)",
                {an.ANCDEPTH(k), an.ANCAREA(k), an.ANCMOD(k), an.ANCLEN(k), an.ANCANG(k),
                 an.ANCSPA(k)});
    }
  }
  wale_support_line(e);
}

void echo_all(Engine& e) {
  const I32 ties = std::max(e.CTRL.NTIE, 0);
  if (e.ANCH.NLOAD > 0) echo_loads(e);
  if (e.ANCH.NSPRING > 0) echo_springs(e);
  if (e.CTRL.NTIE > 0) echo_anchors(e, true, 1, ties);
  if (e.CTRL.NSTRUT > 0) echo_anchors(e, false, ties + 1, ties + e.CTRL.NSTRUT);
}

}  // namespace

void RDANCH(Engine& e) {
  Span loads, supports;
  read_loads(e, loads);
  I32 springs = 0;
  input(e).read(springs);
  if (springs > kMaxSprings) refuse_too_much_data(e.io->out6);
  if (std::int64_t{e.CTRL.NTIE} + e.CTRL.NSTRUT > kMaxAnchors) {
    refuse_too_much_data(e.io->out6);
  }
  read_springs(e, springs, supports);
  read_anchors(e, supports);
  if (e.CTRL.KWALE > 0) read_wales(e);

  EpLayerRecord& ep = e.EPLAYER;
  ep.NCLOAD = e.ANCH.NLOAD;
  ep.NANCH = e.ANCH.NLOAD + e.ANCH.NSPRING + e.CTRL.NTIE + e.CTRL.NSTRUT;
  const Span& ends = supports.any ? supports : loads;
  if (ends.any) {
    ep.ZANCH1 = ends.first * e.RUNCTL.HINC;
    ep.ZANCHN = ends.last * e.RUNCTL.HINC;
  }
  echo_all(e);
}

}  // namespace tobrin
