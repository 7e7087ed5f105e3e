// The edit-list parser of the field formatter: an edit list such as
// "(6X,'NUMBER OF INCREMENTS',I10)" parsed into a tree of fields and groups. It is constexpr, so
// that a format string of the report can be checked when the program is compiled (FormatString
// in io/format.hpp) by the same parser that the formatter runs. A text field keeps its characters
// as they stand in the list, a doubled quote still doubled (the formatter writes it once). A
// malformed list calls edit_list_fault, which no constant expression can call: a literal that the
// parser refuses does not compile, and at run time it is an internal error.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace tobrin::edit_list {

// Ends the run with the internal error of a malformed edit list: `what` is wrong in `list`.
[[noreturn]] void edit_list_fault(const char* what, std::string_view list);

enum class Edit { Group, Int, Fixed, Expo, DExpo, Text, Space, Literal, Slash, Scale };

struct Node {
  Edit edit = Edit::Literal;
  int repeat = 1;
  int w = -1;  // field width; -1 for A without a width
  int d = 0;   // decimals (F, E, D), minimum digits (I), scale factor (P)
  int e = 0;   // exponent digits of Ew.dEe; 0 when not given
  std::string_view text;  // a text as it stands between its quotes
  char quote = 0;         // its quote, doubled within it for one quote of the text
  std::vector<Node> children;
};

// The ASCII case and digit tests of the parser, usable in constant expressions.
constexpr char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

class Parser {
 public:
  constexpr explicit Parser(std::string_view format) : s_(format) {}

  constexpr std::vector<Node> parse() {
    std::vector<Node> list = parse_list();
    if (more()) fail("unbalanced parenthesis");
    return list;
  }

 private:
  // Never returns at run time (edit_list_fault ends the run); in a constant expression the call
  // itself is what stops the evaluation. `what` is never null: the test only keeps the function
  // one that a constant expression may call.
  constexpr void fail(const char* what) const {
    if (what != nullptr) edit_list_fault(what, s_);
  }
  constexpr void skip_blanks() {
    while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
  }
  constexpr bool more() {
    skip_blanks();
    return pos_ < s_.size();
  }
  constexpr char peek() { return more() ? upper(s_[pos_]) : '\0'; }
  constexpr bool digit_next() { return more() && is_digit(s_[pos_]); }

  // An unsigned number, or -1 when none stands here.
  constexpr int number() {
    if (!digit_next()) return -1;
    int n = 0;
    while (digit_next()) {
      n = n * 10 + (s_[pos_++] - '0');
      if (n > 100000) fail("number too large");
    }
    return n;
  }
  constexpr int required_number() {
    int n = number();
    if (n < 0) fail("width or digits missing");
    return n;
  }

  constexpr std::vector<Node> parse_list() {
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

  constexpr Node parse_item() {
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
        node.quote = c;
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

  // The characters of a text up to its closing quote, as they stand.
  constexpr std::string_view quoted(char quote) {
    const std::size_t first = pos_;
    for (;;) {
      if (pos_ >= s_.size()) fail("text not closed");
      char ch = s_[pos_++];
      if (ch == quote) {
        if (pos_ < s_.size() && s_[pos_] == quote) {
          ++pos_;
          continue;
        }
        return s_.substr(first, pos_ - 1 - first);
      }
    }
  }

  constexpr Node parse_data(char c, Node node) {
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
  std::size_t pos_ = 0;
};

// The list without its outer parentheses, when it has them.
constexpr std::string_view inner_list(std::string_view format) {
  std::size_t first = format.find_first_not_of(' ');
  std::size_t last = format.find_last_not_of(' ');
  if (first == std::string_view::npos || format[first] != '(' || format[last] != ')') return format;
  int depth = 0;
  bool quoted = false;
  char quote = 0;
  for (std::size_t i = first; i <= last; ++i) {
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

// Parses a whole format string, with or without its outer parentheses.
constexpr std::vector<Node> parse_format(std::string_view format) {
  return Parser(inner_list(format)).parse();
}

}  // namespace tobrin::edit_list
