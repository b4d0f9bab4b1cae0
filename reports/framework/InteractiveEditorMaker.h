#pragma once
// A report type's interactive page is an editor window, which ranks above the report
// types: the window side installs the maker at start-up and the report type hands the
// opening to it. Without a maker no page opens.

#include <functional>
#include <memory>

class CContainer;
class CReportType;
class GADList;

// Opens the edited report's page in the window beside the sample's isotherm report, over
// the sample's shared isotherm list; the window's answer for the page, 0 when nothing
// opened.
using InteractiveEditorMaker = std::function<int(CReportType& edited, CReportType& isothermReport,
                                                 CContainer* window, int page,
                                                 const std::shared_ptr<GADList>& isotherms)>;

struct SInteractiveEditorMakerTag;

// Downward hook: installed by the report types' window library (reports/framework/gui).
void SetInteractiveEditorMaker(InteractiveEditorMaker maker);
const InteractiveEditorMaker& GetInteractiveEditorMaker();
