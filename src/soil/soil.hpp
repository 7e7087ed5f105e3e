// What the wall run may call of the p-y curve generator.
#pragma once

namespace tobrin {

struct Engine;

// Builds the p-y soil layer table, writes the user curves and the generated curves of every node
// of both sides to the p-y curve file, and prints them.
void SOILIN(Engine& e);

}  // namespace tobrin
