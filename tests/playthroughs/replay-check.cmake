# Replays a recorded playthrough twice, each time on freshly generated
# sample data, and checks the two call logs:
#   cmake -DGENERATOR=make-<game>-data -DHEADLESS=<game>-headless
#         -DSCRIPT=<script> -DWORK=<dir> [-DSETTING=<setting.dat>]
#         [-DORDERED=a|b|...] [-DPRESENT=a|b|...] -P replay-check.cmake
# The runs must write nothing on stderr (the sample data is complete: no
# file fails to load or save). The logs (--log --log-tasks) must be
# identical; the ORDERED texts must
# appear in the log in that order, and some line must end with each PRESENT
# text (so "Spawn 1" is not found in "Spawn 13").
foreach(var GENERATOR HEADLESS SCRIPT WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "replay-check: ${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
foreach(run 1 2)
  set(data ${WORK}/data${run})
  execute_process(COMMAND ${GENERATOR} ${data} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "replay-check: the generator failed (${rc})")
  endif()
  if(DEFINED SETTING)
    file(COPY_FILE ${SETTING} ${data}/setting.dat)
  endif()
  execute_process(COMMAND ${HEADLESS} --input ${SCRIPT} --log ${WORK}/run${run}.log --log-tasks
                  WORKING_DIRECTORY ${data} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "replay-check: run ${run} exited with ${rc}: ${err}")
  endif()
  if(NOT err STREQUAL "")
    message(FATAL_ERROR "replay-check: run ${run} reported on stderr:\n${err}")
  endif()
endforeach()

file(READ ${WORK}/run1.log first)
file(READ ${WORK}/run2.log second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "replay-check: the two runs' logs differ (${WORK}/run1.log, ${WORK}/run2.log)")
endif()

if(DEFINED ORDERED)
  string(REPLACE "|" ";" ordered "${ORDERED}")
  set(rest "${first}")
  foreach(text IN LISTS ordered)
    string(FIND "${rest}" "${text}" at)
    if(at LESS 0)
      message(FATAL_ERROR "replay-check: \"${text}\" is missing, or not after the texts before it")
    endif()
    string(LENGTH "${text}" len)
    math(EXPR at "${at} + ${len}")
    string(SUBSTRING "${rest}" ${at} -1 rest)
  endforeach()
endif()
if(DEFINED PRESENT)
  string(REPLACE "|" ";" present "${PRESENT}")
  set(missing "")
  foreach(text IN LISTS present)
    string(FIND "${first}" "${text}\n" at)
    if(at LESS 0)
      list(APPEND missing "${text}")
    endif()
  endforeach()
  if(missing)
    message(FATAL_ERROR "replay-check: not in the log: ${missing}")
  endif()
endif()
message(STATUS "replay-check: ${SCRIPT} replayed twice with identical logs")
