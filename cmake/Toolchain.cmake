# Compiler settings, and the helpers that every target is made with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# GCC 12 reports -Wrestrict and -Wmaybe-uninitialized falsely inside the standard library, and at -O3 also
# -Wstringop-overflow and -Warray-bounds. Designated initialisers leave fields out on purpose.
add_compile_options(-Wall -Wextra -Wno-restrict -Wno-maybe-uninitialized -Wno-missing-field-initializers
                    $<$<CONFIG:Release>:-Wno-stringop-overflow$<SEMICOLON>-Wno-array-bounds>)
# The fuzz build uses clang, whose warnings differ from GCC's; there they are shown, but stop nothing.
option(LUMO_WARNINGS_AS_ERRORS "Stop the build at any warning" ON)
if(LUMO_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()
add_compile_definitions($<$<NOT:$<CONFIG:Release>>:_GLIBCXX_ASSERTIONS>)

# With these settings all checkouts on a machine share one cache, precompiled headers included.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD AND NOT EMSCRIPTEN)
    add_link_options(-fuse-ld=mold)
endif()

set(LUMO_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${LUMO_EMPTY_SOURCE} CONTENT "")

set(LUMO_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <utility> <variant> <vector> <glm/glm.hpp> <nlohmann/json_fwd.hpp>)
# libc++ 13, the browser's, keeps the coroutine types in an experimental header (engine/base/Coroutine.h).
if(EMSCRIPTEN)
    list(REMOVE_ITEM LUMO_COMMON_HEADERS <coroutine>)
endif()
add_library(lumo_pch OBJECT ${LUMO_EMPTY_SOURCE})
target_precompile_headers(lumo_pch PRIVATE ${LUMO_COMMON_HEADERS})

function(lumo_use_pch target)
    target_precompile_headers(${target} REUSE_FROM lumo_pch)
endfunction()

# Sets `out` to the sources in and below `dir`, so that a new file needs no edit here.
function(lumo_sources out dir)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# The library lumo_<name> of src/<name>. It is linked whole, as layouts ask for components by name only.
function(lumo_room name)
    cmake_parse_arguments(ROOM "" "EXCLUDE" "USES" ${ARGN})
    lumo_sources(sources src/${name})
    if(ROOM_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ROOM_EXCLUDE})
    endif()
    add_library(${name} STATIC ${LUMO_EMPTY_SOURCE} ${sources})
    target_link_libraries(${name} PUBLIC ${ROOM_USES})
    lumo_use_pch(${name})
    add_library(lumo_${name} INTERFACE)
    target_link_libraries(lumo_${name} INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>)
endfunction()
