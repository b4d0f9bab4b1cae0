# Compiler cache that a fresh clone in another folder can reuse.
#
# ccache rewrites the absolute paths under the source root into relative ones
# (base_dir) and leaves the working directory out of the hash (nohashdir); the
# prefix maps keep the absolute folders out of the debug information and out of
# __FILE__ (which every GoogleTest expectation expands, and which ccache would
# otherwise hash as the clone's own path), so an object compiled in one clone is
# byte-for-byte right for another. The
# sloppiness lets it cache compilations that use a precompiled header.
# VESTRA_CCACHE=OFF builds without it.
option(VESTRA_CCACHE "Compile through ccache when it is installed" ON)

# Every path in the debug information and in __FILE__ becomes relative to the
# build folder, as ccache's rewritten paths already are.
file(RELATIVE_PATH _vestra_source_from_build ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
string(REGEX REPLACE "/$" "" _vestra_source_from_build "${_vestra_source_from_build}")
if(NOT _vestra_source_from_build)
  set(_vestra_source_from_build .)
endif()
add_compile_options(
  -ffile-prefix-map=${CMAKE_SOURCE_DIR}=${_vestra_source_from_build}
  -ffile-prefix-map=${CMAKE_BINARY_DIR}=.)

find_program(CCACHE_PROGRAM ccache)
if(VESTRA_CCACHE AND CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CCACHE_PROGRAM})
endif()
