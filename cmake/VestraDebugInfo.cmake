# Debug information in .dwo files beside the objects (split DWARF): the linker then copies
# none of it into the program and the many test executables, which links them in a
# fraction of the time and keeps the build folder a few gigabytes smaller. gdb finds the
# .dwo files when started from the build folder. The sanitizer and fuzz builds keep it in
# the objects (VESTRA_SPLIT_DWARF=OFF), so that their stack traces name file and line
# wherever the test runs.
option(VESTRA_SPLIT_DWARF "Keep the debug information in .dwo files beside the objects" ON)
if(VESTRA_SPLIT_DWARF AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-gsplit-dwarf)
endif()
