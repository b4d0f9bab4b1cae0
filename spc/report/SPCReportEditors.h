#pragma once
// The report editors of the two SPC charts are windows of spc/gui; the program hands
// them to the SPC manager it owns, which gives them to each report it makes, so that the
// report's Edit reaches them.

#include <functional>

class CSPCControl;
class CSPCRegression;
class CWnd;

struct SSPCReportEditors {
    // Each runs its chart's editor modal over the parent (none: no parent); true for OK.
    std::function<bool(CSPCControl& report, CWnd* parent)> control;
    std::function<bool(CSPCRegression& report, CWnd* parent)> regression;

    bool IsComplete() const { return control && regression; }
};
