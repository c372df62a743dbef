# Fails the build when an include points the wrong way, or a third-party library leaks out of the folder that owns it.
# The linker already keeps the targets apart; this also catches what is only in headers. Run with -DSRC=<the src folder>.

# Each library's headers, then the folders whose .cpp files may include them.
set(owners
    "SDL" "platform/(render|input|services)"
    "GLES3/|EGL/|tiny_gltf|meshoptimizer" "platform/render"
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
    "CLI/" "app|server")

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
foreach(file IN LISTS files)
    file(STRINGS ${SRC}/${file} includes REGEX "^#include ")

    if(file MATCHES "^platform/core/")
        set(allowed "platform/core/")
    elseif(file MATCHES "^platform/.*/wire/")
        set(allowed "platform/core/|platform/.*/wire/")
    elseif(file MATCHES "^platform/")
        set(allowed "platform/")
    elseif(file MATCHES "^server/")
        set(allowed "server/|platform/core/|platform/.*/wire/")
    else()
        set(allowed ".")
    endif()

    foreach(line IN LISTS includes)
        if(line MATCHES "^#include \"(.*)\"")
            set(header ${CMAKE_MATCH_1})
            string(REGEX MATCH "^(app|server)/" program ${header})
            if(NOT header MATCHES "^(${allowed})" OR (program AND NOT file MATCHES "^${program}"))
                message(SEND_ERROR "src/${file} must not include ${header}: includes point from app to game to platform")
            endif()
        elseif(NOT line MATCHES "<([a-z_]+|(glm|fmt)/.*)>")
            set(rest ${owners})
            while(rest)
                list(POP_FRONT rest library folders)
                # A header in a `detail` folder is private to the .cpp files around it.
                if(line MATCHES "<(${library})" AND NOT file MATCHES "^(${folders})/(.*\\.cpp$|(.*/)?detail/)")
                    message(SEND_ERROR "src/${file}: ${line} belongs in the .cpp files or detail/ headers of ${folders}")
                endif()
            endwhile()
        endif()
    endforeach()
endforeach()
