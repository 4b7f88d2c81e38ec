# Bakes art/ and gathers assets/ into the build's assets folder, one rule to a file, so only what changed is redone.
set(BAKED_ASSETS ${PROJECT_BINARY_DIR}/assets)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
add_custom_target(assets ALL)

# Makes the files that some rules produce a part of the `assets` target.
function(foilbound_bake name)
  add_custom_target(bake-${name} DEPENDS ${ARGN})
  add_dependencies(assets bake-${name})
endfunction()

function(copy_shipped_files)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
  foreach(file IN LISTS files)
    add_custom_command(OUTPUT ${BAKED_ASSETS}/${file} DEPENDS ${PROJECT_SOURCE_DIR}/assets/${file} VERBATIM
                       COMMAND cp ${PROJECT_SOURCE_DIR}/assets/${file} ${BAKED_ASSETS}/${file})
  endforeach()

  # The game loads whole folders, so a file that has left assets/ must leave the copy too.
  foreach(file IN LISTS COPIED_ASSETS)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/assets/${file})
      file(REMOVE ${BAKED_ASSETS}/${file})
    endif()
  endforeach()
  set(COPIED_ASSETS "${files}" CACHE INTERNAL "")

  list(TRANSFORM files PREPEND ${BAKED_ASSETS}/)
  foilbound_bake(files ${files})
endfunction()

# art/images/a/b.svg becomes images/a/b.png. A file whose name starts with "_" holds shapes that its neighbours
# share (href="_shapes.svg#id") and is not an image itself.
function(rasterise_images)
  set(root ${PROJECT_SOURCE_DIR}/art)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${root} ${root}/images/*.svg)
  list(FILTER sources EXCLUDE REGEX "/_[^/]*$")
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(REPLACE_EXTENSION source png OUTPUT_VARIABLE image)
    file(GLOB shared ${root}/${folder}/_*.svg)
    add_custom_command(OUTPUT ${BAKED_ASSETS}/${image} DEPENDS ${root}/${source} ${shared} VERBATIM
                       COMMAND ${RSVG_CONVERT} ${root}/${source} -o ${BAKED_ASSETS}/${image})
    list(APPEND images ${BAKED_ASSETS}/${image})
  endforeach()
  # A sprite's nine-slice border and pivot ride along beside its picture.
  file(GLOB_RECURSE metas CONFIGURE_DEPENDS RELATIVE ${root} ${root}/images/*.sprite.json)
  foreach(meta IN LISTS metas)
    add_custom_command(OUTPUT ${BAKED_ASSETS}/${meta} DEPENDS ${root}/${meta} VERBATIM
                       COMMAND ${CMAKE_COMMAND} -E copy ${root}/${meta} ${BAKED_ASSETS}/${meta})
    list(APPEND images ${BAKED_ASSETS}/${meta})
  endforeach()
  foilbound_bake(images ${images})
endfunction()

copy_shipped_files()
rasterise_images()
include(${CMAKE_CURRENT_LIST_DIR}/Fonts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Sounds.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Creatures.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Content.cmake)
