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
    set_property(GLOBAL APPEND PROPERTY VORN_LAYERS ${name})

    vorn_check_includes(platform/${name} ALLOWED ${visible})
endfunction()

# vorn_check_includes(FOLDER ALLOWED folder... [CALLS folder...]): fails the build when a file below FOLDER, a
# path from the project's top, includes a project header of a folder that is not ALLOWED. Its .cpp files, and
# they alone, may also include the folders that it CALLS.
function(vorn_check_includes folder)
    cmake_parse_arguments(PARSE_ARGV 1 check "" "" "ALLOWED;CALLS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
        ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    string(REPLACE "/" "_" name ${folder})
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes.checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-includes ${PROJECT_SOURCE_DIR}/${folder} ${check_ALLOWED}
            --sources ${check_CALLS}
        COMMAND touch ${stamp}
        DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/scripts/check-includes
        COMMENT "Checking the includes of ${folder}")
    add_custom_target(vorn_${name}_includes ALL DEPENDS ${stamp})
endfunction()

# vorn_framework_folder(NAME [ON folder...] [CALLS folder...]): a folder of src/. It may include every layer,
# and the folders that it stands on, and theirs; its .cpp files may also call the folders that stand on it,
# which docs/architecture.md lists.
function(vorn_framework_folder name)
    cmake_parse_arguments(PARSE_ARGV 1 folder "" "" "ON;CALLS")
    get_property(layers GLOBAL PROPERTY VORN_LAYERS)
    set(visible ${name})
    foreach(below IN LISTS folder_ON)
        get_property(inherited GLOBAL PROPERTY VORN_FRAMEWORK_${below})
        if(NOT inherited)
            message(FATAL_ERROR "src/${name} stands on src/${below}, which must come before it")
        endif()
        list(APPEND visible ${inherited})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_property(GLOBAL PROPERTY VORN_FRAMEWORK_${name} ${visible})
    vorn_check_includes(src/${name} ALLOWED ${layers} ${visible} CALLS ${folder_CALLS})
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
