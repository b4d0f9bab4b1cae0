#pragma once
// The folders of Debian's interpreter that the build found: its standard library, its
// extension modules and its package folder (where numpy and scipy live).

const char* PythonStandardLibraryFolder();
const char* PythonExtensionFolder();
const char* PythonPackageFolder();
