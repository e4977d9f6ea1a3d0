cmake_minimum_required(VERSION 3.25)
# The first minutes of a new game, played headless by the shipped playtest script against a
# devserver: the new chains' alerts closed, then the tutorial's first entries followed where
# its hand points (taps on the station and drags through the overlay's hole), then taps on the
# station fill the board, merges, feeding the bunker up to its second level, then more taps and
# merges up to the first farmer, and the first two quests claimed on the quests screen the main
# screen's strip opens. The save must then hold those entries completed, the bunker at level 2,
# the first quest tier's quests completed, the first two taken and their rewards in the
# currencies, and the farmer on the board beside the station; the run must log no error. The
# script waits for each screen it taps, and the run for start-up's end before the script's
# first step, so a loaded machine only makes it slower.
#   cmake -DBUNKER=<program> -DDEVSERVER=<devserver> -DWORK=<folder> -DSCRIPT=<playtest>
#         -P FirstMinutesRuns.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/SavedStates.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/DevServer.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/StartUpScript.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
write_startup_script(${WORK}/playtest.json STEPS ${SCRIPT})
start_devserver(${DEVSERVER} ${WORK}/devserver ${WORK}/devserver.out pid port)
execute_process(
  COMMAND ${BUNKER} --headless --frames ${STARTUP_FRAME_CAP} --seed 1 --data-dir ${WORK}/data
    --script ${WORK}/playtest.json
    --backend http://127.0.0.1:${port} --screenshot ${WORK}/after.png
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
execute_process(COMMAND kill ${pid})
if(NOT code EQUAL 0)
  message(FATAL_ERROR "bunker: exit code ${code}\n${out}\n${err}")
endif()
if(NOT "${out}${err}" MATCHES "Script finished")
  message(FATAL_ERROR "the playtest did not finish:\n${out}\n${err}")
endif()

string(REPLACE "\n" ";" lines "${out}${err}")
foreach(line IN LISTS lines)
  if(line MATCHES "^error:")
    message(FATAL_ERROR "the playtest logged: ${line}")
  endif()
endforeach()

read_encoded(${WORK}/data/Save/current id)
set(snapshot ${WORK}/data/Save/snapshots/${id})
# The tutorial's first entries, in the order a new player meets them.
read_encoded(${snapshot}/TutorialState.state tutorial)
foreach(entry
    4194e929-15c3-4afd-930b-2da2a36df6b6 df35fdc3-ed77-4c74-8601-e4837f1340d9
    e273ecac-646c-47e4-90c7-ccdd177f39e0 7fd7dace-fb18-4a53-a47f-2acf01113579
    d4fa7e43-120a-4712-8e79-637f9cff0208 6d3ae928-ae28-43c7-afb5-fdeb5ee5d162)
  string(JSON done ERROR_VARIABLE missing GET "${tutorial}" TutorialSaveList ${entry} Completed)
  if(missing OR NOT done)
    message(FATAL_ERROR "the tutorial ${entry} is not completed: ${tutorial}")
  endif()
endforeach()
read_encoded(${snapshot}/ProgressionState.state progression)
string(JSON level GET "${progression}" level)
if(NOT level EQUAL 2)
  message(FATAL_ERROR "the bunker is at level ${level}, not 2: ${progression}")
endif()
read_encoded(${snapshot}/FeatsMilestoneState.state feats)
string(JSON tier GET "${feats}" number_tier)
string(JSON count LENGTH "${feats}" feats)
set(completed "")
set(received "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON id GET "${feats}" feats ${i} feat_id)
  string(JSON done GET "${feats}" feats ${i} completed)
  string(JSON taken GET "${feats}" feats ${i} is_received)
  if(done)
    list(APPEND completed ${id})
  endif()
  if(taken)
    list(APPEND received ${id})
  endif()
endforeach()
# Make the first farmer; merge any three items; feed three. The first tier opens its quests one
# at a time, so the first two are the ones a player can take.
set(create 6724a918-46aa-5d4c-a03e-60d0452f953e)
set(merge 82214e2b-4976-5892-8c91-08dc3d5168f7)
set(feed 0499335c-6aa1-5214-9d82-3e0fff8f52a4)
if(NOT tier EQUAL 1 OR NOT completed STREQUAL "${create};${merge};${feed}"
   OR NOT received STREQUAL "${create};${merge}")
  message(FATAL_ERROR "quests: tier ${tier}, completed ${completed}, taken ${received}: ${feats}")
endif()
# Gold: 100 at the start and the farmer quest's 30; crystals: 15 at the start and the merge
# quest's 3.
expect_currencies(${snapshot}
                  "c6d272fd-3aea-43a8-8df2-88a0edeedd88|0x4060400000000000|130 gold"
                  "98d66ca0-2035-4130-9956-7cc12762dd0d|0x4032000000000000|18 crystals")
# The station stays, and so does the farmer the first quest asked for.
read_encoded(${snapshot}/ItemStorageState.state items)
foreach(kind "312cca60-7401-465a-bde0-85b70490835a|the station"
             "774adcc7-fc1b-437d-9ff8-4d0da6353017|the farmer")
  string(REPLACE "|" ";" parts "${kind}")
  list(GET parts 0 dataId)
  list(GET parts 1 meaning)
  string(FIND "${items}" "\"data_id\":\"${dataId}\"" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the board does not hold ${meaning}: ${items}")
  endif()
endforeach()
