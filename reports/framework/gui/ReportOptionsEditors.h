#pragma once
// The options editors of the report types, by report number: each editor's library
// registers how it is made, and the maker installed at start-up opens the one of the
// edited report in the window the report-options editor gives it.

#include <cstdint>
#include <functional>

class CContainer;
class CReportType;

// Makes the editor in the window; whether it was made.
using OptionsEditorFactory = std::function<bool(CReportType& edited, CContainer& window)>;

// A later registration of a number replaces the former one; an empty factory removes it.
void RegisterOptionsEditor(std::uint16_t reportNumber, OptionsEditorFactory factory);

// Whether an editor is registered for the number (the start-up check asks).
bool IsOptionsEditorRegistered(std::uint16_t reportNumber);

// The report types' Edit opens their editors from now on.
void InstallReportOptionsEditors();
