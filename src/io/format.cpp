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
#include "io/format.hpp"

#include <string>
#include <variant>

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

class Statement {
 public:
  Statement(std::string_view format, std::span<const FValue> items)
      : format_(format), items_(items) {}

  std::vector<std::string> run(const std::vector<Node>& list) {
    run_list(list, 0);
    size_t restart = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].edit == Edit::Group) restart = i;
    }
    while (!stopped_ && next_ < items_.size()) {
      if (!took_item_) internal_error("items left over for an edit list without fields: " +
                                      std::string(format_));
      took_item_ = false;
      new_line();
      run_list(list, restart);
    }
    lines_.push_back(line_);
    return std::move(lines_);
  }

 private:
  void new_line() {
    lines_.push_back(line_);
    line_.clear();
  }

  void run_list(const std::vector<Node>& list, size_t from) {
    for (size_t i = from; i < list.size() && !stopped_; ++i) {
      const Node& node = list[i];
      for (int r = 0; r < node.repeat && !stopped_; ++r) run_node(node);
    }
  }

  void run_node(const Node& node) {
    switch (node.edit) {
      case Edit::Group:
        run_list(node.children, 0);
        return;
      case Edit::Literal:
        append_text(line_, node);
        return;
      case Edit::Space:
        line_.push_back(' ');
        return;
      case Edit::Slash:
        new_line();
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
    line_ += edit_item(node, items_[next_++]);
    took_item_ = true;
  }

  [[noreturn]] void mismatch() const {
    internal_error("item does not fit its edit descriptor: " + std::string(format_));
  }

  std::string edit_item(const Node& node, const FValue& item) const {
    if (node.edit == Edit::Int) {
      const std::int32_t* v = std::get_if<std::int32_t>(&item);
      if (v == nullptr) mismatch();
      return fmt_i(node.w, *v, node.d);
    }
    if (node.edit == Edit::Text) {
      const std::string_view* t = std::get_if<std::string_view>(&item);
      if (t == nullptr) mismatch();
      return fmt_a(*t, node.w);
    }
    const double* v = std::get_if<double>(&item);
    if (v == nullptr) mismatch();
    if (node.edit == Edit::Fixed) return fmt_f_scaled(node.w, node.d, *v, scale_);
    return fmt_e_exp(node.w, node.d, node.e, *v, scale_, node.edit == Edit::DExpo ? 'D' : 'E');
  }

  std::string_view format_;
  std::span<const FValue> items_;
  size_t next_ = 0;
  bool stopped_ = false;
  bool took_item_ = false;
  int scale_ = 0;
  std::string line_;
  std::vector<std::string> lines_;
};

}  // namespace

namespace edit_list {

void edit_list_fault(const char* what, std::string_view list) {
  internal_error("malformed edit list (" + std::string(what) + "): " + std::string(list));
}

}  // namespace edit_list

std::vector<std::string> format_lines(std::string_view format, std::span<const FValue> items) {
  const std::vector<Node> list = edit_list::parse_format(format);
  return Statement(format, items).run(list);
}

void write_fmt(TextUnit& unit, FormatString format, std::initializer_list<FValue> items) {
  write_fmt(unit, format, std::span<const FValue>(items.begin(), items.size()));
}

void write_fmt(TextUnit& unit, FormatString format, std::span<const FValue> items) {
  for (const std::string& l : format_lines(format.view(), items)) unit.line(l);
}

void write_plot_record(TextUnit& unit, std::initializer_list<FValue> items) {
  std::string record;
  for (const FValue& item : items) {
    if (const std::int32_t* i = std::get_if<std::int32_t>(&item)) {
      record += plot_int(*i);
    } else if (const double* v = std::get_if<double>(&item)) {
      record += plot_real(*v);
    } else {
      internal_error("a text item in a free-format record of the plot output file");
    }
  }
  unit.line(record);
}

}  // namespace tobrin
