/* TOBRIN2025_DLL: analysis of flexible retaining walls (sheet piling and walls of spaced piles) as
 * a beam-column on nonlinear soil springs. One call of ITOBRIN reads "NAMES.dat" in the current
 * directory and the input data file it names, solves every problem of that file, and writes the
 * report, the iteration log and the plot output file.
 *
 * ITOBRIN returns 1 at once, touching no file, unless both arguments equal the values agreed with
 * the host below; otherwise it runs the analysis and returns 0 after a normal end or after an input
 * error that the report names before "END OF ANALYSIS". Every other end of the analysis ends the
 * host process, with the report cut short (no "END OF ANALYSIS"), and this exit status:
 *   1  a stop with code 1: the free height of the wall not within the soil layers, or a strength
 *      look-up below them;
 *   2  a stop with code 2: the soil layers split into more than 21; a fatal input error; or a
 *      file of the run that cannot be written, cut or closed (a full disk); both reported on
 *      the error stream;
 *   3  an internal error of the engine, reported on the error stream and in the report;
 *   4  a stop with code 4: a unit-weight look-up below the soil layers;
 *   5  a stop without a stop code: a friction-angle or modulus look-up below the soil layers, or
 *      a weak rock without strength.
 * Calls must not overlap: the library keeps its state in static records that carry over from one
 * call to the next. */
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
