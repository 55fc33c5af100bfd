include(${CMAKE_CURRENT_LIST_DIR}/QevUnityAlone.cmake)

# A library of the project, static or shared as QEV_SHARED_LIBS says. A shared one defines no
# "<name>_EXPORTS" macro: the libraries would compile with other macros each, and clang then
# refuses the precompiled headers they share.
#
# With QEV_UNITY, eight source files go to one compiler run, as the test programs' do: the
# headers are then read and their templates instantiated once for eight, a third less work.
# The files of QEV_UNITY_ALONE (names in their anonymous namespaces that another file of the
# library also defines) are compiled on their own.
function(qev_add_library name)
  add_library(${name} ${QEV_LIBRARY_KIND} ${ARGN})
  if(QEV_LIBRARY_KIND STREQUAL "SHARED")
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
  endif()
  if(QEV_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    foreach(_source ${ARGN})
      get_filename_component(_full ${_source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      file(RELATIVE_PATH _relative ${CMAKE_SOURCE_DIR} ${_full})
      if(_relative IN_LIST QEV_UNITY_ALONE)
        set_source_files_properties(${_source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endif()
endfunction()

# One library per folder (or per list of folders that form one layer): every .cpp in the
# folders is a source, so adding a class pair needs no edit here. Headers are included as
# "folder/name.h" from the library root. Folders without sources yet become an interface
# library, so dependants link either way.
function(qev_library name folders)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(_sources)
  foreach(_folder ${folders})
    file(GLOB _folder_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${_folder}/*.cpp)
    list(APPEND _sources ${_folder_sources})
  endforeach()
  if(_sources)
    qev_add_library(${name} ${_sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/quendravellib ${CMAKE_SOURCE_DIR}/source)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/quendravellib ${CMAKE_SOURCE_DIR}/source)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One test program per folder of tests/, registered with ctest as one test under a label.
# One process per program, not per test case: with the sanitizers a process start costs far
# more than most test cases, and gtest still reports every case by name.
# WORLD: the tests read the assembled bundled world, whose folder they get as QEV_GAME_DIR.
# NO_UNITY: every file compiled on its own (see below).
function(qev_test_folder name folder label)
  cmake_parse_arguments(ARG "WORLD;NO_UNITY" "" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT _sources)
    return()
  endif()
  add_executable(${name} ${_sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Thirty-two test files to a compiler run: their headers, the test framework's templates and
  # the sanitiser's instrumentation of them are then compiled once for thirty-two (a quarter
  # less than in runs of sixteen, and a run still takes under two gigabytes).
  # A folder whose files share names in their anonymous namespaces says NO_UNITY; one file
  # alone is left out with SKIP_UNITY_BUILD_INCLUSION.
  if(NOT ARG_NO_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 32)
    # Included into the run's file, a test's anonymous fixture reads to gcc as a header's.
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
  if(ARG_WORLD AND TARGET qev_world)
    target_compile_definitions(${name} PRIVATE QEV_GAME_DIR="${QEV_GAME_DIR}")
    add_dependencies(${name} qev_world)
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  # Tests never write into the real user folder.
  set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT 900
    ENVIRONMENT "QEV_USER_DIR=${CMAKE_BINARY_DIR}/test-user/${name}")
endfunction()
