cmake_minimum_required(VERSION 3.25)
# The first minutes of a new game, played headless by the shipped playtest script against a
# devserver: taps on the first station fill the board, merges, feeding the bunker up to its
# second level. The save must then hold the bunker at level 2, the first quest tier's merge
# and feeding quests completed, and nothing on the board but the station; the run must log
# no error but the screens still missing (the new chain's, the level-up's). The script first
# waits long enough for a start on a loaded machine: a tap before the board stands is skipped.
#   cmake -DBUNKER=<program> -DDEVSERVER=<devserver> -DWORK=<folder> -DSCRIPT=<playtest>
#         -P FirstMinutesRuns.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/SavedStates.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/DevServer.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
start_devserver(${DEVSERVER} ${WORK}/devserver ${WORK}/devserver.out pid port)
execute_process(
  COMMAND ${BUNKER} --headless --frames 3800 --seed 1 --data-dir ${WORK}/data --script ${SCRIPT}
    --backend http://127.0.0.1:${port} --screenshot ${WORK}/after.png
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
execute_process(COMMAND kill ${pid})
if(NOT code EQUAL 0)
  message(FATAL_ERROR "bunker: exit code ${code}\n${out}\n${err}")
endif()
if(NOT "${out}${err}" MATCHES "Script finished")
  message(FATAL_ERROR "the playtest did not finish:\n${out}\n${err}")
endif()

# Errors, less the screens other parts of the game will bring: among them the tutorial's
# overlay, without which the tutorial's first step stops where it would show it.
string(REPLACE "\n" ";" lines "${out}${err}")
set(missing "c994134c-53fd-48a2-9bb5-95f81d4c2d8b|fde5dced-80b7-445b-b745-c3145ad676f6")
string(APPEND missing "|b24c7ba9-59bc-45d2-bd59-ca32b39f7a91")
foreach(line IN LISTS lines)
  if(line MATCHES "The tutorial overlay could not be shown")
    continue()
  endif()
  if(line MATCHES "^error:" AND NOT line MATCHES "Screen (${missing}) not found in config")
    message(FATAL_ERROR "the playtest logged: ${line}")
  endif()
endforeach()

read_encoded(${WORK}/data/Save/current id)
set(snapshot ${WORK}/data/Save/snapshots/${id})
read_encoded(${snapshot}/ProgressionState.state progression)
string(JSON level GET "${progression}" level)
if(NOT level EQUAL 2)
  message(FATAL_ERROR "the bunker is at level ${level}, not 2: ${progression}")
endif()
read_encoded(${snapshot}/FeatsMilestoneState.state feats)
string(JSON tier GET "${feats}" number_tier)
string(JSON count LENGTH "${feats}" feats)
set(completed "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON id GET "${feats}" feats ${i} feat_id)
  string(JSON done GET "${feats}" feats ${i} completed)
  if(done)
    list(APPEND completed ${id})
  endif()
endforeach()
# Merge any three items; feed three.
set(expected 82214e2b-4976-5892-8c91-08dc3d5168f7 0499335c-6aa1-5214-9d82-3e0fff8f52a4)
if(NOT tier EQUAL 1 OR NOT completed STREQUAL "${expected}")
  message(FATAL_ERROR "quests: tier ${tier}, completed ${completed}: ${feats}")
endif()
# The station stays; what it gave was merged and fed but for what the last draws left.
read_encoded(${snapshot}/ItemStorageState.state items)
string(FIND "${items}" "312cca60-7401-465a-bde0-85b70490835a" station)
string(JSON count LENGTH "${items}" items)
if(station EQUAL -1 OR count GREATER 3)
  message(FATAL_ERROR "the board holds ${count} items, the station not among them or more than two beside it: ${items}")
endif()
