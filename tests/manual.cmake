# Lints the manual page PAGE with mandoc, or with groff where there is no
# mandoc: any warning fails.
find_program(MANDOC mandoc)
find_program(GROFF groff)
if(MANDOC)
  execute_process(COMMAND ${MANDOC} -Tlint -W warning ${PAGE} RESULT_VARIABLE rc
    OUTPUT_VARIABLE out ERROR_VARIABLE out)
elseif(GROFF)
  execute_process(COMMAND ${GROFF} -mandoc -ww -z ${PAGE} RESULT_VARIABLE rc
    OUTPUT_VARIABLE out ERROR_VARIABLE out)
else()
  message(FATAL_ERROR "neither mandoc nor groff is installed (Debian packages mandoc, groff)")
endif()
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "${PAGE}:\n${out}")
endif()
