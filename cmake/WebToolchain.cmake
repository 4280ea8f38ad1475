# The browser build (preset web): Debian's emscripten, over the libraries that web/build_deps.sh
# built from Debian's sources into QUIBBO_WEB_DEPS (scripts/web sets it).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

if(DEFINED ENV{QUIBBO_WEB_DEPS})
  set(QUIBBO_WEB_DEPS "$ENV{QUIBBO_WEB_DEPS}")
endif()
if(NOT EXISTS "${QUIBBO_WEB_DEPS}/.done")
  message(FATAL_ERROR "QUIBBO_WEB_DEPS ('${QUIBBO_WEB_DEPS}') holds no built web libraries: "
    "build them with `bash scripts/web` (or web/build_deps.sh DIR)")
endif()
set(QUIBBO_WEB_DEPS "${QUIBBO_WEB_DEPS}" CACHE PATH "The web libraries (web/build_deps.sh)" FORCE)
list(APPEND CMAKE_FIND_ROOT_PATH "${QUIBBO_WEB_DEPS}")
set(ENV{PKG_CONFIG_LIBDIR} "${QUIBBO_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# emcc's JavaScript steps find their node modules (acorn and the like) in Debian's folder.
set(web_env ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_COMPILER_LAUNCHER ${web_env})
set(CMAKE_CXX_COMPILER_LAUNCHER ${web_env})
set(CMAKE_C_LINKER_LAUNCHER ${web_env})
set(CMAKE_CXX_LINKER_LAUNCHER ${web_env})
# Emscripten leaves C++ exceptions off by default; the game catches a few (files, JSON). Its
# clang 14 warns that the experimental coroutines it has (engine/core/routine.h) will go.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -Wno-deprecated-experimental-coroutine")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
