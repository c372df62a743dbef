# Compiler settings, and the helpers that every target is declared with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Fused multiply-adds would make scores depend on the processor. Callbacks often ignore an argument. The last three
# warnings misfire inside the standard library with g++ 12; clang knows two of them by no name.
set(gnu_only $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
                    ${gnu_only} -Wno-array-bounds)

if(QUILLMOSS_SANITIZE)
    # The checks of every pointer's use are left out, and the address checks are calls: both save time in compiling,
    # and the address sanitizer still catches a bad pointer. Instrumented code raises false warnings.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr,null,alignment,pointer-overflow,object-size
                        -fno-sanitize-recover=undefined --param=asan-instrumentation-with-call-threshold=0
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -Wno-error)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                    CCACHE_INODECACHE=1 ${CCACHE})
    # So that ccache can tell whether a precompiled header has changed.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-fpch-preprocess)
    else()
        add_compile_options(-Xclang -fno-pch-timestamp)
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Sets `out` to the C++ sources below the given folders.
function(sources_in out)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Gives a target the precompiled header of standard, maths and formatting headers that qm_core builds.
function(use_common_header target)
    target_precompile_headers(${target} REUSE_FROM qm_core)
endfunction()
