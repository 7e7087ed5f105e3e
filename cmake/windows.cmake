# The 32-bit Windows build (cross compiled with cmake/mingw-w64-i686.cmake): the library as its
# host application loads it, TOBRIN2025_DLL.dll, the host program tobrin.exe, and the test host
# that loads the library as such a host does.
#
# The library stands alone: the C++ and GCC run-time libraries (and the threads library they pull
# in) are linked into it, so it imports system libraries only. Its one export is the undecorated
# name ITOBRIN of the standard Windows calling convention (the callee removes its two arguments).
if(NOT CMAKE_SIZEOF_VOID_P EQUAL 4)
  message(FATAL_ERROR "the Windows library is built for 32-bit Windows (cmake/mingw-w64-i686.cmake)")
endif()
enable_language(C)

set(TOBRIN_STAND_ALONE -static -static-libgcc -static-libstdc++)

set_target_properties(TOBRIN2025_DLL PROPERTIES PREFIX "" IMPORT_PREFIX "")
set(TOBRIN_DEF ${CMAKE_SOURCE_DIR}/cmake/TOBRIN2025_DLL.def)
target_sources(TOBRIN2025_DLL PRIVATE ${TOBRIN_DEF})
target_link_options(TOBRIN2025_DLL PRIVATE ${TOBRIN_STAND_ALONE} -Wl,--kill-at)
# The linker's import library would name the entry point undecorated too, which a caller compiled
# against the header (calling ITOBRIN@8) cannot link with; the import library made from the module
# definition maps the decorated name of the caller to the undecorated export.
find_program(TOBRIN_DLLTOOL NAMES ${CMAKE_C_COMPILER_TARGET}-dlltool i686-w64-mingw32-dlltool dlltool
             REQUIRED)
add_custom_command(TARGET TOBRIN2025_DLL POST_BUILD
  COMMAND ${TOBRIN_DLLTOOL} --kill-at --def ${TOBRIN_DEF} --dllname TOBRIN2025_DLL.dll
          --output-lib $<TARGET_LINKER_FILE:TOBRIN2025_DLL>
  COMMENT "Import library of TOBRIN2025_DLL.dll from its module definition")

target_link_options(tobrin PRIVATE ${TOBRIN_STAND_ALONE})

# The test host: takes ITOBRIN from the library by LoadLibrary and GetProcAddress, as the host
# application does, and so does not link against it.
add_executable(tobrin_dll_test ${CMAKE_SOURCE_DIR}/tests/windows/dll_test.c)
set_target_properties(tobrin_dll_test PROPERTIES C_STANDARD 11 C_STANDARD_REQUIRED ON
                      C_EXTENSIONS OFF)
target_include_directories(tobrin_dll_test PRIVATE ${CMAKE_SOURCE_DIR}/include)
target_link_options(tobrin_dll_test PRIVATE -static-libgcc)
add_dependencies(tobrin_dll_test TOBRIN2025_DLL tobrin)
target_link_options(tobrin_dll_test PRIVATE -municode)
