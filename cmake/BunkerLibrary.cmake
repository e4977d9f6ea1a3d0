# Shared compile settings and the one-library-per-folder helper.

add_library(bunker_options INTERFACE)
target_include_directories(bunker_options INTERFACE ${CMAKE_SOURCE_DIR})
target_compile_options(bunker_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(BUNKER_WERROR)
  target_compile_options(bunker_options INTERFACE -Werror)
endif()
if(BUNKER_SANITIZE)
  target_compile_options(bunker_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(bunker_options INTERFACE -fsanitize=address,undefined)
endif()

# The functions a run to the main screen executes (cmake/start-up-functions.txt, written by
# scripts/start-up-functions) are linked side by side ahead of the rest of the code: the kernel
# maps the cached pages around each page of code touched, so start-up code spread over the
# whole program kept most of it resident (11 of its 16 MB; about 7 now). The script is named
# after the list's digest, so that a new list links the programs again. Valgrind names only the
# functions of the ".text" section: a program to profile per function is built with
# -DBUNKER_START_UP_ORDER=OFF.
function(bunker_start_up_code_first)
  set(list ${CMAKE_SOURCE_DIR}/cmake/start-up-functions.txt)
  if(NOT BUNKER_START_UP_ORDER OR NOT EXISTS ${list})
    return()
  endif()
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  file(MD5 ${list} digest)
  set(script ${CMAKE_BINARY_DIR}/start-up-functions-${digest}.ld)
  if(NOT EXISTS ${script})
    file(GLOB earlier ${CMAKE_BINARY_DIR}/start-up-functions-*.ld)
    if(earlier)
      file(REMOVE ${earlier})
    endif()
    file(STRINGS ${list} names)
    # A function's section, its cold part's, and those of its start-up or hot copy.
    list(TRANSFORM names REPLACE "^(.+)$"
      "    *(.text.\\1 .text.unlikely.\\1 .text.startup.\\1 .text.hot.\\1)")
    list(JOIN names "\n" patterns)
    file(WRITE ${script}
      "SECTIONS\n{\n  .text.start_up :\n  {\n${patterns}\n  }\n}\nINSERT BEFORE .text;\n")
  endif()
  target_link_options(bunker_options INTERFACE -Wl,-T,${script})
endfunction()

# The program as shipped: functions nothing calls are dropped and the relative relocations are
# packed, so that fewer pages of the program are read and written at start (about 1.2 MB of
# relocation entries became 160 KB, and a start's peak resident memory fell by 1.5-2 MiB).
if(NOT BUNKER_SANITIZE AND NOT BUNKER_SHARED_LIBS)
  target_compile_options(bunker_options INTERFACE -ffunction-sections -fdata-sections)
  target_link_options(bunker_options INTERFACE -Wl,--gc-sections -Wl,-z,pack-relative-relocs)
  bunker_start_up_code_first()
endif()

# The sanitized test build links the folders as shared libraries: linked statically, each of
# the hundred test programs would carry its own copy of every library's sanitizer data.
if(BUNKER_SHARED_LIBS)
  set(BUNKER_LIBRARY_KIND SHARED)
else()
  set(BUNKER_LIBRARY_KIND STATIC)
endif()

# bunker_library(<target> [EXCLUDE <subfolders>...] [DEPS <targets>...])
# Builds every source under the calling folder into one library, but for the subfolders named
# in EXCLUDE (libraries of their own).
function(bunker_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(excluded ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/")
    list(FILTER headers EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/")
  endforeach()
  if(NOT sources)
    # A folder of headers only.
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE bunker_options ${ARG_DEPS})
    return()
  endif()
  add_library(${target} ${BUNKER_LIBRARY_KIND} ${sources} ${headers})
  target_link_libraries(${target} PUBLIC bunker_options ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY BUNKER_LIBRARIES ${target})
endfunction()

# bunker_test_suite(<target> DIR <folder under tests/> [SERIAL] [DEPS <targets>...])
# One GoogleTest executable for every test source under the folder; SERIAL runs its tests
# alone, with nothing else beside them.
function(bunker_test_suite target)
  cmake_parse_arguments(ARG "SERIAL" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} test_support GTest::gmock GTest::gtest_main)
  if(BUNKER_SANITIZE)
    # The tests' own sources are checked for memory faults only: the undefined-behaviour checks
    # stay on the program's code, and left on the tests' they doubled the build's compile time.
    set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS -fno-sanitize=undefined)
  endif()
  set(serial "")
  if(ARG_SERIAL)
    set(serial RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${target}."
    PROPERTIES ${serial} ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
