/* TOBRIN2025_DLL: analysis of flexible retaining walls (sheet piling and walls of spaced piles) as
 * a beam-column on nonlinear soil springs. One call of ITOBRIN reads "NAMES.dat" in the current
 * directory and the input data file it names, solves every problem of that file, and writes the
 * report, the iteration log and the plot output file.
 *
 * ITOBRIN returns 1 at once, touching no file, unless both arguments equal the values agreed with
 * the host below; otherwise it runs the analysis and returns 0. A stop of the analysis ends the
 * host process with the stop code; a fatal input error, and a file of the run that cannot be
 * written (a full disk), end it with status 2 after a report on the error stream. Calls must not
 * overlap: the library keeps its state in static records that carry
 * over from one call to the next. */
#ifndef TOBRIN_H
#define TOBRIN_H

#include <stdint.h>

#if defined(_WIN32) && (defined(__i386__) || defined(_M_IX86))
#define TOBRIN_CALL __stdcall
#else
#define TOBRIN_CALL
#endif

#if defined(_WIN32)
#define TOBRIN_EXPORT __declspec(dllexport)
#else
#define TOBRIN_EXPORT __attribute__((visibility("default")))
#endif

/* The two values agreed with the host: "TOBR" and the release year. */
#define TOBRIN_KEY_A ((int32_t)0x544F4252)
#define TOBRIN_KEY_B ((int32_t)2025)

#ifdef __cplusplus
extern "C" {
#endif

TOBRIN_EXPORT int32_t TOBRIN_CALL ITOBRIN(int32_t a, int32_t b);

#ifdef __cplusplus
}
#endif

#endif /* TOBRIN_H */
