# Debug information in .dwo files beside the objects (split DWARF): the linker then copies
# none of it into the program and the many test executables, which links them in a
# fraction of the time and keeps the build folder a few gigabytes smaller. gdb finds the
# .dwo files when started from the build folder. The sanitizer and fuzz builds keep it in
# the objects (VESTRA_SPLIT_DWARF=OFF), so that their stack traces name file and line
# wherever the test runs.
option(VESTRA_SPLIT_DWARF "Keep the debug information in .dwo files beside the objects" ON)
# Split DWARF turns on GNU's name index sections by default; they would put back into the
# executables about three quarters of what the split takes out (gdb builds its own index).
if(VESTRA_SPLIT_DWARF AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-gsplit-dwarf -gno-pubnames)
endif()

# The test files themselves keep line tables and function names (stack traces and
# breakpoints by line still work) but not the full description of every local and type,
# which takes a fifth off their compile time; the code under test keeps the program's flags.
set(VESTRA_TEST_DEBUG_OPTIONS -g1)
