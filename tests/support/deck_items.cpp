// Test support: see deck_items.hpp.
#include "support/deck_items.hpp"

#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace tobrin::testing {

// Splits an input deck into lines and items, remembers which items carry a unit or a role, and can
// rescale them or change the unit system before writing the deck out again. The constructor runs a
// Walker once over all lines; counts and codes read from earlier records decide which records come
// next, so one wrong record length misplaces everything after it. The Walker fills lines_ and
// items_, where an item points to its text by line and token index. scale and convert_units edit
// that text in place, and text() joins it again. The factors here are English units per SI unit.
double english_per_si(Unit u) {
  constexpr double kInchPerMetre = 1 / 0.0254;
  // Pounds in one kilonewton, about 224.809. Stress then becomes 224.809 / 39.3701^2 = 0.145038
  // lb/in^2 per kPa.
  constexpr double kPoundPerKilonewton = 1000 / 4.4482216152605;
  switch (u) {
    case Unit::None:
    case Unit::System:
      return 1;
    case Unit::Depth:
      return 1 / 0.3048;
    case Unit::Length:
      return kInchPerMetre;
    case Unit::Dimension:
      return 1 / 25.4;
    case Unit::Inertia:
      return 1 / (25.4 * 25.4 * 25.4 * 25.4);
    case Unit::Stress:
      return kPoundPerKilonewton / (kInchPerMetre * kInchPerMetre);
    case Unit::Area:
      return kInchPerMetre * kInchPerMetre;
    case Unit::Force:
      return kPoundPerKilonewton;
    case Unit::Moment:
      return kPoundPerKilonewton * kInchPerMetre;
    case Unit::Curvature:
      return 1 / kInchPerMetre;
    case Unit::ForcePerLength:
      return kPoundPerKilonewton / kInchPerMetre;
    // Line and strip loads are per foot and per square foot, not per inch: 1 kN/m gives 224.809 x
    // 0.3048 = 68.52 lb/ft.
    case Unit::LineLoad:
      return kPoundPerKilonewton * 0.3048;
    case Unit::StripLoad:
      return kPoundPerKilonewton * 0.3048 * 0.3048;
    case Unit::UnitWeight:
      return kPoundPerKilonewton / (kInchPerMetre * kInchPerMetre * kInchPerMetre);
  }
  return 1;
}

namespace {

constexpr Unit N = Unit::None, D = Unit::Depth, L = Unit::Length, M = Unit::Dimension,
               S = Unit::Stress, A = Unit::Area, F = Unit::Force, MO = Unit::Moment,
               K = Unit::Curvature, P = Unit::ForcePerLength, G = Unit::UnitWeight;

// Takes the first count items and leaves the remainder of the line in rest, its leading blank
// included, so that joining both needs no separator. "3 1.5 note" with count 2 gives "3", "1.5"
// and the rest " note". A line with too few items throws.
std::vector<std::string> split(const std::string& line, std::size_t count, std::string& rest) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (out.size() < count) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i == line.size()) throw std::runtime_error("record ends early: '" + line + "'");
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    out.push_back(line.substr(i, j - i));
    i = j;
  }
  rest = line.substr(i);
  return out;
}

// The whole item must be an integer: for "2.0" stoi stops after one character of three, and the
// item is refused rather than cut to 2.
int as_int(const std::string& item) {
  std::size_t used = 0;
  const int v = std::stoi(item, &used);
  if (used != item.size()) throw std::runtime_error("not an integer item: '" + item + "'");
  return v;
}

// Uses the given number of significant digits. The longest result with 17 digits, sign and
// exponent included, is 24 characters, well within the buffer.
std::string written(double v, int digits) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.*g", digits, v);
  return buf;
}

}  // namespace

// Walks the records of the problems one after the other, as the engine reads them.
class DeckItems::Walker {
 public:
  Walker(DeckItems& d, std::vector<std::string> raw) : d_(d), raw_(std::move(raw)) {}

  void problems() {
    for (;;) {
      text();
      const std::vector<int> pc = ints(record({Unit::System, N, N, N, N, N, N, N, N, N, N, N, N, N,
                                               N, L, N, N, N, N, L, N}));
      // The first problem sets the system for the whole deck; the codes of later problems are not
      // compared with it.
      if (d_.system_ == 0) d_.system_ = pc[0];
      record({N, L, L, L, L, L, L, N, N, N, N}, {Role::Other, Role::Increment, Role::Other,
                                                  Role::Other, Role::Excavation});
      repeat(pc[1], {N, D, L, N});
      repeat(pc[2], {D, D, N});
      const int option = pc[5], curves = pc[6];
      if (pc[2] > 0) wall(pc, option, curves);
      if (pc[7] > 0 && curves <= 2 && !(curves == 2 && option == 4)) user_curves(pc[7]);
      const int code = as_int(record({N})[0]);
      // A closing code of 0, or one equal to the ninth item of the control record, ends the deck;
      // with another value the next problem follows.
      if (code == 0 || code == pc[8]) return;
    }
  }

  // A leftover line, even a blank one, means the walk and the deck disagree, so it throws instead
  // of dropping the line.
  void finish() {
    if (next_ != raw_.size()) throw std::runtime_error("lines after the end of the run");
  }

 private:
  // The calls follow the order of the lines in the deck and can't be swapped. Some tables bring
  // their own count record, read by count() just before the rows; others take their length from
  // the control record pc.
  void wall(const std::vector<int>& pc, int option, int curves) {
    std::vector<bool> nonlinear;
    for (int k = 0; k < pc[3]; ++k) nonlinear.push_back(cross_section());
    moment_curvature(pc[9], nonlinear);
    repeat(count(), {D, F, MO, F});
    repeat(count(), {D, P, MO});
    repeat(pc[10], {D, A, S, D, N, D, F});
    repeat(pc[14], {D, A, S, D, N, D});
    if (pc[12] > 0) repeat(count(), {N, N, N, N});
    if (pc[4] > 0) {
      record({N});
      for (int k = 0; k < pc[4]; ++k) record({L, N, N}, {Role::FactorDepth});
    }
    if (option == 1) repeat(count(), {L, P});
    if (option >= 2 || curves == 2) soil();
  }

  // Returns whether the section is nonlinear.
  bool cross_section() {
    const std::vector<int> head = ints(record({N, N, N, N}));
    text();
    if (head[3] == 0) {
      record({M, M, M, M, M, M, M, M});
      const std::vector<std::string> props =
          record({N, N, N, Unit::Inertia, N, N, N, N, S, N, N, N});
      // A positive last item announces a second pair of records, whose property record has 11
      // items instead of 12.
      if (as_int(props[11]) > 0) {
        record({M, M, M, M, M, M, M, M});
        record({N, N, N, Unit::Inertia, N, N, N, N, S, N, N});
      }
      record({N, N, M, N, N, N, N, N, N});
      text();
      return false;
    }
    record({M, N, N, N, N, N, N, N, S});
    record({N, M, M, M, M, M, M, M, M, M, M});
    record({M, S, S, S, S, S, N, N, N, N});
    text();
    const std::vector<int> bars = ints(record({N, N, N, N, N, A, M, M, S, S, N}));
    record({N, N, N, N, N, N, A, M, M, S});
    // The third item of a row is an area when the second item of the record above is 2, otherwise
    // a dimension. The two convert by different factors, so the choice must be made before the
    // rows are read.
    repeat(bars[4], {N, M, bars[1] == 2 ? A : M, M, M});
    const std::vector<int> strands = ints(record({N, N, N, N, N, M, A, M, S, F, N, N}));
    repeat(strands[4], {N, M, strands[2] == 2 ? A : M, M, M});
    repeat(as_int(record({N, N, N, N, N})[0]), {N});
    record({N, N, N, N, N, N, N, N, N, N, N});
    const std::vector<int> hardening = ints(record({N, N, N, N, N, N}));
    if (hardening[2] > 0 && hardening[3] > 0) repeat(hardening[2], {N});
    return true;
  }

  void moment_curvature(int user_sets, const std::vector<bool>& sections) {
    if (user_sets > 0) {
      record({N});
      for (int j = 0; j < user_sets; ++j) {
        record({F});
        repeat(as_int(record({N, N})[1]), {MO, K});
      }
    }
    for (std::size_t k = 0; k < sections.size(); ++k) {
      const int levels = as_int(record({N, N})[1]);
      for (int j = 0; j < levels; ++j) {
        record({F, N});
        repeat(as_int(record({N, N})[1]), {MO, K});
      }
    }
  }

  void soil() {
    record({L, L, L, L, L, N, N, N, N}, {Role::Excavation});
    record({S, S, L, F, P, S, L});
    const int surcharges = count();
    for (int k = 0; k < surcharges; ++k) {
      // The load's unit depends on the type in the same line, so the type is looked at before the
      // line is consumed.
      const int type = as_int(peek(1)[0]);
      const Unit load = type == 2 ? Unit::LineLoad : type == 3 ? Unit::StripLoad : F;
      record({N, load, D, D, D, N});
    }
    const int layers = as_int(record({N, N, N})[0]);
    for (int k = 0; k < layers; ++k) {
      const std::vector<std::string> head =
          record({N, L, L}, {Role::Other, Role::LayerDepth, Role::LayerDepth});
      const int code = as_int(head[0]);
      // The subgrade modulus of weak rock is its rock modulus, a stress.
      const Unit kpy = code == 8 ? S : G;
      record({G, S, N, N, kpy, N});
      record({G, S, N, N, kpy, N});
    }
  }

  void user_curves(int curves) {
    for (int c = 0; c < curves; ++c) repeat(as_int(record({D, N, N, N})[1]), {L, P});
  }

  int count() { return as_int(record({N})[0]); }

  void repeat(int n, const std::vector<Unit>& units) {
    for (int i = 0; i < n; ++i) record(units);
  }

  // Leaves next_ where it is, so the following record() reads the same line.
  std::vector<std::string> peek(std::size_t items) const {
    if (next_ >= raw_.size()) throw std::runtime_error("deck ends inside a problem");
    std::string rest;
    return split(raw_[next_], items, rest);
  }

  // The next line as a record of these items; the items with a unit or a role are kept.
  std::vector<std::string> record(const std::vector<Unit>& units,
                                  const std::vector<Role>& roles = {}) {
    if (next_ >= raw_.size()) throw std::runtime_error("deck ends inside a problem");
    Line line;
    line.items = split(raw_[next_], units.size(), line.rest);
    for (std::size_t t = 0; t < units.size(); ++t) {
      // The role list may be shorter than the unit list; items past its end have no special role.
      const Role role = t < roles.size() ? roles[t] : Role::Other;
      if (units[t] != N || role != Role::Other) {
        // lines_.size() is the index this line will get, which holds only because the line is
        // appended after the loop.
        d_.items_.push_back({d_.lines_.size(), t, units[t], role});
      }
    }
    d_.lines_.push_back(line);
    ++next_;
    return d_.lines_.back().items;
  }

  // Keeps the line unsplit in rest with no items, so it is written back unchanged.
  void text() {
    if (next_ >= raw_.size()) throw std::runtime_error("deck ends inside a problem");
    Line line;
    line.rest = raw_[next_++];
    line.text = true;
    d_.lines_.push_back(line);
  }

  static std::vector<int> ints(const std::vector<std::string>& items) {
    std::vector<int> out;
    for (const std::string& s : items) {
      std::size_t used = 0;
      int v = 0;
      try {
        v = std::stoi(s, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      out.push_back(used == s.size() ? v : 0);  // a real item of the record counts as 0
    }
    return out;
  }

  DeckItems& d_;
  std::vector<std::string> raw_;
  std::size_t next_ = 0;
};

DeckItems::DeckItems(const std::string& deck) {
  std::vector<std::string> raw;
  std::istringstream in(deck);
  for (std::string line; std::getline(in, line);) raw.push_back(line);
  Walker w(*this, raw);
  w.problems();
  w.finish();
}

// Items are joined by single blanks, so column alignment inside a record is lost, while the rest
// of the line returns as it was.
std::string DeckItems::text() const {
  std::string out;
  for (const Line& line : lines_) {
    std::string record;
    for (const std::string& item : line.items) record += (record.empty() ? "" : " ") + item;
    out += record + line.rest + "\n";
  }
  return out;
}

// Writes 17 significant digits, enough to read back the same double, so a factor of 1 keeps the
// value though "0.1" becomes 0.10000000000000001.
void DeckItems::scale(Role role, double factor) {
  for (const Item& it : items_) {
    if (it.role != role) continue;
    std::string& v = lines_[it.line].items[it.token];
    v = written(std::stod(v) * factor, 17);
  }
}

// Flips the whole deck, the system item of each problem included; a second call turns it back.
// Twelve digits hide the last-bit noise of the factor: 10 ft becomes 3.048 m and then 10 again.
void DeckItems::convert_units() {
  const bool to_english = system_ == 2;
  for (const Item& it : items_) {
    std::string& v = lines_[it.line].items[it.token];
    if (it.unit == Unit::System) {
      v = std::to_string(to_english ? 1 : 2);
    } else if (it.unit != Unit::None) {
      const double f = english_per_si(it.unit);
      v = written(to_english ? std::stod(v) * f : std::stod(v) / f, 12);
    }
  }
  system_ = to_english ? 1 : 2;
}

}  // namespace tobrin::testing
