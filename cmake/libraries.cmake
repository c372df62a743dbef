# Third-party libraries, all from Debian packages (see packages.txt).

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Declares lib::<name> from pkg-config modules. Their headers count as system headers, so their warnings stay quiet.
function(system_library name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(lib::${name} INTERFACE IMPORTED)
    target_include_directories(lib::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(lib::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

system_library(bullet bullet-float64)
system_library(curl libcurl)
system_library(enet libenet)
system_library(fmt fmt)
system_library(freetype freetype2)
system_library(gio gio-2.0)
system_library(gles glesv2)
system_library(gtest gmock gtest)
system_library(httplib cpp-httplib openssl)
system_library(openal openal)
system_library(pq libpq)
system_library(sdl sdl2 SDL2_image)
system_library(secret libsecret-1)
system_library(sodium libsodium)
system_library(sqlite sqlite3)
system_library(yaml yaml-cpp)
system_library(zstd libzstd)

# The transfer library is loaded by the first request that needs it, not with each program, since it brings two dozen
# libraries of its own for its protocols and ciphers: its users take its headers alone.
set_property(TARGET lib::curl PROPERTY INTERFACE_LINK_LIBRARIES "")

find_library(MESHOPTIMIZER_LIBRARY meshoptimizer REQUIRED)
# In single precision, small props jitter on large floors.
target_compile_definitions(lib::bullet INTERFACE BT_USE_DOUBLE_PRECISION)

# The header must see the options that the library was built with.
target_compile_options(lib::httplib INTERFACE ${httplib_CFLAGS_OTHER})

find_library(SQLITECPP_LIBRARY SQLiteCpp REQUIRED)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)
add_library(lib::sqlitecpp INTERFACE IMPORTED)
target_link_libraries(lib::sqlitecpp INTERFACE ${SQLITECPP_LIBRARY} lib::sqlite)
add_library(lib::gltf INTERFACE IMPORTED)
target_link_libraries(lib::gltf INTERFACE ${TINYGLTF_LIBRARY})
add_library(lib::meshoptimizer INTERFACE IMPORTED)
target_link_libraries(lib::meshoptimizer INTERFACE ${MESHOPTIMIZER_LIBRARY})
