// Free-format reader (first stub; replaced by the full reader).
#include "io/reader.hpp"

#include "io/channel.hpp"
#include "shared/outcome.hpp"

namespace tobrin {

void Reader::read_list(const ItemList& items) {
  (void)items;
  internal_error("reader not built");
}

std::string Reader::read_line(int length) {
  (void)length;
  internal_error("reader not built");
}

}  // namespace tobrin
