// The codes of the input that choose a model, an equation row or an option: the soil code of a
// layer, the condition code of a station slot, the earth-pressure option, the p-y curve option and
// the unit system. The records keep the integers that the decks and the scratch files carry; every
// test of a code converts it here, by the one function of its family, and asks its question of
// the named value. A value outside a family's range acts as one of the family's own values, and
// is folded onto it, except where the engine tells the two sides of the range apart: those keep a
// value of their own, ordered with the codes, so that the tests that compare a code with a bound
// give what the comparison of the integers gives.
#pragma once

#include "shared/types.hpp"

namespace tobrin {

// ---- Soil code of a layer: ISOIL, ISOILP, ISOILEP, ICODE --------------------------------------

// The eight soil models. Any other code is generated as soft clay, but its two sides stay apart:
// the earth pressure takes a code below 1 as a clay and one above 8 as a drained soil, and the
// layer report marks the cyclic model of the first and not of the second.
enum class SoilCode : I32 {
  BelowRange = 0,            // any code below 1
  SoftClay = 1,
  StiffClayFreeWater = 2,    // stiff clay with free water
  StiffClayNoFreeWater = 3,  // stiff clay without free water
  ModifiedStiffClay = 4,     // modified stiff clay without free water
  Sand = 5,
  Silt = 6,
  Rock = 7,
  WeakRock = 8,
  AboveRange = 9,            // any code above 8
};

constexpr SoilCode soil_code(I32 code) {
  if (code < 1) return SoilCode::BelowRange;
  if (code > 8) return SoilCode::AboveRange;
  return static_cast<SoilCode>(code);
}

// Rock and weak rock: they take no optional earth-pressure coefficient and have no equivalent
// depth in layered soil, and a rock layer's depth into the rock mass counts the rock and weak-rock
// layers directly above it.
constexpr bool is_rock(SoilCode c) { return c == SoilCode::Rock || c == SoilCode::WeakRock; }

// The granular soils and the rocks (sand, silt, rock, weak rock, and any code above 8) are
// drained: the earth pressure carries their water pressure apart from the soil's.
constexpr bool is_drained(SoilCode c) { return c >= SoilCode::Sand; }

// The clays as the apparent pressure diagrams class the layers above the excavation: the four
// clay models and any code below 1, which is soft clay; is_soft_clay is soft clay and that code.
constexpr bool is_clay(SoilCode c) { return c <= SoilCode::ModifiedStiffClay; }
constexpr bool is_soft_clay(SoilCode c) { return c <= SoilCode::SoftClay; }

// Sand and silt carry the friction angle into their curves; the other models do not read it.
constexpr bool has_friction_angle(SoilCode c) {
  return c == SoilCode::Sand || c == SoilCode::Silt;
}

// The layer report marks the cyclic loading of the codes below rock: the clays, sand and silt, and
// a code below 1. A code above 8, generated as soft clay all the same, gets no mark.
constexpr bool reports_cyclic_model(SoilCode c) { return c < SoilCode::Rock; }

// Soft clay and both stiff clays without free water (with the codes generated as soft clay) make
// the solution damp its iterations: their curves soften or stiffen steeply enough to make the
// deflections oscillate.
constexpr bool damps_solution(SoilCode c) {
  switch (c) {
    case SoilCode::StiffClayFreeWater:
    case SoilCode::Sand:
    case SoilCode::Silt:
    case SoilCode::Rock:
    case SoilCode::WeakRock:
      return false;
    default:
      return true;
  }
}

// ---- Condition code of a station slot: KSPEC ---------------------------------------------------

// The kind of equation row the solution writes at a station, marked by the specified points.
enum class StationCondition : I32 {
  Free = 1,        // ordinary row
  Deflection = 2,  // specified deflection at the station
  SlopeAbove = 3,  // the row above a station with a specified slope
  Both = 4,        // deflection of a point with both deflection and slope
  SlopeBelow = 5,  // the row below a station with a specified slope
};

// The condition of a slot, with the clamp of a code outside 1 to 5. The point reader writes only
// those five (every slot 1 first, then the marks of the points), so another code never comes from
// a deck; a slot holding one is still given a row that fixes a deflection, the way the CASE of a
// point record reads its codes: CASE 1 or less is a deflection alone and CASE 3 or more a
// deflection with a slope. So a code below 1 is taken as a specified deflection (2) and one
// above 5 as the deflection of a point with both (4), never as half of a slope pair whose other
// row would not come.
constexpr StationCondition station_condition(I32 code) {
  if (code < 1) return StationCondition::Deflection;
  if (code > 5) return StationCondition::Both;
  return static_cast<StationCondition>(code);
}

// ---- Earth-pressure option: EPOPT (program-control item 6) -------------------------------------

// From 2 up the pressures are generated from the soil layers, each option with its own diagram
// above the excavation.
enum class PressureOption : I32 {
  BelowRange = -1,    // any negative option: no earth pressure, and no plot record of it
  None = 0,           // no earth pressure
  Specified = 1,      // the user's table of pressure against depth
  Triangular = 2,     // the layered active, water and surcharge pressures
  FhwaTrapezoid = 3,  // apparent trapezoid after FHWA (anchored walls)
  SoilMovement = 4,   // pressure-movement curves above the excavation
  UniformClay = 5,    // uniform clay diagram
  TerzaghiPeck = 6,   // apparent trapezoid after Terzaghi and Peck
  AboveRange = 7,     // any option above 6: generated, the layered table under no diagram title
};

constexpr PressureOption pressure_option(I32 option) {
  if (option < 0) return PressureOption::BelowRange;
  if (option > 6) return PressureOption::AboveRange;
  return static_cast<PressureOption>(option);
}

constexpr bool generates_pressure(PressureOption o) { return o >= PressureOption::Triangular; }

// The options whose pressures above the excavation follow an apparent diagram.
constexpr bool has_apparent_diagram(PressureOption o) {
  return o == PressureOption::FhwaTrapezoid || o == PressureOption::UniformClay ||
         o == PressureOption::TerzaghiPeck;
}

// ---- P-y curve option: KPYGEN (program-control item 7) -----------------------------------------

// Options 0 and 1 both take the user curves alone; they differ only in the plot output file of a
// problem without user curves.
enum class PyOption : I32 {
  UserCurves = 0,                // the user curves; with none, an empty p-y section is plotted
  UserCurvesNoEmptySection = 1,  // the user curves; with none, no p-y section (so is below 0)
  Generated = 2,                 // generated from the soil layers, after the user curves
  NoCurves = 3,                  // no curve read or generated (so is any option above 3)
};

constexpr PyOption py_option(I32 option) {
  if (option < 0) return PyOption::UserCurvesNoEmptySection;
  if (option > 3) return PyOption::NoCurves;
  return static_cast<PyOption>(option);
}

// ---- Unit system: IUNIT (program-control item 1) -----------------------------------------------

enum class UnitSystem : I32 {
  Generic = 0,  // any code but 1 and 2: no length is converted, the unit words are F and L
  English = 1,  // pounds and inches; station-record depths given and every depth reported in feet
  Si = 2,       // kilonewtons and metres
};

constexpr UnitSystem unit_system(I32 code) {
  if (code == 1) return UnitSystem::English;
  if (code == 2) return UnitSystem::Si;
  return UnitSystem::Generic;
}

// The integer of a named code, as the records and the scratch files carry it (the values beyond
// a range stand for many integers and are never written).
constexpr I32 code_number(SoilCode c) { return static_cast<I32>(c); }
constexpr I32 code_number(StationCondition c) { return static_cast<I32>(c); }

}  // namespace tobrin
