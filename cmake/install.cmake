# `cmake --install`: the game finds its assets from its own place, so the installed tree can be moved (its desktop entry
# names the first place, though).

install(TARGETS quillmoss quillmoss-server DESTINATION bin)
# The example models serve the documentation and the tests only.
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/games/quillmoss
        PATTERN ".*" EXCLUDE PATTERN "*.glb" EXCLUDE PATTERN "example_*" EXCLUDE)
# Desktops look for an application's icon in the icon theme of each data folder, such as ~/.local/share, under a size
# that the picture has: the dog's sprite is drawn 512 pixels across for that.
install(FILES ${PROJECT_BINARY_DIR}/assets/sprites/dog.png DESTINATION share/icons/hicolor/512x512/apps
        RENAME quillmoss.png)

# The desktop entry opens the game as ./play does, with a local server, through the same script.
install(PROGRAMS packaging/launch DESTINATION libexec/quillmoss)
install(FILES scripts/local_server.sh DESTINATION libexec/quillmoss)
# The entry names its program by the full path, since the prefix's folders, such as ~/.local/bin, are often not on the
# desktop's search path.
install(CODE "set(entry \"${PROJECT_SOURCE_DIR}/packaging/quillmoss.desktop\")")
install(CODE [[
    set(installed ${CMAKE_INSTALL_PREFIX}/share/applications/quillmoss.desktop)
    file(READ ${entry} text)
    string(REPLACE "Exec=quillmoss" "Exec=\"${CMAKE_INSTALL_PREFIX}/libexec/quillmoss/launch\"" text "${text}")
    file(WRITE $ENV{DESTDIR}${installed} "${text}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${installed})
]])

# Models shrink to a quarter, and `readAsset` unpacks them.
install(CODE "set(baked \"${PROJECT_BINARY_DIR}/assets\")")
install(CODE [[
    file(GLOB models RELATIVE ${baked} ${baked}/models/*.glb)
    list(FILTER models EXCLUDE REGEX "/example_")
    foreach(model IN LISTS models)
        set(packed ${CMAKE_INSTALL_PREFIX}/share/games/quillmoss/${model}.zst)
        file(ARCHIVE_CREATE OUTPUT $ENV{DESTDIR}${packed} PATHS ${baked}/${model} FORMAT raw COMPRESSION Zstd
             COMPRESSION_LEVEL 9)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${packed})
    endforeach()
]])

add_test(NAME Install.RunsFromAnywhereAndStaysSmall
         COMMAND ${PROJECT_SOURCE_DIR}/tests/install/installed_game.sh ${PROJECT_BINARY_DIR})
set_tests_properties(Install.RunsFromAnywhereAndStaysSmall
                     PROPERTIES LABELS install DISABLED ${QUILLMOSS_SANITIZE} RESOURCE_GROUPS cores:4)
add_test(NAME Install.PlayAnswersHelpAtOnceWithTheGamesOptions
         COMMAND ${PROJECT_SOURCE_DIR}/tests/install/play_help.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
set_tests_properties(Install.PlayAnswersHelpAtOnceWithTheGamesOptions PROPERTIES LABELS install RESOURCE_GROUPS cores:4)
