// The steps of the p-y soil set-up that SOILIN strings together, declared for the set-up's own
// files and tests.
#pragma once

#include <string>

#include "shared/records.hpp"

namespace tobrin {

// The generation constants, the unit words of the curve report, the number of cycles, the wall
// length and the datum depths of the generation.
void start_generation(Engine& e);
// The p-y layers, their curve nodes and the unit-weight and strength point tables, from the input
// soil layers below the excavation level. More p-y layers than the point tables hold are refused
// ("TOO MUCH DATA FOR AVAILABLE STORAGE", then the end of the run as at its normal end).
void build_py_layers(Engine& e);
// The wall-width ratio WA/WP (kept from before when WP is not positive).
void set_wall_width_ratio(Engine& e);
// The first and last curve node of each p-y layer: a node belongs to the first layer whose bottom
// is at or below it.
void assign_nodes(Engine& e);

// The report section "SOIL LAYERS AND STRENGTH DATA" down to the strength table.
void print_soil_data(Engine& e);
// The echo of the p-y modification factors (when there are any) and the heading of the curves.
void print_factors_and_curve_heading(Engine& e);

// The count record and the user curves of the p-y curve file.
void write_user_curves(Engine& e);

}  // namespace tobrin
