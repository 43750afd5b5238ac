# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers that keep the floors of the program apart.
#
# A logic library may use Qt Core (and Qt Gui where a QTextDocument is the data), never
# Qt Widgets. On Linux it is a shared library linked with --no-undefined, so a widget
# call in logic code fails to link right where it is written.

set(RAVN_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)

function(ravn_warnings target)
    target_compile_options(${target} PRIVATE ${RAVN_WARNINGS})
    if(RAVN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

function(ravn_logic_library name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LINKS" ${ARGN})
    if(UNIX)
        add_library(${name} SHARED ${ARG_SOURCES})
        target_link_options(${name} PRIVATE -Wl,--no-undefined)
        # Calls inside the library may be inlined: nobody replaces its functions at run time.
        target_compile_options(${name} PRIVATE -fno-semantic-interposition)
    else()
        add_library(${name} STATIC ${ARG_SOURCES})
    endif()
    target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_LINKS})
    if(ARG_GUI)
        target_link_libraries(${name} PUBLIC Qt6::Gui)
    endif()
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    ravn_warnings(${name})
    set_property(TARGET ${name} PROPERTY RAVN_LOGIC TRUE)
    # Installed beside each other in lib/ravnpen, where the programs' run path looks.
    set_property(GLOBAL APPEND PROPERTY RAVN_LOGIC_LIBRARIES ${name})
    set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN")
    set_property(GLOBAL APPEND PROPERTY RAVN_LOGIC_TARGETS ${name})
endfunction()

function(ravn_widgets_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_LINKS})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    ravn_warnings(${name})
endfunction()

# One QtTest executable per class or behaviour, run offscreen with its own work folder.
function(ravn_add_test name)
    cmake_parse_arguments(ARG "WINDOW_MANAGER" "TIMEOUT" "SOURCES;LINKS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LINKS})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
    ravn_warnings(${name})
    if(ARG_WINDOW_MANAGER)
        # On a private Xvfb display with openbox: window frames exist only there.
        add_test(NAME ${name} COMMAND sh ${CMAKE_SOURCE_DIR}/tests/support/openbox-display.sh
            $<TARGET_FILE:${name}>)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;RAVN_SOURCE_DIR=${CMAKE_SOURCE_DIR};RAVN_BIN_DIR=${RAVN_BIN_DIR}")
    # Tests that run Wine's script host carry the label "wine", so a run can leave them out
    # (ctest -LE wine).
    if(name MATCHES "_wine$")
        list(APPEND ARG_LABELS wine)
    endif()
    if(ARG_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
endfunction()

# Fails the configuration when a logic library reaches Qt Widgets through anything it links.
# Called once at the end of the top-level CMakeLists, when every target is known.
function(ravn_check_logic_floors)
    get_property(logic GLOBAL PROPERTY RAVN_LOGIC_TARGETS)
    foreach(target IN LISTS logic)
        set(pending ${target})
        set(seen "")
        while(pending)
            list(POP_FRONT pending current)
            if(current IN_LIST seen)
                continue()
            endif()
            list(APPEND seen ${current})
            if(current STREQUAL "Qt6::Widgets" OR current STREQUAL "Qt::Widgets")
                message(FATAL_ERROR "${target} is a logic library but links Qt Widgets")
            endif()
            if(TARGET ${current})
                get_target_property(imported ${current} IMPORTED)
                if(NOT imported)
                    get_target_property(links ${current} LINK_LIBRARIES)
                    if(links)
                        list(APPEND pending ${links})
                    endif()
                endif()
            endif()
        endwhile()
    endforeach()
endfunction()
