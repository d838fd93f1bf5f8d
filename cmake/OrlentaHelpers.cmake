# Shared build helpers: every library folder globs its own sources, so that adding a file never
# means editing a list elsewhere.

# Sources of one folder (recursively): C++ sources, headers (for moc) and designer forms.
function(orlenta_glob_sources out)
    set(files)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
             ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
        list(APPEND files ${found})
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# Adds every sub-folder of the current folder that has a CMakeLists.txt.
function(orlenta_add_child_folders)
    file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child IN LISTS children)
        if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# A host kit library: sources in host/kit/<name>, public headers in host/include/<name>.
# EXCLUDE names files (paths relative to the kit folder or absolute) that another library builds.
function(orlenta_kit_library name)
    cmake_parse_arguments(ARG "" "" "LIBS;EXCLUDE" ${ARGN})
    orlenta_glob_sources(sources ${CMAKE_CURRENT_SOURCE_DIR} ${ORLENTA_HOST_INCLUDE}/${name})
    foreach(excluded IN LISTS ARG_EXCLUDE)
        get_filename_component(excluded ${excluded} ABSOLUTE)
        list(REMOVE_ITEM sources ${excluded})
    endforeach()
    add_library(${name} SHARED ${sources})
    target_include_directories(${name} PUBLIC ${ORLENTA_HOST_INCLUDE})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# One static library per module folder; the plug-in links them all. Headers are included from the
# UI/ root ("Common/SafePath.h"). SOURCES names the files when a folder holds two libraries;
# otherwise the folder's files are globbed, less those listed under EXCLUDE.
function(orlenta_ui_library name)
    cmake_parse_arguments(ARG "" "" "LIBS;SOURCES;EXCLUDE" ${ARGN})
    if(ARG_SOURCES)
        set(sources ${ARG_SOURCES})
    else()
        orlenta_glob_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
        foreach(excluded IN LISTS ARG_EXCLUDE)
            list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
        endforeach()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${ORLENTA_UI_ROOT})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    set_property(GLOBAL APPEND PROPERTY ORLENTA_UI_LIBRARIES ${name})
endfunction()

# One QtTest program: tests/<area>/tst_<unit>.cpp, run offscreen with the sanitizer settings.
function(orlenta_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_SOURCES)
        set(ARG_SOURCES ${name}.cpp)
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test orlenta_test_support ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;ORLENTA_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output")
endfunction()
