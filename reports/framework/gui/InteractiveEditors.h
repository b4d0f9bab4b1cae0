#pragma once
// The interactive editors of the report types, by report number: each editor's library
// registers how it is made, and the maker installed at start-up opens the one of the
// edited report in the sample's window.

#include <cstdint>
#include <functional>
#include <memory>

class CContainer;
class CReportType;
class GADList;

// Makes the editor in the window (it joins the window as its page); whether it was made.
using InteractiveEditorFactory = std::function<bool(CReportType& edited, CReportType& isothermReport,
                                                    const std::shared_ptr<GADList>& isotherms, CContainer& window,
                                                    int page)>;

// A later registration of a number replaces the former one; an empty factory removes it.
void RegisterInteractiveEditor(std::uint16_t reportNumber, InteractiveEditorFactory factory);

// Whether an editor is registered for the number (the start-up check asks).
bool IsInteractiveEditorRegistered(std::uint16_t reportNumber);

// The report types' interactive pages open their editors from now on.
void InstallInteractiveReportEditors();
