# add_sample_data_target(<game> <generator> <folder>): the build target
# <game>-data, part of every build, which runs the executable target
# <generator> on <folder> (what ./play.sh plays in).
#
# It runs on every build, not only after the generator changed: the build
# cannot see which files the generator writes, so this is what puts back a
# folder, or any generated file in it, that was deleted since (a run takes
# well under a second, and writes no file that has not changed). The folder
# is never wiped first: the generator writes again those of its own files
# that changed and removes only those it wrote before and writes no longer,
# so the player's settings and screenshots stay. When the generator fails,
# it has named why, and the build fails.
#
# Included from the top CMakeLists.txt and from the test project that
# builds this rule on a folder of its own.
function(add_sample_data_target game generator folder)
  add_custom_target(${game}-data ALL
                    COMMAND ${generator} ${folder}
                    COMMENT "Writing ${game} sample data"
                    VERBATIM)
endfunction()
