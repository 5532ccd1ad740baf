# Fails when a recorded Brennic playthrough stands about for longer than
# the limit without progress (see tools/autopilot/progress.h), as measured
# by brennic-progress in the replay that replay-run.cmake made with
# PROGRESS (its output in RESULT). The limit is the one brennic-progress
# prints with its measure: the autopilot's (tools/autopilot/pacing.h).
#   cmake -DSCRIPT=<script> -DRESULT=<progress.txt> -P progress-check.cmake
foreach(var SCRIPT RESULT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "progress-check: ${var} is not set")
  endif()
endforeach()
if(NOT EXISTS ${RESULT})
  message(FATAL_ERROR "progress-check: no measure of ${SCRIPT} (${RESULT}); its replay did not run")
endif()
file(READ ${RESULT} out)
string(STRIP "${out}" out)
if(NOT out MATCHES "longest stretch without progress ([0-9]+) frames .*; limit ([0-9]+) frames$")
  message(FATAL_ERROR "progress-check: no measure of ${SCRIPT} in ${RESULT}: ${out}")
endif()
set(longest ${CMAKE_MATCH_1})
set(limit ${CMAKE_MATCH_2})
if(longest GREATER limit)
  message(FATAL_ERROR "progress-check: ${SCRIPT}: more than ${limit} frames without progress:\n${out}")
endif()
message(STATUS "progress-check: ${SCRIPT}: ${out}")
