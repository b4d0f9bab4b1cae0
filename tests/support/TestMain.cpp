// Test main of the headless test executables.
#include "tests/support/TestProgramFolder.h"

int main(int argc, char** argv) { return RunAllTestsInTempProgramFolder(argc, argv); }
