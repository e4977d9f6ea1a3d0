# Starting the development backend from a CMake test script, on a free local port.
#   start_devserver(<program> <data folder> <output file> <pid var> <port var> [args...])
# Sets the two variables in the caller; fails the test when the server does not say where it
# listens within ten seconds. The caller stops it with `kill <pid>`.
function(start_devserver program data output pid_var port_var)
  string(REPLACE ";" " " extra "${ARGN}")
  file(REMOVE ${output})
  execute_process(
    COMMAND sh -c "exec '${program}' --port 0 --data-dir '${data}' ${extra} > '${output}' 2>&1 & echo $!"
    OUTPUT_VARIABLE pid OUTPUT_STRIP_TRAILING_WHITESPACE)
  foreach(attempt RANGE 100)
    if(EXISTS ${output})
      file(READ ${output} line)
      if(line MATCHES "listening on 127\\.0\\.0\\.1:([0-9]+)")
        set(${pid_var} ${pid} PARENT_SCOPE)
        set(${port_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
        return()
      endif()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
  endforeach()
  execute_process(COMMAND kill ${pid})
  message(FATAL_ERROR "devserver did not start")
endfunction()
