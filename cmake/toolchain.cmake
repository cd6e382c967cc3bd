# Compiler, linker and cache settings for every target.

set(VORN_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-g1 -Wall -Wextra -Wno-missing-field-initializers -Werror)
# g++ 12 reports these falsely inside the standard library once it has inlined enough.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

if(VORN_SANITIZE)
    add_compile_options(-Og -fsanitize=${VORN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${VORN_SANITIZE})
else()
    add_compile_options(-O2)
endif()

# Paths are made relative, so that every checkout on a machine shares one cache.
find_program(CCACHE ccache REQUIRED)
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
add_compile_options(-fpch-preprocess)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
