#include "scripting/python/PythonPaths.h"

const char* PythonStandardLibraryFolder() {
    return VESTRA_PYTHON_STDLIB;
}

const char* PythonExtensionFolder() {
    return VESTRA_PYTHON_STDLIB "/lib-dynload";
}

const char* PythonPackageFolder() {
    return VESTRA_PYTHON_SITEARCH;
}
