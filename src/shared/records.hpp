// The static records of the analysis: the shared records through which the wall run, the
// earth-pressure generator and the p-y curve generator exchange data, and the main routine's own
// tables. They hold zeros and blanks when the library is loaded and are never cleared as a whole:
// a field keeps its value until a phase writes it again, across problems and across calls. All of
// them live in one aggregate, `Engine`; the library keeps one process-wide instance and tests
// build their own. Lengths are in the length unit of the unit system (inches English, metres SI)
// unless a field says otherwise.
#pragma once

#include <memory>
#include <vector>

#include "shared/farray.hpp"
#include "shared/limits.hpp"
#include "shared/text.hpp"
#include "shared/types.hpp"
#include "shared/codes.hpp"
#include "shared/curves.hpp"
#include "shared/points.hpp"
#include "shared/pywork.hpp"
#include "shared/sections.hpp"
#include "shared/soil.hpp"
#include "shared/solution.hpp"

namespace tobrin {

struct RunCtlRecord {
  double WPRES = 0;   // width by which table pressures become station loads: WA, then WP below excavation
  double HINC = 0;    // increment length, > 0 for a sound grid
  I32 IUNIT = 0;      // unit system code (UnitSystem: 1 English, 2 SI, other generic)
  I32 NLCOPY = 0;     // copy of the input layer count for the soil-movement curves
};

// The words printed after values; see report/units.cpp for their values.
struct UnitWords {
  Text<3> ULEN;      // length after a length
  Text<4> UFORCE;    // force after a force
  Text<2> ULEN2;     // length piece of compound units
  Text<3> UFORCE2;   // force piece of compound units
  Text<1> USLASH;    // "/"
  Text<1> UDASH;     // "-"
  Text<2> UPOW;      // "**"
  Text<1> UTWO;      // "2"
  Text<1> UTHREE;    // "3"
  Text<1> UFOUR;     // "4"
  Text<8> UDEPTH;    // depth after a depth; printers show its first 3 characters
  Text<8> UDEPTH2;   // depth piece of compound units
  Text<2> ULEN3;     // length piece of the cross-section echo (MM in SI)
  Text<3> UFORCE3;   // force piece of the cross-section echo
};

struct ScrNameRecord {
  Text<kNameLength> PYFILE;  // p-y curve file (line 12 of "NAMES.dat")
  Text<kNameLength> EPFILE;  // pressure table file (line 13)
};

// The control values that the pressure generator and the curve generator read, the user p-y
// curves they are handed and the p-y modification factors. Items 16 to 22 of the
// program-control record are stored here as read; the soil records preset the values of the
// apparent pressure diagrams, and the pressure table replaces the diagram class and the coefficient
// by those it used.
struct CtlParRecord {
  // User p-y curves 1..NUPY as the curve generator writes them into the p-y curve file (the
  // soil-movement option puts its pressure-movement curves here instead, one per station).
  LazyFArray2<double, 1, kMaxPyCurves, 1, kMaxPyPoints> UPYP{"UPYP"};  // p times P-MULTIPLIER: force / length, + resistance
  LazyFArray2<double, 1, kMaxPyCurves, 1, kMaxPyPoints> UPYY{"UPYY"};  // y times Y-MULTIPLIER: length
  FArray<I32, 1, kMaxPyCurves> UPYSTA{"UPYSTA"};  // station of each curve, 0..NINC
  FArray<I32, 1, kMaxPyCurves> UPYNP{"UPYNP"};    // points of each curve, 1..34
  I32 NUPY = 0;       // number of user curves, 0..400 (program-control item 8; the soil-movement option may replace it)
  // P-y modification factor rows 1..NPYF, in input order (ascending depth; two rows at one depth
  // make a step).
  FArray<double, 1, kMaxPyFactors> PYFP{"PYFP"};      // P-FACTOR, multiplies the resistance
  FArray<double, 1, kMaxPyFactors> PYFY{"PYFY"};      // Y-FACTOR, multiplies the deflection
  FArray<double, 1, kMaxPyFactors> PYFDEP{"PYFDEP"};  // depth of the row below the top of soil layer 1, length (inches English)
  I32 NPYF = 0;       // number of p-y factor rows, 0..51 (program-control item 5); 0: the internal row factor alone
  I32 PYFMODE = 0;    // 1: the table replaces the internal row factor; other: multiplies it
  double WAWP = 0;    // wall-width ratio WA/WP, >= 1; selects the wall-width model
  double SLOPEE = 0;  // SLOPE OF THE EXCAVATION GROUND, degrees (wall-and-water item 9)
  double HINCC = 0;   // copy of HINC, length
  double WWALL = 0;   // reference width of a continuous wall, length: WWALLIN, copied with the wall-and-water record
  double WWALLIN = 0; // program-control item 16 as read, length
  double RTLOW = 0;   // program-control item 18: WA/WP from which the transition to piles begins
  double RTUP = 0;    // program-control item 19: WA/WP from which the wall acts as a group of piles
  double KMAX = 0;    // MAXIMUM PRESSURE COEFFICIENT (item 20) of the clay diagrams, replaced by the coefficient used
  // Presets of the apparent pressure diagrams, from the soil records.
  double GHCLAY = 0;  // unit weight times thickness of the clay above the excavation (+ QU when IQAPP is 1), force / length^2
  double MODACT = 0;  // MODIFICATION FOR ACTIVE EARTH PRESSURE, factor
  double SUAVG = 0;   // thickness-weighted strength C of the clay above the excavation, force / length^2
  double SUBASE = 0;  // strength C of the soft clay at the wall bottom or the excavation, force / length^2
  double HEXC = 0;    // depth of the excavation below the top of soil layer 1, length
  double DFAIL = 0;   // program-control item 21: DEPTH TO FAILURE SURFACE of the soft-clay diagram, length
  I32 KTRANS = 0;     // program-control item 17: 1 selects the wall-width models with transition; other: without
  I32 NEPROW = 0;     // rows of the pressure table (specified or read back), 0..the allocated rows
  I32 KWWALL = 0;     // 1 once a wall-and-water record has been read
  I32 KDIAG = 0;      // class of the apparent diagram: -1 sand, 0 none, 1 soft to medium clay, 2 stiff to hard clay
  I32 KTPSOFT = 0;    // 1: clay lies along the wall (the Terzaghi and Peck soft-clay warning is printed)
  I32 IQAPP = 0;      // program-control item 22: 1 the uniform pressures are redistributed with the diagram, 0 added as they are
};

// The problem's control values kept by the main routine (program- and solution-control records)
// and its run state.
struct ControlRecord {
  Text<kTitleLength> TITLE;  // first 70 characters of the title line, last ten blank
  // Program-control record.
  I32 NDEFL = 0;      // item 2: specified deflection and slope points, 0..20 (negative ends the run)
  I32 NWSEC = 0;      // item 3: wall sections, 0..20; 0 reads none of the records from the cross sections to the soil layers
  I32 NXSEC = 0;      // item 4: cross sections, 0..100
  I32 KPYGEN = 0;     // item 7: p-y curve option (PyOption): 2 generates, below it user curves only, 3 and up none
  I32 ISTAGE = 0;     // item 9: stage option; 2 or more numbers the problems as stages, and a continuation code equal to it ends the run
  I32 NTIE = 0;       // item 11: tie backs, 0..20 together with the struts
  I32 KHINGE = 0;     // item 12: 1 gives zero moment at every tie back but the top one (AASHTO hinge model)
  I32 KWALE = 0;      // item 13: > 0 when wale records follow and wale results are wanted
  I32 KWSUP = 0;      // item 14: wale support, 1 simply supported, other continuous
  I32 NSTRUT = 0;     // item 15: struts and rakers, 0..20 together with the tie backs
  I32 NUPYIN = 0;     // item 8 as read: user curves, kept aside from the shared count NUPY
  I32 IUNIT = 0;      // item 1 as read: unit system code; ECHOCTRL stores it in RUNCTL and PYCTRL
  I32 NPYF = 0;       // item 5 as read: p-y factor records; the factor phase stores it in CTLPAR
  // Solution-control record.
  I32 NINC = 0;       // item 1: NUMBER OF INCREMENTS, 1..409: stations 0..NINC
  double DEFMAX = 0;  // item 3: MAXIMUM ALLOWABLE DEFLECTION, length; a station beyond it ends the iteration
  double TOLER = 0;   // item 4: DEFLECTION CLOSURE TOLERANCE, length
  double ANCHW = 0;   // item 6: width of wall to which tie-back and strut forces and stiffnesses refer, length
  double WALLEN = 0;  // item 7: TOTAL WALL LENGTH, length (inches English, echoed in feet)
  I32 MAXIT = 0;      // item 8: MAXIMUM NUMBER OF ITERATIONS; 0 one solution without iteration, negative ends the run
  I32 ISOL9 = 0, ISOL10 = 0;  // items 9 and 10 of the solution-control record, read and not used
  // Run state of the main routine.
  I32 NPROB = 0;      // problem number: 1 for the first problem of the call
  I32 KSTAGE = 0;     // stage flag: the stage option, 2 after continuation code 9
  I32 KERR = 0;       // error flag: 1 when the last solution ended without results
  I32 KCONT = 0;      // continuation code: 0 or ISTAGE ends the run, 9 turns the stage flag to 2, other goes on
};

// Lines of "NAMES.dat" that the run keeps.
struct NamesRecord {
  Text<12> VERSION;           // line 1: version printed in the banner
  Text<256> PREPARER;         // line 6: name of the preparer, printed under the banner
  Text<kNameLength> DISPLAY;  // line 7: input data file path for display
  Text<kNameLength> INFILE;   // line 8
  Text<kNameLength> OUTFILE;  // line 9
  Text<kNameLength> PLTFILE;  // line 10
  Text<kNameLength> LOGFILE;  // line 11
};

// Per-station load and stiffness columns of the beam-column.
struct StationRecord {
  StationArray STAEI{"STAEI"};  // bending stiffness, force * length^2
  StationArray STAQ{"STAQ"};    // transverse load, force, + toward the excavation
  StationArray STAS{"STAS"};    // spring stiffness, force / length
  StationArray STAT{"STAT"};    // couple, force * length
  StationArray STAR{"STAR"};    // rotational restraint, force * length / radian
  StationArray STAP{"STAP"};    // axial force, force, + tension (a compressive load as read enters negative)
};

struct Channels;  // io/units.hpp

// Every static record of the analysis. Large: build it on the heap (as tests do, its channels made
// with it), or as the library's one instance, laid out by the compiler with its channels made at
// the first run (Engine(ChannelsLater), run/entry.cpp). The channels are made and destroyed in
// io/units.cpp, where they are known: the records know nothing of files.
struct Engine {
  RunCtlRecord RUNCTL;
  UnitWords UNITTXT;
  ScrNameRecord SCRNAME;
  SoilWallRecord SOILWALL;
  SurDatRecord SURDAT;
  SoilPrfRecord SOILPRF;
  PySoilRecord PYSOIL;
  PyCtrlRecord PYCTRL;
  CrvWorkRecord CRVWORK;
  PyWorkRecord PYWORK;
  CtlParRecord CTLPAR;
  EpLayerRecord EPLAYER;
  EpColsRecord EPCOLS;
  McTabRecord MCTAB;
  ControlRecord CTRL;
  NamesRecord NAMES;
  StationRecord STA;
  SpecPointRecord SPEC;
  AnchorRecord ANCH;
  WallSectionRecord WALL;
  SecTabRecord SECTAB;
  SolutionRecord SOL;
  CurveTableRecord CRV;
  PlotStaRecord PLOTSTA;
  std::unique_ptr<Channels> io;  // the channels of the run in progress

  Engine();
  // The library's own instance, built before the program starts: its tables are zero as they
  // are loaded, and the channels are made when the first run begins.
  struct ChannelsLater {};
  constexpr explicit Engine(ChannelsLater);  // defined where the library's instance is
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
};

// The pressure table work arrays (EPCOLS, work_arrays.cpp): all 25 columns allocated with `rows`
// rows of 0, status 0, or the status of the first column that could not be; and every allocated
// column released, status 0.
void ALLOCW(Engine& e, int rows, int& status);
void FREEW(Engine& e, int& status);

}  // namespace tobrin
