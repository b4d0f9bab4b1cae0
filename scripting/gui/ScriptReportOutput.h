#pragma once
// RunScriptReport: the outputs of a script report document shown in a report window (one
// report per output); warning 1568 with the document's path when there is nothing.

class IUDRScriptReportDocument;
class QWidget;

// Whether a report window opened.
bool RunScriptReport(QWidget* owner, IUDRScriptReportDocument& document);
