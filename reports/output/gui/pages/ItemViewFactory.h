#pragma once
// The item windows by item kind. Each window class adds its maker to the table in
// ItemViewFactory.cpp; tests put their own maker in the seam.

#include <cstdint>
#include <functional>

class CReportDataItemViewBase;

// Makes the window object for a kind, or null.
using ItemViewMaker = std::function<CReportDataItemViewBase*(std::uint32_t kind)>;

// Tests' stand-in for the whole table; empty: the program's windows.
ItemViewMaker& ItemViewMakerSeam();
