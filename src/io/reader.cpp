// The free-format reader of the input data file and of the scratch files read back. One read walks
// its item list and takes one value (or one of the repetitions of an r*v value) per item, from the
// line it is on and from as many further lines as it needs; the line it ends on is left behind
// whole, so the next read starts on a new line.
//
// Separators: a comma, a slash or one or more blanks, with blanks around a comma belonging to it;
// a line end counts as a blank, outside a quoted text. So "1 , ,3" holds a null second value and
// "1<line end>,3" does not. A comma that opens a read (after blanks or blank lines) is a null value:
// an engineer who starts a record with a comma means to skip its first item.
//
// Values are refused rather than bent: an integer item takes only an optionally signed string of
// digits within 32 bits; a real item takes digits with an optional point and an optional exponent
// (E, D or a bare sign before the exponent digits, as a Fortran E field with a three-digit exponent
// writes it), never a spelling of infinity or NaN, and never a value beyond the range of a double;
// one too small for a double reads as zero. The semicolon is no separator. A quoted text must be
// closed before the end of the file. An r*v fills r items whatever their types ("3*0" zeroes an
// integer and two reals alike).
#include "io/reader.hpp"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "io/channel.hpp"
#include "shared/outcome.hpp"

namespace tobrin {

namespace {

// Longest piece of a value quoted in an error report; a longer one is cut and marked "...".
constexpr size_t kShownLength = 40;

// A tab, and a carriage return left inside a line, count as blanks.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
// The characters that end a value written without quotes.
bool ends_value(char c) { return is_blank(c) || c == ',' || c == '/'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_quote(char c) { return c == '\'' || c == '"'; }

// A value as an error report shows it: control characters as '?', cut after kShownLength.
std::string shown(std::string_view s) {
  std::string out = "'";
  for (char c : s.substr(0, kShownLength)) {
    auto u = static_cast<unsigned char>(c);
    out.push_back(u < 0x20 || u == 0x7f ? '?' : c);
  }
  if (s.size() > kShownLength) out += "...";
  return out + "'";
}

// One value of a read: null (nothing between its separators), quoted (the text between the
// quotes, doubled quotes undone) or bare (the characters up to the next separator, seen in the
// line it stands on, which stays read until the value has been stored).
struct Value {
  bool null = true;
  bool quoted = false;
  char quote = 0;
  std::string_view bare;
  std::string quoted_text;

  std::string_view text() const { return quoted ? std::string_view(quoted_text) : bare; }
  // As it stands in the file, for error reports.
  std::string written() const {
    return quoted ? quote + quoted_text + quote : std::string(bare);
  }
};

// The value of the next item, repeated `count` times; count 0 when a slash ends the read.
struct NextValue {
  std::int64_t count = 0;
  Value value;
};

// Where one read stands in its file: the line being read and the next character of it.
class Cursor {
 public:
  explicit Cursor(InputUnit& unit) : unit_(unit), line_(unit.line_buffer()) {}

  [[noreturn]] void fail(int item, const std::string& what) const {
    fail_at(unit_.line_number(), item, what);
  }

  // The next value or null for `item`, with its repeat count. `open_comma` is true while the
  // value before ended at blanks or a line end, so that a comma may still follow as part of its
  // separator; it is updated for the value read.
  NextValue next_value(int item, bool& open_comma) {
    char c = skip_blanks(item);
    if (c == ',' && open_comma) {
      ++pos_;
      c = skip_blanks(item);
    }
    open_comma = false;
    if (c == '/') return {};
    if (c == ',') {
      ++pos_;
      return {1, {}};
    }
    NextValue next{1, {}};
    size_t digits_end = pos_;
    while (digits_end < line_.size() && is_digit(line_[digits_end])) ++digits_end;
    if (digits_end > pos_ && digits_end < line_.size() && line_[digits_end] == '*') {
      next.count = repeat_count(item, digits_end);
      pos_ = digits_end + 1;
      if (at_line_end() || ends_value(line_[pos_])) {
        open_comma = end_of_value(item, next.value);
        return next;
      }
    }
    next.value.null = false;
    if (is_quote(line_[pos_])) {
      quoted(item, next.value);
    } else {
      next.value.bare = bare();
    }
    open_comma = end_of_value(item, next.value);
    return next;
  }

  // Moves on to the next line of the file: the end of the file and an unreadable line are fatal.
  void next_line(int item, const char* at_end_of_file) {
    InputUnit::Status status = unit_.next_line(line_);
    pos_ = 0;
    started_ = true;
    if (status == InputUnit::Status::End) fail_at(unit_.line_number() + 1, item, at_end_of_file);
    if (status == InputUnit::Status::Error) fail(item, "line cannot be read as text");
  }

 private:
  [[noreturn]] void fail_at(int line, int item, const std::string& what) const {
    fatal_input(unit_.label() + ", line " + std::to_string(line) + ", item " +
                std::to_string(item) + ": " + what);
  }

  bool at_line_end() const { return pos_ >= line_.size(); }

  // Skips blanks and line ends; returns the first other character, which stays unread.
  char skip_blanks(int item) {
    for (;;) {
      if (!started_ || at_line_end()) {
        next_line(item, "end of file");
      } else if (is_blank(line_[pos_])) {
        ++pos_;
      } else {
        return line_[pos_];
      }
    }
  }

  // The r of r*v, its digits from pos_ up to the '*' at `star`.
  std::int64_t repeat_count(int item, size_t star) const {
    std::int64_t count = 0;
    for (size_t i = pos_; i < star; ++i) {
      count = count * 10 + (line_[i] - '0');
      if (count > std::numeric_limits<std::int32_t>::max()) {
        fail(item, "repeat count out of range, found " + shown(written_from(pos_)));
      }
    }
    if (count == 0) fail(item, "repeat count must be at least 1, found " + shown(written_from(pos_)));
    return count;
  }

  // The characters from `start` up to the next separator or line end.
  std::string_view written_from(size_t start) const {
    size_t end = start;
    while (end < line_.size() && !ends_value(line_[end])) ++end;
    return std::string_view(line_).substr(start, end - start);
  }

  std::string_view bare() {
    const std::string_view text = written_from(pos_);
    pos_ += text.size();
    return text;
  }

  // A text in quotes, from its opening quote at pos_. It may go on over following lines; a line
  // end inside it adds nothing to it.
  void quoted(int item, Value& v) {
    char quote = line_[pos_++];
    v.quoted = true;
    v.quote = quote;
    for (;;) {
      if (at_line_end()) {
        next_line(item, "end of file inside a quoted text");
        continue;
      }
      char c = line_[pos_++];
      if (c == quote) {
        if (at_line_end() || line_[pos_] != quote) break;
        ++pos_;
      }
      v.quoted_text.push_back(c);
    }
  }

  // After a value: a comma right after it is its separator and is taken; a slash is left for the
  // next value to find. True when the value ended at a blank or a line end.
  bool end_of_value(int item, const Value& v) {
    if (at_line_end() || is_blank(line_[pos_])) return true;
    if (line_[pos_] == ',') {
      ++pos_;
      return false;
    }
    if (line_[pos_] == '/') return false;
    fail(item, "expected a separator after a quoted text, found " +
                   shown(v.written() + std::string(written_from(pos_))));
  }

  InputUnit& unit_;
  std::string& line_;  // the unit's line buffer, which keeps its length from read to read
  size_t pos_ = 0;
  bool started_ = false;
};

enum class Parsed { Ok, Bad, OutOfRange };

Parsed parse_integer(std::string_view s, std::int32_t& out) {
  size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  if (i == s.size()) return Parsed::Bad;
  std::int64_t magnitude = 0;
  for (; i < s.size(); ++i) {
    if (!is_digit(s[i])) return Parsed::Bad;
    magnitude = magnitude * 10 + (s[i] - '0');
    if (magnitude > std::int64_t{1} << 31) return Parsed::OutOfRange;
  }
  std::int64_t value = s[0] == '-' ? -magnitude : magnitude;
  if (value > std::numeric_limits<std::int32_t>::max()) return Parsed::OutOfRange;
  out = static_cast<std::int32_t>(value);
  return Parsed::Ok;
}

// The pieces of a real as written: sign, digits before and after the point, exponent.
struct RealParts {
  bool negative = false;
  // Spelled as from_chars reads it: no leading plus sign, an exponent only after E or e.
  bool direct = true;
  std::string_view whole, fraction;
  bool exponent_negative = false;
  std::string_view exponent;
};

size_t digits_at(std::string_view s, size_t i) {
  size_t j = i;
  while (j < s.size() && is_digit(s[j])) ++j;
  return j - i;
}

bool split_real(std::string_view s, RealParts& p) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    p.negative = s[i] == '-';
    p.direct = s[i] == '-';
    ++i;
  }
  p.whole = s.substr(i, digits_at(s, i));
  i += p.whole.size();
  if (i < s.size() && s[i] == '.') {
    ++i;
    p.fraction = s.substr(i, digits_at(s, i));
    i += p.fraction.size();
  }
  if (p.whole.empty() && p.fraction.empty()) return false;
  if (i == s.size()) return true;
  char letter = s[i];
  if (letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd') ++i;
  else if (letter != '+' && letter != '-') return false;
  if (letter != 'E' && letter != 'e') p.direct = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) p.exponent_negative = s[i++] == '-';
  p.exponent = s.substr(i, digits_at(s, i));
  return !p.exponent.empty() && i + p.exponent.size() == s.size();
}

// Decimal position of the leading digit (1 for 1 to 9.99, 0 for 0.1 to 0.999, ...), plus the
// exponent, saturated far beyond the range of a double. Only called for a nonzero value.
std::int64_t decimal_magnitude(const RealParts& p) {
  std::int64_t exponent = 0;
  for (char c : p.exponent) exponent = std::min<std::int64_t>(exponent * 10 + (c - '0'), 1'000'000);
  if (p.exponent_negative) exponent = -exponent;
  size_t lead = p.whole.find_first_not_of('0');
  if (lead != std::string_view::npos) return exponent + static_cast<std::int64_t>(p.whole.size() - lead);
  return exponent - static_cast<std::int64_t>(p.fraction.find_first_not_of('0'));
}

// The canonical spelling of a real for from_chars: sign, whole digits (0 when none), point and
// fraction when given, "e" and the exponent when given. Built on the stack when it fits, which
// every number of a deck or a scratch file does.
class Canonical {
 public:
  explicit Canonical(const RealParts& p) {
    if (p.negative) put("-");
    put(p.whole.empty() ? "0" : p.whole);
    if (!p.fraction.empty()) {
      put(".");
      put(p.fraction);
    }
    if (!p.exponent.empty()) {
      put(p.exponent_negative ? "e-" : "e");
      put(p.exponent);
    }
  }
  const char* begin() const { return long_.empty() ? short_ : long_.data(); }
  const char* end() const { return begin() + size_; }

 private:
  void put(std::string_view piece) {
    if (long_.empty() && size_ + piece.size() <= sizeof short_) {
      piece.copy(short_ + size_, piece.size());
    } else {
      if (long_.empty()) long_.assign(short_, size_);
      long_.append(piece);
    }
    size_ += piece.size();
  }

  char short_[64];
  size_t size_ = 0;
  std::string long_;
};

Parsed parse_real(std::string_view s, double& out) {
  RealParts p;
  if (!split_real(s, p)) return Parsed::Bad;
  double value = 0.0;
  std::from_chars_result r;
  bool whole = false;
  // from_chars reads a direct spelling as the same decimal number as the canonical one, so as the
  // same double.
  if (p.direct) {
    r = std::from_chars(s.data(), s.data() + s.size(), value);
    whole = r.ptr == s.data() + s.size();
  } else {
    const Canonical canonical(p);
    r = std::from_chars(canonical.begin(), canonical.end(), value);
    whole = r.ptr == canonical.end();
  }
  if (r.ec == std::errc::result_out_of_range) {
    if (decimal_magnitude(p) > 0) return Parsed::OutOfRange;
    value = p.negative ? -0.0 : 0.0;  // below the smallest double: zero
  } else if (r.ec != std::errc() || !whole) {
    return Parsed::Bad;
  }
  out = value;
  return Parsed::Ok;
}

// `kind` is the item's type as a report names it after "expected": "an integer", "a real number".
void check(Parsed r, std::string_view kind, const Value& v, int item, const Cursor& cursor) {
  if (r == Parsed::Bad) {
    cursor.fail(item, "expected " + std::string(kind) + ", found " + shown(v.written()));
  }
  if (r == Parsed::OutOfRange) {
    std::string_view noun = kind.substr(kind.find(' ') + 1);
    cursor.fail(item, std::string(noun) + " out of range, found " + shown(v.written()));
  }
}

void store(const ItemList::Item& it, const Value& v, int item, const Cursor& cursor) {
  switch (it.kind) {
    case ItemList::Kind::Integer: {
      auto* target = static_cast<std::int32_t*>(it.target);
      check(v.quoted ? Parsed::Bad : parse_integer(v.text(), *target), "an integer", v, item, cursor);
      break;
    }
    case ItemList::Kind::Real: {
      auto* target = static_cast<double*>(it.target);
      check(v.quoted ? Parsed::Bad : parse_real(v.text(), *target), "a real number", v, item, cursor);
      break;
    }
    case ItemList::Kind::Text:
      it.assign_text(it.target, v.text());
      break;
  }
}

}  // namespace

void Reader::read_list(const ItemList& items) {
  Cursor cursor(unit_);
  if (items.empty()) {
    cursor.next_line(1, "end of file");  // a read of no items passes over one line
    return;
  }
  bool open_comma = false;
  NextValue current;
  for (size_t k = 0; k < items.size(); ++k) {
    int item = static_cast<int>(k) + 1;
    if (current.count == 0) {
      current = cursor.next_value(item, open_comma);
      if (current.count == 0) return;  // a slash: the remaining items keep their values
    }
    --current.count;
    if (!current.value.null) store(items.items()[k], current.value, item, cursor);
  }
}

std::string Reader::read_line(int length) {
  std::string line;
  InputUnit::Status status = unit_.next_line(line);
  if (status == InputUnit::Status::End) {
    fatal_input(unit_.label() + ", line " + std::to_string(unit_.line_number() + 1) +
                ": end of file");
  }
  if (status == InputUnit::Status::Error) {
    fatal_input(unit_.label() + ", line " + std::to_string(unit_.line_number()) +
                ": line cannot be read as text");
  }
  line.resize(static_cast<size_t>(length), ' ');
  return line;
}

}  // namespace tobrin
