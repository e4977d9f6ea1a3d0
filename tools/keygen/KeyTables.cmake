# bunker_key_tables(<target> MANIFEST <file>)
# Declares <target>, an interface library whose include folder holds one header per table of
# the manifest, at the table's "header" path. The headers are written at build time by
# GenerateKeyTables.cmake; a library that links <target> is built after them. Changing the
# manifest reconfigures, so added or removed tables are picked up.

set(BUNKER_KEYGEN_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/GenerateKeyTables.cmake CACHE INTERNAL "")

function(bunker_key_tables target)
  cmake_parse_arguments(ARG "" "MANIFEST" "" ${ARGN})
  if(NOT ARG_MANIFEST)
    message(FATAL_ERROR "bunker_key_tables(${target}): MANIFEST is required")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARG_MANIFEST})
  file(READ ${ARG_MANIFEST} manifest)
  string(JSON count ERROR_VARIABLE error LENGTH "${manifest}" tables)
  if(error)
    message(FATAL_ERROR "${ARG_MANIFEST}: ${error}")
  endif()
  set(out ${CMAKE_BINARY_DIR}/generated/${target})
  set(headers "")
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      string(JSON header ERROR_VARIABLE error GET "${manifest}" tables ${index} header)
      if(error)
        message(FATAL_ERROR "${ARG_MANIFEST}: table ${index} has no header: ${error}")
      endif()
      list(APPEND headers ${out}/${header})
    endforeach()
  endif()
  set(stamp ${out}/${target}.stamp)
  add_custom_command(OUTPUT ${stamp}
    BYPRODUCTS ${headers}
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${ARG_MANIFEST} -DOUT=${out} -DSTAMP=${stamp}
      -P ${BUNKER_KEYGEN_SCRIPT}
    DEPENDS ${ARG_MANIFEST} ${BUNKER_KEYGEN_SCRIPT}
    COMMENT "Generating key tables of ${ARG_MANIFEST}"
    VERBATIM)
  add_custom_target(${target}_generate ALL DEPENDS ${stamp})
  add_library(${target} INTERFACE)
  target_include_directories(${target} INTERFACE ${out})
  target_link_libraries(${target} INTERFACE core_keys)
  # Followed through to every library that links the interface target.
  add_dependencies(${target} ${target}_generate)
endfunction()

# Links <target> to the libraries once it exists; for suites declared after the caller.
function(bunker_link_when_declared target)
  if(TARGET ${target})
    target_link_libraries(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# bunker_row_key_tables(<target> TOOL <executable target> CONTENT <folder> CHECK <manifest>)
# Declares <target>, an interface library of the key tables whose constants name rows of the
# configs: TOOL writes them as a manifest from the content folder's configs, and the same
# generator turns it into headers, refusing a GUID that CHECK's tables use already. Runs
# again when a config text, the tool or its libraries change; headers whose text is the same
# are left alone.
function(bunker_row_key_tables target)
  cmake_parse_arguments(ARG "" "TOOL;CONTENT;CHECK" "" ${ARGN})
  set(out ${CMAKE_BINARY_DIR}/generated/${target})
  set(manifest ${CMAKE_BINARY_DIR}/generated/${target}.json)
  set(stamp ${out}/${target}.stamp)
  file(GLOB texts CONFIGURE_DEPENDS ${ARG_CONTENT}/configs/*.json)
  add_custom_command(OUTPUT ${stamp}
    BYPRODUCTS ${manifest}
    COMMAND ${ARG_TOOL} ${CMAKE_SOURCE_DIR} ${ARG_CONTENT} ${manifest}
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest} -DOUT=${out} -DSTAMP=${stamp}
      -DOTHER=${ARG_CHECK} -P ${BUNKER_KEYGEN_SCRIPT}
    DEPENDS ${ARG_TOOL} ${texts} ${ARG_CHECK} ${BUNKER_KEYGEN_SCRIPT}
    COMMENT "Generating the key tables of the configs' rows"
    VERBATIM)
  add_custom_target(${target}_generate ALL DEPENDS ${stamp})
  add_library(${target} INTERFACE)
  target_include_directories(${target} INTERFACE ${out})
  target_link_libraries(${target} INTERFACE core_keys)
  add_dependencies(${target} ${target}_generate)
endfunction()
