cmake_minimum_required(VERSION 3.25)
# The key generator writes the real manifest and refuses manifests that would give wrong or
# uncompilable tables.
#   cmake -DKEYGEN=<GenerateKeyTables.cmake> -DMANIFEST=<keys.json> -DWORK=<folder> -P ...
set(head [=[{"tables": [{"className": "T", "namespace": "N", "kind": "K", "kindHeader": "k.h", "header": "t.h", "entries": [ ]=])
set(g1 "00000000-0000-4000-8000-000000000001")
set(g2 "00000000-0000-4000-8000-000000000002")
# A second table of the same kind, after the first one's entries.
set(next_table [=[]}, {"className": "U", "namespace": "N", "kind": "K", "kindHeader": "k.h", "header": "u.h", "entries": [ ]=])
set(cases
  "8-4-4-4-12 GUID|{\"name\": \"A\", \"guid\": \"00000000-0000-4000-8000-00000000001\"}"
  "00000000000A\" is not a lower-case|{\"name\": \"A\", \"guid\": \"00000000-0000-4000-8000-00000000000A\"}"
  "already used|{\"name\": \"A\", \"guid\": \"${g1}\"}, {\"name\": \"B\", \"guid\": \"${g1}\"}"
  "already used|{\"name\": \"A\", \"guid\": \"${g1}\"}${next_table}{\"name\": \"B\", \"guid\": \"${g1}\"}"
  "listed twice|{\"name\": \"A\", \"guid\": \"${g1}\"}, {\"name\": \"A\", \"guid\": \"${g2}\"}"
  "both a constant and a group|{\"name\": \"A\", \"guid\": \"${g1}\"}, {\"name\": \"A/B\", \"guid\": \"${g2}\"}"
  "repeats an enclosing name|{\"name\": \"G/G\", \"guid\": \"${g1}\"}"
  "repeats an enclosing name|{\"name\": \"T\", \"guid\": \"${g1}\"}"
  "separated by /|{\"name\": \"A//B\", \"guid\": \"${g1}\"}"
  "guid: missing|{\"name\": \"A\"}")
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 expected)
  list(GET parts 1 entries)
  set(file ${WORK}/bad_${index}.json)
  file(WRITE ${file} "${head}${entries}]}]}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DMANIFEST=${file} -DOUT=${WORK}/out_${index}
    -P ${KEYGEN} RESULT_VARIABLE result ERROR_VARIABLE error)
  if(result EQUAL 0)
    message(FATAL_ERROR "accepted: ${entries}")
  endif()
  string(REGEX REPLACE "[ \t\n]+" " " error "${error}")  # messages wrap
  string(FIND "${error}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "for ${entries}: expected \"${expected}\" in:\n${error}")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
# The same entry may stand in two tables of its kind.
set(file ${WORK}/shared_entry.json)
file(WRITE ${file} "${head}{\"name\": \"A\", \"guid\": \"${g1}\"}${next_table}{\"name\": \"A\", \"guid\": \"${g1}\"}]}]}")
execute_process(COMMAND ${CMAKE_COMMAND} -DMANIFEST=${file} -DOUT=${WORK}/shared_entry
  -P ${KEYGEN} RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "a shared entry is refused: ${error}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DMANIFEST=${MANIFEST} -DOUT=${WORK}/real -P ${KEYGEN}
  RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the manifest fails: ${error}")
endif()
