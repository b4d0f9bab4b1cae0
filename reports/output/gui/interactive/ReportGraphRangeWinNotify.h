#pragma once
// CReportGraphRangeWinNotify: told by a range window when the user drags an edge of its
// range or takes points in or out of its selection. from is never above to.

#include <cstdint>

template <class T>
class CNumVector;

class CReportGraphRangeWinNotify {
public:
    virtual ~CReportGraphRangeWinNotify() = default;
    // ended is set when the drag ended, clear while it goes on.
    virtual void OnRangeChanged(std::int32_t id, bool ended, double from, double to) {}
    // The selection flags alone; the range window itself never raises it.
    virtual void OnSelectionFlagsChanged(std::int32_t id, const CNumVector<short>& flags) {}
    // The range with the selection flags, one per x value of the graph's first curve.
    virtual void OnRangeSelectionChanged(std::int32_t id, bool ended, double from, double to,
                                         const CNumVector<short>& flags)
    {
    }
};
