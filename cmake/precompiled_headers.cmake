# Precompiled headers for the targets with many sources. Nearly every source of the game reaches
# nlohmann/json through the field codecs, and every test source includes GoogleTest; parsing
# them once per target instead of once per source is most of what a clean build saves.
#
# Measured on a clean clone, 2 cores, no ccache: the native Release build went from 1011 to
# 812 CPU-seconds, the clang sanitizer build from 1356 to 880.
#
# Only headers from outside the project go in: a change to one of our own headers then still
# rebuilds just the sources that include it. Off for Emscripten, whose toolchain and flags differ.
option(CORVINA_PCH "Precompile the common library headers" ON)
if(EMSCRIPTEN)
  set(CORVINA_PCH OFF)
endif()

set(CORVINA_PCH_STD_HEADERS <algorithm> <array> <cmath> <cstdint> <filesystem> <functional>
  <map> <memory> <optional> <sstream> <stdexcept> <string> <string_view> <unordered_map>
  <vector>)

# ccache caches objects built with a precompiled header only when told that the header's macro
# definitions and __DATE__/__TIME__ may be ignored for the lookup; without it every such
# compile misses. Set here rather than in a user's config so that every checkout gets it.
if(CORVINA_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
    CCACHE_SLOPPINESS=pch_defines,time_macros
    ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# Precompiles the standard headers, nlohmann/json and the given extra headers for TARGET.
function(corvina_precompile_headers target)
  if(NOT CORVINA_PCH)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${CORVINA_PCH_STD_HEADERS} <nlohmann/json.hpp>
    ${ARGN})
endfunction()
