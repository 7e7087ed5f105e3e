// The refusals of values that are no finite numbers, shared by every soil model: each value of a
// model's table line and each point of a curve is checked before it is printed or written to the
// p-y curve file, so that the report and the file never show a value that is no number.
//
// Such a value comes either from soil values whose products pass the range of reals, or from an
// input outside its physical range for which a formula has no value: a friction angle outside 0
// to 90 degrees (the tangents and their powers of the sand and silt models), a negative strength
// (the clays' and silt's ratios of strength to overburden, which the equivalent depth of every
// lower layer integrates), or a width that is not positive. When the layer or one of the layers
// above it, whose resistance enters its equivalent depth, has such an input, the refusal names
// the input; otherwise it names the value. An input outside its range is refused only when the
// curve it gives has no value: a curve that stays finite is printed as it is.
#include <cmath>
#include <string>

#include "io/units.hpp"
#include "report/report.hpp"
#include "shared/constants.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"
#include "soil/models.hpp"

namespace tobrin {

namespace {

// Whether the wall-width model scales by the reference width of a continuous wall.
bool uses_reference_width(const CtlParRecord& c) {
  return c.WAWP < kSinglePileRatio || c.KTRANS == 1;
}

// The refusal of an input of p-y layer L or of a layer above it that lies outside its physical
// range, or an empty text when there is none.
std::string out_of_range_input(const Engine& e, I32 L) {
  const PySoilRecord& s = e.PYSOIL;
  if (!(e.PYWORK.PYWIDTH > 0)) return std::string(kWidthNotPositive);
  if (uses_reference_width(e.CTLPAR) && !(e.CTLPAR.WWALL > 0)) {
    return std::string(kReferenceWidthNotPositive);
  }
  for (I32 j = 1; j <= L && j <= s.NLP; ++j) {
    for (I32 row = 2 * j - 1; row <= 2 * j; ++row) {
      const double phi =
          has_friction_angle(soil_code(s.ISOILP(j))) ? s.PHSTR(row) * 180 / kPiFourDecimals : 0.0;
      std::string refusal = out_of_range_soil(j, phi, s.CSTR(row));
      if (!refusal.empty()) return refusal;
    }
  }
  return {};
}

[[noreturn]] void refuse(Engine& e, I32 L, const std::string& otherwise) {
  const std::string input = out_of_range_input(e, L);
  end_with_error(e.io->out6, input.empty() ? otherwise : input);
}

}  // namespace

void require_finite_values(Engine& e, I32 L, std::initializer_list<ShownValue> values) {
  const std::string_view bad = first_non_finite(values);
  if (bad.empty()) return;
  refuse(e, L, non_finite_message(bad, in_layer(L)));
}

void require_finite_point(Engine& e, I32 L, double p, double y) {
  if (shown_as_number(p) && shown_as_number(y)) return;
  refuse(e, L, std::string(kPointNotFinite));
}

}  // namespace tobrin
