# `cmake --install`: the game finds its assets from its own place, so the installed tree can be moved.

install(TARGETS quillmoss quillmoss-server DESTINATION bin)
# The example models serve the documentation and the tests only.
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/quillmoss
        PATTERN ".*" EXCLUDE PATTERN "*.glb" EXCLUDE PATTERN "example_*" EXCLUDE)
install(FILES packaging/quillmoss.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/assets/sprites/dog.png DESTINATION share/pixmaps RENAME quillmoss.png)

# Models shrink to a quarter, and `readAsset` unpacks them.
install(CODE "set(baked \"${PROJECT_BINARY_DIR}/assets\")")
install(CODE [[
    file(GLOB models RELATIVE ${baked} ${baked}/models/*.glb)
    list(FILTER models EXCLUDE REGEX "/example_")
    foreach(model IN LISTS models)
        set(packed ${CMAKE_INSTALL_PREFIX}/share/quillmoss/${model}.zst)
        file(ARCHIVE_CREATE OUTPUT $ENV{DESTDIR}${packed} PATHS ${baked}/${model} FORMAT raw COMPRESSION Zstd
             COMPRESSION_LEVEL 9)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${packed})
    endforeach()
]])

add_test(NAME Install.RunsFromAnywhereAndStaysSmall
         COMMAND ${PROJECT_SOURCE_DIR}/tests/install/installed_game.sh ${PROJECT_BINARY_DIR})
set_tests_properties(Install.RunsFromAnywhereAndStaysSmall PROPERTIES LABELS install DISABLED ${QUILLMOSS_SANITIZE})
