# Replays a recorded Brennic playthrough with brennic-progress on freshly
# generated sample data and fails when it stands about for longer than
# LIMIT frames without progress (see tools/autopilot/progress.h):
#   cmake -DGENERATOR=make-brennic-data -DPROGRESS=brennic-progress
#         -DSCRIPT=<script> -DWORK=<dir> -DLIMIT=<frames> [-DSETTING=<file>]
#         -P progress-check.cmake
foreach(var GENERATOR PROGRESS SCRIPT WORK LIMIT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "progress-check: ${var} is not set")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${GENERATOR} ${WORK}/data OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "progress-check: the generator failed (${rc})")
endif()
set(setting "")
if(DEFINED SETTING)
  set(setting --setting ${SETTING})
endif()
execute_process(COMMAND ${PROGRESS} ${setting} --limit ${LIMIT} ${WORK}/data ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "progress-check: more than ${LIMIT} frames without progress:\n${out}${err}")
endif()
message(STATUS "progress-check: ${out}")
