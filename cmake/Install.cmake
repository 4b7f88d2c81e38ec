# `cmake --install build/release --prefix P` lays the game out as a desktop program: P/bin/foilbound, its baked
# assets (fonts among them) in P/share/foilbound/assets, and a desktop entry with the game's icon.
include(GNUInstallDirs)

set(INSTALLED_ASSETS ${CMAKE_INSTALL_DATADIR}/foilbound/assets)
# The game finds its assets from where its program lies, so the prefix may be chosen at install time.
cmake_path(RELATIVE_PATH INSTALLED_ASSETS BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR} OUTPUT_VARIABLE assets_from_program)
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/app/game.cpp TARGET_DIRECTORY app APPEND PROPERTY COMPILE_DEFINITIONS
             INSTALLED_ASSETS="${assets_from_program}")

# The icon is our own SVG, baked at the sizes the desktops look for first.
set(icon_source ${PROJECT_SOURCE_DIR}/art/icon/foilbound.svg)
set(icon_folder ${PROJECT_BINARY_DIR}/icon)
foreach(size 64 128 256)
  add_custom_command(OUTPUT ${icon_folder}/foilbound-${size}.png DEPENDS ${icon_source} VERBATIM
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_folder}
                     COMMAND ${RSVG_CONVERT} ${icon_source} -w ${size} -h ${size} -o ${icon_folder}/foilbound-${size}.png)
  list(APPEND icons ${icon_folder}/foilbound-${size}.png)
  install(FILES ${icon_folder}/foilbound-${size}.png RENAME foilbound.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
foilbound_bake(icon ${icons})
install(FILES ${icon_source} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

install(TARGETS foilbound RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${BAKED_ASSETS}/ DESTINATION ${INSTALLED_ASSETS})

# The entry names the program and icon by their full paths in the prefix given to `cmake --install`, so it starts
# the game even where that prefix is not on the PATH nor among the icon themes' folders.
install(CODE "
  set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
  set(FOILBOUND_PROGRAM \"\${prefix}/${CMAKE_INSTALL_BINDIR}/foilbound\")
  set(FOILBOUND_ICON \"\${prefix}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps/foilbound.png\")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/foilbound.desktop.in ${PROJECT_BINARY_DIR}/foilbound.desktop @ONLY)
  file(INSTALL ${PROJECT_BINARY_DIR}/foilbound.desktop
       DESTINATION \"\${prefix}/${CMAKE_INSTALL_DATADIR}/applications\")
")
