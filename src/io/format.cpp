// The statement interpreter of the report: an edit list such as "(6X,'NUMBER OF INCREMENTS',I10)"
// is parsed into a tree of fields and groups and run over the items as a Fortran formatted WRITE
// runs: items are taken by the data fields left to right, "/" ends a line, output stops at the
// first data field for which no item is left, and when the items outlast the list a new line is
// started and the list is taken up again from its last top-level group (with that group's repeat
// count), or from its beginning when it has no group.
//
// A scale factor kP stays in force for the rest of the statement, reversion included: it shifts
// the point of every later E and D field and multiplies the value of every later F field by 10 to
// the k, as the report's layouts were written for. nX always writes n blanks, at the end of a line
// too, so that the trailing blanks of a report line fall out of its fields.
//
// A statement costs no storage of its own: each unit parses an edit list once and keeps its tree,
// whose texts are views of the unit's copy of the list, and the fields are appended straight to
// the unit's line, whose buffer keeps its length from line to line.
#include "io/format.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "io/channel.hpp"
#include "io/edit_list.hpp"
#include "shared/outcome.hpp"

namespace tobrin {
namespace {

using edit_list::Edit;
using edit_list::Node;

// A text field as it is written: a doubled quote once.
void append_text(std::string& line, const Node& node) {
  const std::string_view t = node.text;
  for (std::size_t i = 0; i < t.size(); ++i) {
    line.push_back(t[i]);
    if (t[i] == node.quote && i + 1 < t.size() && t[i + 1] == node.quote) ++i;
  }
}

// Where the lines of a statement go: appended to one text with a line end between them, or, for
// format_lines, one string per line.
struct LineSink {
  std::string& line;
  std::vector<std::string>* lines = nullptr;

  void new_line() {
    if (lines == nullptr) {
      line.push_back('\n');
      return;
    }
    lines->push_back(line);
    line.clear();
  }
};

class Statement {
 public:
  Statement(std::string_view format, std::span<const FValue> items, LineSink sink)
      : format_(format), items_(items), sink_(sink) {}

  void run(const std::vector<Node>& list) {
    run_list(list, 0);
    size_t restart = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].edit == Edit::Group) restart = i;
    }
    while (!stopped_ && next_ < items_.size()) {
      if (!took_item_) internal_error("items left over for an edit list without fields: " +
                                      std::string(format_));
      took_item_ = false;
      sink_.new_line();
      run_list(list, restart);
    }
  }

 private:
  void run_list(const std::vector<Node>& list, size_t from) {
    for (size_t i = from; i < list.size() && !stopped_; ++i) {
      const Node& node = list[i];
      for (int r = 0; r < node.repeat && !stopped_; ++r) run_node(node);
    }
  }

  void run_node(const Node& node) {
    std::string& out = sink_.line;
    switch (node.edit) {
      case Edit::Group:
        run_list(node.children, 0);
        return;
      case Edit::Literal:
        append_text(out, node);
        return;
      case Edit::Space:
        out.push_back(' ');
        return;
      case Edit::Slash:
        sink_.new_line();
        return;
      case Edit::Scale:
        scale_ = node.d;
        return;
      default:
        break;
    }
    if (next_ >= items_.size()) {
      stopped_ = true;
      return;
    }
    edit_item(out, node, items_[next_++]);
    took_item_ = true;
  }

  [[noreturn]] void mismatch() const {
    internal_error("item does not fit its edit descriptor: " + std::string(format_));
  }

  void edit_item(std::string& out, const Node& node, const FValue& item) const {
    if (node.edit == Edit::Int) {
      const std::int32_t* v = std::get_if<std::int32_t>(&item);
      if (v == nullptr) mismatch();
      return append_i(out, node.w, *v, node.d);
    }
    if (node.edit == Edit::Text) {
      const std::string_view* t = std::get_if<std::string_view>(&item);
      if (t == nullptr) mismatch();
      return append_a(out, *t, node.w);
    }
    const double* v = std::get_if<double>(&item);
    if (v == nullptr) mismatch();
    if (node.edit == Edit::Fixed) return append_f(out, node.w, node.d, *v, scale_);
    append_e(out, node.w, node.d, node.e, *v, scale_, node.edit == Edit::DExpo ? 'D' : 'E');
  }

  std::string_view format_;
  std::span<const FValue> items_;
  LineSink sink_;
  size_t next_ = 0;
  bool stopped_ = false;
  bool took_item_ = false;
  int scale_ = 0;
};

}  // namespace

namespace edit_list {

void edit_list_fault(const char* what, std::string_view list) {
  internal_error("malformed edit list (" + std::string(what) + "): " + std::string(list));
}

}  // namespace edit_list

// The edit lists of one unit, each parsed once: a table of entries found by a hash of the list's
// text and compared in full, so that two lists of the same text share one entry whatever their
// storage. Entries are taken as lists are first met, up to a bound beyond which lists are parsed
// at every statement (the report has a few hundred lists in all).
class EditListCache {
 public:
  // The parsed list of `format`, parsed now when it is met for the first time; null when the
  // table is full.
  const std::vector<Node>* find(std::string_view format) {
    const std::uint64_t hash = hash_of(format);
    size_t i = hash & (kSlots - 1);
    for (; slots_[i] != nullptr; i = (i + 1) & (kSlots - 1)) {
      const Entry& entry = *slots_[i];
      if (entry.hash == hash && entry.text == format) return &entry.list;
    }
    if (entries_ == kMaxEntries) return nullptr;
    auto entry = std::make_unique<Entry>();
    entry->hash = hash;
    entry->text = format;
    // Parsed from the entry's own copy of the text, which the texts of its nodes view.
    entry->list = edit_list::parse_format(entry->text);
    slots_[i] = std::move(entry);
    ++entries_;
    return &slots_[i]->list;
  }

 private:
  static constexpr size_t kSlots = 1024;
  static constexpr size_t kMaxEntries = kSlots / 2;

  struct Entry {
    std::uint64_t hash = 0;
    std::string text;
    std::vector<Node> list;
  };

  // FNV-1a.
  static std::uint64_t hash_of(std::string_view s) {
    std::uint64_t h = 14695981039346656037ULL;
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return h;
  }

  std::vector<std::unique_ptr<Entry>> slots_ = std::vector<std::unique_ptr<Entry>>(kSlots);
  size_t entries_ = 0;
};

std::vector<std::string> format_lines(std::string_view format, std::span<const FValue> items) {
  const std::vector<Node> list = edit_list::parse_format(format);
  std::string line;
  std::vector<std::string> lines;
  Statement(format, items, LineSink{line, &lines}).run(list);
  lines.push_back(line);
  return lines;
}

void write_fmt(TextUnit& unit, FormatString format, std::initializer_list<FValue> items) {
  write_fmt(unit, format, std::span<const FValue>(items.begin(), items.size()));
}

void write_fmt(TextUnit& unit, FormatString format, std::span<const FValue> items) {
  const std::string_view text = format.view();
  if (!unit.edit_lists()) unit.edit_lists() = std::make_shared<EditListCache>();
  const std::vector<Node>* cached = unit.edit_lists()->find(text);
  std::vector<Node> parsed;
  if (cached == nullptr) parsed = edit_list::parse_format(text);  // the table is full
  const std::vector<Node>& list = cached != nullptr ? *cached : parsed;
  unit.write_lines([&](std::string& line) { Statement(text, items, LineSink{line}).run(list); });
}

void write_plot_record(TextUnit& unit, std::initializer_list<FValue> items) {
  unit.write_lines([&](std::string& record) {
    for (const FValue& item : items) {
      if (const std::int32_t* i = std::get_if<std::int32_t>(&item)) {
        append_i(record, 12, *i, 1);
      } else if (const double* v = std::get_if<double>(&item)) {
        append_plot_real(record, *v);
      } else {
        internal_error("a text item in a free-format record of the plot output file");
      }
    }
  });
}

}  // namespace tobrin
