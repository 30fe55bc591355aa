# Checks an installed or unpacked raytally: ROOT must hold the program (as
# bin/raytally or bin/raytally.exe), and, with MANUAL, the manual page; the
# program must print 2 on examples/sample.txt, under EMULATOR if one is
# given.  With BUILD, ROOT is first filled by `cmake --install BUILD`; with
# ARCHIVE, by unpacking that archive (its one top folder is ROOT).
foreach(path ROOT INPUT ARCHIVE)
  if(${path})
    file(REAL_PATH ${${path}} ${path})
  endif()
endforeach()
if(BUILD)
  file(REMOVE_RECURSE ${ROOT})
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${ROOT}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
elseif(ARCHIVE)
  set(dir ${ROOT}.unpack)
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${ARCHIVE} WORKING_DIRECTORY ${dir}
    COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB top LIST_DIRECTORIES true ${dir}/*)
  list(LENGTH top count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${ARCHIVE} should hold one folder, not: ${top}")
  endif()
  set(ROOT ${top})
endif()

file(GLOB exe ${ROOT}/bin/raytally ${ROOT}/bin/raytally.exe)
if(NOT exe)
  message(FATAL_ERROR "no bin/raytally in ${ROOT}")
endif()
foreach(want IN LISTS WANT)
  if(NOT EXISTS ${ROOT}/${want})
    message(FATAL_ERROR "no ${want} in ${ROOT}")
  endif()
endforeach()
# Output to a file, not a pipe, which Wine's background processes would hold.
execute_process(COMMAND ${EMULATOR} ${exe} INPUT_FILE ${INPUT}
  OUTPUT_FILE ${ROOT}.out RESULT_VARIABLE rc)
file(READ ${ROOT}.out out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^2\r?\n$")
  message(FATAL_ERROR "${exe} exited with ${rc} and printed '${out}'")
endif()
message(STATUS "${exe} printed 2")
