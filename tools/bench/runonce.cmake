# Runs the benchmark BENCH once with one iteration a benchmark and TMPDIR at TEMP, and fails
# when it does not exit 0 or leaves anything in TEMP.
file(REMOVE_RECURSE ${TEMP})
file(MAKE_DIRECTORY ${TEMP})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=QEV_USER_DIR TMPDIR=${TEMP} QEV_BENCH_ITERATIONS=1
    QEV_BENCH_SAVE_DATE=1453.6.30 ${BENCH}
  RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "${BENCH} ended with ${_result}")
endif()
file(GLOB _left ${TEMP}/*)
if(_left)
  message(FATAL_ERROR "${BENCH} left ${_left} behind")
endif()
file(REMOVE_RECURSE ${TEMP})
