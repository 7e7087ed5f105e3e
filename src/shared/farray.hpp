// Fixed-capacity tables indexed by their own bounds, as the analysis numbers them: station slots
// from -3, every other table from 1. Storage is inline and every access is checked in every build:
// an index outside the bounds is a bug, and it ends the run with an internal error that names the
// table, the index and the bounds instead of writing past the table.
#pragma once

#include <array>
#include <span>

namespace tobrin {

[[noreturn]] void table_index_fault(const char* table, int index, int lo, int hi);

template <class T, int Lo, int Hi>
class FArray {
  static_assert(Hi >= Lo, "a table holds at least one entry");

 public:
  static constexpr int kLo = Lo;
  static constexpr int kHi = Hi;
  static constexpr int kSize = Hi - Lo + 1;

  explicit FArray(const char* name) : name_(name) { data_.fill(T{}); }

  T& operator()(int i) { return data_[offset(i)]; }
  const T& operator()(int i) const { return data_[offset(i)]; }

  // Entries lo..hi of the table as one view; the range itself is checked.
  std::span<T> slice(int lo, int hi) {
    if (hi < lo) return {};
    offset(lo);
    offset(hi);
    return std::span<T>(data_.data() + (lo - Lo), static_cast<size_t>(hi - lo + 1));
  }
  std::span<T> all() { return std::span<T>(data_); }
  std::span<const T> all() const { return std::span<const T>(data_); }
  void fill(const T& v) { data_.fill(v); }
  const char* name() const { return name_; }

 private:
  size_t offset(int i) const {
    if (i < Lo || i > Hi) table_index_fault(name_, i, Lo, Hi);
    return static_cast<size_t>(i - Lo);
  }

  const char* name_;
  std::array<T, kSize> data_;
};

// A two-index table; the first index varies slowest.
template <class T, int Lo1, int Hi1, int Lo2, int Hi2>
class FArray2 {
 public:
  static constexpr int kSize1 = Hi1 - Lo1 + 1;
  static constexpr int kSize2 = Hi2 - Lo2 + 1;

  explicit FArray2(const char* name) : name_(name) { data_.fill(T{}); }

  T& operator()(int i, int j) { return data_[offset(i, j)]; }
  const T& operator()(int i, int j) const { return data_[offset(i, j)]; }

  // Row i, entries Lo2..Hi2, as one view.
  std::span<T> row(int i) { return std::span<T>(data_.data() + offset(i, Lo2), kSize2); }
  std::span<const T> row(int i) const {
    return std::span<const T>(data_.data() + offset(i, Lo2), kSize2);
  }
  void fill(const T& v) { data_.fill(v); }
  const char* name() const { return name_; }

 private:
  size_t offset(int i, int j) const {
    if (i < Lo1 || i > Hi1) table_index_fault(name_, i, Lo1, Hi1);
    if (j < Lo2 || j > Hi2) table_index_fault(name_, j, Lo2, Hi2);
    return static_cast<size_t>(i - Lo1) * kSize2 + static_cast<size_t>(j - Lo2);
  }

  const char* name_;
  std::array<T, static_cast<size_t>(kSize1) * kSize2> data_;
};

// A three-index table (moment-curvature points by cross section, thrust level and point).
template <class T, int Hi1, int Hi2, int Hi3>
class FArray3 {
 public:
  explicit FArray3(const char* name) : name_(name) { data_.fill(T{}); }

  T& operator()(int i, int j, int k) { return data_[offset(i, j, k)]; }
  const T& operator()(int i, int j, int k) const { return data_[offset(i, j, k)]; }
  const char* name() const { return name_; }

 private:
  size_t offset(int i, int j, int k) const {
    if (i < 1 || i > Hi1) table_index_fault(name_, i, 1, Hi1);
    if (j < 1 || j > Hi2) table_index_fault(name_, j, 1, Hi2);
    if (k < 1 || k > Hi3) table_index_fault(name_, k, 1, Hi3);
    return (static_cast<size_t>(i - 1) * Hi2 + static_cast<size_t>(j - 1)) * Hi3 +
           static_cast<size_t>(k - 1);
  }

  const char* name_;
  std::array<T, static_cast<size_t>(Hi1) * Hi2 * Hi3> data_;
};

}  // namespace tobrin
