# One replay of a recorded Brennic playthrough, whose log the checks in
# CMakeLists.txt read (each recording is replayed twice, and no check
# replays it again):
#   cmake -DGENERATOR=make-brennic-data -DSCRIPT=<script> -DWORK=<dir> -DRUN=<n>
#         -DAFTER=<frames> [-DSETTING=<setting.dat>]
#         (-DHEADLESS=brennic-headless | -DPROGRESS=brennic-progress)
#         -P replay-run.cmake
# On fresh sample data (WORK/data<n>, with SETTING as its setting.dat) it
# plays the recording without its close, so the window stays open AFTER
# frames past it and the ending's texts are reached, and writes the call log
# with the created tasks and the texts to WORK/run<n>.log. With PROGRESS the
# same replay measures the longest stretch without progress up to the
# recording's close, into WORK/progress.txt. The run must write nothing on
# stderr (the sample data is complete: no file fails to load or save), and
# brennic-headless nothing on stdout either.
foreach(var GENERATOR SCRIPT WORK RUN AFTER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "replay-run: ${var} is not set")
  endif()
endforeach()
if((DEFINED HEADLESS AND DEFINED PROGRESS) OR (NOT DEFINED HEADLESS AND NOT DEFINED PROGRESS))
  message(FATAL_ERROR "replay-run: give one of HEADLESS and PROGRESS")
endif()

# Only this run's files: the other run of the recording may be writing its
# own next to them.
set(data ${WORK}/data${RUN})
set(log ${WORK}/run${RUN}.log)
set(script ${WORK}/run${RUN}.txt)
file(REMOVE_RECURSE ${data} ${log} ${script})
if(DEFINED PROGRESS)
  file(REMOVE ${WORK}/progress.txt)
endif()

file(READ ${SCRIPT} recorded)
string(REGEX MATCHALL "(^|\n)[0-9]+ close" closes "${recorded}")
list(LENGTH closes n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "replay-run: ${SCRIPT} has ${n} close lines, not one")
endif()
string(REGEX MATCH "[0-9]+" close "${closes}")
string(REGEX REPLACE "(^|\n)[0-9]+ close[^\n]*" "" open "${recorded}")
file(WRITE ${script} "${open}")
math(EXPR frames "${close} + ${AFTER}")

execute_process(COMMAND ${GENERATOR} ${data} OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "replay-run: the generator failed (${rc})")
endif()
if(DEFINED HEADLESS)
  if(DEFINED SETTING)
    file(COPY_FILE ${SETTING} ${data}/setting.dat)
  endif()
  execute_process(COMMAND ${HEADLESS} --input ${script} --frames ${frames} --log ${log}
                          --log-tasks --log-text
                  WORKING_DIRECTORY ${data} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(APPEND err "${out}")
else()
  set(setting "")
  if(DEFINED SETTING)
    set(setting --setting ${SETTING})
  endif()
  execute_process(COMMAND ${PROGRESS} ${setting} --frames ${frames} --until ${close} --log ${log}
                          ${data} ${script}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "replay-run: run ${RUN} of ${SCRIPT} exited with ${rc}: ${err}")
endif()
if(NOT err STREQUAL "")
  message(FATAL_ERROR "replay-run: run ${RUN} of ${SCRIPT} wrote:\n${err}")
endif()
if(NOT EXISTS ${log})
  message(FATAL_ERROR "replay-run: run ${RUN} of ${SCRIPT} wrote no log")
endif()
if(DEFINED PROGRESS)
  file(WRITE ${WORK}/progress.txt "${out}")
endif()
file(REMOVE_RECURSE ${data})
message(STATUS "replay-run: ${SCRIPT} replayed to frame ${frames}, log in ${log}")
