/* A host application written in C, built as a project of its own against the installed package:
 * it runs the analysis of DIR/NAMES.dat through the library's entry point. */
#include <stdio.h>
#include <unistd.h>

#include "tobrin.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    fputs("usage: c_host DIR\n", stderr);
    return 2;
  }
  if (chdir(argv[1]) != 0) {
    perror(argv[1]);
    return 2;
  }
  return ITOBRIN(TOBRIN_KEY_A, TOBRIN_KEY_B) == 0 ? 0 : 1;
}
