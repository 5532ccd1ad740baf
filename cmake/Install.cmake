# Relocatable programs and the install rules (`cmake --install BUILD
# --prefix DIR`): the three games, their headless twins and sample-data
# generators in bin/, the kit's shared library in lib/. Included from the
# top CMakeLists.txt before any target is made.
include(GNUInstallDirs)

# Programs find libdxkit.so relative to where they are ($ORIGIN), in the
# build tree and once installed, so either folder can be moved.
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")

function(games_install_rules)
  set(programs "")
  foreach(game brennic oskvald morvane)
    foreach(target ${game} ${game}-headless make-${game}-data)
      if(TARGET ${target})
        list(APPEND programs ${target})
      endif()
    endforeach()
  endforeach()
  install(TARGETS ${programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS kit_shared LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()
# The rules name targets the subfolders make: run them once all exist.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL games_install_rules)
