cmake_minimum_required(VERSION 3.25)
# The key tables of the configs' rows are refused when a config repeats a name or an id, gives
# an id that is no GUID, or reuses the GUID of a code-side key.
#   cmake -DTOOL=<row_key_tables_tool> -DKEYGEN=<GenerateKeyTables.cmake> -DSOURCE=<root>
#         -DCHECK=<keys.json> -DWORK=<folder> -P RowKeyTablesChecks.cmake
set(g1 "00000000-0000-4000-8000-0000000000c1")
set(g2 "00000000-0000-4000-8000-0000000000c2")
set(cases
  "An item with the same key has already been added. Key: A|{\"Name\": \"A\", \"Id\": \"${g1}\"}, {\"Name\": \"A\", \"Id\": \"${g2}\"}"
  "is not a lower-case 8-4-4-4-12 GUID|{\"Name\": \"A\", \"Id\": \"12\"}"
  "already used|{\"Name\": \"A\", \"Id\": \"${g1}\"}, {\"Name\": \"B\", \"Id\": \"${g1}\"}"
  "already used|{\"Name\": \"A\", \"Id\": \"92517a3b-5ebf-4c00-b861-d2e6c39f97a6\"}")
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 expected)
  list(GET parts 1 chests)
  set(content ${WORK}/case_${index})
  file(REMOVE_RECURSE ${content})
  file(WRITE ${content}/configs/ChestsConfig.json "{\"Chests\": [${chests}]}")
  execute_process(COMMAND ${TOOL} ${SOURCE} ${content} ${content}/rows.json
    RESULT_VARIABLE result ERROR_VARIABLE error)
  if(result EQUAL 0)
    execute_process(COMMAND ${CMAKE_COMMAND} -DMANIFEST=${content}/rows.json
      -DOUT=${content}/out -DOTHER=${CHECK} -P ${KEYGEN}
      RESULT_VARIABLE result ERROR_VARIABLE error)
  endif()
  if(result EQUAL 0)
    message(FATAL_ERROR "accepted: ${chests}")
  endif()
  string(REGEX REPLACE "[ \t\n]+" " " error "${error}")  # messages wrap
  string(FIND "${error}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "for ${chests}: expected \"${expected}\" in:\n${error}")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
