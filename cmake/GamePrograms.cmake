# kit_add_game_programs(<name> KIT <kit|kit_shared> GAME <library>
#                       WINDOW_MAIN <file> HEADLESS_MAIN <file>)
# Builds <name> (window) and <name>-headless (runner) from two small mains
# that call KitWindowMain / KitRunnerMain (kit/runner/kit_runner.h) with the
# game's function. Included from the top CMakeLists.txt, so every folder may
# call it.
function(kit_add_game_programs name)
  cmake_parse_arguments(ARG "" "KIT;GAME;WINDOW_MAIN;HEADLESS_MAIN" "" ${ARGN})
  add_executable(${name} ${ARG_WINDOW_MAIN})
  target_link_libraries(${name} PRIVATE ${ARG_GAME} kit_runner ${ARG_KIT})
  add_executable(${name}-headless ${ARG_HEADLESS_MAIN})
  target_link_libraries(${name}-headless PRIVATE ${ARG_GAME} kit_runner ${ARG_KIT})
endfunction()
