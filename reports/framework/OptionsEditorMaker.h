#pragma once
// A report type's options editor is an editor window, which ranks above the report
// types: the window side installs the maker at start-up and the report type's Edit
// hands the opening to it. Without a maker no editor opens.

#include <functional>

class CContainer;
class CReportType;

// Makes the edited report's options editor inside the window (the child window the
// report-options editor made for it); whether one was made.
using OptionsEditorMaker = std::function<bool(CReportType& edited, CContainer* window)>;

struct SOptionsEditorMakerTag;

// Downward hook: installed by the report types' window library (reports/framework/gui).
void SetOptionsEditorMaker(OptionsEditorMaker maker);
const OptionsEditorMaker& GetOptionsEditorMaker();
