// The channels of a run belong to the aggregate of the records, which holds them behind a pointer
// so that the records themselves know nothing of files: they are made with the aggregate, here
// where the channels are known, and closed with it.
#include "io/units.hpp"

#include "shared/records.hpp"

namespace tobrin {

Engine::Engine() : io(std::make_unique<Channels>()) {}
Engine::~Engine() = default;

}  // namespace tobrin
