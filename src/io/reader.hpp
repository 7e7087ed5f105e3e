// The free-format reader of the input data file. One read takes as many values as its item list
// has, separated by commas, blanks or line ends, and continues onto following lines until it has
// them all; the rest of the last line read is skipped, so the next read starts on a new line.
// Integers must be written as integers; reals with or without point or exponent (E or D); texts
// bare or in apostrophes or quotation marks; r*v repeats v r times; an empty item between commas,
// r* with nothing after it, and a slash that ends the read early leave their items unchanged.
// A value that cannot be read as its item's type, and an end of file inside a read, are fatal
// input errors naming the file, the line, the item and what was found.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/text.hpp"

namespace tobrin {

class InputUnit;

// The items of one read, in order. Each refers to the variable the read fills.
class ItemList {
 public:
  enum class Kind { Integer, Real, Text };
  struct Item {
    Kind kind;
    void* target;
    int length;  // text length (Text<N>); 0 for numbers
    // Stores a text value into the Text<N> target (cut or blank-padded); null for numbers.
    void (*assign_text)(void* target, std::string_view value);
  };

  ItemList& add(std::int32_t& v) {
    items_.push_back({Kind::Integer, &v, 0, nullptr});
    return *this;
  }
  ItemList& add(double& v) {
    items_.push_back({Kind::Real, &v, 0, nullptr});
    return *this;
  }
  template <int N>
  ItemList& add(Text<N>& t) {
    items_.push_back({Kind::Text, &t, N, [](void* target, std::string_view value) {
                        static_cast<Text<N>*>(target)->assign(value);
                      }});
    return *this;
  }
  size_t size() const { return items_.size(); }
  const std::vector<Item>& items() const { return items_; }
  bool empty() const { return items_.empty(); }

 private:
  std::vector<Item> items_;
};

class Reader {
 public:
  explicit Reader(InputUnit& unit) : unit_(unit) {}

  // One free-format read over the items.
  void read_list(const ItemList& items);
  // One free-format read of the given variables (int32_t, double or Text<N>), in order.
  template <class... T>
  void read(T&... vars) {
    ItemList list;
    (list.add(vars), ...);
    read_list(list);
  }
  // One whole line as text, cut or blank-padded to N characters (the title record). An end of
  // file is a fatal input error.
  std::string read_line(int length);

  InputUnit& unit() { return unit_; }

 private:
  InputUnit& unit_;
};

}  // namespace tobrin
