// The aggregate of the static records is built once, with every field zero or blank.
#include "shared/records.hpp"

#include "io/units.hpp"

namespace tobrin {

Engine::Engine() : io(std::make_unique<Channels>()) {}
Engine::~Engine() = default;

}  // namespace tobrin
