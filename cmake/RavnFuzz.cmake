# SPDX-License-Identifier: GPL-3.0-or-later
# libFuzzer targets for the readers of user files and settings.
#
# libFuzzer needs clang while the project builds with g++, so a fuzzer is built here by
# custom commands: every source is compiled once (through ccache when there is one) with
# AddressSanitizer, UndefinedBehaviorSanitizer and the fuzzer's coverage, and each fuzzer
# links the objects it names. All fuzzers live in one folder (tests/fuzz), as Ninja only
# shares a custom command's output between targets of one folder.
#
# The test of a fuzzer is a short pass with a fixed seed and run count, from the seed corpus
# in the repo: the same inputs on every machine, so a pass here is a pass in CI. New inputs
# go to a folder in the build, never into the repo; explore further by hand with a time
# limit and no seed, e.g. `build/tests/fuzz/fuzz_textfile -max_total_time=600 corpus/`.
#
# A fuzzer fails on a crash, a sanitizer report, one input taking longer than -timeout
# seconds (the fuzzers' inputs are small, and a sanitized build runs a few times slower),
# a single allocation above -malloc_limit_mb, or the process growing past -rss_limit_mb.

find_program(RAVN_CLANGXX NAMES clang++ clang++-14)
find_program(RAVN_CCACHE ccache)

set(RAVN_FUZZ_FLAGS -std=c++20 -O1 -g -fPIC -fno-sanitize=vptr -fno-sanitize-recover=undefined)

# The object file of one source; its compile command is made the first time it is asked for.
function(ravn_fuzz_object source out_var)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${source})
    if(rel MATCHES "^\\.\\./")
        file(RELATIVE_PATH rel ${CMAKE_BINARY_DIR} ${source})
        set(rel "gen/${rel}")
    endif()
    string(REGEX REPLACE "[/.]" "_" key ${rel})
    set(object ${CMAKE_CURRENT_BINARY_DIR}/obj/${key}.o)
    get_property(known GLOBAL PROPERTY RAVN_FUZZ_OBJECTS)
    if(NOT object IN_LIST known)
        set_property(GLOBAL APPEND PROPERTY RAVN_FUZZ_OBJECTS ${object})
        set(launcher)
        if(RAVN_CCACHE)
            set(launcher ${RAVN_CCACHE})
        endif()
        add_custom_command(OUTPUT ${object}
            COMMAND ${launcher} ${RAVN_CLANGXX} ${RAVN_FUZZ_FLAGS}
                    -fsanitize=fuzzer-no-link,address,undefined
                    -I${CMAKE_SOURCE_DIR} -I${CMAKE_SOURCE_DIR}/tests
                    "-I$<JOIN:$<TARGET_PROPERTY:Qt6::Gui,INTERFACE_INCLUDE_DIRECTORIES>,;-I>"
                    "-I$<JOIN:$<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>,;-I>"
                    -MD -MF ${object}.d -c ${source} -o ${object}
            DEPENDS ${source}
            DEPFILE ${object}.d
            COMMENT "Fuzz build: ${rel}"
            COMMAND_EXPAND_LISTS VERBATIM)
    endif()
    set(${out_var} ${object} PARENT_SCOPE)
endfunction()

# ravn_add_fuzzer(name SOURCES a.cpp ... [MOC header.h ...] [CORPUS folder] [RUNS n]
#                 [MAX_LEN bytes] [TIMEOUT seconds] [RSS_MB megabytes])
# Sources are relative to the top of the checkout; the fuzzer's own file is fuzz_<name>.cpp
# in this folder and its seeds are in corpus/<name> unless CORPUS says otherwise.
function(ravn_add_fuzzer name)
    cmake_parse_arguments(ARG "" "CORPUS;RUNS;MAX_LEN;TIMEOUT;RSS_MB" "SOURCES;MOC" ${ARGN})
    if(NOT ARG_CORPUS)
        set(ARG_CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    endif()
    if(NOT ARG_RUNS)
        set(ARG_RUNS 20000)
    endif()
    if(NOT ARG_MAX_LEN)
        set(ARG_MAX_LEN 8192)
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 3)
    endif()
    if(NOT ARG_RSS_MB)
        set(ARG_RSS_MB 2048)
    endif()
    set(sources ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_${name}.cpp)
    foreach(s IN LISTS ARG_SOURCES)
        list(APPEND sources ${CMAKE_SOURCE_DIR}/${s})
    endforeach()
    foreach(h IN LISTS ARG_MOC)
        get_filename_component(base ${h} NAME_WE)
        set(moc ${CMAKE_CURRENT_BINARY_DIR}/moc/moc_${base}.cpp)
        add_custom_command(OUTPUT ${moc}
            COMMAND Qt6::moc ${CMAKE_SOURCE_DIR}/${h} -o ${moc}
            DEPENDS ${CMAKE_SOURCE_DIR}/${h}
            COMMENT "Fuzz build: moc ${h}" VERBATIM)
        list(APPEND sources ${moc})
    endforeach()
    set(objects)
    foreach(s IN LISTS sources)
        ravn_fuzz_object(${s} object)
        list(APPEND objects ${object})
    endforeach()
    set(binary ${CMAKE_CURRENT_BINARY_DIR}/fuzz_${name})
    add_custom_command(OUTPUT ${binary}
        COMMAND ${RAVN_CLANGXX} -fsanitize=fuzzer,address,undefined ${objects}
                $<TARGET_LINKER_FILE:Qt6::Gui> $<TARGET_LINKER_FILE:Qt6::Core> -o ${binary}
        DEPENDS ${objects}
        COMMENT "Linking fuzz_${name}" VERBATIM)
    add_custom_target(fuzz_${name}_build ALL DEPENDS ${binary})
    set(found ${CMAKE_CURRENT_BINARY_DIR}/found/${name})
    file(MAKE_DIRECTORY ${found})
    add_test(NAME fuzz_${name}
        COMMAND ${binary} -seed=1 -runs=${ARG_RUNS} -max_total_time=120
                -timeout=${ARG_TIMEOUT} -rss_limit_mb=${ARG_RSS_MB} -malloc_limit_mb=512
                -max_len=${ARG_MAX_LEN} -print_final_stats=1 ${found} ${ARG_CORPUS})
    set_tests_properties(fuzz_${name} PROPERTIES TIMEOUT 300 LABELS fuzz
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=1;RAVN_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
