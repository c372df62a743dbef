# Fails the build when an include points the wrong way, or a third-party library leaks out of the folder that owns it.
# The linker already keeps the targets apart; this also catches what is only in headers. Run with -DSRC=<the src folder>.
#
cmake_minimum_required(VERSION 3.25)

# The order, from the top: app, then the game, then platform, of which platform/core and the wire formats are the
# bottom. Inside the game, state/ is the bottom and includes only platform/. The other folders of the game include each
# other one way, but for the pairs below, whose own calls run both ways; docs/architecture.md names each with its
# reason. A new pair that includes both ways fails, naming both arrows.

# Each library's headers, then the folders whose .cpp files may include them.
set(owners
    "SDL" "platform/(render|input|services)"
    "GLES3/|EGL/|meshoptimizer" "platform/render"
    "bt[A-Z]|Bullet|LinearMath" "platform/physics"
    "AL/" "platform/audio"
    "freetype/" "platform/widgets"
    "yaml-cpp|zstd" "platform/core"
    "SQLiteCpp|sqlite3" "platform/prefs|server"
    "libpq" "server"
    "enet/" "platform/realtime"
    "curl/" "platform/http|server"
    "httplib|openssl/" "server"
    "sodium|libsecret" "platform/(cloud|services)|server"
    "gio/" "platform/(cloud|services)"
    "CLI/" "app|server"
    "nlohmann/" "backend|economy/daily_bonus|promotion/in_house|platform/(cloud|services)|server")

# JSON is the form of the wire data, so the headers of its folders may carry it too.
set(wire_form "nlohmann/")

set(game "analytics|backend|character|content|economy|flow|gui|multiplayer|promotion|state|world")
set(ours "app|server|platform|${game}")

# The pairs of game folders that include each other both ways, in alphabetical order, each with what forces it.
# A reason holds no semicolon, which would split it.
set(two_way
    "analytics backend"
        "reports carry the A/B tests, while the backend reports its calls and sets the analytics switches"
    "analytics economy"
        "achievements are reported with the dog catalogue, while the wallet and achievements report"
    "analytics flow"
        "statistics count levels and the game state, while the game flow reports every step of a visit"
    "analytics multiplayer"
        "room reports read the room settings and tiers, while rooms and rounds report through them"
    "backend content"
        "the connect scene waits for the packs, while the packs come through the backend session"
    "backend economy"
        "remote settings price dogs and set the daily bonus, while purchases and the daily bonus sync"
    "backend flow"
        "remote settings and restores change levels, while the start-up applies cached settings, challenges sync"
    "backend gui"
        "the account popups and the cloud save show notices, while the overlay asks whether the device is online"
    "backend multiplayer"
        "remote settings tune rooms, regions and rewards, while a finished round syncs the cloud save"
    "backend promotion"
        "remote settings tune adverts, notifications and the rater, while those fetch files and check the net"
    "character economy"
        "the dog is spawned from the catalogue and the pad drives the shop, while the shop shows the dog"
    "character flow"
        "the dog scores, opens doors and starts challenges, while the game flow spawns, stops and frees it"
    "character multiplayer"
        "input and attacks reach the avatars in a room, while the avatars mirror the dog"
    "character world"
        "the dog climbs, interacts and sounds, while ladders, interactions and cut-scenes move the dog"
    "content flow"
        "quality follows the game mode, packs wait for the connect scene, while the flow delays, seeds and swaps"
    "content world"
        "quality stops the rotating props, while props adapt to quality and swap shaders"
    "economy flow"
        "rewards and the shop read levels and change scenes, while the game flow pays, unlocks and offers upgrades"
    "economy gui"
        "the wallet, shop and daily bonus show popups, while the HUD shows the daily bonus and the upgrade prompt"
    "economy multiplayer"
        "the daily bonus and the shop reach the rooms, while rounds pay, dress avatars and unlock"
    "economy promotion"
        "sharing and game services pay and unlock, while the social reward pays into the wallet"
    "flow gui"
        "the game flow drives the HUD, popups and loading, while the screens read the game state and open levels"
    "flow multiplayer"
        "levels carry their room numbers, while the room level is built on the game flow and its scoring"
    "flow promotion"
        "the game flow shows adverts, replays, sharing and leaderboards, while those read the game state"
    "flow world"
        "the game flow runs music, people, fracture and interactions, while the world scores and opens doors"
    "gui promotion"
        "the HUD and popups offer replays, sharing, adverts and the rater, while those show on the overlay"
    "gui world"
        "the HUD shows the kind of interaction at hand, while the world shows its buttons and texts on the HUD"
    "multiplayer promotion"
        "a room holds replays and adverts back, while adverts wait while a room's error shows"
    "multiplayer world"
        "the room scene converts props, fracture and interactions, while fracture asks whether it is online")

# The folder that an arrow starts or ends at: the top one, and for platform/ the one below it.
function(folder_of path out)
    string(REGEX MATCH "^(platform/[a-z_]+|[a-z_]+)" folder ${path})
    set(${out} ${folder} PARENT_SCOPE)
endfunction()

# The header of ours that an include line of `file` names, as a path below src/, or else empty. As for the compiler, a
# name in quotes is looked for beside the file first, and one in angle brackets names ours as well as a library's.
function(our_header file line out)
    set(header)
    if(line MATCHES "^#[ \t]*include[ \t]*\"([^\"]*)\"")
        set(header ${CMAKE_MATCH_1})
        get_filename_component(here ${file} DIRECTORY)
        if(header MATCHES "^\\.\\.?/" OR EXISTS ${SRC}/${here}/${header})
            set(header "${here}/${header}")
        endif()
    elseif(line MATCHES "^#[ \t]*include[ \t]*<([^>]*)>")
        set(header ${CMAKE_MATCH_1})
    endif()
    if(header)
        cmake_path(SET header NORMALIZE "${SRC}/${header}")
        file(RELATIVE_PATH header ${SRC} ${header})
        if(NOT header MATCHES "^(${ours})/" AND NOT EXISTS ${SRC}/${header})
            set(header)
        endif()
    endif()
    set(${out} ${header} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
list(SORT files)
set(arrows)
foreach(file IN LISTS files)
    # Spaces around the # and no space before the name compile too.
    file(STRINGS ${SRC}/${file} includes REGEX "^[ \t]*#[ \t]*include")

    if(file MATCHES "^platform/core/")
        set(allowed "platform/core/")
        set(rule "platform/core includes only itself")
    elseif(file MATCHES "^platform/.*/wire/")
        set(allowed "platform/core/|platform/.*/wire/")
        set(rule "the wire formats include only platform/core and each other")
    elseif(file MATCHES "^platform/")
        set(allowed "platform/")
        set(rule "the platform knows nothing of the game")
    elseif(file MATCHES "^server/")
        set(allowed "server/|platform/core/|platform/.*/wire/")
        set(rule "the server shares only platform/core and the wire formats")
    elseif(file MATCHES "^state/")
        set(allowed "state/|platform/")
        set(rule "state/ is the bottom of the game and includes only platform/")
    else()
        set(allowed ".")
        set(rule "only a program includes its own folder")
    endif()

    foreach(line IN LISTS includes)
        string(STRIP "${line}" line)
        our_header(${file} "${line}" header)
        if(header)
            string(REGEX MATCH "^(app|server)/" program ${header})
            if(NOT header MATCHES "^(${allowed})" OR (program AND NOT file MATCHES "^${program}"))
                folder_of(${file} from)
                folder_of(${header} to)
                set(written)
                if(NOT line STREQUAL "#include \"${header}\"")
                    set(written " (${line})")
                endif()
                message(SEND_ERROR "src/${file} must not include ${header}${written}: the arrow ${from} -> ${to} breaks "
                                   "the order of includes, in which ${rule}")
            endif()
            if(file MATCHES "^(${game})/")
                set(from ${CMAKE_MATCH_1})
                if(header MATCHES "^(${game})/" AND NOT CMAKE_MATCH_1 STREQUAL from)
                    set(to ${CMAKE_MATCH_1})
                    if(NOT DEFINED arrow_${from}_${to})
                        set(arrow_${from}_${to} "src/${file} includes ${header}")
                        list(APPEND arrows "${from} ${to}")
                    endif()
                endif()
            endif()
        elseif(NOT line MATCHES "<([a-z_]+|(glm|fmt)/.*)>$")
            set(rest ${owners})
            while(rest)
                list(POP_FRONT rest library folders)
                # A header in a `detail` folder is private to the .cpp files around it.
                set(private "(.*\\.cpp$|(.*/)?detail/)")
                set(where "the .cpp files or detail/ headers of")
                if(library IN_LIST wire_form)
                    set(private)
                    set(where "the files of")
                endif()
                if(line MATCHES "[<\"](${library})" AND NOT file MATCHES "^(${folders})/${private}")
                    message(SEND_ERROR "src/${file}: ${line} belongs in ${where} ${folders}")
                endif()
            endwhile()
        endif()
    endforeach()
endforeach()

set(allowed_pairs)
set(rest ${two_way})
while(rest)
    list(POP_FRONT rest pair reason)
    list(APPEND allowed_pairs "${pair}")
endwhile()

set(architecture ${SRC}/../docs/architecture.md)
if(EXISTS ${architecture})
    file(READ ${architecture} page)
    # The arrows that its drawing has between folders of the game, such as `gui & world --> analytics`.
    file(STRINGS ${architecture} drawing REGEX "^ *[a-z]+( & [a-z]+)*( --> [a-z]+( & [a-z]+)*)+$")
    foreach(line IN LISTS drawing)
        string(STRIP "${line}" line)
        string(REPLACE " --> " ";" groups "${line}")
        set(tails)
        foreach(group IN LISTS groups)
            string(REPLACE " & " ";" heads "${group}")
            foreach(from IN LISTS tails)
                foreach(to IN LISTS heads)
                    set(drawn_${from}_${to} TRUE)
                endforeach()
            endforeach()
            set(tails ${heads})
        endforeach()
    endforeach()
endif()

foreach(arrow IN LISTS arrows)
    string(REPLACE " " ";" ends "${arrow}")
    list(GET ends 0 from)
    list(GET ends 1 to)
    if(from STRLESS to AND DEFINED arrow_${to}_${from} AND NOT arrow IN_LIST allowed_pairs)
        # The arrow that the page draws is the order, and the other one breaks it.
        set(forth "${from} -> ${to} (${arrow_${from}_${to}})")
        set(back "${to} -> ${from} (${arrow_${to}_${from}})")
        if(DEFINED drawn_${to}_${from})
            set(broken "the arrow ${forth} breaks the order, which has ${back}")
        elseif(DEFINED drawn_${from}_${to})
            set(broken "the arrow ${back} breaks the order, which has ${forth}")
        else()
            set(broken "${forth} and ${back}, neither of which docs/architecture.md draws")
        endif()
        message(SEND_ERROR "${from}/ and ${to}/ now include each other: ${broken}. Move what one side needs so that the "
                           "other no longer includes it; only a pair whose own calls run both ways belongs in the list "
                           "in cmake/check_includes.cmake and in docs/architecture.md")
    endif()
endforeach()

foreach(pair IN LISTS allowed_pairs)
    string(REPLACE " " ";" ends "${pair}")
    list(GET ends 0 from)
    list(GET ends 1 to)
    if(NOT DEFINED arrow_${from}_${to} OR NOT DEFINED arrow_${to}_${from})
        message(WARNING "${from}/ and ${to}/ no longer include each other both ways: drop the pair from "
                        "cmake/check_includes.cmake and docs/architecture.md")
    endif()
    if(DEFINED page)
        string(FIND "${page}" "| `${from}` and `${to}` |" row)
        if(row EQUAL -1)
            message(SEND_ERROR "docs/architecture.md does not name the two-way pair ${from} and ${to} with its reason")
        endif()
    endif()
endforeach()

# And the page names no pair that the list has not: a pair dropped here is dropped there.
if(DEFINED page)
    string(REGEX MATCHALL "\n\\| `[a-z]+` and `[a-z]+` \\|" rows "${page}")
    foreach(row IN LISTS rows)
        string(REGEX REPLACE "\n\\| `([a-z]+)` and `([a-z]+)` \\|" "\\1 \\2" pair "${row}")
        if(NOT pair IN_LIST allowed_pairs)
            string(REPLACE " " " and " pair "${pair}")
            message(SEND_ERROR "docs/architecture.md names the two-way pair ${pair}, which cmake/check_includes.cmake "
                               "does not allow: drop its row, or add it to the list there")
        endif()
    endforeach()
endif()
