/* The yardstick of the solution pass: one iteration of the beam-column solution written as a bare
 * C loop over plain arrays, with none of the engine's records, checked tables or helpers, doing
 * the same work as the engine's pass: loads and springs of the stations; the soil springs from the
 * curves' segments prepared once (slope and intercept), the segment search of an ascending curve
 * started from the point it used last, only the curve of weight 1 evaluated at the end station of
 * a range (where that is exact) and its value taken up again at a station shared by the next
 * range; the end corrections; the forward elimination and the back substitution with its counts.
 * Its deflections are bit-identical to those of the engine's pass; the benchmark of the pass is
 * read against its time. */
#ifndef TOBRIN_BENCH_BARE_SOLUTION_LOOP_H
#define TOBRIN_BENCH_BARE_SOLUTION_LOOP_H

#ifdef __cplusplus
extern "C" {
#endif

/* Curve points are stored curve by curve, BARE_CURVE_POINTS slots per curve. */
enum { BARE_CURVE_POINTS = 34 };

/* Station arrays point at the slot of station 0 and hold the stations -3 to n + 3; curve arrays
 * are indexed from 0 for curve 1. */
struct BareWall {
  int n;     /* number of increments */
  double h;  /* increment length */
  double tol, ymax;
  const double *ei, *q, *s, *t, *r, *p;
  const int *kspec;                /* kind of every row */
  const double *spdef, *spslp;     /* specified points, index 0 for point 1 */
  int ncrv;
  const int *crvsta, *crvint, *crvnpt;
  const double *crvy, *crvp;       /* point k of curve c at (c - 1) * BARE_CURVE_POINTS + k - 1 */
  double *slope, *intercept;       /* per segment, by the point that ends it, as crvy */
  int *ascending, *bounded, *last; /* per curve */
  double *y, *qeff, *seff, *soilr; /* deflections (in and out) and the rows' loads and springs */
  int *soilflg;
  double *ecof, *bcof, *ccof;
  int nexc, nover;
  double dmax;
  int out_of_order; /* set when an interpolated range runs to a smaller station */
};

/* The segments of the curves, once for a wall and its curves. */
void bare_prepare_curves(struct BareWall *w);

/* One iteration: rows, soil springs, elimination and back substitution. */
void bare_solution_iteration(struct BareWall *w);

#ifdef __cplusplus
}
#endif

#endif
