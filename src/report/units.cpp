// SETUNITS: the unit words that report lines print after values, for SI (kilonewtons and metres,
// millimetres in the cross-section echo), English (pounds and inches, depths in feet) or generic
// (F and L) units. The blanks are part of each word: printers put the words straight after the
// value.
#include "report/report.hpp"
#include "shared/constants.hpp"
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

double report_depth(const Engine& e, double depth) {
  return e.RUNCTL.IUNIT == kUnitsEnglish ? depth / kInchesPerFoot : depth;
}

double record_length(const Engine& e, double depth) {
  return e.RUNCTL.IUNIT == kUnitsEnglish ? depth * kInchesPerFoot : depth;
}

}  // namespace tobrin
