# Reads the dynamic symbol table of the shared library and fails unless ITOBRIN, a function, is the
# only symbol it defines, and unless the library carries its SONAME.
#   cmake -DNM=<nm> -DLIBRARY=<path> [-DSONAME=<name> [-DREADELF=<readelf>]] -P check_exports.cmake
execute_process(COMMAND ${NM} -D --defined-only -P ${LIBRARY}
  OUTPUT_VARIABLE table ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} cannot read ${LIBRARY}: ${errors}")
endif()
string(STRIP "${table}" table)
string(REPLACE "\n" ";" symbols "${table}")
if(NOT symbols MATCHES "^ITOBRIN T [0-9a-f]+ [0-9a-f]+$")
  list(JOIN symbols "\n  " shown)
  message(FATAL_ERROR "${LIBRARY} must define ITOBRIN alone; it defines:\n  ${shown}")
endif()

if(DEFINED SONAME)
  find_program(READELF readelf REQUIRED)
  execute_process(COMMAND ${READELF} -d ${LIBRARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT dynamic MATCHES "\\(SONAME\\)[^\n]*\\[${SONAME}\\]")
    message(FATAL_ERROR "${LIBRARY} does not carry the SONAME ${SONAME}")
  endif()
endif()
message(STATUS "${LIBRARY}: ITOBRIN alone")
