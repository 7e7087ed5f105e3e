// Hostile decks: whole runs of input written to break the engine (every count at its capacity and
// one beyond it, negative counts, stations far off the wall, degenerate grids, zero stiffness,
// extreme and NaN-producing values, soil values outside their physical ranges, soil layers that
// cannot be stacked, a closure tolerance no iteration can meet, ground of extreme depths, broken
// files, unusable names in "NAMES.dat" and names of one file twice), each with the outcome it must
// get. Whatever the input, a run ends as runs end (normal end, early end with its message just
// before "END OF ANALYSIS", stop with its code and the message that says why, in the report or on
// the console, fatal input error naming the failure), never with an
// internal error, never changes its input data file, and never prints NaN or infinity where a
// value belongs, neither in the report, the iteration log and the plot output file nor in the two
// scratch files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "run/decks.hpp"
#include "shared/limits.hpp"
#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

using testing::DeckProblem;
using testing::fixture;
using testing::kEndOfAnalysis;

std::string repeat(int n, const std::function<std::string(int)>& record) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += record(i);
  return text;
}

std::string num(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// The record groups of a problem with wall sections, in the order of the input data file. The
// defaults are the standard wall: one elastic sheet-pile section over the 40 ft of the wall, no
// loads, no springs, no anchors.
struct Wall {
  std::string sections = "0.0 40.0 1\n";
  std::string cross = elastic_section(1);
  std::string user_sets;  // with program-control item 10 positive
  std::string tables = "0 0\n";
  std::string loads = "0\n";
  std::string springs = "0\n";  // the spring count, then springs, tie backs and struts
  std::string wales;            // with program-control item 13 positive
  std::string factors;          // with program-control item 5 positive
  std::string pressure;         // with earth-pressure option 1
  std::string soil;             // with earth-pressure option 2 or more, or generated curves

  static std::string elastic_section(int k, const std::string& inertia = "184.2",
                                     const std::string& modulus = "29000000.0") {
    return std::to_string(k) +
           " 1 0 0\n'PZ 27 SHEET PILE'\n"
           "18.0 0.0 18.0 12.0 0.0 0.0 0.375 0.375\n"
           "0.0 0.0 0.0 " +
           inertia + " 0.0 0.0 0.0 0.0 " + modulus +
           " 0.0 0.0 0\n"
           "0 0 0.0 0 0 0 0 0 0\n'NONE'\n";
  }
  // A nonlinear section of its own moment-curvature table, with `bars` bars and no strands.
  static std::string nonlinear_section(int k, int bars = 0) {
    return std::to_string(k) +
           " 1 0 1\n'DRILLED SHAFT'\n"
           "24.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n"
           "1 0 0 0 0 0 0 0 0 0 0\n"
           "0 0 0 0 0 0 0 0 0 0\n'NONE'\n"
           "0 0 0 0 " +
           std::to_string(bars) +
           " 0 0 0 0 0 0\n"
           "0 0 0 0 0 0 0 0 0 0\n" +
           repeat(bars, [](int) { return std::string("1.0 0.79 0.0 0.0 0.0\n"); }) +
           "0 0 0 0 0 0 0 0 0 0 0 0\n"
           "0 0 0 0 0\n"
           "0 0 0 0 0 0 0 0 0 0 0\n"
           "0 0 0 0 0 0\n";
  }
  // A moment-curvature table of one level: a straight line of stiffness 5.342E9 to 1E-3 rad/in.
  static std::string one_level_table(int points) {
    return "0 1\n0.0 0.0\n0 " + std::to_string(points) + "\n" + repeat(points, [points](int p) {
             const double phi = 1.0E-3 * (p - 1) / (points - 1);
             return num(5.342E9 * phi) + " " + num(phi) + "\n";
           });
  }

  std::string text() const {
    return sections + cross + user_sets + tables + loads + springs + wales + factors + pressure +
           soil;
  }
};

DeckProblem with_wall(const Wall& wall, int sections = 1, int cross = 1) {
  DeckProblem p;
  p.set_control(3, std::to_string(sections)).set_control(4, std::to_string(cross));
  p.wall = wall.text();
  return p;
}

// `n` user p-y curves of `points` points each, one per station from the top down, on the
// standard wall; the deck's curves are read straight into the table.
DeckProblem with_curves(int n, int points) {
  DeckProblem p;
  p.set_control(7, "0").set_control(8, std::to_string(n));
  for (int c = 1; c <= n; ++c) {
    p.wall += num((c - 1) * 40 / n) + " " + std::to_string(points) + " 1.0 1.0\n";
    for (int k = 1; k <= points; ++k) {
      const double y = -1.0 + 2.0 * (k - 1) / (points - 1);
      p.wall += num(y) + " " + num(-100.0 * y) + "\n";
    }
  }
  return p;
}

// The standard problem with its wall records changed by `edit`.
std::string wall_deck(const std::function<void(Wall&)>& edit, int cross = 1) {
  Wall w;
  edit(w);
  return deck_of(with_wall(w, 1, cross));
}

std::string elastic_deck(const std::string& inertia, const std::string& modulus) {
  return wall_deck([&](Wall& w) { w.cross = Wall::elastic_section(1, inertia, modulus); });
}

std::string points_deck(int n) {
  DeckProblem p;
  p.set_control(2, std::to_string(n));
  p.points = repeat(n, [](int i) { return "1 " + num(i - 1) + " 0.0 0.0\n"; });
  return deck_of(p);
}

std::string wall_sections_deck(int n) {
  Wall w;
  w.sections =
      repeat(n, [n](int i) { return num(40.0 * (i - 1) / n) + " " + num(40.0 * i / n) + " 1\n"; });
  return deck_of(with_wall(w, n));
}

// `n` cross sections: the first twenty elastic, the rest nonlinear; the wall is made of the last.
std::string cross_sections_deck(int n) {
  Wall w;
  w.sections = "0.0 40.0 " + std::to_string(std::min(n, 100)) + "\n";
  w.cross = repeat(
      n, [](int k) { return k <= 20 ? Wall::elastic_section(k) : Wall::nonlinear_section(k); });
  w.tables =
      repeat(n, [](int k) { return k <= 20 ? std::string("0 0\n") : Wall::one_level_table(2); });
  return deck_of(with_wall(w, 1, n));
}

std::string elastic_sections_deck(int n) {
  Wall w;
  w.cross = repeat(n, [](int k) { return Wall::elastic_section(k); });
  w.tables = repeat(n, [](int) { return std::string("0 0\n"); });
  return deck_of(with_wall(w, 1, n));
}

std::string user_sets_deck(int sets, int points) {
  Wall w;
  w.user_sets =
      "0\n" + repeat(sets, [points](int) {
        return "0.0\n0 " + std::to_string(points) + "\n" + repeat(points, [points](int p) {
                 return num(5.342E6 * (p - 1) / points) + " " + num(1.0E-3 * (p - 1) / points) +
                        "\n";
               });
      });
  DeckProblem p = with_wall(w);
  p.set_control(10, std::to_string(sets));
  return deck_of(p);
}

std::string table_deck(int levels, int points) {
  Wall w;
  w.sections = "0.0 40.0 2\n";
  w.cross = Wall::elastic_section(1) + Wall::nonlinear_section(2);
  w.tables = "0 0\n0 " + std::to_string(levels) + "\n" + repeat(levels, [points](int) {
               return Wall::one_level_table(points).substr(4);  // a level without the level count
             });
  return deck_of(with_wall(w, 1, 2));
}

std::string bars_deck(int bars) {
  Wall w;
  w.cross = Wall::nonlinear_section(1, bars);
  w.tables = Wall::one_level_table(2);
  return deck_of(with_wall(w));
}

std::string loads_deck(int n) {
  Wall w;
  w.loads =
      std::to_string(n) + "\n" + repeat(n, [](int i) { return num(i - 1) + " 100.0 0.0 0.0\n"; });
  return deck_of(with_wall(w));
}

std::string springs_deck(int n) {
  Wall w;
  w.springs =
      std::to_string(n) + "\n" + repeat(n, [](int i) { return num(i - 1) + " 1000.0 0.0\n"; });
  return deck_of(with_wall(w));
}

// `ties` tie backs and `struts` struts down the wall.
std::string anchors_deck(int ties, int struts) {
  Wall w;
  w.springs =
      "0\n" +
      repeat(ties, [](int i) { return num(i) + " 1.0 29000000.0 20.0 15.0 8.0 1000.0\n"; }) +
      repeat(struts, [](int i) { return num(20 + i) + " 1.0 29000000.0 20.0 0.0 8.0\n"; });
  DeckProblem p = with_wall(w);
  p.set_control(11, std::to_string(ties)).set_control(15, std::to_string(struts));
  return deck_of(p);
}

// One tie back with the given unbonded length and spacing, on a wall of the given anchor width.
std::string tie_back_deck(const std::string& length, const std::string& spacing,
                          const std::string& width = "12.0") {
  Wall w;
  w.springs = "0\n10.0 1.0 29000000.0 " + length + " 15.0 " + spacing + " 1000.0\n";
  DeckProblem p = with_wall(w);
  p.set_control(11, "1").set_solution(6, width);
  return deck_of(p);
}

// A nonlinear section whose curve reaches its first moment at the given curvature.
std::string first_curvature_deck(const std::string& curvature) {
  Wall w;
  w.cross = Wall::nonlinear_section(1);
  w.tables = "0 1\n0.0 0.0\n0 3\n0.0 0.0\n1.0E10 " + curvature + "\n2.0E10 1.0E-3\n";
  return deck_of(with_wall(w));
}

// Tie-back and strut counts as written, with one strut record.
std::string one_strut_deck(const std::string& ties, const std::string& struts) {
  Wall w;
  w.springs = "0\n10.0 1.0 29000000.0 20.0 15.0 8.0\n";
  DeckProblem p = with_wall(w);
  p.set_control(11, ties).set_control(15, struts);
  return deck_of(p);
}

std::string wales_deck(int n) {
  Wall w;
  w.wales = std::to_string(n) + "\n" +
            repeat(n, [](int i) { return std::to_string(i) + " 1.0 2.0 3.0\n"; });
  DeckProblem p = with_wall(w);
  p.set_control(13, "1");
  return deck_of(p);
}

std::string factors_deck(int n) {
  Wall w;
  w.factors = "1\n" + repeat(n, [](int i) { return num(12.0 * (i - 1)) + " 1.0 1.0\n"; });
  DeckProblem p = with_wall(w);
  p.set_control(5, std::to_string(n));
  return deck_of(p);
}

std::string pressure_deck(int rows) {
  Wall w;
  w.pressure = std::to_string(rows) + "\n" + repeat(rows, [rows](int i) {
                 return num(480.0 * (i - 1) / (rows - 1)) + " 10.0\n";
               });
  DeckProblem p = with_wall(w);
  p.set_control(6, "1");
  return deck_of(p);
}

// The soil records of generated curves: wall and water, surcharge pressure, `surcharges` strip
// loads and `layers` sand layers of unit weight `gamma`.
std::string soil_deck(int surcharges, int layers, const std::string& gamma = "0.07") {
  Wall w;
  w.soil =
      "120.0 12.0 12.0 0.0 1000.0 0 0 0.0 0.0\n"
      "0.0 0.0 0.0 0.0 0.0 0.0 0.0\n" +
      std::to_string(surcharges) + "\n" +
      repeat(surcharges, [](int) { return std::string("3 100.0 12.0 0.0 12.0 1.0\n"); }) +
      std::to_string(layers) + " 1 0\n" + repeat(layers, [&](int i) {
        const std::string top = num(480.0 * (i - 1) / layers), bot = num(480.0 * i / layers);
        const std::string values = gamma + " 0.0 35.0 0.0 100.0 0.0\n";
        return "5 " + top + " " + bot + "\n" + values + values;
      });
  DeckProblem p = with_wall(w);
  // A continuous wall (WA = WP) with its reference width, which its sand curves scale by.
  p.set_control(7, "2").set_control(16, "12.0");
  return deck_of(p);
}

// Curves generated from two layers of soil code `code` with the six values `values` (unit weight,
// strength, friction angle, strain factor, modulus, sixth value) at their tops and bottoms.
std::string layers_deck(const std::string& code, const std::string& values) {
  Wall w;
  w.soil = "120.0 12.0 12.0 0.0 1000.0 0 0 0.0 0.0\n0.0 0.0 0.0 0.0 0.0 0.0 0.0\n0\n2 1 0\n" +
           repeat(2, [&](int i) {
             return code + " " + num(240.0 * (i - 1)) + " " + num(240.0 * i) + "\n" + values +
                    "\n" + values + "\n";
           });
  DeckProblem p = with_wall(w);
  p.set_control(7, "2").set_control(16, "12.0");
  return deck_of(p);
}

// Curves generated from `layers` (each its "code top bottom" record and its two value records)
// under the wall-and-water record `ground`, with program-control items changed by `control`.
std::string ground_deck(const std::string& ground, const std::vector<std::string>& layers,
                        const std::vector<std::pair<int, std::string>>& control = {}) {
  Wall w;
  w.soil = ground + "\n0.0 0.0 0.0 0.0 0.0 0.0 0.0\n0\n" + std::to_string(layers.size()) + " 1 0\n";
  for (const std::string& layer : layers) w.soil += layer;
  DeckProblem p = with_wall(w);
  p.set_control(7, "2").set_control(16, "12.0");
  for (const auto& [item, value] : control) p.set_control(item, value);
  return deck_of(p);
}

// A layer from `top` to `bottom` (inches) of soil code `code` with the same six values at its top
// and its bottom.
std::string layer(const std::string& code, const std::string& top, const std::string& bottom,
                  const std::string& values) {
  return code + " " + top + " " + bottom + "\n" + values + "\n" + values + "\n";
}

// The wall-and-water record of the generated curves: free height 120 in, the two widths, dry.
std::string ground(const std::string& wa = "12.0", const std::string& wp = "12.0") {
  return "120.0 " + wa + " " + wp + " 0.0 1000.0 0 0 0.0 0.0";
}

const std::string kSand = "0.07 0.0 35.0 0.0 100.0 0.0";

// Sand layers from the top and bottom depths (inches) of each.
std::vector<std::string> sand_layers(
    const std::vector<std::pair<std::string, std::string>>& depths) {
  std::vector<std::string> layers;
  for (const auto& [top, bottom] : depths) layers.push_back(layer("5", top, bottom, kSand));
  return layers;
}

// Earth pressure of option `option` generated from `layers` under `ground` (no p-y curves), with
// solution-control items changed by `solution`.
std::string pressure_deck(const std::string& option, const std::string& ground,
                          const std::vector<std::string>& layers,
                          const std::vector<std::pair<int, std::string>>& solution = {},
                          const std::vector<std::pair<int, std::string>>& control = {}) {
  Wall w;
  w.soil = ground + "\n0.0 0.0 0.0 0.0 0.0 0.0 0.0\n0\n" + std::to_string(layers.size()) + " 1 0\n";
  for (const std::string& layer : layers) w.soil += layer;
  DeckProblem p = with_wall(w);
  p.set_control(6, option).set_control(16, "12.0");
  for (const auto& [item, value] : solution) p.set_solution(item, value);
  for (const auto& [item, value] : control) p.set_control(item, value);
  return deck_of(p);
}

// The standard ground with a backfill sloping at `slope` degrees.
std::string sloping_ground(const std::string& slope) {
  return "120.0 12.0 12.0 0.0 1000.0 0 0 " + slope + " 0.0";
}

// A generated pressure table of `rows` rows: one sand layer from the top of the wall down, one
// row per inch below the row at its top.
std::string pressure_rows_deck(int rows) {
  return pressure_deck("2", ground(), {layer("5", "0.0", std::to_string(rows - 1), kSand)});
}

std::string curves_deck(int n, int points) { return deck_of(with_curves(n, points)); }

std::string solution_deck(int item, const std::string& value) {
  DeckProblem p;
  p.set_solution(item, value);
  return deck_of(p);
}

std::string control_deck(int item, const std::string& value) {
  DeckProblem p;
  p.set_control(item, value);
  return deck_of(p);
}

// The standard problem on a grid of `n` increments of 12 in.
std::string grid_deck(int n) {
  DeckProblem p;
  p.set_solution(1, std::to_string(n)).set_solution(7, num(12.0 * n));
  Wall w;
  w.sections = "0.0 " + num(n) + " 1\n";
  p.wall = w.text();
  return deck_of(p);
}

std::string point_at(const std::string& depth) {
  DeckProblem p;
  p.points = "3 " + depth + " 0.0 0.0\n";
  return deck_of(p);
}

std::string load_at(const std::string& depth, const std::string& load = "100.0") {
  Wall w;
  w.loads = "1\n" + depth + " " + load + " 0.0 0.0\n";
  return deck_of(with_wall(w));
}

// One user p-y curve at `depth`, its resistance `p` times the P-MULTIPLIER `pmult`.
std::string curve_at(const std::string& depth, const std::string& pmult = "1.0",
                     const std::string& p = "100.0") {
  DeckProblem d;
  d.set_control(7, "0").set_control(8, "1");
  d.wall += depth + " 2 " + pmult + " 1.0\n-1.0 " + p + "\n1.0 -" + p + "\n";
  return deck_of(d);
}

// A problem with one tie back, then a problem that reuses its wall with `ties` tie backs on a
// wall of anchor width `width`.
std::string reused_wall_deck(int ties, const std::string& width) {
  DeckProblem first;
  first.set_control(11, "1");
  Wall w;
  w.springs = "0\n10.0 1.0 29000000.0 20.0 15.0 8.0 1000.0\n";
  first.wall = w.text();
  first.continuation = "1";
  DeckProblem second = DeckProblem().without_wall();
  second.set_control(11, std::to_string(ties)).set_solution(6, width);
  return deck_of(std::vector<DeckProblem>{first, second});
}

std::string names_with(int line, const std::string& name) {
  std::vector<std::string> lines = testing::lines_of(testing::standard_names());
  lines.at(static_cast<size_t>(line - 1)) = name;
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

struct Case {
  std::string name;
  std::function<std::string()> deck;
  OutcomeKind kind;
  std::string message;  // early end: the report's line just before "END OF ANALYSIS";
                        // fatal input: a piece of the console report
  std::string names;    // "NAMES.dat" when not the standard one
  // Run in the directory before the run, after the deck is written there.
  std::function<void(const testing::TempDir&)> setup;
  bool creates_nothing = false;  // no file but those of the directory before the run
  int code = 0;                  // stop: the stop code (0 for a stop without a code)
  std::string console;           // a piece of the console output, when not empty

  Case(std::string n, std::function<std::string()> d, OutcomeKind k, std::string m,
       std::string names_dat = {})
      : name(std::move(n)),
        deck(std::move(d)),
        kind(k),
        message(std::move(m)),
        names(std::move(names_dat)) {}
};

// Two lines of "NAMES.dat" that name one file: refused before any file is opened, the refusal
// naming both lines, with the line `line` of the standard names replaced by `name`.
Case one_file(std::string n, int line, const std::string& name, const std::string& message,
              std::function<void(const testing::TempDir&)> setup = {}) {
  Case c(std::move(n), [] { return soil_deck(1, 1); }, OutcomeKind::FatalInput, message,
         names_with(line, name));
  c.setup = std::move(setup);
  c.creates_nothing = true;
  return c;
}

// A stop with its code, the report's last line `message` (none when empty) and a piece of the
// console output `console` (none when empty).
Case stop(std::string n, std::function<std::string()> d, int code, std::string message,
          std::string console = {}) {
  Case c(std::move(n), std::move(d), OutcomeKind::Stop, std::move(message));
  c.code = code;
  c.console = std::move(console);
  return c;
}

const std::string kTooMuch = "     TOO MUCH DATA FOR AVAILABLE STORAGE";
const std::string kOutOfRange = "     ERROR STOP -- STATION OUT OF RANGE";
const std::string kNotInOrder = "     ERROR STOP -- STATIONS NOT IN ORDER";
const std::string kAnchorNotFinite =
    "     ERROR STOP -- STIFFNESS NOT A FINITE NUMBER FOR ANCHOR    1";
const std::string kCurveNotFinite = "     ERROR STOP -- P-Y CURVE POINT NOT A FINITE NUMBER";
const std::string kNotFinite = "     ERROR STOP -- DEFLECTIONS NOT FINITE NUMBERS";
const std::string kStiffnessNotFinite =
    "     ERROR STOP -- STIFFNESS NOT A FINITE NUMBER FOR CROSS SECTION    1";

std::vector<Case> cases() {
  using K = OutcomeKind;
  return {
      // Every count at its capacity and one beyond it.
      {"SpecifiedPoints20", [] { return points_deck(20); }, K::Normal, ""},
      {"SpecifiedPoints21", [] { return points_deck(21); }, K::EarlyEnd, kTooMuch},
      {"WallSections20", [] { return wall_sections_deck(20); }, K::Normal, ""},
      {"WallSections21", [] { return wall_sections_deck(21); }, K::EarlyEnd, kTooMuch},
      {"CrossSections100", [] { return cross_sections_deck(100); }, K::Normal, ""},
      {"CrossSections101", [] { return cross_sections_deck(101); }, K::EarlyEnd, kTooMuch},
      {"ElasticSections20", [] { return elastic_sections_deck(20); }, K::Normal, ""},
      {"ElasticSections21", [] { return elastic_sections_deck(21); }, K::EarlyEnd, kTooMuch},
      {"UserEiSets20Of100Points", [] { return user_sets_deck(20, 100); }, K::Normal, ""},
      {"UserEiSets21", [] { return user_sets_deck(21, 2); }, K::EarlyEnd, kTooMuch},
      {"UserEiPoints101", [] { return user_sets_deck(1, 101); }, K::EarlyEnd, kTooMuch},
      {"ThrustLevels100Of200Points", [] { return table_deck(100, 200); }, K::Normal, ""},
      {"ThrustLevels101", [] { return table_deck(101, 2); }, K::EarlyEnd, kTooMuch},
      {"MomentCurvaturePoints201", [] { return table_deck(1, 201); }, K::EarlyEnd, kTooMuch},
      {"Bars100", [] { return bars_deck(100); }, K::Normal, ""},
      {"Bars101", [] { return bars_deck(101); }, K::EarlyEnd, kTooMuch},
      {"ConcentratedLoads20", [] { return loads_deck(20); }, K::Normal, ""},
      {"ConcentratedLoads21", [] { return loads_deck(21); }, K::EarlyEnd, kTooMuch},
      {"Springs20", [] { return springs_deck(20); }, K::Normal, ""},
      {"Springs21", [] { return springs_deck(21); }, K::EarlyEnd, kTooMuch},
      {"TieBacksAndStruts20", [] { return anchors_deck(10, 10); }, K::Normal, ""},
      {"TieBacksAndStruts21", [] { return anchors_deck(11, 10); }, K::EarlyEnd, kTooMuch},
      {"Wales20", [] { return wales_deck(20); }, K::Normal, ""},
      {"Wales21", [] { return wales_deck(21); }, K::EarlyEnd, kTooMuch},
      {"PyFactors51", [] { return factors_deck(51); }, K::Normal, ""},
      {"PyFactors52", [] { return factors_deck(52); }, K::EarlyEnd, kTooMuch},
      {"PressureRows2000", [] { return pressure_deck(2000); }, K::Normal, ""},
      {"PressureRows2001", [] { return pressure_deck(2001); }, K::EarlyEnd, kTooMuch},
      {"Surcharges20", [] { return soil_deck(20, 1); }, K::Normal, ""},
      {"Surcharges21", [] { return soil_deck(21, 1); }, K::EarlyEnd, kTooMuch},
      // The reader takes 20 layers; 15 of them lie below the excavation, more p-y layers than
      // the point tables of the curve generation hold.
      {"SoilLayers20", [] { return soil_deck(0, 20); }, K::EarlyEnd, kTooMuch},
      {"SoilLayers21", [] { return soil_deck(0, 21); }, K::EarlyEnd, kTooMuch},
      {"UserCurves400", [] { return curves_deck(400, 2); }, K::Normal, ""},
      {"UserCurves401", [] { return curves_deck(401, 2); }, K::EarlyEnd, kTooMuch},
      {"CurvePoints34", [] { return curves_deck(2, 34); }, K::Normal, ""},
      {"CurvePoints35", [] { return curves_deck(2, 35); }, K::EarlyEnd, kTooMuch},
      {"Increments409", [] { return grid_deck(409); }, K::Normal, ""},
      {"Increments410", [] { return grid_deck(410); }, K::EarlyEnd,
       "     TOO MUCH DATA FOR AVAILABLE STORAGE -- MORE THAN 409 INCREMENTS"},
      // Negative counts.
      {"NegativeSpecifiedPoints", [] { return control_deck(2, "-1"); }, K::EarlyEnd, ""},
      {"NegativeWallSections", [] { return control_deck(3, "-1"); }, K::EarlyEnd, ""},
      {"NegativeIterations", [] { return solution_deck(8, "-1"); }, K::EarlyEnd, ""},
      {"NegativeUserCurves", [] { return control_deck(8, "-5"); }, K::Normal, ""},
      {"NegativeCrossSections",
       [] { return wall_deck([](Wall& w) { w.cross = w.tables = ""; }, -1); }, K::Normal, ""},
      {"NegativeLoads", [] { return wall_deck([](Wall& w) { w.loads = "-3\n"; }); }, K::Normal, ""},
      {"NegativeSprings", [] { return wall_deck([](Wall& w) { w.springs = "-3\n"; }); }, K::Normal,
       ""},
      {"NegativeTieBacks", [] { return control_deck(11, "-2"); }, K::Normal, ""},
      {"NegativeTieBacksBeforeAStrut", [] { return one_strut_deck("-2", "1"); }, K::Normal, ""},
      {"TieBacksAtTheLargestInteger", [] { return one_strut_deck("2147483647", "1"); }, K::EarlyEnd,
       kTooMuch},
      {"NegativePressureRows", [] { return pressure_deck(-1); }, K::Normal, ""},
      // Stations far above the top and far below the foot of the wall.
      {"PointFarAboveTop", [] { return point_at("-1.0E6"); }, K::EarlyEnd, kNotInOrder},
      {"PointFarBelowFoot", [] { return point_at("1.0E30"); }, K::EarlyEnd, kOutOfRange},
      {"LoadFarAboveTop", [] { return load_at("-1.0E30"); }, K::EarlyEnd, kOutOfRange},
      {"LoadFarBelowFoot", [] { return load_at("99999.0"); }, K::EarlyEnd, kOutOfRange},
      {"CurveFarAboveTop", [] { return curve_at("-1.0E30"); }, K::EarlyEnd, kOutOfRange},
      {"CurveFarBelowFoot", [] { return curve_at("1.0E30"); }, K::EarlyEnd, kOutOfRange},
      {"WallSectionFarBelowFoot",
       [] { return wall_deck([](Wall& w) { w.sections = "0.0 1.0E30 1\n"; }); }, K::EarlyEnd,
       kOutOfRange},
      // Degenerate grids.
      {"Increments0", [] { return solution_deck(1, "0"); }, K::EarlyEnd,
       "     ERROR -- NUMBER OF INCREMENTS NOT POSITIVE"},
      {"Increments1", [] { return grid_deck(1); }, K::Normal, ""},
      {"IncrementLength0", [] { return solution_deck(2, "0.0"); }, K::EarlyEnd,
       "     ERROR -- INCREMENT LENGTH NOT A POSITIVE NUMBER"},
      {"IncrementLengthNegative", [] { return solution_deck(2, "-12.0"); }, K::EarlyEnd,
       "     ERROR -- INCREMENT LENGTH NOT A POSITIVE NUMBER"},
      // Degenerate and extreme values.
      {"ZeroStiffnessEverywhere", [] { return fixture("hostile_zero_stiffness.dat"); }, K::Normal,
       ""},
      {"HugeLoad", [] { return load_at("20.0", "1.0E300"); }, K::Normal, ""},
      {"TinyLoad", [] { return load_at("20.0", "1.0E-300"); }, K::Normal, ""},
      {"StiffnessBeyondReals", [] { return elastic_deck("1.0E300", "1.0E300"); }, K::EarlyEnd,
       kStiffnessNotFinite},
      {"HugeStiffness", [] { return elastic_deck("1.0E300", "1.0"); }, K::Normal, ""},
      {"TinyStiffness", [] { return elastic_deck("1.0E-300", "1.0"); }, K::Normal, ""},
      {"TinyIncrementLength", [] { return solution_deck(2, "1.0E-300"); }, K::EarlyEnd,
       kOutOfRange},
      {"HugeIncrementLength", [] { return solution_deck(2, "1.0E300"); }, K::EarlyEnd, kNotFinite},
      {"TieBackOfZeroLength", [] { return tie_back_deck("0.0", "8.0"); }, K::EarlyEnd,
       kAnchorNotFinite},
      {"TieBackOfZeroSpacing", [] { return tie_back_deck("20.0", "0.0"); }, K::EarlyEnd,
       kAnchorNotFinite},
      {"ZeroAnchorWidth", [] { return tie_back_deck("20.0", "8.0", "0.0"); }, K::EarlyEnd,
       "     ERROR STOP -- ANCHOR WIDTH IS ZERO"},
      {"SecantOfTinyCurvature", [] { return first_curvature_deck("1.0E-300"); }, K::EarlyEnd,
       "     ERROR STOP -- NONLINEAR EI NOT A FINITE NUMBER IN SET    1"},
      {"DenormalStiffness",
       [] {
         return wall_deck([](Wall& w) {
           w.cross = Wall::nonlinear_section(1);
           w.tables = "0 1\n0.0 0.0\n0 2\n0.0 0.0\n1.0E-300 1.0E10\n";
         });
       },
       K::EarlyEnd, kNotFinite},
      {"SecantOfSmallCurvature", [] { return first_curvature_deck("1.0E-7"); }, K::Normal, ""},
      {"CurvePointBeyondReals", [] { return curve_at("10.0", "1.0E300", "1.0E300"); }, K::EarlyEnd,
       kCurveNotFinite},
      {"ReusedWallWithItsTieBack", [] { return reused_wall_deck(1, "12.0"); }, K::Normal, ""},
      {"ReusedWallWithMoreTieBacks", [] { return reused_wall_deck(2, "12.0"); }, K::EarlyEnd,
       "     ERROR STOP -- TIE BACKS OR STRUTS WITHOUT RECORDS"},
      {"ReusedWallOfZeroAnchorWidth", [] { return reused_wall_deck(1, "0.0"); }, K::EarlyEnd,
       "     ERROR STOP -- ANCHOR WIDTH IS ZERO"},
      // A value so close to the largest real that its printed form would pass it, and the run
      // could not read the p-y curve file back.
      {"UserCurveAtTheLargestReal", [] { return fixture("hostile_curve_at_largest_real.dat"); },
       K::EarlyEnd, kCurveNotFinite},
      {"CurveOfZeroOverZero", [] { return fixture("hostile_curve_zero_over_zero.dat"); }, K::Normal,
       ""},
      {"SandWithoutUnitWeight", [] { return soil_deck(0, 1, "0.0"); }, K::Normal, ""},
      {"SoftClay", [] { return layers_deck("1", "0.07 10.0 0.0 0.01 100.0 0.0"); }, K::Normal, ""},
      {"SoftClayOfHugeStrength", [] { return layers_deck("1", "0.07 1.0E300 0.0 0.01 100.0 0.0"); },
       K::EarlyEnd, kCurveNotFinite},
      {"SiltWithoutUnitWeight", [] { return layers_deck("6", "0.0 10.0 30.0 0.01 100.0 50.0"); },
       K::Normal, ""},
      {"WeakRockWithoutStrainFactor", [] { return layers_deck("8", "0.07 0.0 0.0 0.0 0.0 0.0"); },
       K::EarlyEnd, kCurveNotFinite},
      // Soil values outside their physical range: refused, naming the input, only where the
      // curve has no value; a curve that stays finite is printed as it is.
      {"SandOfFrictionAngle180", [] { return layers_deck("5", "0.07 0.0 180.0 0.0 100.0 0.0"); },
       K::EarlyEnd, "     ERROR STOP -- FRICTION ANGLE OUTSIDE 0 TO 90 DEGREES IN LAYER    1"},
      {"SandOfFrictionAngle1E8", [] { return layers_deck("5", "0.07 0.0 1.0E8 0.0 100.0 0.0"); },
       K::EarlyEnd, "     ERROR STOP -- FRICTION ANGLE OUTSIDE 0 TO 90 DEGREES IN LAYER    1"},
      {"SiltOfNegativeFrictionAngle",
       [] { return layers_deck("6", "0.07 10.0 -1.0 0.01 100.0 50.0"); }, K::EarlyEnd,
       "     ERROR STOP -- FRICTION ANGLE OUTSIDE 0 TO 90 DEGREES IN LAYER    1"},
      {"SinglePilesInSiltOfNegativeFrictionAngle",
       [] {
         return ground_deck(ground("24.0"),
                            {layer("6", "0.0", "480.0", "0.07 10.0 -1.0 0.01 100.0 50.0")});
       },
       K::Normal, ""},
      // A strength so far below zero that the net active shift of the clay passes the range of
      // reals: the refusal names it.
      {"SoftClayOfNegativeStrength",
       [] { return layers_deck("1", "0.07 -1.0E308 0.0 0.01 100.0 0.0"); }, K::EarlyEnd,
       "     ERROR STOP -- NEGATIVE STRENGTH IN LAYER    1"},
      // The equivalent depth of the sand takes no resistance from a clay of negative strength.
      {"SandBelowStiffClayOfNegativeStrength",
       [] {
         return ground_deck(ground("24.0"),
                            {layer("4", "0.0", "240.0", "0.07 -1.0E300 0.0 0.01 100.0 0.0"),
                             layer("5", "240.0", "480.0", kSand)});
       },
       K::Normal, ""},
      {"SandUnderTransitionWithoutReferenceWidth",
       [] {
         return ground_deck(ground(), {layer("5", "0.0", "480.0", kSand)},
                            {{16, "0.0"}, {17, "1"}, {18, "0.0"}, {19, "0.0"}});
       },
       K::EarlyEnd, "     ERROR STOP -- REFERENCE WIDTH OF CONTINUOUS WALL NOT POSITIVE"},
      {"WidthRatioBeyondReals",
       [] {
         return ground_deck(ground("1.0E300", "1.0E-300"), {layer("5", "0.0", "480.0", kSand)});
       },
       K::EarlyEnd, "     ERROR STOP -- WA/WP NOT A FINITE NUMBER"},
      {"RockOfNegativeWidths",
       [] {
         return ground_deck(ground("-1.0", "-1.0"),
                            {layer("7", "0.0", "480.0", "0.07 1000.0 0.0 0.0 0.0 0.0")});
       },
       K::Normal, ""},
      // Earth pressure generated from ground of extreme depths and values.
      {"GeneratedPressureRows50000", [] { return pressure_rows_deck(50000); }, K::Normal, ""},
      {"GeneratedPressureRows50001", [] { return pressure_rows_deck(50001); }, K::EarlyEnd,
       kTooMuch},
      {"LayerOf1E300Inches",
       [] { return pressure_deck("2", ground(), {layer("5", "0.0", "1.0E300", kSand)}); },
       K::EarlyEnd, kTooMuch},
      {"WaterTablesFarAboveTheSoil",
       [] {
         return pressure_deck("2", "120.0 12.0 12.0 -1.0E300 -1.0E300 0 0 0.0 0.0",
                              {layer("5", "0.0", "480.0", kSand)});
       },
       K::EarlyEnd, kTooMuch},
      {"SlopingBackfillOnFrictionAngle180",
       [] {
         return pressure_deck("2", sloping_ground("10.0"),
                              {layer("5", "0.0", "480.0", "0.07 0.0 180.0 0.0 100.0 0.0")});
       },
       K::EarlyEnd, "     ERROR STOP -- FRICTION ANGLE OUTSIDE 0 TO 90 DEGREES IN LAYER    1"},
      {"SlopingBackfillOnFrictionAngle1E300",
       [] {
         return pressure_deck("3", sloping_ground("10.0"),
                              {layer("5", "0.0", "480.0", "0.07 0.0 1.0E300 0.0 100.0 0.0")});
       },
       K::EarlyEnd, "     ERROR STOP -- FRICTION ANGLE OUTSIDE 0 TO 90 DEGREES IN LAYER    1"},
      {"BackfillSlopeOfTheWedgeAngle",
       [] {
         return pressure_deck("2", sloping_ground("60.0"),
                              {layer("5", "0.0", "480.0", "0.07 0.0 30.0 0.0 100.0 0.0")});
       },
       K::EarlyEnd,
       "     ERROR STOP -- EQUIVALENT SURFACE PRESSURE NOT A FINITE NUMBER IN LAYER    1"},
      {"LevelBackfillOnFrictionAngle180",
       [] {
         return pressure_deck("2", ground(),
                              {layer("5", "0.0", "480.0", "0.07 0.0 180.0 0.0 100.0 0.0")});
       },
       K::Normal, ""},
      {"SoilMovementWithTheExcavationBelowTheWall",
       [] {
         return pressure_deck("4", ground(), {layer("5", "0.0", "480.0", kSand)}, {{5, "1202.0"}},
                              {{7, "2"}});
       },
       K::EarlyEnd, kNotInOrder},
      {"SoilMovementCurvesBeyondTheirTable",
       [] {
         // Generated curves, which the soil-movement option needs.
         return pressure_deck("4", ground(), {layer("5", "0.0", "4908.0", kSand)},
                              {{1, "409"}, {5, "9999.0"}, {7, "4908.0"}}, {{7, "2"}});
       },
       K::EarlyEnd, kTooMuch},
      // Soil layers that cannot be stacked as given, a closure tolerance no iteration can meet,
      // and the stops of the generators, each with the message that says which.
      {"LayerOfZeroThicknessAtTheFreeHeight",
       [] { return fixture("hostile_layer_of_zero_thickness.dat"); }, K::EarlyEnd,
       "     ERROR STOP -- SOIL LAYER THICKNESS NOT POSITIVE IN LAYER    2"},
      {"LayerOfNegativeThickness",
       [] { return ground_deck(ground(), sand_layers({{"0.0", "240.0"}, {"240.0", "200.0"}})); },
       K::EarlyEnd, "     ERROR STOP -- SOIL LAYER THICKNESS NOT POSITIVE IN LAYER    2"},
      {"LayersOutOfOrder",
       [] {
         return pressure_deck("2", ground(), sand_layers({{"240.0", "480.0"}, {"0.0", "240.0"}}));
       },
       K::EarlyEnd, "     ERROR STOP -- SOIL LAYERS NOT IN ORDER OF DEPTH IN LAYER    2"},
      {"OverlappingLayers",
       [] {
         return ground_deck(
             ground(), sand_layers({{"0.0", "240.0"}, {"240.0", "300.0"}, {"299.9", "480.0"}}));
       },
       K::EarlyEnd, "     ERROR STOP -- SOIL LAYER OVERLAPS THE LAYER ABOVE IN LAYER    3"},
      {"LayersWithAGapAndBelowTheWall",
       [] {
         return ground_deck(
             ground(), sand_layers({{"0.0", "240.0"}, {"250.0", "480.0"}, {"480.0", "1000.0"}}));
       },
       K::Normal, ""},
      // The second layer's top plus its thickness passes the depth the third begins at.
      {"LayersMeetingAtADepthTheirThicknessRoundsPast",
       [] {
         return ground_deck(ground(), sand_layers({{"0.0", "6.316504"}, {"6.316504", "24.494199"},
                                                   {"24.494199", "480.0"}}));
       },
       K::Normal, ""},
      // A host that writes converted depths to 12 digits: the next layer starts a part in 10^12
      // above the bottom of the one before, which is the same depth, not an overlap.
      {"LayersMeetingToTwelveDigits",
       [] {
         return ground_deck(ground(), sand_layers({{"0.0", "240.000000000001"},
                                                   {"239.999999999999", "480.0"}}));
       },
       K::Normal, ""},
      {"NegativeTolerance", [] { return fixture("hostile_negative_tolerance.dat"); }, K::EarlyEnd,
       "     ERROR STOP -- DEFLECTION CLOSURE TOLERANCE IS NEGATIVE"},
      {"NegativeToleranceAtTheLargestIterationLimit",
       [] { return fixture("hostile_negative_tolerance_largest_limit.dat"); }, K::EarlyEnd,
       "     ERROR STOP -- DEFLECTION CLOSURE TOLERANCE IS NEGATIVE"},
      {"NegativeToleranceWithoutIteration",
       [] {
         DeckProblem p;
         p.set_solution(4, "-1.0").set_solution(8, "0");
         return deck_of(p);
       },
       K::Normal, ""},
      {"ZeroTolerance", [] { return solution_deck(4, "0.0"); }, K::Normal, ""},
      stop("FreeHeightAboveTheLayers",
           [] { return pressure_deck("2", ground(), sand_layers({{"240.0", "480.0"}})); }, 1,
           "     ERROR STOP -- FREE HEIGHT OF WALL NOT WITHIN THE SOIL LAYERS"),
      stop("LayersSplitIntoMoreThan21",
           [] {
             std::vector<std::pair<std::string, std::string>> depths;
             for (int i = 0; i < 20; ++i) depths.emplace_back(num(24.0 * i), num(24.0 * (i + 1)));
             // Free height 130 in and backfill water table 250 in: both inside layers.
             return pressure_deck("2", "130.0 12.0 12.0 250.0 1000.0 0 0 0.0 0.0",
                                  sand_layers(depths));
           },
           2,
           "     ERROR STOP -- MORE THAN 21 LAYERS ONCE SPLIT AT THE FREE HEIGHT AND WATER TABLE"),
      stop("WeakRockOfNegativeStrength",
           [] { return layers_deck("8", "0.07 -1000.0 0.0 0.001 1000.0 50.0"); }, 0, "",
           "       THE COHESIVE STRENGTH IS NEGATIVE FOR ROCK ACCORDING TO THE INPUT\n"),
      stop("WeakRockWithoutStrength",
           [] { return layers_deck("8", "0.07 0.0 0.0 0.001 1000.0 50.0"); }, 0, "",
           "       THE COHESIVE STRENGTH IS 0 FOR ROCK ACCORING TO THE INPUT\n"),
      // Broken files.
      {"EndInsideARecord", [] { return fixture("hostile_end_inside_record.dat"); }, K::FatalInput,
       "end of file"},
      {"BinaryFile", [] { return fixture("hostile_binary.dat"); }, K::FatalInput, "line 2"},
      {"EmptyFile", [] { return std::string(); }, K::FatalInput, "end of file"},
      {"TitleOf100000Characters",
       [] {
         DeckProblem p;
         p.title = std::string(100000, 'W');
         return deck_of(p);
       },
       K::Normal, ""},
      {"ValueOf100000Digits", [] { return solution_deck(2, std::string(100000, '9')); },
       K::FatalInput, "line 3"},
      // Lines held no longer than their capacity: a title of the capacity reads, one character
      // more is refused, and a file of NUL bytes without a line end is refused at its first byte.
      {"TitleAtTheLineCapacity",
       [] {
         DeckProblem p;
         p.title = std::string(kMaxLineLength, 'W');
         return deck_of(p);
       },
       K::Normal, ""},
      {"TitleBeyondTheLineCapacity",
       [] {
         DeckProblem p;
         p.title = std::string(kMaxLineLength + 1, 'W');
         return deck_of(p);
       },
       K::FatalInput, "line 1: line longer than 1048576 characters"},
      {"NulBytesWithoutALineEnd", [] { return std::string(8 << 20, '\0'); }, K::FatalInput,
       "line 1: line cannot be read as text"},
      // Unusable names in "NAMES.dat".
      {"OutputFileIsADirectory", [] { return deck_of(DeckProblem{}); }, K::FatalInput,
       "output file", names_with(9, ".")},
      {"InputFileIsADirectory", [] { return deck_of(DeckProblem{}); }, K::FatalInput,
       "input data file", names_with(8, ".")},
      {"OutputFileUnwritable", [] { return deck_of(DeckProblem{}); }, K::FatalInput,
       "cannot be opened for writing", names_with(10, "no such directory/deck.plt")},
      {"LogFileNameOf255Characters", [] { return deck_of(DeckProblem{}); }, K::Normal, "",
       names_with(11, std::string(251, 'L') + ".log")},
      // Names of "NAMES.dat" that name one file twice.
      one_file("InputFileAsOutputFile", 9, "deck.dat",
               "lines 8 and 9: the input data file and the output file are one file"),
      one_file("InputFileAsPlotFileThroughDot", 10, "./deck.dat",
               "lines 8 and 10: the input data file and the plot output file are one file"),
      one_file("InputFileAsLogFileThroughAHardLink", 11, "link.dat",
               "lines 8 and 11: the input data file and the iteration log file are one file",
               [](const testing::TempDir& dir) {
                 std::filesystem::create_hard_link(dir.path() / "deck.dat",
                                                   dir.path() / "link.dat");
               }),
      one_file("InputFileAsCurveFile", 12, "deck.dat",
               "lines 8 and 12: the input data file and the p-y curve file are one file"),
      one_file("InputFileAsPressureTableFileThroughAFolder", 13, "sub/../deck.dat",
               "lines 8 and 13: the input data file and the pressure table file are one file"),
      one_file("OutputFileAsLogFile", 11, "deck.out",
               "lines 9 and 11: the output file and the iteration log file are one file"),
      one_file("PlotFileAsPressureTableFile", 13, "deck.plt",
               "lines 10 and 13: the plot output file and the pressure table file are one file"),
      one_file("CurveFileAsPressureTableFile", 13, "deck.pyc",
               "lines 12 and 13: the p-y curve file and the pressure table file are one file"),
  };
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The last lines of a report, to show where a run ended.
std::string tail_of(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i) {
    text += lines[i] + "\n";
  }
  return text;
}

// The last line of the report before "END OF ANALYSIS" and the empty lines above it.
std::string last_before_end(const std::vector<std::string>& lines) {
  size_t i = lines.size() - 1;
  while (i > 0 && (lines[i - 1].empty() || lines[i - 1] == kEndOfAnalysis)) --i;
  return i > 0 ? lines[i - 1] : std::string();
}

// Whether a line shows a NaN or an infinity as the field formatter prints one.
bool shows_non_finite(const std::string& text) {
  for (const char* word : {"NaN", "Inf"}) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      const bool starts = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
      if (starts) return true;
    }
  }
  return false;
}

class HostileDecks : public ::testing::TestWithParam<Case> {};

TEST_P(HostileDecks, EndAsTheInputDeserves) {
  const Case& c = GetParam();
  auto engine = testing::new_engine();
  testing::TempDir dir;
  if (!c.names.empty()) dir.write("NAMES.dat", c.names);
  const std::string deck = c.deck();
  dir.write("deck.dat", deck);
  if (c.setup) c.setup(dir);
  std::set<std::string> before;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    before.insert(entry.path().filename().string());
  }
  if (!c.console.empty()) ::testing::internal::CaptureStderr();
  const testing::RunResult r = testing::run_deck(*engine, dir, deck);
  const std::string console = c.console.empty() ? "" : ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(r.outcome.kind, c.kind) << r.outcome.message << "\n" << tail_of(r.report_lines());
  EXPECT_NE(console.find(c.console), std::string::npos) << console;
  EXPECT_EQ(dir.read("deck.dat"), deck) << "the input data file was changed";
  for (const std::string& file :
       {r.report, r.log, r.plot, dir.read("deck.pyc"), dir.read("deck.ept")}) {
    EXPECT_FALSE(shows_non_finite(file)) << tail_of(testing::lines_of(file));
  }
  const std::vector<std::string> report = r.report_lines();
  if (c.kind == OutcomeKind::Normal || c.kind == OutcomeKind::EarlyEnd) {
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.back(), kEndOfAnalysis);
  }
  if (c.kind == OutcomeKind::EarlyEnd && !c.message.empty()) {
    EXPECT_EQ(last_before_end(report), c.message) << tail_of(report);
  }
  if (c.kind == OutcomeKind::Stop) {
    EXPECT_EQ(r.outcome.code, c.code);
    ASSERT_FALSE(report.empty());
    EXPECT_NE(report.back(), kEndOfAnalysis);
    if (!c.message.empty()) {
      EXPECT_EQ(report.back(), c.message) << tail_of(report);
    }
  }
  if (c.kind == OutcomeKind::FatalInput) {
    EXPECT_NE(r.outcome.message.find(c.message), std::string::npos) << r.outcome.message;
  }
  if (c.creates_nothing) {
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      EXPECT_TRUE(before.count(entry.path().filename().string())) << entry.path();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, HostileDecks, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace tobrin
