# The <game>-data build rule's commands, a script of their own so that a
# test can run them on a folder of its own:
#   cmake -DGENERATOR=make-<game>-data -DDATA_DIR=DIR -DSTAMP=FILE -P write-data.cmake
# DIR is where ./play.sh plays, so it is never wiped: the generator itself
# removes only the files it wrote before and writes no longer, and the
# player's settings and screenshots stay. STAMP, outside DIR, is touched
# once the data is written.
foreach(var GENERATOR DATA_DIR STAMP)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "write-data.cmake: ${var} is not set")
  endif()
endforeach()
execute_process(COMMAND "${GENERATOR}" "${DATA_DIR}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  # The generator has named what went wrong.
  message(FATAL_ERROR "writing ${DATA_DIR} failed")
endif()
file(TOUCH "${STAMP}")
