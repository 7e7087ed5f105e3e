// The free-format reader of the input data file. One read takes as many values as its item list
// has, separated by commas, blanks or line ends, and continues onto following lines until it has
// them all; the rest of the last line read is skipped, so the next read starts on a new line.
// Integers must be written as integers; reals with or without point or exponent (E or D); texts
// bare or in apostrophes or quotation marks; r*v repeats v r times; an empty item between commas,
// r* with nothing after it, and a slash that ends the read early leave their items unchanged.
// A value that cannot be read as its item's type, and an end of file inside a read, are fatal
// input errors naming the file, the line, the item and what was found.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/text.hpp"

namespace tobrin {

class InputUnit;

// The items of one read, in order. Each refers to the variable the read fills. The items of a
// read are kept inline (a read has a few dozen at most); a longer list spills into the heap.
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

  ItemList() = default;
  ItemList(const ItemList& other) { *this = other; }
  ItemList& operator=(const ItemList& other) {
    count_ = 0;
    spill_.clear();
    for (const Item& it : other.items()) push(it);
    return *this;
  }

  // The item that fills v.
  static Item item(std::int32_t& v) { return {Kind::Integer, &v, 0, nullptr}; }
  static Item item(double& v) { return {Kind::Real, &v, 0, nullptr}; }
  template <int N>
  static Item item(Text<N>& t) {
    return {Kind::Text, &t, N, [](void* target, std::string_view value) {
              static_cast<Text<N>*>(target)->assign(value);
            }};
  }

  template <class T>
  ItemList& add(T& v) {
    return push(item(v));
  }
  size_t size() const { return count_; }
  std::span<const Item> items() const {
    return count_ <= kInline ? std::span<const Item>(inline_, count_) : std::span<const Item>(spill_);
  }
  bool empty() const { return count_ == 0; }

 private:
  static constexpr size_t kInline = 48;

  ItemList& push(const Item& it) {
    if (count_ < kInline) {
      inline_[count_] = it;
    } else {
      if (count_ == kInline) spill_.assign(inline_, inline_ + kInline);
      spill_.push_back(it);
    }
    ++count_;
    return *this;
  }

  Item inline_[kInline];  // only the first `count_` are ever read
  size_t count_ = 0;
  std::vector<Item> spill_;  // every item, once there are more than kInline
};

class Reader {
 public:
  explicit Reader(InputUnit& unit) : unit_(unit) {}

  // One free-format read over the items.
  void read_list(const ItemList& items);
  // One free-format read of the given variables (int32_t, double or Text<N>), in order.
  template <class... T>
  void read(T&... vars) {
    const std::array<ItemList::Item, sizeof...(T)> items{ItemList::item(vars)...};
    read_items(items);
  }
  // One free-format read over the items, in order.
  void read_items(std::span<const ItemList::Item> items);
  // One whole line as text, cut or blank-padded to N characters (the title record). An end of
  // file is a fatal input error.
  std::string read_line(int length);

  InputUnit& unit() { return unit_; }

 private:
  InputUnit& unit_;
};

}  // namespace tobrin
