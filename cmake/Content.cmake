# The bundles' manifest lists the baked card art with its sizes, so it is written once the pictures are baked.
# The catalogue's authored files are checked in; a test fails when they are not what their generator writes.
function(write_bundle_manifest)
  set(script ${PROJECT_SOURCE_DIR}/tools/content/make_bundles.py)
  set(images ${COMPOSED_IMAGES})
  list(TRANSFORM images PREPEND ${BAKED_ASSETS}/)
  # A picture that left the lists is no longer an input, which alone would not write the manifest again: the lists are.
  file(GLOB lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/creatures/sets/*.json)
  add_custom_command(OUTPUT ${BAKED_ASSETS}/bundles.json
                     COMMAND ${Python3_EXECUTABLE} -B ${script} --assets ${BAKED_ASSETS}
                     DEPENDS ${script} ${images} ${lists} "${BAKED_ASSETS}/ScriptableData/Global Data.json" VERBATIM)
  add_custom_target(bake-bundles DEPENDS ${BAKED_ASSETS}/bundles.json)
  add_dependencies(bake-bundles bake-creatures bake-files)
  add_dependencies(assets bake-bundles)
endfunction()

write_bundle_manifest()
add_test(NAME catalogue-is-generated
         COMMAND ${Python3_EXECUTABLE} -B ${PROJECT_SOURCE_DIR}/tools/content/make_catalogue.py --check)
# The content check itself, over the baked assets, as a designer runs it.
add_test(NAME check-content COMMAND check-content)
