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

# Imported targets whose use adds no macro and no code-generation option to a compile (include
# folders and link lines only): for gcc they leave a precompiled header valid.
set(QEV_PCH_NEUTRAL_REQUIREMENTS BZip2::BZip2 Freetype::Freetype OpenSSL::Crypto PkgConfig::QEV_ENET
  PkgConfig::QEV_EPOXY PkgConfig::QEV_LIBPQ PkgConfig::QEV_SQLITE3 GTest::gtest_main backtrace dl)

# Called once, after every target is defined.
#
# gcc takes a precompiled header into a compile that defines more macros than the header was
# made with, as long as the header never names them (and refuses it with a warning, parsing
# the text instead, if it does). The project's own definitions (QEV_GAME_DIR and the like)
# are names no standard or test framework header uses: for gcc the targets are grouped without
# them, and a group's header is made by a target that has none. clang refuses any difference
# in the macros, so for it every definition counts.
function(qev_precompile_headers)
  _qev_collect_targets(${CMAKE_SOURCE_DIR} _targets)
  set(_keys)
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
    if(NOT _definitions)
      set(_definitions)
    endif()
    _qev_usage_requirements(${_target} _requirements)
    set(_own ${_definitions})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      list(FILTER _definitions EXCLUDE REGEX "^QEV_")
      list(FILTER _own INCLUDE REGEX "^QEV_")
      list(REMOVE_ITEM _requirements ${QEV_PCH_NEUTRAL_REQUIREMENTS})
    else()
      set(_own)
    endif()
    # A target that names headers of its own to precompile (QEV_PRECOMPILE_HEADERS) has a
    # header to itself.
    get_target_property(_extra ${_target} QEV_PRECOMPILE_HEADERS)
    set(_alone)
    if(_extra)
      set(_alone ${_target})
      set(_own)
    endif()
    # A shared library's code is position independent, which the header must be too.
    string(MD5 _group "${_kind}|${_alone}|${_type}|${_options}|${_definitions}|${_requirements}")
    if(NOT DEFINED _members_${_group})
      list(APPEND _keys ${_group})
      set(_kind_${_group} ${_kind})
      set(_extra_${_group} ${_extra})
      set(_members_${_group})
    endif()
    list(APPEND _members_${_group} ${_target})
    # The first member without definitions of its own makes the group's header.
    if(NOT _own AND NOT DEFINED _host_${_group})
      set(_host_${_group} ${_target})
    endif()
    set(_own_${_target} "${_own}")
  endforeach()
  foreach(_group ${_keys})
    set(_headers ${QEV_PRECOMPILED_STANDARD_HEADERS})
    if(_kind_${_group} STREQUAL "test")
      list(APPEND _headers ${QEV_PRECOMPILED_TEST_HEADERS})
    endif()
    if(_extra_${_group})
      list(APPEND _headers ${_extra_${_group}})
    endif()
    list(TRANSFORM _headers PREPEND "$<$<COMPILE_LANGUAGE:CXX>:")
    list(TRANSFORM _headers APPEND ">")
    foreach(_target ${_members_${_group}})
      # Without such a member, the members that define alike share one header.
      set(_host ${_host_${_group}})
      if(NOT DEFINED _host_${_group})
        string(MD5 _same "${_own_${_target}}")
        if(NOT DEFINED _host_${_group}_${_same})
          set(_host_${_group}_${_same} ${_target})
        endif()
        set(_host ${_host_${_group}_${_same}})
      endif()
      if(_target STREQUAL _host)
        target_precompile_headers(${_target} PRIVATE ${_headers})
      else()
        target_precompile_headers(${_target} REUSE_FROM ${_host})
      endif()
    endforeach()
  endforeach()
endfunction()
