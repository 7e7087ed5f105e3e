// Test bench of the sand, silt and rock models: a hand-built p-y layer table with one uniform unit
// weight on both sides, set on the phase bench with the p-y curve file open; readers of the
// points a model printed; and the active pressure that the models of every soil take off the
// excavation side and add to the backfill side.
#pragma once

#include <string>
#include <vector>

#include "shared/outcome.hpp"
#include "shared/records.hpp"
#include "support/phase_bench.hpp"

namespace tobrin::testing {

struct BenchLayer {
  I32 code;
  double top, bottom;       // below the excavation level
  double c_top, c_bottom;   // strength C (or qu of rock)
  double phi_deg;           // friction angle, degrees
  double e50;               // strain factor
  double kpy;               // subgrade modulus (0: the model's default)
  double rqd;               // rock quality designation, per cent
};

// A point of a printed curve.
struct PrintedPoint {
  double y, p;
};

class ModelBench {
 public:
  // Unit system 2 (SI) or 1 (English). The wall: free height `xexc`, soil from the wall top,
  // unit weight `gamma` everywhere, width `b`, WA/WP `wawp` (3.75 or more: no row reduction).
  ModelBench(int unit, double xexc, double gamma, double b, double wawp);

  Engine& e() { return bench_.e(); }
  // Appends p-y layer n (the next number) with its nodes at the given depths.
  void add_layer(const BenchLayer& layer, const std::vector<double>& nodes);
  // Runs `model` on layer L and returns its outcome (Normal when it returned).
  [[nodiscard]] Outcome run(I32 L, void (*model)(Engine&, I32, I32));

  // The files as written so far, by every run.
  std::vector<std::string> report() const { return bench_.report(); }
  std::vector<std::string> curves() const { return bench_.curves(); }
  std::vector<std::string> console() const { return bench_.console(); }

 private:
  PhaseBench bench_;
  I32 nodes_ = 0;
};

// A pressure table whose active pressure per increment length is `per_length` at every depth: two
// rows, at the wall top and far below every layer.
void uniform_active_pressure(Engine& e, double per_length);

// The 17 points printed after the n-th (from 1) line of the report that contains `marker`.
std::vector<PrintedPoint> printed_points(const std::vector<std::string>& report,
                                         const std::string& marker, int n);

// The value printed under the column heading `heading` (one word of the heading line, such as
// "KPY") in the first table of the report whose heading line holds that word: the field of the
// value line, two lines below the heading under the line of units, that overlaps the heading's
// columns most, or else lies nearest to them. Empty when no such table is printed.
std::string value_under_heading(const std::vector<std::string>& report, const std::string& heading);

// The 34 point records (p, y as PrintedPoint y and p) of the m-th (from 1) generated curve of a
// p-y curve file that holds generated curves only: side 1 in 0..16, side 2 in 17..33.
std::vector<PrintedPoint> curve_records(const std::vector<std::string>& file, int m);

}  // namespace tobrin::testing
