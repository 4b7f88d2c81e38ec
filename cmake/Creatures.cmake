# Composes the creatures and everything drawn around them (card art and layers, frames, plates, the card back,
# icons, packs, promo boxes, binder covers) from art/creatures, then bakes each picture with its own rule.
# The composer rewrites only the SVG files whose text changed, so editing one creature rebakes just its
# pictures, and the bakes run in parallel. Whole cards and a contact sheet per set come from `contact-sheets`.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(compose_creatures)
  set(root ${PROJECT_SOURCE_DIR}/art/creatures)
  set(composer ${PROJECT_SOURCE_DIR}/tools/compose-art/compose_art.py)
  set(composed ${PROJECT_BINARY_DIR}/composed-art)
  file(GLOB sets CONFIGURE_DEPENDS ${root}/sets/*.json)
  file(GLOB_RECURSE composer_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/compose-art/*.py)
  # The other languages' names of the pools and sets, which packs, promo boxes and binder covers print.
  file(GLOB name_tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/l10n/*/Catalogue.json)
  set(locales ${PROJECT_SOURCE_DIR}/assets/l10n/locales.json)
  set(arguments --sets ${root}/sets --defs ${root}/look_defs.svg --out ${composed}
                --l10n ${PROJECT_SOURCE_DIR}/assets/l10n)

  # Which pictures exist depends on the lists, so an edited list configures again and learns them.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sets} ${composer_sources} ${name_tables}
                                                                 ${locales})
  execute_process(COMMAND ${Python3_EXECUTABLE} -B ${composer} ${arguments} --list
                  OUTPUT_VARIABLE listing ERROR_VARIABLE problem RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "The creature lists do not compose:\n${problem}")
  endif()
  string(STRIP "${listing}" listing)
  string(REPLACE "\n" ";" pictures "${listing}")
  list(TRANSFORM pictures PREPEND ${composed}/ OUTPUT_VARIABLE drawings)

  add_custom_command(OUTPUT ${composed}/composed.stamp BYPRODUCTS ${drawings}
                     COMMAND ${Python3_EXECUTABLE} -B ${composer} ${arguments}
                     COMMAND ${CMAKE_COMMAND} -E touch ${composed}/composed.stamp
                     DEPENDS ${sets} ${root}/look_defs.svg ${composer_sources} ${name_tables} ${locales} VERBATIM)

  set(images "")
  set(sheets "")
  foreach(picture IN LISTS pictures)
    cmake_path(REPLACE_EXTENSION picture png OUTPUT_VARIABLE image)
    if(picture MATCHES "^(images|localized)/")
      set(output ${BAKED_ASSETS}/${image})
      list(APPEND images ${image})
    elseif(picture MATCHES "^sheets/[^/]+/")
      set(output ${composed}/${image})  # beside its SVG: the contact sheet finds it there
      list(APPEND sheets ${output})
    else()
      continue()
    endif()
    add_custom_command(OUTPUT ${output} DEPENDS ${composed}/${picture} VERBATIM
                       COMMAND ${RSVG_CONVERT} ${composed}/${picture} -o ${output})
  endforeach()

  # The game loads whole folders, so a picture whose creature has gone must go too.
  foreach(image IN LISTS COMPOSED_IMAGES)
    if(NOT image IN_LIST images)
      file(REMOVE ${BAKED_ASSETS}/${image})
    endif()
  endforeach()
  set(COMPOSED_IMAGES "${images}" CACHE INTERNAL "")
  list(TRANSFORM images PREPEND ${BAKED_ASSETS}/)
  foilbound_bake(creatures ${composed}/composed.stamp ${images})

  set(contact_sheets "")
  foreach(card_set IN LISTS sets)
    cmake_path(GET card_set STEM name)
    set(sheet ${PROJECT_BINARY_DIR}/contact-sheets/${name}.png)
    set(cards ${sheets})
    list(FILTER cards INCLUDE REGEX "/sheets/${name}/")
    add_custom_command(OUTPUT ${sheet} DEPENDS ${composed}/sheets/${name}.svg ${cards} VERBATIM
                       COMMAND ${RSVG_CONVERT} ${composed}/sheets/${name}.svg -o ${sheet})
    list(APPEND contact_sheets ${sheet})
  endforeach()
  add_custom_target(contact-sheets DEPENDS ${composed}/composed.stamp ${contact_sheets})
endfunction()

compose_creatures()
add_test(NAME compose-art COMMAND ${Python3_EXECUTABLE} -B -m unittest discover
         -s ${PROJECT_SOURCE_DIR}/tools/compose-art/tests -t ${PROJECT_SOURCE_DIR}/tools/compose-art)
