# The install as a host application meets it: installs the build into a fresh prefix, checks that
# only the library, its header, the host program and the package configuration are there, builds
# the C host program of this directory against the installed package as a project of its own, and
# runs it and the installed `tobrin` on the example deck (exit 0 and "END OF ANALYSIS" in the report).
#   cmake -DBUILD_DIR=<engine build> -DSOURCE_DIR=<engine source> -DWORK=<scratch directory>
#         -DGENERATOR=<generator> -DBINDIR=<bin> -DLIBDIR=<lib> -DINCLUDEDIR=<include>
#         -DREADELF=<readelf> -P install_test.cmake

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command} failed (${status}):\n${out}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# Nothing but the parts of the package: no tests, benchmarks, fuzz targets or static archives.
file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
foreach(f IN LISTS installed)
  if(NOT f MATCHES "^(${BINDIR}/tobrin|${INCLUDEDIR}/tobrin\\.h|${LIBDIR}/libTOBRIN2025_DLL\\.so(\\.[0-9]+)*|${LIBDIR}/cmake/tobrin/tobrin[A-Za-z-]*\\.cmake)$")
    message(FATAL_ERROR "the install holds ${f}, which is no part of the package")
  endif()
endforeach()
foreach(f ${BINDIR}/tobrin ${INCLUDEDIR}/tobrin.h ${LIBDIR}/libTOBRIN2025_DLL.so
          ${LIBDIR}/cmake/tobrin/tobrinConfig.cmake ${LIBDIR}/cmake/tobrin/tobrinConfigVersion.cmake)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "the install lacks ${f}")
  endif()
endforeach()

# The installed host program finds the installed library, not the one of the build tree.
execute_process(COMMAND ${READELF} -d ${prefix}/${BINDIR}/tobrin OUTPUT_VARIABLE dynamic)
string(FIND "${dynamic}" "${BUILD_DIR}" build_path)
if(NOT dynamic MATCHES "\\$ORIGIN" OR NOT build_path EQUAL -1)
  message(FATAL_ERROR "the installed tobrin does not look for the library beside its prefix:\n${dynamic}")
endif()

# The host application's own project, configured against the prefix alone.
run(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${WORK}/c-host -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
run(${CMAKE_COMMAND} --build ${WORK}/c-host)

# The example deck: the directory of the first NAMES.dat under examples/, and the report it names.
file(GLOB_RECURSE names_files ${SOURCE_DIR}/examples/NAMES.dat)
list(SORT names_files)
list(GET names_files 0 names)
get_filename_component(deck_dir ${names} DIRECTORY)
file(STRINGS ${names} lines)
list(GET lines 8 report)
string(STRIP "${report}" report)

foreach(host c-host/c_host prefix/${BINDIR}/tobrin)
  get_filename_component(name ${host} NAME)
  set(dir ${WORK}/run-${name})
  file(COPY ${deck_dir}/ DESTINATION ${dir})
  file(REMOVE ${dir}/${report})
  run(${WORK}/${host} ${dir})
  file(READ ${dir}/${report} text)
  if(NOT text MATCHES "END OF ANALYSIS")
    message(FATAL_ERROR "${name}: the report ${dir}/${report} does not end the analysis")
  endif()
  message(STATUS "${name}: ${dir}/${report} ends the analysis")
endforeach()
