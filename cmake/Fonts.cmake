# Ships the fonts with the game and bakes their common glyphs beside them, so a cold start makes none.
set(FONT_FOLDER /usr/share/fonts/opentype/mplus)  # Debian's fonts-mplus
set(BAKED_FONTS ${BAKED_ASSETS}/fonts)

# The display weights and the body weight.
foreach(name Mplus2-Bold Mplus2-ExtraBold Mplus2-Black)
  find_file(FONT_${name} ${name}.otf PATHS ${FONT_FOLDER} NO_DEFAULT_PATH REQUIRED)
  add_custom_command(OUTPUT ${BAKED_FONTS}/${name}.otf DEPENDS ${FONT_${name}} VERBATIM
                     COMMAND ${CMAKE_COMMAND} -E copy ${FONT_${name}} ${BAKED_FONTS}/${name}.otf)
  list(APPEND shipped_fonts ${BAKED_FONTS}/${name}.otf)
endforeach()

# The baker is the engine's own code behind a one-line main.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/bake_glyphs.cpp CONTENT [[
#include "engine/text/glyph_baking.h"
int main(int argc, char** argv) { return GlyphBaking::Run({argv, size_t(argc)}); }
]])
add_executable(bake-glyphs ${PROJECT_BINARY_DIR}/bake_glyphs.cpp)
target_link_libraries(bake-glyphs PRIVATE engine)

# Every character of the string tables is baked too.
file(GLOB_RECURSE string_tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/l10n/*.json)
add_custom_command(OUTPUT ${BAKED_FONTS}/glyphs.sdfatlas DEPENDS bake-glyphs ${shipped_fonts} ${string_tables}
                   COMMAND bake-glyphs ${BAKED_FONTS} ${string_tables} VERBATIM)
foilbound_bake(fonts ${shipped_fonts} ${BAKED_FONTS}/glyphs.sdfatlas)
