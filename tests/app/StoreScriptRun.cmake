cmake_minimum_required(VERSION 3.25)
# The store played by an input script in a new game, seeded: the tutorial's first entries
# followed where its hand points (as the first-minutes playtest does), the store opens from the main
# screen, the day's free gift is taken, a crystal pack is bought from the desktop test store,
# a chest is bought with the crystals and opened on the chest screen. The saved store marks
# the gift taken, and the saved currencies hold what the run gave and spent.
#   cmake -DBUNKER=<program> -DDEVSERVER=<devserver> -DWORK=<folder> -DCONTENT=<folder>
#         -DSCRIPT=<file> -P StoreScriptRun.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../support/SavedStates.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/DevServer.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/StartUpScript.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(data ${WORK}/data)
# The script from start-up's end, then the quit: no frame count for a loaded machine to miss.
write_startup_script(${WORK}/run.json STEPS ${SCRIPT})
start_devserver(${DEVSERVER} ${WORK}/devserver ${WORK}/devserver.out pid port)
execute_process(
  COMMAND ${BUNKER} --headless --frames ${STARTUP_FRAME_CAP} --seed 1 --script ${WORK}/run.json
    --data-dir ${data}
    --content ${CONTENT} --backend http://127.0.0.1:${port}
  RESULT_VARIABLE code OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
execute_process(COMMAND kill ${pid})
set(log "${stdout}${stderr}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}\n${log}")
endif()
foreach(line "[DesktopStore] Purchase of bunker.hard.1: Succeed"
             "Purchase confirmed" "[ScriptedInput] Script finished")
  string(FIND "${log}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "no line '${line}' in the run:\n${log}")
  endif()
endforeach()
if(log MATCHES "\\[ScriptedInput\\] Step [0-9]+: no active node")
  message(FATAL_ERROR "a scripted tap found nothing:\n${log}")
endif()

read_encoded(${data}/Save/current id)
set(snapshot ${data}/Save/snapshots/${id})
read_encoded(${snapshot}/StoreState.state store)
string(JSON freeTaken GET "${store}" free_item received)
if(NOT freeTaken)
  message(FATAL_ERROR "the free gift is not saved as taken: ${store}")
endif()

# Gold: 100 at the start and the gift's 100; crystals: 15 at the start, 80 bought, 60 paid
# for the chest and 5 out of it.
expect_currencies(${snapshot}
                  "c6d272fd-3aea-43a8-8df2-88a0edeedd88|0x4069000000000000|200 gold"
                  "98d66ca0-2035-4130-9956-7cc12762dd0d|0x4044000000000000|40 crystals")
message(STATUS "store run saved ${store}")
