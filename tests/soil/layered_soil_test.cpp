// A uniform soil split into layers is the unsplit soil: every model whose lower layers take the
// equivalent depth (the clays, sand, silt), static and cyclic, in both unit systems, generated as
// one layer and as nine, gives at each node the curves (and so the ultimate resistance) of the
// single layer within 1 %. The nodes of both lie where the p-y set-up puts those of nine layers:
// near the top and bottom of each and at its quarter points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "soil/models.hpp"
#include "support/model_bench.hpp"

namespace tobrin {
namespace {

using testing::BenchLayer;
using testing::ModelBench;
using testing::PrintedPoint;

constexpr int kLayers = 9;

struct Soil {
  const char* what;
  I32 code;
  int unit;         // 2 SI (kN, m), 1 English (lb, in)
  double gamma;     // effective unit weight
  double width;     // WP
  double c;         // strength C (cohesion of silt)
  double phi;       // friction angle, degrees
  double e50;
  double kpy;
  void (*model)(Engine&, I32, I32);
};

// Soils of 9 m (SI) or 30 ft (English) below the excavation, piles far enough apart to act alone.
const Soil kSoils[] = {
    {"soft clay", 1, 2, 8.0, 0.6, 30.0, 0, 0.01, 0, SOFTCLAY},
    {"stiff clay with free water", 2, 2, 9.0, 0.6, 100.0, 0, 0.005, 100000, STCLAYW},
    {"stiff clay without free water", 3, 2, 9.0, 0.6, 100.0, 0, 0.005, 0, STCLAY},
    {"modified stiff clay without free water", 4, 2, 9.0, 0.6, 100.0, 0, 0.005, 100000, STCLAYK},
    {"sand", 5, 2, 10.0, 0.6, 0, 32.0, 0, 20000, SANDCRV},
    {"silt", 6, 2, 10.0, 0.6, 10.0, 28.0, 0, 20000, SILTCRV},
    {"soft clay", 1, 1, 0.03, 24.0, 4.0, 0, 0.01, 0, SOFTCLAY},
    {"stiff clay with free water", 2, 1, 0.033, 24.0, 14.0, 0, 0.005, 400, STCLAYW},
    {"stiff clay without free water", 3, 1, 0.033, 24.0, 14.0, 0, 0.005, 0, STCLAY},
    {"modified stiff clay without free water", 4, 1, 0.033, 24.0, 14.0, 0, 0.005, 400, STCLAYK},
    {"sand", 5, 1, 0.036, 24.0, 0, 32.0, 0, 70, SANDCRV},
    {"silt", 6, 1, 0.036, 24.0, 1.5, 28.0, 0, 70, SILTCRV},
};

// The five nodes of a layer from top to bottom, as the p-y set-up places them.
std::vector<double> layer_nodes(double top, double bottom, double offset) {
  const double d = bottom - top;
  return {top + offset, top + d / 4, top + d / 2, top + 3 * d / 4, bottom - offset};
}

// The 34 points of every node of `soil` from the excavation level to `depth`, generated as
// `layers` layers with the nodes of nine.
std::vector<PrintedPoint> generated(const Soil& soil, int kstat, int layers, double depth) {
  const double offset = soil.unit == 2 ? 0.01 : 0.1;
  std::vector<double> all;
  for (int j = 0; j < kLayers; ++j) {
    const std::vector<double> n = layer_nodes(depth * j / kLayers, depth * (j + 1) / kLayers, offset);
    all.insert(all.end(), n.begin(), n.end());
  }
  ModelBench bench(soil.unit, soil.unit == 2 ? 3.0 : 120.0, soil.gamma, soil.width, 4.0);
  bench.e().PYCTRL.KSTAT = kstat;
  const size_t per_layer = all.size() / static_cast<size_t>(layers);
  for (int j = 0; j < layers; ++j) {
    const BenchLayer layer{soil.code, depth * j / layers, depth * (j + 1) / layers, soil.c, soil.c,
                           soil.phi, soil.e50, soil.kpy, 0};
    const auto first = all.begin() + static_cast<long>(per_layer * static_cast<size_t>(j));
    bench.add_layer(layer, std::vector<double>(first, first + static_cast<long>(per_layer)));
  }
  for (I32 L = 1; L <= layers; ++L) {
    EXPECT_EQ(bench.run(L, soil.model).kind, OutcomeKind::Normal) << "layer " << L;
  }
  std::vector<PrintedPoint> points;
  for (int m = 1; m <= static_cast<int>(all.size()); ++m) {
    const std::vector<PrintedPoint> r = testing::curve_records(bench.curves(), m);
    points.insert(points.end(), r.begin(), r.end());
  }
  return points;
}

// The first point of `nine` farther from `one` than 1 % of the largest resistance and deflection
// of its side; empty when there is none.
std::string first_point_apart(const std::vector<PrintedPoint>& one,
                              const std::vector<PrintedPoint>& nine) {
  for (size_t side = 0; side < one.size(); side += 17) {
    double p_most = 0, y_most = 0;
    for (size_t i = side; i < side + 17; ++i) {
      p_most = std::max(p_most, std::fabs(one[i].p));
      y_most = std::max(y_most, std::fabs(one[i].y));
    }
    for (size_t i = side; i < side + 17; ++i) {
      if (std::fabs(nine[i].p - one[i].p) <= 0.01 * p_most &&
          std::fabs(nine[i].y - one[i].y) <= 0.01 * y_most) {
        continue;
      }
      return "node " + std::to_string(i / 34 + 1) + ", side " + std::to_string(i / 17 % 2 + 1) +
             ", point " + std::to_string(i % 17 + 1) + ": (" + std::to_string(nine[i].y) + ", " +
             std::to_string(nine[i].p) + ") against (" + std::to_string(one[i].y) + ", " +
             std::to_string(one[i].p) + ")";
    }
  }
  return {};
}

TEST(LayeredSoil, UniformSoilSplitIntoLayersKeepsTheResistanceOfTheUnsplitSoil) {
  for (const Soil& soil : kSoils) {
    for (int kstat : {1, 0}) {
      SCOPED_TRACE(::testing::Message() << soil.what << (soil.unit == 2 ? ", SI" : ", English")
                                        << (kstat == 1 ? ", static" : ", cyclic"));
      const double depth = soil.unit == 2 ? 9.0 : 360.0;
      const std::vector<PrintedPoint> one = generated(soil, kstat, 1, depth);
      const std::vector<PrintedPoint> nine = generated(soil, kstat, kLayers, depth);
      ASSERT_EQ(one.size(), nine.size());
      EXPECT_EQ(first_point_apart(one, nine), "");
    }
  }
}

}  // namespace
}  // namespace tobrin
