// Test support: the numeric items of an input data file, each with the unit it is given in and
// the role it plays, found by walking the records in the order the engine reads them. Two edits
// build on it: moving chosen depths by a tiny factor (does a result hang on their last digit?)
// and converting a deck item by item to the other unit system, as the guide's table of units
// sets out (English depths of the point-like records in feet, the other lengths in inches,
// section dimensions in inches or millimetres).
//
// The walker knows the record groups that the decks of its tests use: elastic sections (tapered
// too) and nonlinear sections with bars or strands, moment-curvature tables, loads, springs, tie
// backs, struts, wales, p-y factors, a specified pressure table, the soil records and the user
// curves. Every record must stand on a line of its own (a note may follow its last item); a deck
// it cannot follow throws std::runtime_error, so that a test fails rather than edit the wrong
// items.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tobrin::testing {

// What an item measures: its value in English units is its SI value times the factor of its
// unit (kEnglishPerSI).
enum class Unit {
  None,            // counts, codes, angles, ratios, multipliers
  System,          // the unit system code itself
  Depth,           // ft / m: depths of points, sections, loads, anchors, user curves
  Length,          // in / m
  Dimension,       // in / mm: section dimensions
  Inertia,         // in^4 / mm^4
  Stress,          // lb/in^2 / kN/m^2
  Area,            // in^2 / m^2
  Force,           // lb / kN
  Moment,          // lb-in / kN-m
  Curvature,       // rad/in / rad/m
  ForcePerLength,  // lb/in / kN/m: springs, p of the p-y curves, specified pressure
  LineLoad,        // lb/ft / kN/m
  StripLoad,       // lb/ft^2 / kN/m^2
  UnitWeight,      // lb/in^3 / kN/m^3
};

// The English value of one unit of each kind in SI.
double english_per_si(Unit u);

// The items that a perturbation moves.
enum class Role {
  Other,
  Increment,    // INCREMENT LENGTH
  Excavation,   // DEPTH OF EXCAVATION and FREE HEIGHT OF WALL
  LayerDepth,   // X TOP and X BOTTOM of the soil layers
  FactorDepth,  // DEPTH of the p-y modification factors
};

class DeckItems {
 public:
  explicit DeckItems(const std::string& deck);

  // The deck as it stands after the edits.
  std::string text() const;
  // The unit system of the first problem.
  int unit_system() const { return system_; }
  // Every item of the role multiplied by `factor`, written with all its digits.
  void scale(Role role, double factor);
  // Every item converted to the other unit system (1 to 2, 2 to 1), written to 12 significant
  // digits as a host program writes converted values.
  void convert_units();

 private:
  struct Item {
    std::size_t line, token;
    Unit unit;
    Role role;
  };
  struct Line {
    std::vector<std::string> items;  // the items of the record
    std::string rest;                // what follows them on the line (a note), or a whole text
    bool text = false;               // a title or a quoted text record
  };

  class Walker;
  std::vector<Line> lines_;
  std::vector<Item> items_;
  int system_ = 0;
};

}  // namespace tobrin::testing
