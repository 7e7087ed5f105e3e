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
// A statement costs no storage of its own: the tree is an array of nodes (a group's nodes follow
// it) whose texts are views of the edit list, parsed once per unit and list, and the fields are
// appended straight to the unit's line, whose buffer keeps its length from line to line.
#include "io/format.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "io/channel.hpp"
#include "shared/outcome.hpp"

namespace tobrin {
namespace {

enum class Edit : unsigned char { Group, Int, Fixed, Expo, DExpo, Text, Space, Literal, Slash, Scale };

// One node of the tree. Every field is set when the node is added.
struct Node {
  Edit edit;
  int repeat;
  int w;  // field width; -1 for A without a width
  int d;  // decimals (F, E, D), minimum digits (I), scale factor (P)
  int e;  // exponent digits of Ew.dEe; 0 when not given
  // A literal as written between its quotes, in which a doubled quote stands for one.
  std::string_view text;
  char quote;
  int end;  // a group: the index one past its last node
};

// The edit lists of the report have at most a few dozen nodes.
constexpr int kMaxNodes = 128;

struct EditList {
  Node nodes[kMaxNodes];  // left without values: only the first `count` are ever read
  int count = 0;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

class Parser {
 public:
  Parser(std::string_view format, EditList& list) : s_(format), list_(list) {}

  void parse() {
    parse_list();
    if (more()) fail("unbalanced parenthesis");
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
  char peek() { return more() ? upper(s_[pos_]) : '\0'; }
  bool digit_next() { return more() && is_digit(s_[pos_]); }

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

  Node& add() {
    if (list_.count == kMaxNodes) fail("too many fields");
    Node& node = list_.nodes[list_.count++];
    node = Node{Edit::Literal, 1, -1, 0, 0, {}, 0, 0};
    return node;
  }

  void parse_list() {
    while (more() && peek() != ')') {
      if (peek() == ',') {
        ++pos_;
        continue;
      }
      parse_item();
    }
  }

  void parse_item() {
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
    Node& node = add();
    node.repeat = count < 0 ? 1 : count;
    switch (c) {
      case '(': {
        node.edit = Edit::Group;
        parse_list();
        if (peek() != ')') fail("group not closed");
        ++pos_;
        node.end = list_.count;
        return;
      }
      case '\'':
      case '"':
        if (count >= 0) fail("repeat count before a text");
        node.quote = c;
        node.text = quoted(c);
        return;
      case 'X':
        node.edit = Edit::Space;
        return;
      case '/':
        node.edit = Edit::Slash;
        return;
      case 'P':
        if (count < 0) fail("scale factor without a value");
        node.edit = Edit::Scale;
        node.repeat = 1;
        node.d = sign * count;
        return;
      default:
        parse_data(c, node);
    }
  }

  // The text up to the closing quote, as written.
  std::string_view quoted(char quote) {
    const size_t start = pos_;
    for (;;) {
      if (pos_ >= s_.size()) fail("text not closed");
      if (s_[pos_++] != quote) continue;
      if (pos_ < s_.size() && s_[pos_] == quote) {
        ++pos_;
        continue;
      }
      return s_.substr(start, pos_ - 1 - start);
    }
  }

  void parse_data(char c, Node& node) {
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
  }

  std::string_view s_;
  EditList& list_;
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
  Statement(std::string_view format, std::span<const Node> list, std::span<const FValue> items,
            LineSink sink)
      : format_(format), list_(list), items_(items), sink_(sink) {}

  void run() {
    const int count = static_cast<int>(list_.size());
    run_nodes(0, count);
    int restart = 0;
    for (int i = 0; i < count; i = after(i)) {
      if (list_[static_cast<size_t>(i)].edit == Edit::Group) restart = i;
    }
    while (!stopped_ && next_ < items_.size()) {
      if (!took_item_) internal_error("items left over for an edit list without fields: " +
                                      std::string(format_));
      took_item_ = false;
      sink_.new_line();
      run_nodes(restart, count);
    }
  }

 private:
  // The index of the node that follows node i and the nodes of its group.
  int after(int i) const {
    const Node& node = list_[static_cast<size_t>(i)];
    return node.edit == Edit::Group ? node.end : i + 1;
  }

  void run_nodes(int from, int to) {
    for (int i = from; i < to && !stopped_; i = after(i)) {
      const Node& node = list_[static_cast<size_t>(i)];
      for (int r = 0; r < node.repeat && !stopped_; ++r) run_node(i);
    }
  }

  void run_node(int i) {
    const Node& node = list_[static_cast<size_t>(i)];
    std::string& out = sink_.line;
    switch (node.edit) {
      case Edit::Group:
        run_nodes(i + 1, node.end);
        return;
      case Edit::Literal:
        put_literal(out, node);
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

  static void put_literal(std::string& out, const Node& node) {
    const std::string_view t = node.text;
    for (size_t from = 0;;) {
      const size_t quote = t.find(node.quote, from);
      if (quote == std::string_view::npos) {
        out.append(t.substr(from));
        return;
      }
      out.append(t.substr(from, quote + 1 - from));  // the first of a doubled quote
      from = quote + 2;
    }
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
  std::span<const Node> list_;
  std::span<const FValue> items_;
  LineSink sink_;
  size_t next_ = 0;
  bool stopped_ = false;
  bool took_item_ = false;
  int scale_ = 0;
};

// The nodes of an edit list: its first `count`.
std::span<const Node> nodes_of(const EditList& list) {
  return std::span<const Node>(list.nodes, static_cast<size_t>(list.count));
}

}  // namespace

// The edit lists of one unit, each parsed once: a table of entries found by a hash of the list's
// text and compared in full, so that two lists of the same text share one entry whatever their
// storage. Entries are taken as lists are first met, up to a bound beyond which lists are parsed
// at every statement (the report has a few hundred lists in all).
class EditListCache {
 public:
  // The parsed list of `format`, parsed now when it is met for the first time.
  std::span<const Node> find(std::string_view format) {
    const std::uint64_t hash = hash_of(format);
    size_t i = hash & (kSlots - 1);
    for (; slots_[i] != nullptr; i = (i + 1) & (kSlots - 1)) {
      const Entry& entry = *slots_[i];
      if (entry.hash == hash && entry.text == format) return entry.nodes;
    }
    if (entries_ == kMaxEntries) return {};
    auto entry = std::make_unique<Entry>();
    entry->hash = hash;
    entry->text = format;
    // Parsed from the entry's own copy of the text, which its nodes' literals view.
    EditList list;
    Parser(inner_list(entry->text), list).parse();
    entry->nodes.assign(list.nodes, list.nodes + list.count);
    slots_[i] = std::move(entry);
    ++entries_;
    return slots_[i]->nodes;
  }

 private:
  static constexpr size_t kSlots = 1024;
  static constexpr size_t kMaxEntries = kSlots / 2;

  struct Entry {
    std::uint64_t hash = 0;
    std::string text;
    std::vector<Node> nodes;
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
  EditList list;
  Parser(inner_list(format), list).parse();
  std::string line;
  std::vector<std::string> lines;
  Statement(format, nodes_of(list), items, LineSink{line, &lines}).run();
  lines.push_back(line);
  return lines;
}

void write_fmt(TextUnit& unit, std::string_view format, std::initializer_list<FValue> items) {
  write_fmt(unit, format, std::span<const FValue>(items.begin(), items.size()));
}

namespace {

void write_statement(TextUnit& unit, std::string_view format, std::span<const Node> nodes,
                     std::span<const FValue> items) {
  unit.write_lines([&](std::string& text) { Statement(format, nodes, items, LineSink{text}).run(); });
}

}  // namespace

void write_fmt(TextUnit& unit, std::string_view format, std::span<const FValue> items) {
  if (!unit.edit_lists()) unit.edit_lists() = std::make_shared<EditListCache>();
  const std::span<const Node> nodes = unit.edit_lists()->find(format);
  if (nodes.data() != nullptr) return write_statement(unit, format, nodes, items);
  EditList list;  // the table is full: parsed for this statement alone
  Parser(inner_list(format), list).parse();
  write_statement(unit, format, nodes_of(list), items);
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
