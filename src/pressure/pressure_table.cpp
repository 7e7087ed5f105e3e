// The pressure table and its file are built by their own routine group; until it is part of the
// engine the generated earth pressure ends with the layer resultants and writes no table.
#include "pressure/pressure.hpp"

namespace tobrin {

void EPTABLE(Engine& e) { (void)e; }

}  // namespace tobrin
