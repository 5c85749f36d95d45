# Compiler, linker and cache settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Runs must repeat bit for bit, so no -march=native, no fast-math and no fused multiply-add.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
# The sanitizers' instrumentation makes g++ warn of things that are not there.
if(TUMBLERUN_DEVELOPER AND NOT TUMBLERUN_SANITIZE)
    add_compile_options(-Werror)
endif()

set(TEST_TIMEOUT 600) # Seconds. It is there to end a hang, so it leaves room for a slow or busy machine.
if(TUMBLERUN_SANITIZE)
    set(TEST_TIMEOUT 1200)
    add_compile_options(-O1 -g1 -fsanitize=${TUMBLERUN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${TUMBLERUN_SANITIZE})
elseif(NOT CMAKE_BUILD_TYPE)
    add_compile_options(-O2)
    # Line tables serve a developer's debugger and profiler; a player's build is a tenth quicker without them.
    if(TUMBLERUN_DEVELOPER)
        add_compile_options(-g1)
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let ccache cope with precompiled headers and share results between checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# The headers that nearly every source file needs, compiled once.
set(COMMON_HEADERS
    <algorithm> <array> <atomic> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CommonHeaders.cpp CONTENT "")
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/CommonHeaders.cpp)
target_precompile_headers(common_headers PRIVATE ${COMMON_HEADERS})
