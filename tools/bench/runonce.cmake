# Runs the benchmark BENCH once with one iteration a benchmark (QEV_BENCH_ITERATIONS for those
# that count their own, the least time for the others) and TMPDIR at TEMP, and fails when it
# does not exit 0 or leaves anything in TEMP. The GL benchmarks draw under SDL's offscreen
# driver; with GL set, the leak check is off, since the GL driver keeps allocations until the
# process ends (as for the program's own runs).
file(REMOVE_RECURSE ${TEMP})
file(MAKE_DIRECTORY ${TEMP})
set(_asan "$ENV{ASAN_OPTIONS}")
if(GL)
  set(_asan "${_asan}:detect_leaks=0")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=QEV_USER_DIR TMPDIR=${TEMP} QEV_BENCH_ITERATIONS=1 "ASAN_OPTIONS=${_asan}"
    QEV_BENCH_SAVE_DATE=1453.6.30 SDL_VIDEODRIVER=offscreen ${BENCH} --benchmark_min_time=0
  RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "${BENCH} ended with ${_result}")
endif()
file(GLOB _left ${TEMP}/*)
if(_left)
  message(FATAL_ERROR "${BENCH} left ${_left} behind")
endif()
file(REMOVE_RECURSE ${TEMP})
