// The statement interpreter of the report: an edit list such as "(6X,'NUMBER OF INCREMENTS',I10)"
// is parsed into a tree of fields and groups, compiled into a row of steps and run over the items
// as a Fortran formatted WRITE runs: items are taken by the data fields left to right, "/" ends a
// line, output stops at the first data field for which no item is left, and when the items
// outlast the list a new line is started and the list is taken up again from its last top-level
// group (with that group's repeat count), or from its beginning when it has no group.
//
// A scale factor kP stays in force for the rest of the statement, reversion included: it shifts
// the point of every later E and D field and multiplies the value of every later F field by 10 to
// the k, as the report's layouts were written for. nX always writes n blanks, at the end of a line
// too, so that the trailing blanks of a report line fall out of its fields.
//
// A statement costs no storage of its own: each unit compiles an edit list once and keeps its
// steps, the characters of texts and blanks that stand next to one another run together into one
// literal, and a statement gathers its characters in a buffer on the stack, laying each field out
// in place there, and hands the unit its line a line at a time.
#include "io/format.hpp"

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "io/channel.hpp"
#include "io/edit_fields.hpp"
#include "io/edit_list.hpp"
#include "shared/outcome.hpp"

namespace tobrin {
namespace {

using edit_list::Edit;
using edit_list::Node;

// The key under which a unit keeps a number field it laid out (FieldMemo below): its edit and
// the scale factor in force, each part in bits of its own, never 0. An edit or a scale factor
// outside these bits has no key (0, or kNoScaleKey).
constexpr int kLongestKept = 24;  // the widest field kept: the real field of the plot file
constexpr std::uint32_t kPlotField = 15;  // the real field of the plot file, beside the Edits
constexpr std::uint32_t kNoScaleKey = ~0U;

std::uint32_t edit_key(std::uint32_t kind, int w, int d, int e) {
  if (w < 1 || w > kLongestKept || d > 63 || e > 15) return 0;
  return kind | static_cast<std::uint32_t>(w) << 4 | static_cast<std::uint32_t>(d) << 9 |
         static_cast<std::uint32_t>(e) << 15 | 1U << 31;
}
std::uint32_t scale_key(int scale) {
  return scale < -32 || scale > 31 ? kNoScaleKey : static_cast<std::uint32_t>(scale + 32) << 19;
}

// One step of a compiled edit list: a data field with its repeat count, a run of literal
// characters (texts and blanks next to one another, written as one), "/", a scale factor, or a
// group, whose body is the `size` steps that follow it. The literal that stands right before a
// data field, when it is short, is written by the field's step, before its first item.
struct Step {
  Edit edit = Edit::Literal;
  int repeat = 1;
  int w = -1, d = 0, e = 0;
  std::size_t at = 0, size = 0;  // Literal: its characters in the plan's texts; Group: its body
  std::uint32_t key = 0;         // F, E and D fields: edit_key
  std::uint32_t prefix = 0;      // data fields: the characters of the literal before them
  std::size_t prefix_at = 0;     // and where they stand in the plan's texts
};

constexpr std::size_t kShortLiteral = fast::kFieldRoom;  // copied whole, a room at a time

// An edit list compiled for the statements that use it: its steps, the characters of its
// literals, and the step at which a statement whose items outlast the list takes it up again
// (its last top-level group, or its beginning).
struct Plan {
  std::vector<Step> steps;
  std::string texts;
  std::size_t restart = 0;
};

class Compiler {
 public:
  explicit Compiler(Plan& plan) : plan_(plan) {}

  void compile(const std::vector<Node>& list, bool top) {
    std::size_t literal = kNone;  // the literal step of this list that characters may join
    for (const Node& node : list) {
      if (node.edit == Edit::Literal || node.edit == Edit::Space) {
        if (literal == kNone) {
          literal = plan_.steps.size();
          plan_.steps.push_back(Step{Edit::Literal, 1, -1, 0, 0, plan_.texts.size(), 0});
        }
        const std::size_t before = plan_.texts.size();
        if (node.edit == Edit::Space) {
          plan_.texts.append(static_cast<std::size_t>(node.repeat), ' ');
        } else {
          append_text(node);
        }
        plan_.steps[literal].size += plan_.texts.size() - before;
        continue;
      }
      const std::size_t before = literal;
      literal = kNone;
      if (node.edit == Edit::Group) {
        const std::size_t at = plan_.steps.size();
        if (top) plan_.restart = at;
        plan_.steps.push_back(Step{Edit::Group, node.repeat, -1, 0, 0, 0, 0});
        compile(node.children, false);
        plan_.steps[at].size = plan_.steps.size() - at - 1;
        unroll(at);
        continue;
      }
      const bool real = node.edit == Edit::Fixed || node.edit == Edit::Expo || node.edit == Edit::DExpo;
      Step field{node.edit, node.repeat, node.w, node.d, node.e, 0, 0,
                 real ? edit_key(static_cast<std::uint32_t>(node.edit), node.w, node.d, node.e) : 0};
      const bool data = node.edit != Edit::Slash && node.edit != Edit::Scale;
      if (data && before != kNone && plan_.steps[before].size <= kShortLiteral) {
        field.prefix = static_cast<std::uint32_t>(plan_.steps[before].size);
        field.prefix_at = plan_.steps[before].at;
        plan_.steps.pop_back();  // the literal is the last step
      }
      plan_.steps.push_back(field);
    }
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  static constexpr std::size_t kUnrolled = 64;  // steps of a group written out in full, at most

  // A group of no groups, such as 13(1X,E12.5), is written out as its body repeated: run step by
  // step it takes the items, stops and is taken up again by a reversion exactly as the group.
  void unroll(std::size_t at) {
    std::vector<Step>& steps = plan_.steps;
    const Step group = steps[at];
    const auto body = steps.begin() + static_cast<std::ptrdiff_t>(at) + 1;
    for (auto s = body; s != steps.end(); ++s) {
      if (s->edit == Edit::Group) return;
    }
    if (group.size * static_cast<std::size_t>(group.repeat) > kUnrolled) return;
    const std::vector<Step> once(body, steps.end());
    steps.resize(at);
    for (int r = 0; r < group.repeat; ++r) steps.insert(steps.end(), once.begin(), once.end());
  }

  // A text as it is written: a doubled quote once.
  void append_text(const Node& node) {
    const std::string_view t = node.text;
    for (std::size_t i = 0; i < t.size(); ++i) {
      plan_.texts.push_back(t[i]);
      if (t[i] == node.quote && i + 1 < t.size() && t[i + 1] == node.quote) ++i;
    }
  }

  Plan& plan_;
};

Plan compile_plan(std::string_view format) {
  Plan plan;
  Compiler(plan).compile(edit_list::parse_format(format), true);
  plan.texts.append(fast::kFieldRoom, ' ');  // a literal is copied a whole room at a time
  return plan;
}

// The fields a unit laid out last, each kept by the bits of its value and its edit in a place
// of a table found by a hash of the two, so that a value that comes back in the same edit (a
// depth, a pressure, a zero, printed again row after row and problem after problem) is copied
// rather than laid out again. A field is a function of its value and its edit alone: the copy is
// the field. A field found in the place of another takes it over.
class FieldMemo {
 public:
  // Copies the field kept for `key` and `value` to p, which has room for kLongest characters;
  // returns its length, or 0 when none is kept.
  std::size_t copy(char* p, std::uint32_t key, double value) const {
    const Slot& slot = slots_[place_of(key, value)];
    if (slot.key != key || slot.bits != std::bit_cast<std::uint64_t>(value)) return 0;
    std::memcpy(p, slot.text, kLongest);
    return slot.size;
  }

  void keep(std::uint32_t key, double value, std::string_view field) {
    if (field.size() > kLongest) return;
    Slot& slot = slots_[place_of(key, value)];
    slot.key = key;
    slot.bits = std::bit_cast<std::uint64_t>(value);
    slot.size = static_cast<std::uint8_t>(field.size());
    field.copy(slot.text, field.size());
  }

  static constexpr int kLongest = kLongestKept;

 private:
  // 512 places, 20 KiB: a table that stays in the processor's nearest caches, whose pages a
  // short run touches little. What comes back mostly comes back soon (the rows of a table, the
  // points of a curve); a larger table keeps more but costs more to reach than it saves.
  static constexpr int kPlaceBits = 9;

  struct Slot {
    std::uint64_t bits = 0;
    std::uint32_t key = 0;  // 0: an empty place
    std::uint8_t size = 0;
    char text[kLongest] = {};
  };

  static std::size_t place_of(std::uint32_t key, double value) {
    const std::uint64_t h = (std::bit_cast<std::uint64_t>(value) ^ (std::uint64_t{key} << 20)) *
                            0x9E3779B97F4A7C15ULL;
    return static_cast<std::size_t>(h >> (64 - kPlaceBits));
  }
  std::vector<Slot> slots_ = std::vector<Slot>(std::size_t{1} << kPlaceBits);
};

// A statement run over its items. Its characters are gathered in a buffer on the stack, each
// field laid out in place there, and go to the text at the end of each line (or when the buffer
// is full, or before a field that only the text itself can take).
class Statement {
 public:
  // The lines go to `out`, one after the other with a line end between them.
  Statement(std::string_view format, std::span<const FValue> items, std::string& out,
            FieldMemo* memo = nullptr)
      : format_(format), items_(items), out_(out), memo_(memo) {}

  void run(const Plan& plan) {
    texts_ = plan.texts.data();
    const Step* begin = plan.steps.data();
    const Step* end = begin + plan.steps.size();
    run_steps(begin, end);
    while (!stopped_ && next_ < items_.size()) {
      if (!took_item_) internal_error("items left over for an edit list without fields: " +
                                      std::string(format_));
      took_item_ = false;
      new_line();
      run_steps(begin + plan.restart, end);
    }
    flush();
  }

 private:
  // kRoom characters are gathered before they go to the text; beyond them a field (or a literal
  // of up to as many characters) has room to be written in place.
  static constexpr std::size_t kRoom = 256;
  static constexpr std::size_t kFieldRoom = fast::kFieldRoom;

  // Room for kFieldRoom characters at pos_.
  char* room() {
    if (pos_ > buf_ + kRoom) flush();
    return pos_;
  }
  // The text, with what the buffer holds appended.
  std::string& text() {
    flush();
    return out_;
  }
  void flush() {
    out_.append(buf_, static_cast<std::size_t>(pos_ - buf_));
    pos_ = buf_;
  }
  void new_line() {
    *room() = '\n';
    ++pos_;
  }

  void run_steps(const Step* step, const Step* end) {
    while (step < end && !stopped_) {
      const Step& s = *step++;
      switch (s.edit) {
        case Edit::Group:
          for (int r = 0; r < s.repeat && !stopped_; ++r) run_steps(step, step + s.size);
          step += s.size;
          break;
        case Edit::Literal:
          // The texts run on in blanks for a whole room beyond their last literal: a literal that
          // fits the room is copied whole.
          if (s.size <= kShortLiteral) {
            std::memcpy(room(), texts_ + s.at, kShortLiteral);
            pos_ += s.size;
          } else {
            text().append(texts_ + s.at, s.size);
          }
          break;
        case Edit::Slash:
          for (int r = 0; r < s.repeat; ++r) new_line();
          break;
        case Edit::Scale:
          scale_ = s.d;
          scale_key_ = scale_key(scale_);
          break;
        default:
          if (s.prefix != 0) {
            std::memcpy(room(), texts_ + s.prefix_at, kShortLiteral);
            pos_ += s.prefix;
          }
          for (int r = 0; r < s.repeat; ++r) {
            if (next_ >= items_.size()) {
              stopped_ = true;
              return;
            }
            edit_item(s, items_[next_++]);
            took_item_ = true;
          }
      }
    }
  }

  [[noreturn]] void mismatch() const {
    internal_error("item does not fit its edit descriptor: " + std::string(format_));
  }

  void edit_item(const Step& s, const FValue& item) {
    if (s.edit == Edit::Int) {
      const std::int32_t* v = std::get_if<std::int32_t>(&item);
      if (v == nullptr) mismatch();
      if (s.w > static_cast<int>(kFieldRoom)) return append_i(text(), s.w, *v, s.d);
      fast::put_i(room(), s.w, *v, s.d);
      pos_ += s.w;
      return;
    }
    if (s.edit == Edit::Text) {
      const std::string_view* t = std::get_if<std::string_view>(&item);
      if (t == nullptr) mismatch();
      return edit_text(*t, s.w);
    }
    const double* v = std::get_if<double>(&item);
    if (v == nullptr) mismatch();
    const std::uint32_t key =
        memo_ != nullptr && s.key != 0 && scale_key_ != kNoScaleKey ? s.key | scale_key_ : 0;
    char* const p = room();
    if (key != 0) {
      const std::size_t kept = memo_->copy(p, key, *v);
      if (kept != 0) {
        pos_ += kept;
        return;
      }
    }
    const bool laid_out = s.edit == Edit::Fixed
                              ? fast::put_f(p, s.w, s.d, *v, scale_)
                              : fast::put_e(p, s.w, s.d, s.e, *v, scale_, s.edit == Edit::DExpo ? 'D' : 'E');
    if (!laid_out) return edit_general(s, key, *v);
    pos_ += s.w;
    if (key != 0) memo_->keep(key, *v, std::string_view(p, static_cast<std::size_t>(s.w)));
  }

  // A number field that the fast path leaves alone, appended to the text itself.
  void edit_general(const Step& s, std::uint32_t key, double v) {
    std::string& out = text();
    const std::size_t at = out.size();
    if (s.edit == Edit::Fixed) {
      general::append_f(out, s.w, s.d, v, scale_);
    } else {
      general::append_e(out, s.w, s.d, s.e, v, scale_, s.edit == Edit::DExpo ? 'D' : 'E');
    }
    if (key != 0) memo_->keep(key, v, std::string_view(out).substr(at));
  }

  // Aw: the text cut to w characters or blanks in front of it; A: the text as it is.
  void edit_text(std::string_view t, int w) {
    const std::size_t n = w >= 0 ? static_cast<std::size_t>(w) : t.size();
    if (n > kFieldRoom) return append_a(text(), t, w);
    char* const p = room();
    const std::size_t shown = t.size() < n ? t.size() : n;
    std::memcpy(p, fast::kFieldBlanks, kFieldRoom);
    std::memcpy(p + (n - shown), t.data(), shown);
    pos_ += n;
  }

  std::string_view format_;
  std::span<const FValue> items_;
  std::string& out_;
  FieldMemo* memo_;
  const char* texts_ = nullptr;
  size_t next_ = 0;
  bool stopped_ = false;
  bool took_item_ = false;
  int scale_ = 0;
  std::uint32_t scale_key_ = scale_key(0);
  char* pos_ = buf_;
  char buf_[kRoom + kFieldRoom];
};

}  // namespace

namespace edit_list {

void edit_list_fault(const char* what, std::string_view list) {
  internal_error("malformed edit list (" + std::string(what) + "): " + std::string(list));
}

}  // namespace edit_list

// What one unit keeps for its statements. Its compiled edit lists, each compiled once: a table of
// entries found by the place of the list's text in the program, which the format strings of the
// report (constants, checked when compiled) keep for the whole run. Entries are taken as lists
// are first met, up to a bound beyond which lists are compiled at every statement (the report has
// a few hundred lists in all). And the number fields it laid out last.
class StatementCache {
 public:
  FieldMemo memo;

  // The plan of `format`, compiled now when it is met for the first time; null when the table
  // is full.
  const Plan* find(std::string_view format) {
    const std::uint64_t key = reinterpret_cast<std::uintptr_t>(format.data());
    std::size_t i = static_cast<std::size_t>(((key ^ format.size()) * 0x9E3779B97F4A7C15ULL) >> 54);
    for (; slots_[i] != nullptr; i = (i + 1) & (kSlots - 1)) {
      const Entry& entry = *slots_[i];
      if (entry.text.data() == format.data() && entry.text.size() == format.size()) return &entry.plan;
    }
    if (entries_ == kMaxEntries) return nullptr;
    slots_[i] = std::make_unique<Entry>(Entry{format, compile_plan(format)});
    ++entries_;
    return &slots_[i]->plan;
  }

 private:
  static constexpr size_t kSlots = 1024;  // the hash keeps 10 bits
  static constexpr size_t kMaxEntries = kSlots / 2;

  struct Entry {
    std::string_view text;  // a format string of the program, which lives as long as it
    Plan plan;
  };

  std::vector<std::unique_ptr<Entry>> slots_ = std::vector<std::unique_ptr<Entry>>(kSlots);
  size_t entries_ = 0;
};

std::vector<std::string> format_lines(std::string_view format, std::span<const FValue> items) {
  const Plan plan = compile_plan(format);
  std::string text;
  Statement(format, items, text).run(plan);
  std::vector<std::string> lines;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    if (end == std::string::npos) return lines;
    at = end + 1;
  }
}

void write_fmt(TextUnit& unit, FormatString format, std::initializer_list<FValue> items) {
  write_fmt(unit, format, std::span<const FValue>(items.begin(), items.size()));
}

void write_fmt(TextUnit& unit, FormatString format, std::span<const FValue> items) {
  const std::string_view text = format.view();
  if (!unit.statement_cache()) unit.statement_cache() = std::make_shared<StatementCache>();
  StatementCache& cache = *unit.statement_cache();
  const Plan* cached = cache.find(text);
  Plan compiled;
  if (cached == nullptr) compiled = compile_plan(text);  // the table is full
  const Plan& plan = cached != nullptr ? *cached : compiled;
  unit.write_lines(
      [&](std::string& line) { Statement(text, items, line, &cache.memo).run(plan); });
}

void write_plot_record(TextUnit& unit, std::initializer_list<FValue> items) {
  if (!unit.statement_cache()) unit.statement_cache() = std::make_shared<StatementCache>();
  FieldMemo& memo = unit.statement_cache()->memo;
  const std::uint32_t key = edit_key(kPlotField, 24, 15, 3) | scale_key(1);
  unit.write_lines([&](std::string& record) {
    char room[fast::kFieldRoom];
    for (const FValue& item : items) {
      if (const std::int32_t* i = std::get_if<std::int32_t>(&item)) {
        fast::put_i(room, 12, *i, 1);
        record.append(room, 12);
      } else if (const double* v = std::get_if<double>(&item)) {
        std::size_t size = memo.copy(room, key, *v);
        if (size == 0 && fast::put_plot_real(room, *v)) {
          size = 24;
          memo.keep(key, *v, std::string_view(room, size));
        }
        if (size != 0) {
          record.append(room, size);
        } else {
          const std::size_t at = record.size();
          general::append_plot_real(record, *v);
          memo.keep(key, *v, std::string_view(record).substr(at));
        }
      } else {
        internal_error("a text item in a free-format record of the plot output file");
      }
    }
  });
}

}  // namespace tobrin
