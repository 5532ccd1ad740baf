# Fails when a recorded Brennic playthrough stands about for longer than
# LIMIT frames without progress (see tools/autopilot/progress.h), as
# measured by brennic-progress in the replay that replay-run.cmake made
# with PROGRESS (its output in RESULT):
#   cmake -DSCRIPT=<script> -DRESULT=<progress.txt> -DLIMIT=<frames> -P progress-check.cmake
foreach(var SCRIPT RESULT LIMIT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "progress-check: ${var} is not set")
  endif()
endforeach()
if(NOT EXISTS ${RESULT})
  message(FATAL_ERROR "progress-check: no measure of ${SCRIPT} (${RESULT}); its replay did not run")
endif()
file(READ ${RESULT} out)
string(STRIP "${out}" out)
if(NOT out MATCHES "longest stretch without progress ([0-9]+) frames")
  message(FATAL_ERROR "progress-check: no measure of ${SCRIPT} in ${RESULT}: ${out}")
endif()
if(CMAKE_MATCH_1 GREATER LIMIT)
  message(FATAL_ERROR "progress-check: ${SCRIPT}: more than ${LIMIT} frames without progress:\n${out}")
endif()
message(STATUS "progress-check: ${SCRIPT}: ${out}")
