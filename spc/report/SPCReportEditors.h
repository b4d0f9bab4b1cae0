#pragma once
// The report editors of the two SPC charts are windows of spc/gui; the report's Edit,
// which the SPC menu's chart commands call from spc/manager, reaches them through this
// bundle, installed at start-up.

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
struct SSPCReportEditorsTag;

void SetSPCReportEditors(SSPCReportEditors editors);
const SSPCReportEditors& GetSPCReportEditors();
