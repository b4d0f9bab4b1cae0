# Precompiled headers: the heavy outside headers (Qt Widgets, GoogleTest, the
# standard library) are parsed once per group of targets instead of once per file.
#
# Only outside headers go in, never the program's own, so editing a program header
# rebuilds no more than before. A target whose options do not suit its group's header
# gets a -Winvalid-pch warning and compiles without it. The code stays correct without them:
# every file keeps its own includes, and -DVESTRA_PCH=OFF builds without them
# (worth a build now and then: a forgotten include goes unnoticed with them).
option(VESTRA_PCH "Precompile the heavy outside headers" ON)

set(VESTRA_PCH_STD_HEADERS
  <algorithm> <array> <cstddef> <cstdint> <cstring> <filesystem> <functional>
  <map> <memory> <optional> <sstream> <string> <string_view> <utility> <vector>)

set(VESTRA_PCH_QT_HEADERS
  <QAction> <QApplication> <QComboBox> <QDialog> <QFontMetrics> <QHeaderView> <QLabel>
  <QLineEdit> <QListWidget> <QMainWindow> <QMdiArea> <QMdiSubWindow> <QMenu> <QPainter>
  <QPointer> <QPushButton> <QString> <QTimer> <QWidget>)

set(VESTRA_PCH_TEST_HEADERS <gtest/gtest.h> <gmock/gmock.h>)

# One header per group, compiled by a target of its own that links nothing but the
# outside libraries: GCC takes a precompiled header only where every define it was
# compiled with is defined alike, so its owner carries the fewest.
set(VESTRA_PCH_OWNER_SOURCE ${PROJECT_BINARY_DIR}/pch/PchOwner.cpp)
file(CONFIGURE OUTPUT ${VESTRA_PCH_OWNER_SOURCE}
  CONTENT "// Compiles nothing: its target exists to compile a precompiled header.\n")

function(vestra_pch_owner group)
  cmake_parse_arguments(ARG "TESTS" "" "HEADERS;LIBRARIES" ${ARGN})
  add_library(vestra_pch_${group} OBJECT EXCLUDE_FROM_ALL ${VESTRA_PCH_OWNER_SOURCE})
  target_link_libraries(vestra_pch_${group} PRIVATE ${ARG_LIBRARIES})
  target_precompile_headers(vestra_pch_${group} PRIVATE ${ARG_HEADERS})
  if(ARG_TESTS)
    target_compile_options(vestra_pch_${group} PRIVATE ${VESTRA_TEST_BODY_OPTIONS})
  endif()
endfunction()

if(VESTRA_PCH)
  vestra_pch_owner(std HEADERS ${VESTRA_PCH_STD_HEADERS})
  # Position-independent, as every library and test is (the Qt groups are so through Qt).
  set_target_properties(vestra_pch_std PROPERTIES POSITION_INDEPENDENT_CODE ON)
  vestra_pch_owner(qt HEADERS ${VESTRA_PCH_STD_HEADERS} ${VESTRA_PCH_QT_HEADERS}
    LIBRARIES Qt6::Widgets)
  vestra_pch_owner(qt_tests TESTS HEADERS ${VESTRA_PCH_STD_HEADERS} ${VESTRA_PCH_QT_HEADERS} ${VESTRA_PCH_TEST_HEADERS}
    LIBRARIES Qt6::Widgets GTest::gmock)
  vestra_pch_owner(tests TESTS HEADERS ${VESTRA_PCH_STD_HEADERS} ${VESTRA_PCH_TEST_HEADERS}
    LIBRARIES GTest::gmock)
  set_target_properties(vestra_pch_tests PROPERTIES POSITION_INDEPENDENT_CODE ON)
endif()

# vestra_precompile_headers(target GROUP <std|qt|qt_tests|tests>)
# Qt libraries take "qt", the other libraries "std", window tests "qt_tests", the other
# tests "tests".
function(vestra_precompile_headers target)
  cmake_parse_arguments(ARG "" "GROUP" "" ${ARGN})
  if(VESTRA_PCH)
    target_precompile_headers(${target} REUSE_FROM vestra_pch_${ARG_GROUP})
  endif()
endfunction()
