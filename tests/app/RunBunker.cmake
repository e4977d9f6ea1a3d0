cmake_minimum_required(VERSION 3.25)
# Runs the bunker program once and checks its exit code, and optionally the PNG it wrote and
# the lines it printed.
#   cmake -DBUNKER=<program> -DARGS=<words joined by |> -DEXPECT=<code> [-DPNG=<file> -DWIDTH= -DHEIGHT=]
#         [-DSTDERR=<fragment>] [-DLINES=<fragments joined by |>] [-DFRESH_DIR=<folder>]
#         [-DBLOCKING_FILE=<path>] [-DFILE=<file> -DFILE_LINES=<fragments joined by |>]
#         [-DDEVSERVER=<program> -DDEVSERVER_DIR=<folder>] [-DSTARTUP_SCRIPT=<file>]
#         -P RunBunker.cmake
# LINES must appear in that order in stdout followed by stderr, FILE_LINES in that order in
# FILE once the run has ended; FRESH_DIR is removed first. BLOCKING_FILE is made as a plain
# file where the program will want a folder.
# With DEVSERVER the run gets a development backend on a free local port (--backend), so
# start-up does not stop at the offline error alert. With STARTUP_SCRIPT the run quits once
# start-up has ended, by a script written there (--script); its --frames is then only a cap.
include(${CMAKE_CURRENT_LIST_DIR}/../support/DevServer.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/StartUpScript.cmake)
string(REPLACE "|" ";" ARGS "${ARGS}")
if(STARTUP_SCRIPT)
  write_startup_script(${STARTUP_SCRIPT})
  list(APPEND ARGS --script ${STARTUP_SCRIPT})
endif()
if(PNG)
  file(REMOVE ${PNG})
endif()
if(FRESH_DIR)
  file(REMOVE_RECURSE ${FRESH_DIR})
endif()
if(BLOCKING_FILE)
  file(WRITE ${BLOCKING_FILE} "in the way")
endif()
set(devserver_pid "")
if(DEVSERVER)
  file(MAKE_DIRECTORY ${DEVSERVER_DIR})
  start_devserver(${DEVSERVER} ${DEVSERVER_DIR}/data ${DEVSERVER_DIR}/devserver.out
    devserver_pid port)
  list(APPEND ARGS --backend http://127.0.0.1:${port})
endif()
execute_process(COMMAND ${BUNKER} ${ARGS}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(devserver_pid)
  execute_process(COMMAND kill ${devserver_pid})
endif()
if(NOT code STREQUAL EXPECT)
  message(FATAL_ERROR "bunker ${ARGS}: exit code ${code}, expected ${EXPECT}\n${out}\n${err}")
endif()
if(STDERR AND NOT err MATCHES "${STDERR}")
  message(FATAL_ERROR "bunker ${ARGS}: stderr lacks '${STDERR}':\n${err}")
endif()
# Fails unless the fragments appear in text in their order.
function(expect_in_order fragments text where)
  string(REPLACE "|" ";" lines "${fragments}")
  set(rest "${text}")
  foreach(line IN LISTS lines)
    string(FIND "${rest}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "bunker ${ARGS}: no '${line}' where expected in ${where}, after the lines before it:\n${text}")
    endif()
    string(LENGTH "${line}" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${rest}" ${at} -1 rest)
  endforeach()
endfunction()
if(LINES)
  expect_in_order("${LINES}" "${out}${err}" "its output")
endif()
if(FILE_LINES)
  if(NOT EXISTS ${FILE})
    message(FATAL_ERROR "bunker ${ARGS}: no ${FILE}")
  endif()
  file(READ ${FILE} written)
  expect_in_order("${FILE_LINES}" "${written}" "${FILE}")
endif()
if(PNG)
  if(NOT EXISTS ${PNG})
    message(FATAL_ERROR "bunker ${ARGS}: no ${PNG}")
  endif()
  # Signature, then the IHDR chunk: width and height as big-endian words at bytes 16 and 20.
  file(READ ${PNG} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 width_hex)
  string(SUBSTRING "${header}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL WIDTH OR NOT height EQUAL HEIGHT)
    message(FATAL_ERROR "${PNG}: signature ${signature}, ${width}x${height}; expected ${WIDTH}x${HEIGHT}")
  endif()
endif()
