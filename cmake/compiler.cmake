set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

if(EMSCRIPTEN)
  # Routines report what they throw as faults; the browser's own exceptions carry that best.
  add_compile_options(-fwasm-exceptions -mtail-call -Wno-unknown-warning-option -Wno-deprecated-experimental-coroutine)
  add_link_options(-fwasm-exceptions -mtail-call)
endif()
# g++ 12 reports overlapping copies in std::string that are not there, hence -Wno-restrict. The presets make warnings
# errors (CMAKE_COMPILE_WARNING_AS_ERROR); other builds, such as a distribution's with a newer compiler, only warn.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-restrict)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(COMMON_HEADERS
    <algorithm> <array> <cmath> <engine/base/coroutine.h> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <vector> <fmt/core.h> <glm/vec2.hpp> <glm/geometric.hpp> <glm/common.hpp>)
