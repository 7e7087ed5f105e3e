// The echo of the cross sections under "SECTION PROPERTIES": one block per section with its
// shape or type, its dimensions and materials, and for nonlinear sections the reinforcement and
// strand tables. Value lines are built piece by piece: the label in a 20-column field, the value
// in 13 columns with five significant digits, and the unit. Codes outside their lists are carried
// without a name. The echo also fixes the width of each section that the stiffness adjustment
// rescales to: the outer width of the section where the record gives it.
#include <array>
#include <span>
#include <string>

#include "io/format.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "run/phases.hpp"
#include "run/sections/sections.hpp"

namespace tobrin {

namespace {

// The unit is kept as a kind, not as a word: word_of looks the word up when a line is printed, so
// the tables and calls below hold for whatever unit words the problem carries. None is for plain
// ratios such as FU/FY.
enum class Unit { None, Length, Stress, Area };

// A label should stay within 20 characters, since label() pads shorter ones but does not cut
// longer ones, and a longer one would push its colon and value out of column. The order of the
// entries in a table is the order of the printed lines.
struct Dim {
  std::string_view label;
  int position;  // position in the top and bottom values
};

// Dimension lines of the elastic shapes 0 (general) to 4 (H section).
constexpr std::array<Dim, 1> kGeneralDims{{{"EQUIVALENT DIAMETER", 1}}};
// Position 1 holds the external diameter of a pipe but the equivalent diameter of the other
// shapes, which is why section_width can take position 1 for both.
constexpr std::array<Dim, 2> kCircularPipeDims{{{"EXTERNAL DIAMETER", 1}, {"INTERNAL DIAMETER", 2}}};
constexpr std::array<Dim, 5> kRectangularPipeDims{{{"EQUIVALENT DIAMETER", 1},
                                                   {"EXTERNAL WIDTH", 3},
                                                   {"EXTERNAL DEPTH", 4},
                                                   {"INTERNAL WIDTH", 5},
                                                   {"INTERNAL DEPTH", 6}}};
constexpr std::array<Dim, 5> kFlangedDims{{{"EQUIVALENT DIAMETER", 1},
                                           {"EXTERNAL WIDTH", 3},
                                           {"EXTERNAL DEPTH", 4},
                                           {"FLANGE THICKNESS", 7},
                                           {"WEB THICKNESS", 8}}};
// Indexed directly by the shape code, so the order is fixed: code 2 gives RECTANGULAR PIPE.
constexpr std::array<std::string_view, 5> kShapeNames{
    "GENERAL SECTION", "CIRCULAR PIPE", "RECTANGULAR PIPE", "I SECTION", "H SECTION"};

// The default takes shapes 3 and 4, and would take an unknown code as well, so callers bring the
// shape into 0 to 4 first. The span refers to constant tables at namespace scope and stays valid
// after the return.
std::span<const Dim> shape_dims(int shape) {
  switch (shape) {
    case 0: return kGeneralDims;
    case 1: return kCircularPipeDims;
    case 2: return kRectangularPipeDims;
    default: return kFlangedDims;
  }
}

// Nonlinear dimension lines: a position of the nonlinear values, or 0 for the equivalent
// diameter (top position 1).
constexpr std::array<Dim, 3> kRectangularPileDims{
    {{"EQUIVALENT DIAMETER", 0}, {"EXTERNAL WIDTH", 1}, {"EXTERNAL DEPTH", 2}}};
constexpr std::array<Dim, 1> kShaftDims{{{"EXTERNAL DIAMETER", 3}}};
constexpr std::array<Dim, 1> kCasedShaftDims{{{"CONCRETE DIAMETER", 3}}};
constexpr std::array<Dim, 2> kRoundPrestressedDims{{{"EXTERNAL DIAMETER", 3}, {"VOID DIAMETER", 4}}};
// These positions count in the nonlinear values, a numbering apart from that of the elastic
// tables: position 1 is the external width here, while in the top values it is a diameter.
constexpr std::array<Dim, 4> kSquarePrestressedDims{{{"EQUIVALENT DIAMETER", 0},
                                                     {"EXTERNAL WIDTH", 1},
                                                     {"CORNER CHAMFER", 5},
                                                     {"VOID DIAMETER", 4}}};
constexpr std::array<Dim, 3> kOctagonalPrestressedDims{
    {{"EQUIVALENT DIAMETER", 0}, {"EXTERNAL WIDTH", 1}, {"VOID DIAMETER", 4}}};
constexpr std::array<std::string_view, 10> kTypeNames{
    "RECTANGULAR CONCRETE PILE", "ROUND CONCRETE SHAFT",
    "ROUND CONC. SHAFT, CASING (AND STEEL SECTION)", "ROUND PRESTRESSED PILE",
    "SQUARE PRESTRESSED PILE", "OCTOGONAL PRESTRESSED PILE", "STEEL PIPE PILE", "",
    "STEEL AISC SECTION PILE", "USER DEFINED EI"};

// An empty span prints no dimension lines. Types 7 to 9 get theirs from nonlinear_steel, and type
// 10 gets its equivalent diameter at the end of nonlinear().
std::span<const Dim> type_dims(int type) {
  switch (type) {
    case 1: return kRectangularPileDims;
    case 2: return kShaftDims;
    case 3: return kCasedShaftDims;
    case 4: return kRoundPrestressedDims;
    case 5: return kSquarePrestressedDims;
    case 6: return kOctagonalPrestressedDims;
    default: return {};
  }
}

// The numbers matter beyond the names: series up to 11 are echoed with width, depth, flange and
// web, and series above 11 as pipes with diameter and thickness. A new series number has to fall
// on the right side of that limit.
std::string_view steel_table_name(int series) {
  switch (series) {
    case 0: return "AISC SECTION (W)";
    case 1: return "AISC SECTION (M)";
    case 2: return "AISC SECTION (S)";
    case 3: return "AISC SECTION (HP)";
    case 11: return "AISC SECTION (HSS)";
    case 12: return "AISC SECTION (PIPE)";
    default: return "AISC SECTION";
  }
}

constexpr int kNucor = 1;

// A source other than 0 and 1, negative codes included, counts as user defined.
std::string_view sheet_source_name(int source) {
  if (source == 0) return "USS";
  if (source == kNucor) return "NUCOR";
  return "USER DEFINED";
}

// Type name of a sheet pile; empty (no type line) for USS and for codes outside the lists.
std::string_view sheet_type_name(int source, int type) {
  static constexpr std::array<std::string_view, 7> kNucorTypes{
      "NZ", "AZ", "PZ", "SCZ/SKZ", "AS/PS", "SKL/SKS", "U_PILES"};
  static constexpr std::array<std::string_view, 4> kUserTypes{"FLAT", " Z", "PAN", " U"};
  // The test for a negative type has to come before the lookups: -1 passes "type < 7", and its
  // cast to size_t would index far outside the array.
  if (source == 0 || type < 0) return {};
  if (source == kNucor) return type < 7 ? kNucorTypes[static_cast<size_t>(type)] : "";
  return type < 4 ? kUserTypes[static_cast<size_t>(type)] : "";
}

// An unlisted code gives an empty name, yet the callers still choose a table form by "layout < 2":
// code 3 prints no layout name but the manual table, and a negative code the two-column one.
std::string_view layout_name(int code, bool strands) {
  if (code == 0) return "CIRCULAR";
  if (code == 1) return strands ? "SQUARE" : "RECTANGULAR";
  if (code == 2) return "MANUAL";
  return {};
}

// One object echoes one section and is dropped afterwards. It only reads the section record and
// appends to the output file, so the order of the calls is the order of the printed lines. Each
// helper that prints a value closes its own line; label() and unit_after() leave the line open.
class Echo {
 public:
  Echo(Engine& e, int k) : e_(e), t_(e.SECTAB), out_(e.io->out6), k_(k) {}

  void section();

 private:
  std::string word_of(Unit unit) const;
  void label(std::string_view text);
  void unit_after(Unit unit);
  void value(std::string_view text, double v, Unit unit);
  void pair(std::string_view text, double top, double bottom, Unit unit);
  void count(std::string_view text, I32 v);
  void text(std::string_view label_text, std::string_view v);
  // Cuts the 80-character name to 32 for the echo; a shorter text is taken whole.
  std::string_view first32(const Text<80>& name) const { return name.view().substr(0, 32); }
  // nlv and top are not interchangeable, since their positions are numbered separately: 3 is a
  // width in the top values and a round section's diameter in the nonlinear ones.
  double nlv(int p) const { return t_.XSNLV(k_, p); }
  double top(int p) const { return t_.XSTOP(k_, p); }

  void elastic_plain();
  void elastic_tapered();
  void steel_table_section();
  void sheet_piling();
  void nonlinear();
  void nonlinear_steel(int type);
  void reinforcement();
  void confinement(int type);
  void strands();
  void coordinates(std::string_view title, const SectionRecordTable& rows,
                   I32 n, int layout);

  Engine& e_;
  SecTabRecord& t_;
  TextUnit& out_;
  int k_;
};

std::string Echo::word_of(Unit unit) const {
  const UnitWords& u = e_.UNITTXT;
  switch (unit) {
    case Unit::Length: return unit_word(u, Quantity::SectionLength);
    case Unit::Stress: return unit_word(u, Quantity::SectionStress);
    case Unit::Area: return unit_word(u, Quantity::Area);
    case Unit::None: break;
  }
  // Reached by None, and by a value outside the list.
  return {};
}

// Six blanks, the label padded to 20 columns, and the colon.
void Echo::label(std::string_view text) {
  std::string field(text);
  // The test keeps resize from cutting a label longer than 20. "COVER" gets 15 blanks, which puts
  // the colon in column 27, as on the other lines.
  if (field.size() < 20) field.resize(20, ' ');
  out_.put("      " + field + ": ");
}

// A blank and the unit word after a value, none for a plain number (put one after the other: g++ 12
// at -O3 warns of an overlap that cannot occur in " " + word).
void Echo::unit_after(Unit unit) {
  // Leaving before the blank is written keeps a plain number free of a trailing one.
  if (unit == Unit::None) return;
  out_.put(" ");
  out_.put(word_of(unit));
}

void Echo::value(std::string_view text, double v, Unit unit) {
  label(text);
  WREAL(out_, 13, 5, v);
  unit_after(unit);
  out_.end_line();
}

// The unit is written once, after the bottom value, and holds for both.
void Echo::pair(std::string_view text, double top_value, double bottom_value, Unit unit) {
  label(text);
  WREAL(out_, 13, 5, top_value);
  WBLANK(out_, 8);
  WREAL(out_, 13, 5, bottom_value);
  unit_after(unit);
  out_.end_line();
}

void Echo::count(std::string_view text, I32 v) {
  label(text);
  // The same 13 columns as a real value, so that counts line up with the dimensions around them.
  WINT(out_, 13, v);
  out_.end_line();
}

// The text is written as given. Callers that want it further right put the blanks into it, as the
// layout lines do with five.
void Echo::text(std::string_view label_text, std::string_view v) {
  label(label_text);
  out_.put(v);
  out_.end_line();
}

void Echo::section() {
  out_.empty_lines(1);
  label("CROSS SECTION");
  WINT(out_, 5, k_);
  out_.end_line();
  text("SECTION NAME", first32(t_.XSNAME(k_)));
  if (t_.XSNL(k_) != 0) {
    text("TYPE", " NONLINEAR");
    nonlinear();
  } else {
    text("TYPE", " ELASTIC");
    // The taper flag is looked at for elastic sections only; a nonlinear section takes its own
    // branch whatever the flag holds.
    if (t_.XSTAPER(k_) > 0) {
      elastic_tapered();
    } else {
      elastic_plain();
    }
  }
}

void Echo::elastic_plain() {
  const int shape = t_.XSSHAPE(k_);
  // This range protects both the index into the names and the default of shape_dims. A code
  // outside 0 to 6 prints neither type nor dimensions, only the modulus below.
  if (shape >= 0 && shape <= 4) {
    text("CROSS SECTION TYPE", kShapeNames[static_cast<size_t>(shape)]);
    for (const Dim& d : shape_dims(shape)) value(d.label, top(d.position), Unit::Length);
  } else if (shape == 5) {
    text("CROSS SECTION TYPE", steel_table_name(t_.XSCODE(k_, 1)));
    steel_table_section();
  } else if (shape == 6) {
    text("CROSS SECTION TYPE", "SHEET PILING");
    sheet_piling();
  }
  value("YOUNG MODULUS", top(17), Unit::Stress);
}

// A tapered section of a steel-table or sheet-piling shape, or of an unknown code, is echoed as
// an H section: only the general dimensions of a section vary along a taper.
void Echo::elastic_tapered() {
  const int shape = t_.XSSHAPE(k_);
  // Besides choosing the form of the echo, this keeps the index into the shape names in range: 2
  // stays 2, while 6 and -1 both become 4.
  const int as_shape = shape >= 0 && shape <= 3 ? shape : 4;
  text("CROSS SECTION TYPE", kShapeNames[static_cast<size_t>(as_shape)]);
  out_.line(std::string("     ") + " TAPERED SECTION       " + "         TOP                  BOTTOM");
  for (const Dim& d : shape_dims(as_shape)) {
    pair(d.label, top(d.position), t_.XSBOT(k_, d.position), Unit::Length);
  }
  pair("YOUNG MODULUS", top(17), t_.XSBOT(k_, 17), Unit::Stress);
}

void Echo::steel_table_section() {
  text("AISC SECTION NAME", first32(t_.XSLIB(k_)));
  // Position 1 is printed either way; the code only decides what the diameter is called.
  value(t_.XSCODE(k_, 4) == 0 ? "EQUIVALENT DIAMETER" : "EXTERNAL DIAMETER", top(1), Unit::Length);
  // Series 11 (HSS) still goes with the flanged sections, and 12 (PIPE) is the first to take the
  // other branch. The wall thickness of a pipe has a field of its own instead of a position in the
  // top values.
  if (t_.XSCODE(k_, 1) <= 11) {
    value("EXTERNAL WIDTH", top(3), Unit::Length);
    value("EXTERNAL DEPTH", top(4), Unit::Length);
    value("FLANGE THICKNESS", top(7), Unit::Length);
    value("WEB THICKNESS", top(8), Unit::Length);
  } else {
    value("INTERNAL DIAMETER", top(2), Unit::Length);
    value("THICKNESS", t_.XSPIPT(k_), Unit::Length);
  }
}

void Echo::sheet_piling() {
  const int source = t_.XSCODE(k_, 7);
  const int type = t_.XSCODE(k_, 8);
  text("SOURCE", sheet_source_name(source));
  const std::string_view type_name = sheet_type_name(source, type);
  if (!type_name.empty()) text("TYPE", type_name);
  text("SECTION NAME", first32(t_.XSLIB(k_)));
  value("WIDTH", top(3), Unit::Length);
  value("DEPTH", top(4), Unit::Length);
  value("WEB THICKNESS", top(8), Unit::Length);
  // NUCOR types compare as unsigned, so a negative code counts as a flanged type too.
  const bool flanged = source == kNucor ? static_cast<unsigned>(type) > 2u : source != 0 && type > 0;
  // A user-defined pile of type 0 (FLAT) prints its web thickness only, one of type 1 prints the
  // flange line too, and a USS pile never does.
  if (flanged) value("FLANGE THICKNESS", top(7), Unit::Length);
}

void Echo::nonlinear() {
  const int type = t_.XSTYPE(k_);
  // Type 8 is taken first because its name depends on a second code, and its entry in the name
  // table is empty.
  if (type == 8) {
    text("CROSS SECTION TYPE",
         t_.XSINT3(k_, 2) == 0 ? "STEEL I SECTION PILE" : "STEEL H SECTION PILE");
  } else if (type >= 1 && type <= 10) {
    text("CROSS SECTION TYPE", kTypeNames[static_cast<size_t>(type - 1)]);
  }
  for (const Dim& d : type_dims(type)) {
    // For type 5 this reads the top value 1, then the nonlinear values 1, 5 and 4, in the order of
    // its table.
    value(d.label, d.position == 0 ? top(1) : nlv(d.position), Unit::Length);
  }
  if (type >= 1 && type <= 6) value("CONCRETE FC", nlv(12), Unit::Stress);
  if (type == 3) {
    // A casing needs both a diameter and a thickness above zero. section_width makes the same
    // test, and the two must change together, or a shaft echoed with NO CASING could still be
    // given the width of one.
    if (nlv(8) > 0 && nlv(9) > 0) {
      value("DIAMETER CASING", nlv(8), Unit::Length);
      value("THICKNESS CASING", nlv(9), Unit::Length);
      value("ES CASING", nlv(13), Unit::Stress);
      value("FY CASING", nlv(14), Unit::Stress);
    } else {
      text("DIAMETER CASING", "NO CASING");
    }
    // At most one of the lines below is printed, as the conditions exclude each other. Code 2 with
    // a selector other than 0 or 1 prints none, though nonlinear_steel still prints its
    // dimensions.
    const int code = t_.XSINT3(k_, 1);
    const int selector = t_.XSINT3(k_, 2);
    if (code == 0) text("EMBEDDED STEEL SECT", "NONE");
    if (code == 1) text("EMBEDDED STEEL SECT", "PIPE");
    if (code == 2 && selector == 0) text("EMBEDDED STEEL SECT", "I   ");
    if (code == 2 && selector == 1) text("EMBEDDED STEEL SECT", "H   ");
    if (code == 3) text("EMBEDDED STEEL SECT", "AISC");
  }
  // Called for every type; it returns at once where there is no steel member.
  nonlinear_steel(type);
  if (type >= 1 && type <= 3) reinforcement();
  if (type == 1 || type == 2) confinement(type);
  if (type >= 4 && type <= 6) strands();
  if (type == 10) {
    value("EQUIVALENT DIAMETER", top(1), Unit::Length);
    label("NONLINEAR EI INDEX");
    WINT(out_, 5, t_.XSINT12(k_, 4));
    out_.end_line();
  }
}

// The steel member of a steel pile, or the section embedded in a cased shaft.
void Echo::nonlinear_steel(int type) {
  const int code = t_.XSINT3(k_, 1);
  // The code of the embedded section counts for type 3 only, so a value held there by another type
  // has no effect.
  const bool embedded = type == 3 && code >= 1 && code <= 3;
  if (!embedded && (type < 7 || type > 9)) return;
  const bool steel_table = type == 9 || (embedded && code == 3);
  const bool table_pipe = steel_table && t_.XSINT3(k_, 3) > 11;
  if (type == 8) value("EQUIVALENT DIAMETER", top(1), Unit::Length);
  if (steel_table) {
    text("AISC SECTION NAME", first32(t_.XSNLLIB(k_)));
    if (type == 9 && t_.XSINT12(k_, 5) == 0) value("EQUIVALENT DIAMETER", top(1), Unit::Length);
  }
  // Past the guard above, exactly one of the two dimension groups is printed. A cased shaft with
  // code 3 and series 12 prints diameter and thickness; with series 3 it prints width, depth,
  // flange and web.
  if (type == 7 || (embedded && code == 1) || table_pipe) {
    value("DIAMETER STEEL", nlv(10), Unit::Length);
    value("THICKNESS STEEL", nlv(11), Unit::Length);
  }
  if (type == 8 || (embedded && code == 2) || (steel_table && !table_pipe)) {
    value("EXTERNAL WIDTH", nlv(1), Unit::Length);
    value("EXTERNAL DEPTH", nlv(2), Unit::Length);
    value("FLANGE THICKNESS", nlv(7), Unit::Length);
    value("WEB THICKNESS", nlv(6), Unit::Length);
  }
  value("ES STEEL", nlv(15), Unit::Stress);
  value("FY STEEL", nlv(16), Unit::Stress);
}

void Echo::reinforcement() {
  // Printed before the bars are counted, so a section without bars still shows its modulus.
  value("EQ. YOUNG MODULUS", top(17), Unit::Stress);
  const I32 bars = t_.XSINT5(k_, 5);
  const int layout = t_.XSINT5(k_, 2);
  if (bars <= 0) return;
  count("NUMBER REBARS", bars);
  // In a manual layout each bar has its own diameter and area, which the coordinate table lists,
  // so no common values are printed here.
  if (layout < 2) {
    value("DIAMETER REINF.", nlv(18), Unit::Length);
    value("AREA REINFORCEMENT", nlv(17), Unit::Area);
  }
  value("ES REINFORCEMENT", nlv(20), Unit::Stress);
  value("FY REINFORCEMENT", nlv(21), Unit::Stress);
  text("REINF. LAYOUT", "     " + std::string(layout_name(layout, false)));
  if (layout < 2) value("COVER", nlv(19), Unit::Length);
  coordinates("REINFORCEMENT COORDINATES", t_.XSBAR, bars, layout);
}

void Echo::confinement(int type) {
  // A section without confinement leaves no trace in the echo, not even the blank line.
  if (t_.XSINT5(k_, 6) < 1) return;
  out_.empty_lines(1);
  out_.line("      CONFINED SECTION");
  if (type == 2) {
    const int kind = t_.XSINT6(k_, 1);
    const std::string_view name = kind == 0 ? "SPIRAL" : kind == 1 ? "HOOP" : "";
    text("TRANSV. REINF. TYPE", "     " + std::string(name));
  }
  count("NUMBER TR. REBARS", t_.XSINT6(k_, 4));
  if (type == 1) {
    count("NUMBER LEGS Y", t_.XSINT6(k_, 5));
    count("NUMBER LEGS Z", t_.XSINT6(k_, 6));
  }
  value("DIAMETER TR. REINF.", nlv(23), Unit::Length);
  value("AREA TRANSV. REINF.", nlv(22), Unit::Area);
  value("SPACING TR. REINF.", nlv(24), Unit::Length);
  value("FY TRANSV. REINF.", nlv(25), Unit::Stress);
  if (t_.XSINT13(k_, 1) > 0) {
    out_.line("      USE STRAIN HARDENING MODEL");
    value("ESH", nlv(34), Unit::None);
    value("ESU", nlv(35), Unit::None);
    value("FU/FY", nlv(36), Unit::None);
  }
}

void Echo::strands() {
  value("EQ. YOUNG MODULUS", top(17), Unit::Stress);
  // Not named count, because a local of that name would hide the method called a few lines below.
  const I32 count_of = t_.XSINT8(k_, 5);
  const int layout = t_.XSINT8(k_, 3);
  if (count_of < 1) return;
  count("NUMBER STRANDS", count_of);
  if (layout < 2) {
    value("DIAMETER STRAND", nlv(26), Unit::Length);
    value("AREA STRAND", nlv(27), Unit::Area);
  }
  value("FU STRAND", nlv(29), Unit::Stress);
  value("INITIAL PRESS. FORCE", nlv(30), Unit::Stress);
  text("STRAND LAYOUT", "     " + std::string(layout_name(layout, true)));
  if (layout < 2) value("COVER", nlv(28), Unit::Length);
  coordinates("STRAND COORDINATES", t_.XSSTRAND, count_of, layout);
}

// The coordinate table of the bars or strands: Y and Z of a circular or rectangular layout, the
// diameter, area, Y and Z of a manual one.
void Echo::coordinates(std::string_view title,
                       const SectionRecordTable& rows, I32 n,
                       int layout) {
  const std::string len = word_of(Unit::Length);
  out_.empty_lines(1);
  out_.line("      " + std::string(title));
  out_.empty_lines(1);
  // The same test picks the heading here and the columns in the loop; if the two differed, values
  // would stand under the wrong heading.
  if (layout < 2) {
    out_.line("       REBAR             COORDY " + len + "        COORDZ " + len);
  } else {
    out_.line("       REBAR         DIAM " + len + "      AREA " + word_of(Unit::Area) +
              "        COORDY " + len + "        COORDZ " + len);
  }
  for (int j = 1; j <= n; ++j) {
    WBLANK(out_, 5);
    WINT(out_, 5, j);
    if (layout < 2) {
      WBLANK(out_, 11);
      // Y and Z are at positions 3 and 4 in this layout but at 4 and 5 in a manual one, where 2
      // and 3 hold diameter and area. Reading one layout by the other's positions would print an
      // area as a coordinate.
      WREAL(out_, 13, 5, rows(k_, j, 3));
      WBLANK(out_, 4);
      WREAL(out_, 13, 5, rows(k_, j, 4));
    } else {
      WBLANK(out_, 5);
      WREAL(out_, 13, 5, rows(k_, j, 2));
      WBLANK(out_, 3);
      WREAL(out_, 13, 5, rows(k_, j, 3));
      WBLANK(out_, 4);
      WREAL(out_, 13, 5, rows(k_, j, 4));
      WBLANK(out_, 4);
      WREAL(out_, 13, 5, rows(k_, j, 5));
    }
    out_.end_line();
  }
}

// The width that the stiffness adjustment rescales to: the outer width of the section where its
// record gives one, else its equivalent diameter.
double section_width(const SecTabRecord& t, int k) {
  // Only top values are used, so a tapered section gets the width of its top. A sheet pile takes
  // its width from position 3, even when its taper makes the echo show it as an H section.
  if (t.XSNL(k) == 0) return t.XSSHAPE(k) == 6 ? t.XSTOP(k, 3) : t.XSTOP(k, 1);
  const int type = t.XSTYPE(k);
  const int code = t.XSINT3(k, 1);
  const bool table_pipe = t.XSINT3(k, 3) > 11;
  switch (type) {
    case 2:
    case 4: return t.XSNLV(k, 3);
    case 3:
      // A casing is the outside of the shaft, whatever steel section it holds.
      if (t.XSNLV(k, 8) > 0 && t.XSNLV(k, 9) > 0) return t.XSNLV(k, 8);
      if (code == 2 || (code == 3 && !table_pipe)) return t.XSNLV(k, 1);
      // Only a table pipe can still have code 3 here, since the line above has returned for the
      // other series. Codes 0 and 1 go on to the concrete diameter.
      if (code == 3) return t.XSNLV(k, 10);
      return t.XSNLV(k, 3);
    case 7: return t.XSNLV(k, 10);
    case 8: return t.XSNLV(k, 1);
    // Uses the same limit of 11 as the echo, so the width is one of the dimensions printed for the
    // section.
    case 9: return table_pipe ? t.XSNLV(k, 10) : t.XSNLV(k, 1);
    default: return t.XSTOP(k, 1);  // types 1, 5, 6 and 10: the equivalent diameter
  }
}

}  // namespace

// Sections are numbered from 1; with none, only the heading is written. The call does more than
// print: it fills XSWIDTH, so it has to run before anything that reads those widths.
void echo_cross_sections(Engine& e) {
  SecTabRecord& t = e.SECTAB;
  sub_heading(e.io->out6, "CROSS SECTIONS");
  for (int k = 1; k <= t.NXSEC; ++k) {
    Echo(e, k).section();
    t.XSWIDTH(k) = section_width(t, k);
  }
}

}  // namespace tobrin
