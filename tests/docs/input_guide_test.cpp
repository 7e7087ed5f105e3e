// The user's guide of the input data file against the reader. The table below lists, for every
// record the reader takes, its items as docs/input.md names them; the guide must name each of them
// in the record's section and number its item rows 1 to n. The item counts are held to the reader
// itself: two decks carry every record once, each line labelled with its record, and for each line
//  - the record followed on its line by a value no item can take ('#') must leave that value
//    unread (the reader skips the rest of the last line of a record), so it takes no more than n
//    items; and
//  - the record cut to n - 1 values, where the file then ends, must fail inside it, at item n, so
//    it takes no fewer.
// A real item is written with a decimal point and an integer item without, so an item the table
// calls real where the reader takes an integer fails the first check as well.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

using testing::run_deck;

// Both members of this table entry matter to different tests: check_counts uses the type, and the
// guide test looks for the name. The name is a view, so it must refer to a string literal or
// something else that outlives the table; a temporary std::string would leave it dangling.
struct Item {
  std::string_view name;  // as docs/input.md names it
  // Only three letters are tested in the code. 'R' demands a decimal point in the deck value and
  // any other letter forbids one, while 'L' and 'T' are looked at on the first item alone, where
  // they choose how the whole record is checked.
  char type;              // 'I' integer, 'R' real, 'T' text, 'L' a whole line
};

// The heading ties three things together: the lines of the decks, this table and the sections of
// docs/input.md. A renamed record has to change in all three. The item list must not be empty,
// because the tests call front() on it without asking.
struct Record {
  // Compared as a whole and case by case, number included, so "5. Wall-section record" matches
  // neither "5 Wall-section record" nor a heading with a trailing blank.
  std::string_view heading;  // the guide's heading of the record, after its '#' marks
  // The order is that of the values on the deck line: entry k is held against value k, and the
  // list's size is the count n that both runs of check_counts test. "(not used)" may repeat, since
  // each entry still takes up one position.
  std::vector<Item> items;
};

// Shared by records 13.7 and 13.8, so a change here alters both. Like the other lists at this
// level, it is copied into the table when records() is first called, which happens inside a test
// body, after these lists are built. A call from an initializer placed above them would read them
// before their construction.
const std::vector<Item> kSixLayerValues = {
    {"UNIT WEIGHT", 'R'}, {"STRENGTH C", 'R'}, {"PHI", 'R'},
    {"E50", 'R'},         {"KPY", 'R'},        {"OPTIONAL EARTH COEFFICIENT OR RQD", 'R'}};

// The dimensions of an elastic section, at its top and (tapered) at its bottom.
const std::vector<Item> kElasticDimensions = {
    {"EQUIVALENT DIAMETER", 'R'}, {"INTERNAL DIAMETER", 'R'}, {"EXTERNAL WIDTH", 'R'},
    {"EXTERNAL DEPTH", 'R'},      {"INTERNAL WIDTH", 'R'},    {"INTERNAL DEPTH", 'R'},
    {"FLANGE THICKNESS", 'R'},    {"WEB THICKNESS", 'R'}};

// Positions 9 to 18 of an elastic section and its spare value; the top record adds the taper flag.
const std::vector<Item> kElasticProperties = {
    {"(not used)", 'R'}, {"(not used)", 'R'},    {"(not used)", 'R'}, {"MOMENT OF INERTIA", 'R'},
    {"(not used)", 'R'}, {"(not used)", 'R'},    {"(not used)", 'R'}, {"(not used)", 'R'},
    {"YOUNG MODULUS", 'R'}, {"(not used)", 'R'}, {"(not used)", 'R'}};

// Takes the list by value, so the caller's list stays as it is. That matters for
// kElasticProperties: its 11 items serve record 6.6 unchanged, and the copy with the taper flag
// gives record 6.4 its 12.
std::vector<Item> with(std::vector<Item> items, Item last) {
  items.push_back(last);
  return items;
}

// Records 6.15 and 6.17 both use these five items. A name such as "AREA or COORDY" is searched for
// in the guide as one string, so the guide has to carry it in exactly this wording.
const std::vector<Item> kBarValues = {{"(not used)", 'R'},
                                      {"DIAM", 'R'},
                                      {"AREA or COORDY", 'R'},
                                      {"COORDY or COORDZ", 'R'},
                                      {"COORDZ", 'R'}};

const std::vector<Record>& records() {
  // Built once, on the first call, and kept until the program ends. That is why record() can hand
  // out references into it, and why callers can keep them without copying.
  static const std::vector<Record> kRecords = {
      {"1. Title record", {{"TITLE", 'L'}}},
      {"2. Program-control record",
       {{"UNIT SYSTEM", 'I'},
        {"NO OF POINTS FOR SPECIFIED DEFLECTIONS AND SLOPES", 'I'},
        {"NO OF WALL SECTIONS", 'I'},
        {"NO OF CROSS SECTIONS", 'I'},
        {"NO OF P-Y MODIFICATION FACTORS FOR GEN. P-Y CURVES", 'I'},
        {"EARTH-PRESSURE OPTION", 'I'},
        {"P-Y CURVE OPTION", 'I'},
        {"NO OF USER-SPECIFIED SOIL RESISTANCE (P-Y) CURVES", 'I'},
        {"STAGE OPTION", 'I'},
        {"NO OF USER DEFINED NONLINEAR EI SETS", 'I'},
        {"NO OF TIE BACKS", 'I'},
        {"AASHTO HINGE MODEL", 'I'},
        {"WALES OPTION", 'I'},
        {"WALE SUPPORT", 'I'},
        {"NO OF STRUTS/RAKERS", 'I'},
        {"REFERENCE WIDTH OF CONTINUOUS WALL", 'R'},
        {"TRANSITION OPTION", 'I'},
        {"LOWER WA/WP OF TRANSITION", 'R'},
        {"UPPER WA/WP OF TRANSITION", 'R'},
        {"MAXIMUM PRESSURE COEFFICIENT", 'R'},
        {"DEPTH TO FAILURE SURFACE", 'R'},
        {"UNIFORM PRESSURES IN APPARENT DIAGRAM", 'I'}}},
      {"3. Solution-control record",
       {{"NUMBER OF INCREMENTS", 'I'},
        {"INCREMENT LENGTH", 'R'},
        {"MAXIMUM ALLOWABLE DEFLECTION", 'R'},
        {"DEFLECTION CLOSURE TOLERANCE", 'R'},
        {"DEPTH OF EXCAVATION", 'R'},
        {"ANCHOR WIDTH", 'R'},
        {"TOTAL WALL LENGTH", 'R'},
        {"MAXIMUM NUMBER OF ITERATIONS", 'I'},
        {"(not used)", 'I'},
        {"(not used)", 'I'},
        {"SECTION-PROPERTY OPTION", 'I'}}},
      {"4. Specified-point record",
       {{"CASE", 'I'}, {"DEPTH", 'R'}, {"DEFLECTION", 'R'}, {"SLOPE", 'R'}}},
      {"5. Wall-section record", {{"TOP", 'R'}, {"BOTTOM", 'R'}, {"SECTION", 'I'}}},
      {"6.1 Cross-section identification record",
       {{"(not used)", 'I'}, {"(not used)", 'I'}, {"CROSS SECTION TYPE", 'I'}, {"TYPE", 'I'}}},
      {"6.2 Cross-section name record", {{"SECTION NAME", 'T'}}},
      {"6.3 Elastic top dimensions record", kElasticDimensions},
      {"6.4 Elastic top properties record", with(kElasticProperties, {"TAPERED SECTION", 'I'})},
      {"6.5 Elastic bottom dimensions record", kElasticDimensions},
      {"6.6 Elastic bottom properties record", kElasticProperties},
      {"6.7 Elastic codes record",
       {{"AISC SERIES", 'I'},
        {"(not used)", 'I'},
        {"THICKNESS", 'R'},
        {"DIAMETER LABEL", 'I'},
        {"(not used)", 'I'},
        {"(not used)", 'I'},
        {"SOURCE", 'I'},
        {"TYPE", 'I'},
        {"(not used)", 'I'}}},
      {"6.8 Elastic library name record", {{"AISC SECTION NAME", 'T'}}},
      {"6.9 Nonlinear record N1",
       {{"EQUIVALENT DIAMETER", 'R'},
        {"(not used)", 'R'},
        {"(not used)", 'R'},
        {"(not used)", 'R'},
        {"(not used)", 'R'},
        {"(not used)", 'R'},
        {"(not used)", 'R'},
        {"(not used)", 'R'},
        {"EQ. YOUNG MODULUS", 'R'}}},
      {"6.10 Nonlinear record N2",
       {{"CROSS SECTION TYPE", 'I'},
        {"EXTERNAL WIDTH", 'R'},
        {"EXTERNAL DEPTH", 'R'},
        {"EXTERNAL DIAMETER", 'R'},
        {"VOID DIAMETER", 'R'},
        {"CORNER CHAMFER", 'R'},
        {"WEB THICKNESS", 'R'},
        {"FLANGE THICKNESS", 'R'},
        {"DIAMETER CASING", 'R'},
        {"THICKNESS CASING", 'R'},
        {"DIAMETER STEEL", 'R'}}},
      {"6.11 Nonlinear record N3",
       {{"THICKNESS STEEL", 'R'},
        {"CONCRETE FC", 'R'},
        {"ES CASING", 'R'},
        {"FY CASING", 'R'},
        {"ES STEEL", 'R'},
        {"FY STEEL", 'R'},
        {"EMBEDDED STEEL SECT", 'I'},
        {"I OR H", 'I'},
        {"STEEL SERIES", 'I'},
        {"(not used)", 'I'}}},
      {"6.12 Nonlinear record N4", {{"AISC SECTION NAME", 'T'}}},
      {"6.13 Nonlinear record N5",
       {{"(not used)", 'I'},
        {"REINF. LAYOUT", 'I'},
        {"(not used)", 'I'},
        {"(not used)", 'I'},
        {"NUMBER REBARS", 'I'},
        {"AREA REINFORCEMENT", 'R'},
        {"DIAMETER REINF.", 'R'},
        {"COVER", 'R'},
        {"ES REINFORCEMENT", 'R'},
        {"FY REINFORCEMENT", 'R'},
        {"CONFINED SECTION", 'I'}}},
      {"6.14 Nonlinear record N6",
       {{"TRANSV. REINF. TYPE", 'I'},
        {"(not used)", 'I'},
        {"(not used)", 'I'},
        {"NUMBER TR. REBARS", 'I'},
        {"NUMBER LEGS Y", 'I'},
        {"NUMBER LEGS Z", 'I'},
        {"AREA TRANSV. REINF.", 'R'},
        {"DIAMETER TR. REINF.", 'R'},
        {"SPACING TR. REINF.", 'R'},
        {"FY TRANSV. REINF.", 'R'}}},
      {"6.15 Nonlinear record N7 (bar record)", kBarValues},
      {"6.16 Nonlinear record N8",
       {{"(not used)", 'I'},
        {"(not used)", 'I'},
        {"STRAND LAYOUT", 'I'},
        {"(not used)", 'I'},
        {"NUMBER STRANDS", 'I'},
        {"DIAMETER STRAND", 'R'},
        {"AREA STRAND", 'R'},
        {"COVER", 'R'},
        {"FU STRAND", 'R'},
        {"INITIAL PRESS. FORCE", 'R'},
        {"(not used)", 'R'},
        {"(not used)", 'R'}}},
      {"6.17 Nonlinear record N9 (strand record)", kBarValues},
      {"6.18 Nonlinear record N10",
       {{"NUMBER OF LIST VALUES", 'I'},
        {"(not used)", 'I'},
        {"(not used)", 'I'},
        {"(not used)", 'R'},
        {"(not used)", 'R'}}},
      {"6.19 Nonlinear record N11 (list record)", {{"LIST VALUE", 'R'}}},
      {"6.20 Nonlinear record N12",
       {{"(not used)", 'I'},
        {"(not used)", 'I'},
        {"(not used)", 'I'},
        {"NONLINEAR EI INDEX", 'I'},
        {"EQUIVALENT DIAMETER FLAG", 'I'},
        {"(not used)", 'I'},
        {"(not used)", 'I'},
        {"(not used)", 'R'},
        {"ESH", 'R'},
        {"ESU", 'R'},
        {"FU/FY", 'R'}}},
      {"6.21 Nonlinear record N13",
       {{"STRAIN HARDENING", 'I'},
        {"(not used)", 'I'},
        {"NUMBER OF HARDENING VALUES", 'I'},
        {"HARDENING LIST FLAG", 'I'},
        {"(not used)", 'R'},
        {"(not used)", 'R'}}},
      {"6.22 Nonlinear record N14 (hardening record)", {{"HARDENING VALUE", 'R'}}},
      {"7.1 User EI header record", {{"(not used)", 'I'}}},
      {"7.2 User EI set thrust record", {{"AXIAL THRUST", 'R'}}},
      {"7.3 User EI set count record", {{"(not used)", 'I'}, {"NUMBER OF POINTS", 'I'}}},
      {"7.4 User EI point record", {{"MOMENT", 'R'}, {"CURVATURE", 'R'}}},
      {"7.5 Section level count record",
       {{"(not used)", 'I'}, {"NUMBER OF THRUST LEVELS", 'I'}}},
      {"7.6 Thrust level record", {{"AXIAL THRUST", 'R'}, {"(not used)", 'R'}}},
      {"7.7 Level point count record", {{"(not used)", 'I'}, {"NUMBER OF POINTS", 'I'}}},
      {"7.8 Moment-curvature point record", {{"MOMENT", 'R'}, {"CURVATURE", 'R'}}},
      {"8.1 Concentrated-load count record", {{"NUMBER OF CONCENTRATED LOADS", 'I'}}},
      {"8.2 Concentrated-load record",
       {{"DEPTH", 'R'}, {"LATERAL LOAD", 'R'}, {"MOMENT", 'R'}, {"AXIAL LOAD", 'R'}}},
      {"9.1 Spring count record", {{"NUMBER OF SPRINGS", 'I'}}},
      {"9.2 Spring record",
       {{"DEPTH", 'R'}, {"LATERAL SPRING", 'R'}, {"ROTATIONAL SPRING", 'R'}}},
      {"9.3 Tie-back record",
       {{"DEPTH", 'R'},
        {"AREA", 'R'},
        {"ELASTIC MODULUS", 'R'},
        {"UNBONDED LENGTH", 'R'},
        {"HORIZ. ANGLE", 'R'},
        {"ANCHOR SPACING", 'R'},
        {"PRESTRESS FORCE", 'R'}}},
      {"9.4 Strut record",
       {{"DEPTH", 'R'},
        {"AREA", 'R'},
        {"ELASTIC MODULUS", 'R'},
        {"UNBONDED LENGTH", 'R'},
        {"HORIZ. ANGLE", 'R'},
        {"ANCHOR SPACING", 'R'}}},
      {"10.1 Wale count record", {{"NUMBER OF WALES", 'I'}}},
      {"10.2 Wale record",
       {{"(not used)", 'I'}, {"(not used)", 'R'}, {"(not used)", 'R'}, {"(not used)", 'R'}}},
      {"11.1 P-y factor mode record", {{"P-Y FACTOR MODE", 'I'}}},
      {"11.2 P-y factor record", {{"DEPTH", 'R'}, {"P-FACTOR", 'R'}, {"Y-FACTOR", 'R'}}},
      {"12.1 Specified-pressure count record", {{"NUMBER OF ROWS", 'I'}}},
      {"12.2 Specified-pressure record", {{"DEPTH", 'R'}, {"ACTIVE EARTH PRESSURE", 'R'}}},
      {"13.1 Wall-and-water record",
       {{"FREE HEIGHT OF WALL", 'R'},
        {"WIDTH FOR EARTH PRESSURE, WA", 'R'},
        {"WIDTH FOR SOIL RESISTANCE, WP", 'R'},
        {"DEPTH TO THE WATER TABLE AT BACKFILL", 'R'},
        {"DEPTH TO THE WATER TABLE AT EXCAVATION", 'R'},
        {"MODIFICATION FOR ACTIVE EARTH PRESSURE", 'R'},
        {"WATER PRESSURE OPTION", 'I'},
        {"SLOPE OF THE BACKFILL (deg.)", 'R'},
        {"SLOPE OF THE EXCAVATION GROUND (deg.)", 'R'}}},
      {"13.2 Surcharge-pressure record",
       {{"UNIFORM SURFACE PRESSURE", 'R'},
        {"UNIFORM LATERAL PRESSURE", 'R'},
        {"SINGLE SURCHARGE DISTANCE", 'R'},
        {"SINGLE POINT LOAD", 'R'},
        {"SINGLE LINE LOAD", 'R'},
        {"SINGLE STRIP LOAD", 'R'},
        {"SINGLE STRIP WIDTH", 'R'}}},
      {"13.3 Surcharge count record", {{"NUMBER OF SURCHARGES", 'I'}}},
      {"13.4 Surcharge record",
       {{"TYPE", 'I'},
        {"LOAD", 'R'},
        {"HORIZONTAL DISTANCE BETWEEN THE WALL AND SURCHARGE", 'R'},
        {"WIDTH OF THE STRIP LOAD", 'R'},
        {"VERTICAL DISTANCE BETWEEN THE WALL AND SURCHARGE", 'R'},
        {"FACTOR FOR SURCHARGE LOAD", 'R'}}},
      {"13.5 Layer-count record",
       {{"NUMBER OF LAYERS", 'I'}, {"LOADING TYPE", 'I'}, {"NUMBER OF CYCLES", 'R'}}},
      {"13.6 Layer record", {{"SOIL CODE", 'I'}, {"X TOP", 'R'}, {"X BOTTOM", 'R'}}},
      {"13.7 Layer top values record", kSixLayerValues},
      {"13.8 Layer bottom values record", kSixLayerValues},
      {"14.1 User-curve record",
       {{"DEPTH", 'R'}, {"POINTS", 'I'}, {"P-MULTIPLIER", 'R'}, {"Y-MULTIPLIER", 'R'}}},
      {"14.2 User-curve point record", {{"Y", 'R'}, {"P", 'R'}}},
      {"15. Continuation code", {{"CONTINUATION CODE", 'I'}}},
  };
  return kRecords;
}

// Finds the table entry for a deck line by its heading. The search takes the first match, so a
// second entry under the same heading would never be reached from a deck.
const Record& record(std::string_view heading) {
  for (const Record& r : records()) {
    if (r.heading == heading) return r;
  }
  // A deck line with a label missing from the table ends the running test here instead of being
  // passed over. check_counts makes this call before it sets its trace, so the heading in the
  // message is what identifies the line.
  throw std::runtime_error("no record headed " + std::string(heading));
}

// A deck line and the record it holds.
struct Line {
  // Must equal a heading in records(). Several lines may carry the same one, as the two wall
  // sections of the English deck do.
  std::string_view heading;
  // Holds exactly one line of the file, without its line end, which deck_before adds. A line break
  // inside it would shift every later line number that check_counts expects in a message.
  std::string text;
};

// English units: every record but the soil records, once. A tapered elastic section and a
// nonlinear one with one bar, one strand, one list value and one hardening value; one user EI set;
// one specified point, load, spring, tie back, strut and wale; two p-y factor rows, a specified
// pressure table and two user curves.
std::vector<Line> english_deck() {
  // The lines depend on each other through their counts. The program-control line announces 2 wall
  // sections, 2 cross sections, 2 p-y factors and 2 user curves, and each of those follows that
  // many times; each user curve says 3 points and has 3 point lines. Adding or dropping a line
  // means changing the count that announces it. Lengths agree too: 40 increments of 12.0 make the
  // total wall length of 480.0, where the last factor and pressure rows lie.
  return {
      {"1. Title record", "GUIDE DECK, ENGLISH UNITS, EVERY RECORD BUT THE SOIL"},
      {"2. Program-control record", "1 1 2 2 2 1 0 2 0 1 1 0 1 1 1 12.0 0 0.0 0.0 0.0 0.0 0"},
      {"3. Solution-control record", "40 12.0 10.0 0.001 120.0 12.0 480.0 100 0 0 0"},
      {"4. Specified-point record", "3 0.0 0.0 0.0"},
      {"5. Wall-section record", "0.0 20.0 1"},
      {"5. Wall-section record", "20.0 40.0 2"},
      {"6.1 Cross-section identification record", "1 1 0 0"},
      {"6.2 Cross-section name record", "'TAPERED SHEET PILE'"},
      {"6.3 Elastic top dimensions record", "18.0 0.0 18.0 12.0 0.0 0.0 0.375 0.375"},
      {"6.4 Elastic top properties record",
       "0.0 0.0 0.0 184.2 0.0 0.0 0.0 0.0 29000000.0 0.0 0.0 1"},
      {"6.5 Elastic bottom dimensions record", "18.0 0.0 18.0 12.0 0.0 0.0 0.375 0.375"},
      {"6.6 Elastic bottom properties record",
       "0.0 0.0 0.0 150.0 0.0 0.0 0.0 0.0 29000000.0 0.0 0.0"},
      {"6.7 Elastic codes record", "0 0 0.0 0 0 0 0 0 0"},
      {"6.8 Elastic library name record", "'NONE'"},
      {"6.1 Cross-section identification record", "2 1 0 1"},
      {"6.2 Cross-section name record", "'CONCRETE PILE'"},
      {"6.9 Nonlinear record N1", "24.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 3600000.0"},
      {"6.10 Nonlinear record N2", "1 24.0 24.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0"},
      {"6.11 Nonlinear record N3", "0.0 4000.0 0.0 0.0 0.0 0.0 0 0 0 0"},
      {"6.12 Nonlinear record N4", "'NONE'"},
      {"6.13 Nonlinear record N5", "0 0 0 0 1 0.79 1.0 3.0 29000000.0 60000.0 0"},
      {"6.14 Nonlinear record N6", "0 0 0 0 0 0 0.0 0.0 0.0 0.0"},
      {"6.15 Nonlinear record N7 (bar record)", "0.0 1.0 9.0 9.0 0.0"},
      {"6.16 Nonlinear record N8", "0 0 0 0 1 0.5 0.153 2.0 270000.0 0.0 0.0 0.0"},
      {"6.17 Nonlinear record N9 (strand record)", "0.0 0.5 9.0 -9.0 0.0"},
      {"6.18 Nonlinear record N10", "1 0 0 0.0 0.0"},
      {"6.19 Nonlinear record N11 (list record)", "0.0"},
      {"6.20 Nonlinear record N12", "0 0 0 0 0 0 0 0.0 0.0 0.0 0.0"},
      {"6.21 Nonlinear record N13", "0 0 1 1 0.0 0.0"},
      {"6.22 Nonlinear record N14 (hardening record)", "0.0"},
      {"7.1 User EI header record", "0"},
      {"7.2 User EI set thrust record", "0.0"},
      {"7.3 User EI set count record", "0 2"},
      {"7.4 User EI point record", "0.0 0.0"},
      {"7.4 User EI point record", "1000000.0 0.0001"},
      {"7.5 Section level count record", "0 0"},
      {"7.5 Section level count record", "0 1"},
      {"7.6 Thrust level record", "0.0 0.0"},
      {"7.7 Level point count record", "0 2"},
      {"7.8 Moment-curvature point record", "0.0 0.0"},
      {"7.8 Moment-curvature point record", "2000000.0 0.0001"},
      {"8.1 Concentrated-load count record", "1"},
      {"8.2 Concentrated-load record", "10.0 1000.0 0.0 0.0"},
      {"9.1 Spring count record", "1"},
      {"9.2 Spring record", "39.0 1000.0 0.0"},
      {"9.3 Tie-back record", "5.0 1.5 29000000.0 20.0 15.0 8.0 20000.0"},
      {"9.4 Strut record", "15.0 10.0 29000000.0 20.0 0.0 10.0"},
      {"10.1 Wale count record", "1"},
      {"10.2 Wale record", "1 0.0 0.0 0.0"},
      {"11.1 P-y factor mode record", "1"},
      {"11.2 P-y factor record", "0.0 1.0 1.0"},
      {"11.2 P-y factor record", "480.0 1.0 1.0"},
      {"12.1 Specified-pressure count record", "2"},
      {"12.2 Specified-pressure record", "0.0 0.0"},
      {"12.2 Specified-pressure record", "480.0 40.0"},
      {"14.1 User-curve record", "15.0 3 1.0 1.0"},
      {"14.2 User-curve point record", "-1.0 500.0"},
      {"14.2 User-curve point record", "0.0 0.0"},
      {"14.2 User-curve point record", "1.0 -500.0"},
      {"14.1 User-curve record", "40.0 3 1.0 1.0"},
      {"14.2 User-curve point record", "-1.0 2000.0"},
      {"14.2 User-curve point record", "0.0 0.0"},
      {"14.2 User-curve point record", "1.0 -2000.0"},
      {"15. Continuation code", "0"},
  };
}

// SI units: the soil records, with generated earth pressure and p-y curves.
std::vector<Line> si_deck() {
  // Earth-pressure option 2 and p-y option 2 go with the section 13 records, which the English
  // deck does not have. The layer count of 2 is matched by two groups of 13.6, 13.7 and 13.8. The
  // layers join at 6.0 and reach 15.0, past the wall's 10.0, which is 100 increments of 0.1.
  // Several counts are 0 here, so their records are left out.
  return {
      {"1. Title record", "GUIDE DECK, SI UNITS, THE SOIL RECORDS"},
      {"2. Program-control record", "2 0 1 1 0 2 2 0 0 0 0 0 0 0 0 1.0 0 0.0 0.0 0.0 0.0 0"},
      {"3. Solution-control record", "100 0.1 0.5 0.00001 4.0 1.0 10.0 100 0 0 0"},
      {"5. Wall-section record", "0.0 10.0 1"},
      {"6.1 Cross-section identification record", "1 1 0 0"},
      {"6.2 Cross-section name record", "'SHEET PILE'"},
      {"6.3 Elastic top dimensions record", "1000.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0"},
      {"6.4 Elastic top properties record",
       "0.0 0.0 0.0 342000000.0 0.0 0.0 0.0 0.0 210000000.0 0.0 0.0 0"},
      {"6.7 Elastic codes record", "0 0 0.0 0 0 0 0 0 0"},
      {"6.8 Elastic library name record", "'NONE'"},
      {"7.5 Section level count record", "0 0"},
      {"8.1 Concentrated-load count record", "0"},
      {"9.1 Spring count record", "0"},
      {"13.1 Wall-and-water record", "4.0 1.0 1.0 20.0 20.0 1.0 0 0.0 0.0"},
      {"13.2 Surcharge-pressure record", "10.0 0.0 0.0 0.0 0.0 0.0 0.0"},
      {"13.3 Surcharge count record", "1"},
      {"13.4 Surcharge record", "2 20.0 2.0 0.0 0.0 1.0"},
      {"13.5 Layer-count record", "2 1 0.0"},
      {"13.6 Layer record", "5 0.0 6.0"},
      {"13.7 Layer top values record", "18.0 0.0 32.0 0.0 24000.0 0.0"},
      {"13.8 Layer bottom values record", "18.0 0.0 32.0 0.0 24000.0 0.0"},
      {"13.6 Layer record", "5 6.0 15.0"},
      {"13.7 Layer top values record", "19.0 0.0 34.0 0.0 30000.0 0.0"},
      {"13.8 Layer bottom values record", "19.0 0.0 34.0 0.0 30000.0 0.0"},
      {"15. Continuation code", "0"},
  };
}

// Splits at white space and knows nothing of quotes: 'TAPERED SHEET PILE' comes back as three
// pieces. The pieces are therefore counted only for records that do not begin with a text item.
// Repeated blanks yield no empty entries, and an empty text yields an empty list.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The lines before line `index` (from 0) of the deck, each ended.
std::string deck_before(const std::vector<Line>& deck, size_t index) {
  // Index 0 gives an empty text and an index equal to the deck's size gives the whole deck, which
  // is how deck_text uses it. A larger index would read past the end, as nothing checks it.
  std::string text;
  for (size_t i = 0; i < index; ++i) text += deck[i].text + "\n";
  return text;
}

std::string deck_text(const std::vector<Line>& deck) { return deck_before(deck, deck.size()); }

std::string line_mark(size_t line) { return ", line " + std::to_string(line); }

// Runs the program twice for each line of a free-format record, each time on a file that ends with
// that line. The first run bounds the item count from above and the second from below. The ASSERT
// macros return from this function only, so a failure drops the rest of this deck but not the
// caller's next one.
void check_counts(const std::vector<Line>& deck) {
  for (size_t i = 0; i < deck.size(); ++i) {
    const Line& line = deck[i];
    const Record& r = record(line.heading);
    const size_t n = r.items.size();
    // Deck entry i is line i + 1 of the file, because each entry is one line. The expected
    // messages below name the line after it, number + 1.
    const size_t number = i + 1;  // the line's number in the file
    SCOPED_TRACE(std::string(line.heading) + " on line " + std::to_string(number) + ": " +
                 line.text);
    if (r.items.front().type == 'L') continue;  // a whole line, not a free-format record
    std::vector<std::string> values = words(line.text);
    // A text value may contain blanks, so its pieces are neither counted nor typed. The record
    // must then consist of that one item, which is what lets the cut below simply leave the line
    // empty.
    if (r.items.front().type == 'T') {
      ASSERT_EQ(n, 1u);
    } else {
      // Has to stop the function rather than just report: the loop below and the building of the
      // short line index values up to n and would run past its end if the line held fewer.
      ASSERT_EQ(values.size(), n) << "the deck line gives one value per item";
      for (size_t k = 0; k < n; ++k) {
        // The decimal point alone decides: "4000.0" counts as real and "4000" as integer. A real
        // value in a deck therefore needs its point even when it is a whole number or written with
        // an exponent.
        const bool real = values[k].find('.') != std::string::npos;
        ASSERT_EQ(real, r.items[k].type == 'R') << "item " << k + 1 << " written as its type";
      }
    }
    // The record with an unreadable value after its items, at the end of the file.
    testing::RunResult full = run_deck(deck_before(deck, i) + line.text + " #\n");
    // The file ends after this line, so a run that needs another record fails for want of it, and
    // the message shows how far the reader got. After the final continuation code no further
    // record is needed, and the run may end without a fatal input error; there is then no message
    // to examine.
    if (full.outcome.kind == OutcomeKind::FatalInput) {
      const std::string& m = full.outcome.message;
      // Relies on the reader quoting the value it could not read. A '#' in the message means the
      // reader asked this line for item n + 1, so the table lists too few items or an integer
      // where a real is read.
      EXPECT_TRUE(m.find("'#'") == std::string::npos) << "the record reads past its items: " << m;
      EXPECT_TRUE(m.find(line_mark(number + 1) + ",") != std::string::npos ||
                  m.find(line_mark(number + 1) + ":") != std::string::npos)
          << "the run should fail at the next record: " << m;
    }
    // The record one value short, at the end of the file.
    std::string short_line;
    // Joins the first n - 1 values: "3 0.0 0.0 0.0" becomes "3 0.0 0.0". A record of one item,
    // text or number, becomes an empty line, which still ends with a line break and so still
    // counts as a line of the file.
    if (r.items.front().type != 'T') {
      for (size_t k = 0; k + 1 < n; ++k) short_line += (k ? " " : "") + values[k];
    }
    testing::RunResult cut = run_deck(deck_before(deck, i) + short_line + "\n");
    // Unlike the first run, this one has to fail for every line, the last one included, since a
    // value the record needs is gone. Without a fatal input error there is no message worth
    // comparing, so the function stops here.
    ASSERT_EQ(cut.outcome.kind, OutcomeKind::FatalInput) << "a record one value short must fail";
    const std::string want =
        line_mark(number + 1) + ", item " + std::to_string(n) + ": end of file";
    EXPECT_TRUE(cut.outcome.message.find(want) != std::string::npos)
        << "wanted '" << want << "', got: " << cut.outcome.message;
  }
}

// check_counts only ever looks at how a shortened or spoiled deck fails, so this test is what
// shows that both decks are valid as a whole. The title line serves as the trace that tells them
// apart.
TEST(InputGuide, EveryDeckRunsToItsEnd) {
  for (const auto& deck : {english_deck(), si_deck()}) {
    testing::RunResult r = run_deck(deck_text(deck));
    SCOPED_TRACE(deck.front().text);
    ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
    EXPECT_NE(r.report.find("END OF ANALYSIS"), std::string::npos);
    EXPECT_NE(r.report.find("ANALYSIS COMPLETED"), std::string::npos);
  }
}

// The item count is checked in both decks, also for the records they share, such as the title's
// successors 2 and 3.
TEST(InputGuide, EveryRecordTakesTheItemsItIsListedWith) {
  check_counts(english_deck());
  check_counts(si_deck());
}

// Guards the count test against gaps: a table entry that no deck line uses would otherwise go
// unchecked without notice. Together with the exception in record(), it makes the headings of the
// decks and of the table the same set.
TEST(InputGuide, TheDecksHoldEveryListedRecord) {
  // The keys are views of the string literals in the decks, not of the Line objects, so they stay
  // valid after the loop has destroyed both decks.
  std::map<std::string_view, int> seen;
  for (const auto& deck : {english_deck(), si_deck()}) {
    for (const Line& l : deck) ++seen[l.heading];
  }
  // Indexing with a heading that was never counted inserts it with 0, which is just the value that
  // fails the expectation.
  for (const Record& r : records()) EXPECT_GT(seen[r.heading], 0) << r.heading;
}

// Reads the guide from the source tree at run time, so an edit to it is tested without a rebuild.
// If the file cannot be opened, nothing is copied and the result is empty, which the calling test
// asserts against.
std::string guide_text() {
  std::ifstream in(std::string(TOBRIN_SOURCE_DIR) + "/docs/input.md");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The lines from the heading that reads `heading` (after its '#' marks) to the next heading.
std::string guide_section(const std::string& guide, std::string_view heading) {
  std::istringstream in(guide);
  std::string section;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    // Any line that starts with '#' counts as a heading, whatever its level. A subheading inside a
    // record's section therefore ends it, and the names and rows the test looks for must come
    // before it.
    if (!line.empty() && line[0] == '#') {
      if (inside) break;
      const size_t text = line.find_first_not_of('#');
      // The npos test comes first because a line of nothing but '#' marks would make substr throw.
      // Exactly one blank must follow the marks: "### 5. Wall-section record" leaves " 5.
      // Wall-section record", which matches, while two blanks or a trailing one do not.
      inside = text != std::string::npos && line.substr(text) == " " + std::string(heading);
      continue;
    }
    // The heading itself is not part of the section. The result is thus empty both when the
    // heading is not found and when another heading follows it directly.
    if (inside) section += line + "\n";
  }
  return section;
}

// A missing guide or section stops the test at once, whereas missing names and rows are all
// collected, so one run shows everything lacking up to the first section that is not there.
TEST(InputGuide, NamesEveryItemOfEveryRecordInItsSection) {
  const std::string guide = guide_text();
  ASSERT_FALSE(guide.empty()) << "docs/input.md not found";
  for (const Record& r : records()) {
    SCOPED_TRACE(r.heading);
    const std::string section = guide_section(guide, r.heading);
    ASSERT_FALSE(section.empty()) << "the guide has no section headed so";
    for (const Item& item : r.items) {
      // Looks for the name anywhere in the section, in the table or the prose, with the same
      // capitals and punctuation.
      EXPECT_NE(section.find(item.name), std::string::npos) << "item not named: " << item.name;
    }
    if (r.items.front().type == 'L') continue;
    // One table row per item, numbered 1 to n, and none beyond.
    const size_t n = r.items.size();
    // The line break in front ties the number to the first cell of a row, so "| 3 |" in a later
    // column does not count, and the blanks around the number must be single. Since the section's
    // first line has no break before it, row 1 needs a line above it, as a table's header gives.
    for (size_t k = 1; k <= n; ++k) {
      EXPECT_NE(section.find("\n| " + std::to_string(k) + " |"), std::string::npos)
          << "no row for item " << k;
    }
    // For a record of 4 items, rows 1 to 4 must exist and row 5 must not. This catches an item
    // added to the guide's table but not to the list here.
    EXPECT_EQ(section.find("\n| " + std::to_string(n + 1) + " |"), std::string::npos)
        << "a row beyond the record's items";
  }
}

}  // namespace
}  // namespace tobrin
