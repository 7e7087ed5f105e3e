/* One iteration of the beam-column solution as a bare C loop: see bare_solution_loop.h. Every
 * expression keeps the order of the engine's own, so that the deflections agree bit for bit. */
#include "bare_solution_loop.h"

#include <math.h>
#include <string.h>

/* One curve's straight segment at a deflection y: force equals intercept - stiffness * y, apart
   from rounding, so the spring and load terms added to a row describe the same line. */
struct Piece {
  double stiffness, intercept, force;
};

/* 2^500: the bound of a curve whose values are finite at every deflection within it. */
#define BARE_BOUND 0x1p500

/* The comparison is false for NaN and true only up to the bound, so one test rejects NaN, infinity
   and huge values. */
static int within_bound(double v) { return fabs(v) <= BARE_BOUND; }

/* Must run before the first iteration and again whenever the curve points change, because evaluate
   reads the slopes, flags and starting segment stored here. */
void bare_prepare_curves(struct BareWall *w) {
  int c, k;
  for (c = 1; c <= w->ncrv; ++c) {
    const int base = (c - 1) * BARE_CURVE_POINTS - 1; /* + k for point k */
    const double *cy = w->crvy + base, *cp = w->crvp + base;
    const int m = w->crvnpt[c - 1];
    int ascending = m >= 2, bounded = m >= 2;
    w->last[c - 1] = 2;
    for (k = 1; k <= m; ++k) {
      if (!within_bound(cy[k]) || !within_bound(cp[k])) bounded = 0;
    }
    for (k = 2; k <= m; ++k) {
      double g = 0, b = 0;
      /* The negated comparison also clears the flag for a NaN, which sends evaluate to its full
         scan. */
      if (!(cy[k] >= cy[k - 1])) ascending = 0;
      /* Two points at the same deflection would divide by zero; the segment keeps zeros, and
         evaluate returns nothing for it. */
      if (cy[k] != cy[k - 1]) {
        g = (cp[k] - cp[k - 1]) / (cy[k] - cy[k - 1]);
        b = cp[k - 1] - g * cy[k - 1];
        if (!within_bound(g)) bounded = 0;
      }
      w->slope[base + k] = g;
      w->intercept[base + k] = b;
    }
    w->ascending[c - 1] = ascending;
    w->bounded[c - 1] = bounded;
  }
}

/* Segment k runs from point k - 1 to point k, and the first point from 2 on with cy[k] >= y ends
   it. Deflections outside an ascending curve extend its first or last segment. */
static struct Piece evaluate(struct BareWall *w, int c, double y) {
  struct Piece none = {0, 0, 0}, piece;
  const int base = (c - 1) * BARE_CURVE_POINTS - 1;
  const double *cy = w->crvy + base;
  const int m = w->crvnpt[c - 1];
  int k = m, j;
  double g;
  if (m < 2) return none;
  if (m > 2 && !w->ascending[c - 1]) {
    for (j = 2; j <= m; ++j) {
      if (cy[j] >= y) {
        k = j;
        break;
      }
    }
  } else if (m > 2) {
    /* Starting from the last segment gives the same k as a scan from point 2, since the walk back
       continues while the previous point also reaches y. With points 0, 1, 2, 3, y = 0.5 and k =
       4, it steps to 3, then 2. */
    k = w->last[c - 1];
    if (cy[k] >= y) {
      while (k > 2 && cy[k - 1] >= y) --k;
    } else {
      while (k < m && !(cy[k] >= y)) ++k;
    }
    w->last[c - 1] = k;
  }
  if (cy[k] == cy[k - 1]) return none;
  g = w->slope[base + k];
  piece.stiffness = -g;
  piece.intercept = w->intercept[base + k];
  piece.force = w->crvp[base + k - 1] + g * (y - cy[k - 1]);
  return piece;
}

static struct Piece blend(double t, struct Piece a, struct Piece b) {
  struct Piece v;
  v.stiffness = (1.0 - t) * a.stiffness + t * b.stiffness;
  v.intercept = (1.0 - t) * a.intercept + t * b.intercept;
  v.force = (1.0 - t) * a.force + t * b.force;
  return v;
}

/* At an end station the weight-1 curve's values stand for the blend when the other curve's are
 * finite and neither its stiffness nor its intercept is -0 (the engine's pass gives the
 * reasons). */
static int negative_zero_bits(double v) {
  unsigned long long bits;
  memcpy(&bits, &v, sizeof bits);
  return bits == 0x8000000000000000ULL;
}

/* With finite values the other curve adds only a signed zero, which changes nothing except -0 + 0
   = +0; an infinite value times 0 would give NaN. Hence both tests. */
static int weight_one_suffices(const struct BareWall *w, struct Piece v, int other, double y) {
  return w->bounded[other - 1] & within_bound(y) & !negative_zero_bits(v.stiffness) &
         !negative_zero_bits(v.intercept);
}

/* The first force to reach a station in an iteration is kept, so a station shared by two ranges is
   not counted twice. */
static void reaction(struct BareWall *w, int s, double force) {
  if (w->soilflg[s] != 0) return;
  w->soilflg[s] = 1;
  w->soilr[s] += force / w->h;
}

/* Value v at station s with weight 1, its reaction, and when `corrected` once more times -0.5. */
static void station(struct BareWall *w, int s, struct Piece v, int corrected) {
  double spring = w->seff[s] + 1.0 * v.stiffness, load = w->qeff[s] + 1.0 * v.intercept;
  /* A corrected station keeps half: a stiffness of 8 adds 8, then takes away 4. Two ranges meeting
     there together supply the whole. The two steps stay separate to preserve rounding. */
  if (corrected) {
    spring += -0.5 * v.stiffness;
    load += -0.5 * v.intercept;
  }
  w->seff[s] = spring;
  w->qeff[s] = load;
  reaction(w, s, v.force);
}

/* A curve outside interpolation acts at its own station only, with full weight. */
static void lone_curve(struct BareWall *w, int c) {
  int s = w->crvsta[c - 1];
  struct Piece piece;
  if (s > w->n || s < -1) return;
  piece = evaluate(w, c, w->y[s]);
  w->seff[s] += 1.0 * piece.stiffness;
  w->qeff[s] += 1.0 * piece.intercept;
  if (s != 0) reaction(w, s, piece.force);
}

/* The curve that closed the last range, at its end station, with its value there. */
struct EndValue {
  int curve;
  struct Piece value;
};

/* Needs s2 > s1, which soil_springs ensures, or span would be zero. Weight moves linearly from c1
   to c2: with stations 4 and 8, station 5 takes 0.75 of c1 and 0.25 of c2. */
static void range(struct BareWall *w, int c1, int c2, struct EndValue *last) {
  const int n = w->n, s1 = w->crvsta[c1 - 1], s2 = w->crvsta[c2 - 1];
  const double span = (double)(s2 - s1);
  int s;
  if (s1 >= n) return;
  if (s1 >= -1) {
    double y = w->y[s1];
    /* Reuse is valid because y does not change until back substitution; the initial curve number 0
       matches no curve. */
    struct Piece a = last->curve == c1 ? last->value : evaluate(w, c1, y);
    station(w, s1, weight_one_suffices(w, a, c2, y) ? a : blend(0.0, a, evaluate(w, c2, y)), 1);
  }
  for (s = s1 + 1 > -1 ? s1 + 1 : -1; s < s2 && s <= n + 1; ++s) {
    double t = (double)(s - s1) / span, y = w->y[s];
    station(w, s, blend(t, evaluate(w, c1, y), evaluate(w, c2, y)), 0);
  }
  if (s2 >= -1 && s2 <= n + 1) {
    double y = w->y[s2];
    struct Piece b = evaluate(w, c2, y);
    last->curve = c2;
    last->value = b;
    station(w, s2, weight_one_suffices(w, b, c1, y) ? b : blend(1.0, evaluate(w, c1, y), b), s2 < n);
  }
}

/* With crvint 1, 1, 0, 0 at stations 0, 5, 9, 12, curves 1-2 and 2-3 form ranges and curve 4 acts
   alone. */
static void soil_springs(struct BareWall *w) {
  struct EndValue last = {0, {0, 0, 0}};
  int c = 1;
  while (c <= w->ncrv) {
    int end = 0, j;
    if (w->crvint[c - 1] == 0) {
      lone_curve(w, c);
      ++c;
      continue;
    }
    for (j = c + 1; j <= w->ncrv && end == 0; ++j) {
      if (w->crvsta[j - 1] < w->crvsta[c - 1]) {
        w->out_of_order = 1;
        return;
      }
      if (w->crvsta[j - 1] > w->crvsta[c - 1]) end = j;
    }
    if (end == 0) return;
    range(w, c, end, &last);
    c = w->crvint[end - 1] != 0 ? end : end + 1;
  }
}

/* Reduces each five-term row to y[s] = ecof + bcof * y[s+1] + ccof * y[s+2], using the two rows
   before it, so s must ascend. */
static void eliminate(struct BareWall *w) {
  const double h = w->h, h2 = h * h, h3 = h2 * h;
  double esave = 0, bsave = 0, csave = 0, dsave = 0;
  int s, j = 1;
  /* Zero coefficients let row -1 use the same recurrence as the others. */
  for (s = -3; s <= -2; ++s) w->ecof[s] = w->bcof[s] = w->ccof[s] = 0;
  for (s = -1; s <= w->n + 1; ++s) {
    const double *ei = w->ei, *p = w->p, *r = w->r;
    double a = ei[s - 1] - 0.25 * h * (h * p[s - 1] + r[s - 1]);
    double b = -2.0 * (ei[s - 1] + ei[s]);
    double c = ei[s - 1] + 4.0 * ei[s] + ei[s + 1] + h3 * w->seff[s] +
               0.25 * h * (h * (p[s - 1] + p[s + 1]) + r[s - 1] + r[s + 1]);
    double d = -2.0 * (ei[s] + ei[s + 1]);
    double fe = ei[s + 1] - 0.25 * h * (h * p[s + 1] + r[s + 1]);
    double f = h3 * w->qeff[s] + 0.5 * h2 * (w->t[s + 1] - w->t[s - 1]);
    double b1 = w->bcof[s - 1], c1 = w->ccof[s - 1], e1 = w->ecof[s - 1];
    double b2 = w->bcof[s - 2], c2 = w->ccof[s - 2], e2 = w->ecof[s - 2];
    double bp = b + a * b2;
    double cp = c + bp * b1 + a * c2;
    double dd = cp == 0.0 ? 0.0 : -1.0 / cp;
    int kind = w->kspec[s];
    w->bcof[s] = dd * (d + bp * c1);
    w->ccof[s] = dd * fe;
    w->ecof[s] = dd * (a * e2 + bp * e1 - f);
    if (kind < 1) kind = 2;
    if (kind > 5) kind = 4;
    /* Zero bcof and ccof pin y[s] to the specified deflection. Kind 4 leaves j in place, so a
       following kind 5 row still uses the same point. */
    if (kind == 2 || kind == 4) {
      w->ecof[s] = w->spdef[j - 1];
      w->bcof[s] = w->ccof[s] = 0;
      if (kind == 2) ++j;
    } else if (kind == 3) {
      esave = w->ecof[s];
      bsave = w->bcof[s];
      csave = w->ccof[s];
      dsave = dd;
      /* Sets y[s] = y[s+2] - 2h * slope, a central difference about station s + 1: h = 0.25 and
         slope 0.01 give y[s+2] - 0.005. The row's ordinary coefficients are saved first for kind
         5. */
      w->ecof[s] = -2.0 * h * w->spslp[j - 1];
      w->bcof[s] = 0;
      w->ccof[s] = 1;
    } else if (kind == 5) {
      /* Folds the saved kind 3 row into this one; a zero dsave means there is none to fold or its
         pivot was zero. */
      if (dsave != 0.0) {
        double ratio = dd / dsave;
        double m = 1.0 / (1.0 - (csave - 1.0 + b1 * bsave) * ratio);
        w->ccof[s] = m * w->ccof[s];
        w->bcof[s] = m * (w->bcof[s] + c1 * bsave * ratio);
        w->ecof[s] = m * (w->ecof[s] + (2.0 * h * w->spslp[j - 1] + esave + e1 * bsave) * ratio);
      }
      ++j;
    }
  }
}

/* Runs from high stations to low because each y needs the two above it. The change is measured
   before y[s] is overwritten, and rows -1 and n + 1 stay out of the counts. */
static void back_substitute(struct BareWall *w) {
  double *y = w->y;
  int s, n = w->n;
  y[n + 1] = w->ecof[n + 1] + w->bcof[n + 1] * y[n + 2] + w->ccof[n + 1] * y[n + 3];
  w->nexc = 0;
  w->nover = 0;
  w->dmax = 0;
  for (s = n; s >= 0; --s) {
    double v = w->ecof[s] + w->bcof[s] * y[s + 1] + w->ccof[s] * y[s + 2];
    double change = fabs(v - y[s]);
    if (change > w->dmax) w->dmax = change;
    if (change > w->tol) ++w->nexc;
    if (fabs(v) > w->ymax) ++w->nover;
    y[s] = v;
  }
  y[-1] = w->ecof[-1] + w->bcof[-1] * y[0] + w->ccof[-1] * y[1];
}

/* Springs come from the previous deflections, so soil_springs must precede the solve that
   overwrites y. Resetting the rows first keeps contributions from accumulating between iterations. */
void bare_solution_iteration(struct BareWall *w) {
  int s;
  for (s = -1; s <= w->n + 1; ++s) {
    w->qeff[s] = w->q[s];
    w->seff[s] = w->s[s];
    w->soilr[s] = 0;
    w->soilflg[s] = 0;
  }
  if (w->ncrv > 0) soil_springs(w);
  eliminate(w);
  back_substitute(w);
}
