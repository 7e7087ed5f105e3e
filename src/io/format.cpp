// Field formatter (first stub; replaced by the full formatter).
#include "io/format.hpp"

#include "io/channel.hpp"
#include "shared/outcome.hpp"

namespace tobrin {

std::vector<std::string> format_lines(std::string_view format, std::span<const FValue> items) {
  (void)items;
  internal_error("formatter not built: " + std::string(format));
}

void write_fmt(TextUnit& unit, std::string_view format, std::initializer_list<FValue> items) {
  write_fmt(unit, format, std::span<const FValue>(items.begin(), items.size()));
}

void write_fmt(TextUnit& unit, std::string_view format, std::span<const FValue> items) {
  std::vector<std::string> lines = format_lines(format, items);
  for (const std::string& l : lines) unit.line(l);
}

}  // namespace tobrin
