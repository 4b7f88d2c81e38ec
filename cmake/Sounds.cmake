# Bakes art/sounds/a/b.json into sounds/a/b.wav with tools/bake-sound, one rule to a recipe. Changing the baker
# rebakes every sound; a recipe that has gone takes its sound with it, since the game loads whole folders.
function(bake_sounds)
  set(root ${PROJECT_SOURCE_DIR}/art)
  file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${root} ${root}/sounds/*.json)
  foreach(recipe IN LISTS recipes)
    cmake_path(REPLACE_EXTENSION recipe wav OUTPUT_VARIABLE sound)
    add_custom_command(OUTPUT ${BAKED_ASSETS}/${sound} DEPENDS ${root}/${recipe} bake-sound VERBATIM
                       COMMAND bake-sound ${root}/${recipe} ${BAKED_ASSETS}/${sound})
    list(APPEND sounds ${sound})
  endforeach()

  foreach(sound IN LISTS BAKED_SOUNDS)
    if(NOT sound IN_LIST sounds)
      file(REMOVE ${BAKED_ASSETS}/${sound})
    endif()
  endforeach()
  set(BAKED_SOUNDS "${sounds}" CACHE INTERNAL "")

  list(TRANSFORM sounds PREPEND ${BAKED_ASSETS}/)
  foilbound_bake(sounds ${sounds})
endfunction()

bake_sounds()
