# Runs EXE (under EMULATOR, when cross-built) with INPUT as its standard input.
execute_process(COMMAND ${EMULATOR} ${EXE} INPUT_FILE ${INPUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "raytally exited with ${rc}")
endif()
