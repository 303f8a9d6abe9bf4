# Baking turns content/ into the run-time assets beside the programs. Every item is a build step of its own, so the
# build bakes in parallel and only what has changed.
set(VELMORA_CONTENT ${CMAKE_SOURCE_DIR}/content)
set(VELMORA_ASSETS ${CMAKE_BINARY_DIR}/assets)
set(VELMORA_BAKE_LAUNCHER "" CACHE FILEPATH "Caches bake steps; called as: OUTPUT... -- INPUT... -- COMMAND...")

pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo librsvg-2.0)

# velmora_baker(<name> <source>...) makes the program bake_<name>, optimised in every kind of build. It may include
# the game's headers and list sources from src/ that stand on their own.
function(velmora_baker name)
    add_executable(bake_${name} ${ARGN})
    target_include_directories(bake_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)
    target_compile_options(bake_${name} PRIVATE -O2 -g0)
    target_link_libraries(bake_${name} PRIVATE velmora_options velmora_libraries PkgConfig::CAIRO)
endfunction()

# velmora_bake(OUTPUTS <file>... INPUTS <file>... COMMAND <baker or program> <argument>...) adds one step.
function(velmora_bake)
    cmake_parse_arguments(PARSE_ARGV 0 step "" "" "OUTPUTS;INPUTS;COMMAND")
    list(POP_FRONT step_COMMAND program)
    if(TARGET ${program})
        set(program $<TARGET_FILE:${program}>)
        list(APPEND step_INPUTS ${program})
    endif()
    if(VELMORA_BAKE_LAUNCHER)
        set(launcher ${VELMORA_BAKE_LAUNCHER} ${step_OUTPUTS} -- ${step_INPUTS} --)
    endif()
    list(GET step_OUTPUTS 0 first)
    file(RELATIVE_PATH shown ${CMAKE_BINARY_DIR} ${first})
    add_custom_command(OUTPUT ${step_OUTPUTS} COMMAND ${launcher} ${program} ${step_COMMAND} DEPENDS ${step_INPUTS}
                       COMMENT "Baking ${shown}" VERBATIM)
    string(MAKE_C_IDENTIFIER ${shown} target)
    add_custom_target(${target} DEPENDS ${step_OUTPUTS})
    add_dependencies(assets ${target})
endfunction()
