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

#include <cctype>
#include <string>
#include <variant>

#include "io/channel.hpp"
#include "shared/outcome.hpp"

namespace tobrin {
namespace {

enum class Edit { Group, Int, Fixed, Expo, DExpo, Text, Space, Literal, Slash, Scale };

struct Node {
  Edit edit = Edit::Literal;
  int repeat = 1;
  int w = -1;  // field width; -1 for A without a width
  int d = 0;   // decimals (F, E, D), minimum digits (I), scale factor (P)
  int e = 0;   // exponent digits of Ew.dEe; 0 when not given
  std::string text;
  std::vector<Node> children;
};

class Parser {
 public:
  explicit Parser(std::string_view format) : s_(format) {}

  std::vector<Node> parse() {
    std::vector<Node> list = parse_list();
    if (more()) fail("unbalanced parenthesis");
    return list;
  }

 private:
  [[noreturn]] void fail(const char* what) const {
    internal_error("malformed edit list (" + std::string(what) + "): " + std::string(s_));
  }
  void skip_blanks() {
    while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
  }
  bool more() {
    skip_blanks();
    return pos_ < s_.size();
  }
  char peek() { return more() ? static_cast<char>(std::toupper(static_cast<unsigned char>(s_[pos_]))) : '\0'; }
  bool digit_next() { return more() && std::isdigit(static_cast<unsigned char>(s_[pos_])); }

  // An unsigned number, or -1 when none stands here.
  int number() {
    if (!digit_next()) return -1;
    int n = 0;
    while (digit_next()) {
      n = n * 10 + (s_[pos_++] - '0');
      if (n > 100000) fail("number too large");
    }
    return n;
  }
  int required_number() {
    int n = number();
    if (n < 0) fail("width or digits missing");
    return n;
  }

  std::vector<Node> parse_list() {
    std::vector<Node> list;
    while (more() && peek() != ')') {
      if (peek() == ',') {
        ++pos_;
        continue;
      }
      list.push_back(parse_item());
    }
    return list;
  }

  Node parse_item() {
    int sign = 1;
    if (peek() == '-' || peek() == '+') {
      sign = peek() == '-' ? -1 : 1;
      ++pos_;
      if (!digit_next()) fail("sign without a scale factor");
    }
    const int count = number();
    const char c = peek();
    if (sign < 0 && c != 'P') fail("negative repeat count");
    if (count == 0 && c != 'P') fail("zero repeat count");
    ++pos_;
    Node node;
    node.repeat = count < 0 ? 1 : count;
    switch (c) {
      case '(':
        node.edit = Edit::Group;
        node.children = parse_list();
        if (peek() != ')') fail("group not closed");
        ++pos_;
        return node;
      case '\'':
      case '"':
        if (count >= 0) fail("repeat count before a text");
        node.text = quoted(c);
        return node;
      case 'X':
        node.edit = Edit::Space;
        return node;
      case '/':
        node.edit = Edit::Slash;
        return node;
      case 'P':
        if (count < 0) fail("scale factor without a value");
        node.edit = Edit::Scale;
        node.repeat = 1;
        node.d = sign * count;
        return node;
      default:
        return parse_data(c, node);
    }
  }

  std::string quoted(char quote) {
    std::string text;
    for (;;) {
      if (pos_ >= s_.size()) fail("text not closed");
      char ch = s_[pos_++];
      if (ch == quote) {
        if (pos_ < s_.size() && s_[pos_] == quote) {
          text.push_back(quote);
          ++pos_;
          continue;
        }
        return text;
      }
      text.push_back(ch);
    }
  }

  Node parse_data(char c, Node node) {
    switch (c) {
      case 'I':
        node.edit = Edit::Int;
        node.w = required_number();
        node.d = 1;
        if (peek() == '.') {
          ++pos_;
          node.d = required_number();
        }
        break;
      case 'F':
      case 'E':
      case 'D':
        node.edit = c == 'F' ? Edit::Fixed : c == 'E' ? Edit::Expo : Edit::DExpo;
        node.w = required_number();
        if (peek() != '.') fail("decimals missing");
        ++pos_;
        node.d = required_number();
        if (c == 'E' && peek() == 'E') {
          ++pos_;
          node.e = required_number();
        }
        break;
      case 'A':
        node.edit = Edit::Text;
        node.w = number();
        break;
      default:
        fail("unknown edit descriptor");
    }
    if (node.w == 0) fail("zero width");
    return node;
  }

  std::string_view s_;
  size_t pos_ = 0;
};

// The list without its outer parentheses, when it has them.
std::string_view inner_list(std::string_view format) {
  size_t first = format.find_first_not_of(' ');
  size_t last = format.find_last_not_of(' ');
  if (first == std::string_view::npos || format[first] != '(' || format[last] != ')') return format;
  int depth = 0;
  bool quoted = false;
  char quote = 0;
  for (size_t i = first; i <= last; ++i) {
    char ch = format[i];
    if (quoted) {
      if (ch == quote) quoted = false;  // a doubled quote reopens at once: depth is unaffected
      continue;
    }
    if (ch == '\'' || ch == '"') {
      quoted = true;
      quote = ch;
    } else if (ch == '(') {
      ++depth;
    } else if (ch == ')' && --depth == 0 && i != last) {
      return format;  // the first parenthesis closes before the end: not an outer pair
    }
  }
  return format.substr(first + 1, last - first - 1);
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
        line_ += node.text;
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

std::vector<std::string> format_lines(std::string_view format, std::span<const FValue> items) {
  std::vector<Node> list = Parser(inner_list(format)).parse();
  return Statement(format, items).run(list);
}

void write_fmt(TextUnit& unit, std::string_view format, std::initializer_list<FValue> items) {
  write_fmt(unit, format, std::span<const FValue>(items.begin(), items.size()));
}

void write_fmt(TextUnit& unit, std::string_view format, std::span<const FValue> items) {
  for (const std::string& l : format_lines(format, items)) unit.line(l);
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
