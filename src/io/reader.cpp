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

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <system_error>

#include "io/channel.hpp"
#include "io/edit_fields.hpp"
#include "io/edit_list.hpp"
#include "shared/outcome.hpp"

namespace tobrin {

namespace {

// Longest piece of a value quoted in an error report; a longer one is cut and marked "...".
constexpr size_t kShownLength = 40;

// A tab, and a carriage return left inside a line, count as blanks.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
// The characters that end a value written without quotes: the blanks, the comma and the slash.
constexpr std::array<bool, 256> kEndsValue = [] {
  std::array<bool, 256> ends{};
  for (char c : {' ', '\t', '\r', ',', '/'}) ends[static_cast<unsigned char>(c)] = true;
  return ends;
}();
bool ends_value(char c) { return kEndsValue[static_cast<unsigned char>(c)]; }
using edit_list::is_digit;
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

// The run of digits at `p`, up to the first character that is not a digit: their value is added
// to w (w times ten for each digit, plus the digit), which wraps past 19 digits. Returns where the
// run ends.
const char* digit_run(const char* p, std::uint64_t& w) {
  for (;;) {
    const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (digit > 9) return p;
    w = w * 10 + digit;
    ++p;
  }
}

// The common real, read in one pass from `p` up to the first character that cannot continue it:
// at most 19 digits (leading zeros counted) that make an integer w up to 2^53, and a decimal
// exponent q (the exponent written, less the digits after the point) with |q| <= 22. Then w and
// 10^|q| are doubles exactly, and their product or quotient, which the machine rounds correctly,
// is the correctly rounded value of the decimal number: the double that from_chars gives.
// Returns where the real ends; null for anything else, which the full reading takes. The text
// from `p` goes on at least to a character that cannot continue a real: the separator after a
// value, or the NUL after the characters of the line buffer, so that nothing is read past it and
// no bound needs checking.
const char* scan_real(const char* p, double& out) {
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  const char* const first = p;
  std::uint64_t w = 0;
  // A single digit before the point, as most reals have it, is taken at once. More than 19
  // digits, where w wraps, are refused.
  if (is_digit(*p) && !is_digit(p[1])) {
    w = static_cast<std::uint64_t>(*p++ - '0');
  } else {
    p = digit_run(p, w);
  }
  std::ptrdiff_t count = p - first;
  int q = 0;
  if (*p == '.') {
    const char* const fraction = ++p;
    p = digit_run(p, w);
    count += p - fraction;
    q = -static_cast<int>(p - fraction);
  }
  if (count == 0 || count > 19) return nullptr;
  const char letter = *p;
  if (letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd' || letter == '+' ||
      letter == '-') {
    // The exponent: after E, e, D or d, with an optional sign, or after a bare sign; at most four
    // digits.
    if (letter != '+' && letter != '-') ++p;
    bool exponent_negative = false;
    if (*p == '+' || *p == '-') exponent_negative = *p++ == '-';
    int exponent = 0;
    if (is_digit(p[0]) && is_digit(p[1]) && !is_digit(p[2])) {  // two digits, as files hold them
      exponent = (p[0] - '0') * 10 + (p[1] - '0');
      p += 2;
    } else {
      const char* const digits = p;
      while (is_digit(*p) && p - digits < 4) exponent = exponent * 10 + (*p++ - '0');
      if (p == digits || is_digit(*p)) return nullptr;
    }
    q += exponent_negative ? -exponent : exponent;
  }
  if (w > (std::uint64_t{1} << 53) || q < -22 || q > 22) return nullptr;
  double value = static_cast<double>(w);
  value = q < 0 ? value / field_arithmetic::kExactPowersOfTen[-q] : value * field_arithmetic::kExactPowersOfTen[q];
  out = negative ? -value : value;
  return p;
}

// An integer of at most nine digits, which 32 bits hold whatever its sign, read from `p` up to
// the first character that is not a digit (which the text has, as for scan_real); null for
// anything else.
const char* scan_integer(const char* p, std::int32_t& out) {
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  const char* const digits = p;
  std::int32_t magnitude = 0;
  while (is_digit(*p) && p - digits < 9) magnitude = magnitude * 10 + (*p++ - '0');
  if (p == digits || is_digit(*p)) return nullptr;
  out = negative ? -magnitude : magnitude;
  return p;
}

// One value of a read: null (nothing between its separators), quoted (the text between the
// quotes, doubled quotes undone, held by the cursor) or bare (the characters up to the next
// separator, seen in the line it stands on). Either stays where it is until the value has been
// stored: the next value is read only after that.
struct Value {
  bool null = true;
  bool quoted = false;
  char quote = 0;
  std::string_view text;

  // As it stands in the file, for error reports.
  std::string written() const {
    return quoted ? quote + std::string(text) + quote : std::string(text);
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
      // The digits up to digits_end do not end a value: the search for its end starts there.
      next.value.text = bare(std::max(digits_end, pos_));
    }
    open_comma = end_of_value(item, next.value);
    return next;
  }

  // The values of the first items while each is a plain number on the line in hand (blanks before
  // it) followed by blanks, the last one taken also when a comma, a slash or the line end follows
  // it: stored into the items' variables, as next_value and the full reading would store them.
  // After the last: a blank or the line end leaves a comma free to follow; a comma is its
  // separator and is taken; a slash is left for the next value to find. Returns how many items
  // were stored; next_value takes what stops it (a value on a later line, a null, a repeat, a
  // text, a number those readings refuse or read the long way).
  size_t plain_numbers(std::span<const ItemList::Item> items, bool& open_comma) {
    if (!started_) next_line(1, "end of file");  // as skip_blanks starts a read
    const char* const begin = line_.data();
    const char* const last = begin + line_.size();
    const char* p = begin + pos_;
    size_t k = 0;
    for (; k < items.size(); ++k) {
      const ItemList::Item& it = items[k];
      while (is_blank(*p)) ++p;  // the line buffer ends in a NUL, which is no blank
      if (p == last) break;
      const char* stop = nullptr;
      if (it.kind == ItemList::Kind::Real) {
        double real = 0;
        stop = scan_real(p, real);
        if (stop == nullptr || (stop < last && !ends_value(*stop))) break;
        *static_cast<double*>(it.target) = real;
      } else if (it.kind == ItemList::Kind::Integer) {
        std::int32_t integer = 0;
        stop = scan_integer(p, integer);
        if (stop == nullptr || (stop < last && !ends_value(*stop))) break;
        *static_cast<std::int32_t*>(it.target) = integer;
      } else {
        break;
      }
      p = stop;
      open_comma = true;
      if (stop == last || !is_blank(*stop)) {
        // A comma is the value's separator and is taken; a slash is left for the next value.
        open_comma = stop == last;
        if (stop < last && *stop == ',') ++p;
        ++k;
        break;
      }
    }
    pos_ = static_cast<size_t>(p - begin);
    return k;
  }

  // Moves on to the next line of the file: the end of the file and an unreadable line are fatal.
  void next_line(int item, const char* at_end_of_file) {
    InputUnit::Status status = unit_.next_line(line_);
    pos_ = 0;
    started_ = true;
    if (status == InputUnit::Status::End) fail_at(unit_.line_number() + 1, item, at_end_of_file);
    if (status != InputUnit::Status::Ok) fail(item, refused_line(status));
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

  // The characters from `start` up to the next separator or line end, which lies at or after
  // `from`.
  std::string_view written_from(size_t start, size_t from = 0) const {
    const char* const begin = line_.data();
    const char* const last = begin + line_.size();
    const char* end = begin + std::max(start, from);
    while (end < last && !ends_value(*end)) ++end;
    return std::string_view(begin + start, static_cast<size_t>(end - (begin + start)));
  }

  std::string_view bare(size_t from) {
    const std::string_view text = written_from(pos_, from);
    pos_ += text.size();
    return text;
  }

  // A text in quotes, from its opening quote at pos_. It may go on over following lines; a line
  // end inside it adds nothing to it.
  void quoted(int item, Value& v) {
    char quote = line_[pos_++];
    v.quoted = true;
    v.quote = quote;
    quoted_text_.clear();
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
      quoted_text_.push_back(c);
    }
    v.text = quoted_text_;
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
  std::string quoted_text_;  // the text of the last quoted value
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
  // A bare value, seen in its line: a separator or the end of the line follows it.
  const char* const end = s.data() + s.size();
  if (scan_real(s.data(), out) == end) return Parsed::Ok;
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
      check(v.quoted ? Parsed::Bad : parse_integer(v.text, *target), "an integer", v, item, cursor);
      break;
    }
    case ItemList::Kind::Real: {
      auto* target = static_cast<double*>(it.target);
      check(v.quoted ? Parsed::Bad : parse_real(v.text, *target), "a real number", v, item, cursor);
      break;
    }
    case ItemList::Kind::Text:
      it.assign_text(it.target, v.text);
      break;
  }
}

}  // namespace

void Reader::read_list(const ItemList& items) { read_items(items.items()); }

void Reader::read_items(std::span<const ItemList::Item> items) {
  Cursor cursor(unit_);
  if (items.empty()) {
    cursor.next_line(1, "end of file");  // a read of no items passes over one line
    return;
  }
  bool open_comma = false;
  NextValue current;
  for (size_t k = cursor.plain_numbers(items, open_comma); k < items.size(); ++k) {
    int item = static_cast<int>(k) + 1;
    if (current.count == 0) {
      if (cursor.plain_numbers(items.subspan(k, 1), open_comma) == 1) continue;
      current = cursor.next_value(item, open_comma);
      if (current.count == 0) return;  // a slash: the remaining items keep their values
    }
    --current.count;
    if (!current.value.null) store(items[k], current.value, item, cursor);
  }
}

std::string Reader::read_line(int length) {
  std::string line;
  InputUnit::Status status = unit_.next_line(line);
  if (status == InputUnit::Status::End) {
    fatal_input(unit_.label() + ", line " + std::to_string(unit_.line_number() + 1) +
                ": end of file");
  }
  if (status != InputUnit::Status::Ok) {
    fatal_input(unit_.label() + ", line " + std::to_string(unit_.line_number()) + ": " +
                refused_line(status));
  }
  line.resize(static_cast<size_t>(length), ' ');
  return line;
}

}  // namespace tobrin
