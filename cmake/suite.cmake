# The program folder, and how targets get into it. `cmake --build ... --target suite` builds just that folder.

set(SUITE_DIR ${PROJECT_BINARY_DIR}/suite)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
add_custom_target(suite ALL)

# qz_sources(OUT FOLDER... [EXCEPT FOLDER...]): every source file below the folders.
function(qz_sources out)
    cmake_parse_arguments(ARG "" "" EXCEPT ${ARGN})
    list(TRANSFORM ARG_UNPARSED_ARGUMENTS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    foreach(folder IN LISTS ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(qz_place_in_suite target)
    set_target_properties(${target} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY ${SUITE_DIR}
        RUNTIME_OUTPUT_DIRECTORY ${SUITE_DIR})
    add_dependencies(suite ${target})
endfunction()

# qz_library(NAME FOLDER... [EXCEPT FOLDER...]): a shared library of the program folder.
function(qz_library name)
    qz_sources(sources ${ARGN})
    add_library(${name} SHARED ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    qz_place_in_suite(${name})
endfunction()
