// The numbers that formulas in more than one file share. The empirical constants of the analysis
// are single-precision values used in double-precision arithmetic (0.4 is 0.4000000059604645), so
// each constant here holds the exact double value its formulas use, and its name says which
// decimal it stands for. Pi comes in three precisions because different formulas were laid out
// with different values of it; each formula keeps the one it has always used.
#pragma once

#include <numbers>

#include "shared/codes.hpp"

namespace tobrin {

// The single-precision value nearest to a decimal, widened to double precision: sp(1.1f) is
// 1.100000023841858. Constants written this way read as the decimal their formula names.
constexpr double sp(float v) { return v; }

// Pi as 3.1416 in single precision: the degree conversions of the friction angles, the anchor
// angles, the listed surcharges and the sand model.
inline constexpr double kPiFourDecimals = 3.1415998935699463;
static_assert(kPiFourDecimals == sp(3.1416f));
// Pi as 3.14159 in single precision: the generation constant PIC as the p-y set-up sets it.
inline constexpr double kPiFiveDecimals = 3.141590118408203;
static_assert(kPiFiveDecimals == sp(3.14159f));
// Pi in double precision: the resistance formulas of the silt model.
inline constexpr double kPiDouble = std::numbers::pi;

// Degrees per radian as 57.2958 in single precision: angles given in degrees (friction angles,
// the slopes of the ground) turned into radians by the pressure coefficients, the diagrams and
// the soil models.
inline constexpr double kDegreesPerRadian = 57.295799255371094;
static_assert(kDegreesPerRadian == sp(57.2958f));

// English units keep lengths in inches; depths of the station records are given, and every
// depth is reported, in feet.
inline constexpr double kInchesPerFoot = 12.0;

// Unit weight of water in the length and force units of the unit system: 0.036 lb/in^3 (English)
// and 9.81 kN/m^3 (SI), in single precision.
inline constexpr double kGammaWaterEnglish = 0.035999998450279236;
inline constexpr double kGammaWaterSi = 9.8100004196167;
static_assert(kGammaWaterEnglish == sp(0.036f) && kGammaWaterSi == sp(9.81f));
// The unit weight of water of a unit system code: SI, or English for any other code.
constexpr double water_unit_weight(I32 iunit) {
  return unit_system(iunit) == UnitSystem::Si ? kGammaWaterSi : kGammaWaterEnglish;
}

// Depths closer than this single-precision 1e-5 are one depth: the split of the input layers at
// the free height and the water table, and the look-ups at the top of a p-y layer.
inline constexpr double kDepthTolerance = 9.999999747378752e-06;
static_assert(kDepthTolerance == sp(1e-5f));

// The strength classes of the clay and silt defaults (strain factor, subgrade modulus): limits of
// 500, 1000, 2000 and 4000 lb/ft^2 in the strength unit of the input, lb/in^2 (English) and kPa
// (SI), in single precision. Soft clay uses all four; stiff clay and silt the last three.
inline constexpr double kStrengthClassEnglish[] = {sp(500.0f / 144), sp(1000.0f / 144),
                                                   sp(2000.0f / 144), sp(4000.0f / 144)};
inline constexpr double kStrengthClassSi[] = {sp(23.94013f), sp(47.88026f), sp(95.76052f),
                                              sp(191.52104f)};
// The subgrade modulus of a stiff clay without an input modulus (and the cohesive part of a
// silt's) for the strengths below 1000, 2000 and 4000 lb/ft^2 and above: 250, 500, 1000 and
// 2000 lb/in^3, and the single-precision values of the same moduli in kN/m^3.
inline constexpr double kClassModulusEnglish[] = {250, 500, 1000, 2000};
inline constexpr double kClassModulusSi[] = {sp(67861.78125f), sp(135723.5625f), sp(271447.125f),
                                             sp(542894.25f)};

// A wall-width ratio WA/WP from this single-precision 1.1 on makes the wall a row of single
// piles (without the transition option); below it the wall is continuous.
inline constexpr double kSinglePileRatio = 1.100000023841858;
static_assert(kSinglePileRatio == sp(1.1f));

// An optional earth-pressure coefficient of a layer at or below this single-precision 1e-7 is
// none: the layer takes its coefficients from its friction angle.
inline constexpr double kNoCoefficient = 1.0000000116860974e-07;
static_assert(kNoCoefficient == sp(1e-7f));

// The elastic-theory charts of the lateral pressure of point and line surcharges, as modified by
// experiment, at m = x / H (distance from the wall over the free height) and n = z / H: a form for
// loads far from the wall and one for loads close to it (m not above 0.4). The far line-load form
// and the strip-load form are not shared: the loads on the wall take 4 / pi and 2 / pi with pi as
// kPiFourDecimals, the resultant forces of the layers in the report the written decimals 1.273
// and 0.6366, which differ from them in the last digits.
inline constexpr double kPointFar = 1.7699999809265137;   // 1.77 Q m^2 n^2 / (H^2 (m^2 + n^2)^3)
inline constexpr double kPointNear = 0.2800000011920929;  // 0.28 Q n^2 / (H^2 (0.16 + n^2)^3)
inline constexpr double kLineNear = 0.2029999941587448;   // 0.203 Q n / (H (0.16 + n^2)^2)
inline constexpr double kNearTerm = 0.1599999964237213;   // the 0.16 of the close forms
inline constexpr double kNearLimit = 0.4000000059604645;  // m up to this: the close forms
static_assert(kPointFar == sp(1.77f) && kPointNear == sp(0.28f) && kLineNear == sp(0.203f) &&
              kNearTerm == sp(0.16f) && kNearLimit == sp(0.4f));

}  // namespace tobrin
