# Lints the manual pages PAGES with mandoc, or with groff where there is no
# mandoc: any message, a style note too, fails.  Where groff is installed,
# as man uses it on Debian, each page's header must also render as a
# general command's, not a BSD one's.
find_program(MANDOC mandoc)
find_program(GROFF groff)
if(NOT MANDOC AND NOT GROFF)
  message(FATAL_ERROR "neither mandoc nor groff is installed (Debian packages mandoc, groff)")
endif()
foreach(page IN LISTS PAGES)
  if(MANDOC)
    execute_process(COMMAND ${MANDOC} -Tlint ${page} RESULT_VARIABLE rc
      OUTPUT_VARIABLE out ERROR_VARIABLE out)
  else()
    execute_process(COMMAND ${GROFF} -man -ww -z ${page} RESULT_VARIABLE rc
      OUTPUT_VARIABLE out ERROR_VARIABLE out)
  endif()
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "${page}:\n${out}")
  endif()
  if(GROFF)
    execute_process(COMMAND ${GROFF} -man -Tutf8 -P-cbou ${page} RESULT_VARIABLE rc
      OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX MATCH "^[^\n]*" header "${out}")
    if(NOT rc EQUAL 0 OR NOT header MATCHES " General Commands Manual " OR header MATCHES "BSD")
      message(FATAL_ERROR "${page} renders its header as '${header}' ${err}")
    endif()
  endif()
endforeach()
message(STATUS "clean: ${PAGES}")
