// SETUNITS: the unit words that report lines print after values, for SI (kilonewtons and metres,
// millimetres in the cross-section echo), English (pounds and inches, depths in feet) or generic
// (F and L) units, and unit_word, which builds every word a report line prints from those pieces.
// The blanks are part of each word: printers put the words straight after the value.
#include "report/report.hpp"

#include <array>
#include <string>

#include "shared/constants.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"

namespace tobrin {
namespace {

struct SelectedWords {
  std::string_view ULEN, UFORCE, ULEN2, UFORCE2, UDEPTH, UDEPTH2, ULEN3, UFORCE3;
};

constexpr SelectedWords kSi{"  M", "  KN", " M", " KN", "  M", " M", "MM", " KN"};
constexpr SelectedWords kEnglish{" IN", " LBS", "IN", "LBS", " FT", "FT", "IN", "LBS"};
constexpr SelectedWords kGeneric{"  L", "   F", " L", "  F", "  L", " L", " L", "  F"};

}  // namespace

int units_selector(int iunit) {
  switch (unit_system(iunit)) {
    case UnitSystem::Si: return -1;
    case UnitSystem::English: return 1;
    case UnitSystem::Generic: return 0;
  }
  return 0;
}

void SETUNITS(UnitWords& words, int selector) {
  words.USLASH.assign("/");
  words.UDASH.assign("-");
  words.UPOW.assign("**");
  words.UTWO.assign("2");
  words.UTHREE.assign("3");
  words.UFOUR.assign("4");
  const SelectedWords& s = selector < 0 ? kSi : selector > 0 ? kEnglish : kGeneric;
  words.ULEN.assign(s.ULEN);
  words.UFORCE.assign(s.UFORCE);
  words.ULEN2.assign(s.ULEN2);
  words.UFORCE2.assign(s.UFORCE2);
  words.UDEPTH.assign(s.UDEPTH);
  words.UDEPTH2.assign(s.UDEPTH2);
  words.ULEN3.assign(s.ULEN3);
  words.UFORCE3.assign(s.UFORCE3);
}

namespace {

// The pieces of the unit words. A length, force or depth piece has two forms: inside a word
// (ULEN2, UFORCE2, the first two characters of UDEPTH2) and after a value (ULEN, UFORCE, the first
// three of UDEPTH), which is the same piece behind a blank.
enum class Piece {
  End,  // the end of a word's pieces
  Length, Force, Depth, SectionLength, SectionForce,
  Slash, Dash, Power, Two, Three, Four, Radian,
};
using Spelling = std::array<Piece, 5>;

Spelling spelling(Quantity q) {
  using enum Piece;
  switch (q) {
    case Quantity::Length: return {Length};
    case Quantity::Force: return {Force};
    case Quantity::Depth: return {Depth};
    case Quantity::Area: return {Length, Power, Two};
    case Quantity::ForcePerLength: return {Force, Slash, Length};
    case Quantity::Stress: return {Force, Slash, Length, Power, Two};
    case Quantity::UnitWeight: return {Force, Slash, Length, Power, Three};
    case Quantity::ForcePerDepth: return {Force, Slash, Depth};
    case Quantity::ForcePerDepthSquared: return {Force, Slash, Depth, Power, Two};
    case Quantity::Moment: return {Force, Dash, Length};
    case Quantity::DepthMoment: return {Force, Dash, Depth};
    case Quantity::Torque: return {Length, Dash, Force};
    case Quantity::BendingStiffness: return {Force, Dash, Length, Power, Two};
    case Quantity::Curvature: return {Radian, Slash, Length};
    case Quantity::SectionLength: return {SectionLength};
    case Quantity::SectionStress: return {SectionForce, Slash, Length, Power, Two};
    case Quantity::SectionInertia: return {SectionLength, Power, Four};
  }
  internal_error("unit word of an unknown quantity");
}

// The word of a piece; a length, force or depth piece in either of its forms.
std::string_view piece_word(const UnitWords& u, Piece p, bool after_value) {
  switch (p) {
    case Piece::Length: return after_value ? u.ULEN.view() : u.ULEN2.view();
    case Piece::Force: return after_value ? u.UFORCE.view() : u.UFORCE2.view();
    case Piece::Depth:
      return after_value ? u.UDEPTH.view().substr(0, 3) : u.UDEPTH2.view().substr(0, 2);
    case Piece::SectionLength: return u.ULEN3.view();
    case Piece::SectionForce: return u.UFORCE3.view();
    case Piece::Slash: return u.USLASH.view();
    case Piece::Dash: return u.UDASH.view();
    case Piece::Power: return u.UPOW.view();
    case Piece::Two: return u.UTWO.view();
    case Piece::Three: return u.UTHREE.view();
    case Piece::Four: return u.UFOUR.view();
    case Piece::Radian: return "RAD";
    case Piece::End: break;
  }
  return {};
}

// The pieces that carry a unit, as against the signs and powers between them.
bool names_a_unit(Piece p) {
  return p == Piece::Length || p == Piece::Force || p == Piece::Depth ||
         p == Piece::SectionLength || p == Piece::SectionForce || p == Piece::Radian;
}

}  // namespace

std::string unit_word(const UnitWords& u, Quantity quantity, WordForm form) {
  std::string word;
  bool first = true;  // the first unit piece of the word is still to come
  for (const Piece p : spelling(quantity)) {
    if (p == Piece::End) break;
    bool after_value = false;
    if (names_a_unit(p)) {
      after_value = form == WordForm::AfterValue ? first : form == WordForm::Spaced && !first;
      first = false;
    }
    word.append(piece_word(u, p, after_value));
  }
  return word;
}

double report_depth(const Engine& e, double depth) {
  return unit_system(e.RUNCTL.IUNIT) == UnitSystem::English ? depth / kInchesPerFoot : depth;
}

double record_length(const Engine& e, double depth) {
  return unit_system(e.RUNCTL.IUNIT) == UnitSystem::English ? depth * kInchesPerFoot : depth;
}

}  // namespace tobrin
