# The browser build (SITEWORK_WEB): the same sources compiled by Emscripten to WebAssembly. The libraries come
# from scripts/web-deps.sh, built from Debian's source packages into SITEWORK_WEB_DEPS, under the names the
# desktop build finds them by, so the rest of the build does not tell the two apart.
if(NOT EMSCRIPTEN)
    message(FATAL_ERROR "SITEWORK_WEB needs Emscripten's toolchain: configure with emcmake (make web)")
endif()
set(SITEWORK_WEB_DEPS "" CACHE PATH "The libraries built for the web by scripts/web-deps.sh")
if(NOT EXISTS "${SITEWORK_WEB_DEPS}/done")
    message(FATAL_ERROR "SITEWORK_WEB_DEPS (${SITEWORK_WEB_DEPS}) holds no finished build of scripts/web-deps.sh")
endif()
set(deps ${SITEWORK_WEB_DEPS})

add_compile_definitions(SITEWORK_WEB=1)
# The coroutine types come from std::experimental (web/compat/coroutine), which this compiler warns of.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
# What the toolchain's libc++ lacks (<coroutine>, <memory_resource>, floating-point from_chars) comes first; SDL2's
# headers must come before Emscripten's own SDL 1 <SDL.h>.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/web/compat ${deps}/include/SDL2)
include_directories(SYSTEM ${deps}/include)
# glm is header-only: Debian's own headers, by their folder alone (never /usr/include as a whole).
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/web-include)
file(CREATE_LINK /usr/include/glm ${PROJECT_BINARY_DIR}/web-include/glm SYMBOLIC)
include_directories(SYSTEM ${PROJECT_BINARY_DIR}/web-include)

function(sitework_web_library name)
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(${name} INTERFACE ${ARGN})
endfunction()
sitework_web_library(PkgConfig::BULLET ${deps}/include/bullet)
target_link_libraries(PkgConfig::BULLET INTERFACE ${deps}/lib/libBulletDynamics.a
                      ${deps}/lib/libBulletCollision.a ${deps}/lib/libLinearMath.a)
sitework_web_library(SQLite::SQLite3 ${deps}/include)
target_link_libraries(SQLite::SQLite3 INTERFACE ${deps}/lib/libsqlite3.a)
sitework_web_library(nlohmann_json::nlohmann_json ${deps}/include)
sitework_web_library(CLI11::CLI11 ${deps}/include)
sitework_web_library(fmt::fmt ${deps}/include)
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
sitework_web_library(PkgConfig::SDL2 ${deps}/include/SDL2)
target_link_libraries(PkgConfig::SDL2 INTERFACE ${deps}/lib/libSDL2.a)
# WebGL 2 is OpenGL ES 3.0; web/compat/epoxy/gl.h gives the GL code its header.
sitework_web_library(PkgConfig::EPOXY ${deps}/include)
sitework_web_library(PkgConfig::IMGUI ${deps}/include/imgui)
target_link_libraries(PkgConfig::IMGUI INTERFACE ${deps}/lib/libimgui.a ${deps}/lib/libstb.a)
target_compile_definitions(PkgConfig::IMGUI INTERFACE IMGUI_IMPL_OPENGL_ES3)
set(IMGUI_BACKENDS ${deps}/include/imgui/backends)
# Emscripten's own OpenAL, on WebAudio; stb_vorbis decodes the clips, from libstb.a.
add_library(PkgConfig::OPENAL INTERFACE IMPORTED GLOBAL)
target_link_options(PkgConfig::OPENAL INTERFACE -lopenal)
sitework_web_library(PkgConfig::STB ${deps}/include)
target_link_libraries(PkgConfig::STB INTERFACE ${deps}/lib/libstb.a)

# The program as a page's script: sitework.js (a factory, createSitework), sitework.wasm and sitework.data (the
# content and the widgets' typeface, at the paths the desktop build reads them from).
function(sitework_web_program target)
    set(font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
    target_link_options(${target} PRIVATE
        -sMODULARIZE=1 -sEXPORT_NAME=createSitework -sENVIRONMENT=web,node
        -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
        -sFORCE_FILESYSTEM=1 -lidbfs.js -lnodefs.js
        "-sEXPORTED_RUNTIME_METHODS=['FS','callMain','ENV']"
        # What SDL2's own Emscripten code calls (read from a file: a `$` does not pass the build tool unharmed).
        -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/library-funcs.json
        "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/persist.js"
        "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
        "SHELL:--preload-file ${font}@${font}"
        "SHELL:--exclude-file *.scenario")
    set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    # The packaged content is made at link time: a changed content file links again.
    file(GLOB_RECURSE content CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/persist.js ${content})
    # The page beside it.
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/index.html)
endfunction()
