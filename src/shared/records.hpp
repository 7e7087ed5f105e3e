// The static records of the analysis: the shared records through which the wall run, the
// earth-pressure generator and the p-y curve generator exchange data, and the main routine's own
// tables. They hold zeros and blanks when the library is loaded and are never cleared as a whole:
// a field keeps its value until a phase writes it again, across problems and across calls. All of
// them live in one aggregate, `Engine`; the library keeps one process-wide instance and tests
// build their own. Lengths are in the length unit of the unit system (inches English, metres SI)
// unless a field says otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "shared/farray.hpp"
#include "shared/limits.hpp"
#include "shared/text.hpp"
#include "shared/curves.hpp"
#include "shared/points.hpp"
#include "shared/pywork.hpp"
#include "shared/sections.hpp"
#include "shared/soil.hpp"
#include "shared/solution.hpp"

namespace tobrin {

using I32 = std::int32_t;

struct RunCtlRecord {
  double WPRES = 0;   // width by which table pressures become station loads: WA, then WP below excavation
  double HINC = 0;    // increment length, > 0 for a sound grid
  I32 IUNIT = 0;      // unit system code: 1 English, 2 SI, other generic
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

struct CtlParRecord {
  FArray2<double, 1, kMaxPyCurves, 1, kMaxPyPoints> UPYP{"UPYP"};  // p times P-MULTIPLIER
  FArray2<double, 1, kMaxPyCurves, 1, kMaxPyPoints> UPYY{"UPYY"};  // y times Y-MULTIPLIER
  FArray<I32, 1, kMaxPyCurves> UPYSTA{"UPYSTA"};
  FArray<I32, 1, kMaxPyCurves> UPYNP{"UPYNP"};
  I32 NUPY = 0;       // number of user curves (the soil-movement option may replace it)
  FArray<double, 1, kMaxPyFactors> PYFP{"PYFP"};
  FArray<double, 1, kMaxPyFactors> PYFY{"PYFY"};
  FArray<double, 1, kMaxPyFactors> PYFDEP{"PYFDEP"};
  I32 NPYF = 0;
  I32 PYFMODE = 0;    // 1 overwrite, other combine
  double WAWP = 0;    // wall-width ratio
  double SLOPEE = 0;  // SLOPE OF THE EXCAVATION GROUND, degrees
  double HINCC = 0;   // copy of HINC
  double WWALL = 0;   // reference width of a continuous wall, copied with the wall-and-water record
  double WWALLIN = 0; // program-control item 16 as read
  double RTLOW = 0, RTUP = 0;
  double KMAX = 0;    // MAXIMUM PRESSURE COEFFICIENT, replaced by the coefficient used
  double GHCLAY = 0, MODACT = 0, SUAVG = 0, SUBASE = 0, HEXC = 0;
  double DFAIL = 0;
  I32 KTRANS = 0;
  I32 NEPROW = 0;     // rows of the pressure table
  I32 KWWALL = 0;     // 1 once a wall-and-water record has been read
  I32 KDIAG = 0, KTPSOFT = 0;
  I32 IQAPP = 0;
};

// The problem's control values kept by the main routine (program- and solution-control records)
// and its run state.
struct ControlRecord {
  Text<kTitleLength> TITLE;  // first 70 characters of the title line, last ten blank
  I32 NDEFL = 0, NWSEC = 0, NXSEC = 0, KPYGEN = 0, ISTAGE = 0;
  I32 NTIE = 0, KHINGE = 0, KWALE = 0, KWSUP = 0, NSTRUT = 0;
  I32 NUPYIN = 0;     // number of user curves as read, kept aside from the shared count
  I32 IUNIT = 0;      // unit system code as read; ECHOCTRL stores it in RUNCTL and PYCTRL
  I32 NPYF = 0;       // number of p-y factor records as read; the factor phase stores it in CTLPAR
  I32 NINC = 0;       // NUMBER OF INCREMENTS: stations 0..NINC
  double DEFMAX = 0, TOLER = 0, ANCHW = 0, WALLEN = 0;
  I32 MAXIT = 0;
  I32 ISOL9 = 0, ISOL10 = 0;  // items 9 and 10 of the solution-control record, read and not used
  // Run state of the main routine.
  I32 NPROB = 0;      // problem number: 1 for the first problem of the call
  I32 KSTAGE = 0;     // stage flag: the stage option, 2 after continuation code 9
  I32 KERR = 0;       // error flag: 1 when the last solution ended without results
  I32 KCONT = 0;      // continuation code
};

// Lines of "NAMES.dat" that the run keeps.
struct NamesRecord {
  Text<12> VERSION;
  Text<256> PREPARER;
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

// Every static record of the analysis. Large: build it once (static) or on the heap.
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
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
};

}  // namespace tobrin
