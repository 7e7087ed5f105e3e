// The refusals of values of the earth pressure that are no finite numbers: each value of a report
// line and of a pressure table record is checked before the line is written, so that neither the
// report nor the pressure table file (which the wall run reads back) ever holds a value that is
// no number. Such a value comes from soil values whose products pass the range of reals, or from
// an input outside its physical range for which a formula has no value: a friction angle outside
// 0 to 90 degrees (the tangents of the coefficients, the root of the sloping-backfill form) or a
// negative strength. When the layer has such an input the refusal names the input, otherwise the
// value; layers are numbered as the SOIL INFORMATION table numbers them. An input outside its
// range whose pressures stay finite is reported as it is.
#include <string>

#include "io/units.hpp"
#include "pressure/pressure.hpp"
#include "report/report.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"

namespace tobrin {

namespace {

[[noreturn]] void refuse(Engine& e, const std::string& message) {
  end_with_error(e.io->out6, message);
}

// The earth-pressure layer that holds depth z: the last whose top lies above z (a row at a layer
// boundary closes the layer above it); the first layer for the rows above the soil.
int layer_at(const EpLayerRecord& ep, double z) {
  int L = 1;
  for (int k = 2; k <= ep.NEL; ++k) {
    if (ep.ZTOP(k) < z) L = k;
  }
  return L;
}

}  // namespace

void require_finite_in_layer(Engine& e, int L, std::span<const ShownValue> values) {
  const std::string_view bad = first_non_finite(values);
  if (bad.empty()) return;
  const EpLayerRecord& ep = e.EPLAYER;
  const std::string input = L >= 1 && L <= kMaxEpLayers ? out_of_range_soil(L, ep.PHI(L), ep.COH(L))
                                                        : std::string();
  refuse(e, input.empty() ? non_finite_message(bad, in_layer(L)) : input);
}

void require_finite_at_depth(Engine& e, double z, std::span<const ShownValue> values) {
  if (first_non_finite(values).empty()) return;
  require_finite_in_layer(e, layer_at(e.EPLAYER, z), values);
}

void require_finite(Engine& e, std::initializer_list<ShownValue> values) {
  const std::string_view bad = first_non_finite(values);
  if (!bad.empty()) refuse(e, non_finite_message(bad));
}

}  // namespace tobrin
