#pragma once
// CReportTableNotify: what a table item's window is told when its table changed (cells
// refilled, columns rebound): it fits itself to the table again and redraws.

class CReportTableNotify {
public:
    virtual ~CReportTableNotify() = default;
    virtual void OnTableChanged() = 0;
};
