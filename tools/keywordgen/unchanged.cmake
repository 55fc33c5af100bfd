# Writes the keyword table and names from LISTING into OUT with the generator TOOL and fails
# when a file differs from its committed copy in COMMITTED.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${PYTHON} ${TOOL} ${LISTING} --out-dir ${OUT} RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "keywordgen.py failed on ${LISTING}")
endif()
foreach(_name keywordtable.h keywordtable.cpp keywords.h)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${_name} ${COMMITTED}/${_name}
    RESULT_VARIABLE _differs)
  if(_differs)
    message(FATAL_ERROR "${_name} written from ${LISTING} differs from the committed one: run keywordgen.py")
  endif()
endforeach()
