# Cross compiling for 32-bit Windows with Debian's mingw-w64 compilers (the posix-threads variant,
# packages g++-mingw-w64-i686-posix). Use with
#   cmake -S . -B build-win32 --toolchain cmake/mingw-w64-i686.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(TOBRIN_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_COMPILER ${TOBRIN_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOBRIN_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TOBRIN_MINGW_TRIPLET}-windres)

# Libraries and headers come from the cross tree only; build tools from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${TOBRIN_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Double arithmetic in the SSE2 unit, rounded to double at every step as on x86-64, never in the
# extended precision of the x87 unit: the numbers of the report do not depend on the build.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
