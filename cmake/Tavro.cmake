# Adds every direct subfolder of `parent` that has a CMakeLists.txt.
function(tavro_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# The sources in and below the current folder, less those of subfolders that have a CMakeLists.txt of their own.
function(tavro_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tavro_library(<name> [PUBLIC <libraries>] [PRIVATE <libraries>]) makes the current folder the library tavro::<name>.
function(tavro_library name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    tavro_sources(sources)
    add_library(tavro_${name} STATIC ${sources})
    add_library(tavro::${name} ALIAS tavro_${name})
    target_include_directories(tavro_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tavro_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# The whole game, for the programs that host it.
add_library(tavro_game INTERFACE)
add_library(tavro::game ALIAS tavro_game)
target_link_libraries(tavro_game INTERFACE tavro::app)

# tavro_screen(<name> ...) is tavro_library for a folder with screens, which it adds to tavro::game. Screens register
# themselves and nothing refers to them, so all their objects are handed to the linker.
function(tavro_screen name)
    tavro_library(${name} ${ARGN})
    target_link_libraries(tavro_game INTERFACE tavro_${name} $<TARGET_OBJECTS:tavro_${name}>)
endfunction()

# tavro_tests(<name> <libraries>) makes the current folder the program <name>_tests. CTest runs each test in a
# process of its own, under the label <name>.
function(tavro_tests name)
    tavro_sources(sources)
    add_executable(${name}_tests ${sources})
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
    target_link_libraries(${name}_tests PRIVATE ${ARGN} tavro::test_support GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${name} TIMEOUT 600)
endfunction()
