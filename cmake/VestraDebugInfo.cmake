# Debug information in .dwo files beside the objects (split DWARF): the linker then copies
# none of it into the program and the many test executables, which links them in a
# fraction of the time and keeps the build folder a few gigabytes smaller. gdb finds the
# .dwo files when started from the build folder. The sanitizer and fuzz builds keep it in
# the objects (VESTRA_SPLIT_DWARF=OFF), so that their stack traces name file and line
# wherever the test runs.
option(VESTRA_SPLIT_DWARF "Keep the debug information in .dwo files beside the objects" ON)
# The debug sections are compressed (-gz) in the objects, the .dwo files and the executables:
# a third of their size, and gdb reads them as they are.
if(VESTRA_SPLIT_DWARF AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-gsplit-dwarf -gz)
  add_link_options(-gz)
endif()

# Variable-location tracking (GCC's var-tracking-assignments) lets gdb place more of an
# optimised function's locals, at about a fifth of the program's compile time; the machine
# code is the same without it (the disassembly of an object compares equal), so the build
# leaves it out. Types, functions and line tables are kept whole. The sanitizer and fuzz
# builds, whose findings are looked into under gdb, keep it.
if(VESTRA_SPLIT_DWARF AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fno-var-tracking-assignments)
endif()

# Split DWARF makes g++ write GNU name index sections into every object (-gno-pubnames does not
# stop it); copied into each executable they would put back three quarters of what the split
# takes out. lld turns them into gdb's own index (.gdb_index) instead, and links faster.
find_program(VESTRA_LLD ld.lld)
if(VESTRA_LLD)
  add_link_options(-fuse-ld=lld)
  if(VESTRA_SPLIT_DWARF)
    add_link_options(-Wl,--gdb-index)
  endif()
endif()

# The test files themselves keep line tables and function names (stack traces and
# breakpoints by line still work) but not the full description of every local and type,
# which takes a fifth off their compile time; and they are optimised only as far as keeps
# them debuggable (-Og), which takes off two fifths more: their time is in GoogleTest's
# macros, not in loops. The code under test keeps the program's flags.
set(VESTRA_TEST_BODY_OPTIONS -g1 -Og)
