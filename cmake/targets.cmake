# How a folder of sources becomes a target.

set(VORN_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <span> <string> <unordered_map> <unordered_set> <vector> <fmt/format.h>)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(vorn_precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(vorn_precompiled PRIVATE ${VORN_COMMON_HEADERS})

# The whole client. Classes enter the type registry from their own object files, which an archive would
# drop, so the folders are object libraries and a program links them all through this target.
add_library(vorn_client INTERFACE)

# vorn_library(NAME): the sources below the current folder as the target vorn_NAME.
function(vorn_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(vorn_${name} OBJECT ${sources})
    target_precompile_headers(vorn_${name} REUSE_FROM vorn_precompiled)
    target_link_libraries(vorn_client INTERFACE vorn_${name} $<TARGET_OBJECTS:vorn_${name}>)
endfunction()

# vorn_layer(NAME [ON layer...]): a folder of platform/. It may include the layers it stands on, and
# theirs; any other project header fails the build.
function(vorn_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" ON)
    vorn_library(${name})
    target_include_directories(vorn_${name} PUBLIC ${PROJECT_SOURCE_DIR}/platform)

    set(visible ${name})
    foreach(below IN LISTS layer_ON)
        target_link_libraries(vorn_${name} PUBLIC vorn_${below})
        get_target_property(inherited vorn_${below} VISIBLE_LAYERS)
        list(APPEND visible ${inherited})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_target_properties(vorn_${name} PROPERTIES VISIBLE_LAYERS "${visible}")

    get_target_property(sources vorn_${name} SOURCES)
    add_custom_command(OUTPUT includes.checked
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-includes ${CMAKE_CURRENT_SOURCE_DIR} ${visible}
        COMMAND touch includes.checked
        DEPENDS ${sources}
        COMMENT "Checking the includes of platform/${name}")
    add_custom_target(vorn_${name}_includes ALL DEPENDS includes.checked)
endfunction()

# vorn_uses(TARGET module...): links installed libraries, by their pkg-config names.
function(vorn_uses target)
    foreach(module IN LISTS ARGN)
        pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET ${module})
        # Only the headers: some modules ask for flags that would not match the precompiled header.
        target_include_directories(${target} SYSTEM PUBLIC ${${module}_INCLUDE_DIRS})
        target_link_libraries(${target} PUBLIC ${${module}_LINK_LIBRARIES})
    endforeach()
endfunction()

# vorn_embed(TARGET pattern...): compiles files below the current folder into the program, where
# EmbeddedFiles finds them by their path from that folder.
function(vorn_embed target)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded.cpp)
    add_custom_command(OUTPUT ${output}
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/embed ${files} > ${output}
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/scripts/embed
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        COMMENT "Embedding the files of ${target}")
    target_sources(${target} PRIVATE ${output})
endfunction()

# vorn_serves_http(TARGET source): lets one source file use cpp-httplib, whose header must see the options that
# its library was built with.
function(vorn_serves_http target source)
    vorn_uses(${target} cpp-httplib)
    pkg_check_modules(cpp-httplib REQUIRED QUIET cpp-httplib)
    set_source_files_properties(${source} PROPERTIES
        COMPILE_OPTIONS "${cpp-httplib_CFLAGS_OTHER}" SKIP_PRECOMPILE_HEADERS ON)
endfunction()
