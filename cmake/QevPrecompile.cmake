# Precompiled standard headers (and the test framework for the test programs). Parsing them is
# most of what a sanitised debug compile of a small source costs, and the test command builds
# everything from scratch on a fresh machine.
#
# One header is built per group of targets that compile alike (same options and definitions),
# and the other targets of the group reuse it: the compilers refuse a precompiled header made
# with other code-generation options, and clang also one made with other macros.

set(QEV_PRECOMPILED_STANDARD_HEADERS
  <algorithm> <array> <atomic> <bit> <cassert> <cctype> <cerrno> <climits> <cmath> <cstddef>
  <cstdint> <cstdio> <cstdlib> <cstring> <ctime> <deque> <exception> <filesystem> <fstream>
  <functional> <iomanip> <iostream> <istream> <iterator> <limits> <list> <map> <memory> <mutex>
  <numeric> <optional> <ostream> <set> <sstream> <stdexcept> <string> <string_view> <tuple>
  <type_traits> <unordered_map> <unordered_set> <utility> <variant> <vector>)
set(QEV_PRECOMPILED_TEST_HEADERS <gtest/gtest.h> <gmock/gmock.h>)

function(_qev_collect_targets folder out)
  get_property(_targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(_sub ${_subfolders})
    _qev_collect_targets(${_sub} _sub_targets)
    list(APPEND _targets ${_sub_targets})
  endforeach()
  set(${out} ${_targets} PARENT_SCOPE)
endfunction()

# The compile options and definitions a target gets from what it links (SDL's, the thread
# library's), which must match as well as its own.
function(_qev_usage_requirements target out)
  set(_seen)
  set(_pending ${target})
  set(_requirements)
  while(_pending)
    list(POP_FRONT _pending _name)
    if(_name IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_name})
    # An imported target of another folder is not visible here: its name stands for it.
    if(NOT TARGET ${_name})
      list(APPEND _requirements ${_name})
      continue()
    endif()
    foreach(_property INTERFACE_COMPILE_OPTIONS INTERFACE_COMPILE_DEFINITIONS)
      get_target_property(_value ${_name} ${_property})
      if(_value)
        list(APPEND _requirements ${_value})
      endif()
    endforeach()
    if(_name STREQUAL target)
      get_target_property(_links ${_name} LINK_LIBRARIES)
    else()
      get_target_property(_links ${_name} INTERFACE_LINK_LIBRARIES)
    endif()
    if(_links)
      list(APPEND _pending ${_links})
    endif()
  endwhile()
  list(REMOVE_DUPLICATES _requirements)
  list(SORT _requirements)
  set(${out} "${_requirements}" PARENT_SCOPE)
endfunction()

# Called once, after every target is defined.
function(qev_precompile_headers)
  _qev_collect_targets(${CMAKE_SOURCE_DIR} _targets)
  set(_groups)
  foreach(_target ${_targets})
    get_target_property(_type ${_target} TYPE)
    if(NOT _type STREQUAL "STATIC_LIBRARY" AND NOT _type STREQUAL "SHARED_LIBRARY" AND NOT _type STREQUAL "EXECUTABLE")
      continue()
    endif()
    if(NOT _type STREQUAL "SHARED_LIBRARY")
      set(_type "")
    endif()
    get_target_property(_sources ${_target} SOURCES)
    list(FILTER _sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH _sources _count)
    if(_count LESS 2)
      continue()
    endif()
    get_target_property(_links ${_target} LINK_LIBRARIES)
    set(_kind standard)
    if(_links MATCHES "GTest::")
      set(_kind test)
    endif()
    get_target_property(_options ${_target} COMPILE_OPTIONS)
    get_target_property(_definitions ${_target} COMPILE_DEFINITIONS)
    _qev_usage_requirements(${_target} _requirements)
    # A shared library's code is position independent, which the header must be too.
    string(MD5 _group "${_kind}|${_type}|${_options}|${_definitions}|${_requirements}")
    if(DEFINED _host_${_group})
      target_precompile_headers(${_target} REUSE_FROM ${_host_${_group}})
    else()
      set(_host_${_group} ${_target})
      set(_headers ${QEV_PRECOMPILED_STANDARD_HEADERS})
      if(_kind STREQUAL "test")
        list(APPEND _headers ${QEV_PRECOMPILED_TEST_HEADERS})
      endif()
      list(TRANSFORM _headers PREPEND "$<$<COMPILE_LANGUAGE:CXX>:")
      list(TRANSFORM _headers APPEND ">")
      target_precompile_headers(${_target} PRIVATE ${_headers})
    endif()
  endforeach()
endfunction()
