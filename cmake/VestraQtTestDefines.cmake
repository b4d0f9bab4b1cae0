# Qt's test library gives every file that links it the absolute build and source
# folders as defines (QT_TESTCASE_BUILDDIR, QT_TESTCASE_SOURCEDIR, for
# QFINDTESTDATA, which the tests do not use). They would make the compile
# commands differ from clone to clone and miss the compiler cache, so they go.
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
get_target_property(_vestra_qt_test_defines Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER _vestra_qt_test_defines EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${_vestra_qt_test_defines}")
