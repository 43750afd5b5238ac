# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file includes upward: platform <- shared <- workbench / builder.
# workbench's subsystems never include workbench/shell (the main window), and builder never
# includes workbench. Run as: cmake -DROOT=<checkout> -P checkincludes.cmake
#
# An include is resolved as written: "shared/x.h" from the checkout's root, anything else
# from the including file's folder, so a same-folder include is checked like any other.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
    message(FATAL_ERROR "ROOT is not set")
endif()

# The floor of a path inside the checkout, or "" for files outside the floors.
function(floor_of path out)
    if(path MATCHES "^platform/")
        set(${out} platform PARENT_SCOPE)
    elseif(path MATCHES "^shared/")
        set(${out} shared PARENT_SCOPE)
    elseif(path MATCHES "^workbench/shell/")
        set(${out} shell PARENT_SCOPE)
    elseif(path MATCHES "^workbench/[^/]+/")
        set(${out} subsystem PARENT_SCOPE)
    elseif(path MATCHES "^workbench/")
        set(${out} executable PARENT_SCOPE)
    elseif(path MATCHES "^builder/")
        set(${out} builder PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

# What each floor may include.
set(allowed_platform platform)
set(allowed_shared platform shared)
set(allowed_subsystem platform shared subsystem)
set(allowed_shell platform shared subsystem shell)
set(allowed_executable platform shared subsystem shell executable)
set(allowed_builder platform shared builder)

file(GLOB_RECURSE sources RELATIVE ${ROOT}
    ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp ${ROOT}/shared/*.h ${ROOT}/shared/*.cpp
    ${ROOT}/workbench/*.h ${ROOT}/workbench/*.cpp ${ROOT}/builder/*.h ${ROOT}/builder/*.cpp)

set(faults "")
foreach(source IN LISTS sources)
    floor_of(${source} from)
    get_filename_component(folder ${source} DIRECTORY)
    file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
        if(included MATCHES "^(platform|shared|workbench|builder)/")
            set(target ${included})
        else()
            get_filename_component(target ${ROOT}/${folder}/${included} ABSOLUTE)
            file(RELATIVE_PATH target ${ROOT} ${target})
        endif()
        floor_of(${target} to)
        if(to STREQUAL "" OR to IN_LIST allowed_${from})
            continue()
        endif()
        list(APPEND faults "${source}: includes ${included} (${from} -> ${to})")
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Upward includes:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "Includes point inward in ${count} files")
