// Cross-section records: what each wall section is made of. An elastic section gives its moment
// of inertia and modulus at the top and, when tapered, at the bottom of the wall sections made of
// it; a nonlinear section describes a concrete, prestressed or steel pile whose stiffness comes
// from its moment-curvature tables. Everything else in the records describes the section for the
// report. The records of every section are read first, then the whole table is echoed, then the
// property tables follow.
#include "io/reader.hpp"
#include "io/units.hpp"
#include "run/phases.hpp"
#include "run/points/point_stations.hpp"
#include "run/sections/sections.hpp"
#include "shared/constants.hpp"

namespace tobrin {

namespace {

// Millimetres to the fourth of the input to metres to the fourth of the stiffness, as the single
// precision 1E12 that the SI stiffness has always used.
constexpr double kMm4PerM4 = sp(1e12f);

void clear_row(SecTabRecord& t, int k) {
  for (int p = 1; p <= kTopBottomValues; ++p) {
    t.XSTOP(k, p) = 0.0;
    t.XSBOT(k, p) = 0.0;
  }
  t.XSTSPR(k) = 0.0;
  t.XSBSPR(k) = 0.0;
  t.XSPIPT(k) = 0.0;
  t.XSWIDTH(k) = 0.0;
  t.XSNLV.clear(k, 1, 38);
  for (int j = 1; j <= kMaxBars; ++j) t.XSBAR.clear(k, j);
  for (int j = 1; j <= kMaxStrands; ++j) t.XSSTRAND.clear(k, j);
  t.XSLIST11.clear(k, 1, kMaxListValues);
}

// Items first..last of row k of a table of top or bottom values, for one read.
ItemList values(FArray2<double, 1, kMaxCrossSections, 1, kTopBottomValues>& table, int k,
                int first, int last) {
  ItemList list;
  for (int p = first; p <= last; ++p) list.add(table(k, p));
  return list;
}

// Moment of inertia of position 12 in the unit of the stiffness.
double inertia(const Engine& e, double as_read) {
  return unit_system(e.RUNCTL.IUNIT) == UnitSystem::Si ? as_read / kMm4PerM4 : as_read;
}

void read_elastic(Engine& e, int k) {
  SecTabRecord& t = e.SECTAB;
  // The section stiffness table has no row for it.
  if (k > kMaxElasticSections) refuse_too_much_data(e.io->out6);
  input(e).read_list(values(t.XSTOP, k, 1, 8));
  input(e).read_list(values(t.XSTOP, k, 9, 18).add(t.XSTSPR(k)).add(t.XSTAPER(k)));
  t.XSIT(k) = inertia(e, t.XSTOP(k, 12));
  t.XSET(k) = t.XSTOP(k, 17);
  if (t.XSTAPER(k) > 0) {
    input(e).read_list(values(t.XSBOT, k, 1, 8));
    input(e).read_list(values(t.XSBOT, k, 9, 18).add(t.XSBSPR(k)));
  } else {
    for (int p = 1; p <= kTopBottomValues; ++p) t.XSBOT(k, p) = t.XSTOP(k, p);
    t.XSBSPR(k) = t.XSTSPR(k);
  }
  t.XSIB(k) = inertia(e, t.XSBOT(k, 12));
  t.XSEB(k) = t.XSBOT(k, 17);
  input(e).read(t.XSCODE(k, 1), t.XSCODE(k, 2), t.XSPIPT(k), t.XSCODE(k, 4), t.XSCODE(k, 5),
                t.XSCODE(k, 6), t.XSCODE(k, 7), t.XSCODE(k, 8), t.XSCODE(k, 9));
  input(e).read(t.XSLIB(k));
}

// `count` records of five reals into the table of row k, refused beyond its capacity.
void read_records(Engine& e, SectionRecordTable& table, int k,
                  I32 count, int capacity) {
  if (count > capacity) refuse_too_much_data(e.io->out6);
  for (int j = 1; j <= count; ++j) {
    input(e).read(table(k, j, 1), table(k, j, 2), table(k, j, 3), table(k, j, 4), table(k, j, 5));
  }
}

// `count` records of one real each into the list of row k.
void read_list(Engine& e, SectionListTable& list, int k,
               I32 count) {
  if (count > kMaxListValues) refuse_too_much_data(e.io->out6);
  for (int j = 1; j <= count; ++j) input(e).read(list(k, j));
}

// Records N1 to N4: the values the analysis keeps at both ends, the type and the dimensions.
void read_nonlinear_shape(Engine& e, int k) {
  SecTabRecord& t = e.SECTAB;
  input(e).read(t.XSTOP(k, 1), t.XSTSPR(k), t.XSTOP(k, 10), t.XSTOP(k, 11), t.XSTOP(k, 12),
                t.XSTOP(k, 14), t.XSTOP(k, 15), t.XSTOP(k, 16), t.XSTOP(k, 17));
  for (int p : {1, 10, 11, 12, 14, 15, 16, 17}) t.XSBOT(k, p) = t.XSTOP(k, p);
  t.XSBSPR(k) = t.XSTSPR(k);
  ItemList n2;
  n2.add(t.XSTYPE(k));
  for (int p = 1; p <= 10; ++p) n2.add(t.XSNLV(k, p));
  input(e).read_list(n2);
  ItemList n3;
  for (int p = 11; p <= 16; ++p) n3.add(t.XSNLV(k, p));
  for (int p = 1; p <= 4; ++p) n3.add(t.XSINT3(k, p));
  input(e).read_list(n3);
  input(e).read(t.XSNLLIB(k));
}

// Records N5 to N14: reinforcement, strands and the lists.
void read_nonlinear_steel(Engine& e, int k) {
  SecTabRecord& t = e.SECTAB;
  input(e).read(t.XSINT5(k, 1), t.XSINT5(k, 2), t.XSINT5(k, 3), t.XSINT5(k, 4), t.XSINT5(k, 5),
                t.XSNLV(k, 17), t.XSNLV(k, 18), t.XSNLV(k, 19), t.XSNLV(k, 20), t.XSNLV(k, 21),
                t.XSINT5(k, 6));
  input(e).read(t.XSINT6(k, 1), t.XSINT6(k, 2), t.XSINT6(k, 3), t.XSINT6(k, 4), t.XSINT6(k, 5),
                t.XSINT6(k, 6), t.XSNLV(k, 22), t.XSNLV(k, 23), t.XSNLV(k, 24), t.XSNLV(k, 25));
  read_records(e, t.XSBAR, k, t.XSINT5(k, 5), kMaxBars);
  input(e).read(t.XSINT8(k, 1), t.XSINT8(k, 2), t.XSINT8(k, 3), t.XSINT8(k, 4), t.XSINT8(k, 5),
                t.XSNLV(k, 26), t.XSNLV(k, 27), t.XSNLV(k, 28), t.XSNLV(k, 29), t.XSNLV(k, 30),
                t.XSNLV(k, 37), t.XSNLV(k, 38));
  read_records(e, t.XSSTRAND, k, t.XSINT8(k, 5), kMaxStrands);
  input(e).read(t.XSINT10(k, 1), t.XSINT10(k, 2), t.XSINT10(k, 3), t.XSNLV(k, 31), t.XSNLV(k, 32));
  read_list(e, t.XSLIST11, k, t.XSINT10(k, 1));
  input(e).read(t.XSINT12(k, 1), t.XSINT12(k, 2), t.XSINT12(k, 3), t.XSINT12(k, 4),
                t.XSINT12(k, 5), t.XSINT12(k, 6), t.XSINT12(k, 7), t.XSNLV(k, 33), t.XSNLV(k, 34),
                t.XSNLV(k, 35), t.XSNLV(k, 36));
  input(e).read(t.XSINT13(k, 1), t.XSINT13(k, 2), t.XSINT13(k, 3), t.XSINT13(k, 4),
                t.XSNLV(k, 39), t.XSNLV(k, 40));
  if (t.XSINT13(k, 3) > 0 && t.XSINT13(k, 4) > 0) read_list(e, t.XSLIST14, k, t.XSINT13(k, 3));
}

void read_section(Engine& e, int k) {
  SecTabRecord& t = e.SECTAB;
  input(e).read(t.XSIDS(k, 1), t.XSIDS(k, 2), t.XSSHAPE(k), t.XSNL(k));
  input(e).read(t.XSNAME(k));
  if (t.XSNL(k) == 0) {
    read_elastic(e, k);
  } else {
    read_nonlinear_shape(e, k);
    read_nonlinear_steel(e, k);
  }
}

}  // namespace

void RDXSECT(Engine& e) {
  SecTabRecord& t = e.SECTAB;
  t.NXSEC = e.CTRL.NXSEC;
  if (t.NXSEC > kMaxCrossSections) refuse_too_much_data(e.io->out6);
  for (int k = 1; k <= t.NXSEC; ++k) clear_row(t, k);
  for (int k = 1; k <= t.NXSEC; ++k) read_section(e, k);
  echo_cross_sections(e);
  print_section_properties(e);
}

}  // namespace tobrin
