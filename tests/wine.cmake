# Starts (ACTION=start) or stops (ACTION=stop) the persistent wineserver that
# the Windows tests share: a cold Wine start costs seconds, a warm one a
# fraction of a second.  Starting also sets up the Wine prefix, whose first
# use prints notes of its own, and checks that the program runs.
#
# Wine's background processes outlive the commands that start them, so none
# of them is given a pipe, which CTest would wait on until they exit.
set(null INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
if(ACTION STREQUAL "start")
  file(MAKE_DIRECTORY $ENV{WINEPREFIX})
  execute_process(COMMAND ${WINESERVER} -p ${null} COMMAND_ERROR_IS_FATAL ANY)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/wine-start.out)
  execute_process(COMMAND ${WINE} ${EXE} INPUT_FILE ${INPUT} OUTPUT_FILE ${out} ERROR_FILE ${out}.err)
  file(READ ${out} got)
  if(NOT got MATCHES "^2\r?\n$")
    file(READ ${out}.err err)
    message(FATAL_ERROR "raytally under Wine printed '${got}', and on standard error:\n${err}")
  endif()
else()
  execute_process(COMMAND ${WINESERVER} -k ${null})
endif()
