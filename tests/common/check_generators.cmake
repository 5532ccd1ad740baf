# cmake -DROOT=<tools/sampledata> -P check_generators.cmake
# Fails when a generator file reaches out of its own folder other than to the
# generators' shared folder (by name alone) or the games' shared code
# ("common/..."): no "../", no game's folder, no other generator's folder.
file(GLOB_RECURSE files ${ROOT}/*.h ${ROOT}/*.cpp)
set(bad 0)
foreach(f ${files})
  file(STRINGS ${f} includes REGEX "^#include \"[^\"]*/")
  foreach(line ${includes})
    if(NOT line MATCHES "^#include \"common/[A-Za-z0-9_]+\\.h\"")
      message(SEND_ERROR "${f}: ${line} reaches out of the generators' folders")
      set(bad 1)
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "a generator includes a game's or another generator's folder")
endif()
