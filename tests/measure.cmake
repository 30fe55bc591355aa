# Runs `catalogue --measure` on a test of each family that fills one
# bucket: each model of a table that the catalogue counts with must count
# what the real table of this library does, key for key, and the times it
# prints are the cost of a step.
#
#     cmake -DGEN=raytally-gen -DCATALOGUE=catalogue -DDIR=folder -P measure.cmake
file(MAKE_DIRECTORY ${DIR})
foreach(family xor combine fold mask reserve grow hash sweep sweep6 shifts4)
  execute_process(COMMAND ${GEN} ${family} 3000 5 OUTPUT_FILE ${DIR}/${family}.in RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "raytally-gen ${family} 3000 5 exits ${status}")
  endif()
  execute_process(COMMAND ${CATALOGUE} --measure ${DIR}/${family}.in RESULT_VARIABLE status OUTPUT_VARIABLE out)
  message("${family}:\n${out}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "catalogue --measure on ${family}: a model does not count what its table does")
  endif()
endforeach()
