#pragma once
// CReportGraphPointWinNotify: told by a point window when the user drags one of its lines.

#include <cstdint>

class CReportGraphPointWinNotify {
public:
    virtual ~CReportGraphPointWinNotify() = default;
    // The line index now stands at value (an x value in the axis's units); ended is set when
    // the drag ended, clear while it goes on.
    virtual void OnPointMoved(std::int32_t index, bool ended, double value) {}
};
