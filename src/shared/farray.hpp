// Fixed-capacity tables indexed by their own bounds, as the analysis numbers them: station slots
// from -3, every other table from 1. Every access is checked in every build: an index outside the
// bounds is a bug, and it ends the run with an internal error that names the table, the index and
// the bounds instead of writing past the table.
//
// Small tables (FArray, FArray2, FArray3) hold their storage inline. The large ones (LazyFArray,
// LazyFArray2, LazyFArray3) keep the same capacity and the same checks but take storage only for
// the entries a deck uses, block by block (a row of the last index) when an entry of the block is
// first reached for writing; an entry never written reads as zero, as it would inline. A deck
// with one nonlinear section thus holds one section's moment-curvature points, not a hundred.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>

namespace tobrin {

[[noreturn]] void table_index_fault(const char* table, int index, int lo, int hi);

// A table's name, for the message of an index fault, held in the table itself rather than pointed
// to: a table then holds no address, so the library's aggregate of records needs no fixing up when
// the library is loaded, and the pages of the tables a run never uses are never touched. Names are
// cut to their first kLongest characters (the longest a table has is 12).
class TableName {
 public:
  static constexpr int kLongest = 15;

  constexpr TableName(const char* name) {  // NOLINT: a table is named by a literal
    for (int i = 0; i < kLongest && name[i] != '\0'; ++i) text_[i] = name[i];
  }
  constexpr const char* c_str() const { return text_; }

 private:
  char text_[kLongest + 1] = {};
};

template <class T, int Lo, int Hi>
class FArray {
  static_assert(Hi >= Lo, "a table holds at least one entry");

 public:
  static constexpr int kLo = Lo;
  static constexpr int kHi = Hi;
  static constexpr int kSize = Hi - Lo + 1;

  constexpr explicit FArray(const char* name) : name_(name), data_{} {}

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
  const char* name() const { return name_.c_str(); }

 private:
  size_t offset(int i) const {
    if (i < Lo || i > Hi) table_index_fault(name_.c_str(), i, Lo, Hi);
    return static_cast<size_t>(i - Lo);
  }

  TableName name_;
  std::array<T, kSize> data_;
};

// A two-index table; the first index varies slowest.
template <class T, int Lo1, int Hi1, int Lo2, int Hi2>
class FArray2 {
 public:
  static constexpr int kSize1 = Hi1 - Lo1 + 1;
  static constexpr int kSize2 = Hi2 - Lo2 + 1;

  constexpr explicit FArray2(const char* name) : name_(name), data_{} {}

  T& operator()(int i, int j) { return data_[offset(i, j)]; }
  const T& operator()(int i, int j) const { return data_[offset(i, j)]; }

  // Row i, entries Lo2..Hi2, as one view.
  std::span<T> row(int i) { return std::span<T>(data_.data() + offset(i, Lo2), kSize2); }
  std::span<const T> row(int i) const {
    return std::span<const T>(data_.data() + offset(i, Lo2), kSize2);
  }
  void fill(const T& v) { data_.fill(v); }
  const char* name() const { return name_.c_str(); }

 private:
  size_t offset(int i, int j) const {
    if (i < Lo1 || i > Hi1) table_index_fault(name_.c_str(), i, Lo1, Hi1);
    if (j < Lo2 || j > Hi2) table_index_fault(name_.c_str(), j, Lo2, Hi2);
    return static_cast<size_t>(i - Lo1) * kSize2 + static_cast<size_t>(j - Lo2);
  }

  TableName name_;
  std::array<T, static_cast<size_t>(kSize1) * kSize2> data_;
};

// A three-index table (moment-curvature points by cross section, thrust level and point).
template <class T, int Hi1, int Hi2, int Hi3>
class FArray3 {
 public:
  constexpr explicit FArray3(const char* name) : name_(name), data_{} {}

  T& operator()(int i, int j, int k) { return data_[offset(i, j, k)]; }
  const T& operator()(int i, int j, int k) const { return data_[offset(i, j, k)]; }
  const char* name() const { return name_.c_str(); }

 private:
  size_t offset(int i, int j, int k) const {
    if (i < 1 || i > Hi1) table_index_fault(name_.c_str(), i, 1, Hi1);
    if (j < 1 || j > Hi2) table_index_fault(name_.c_str(), j, 1, Hi2);
    if (k < 1 || k > Hi3) table_index_fault(name_.c_str(), k, 1, Hi3);
    return (static_cast<size_t>(i - 1) * Hi2 + static_cast<size_t>(j - 1)) * Hi3 +
           static_cast<size_t>(k - 1);
  }

  TableName name_;
  std::array<T, static_cast<size_t>(Hi1) * Hi2 * Hi3> data_;
};

// Storage of a large table taken block by block: kBlocks blocks of kBlock entries, none (not even
// the block pointers) until the first block is taken. A block never moves once taken, so a
// reference to an entry stays valid while other entries are reached.
template <class T, size_t kBlocks, size_t kBlock>
class BlockStorage {
 public:
  // Block b, or nullptr when it was never taken.
  const T* find(size_t b) const { return blocks_ ? blocks_[b].get() : nullptr; }
  // Block b, taken with every entry zero when it was not taken before.
  T* take(size_t b) {
    if (!blocks_) blocks_ = std::make_unique<std::unique_ptr<T[]>[]>(kBlocks);
    std::unique_ptr<T[]>& block = blocks_[b];
    if (!block) block = std::make_unique<T[]>(kBlock);
    return block.get();
  }

 private:
  std::unique_ptr<std::unique_ptr<T[]>[]> blocks_;
};

// A large one-index table with storage by blocks of 64 entries.
template <class T, int Lo, int Hi>
class LazyFArray {
  static_assert(Hi >= Lo, "a table holds at least one entry");
  static constexpr size_t kBlock = 64;
  static constexpr size_t kSize = static_cast<size_t>(Hi - Lo + 1);

 public:
  constexpr explicit LazyFArray(const char* name) : name_(name) {}

  T& operator()(int i) {
    const size_t at = offset(i);
    return storage_.take(at / kBlock)[at % kBlock];
  }
  const T& operator()(int i) const {
    const size_t at = offset(i);
    const T* block = storage_.find(at / kBlock);
    return block != nullptr ? block[at % kBlock] : kZero;
  }
  const char* name() const { return name_.c_str(); }

 private:
  static constexpr T kZero{};
  size_t offset(int i) const {
    if (i < Lo || i > Hi) table_index_fault(name_.c_str(), i, Lo, Hi);
    return static_cast<size_t>(i - Lo);
  }

  TableName name_;
  BlockStorage<T, (kSize + kBlock - 1) / kBlock, kBlock> storage_;
};

// A large two-index table with storage by rows of the first index.
template <class T, int Lo1, int Hi1, int Lo2, int Hi2>
class LazyFArray2 {
 public:
  static constexpr int kSize1 = Hi1 - Lo1 + 1;
  static constexpr int kSize2 = Hi2 - Lo2 + 1;

  constexpr explicit LazyFArray2(const char* name) : name_(name) {}

  T& operator()(int i, int j) { return storage_.take(row_index(i))[column(j)]; }
  const T& operator()(int i, int j) const {
    const T* row = storage_.find(row_index(i));
    const size_t at = column(j);
    return row != nullptr ? row[at] : kZero;
  }

  // Row i, entries Lo2..Hi2, as one view (its storage taken).
  std::span<T> row(int i) { return std::span<T>(storage_.take(row_index(i)), kSize2); }
  // Entries first..last of row i set to zero; a row never written is zero already and takes no
  // storage for it.
  void clear(int i, int first, int last) {
    const size_t r = row_index(i);
    for (int j = first; j <= last; ++j) column(j);
    if (storage_.find(r) == nullptr) return;
    for (int j = first; j <= last; ++j) (*this)(i, j) = T{};
  }
  const char* name() const { return name_.c_str(); }

 private:
  static constexpr T kZero{};
  size_t row_index(int i) const {
    if (i < Lo1 || i > Hi1) table_index_fault(name_.c_str(), i, Lo1, Hi1);
    return static_cast<size_t>(i - Lo1);
  }
  size_t column(int j) const {
    if (j < Lo2 || j > Hi2) table_index_fault(name_.c_str(), j, Lo2, Hi2);
    return static_cast<size_t>(j - Lo2);
  }

  TableName name_;
  BlockStorage<T, kSize1, kSize2> storage_;
};

// A large three-index table with storage by rows of the last index (the points of one section and
// thrust level, say).
template <class T, int Hi1, int Hi2, int Hi3>
class LazyFArray3 {
 public:
  constexpr explicit LazyFArray3(const char* name) : name_(name) {}

  T& operator()(int i, int j, int k) { return storage_.take(row_index(i, j))[point(k)]; }
  // Entries 1..Hi3 of (i, j) set to zero; never written, they are zero already and take no
  // storage for it.
  void clear(int i, int j) {
    const size_t r = row_index(i, j);
    if (storage_.find(r) == nullptr) return;
    T* row = storage_.take(r);
    for (int k = 0; k < Hi3; ++k) row[k] = T{};
  }
  const T& operator()(int i, int j, int k) const {
    const T* row = storage_.find(row_index(i, j));
    const size_t at = point(k);
    return row != nullptr ? row[at] : kZero;
  }
  const char* name() const { return name_.c_str(); }

 private:
  static constexpr T kZero{};
  size_t row_index(int i, int j) const {
    if (i < 1 || i > Hi1) table_index_fault(name_.c_str(), i, 1, Hi1);
    if (j < 1 || j > Hi2) table_index_fault(name_.c_str(), j, 1, Hi2);
    return static_cast<size_t>(i - 1) * Hi2 + static_cast<size_t>(j - 1);
  }
  size_t point(int k) const {
    if (k < 1 || k > Hi3) table_index_fault(name_.c_str(), k, 1, Hi3);
    return static_cast<size_t>(k - 1);
  }

  TableName name_;
  BlockStorage<T, static_cast<size_t>(Hi1) * Hi2, static_cast<size_t>(Hi3)> storage_;
};

}  // namespace tobrin
