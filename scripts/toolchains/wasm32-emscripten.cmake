# Building for WebAssembly (wasm32) with Debian's Emscripten: Emscripten's own
# toolchain file and, on top of it, what every part of the project is built
# with there. scripts/build-web.sh configures with it.
#
# Emscripten's tools run on node and need Debian's node modules: the build
# runs with NODE_PATH=/usr/share/nodejs (build-web.sh sets it).
execute_process(COMMAND em-config EMSCRIPTEN_ROOT
                OUTPUT_VARIABLE TP_EMSCRIPTEN_ROOT OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE em_config_failed ERROR_QUIET)
if(em_config_failed OR NOT EXISTS "${TP_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
    set(TP_EMSCRIPTEN_ROOT /usr/share/emscripten)
endif()
include("${TP_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")

# The vector instructions of WebAssembly (SIMD128), which every current
# browser runs, for the whole program: the batch throw's kernel and the
# plain loop it is measured against are compiled alike. C++ exceptions are
# caught (Emscripten leaves catching out unless asked): the error boxes
# come from them. Both Emscripten 3.1.6 (Debian 12) and 3.1.69 (Debian 13)
# ship their C++ library prebuilt for these exceptions.
set(CMAKE_C_FLAGS_INIT "-msimd128 -fexceptions")
set(CMAKE_CXX_FLAGS_INIT "-msimd128 -fexceptions")
# A program may grow its memory (the pages set how far, toolkit/web/); an
# allocation beyond it fails as std::bad_alloc. SINGLE_FILE puts the
# WebAssembly inside the script, so that a page opens from file:// and node
# runs a test without fetching anything.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fexceptions -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1")
