include(${CMAKE_CURRENT_LIST_DIR}/VestraPrecompiledHeaders.cmake)

# The libraries are thin archives: they name their objects instead of holding a second
# copy of them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# The program's libraries compile their files in batches of twenty-four as well (a unity build):
# the precompiled header and the program's own headers load once per batch instead of once
# per file. The files of one library therefore share one scope for their file-local names:
# no two files of a library may declare the same name in their anonymous namespaces (a
# clash of constants or types fails to compile; two file-local functions of one name could
# silently overload each other, so give each its own name or share one in a header).
# -DVESTRA_UNITY_LIBRARIES=OFF compiles them one by one.
option(VESTRA_UNITY_LIBRARIES "Compile the program's files in batches" ON)
set(VESTRA_UNITY_LIBRARY_BATCH_SIZE 24 CACHE STRING "Program files joined into one compile")

# vestra_library(name [QT] SOURCES ... DEPS ...)
# A library of one subsystem folder. Includes are written from the project root
# ("core/text/Str.h"), so the root is the one include directory.
function(vestra_library name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  # Position-independent like the libraries that link Qt (which asks for it), so that every
  # library compiles as its precompiled header did.
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    vestra_precompile_headers(${name} GROUP qt)
  else()
    vestra_precompile_headers(${name} GROUP std)
  endif()
  if(VESTRA_UNITY_LIBRARIES)
    vestra_unity_files(${name} BATCH_SIZE ${VESTRA_UNITY_LIBRARY_BATCH_SIZE})
  endif()
endfunction()

# Test executables compile their files in batches (a unity build): the headers a batch
# shares (GoogleTest, Qt, the program's own) are parsed once instead of once per file,
# which cuts the tests' compile time by more than half. Each test file keeps its
# file-local names inside `namespace VESTRA_TEST_FILE { ... }`, which the batch defines as
# a name of its own per file, so that two files of one batch never clash; without unity
# builds (-DVESTRA_UNITY_TESTS=OFF, handy when working on one file) it is one plain name.
# A batch costs two to three seconds of its own (the precompiled header's load, the shared
# templates instantiated and optimised once more) against about one a file, so batches are
# large: most test executables are one or two compiles.
option(VESTRA_UNITY_TESTS "Compile the test files in batches" ON)
set(VESTRA_UNITY_BATCH_SIZE 32 CACHE STRING "Test files joined into one compile")

# vestra_test(name [GUI] SOURCES ... DEPS ...)
# One test executable per subsystem folder, registered with ctest as one test.
# GUI tests run on the offscreen platform and get a QApplication from their main.
# ctest runs every executable with its tests in a shuffled order, so that a test that
# leans on another's leftovers fails at once; the output begins with the seed
# ("Randomizing tests' orders with a seed of N"), and GTEST_RANDOM_SEED=N in the
# environment of ctest, or --gtest_random_seed=N by hand, replays that order.
# A test executable keeps a core busy while it runs: it takes four of ctest's slots, and
# `make test` gives ctest four slots a core (TEST_SLOTS in the Makefile), so these
# run one a core while an acceptance scenario, which mostly waits (a quarter of a core's
# time or less), takes one.
set(VESTRA_TEST_SLOTS_PER_CORE 4)
function(vestra_test name)
  vestra_test_executable(${name} ${ARGN})
  add_test(NAME ${name} COMMAND ${name} --gtest_shuffle)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${VESTRA_TEST_ENVIRONMENT}" TIMEOUT 600
                       PROCESSORS ${VESTRA_TEST_SLOTS_PER_CORE})
  # Once the folder has given the test all its environment: the file that hands it on.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL vestra_write_test_environment [[${name}]])")
endfunction()

# What every test executable runs with: windows offscreen, text in UTF-8.
set(VESTRA_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")

# vestra_test_executable(name [GUI] SOURCES ... DEPS ...)
# The executable of vestra_test without its ctest registration, for executables that
# ctest runs as several tests (the acceptance scenarios).
function(vestra_test_executable name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  vestra_unity_test_files(${name})
  target_compile_options(${name} PRIVATE ${VESTRA_TEST_BODY_OPTIONS})
  if(ARG_GUI)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_gui_main GTest::gmock)
    vestra_precompile_headers(${name} GROUP qt_tests)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_main GTest::gmock)
    # Position-independent like the tests that link Qt through the code under test (Qt
    # asks for -fPIC), so that all of them match their group's precompiled header.
    target_compile_options(${name} PRIVATE -fPIC)
    vestra_precompile_headers(${name} GROUP tests)
  endif()
endfunction()

# The environment ctest gives a test executable, also written beside it as
# <name>.environment (NAME=value, one a line): started by hand, the executable takes from
# there what its caller's environment does not set, and so finds the data of the source tree
# (gas data, firmware image, corpus) as under ctest.
function(vestra_write_test_environment name)
  get_test_property(${name} ENVIRONMENT environment)
  vestra_write_environment_file(${name} "${environment}")
endfunction()

function(vestra_write_environment_file executable environment)
  list(JOIN environment "\n" lines)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/tests/${executable}.environment CONTENT "${lines}\n")
endfunction()

function(vestra_unity_test_files name)
  if(VESTRA_UNITY_TESTS)
    vestra_unity_files(${name} BATCH_SIZE ${VESTRA_UNITY_BATCH_SIZE} UNIQUE_ID VESTRA_TEST_FILE)
  else()
    target_compile_definitions(${name} PRIVATE VESTRA_TEST_FILE=test_file)
  endif()
endfunction()

# vestra_unity_files(target BATCH_SIZE n [UNIQUE_ID macro])
# Compiles the target's files n at a time. With UNIQUE_ID the batch defines that macro as a
# name of its own for each file (the file keeps its local names inside a namespace of it).
function(vestra_unity_files name)
  cmake_parse_arguments(ARG "" "BATCH_SIZE;UNIQUE_ID" "" ${ARGN})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ARG_BATCH_SIZE})
  if(ARG_UNIQUE_ID)
    set_target_properties(${name} PROPERTIES UNITY_BUILD_UNIQUE_ID ${ARG_UNIQUE_ID})
  endif()
  # GCC takes a batch's included files for headers and warns of every class that holds a
  # file-local type; in a batch each file is still compiled once, so the warning says nothing.
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
