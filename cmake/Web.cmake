# The browser build: the app alone, for WebAssembly, into bin/site, a folder of static files that any web server can
# serve. Its libraries come from scripts/web-libraries.sh, its pack from the default preset's build.

if(NOT EMSCRIPTEN)
    message(FATAL_ERROR "The web preset is configured through Emscripten: emcmake cmake --preset web")
endif()

execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/web-libraries.sh
                OUTPUT_VARIABLE prefix OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "The libraries of the browser build could not be built")
endif()

# Pictures are decoded and files written on workers, as on the desktop. Clang 14 makes a coroutine's hand-over to the
# next one a tail call only with -mtail-call, which browsers have had since 2023 (Chrome 112, Firefox 121, Safari 18.2).
set(web_compile_options -pthread -fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_compile_options(${web_compile_options})
add_link_options(-pthread -fexceptions -mtail-call)
# emcc's own tools need Debian's acorn.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# CMake knows no whole archives on this platform, which wasm-ld links as any linker does.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

add_library(web_libraries INTERFACE)
target_include_directories(web_libraries SYSTEM INTERFACE ${prefix}/include ${prefix}/include/SDL2
                                                          ${prefix}/include/opus)
foreach(library SDL2_ttf SDL2_image SDL2 freetype webpdemux webp opusfile opus ogg litehtml gumbo z)
    target_link_libraries(web_libraries INTERFACE ${prefix}/lib/lib${library}.a)
endforeach()

# The precompiled headers were set up before these settings.
target_compile_options(lumo_pch PRIVATE ${web_compile_options})
target_link_libraries(lumo_pch PRIVATE web_libraries)

lumo_sources(sources src/engine/pack)
add_library(lumo_pack STATIC ${sources})
target_include_directories(lumo_pack PUBLIC src)
target_link_libraries(lumo_pack PUBLIC web_libraries)
lumo_use_pch(lumo_pack)

lumo_sources(sources src/engine/platform)
list(FILTER sources EXCLUDE REGEX "/(DesktopPlatform|HeadlessPlatform|HttpTransport)\\.cpp$")
add_library(lumo_platform STATIC ${sources} src/engine/base/Log.cpp)
target_include_directories(lumo_platform PUBLIC src)
target_link_libraries(lumo_platform PUBLIC lumo_pack web_libraries)

lumo_room(engine USES lumo_pack lumo_platform EXCLUDE "/src/engine/(pack/|platform/|base/Log.cpp)")
lumo_room(core USES lumo_engine)
lumo_room(book USES lumo_core)
lumo_room(picturebook USES lumo_book)
lumo_room(topics USES lumo_book)
lumo_room(app USES lumo_picturebook lumo_topics EXCLUDE "/src/app/main.cpp")

set(site ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/site)
add_executable(lumo src/app/main.cpp)
target_link_libraries(lumo PRIVATE lumo_app)
set_target_properties(lumo PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${site})
# The page (web/index.html) starts the app once the pack and the saved data are in place. Pictures and sounds are
# read from the pack in memory, and decoded on a few workers kept ready.
target_link_options(lumo PRIVATE
    -sMODULARIZE=1 -sEXPORT_NAME=LumoLife -sENVIRONMENT=web,worker
    -sUSE_PTHREADS=1 -sPTHREAD_POOL_SIZE=8
    -sINITIAL_MEMORY=128MB -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=2GB
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    # What SDL's sound calls in the runtime, which names with a dollar sign that no shell must see.
    @${PROJECT_SOURCE_DIR}/web/link.rsp
    --pre-js ${PROJECT_SOURCE_DIR}/web/bridge.js -lidbfs.js)
set_property(TARGET lumo APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/bridge.js)

# The licences of what the site holds that others made, from the Debian packages of the same sources, as
# licences/NAME.txt: the libraries in lumo.wasm, and the font, the props and the sound font in the pack.
set(licences SDL2:libsdl2-2.0-0 SDL2_image:libsdl2-image-2.0-0 SDL2_ttf:libsdl2-ttf-2.0-0 freetype:libfreetype6
    libwebp:libwebp7 opus:libopus0 opusfile:libopusfile0 ogg:libogg0 zlib:zlib1g litehtml-and-gumbo:liblitehtml0
    emscripten-runtime-libc++-musl:emscripten LXGW-WenKai:fonts-lxgw-wenkai FluidR3Mono:fluidr3mono-gm-soundfont)
set(licence_commands COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/licences)
foreach(licence ${licences})
    string(REPLACE ":" ";" licence ${licence})
    list(GET licence 0 name)
    list(GET licence 1 package)
    list(APPEND licence_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different /usr/share/doc/${package}/copyright
         ${site}/licences/${name}.txt)
endforeach()
# The props' npm package names its licence, whose text Debian keeps apart, as it does for gumbo's and part of the
# runtime's, whose copyright files point to it.
list(APPEND licence_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different /usr/share/common-licenses/Apache-2.0
     ${site}/licences/Apache-2.0.txt)

# The pack is the default build's, as it is, so that both builds read one format; the site holds it cut into the
# parts that the bake laid out, with the list of the version's files (tools/web/site.mjs).
find_program(LUMO_NODE NAMES node nodejs REQUIRED)
add_custom_target(site ALL
    COMMAND ${CMAKE_COMMAND} --preset default --log-level=WARNING
    COMMAND ${CMAKE_COMMAND} --build --preset default --target pack
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${site}/lumo.pack ${site}/isolate.js
    COMMAND ${CMAKE_COMMAND} -E copy_if_different web/index.html web/offline.js web/parts.js web/manifest.webmanifest
            ${site}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different build/bin/icons/lumo-life-256.png build/bin/icons/lumo-life-512.png
            ${site}
    ${licence_commands}
    COMMAND ${LUMO_NODE} tools/web/site.mjs ${site} build/bin/lumo.pack build/bin/lumo.parts.json
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} USES_TERMINAL)
add_dependencies(site lumo)
