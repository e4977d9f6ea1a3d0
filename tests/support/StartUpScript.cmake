# Headless runs count fixed frames, while start-up's workers take wall time: on a loaded machine
# a frame count runs out before start-up ends. So a run waits for start-up's end by its log
# line, plays, and quits by its script; its --frames is only a cap far beyond that.
#   write_startup_script(<out file> [PLAY <seconds>] [STEPS <script file>])
# Writes a script that waits for the first drawn frame of the game, then plays the steps of
# the given script (or waits the seconds), then quits as a player would.
set(STARTUP_FRAME_CAP 40000)
function(write_startup_script out)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PLAY;STEPS" "")
  set(body "")
  if(arg_STEPS)
    file(READ ${arg_STEPS} text)
    string(JSON count LENGTH "${text}" steps)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON step GET "${text}" steps ${i})
      # A script that waits for start-up or quits by itself keeps one of each, not two.
      string(JSON waits ERROR_VARIABLE none GET "${step}" waitForLog)
      string(JSON quits ERROR_VARIABLE none GET "${step}" quit)
      if((i EQUAL 0 AND waits STREQUAL "[EngineHost] First frame drawn")
         OR (i EQUAL last AND quits))
        continue()
      endif()
      string(APPEND body ",\n  ${step}")
    endforeach()
  endif()
  if(arg_PLAY)
    string(APPEND body ",\n  {\"wait\": ${arg_PLAY}}")
  endif()
  file(WRITE ${out} "{\"steps\": [\n  {\"waitForLog\": \"[EngineHost] First frame drawn\", \"timeout\": 300}${body},\n  {\"quit\": true}\n]}\n")
endfunction()
