/*
 * Keeps a table of editor factories by report number and opens the one that matches the edited
 * report. Registration fills the table, and the installed maker looks it up on every opening, so
 * editors may register before or after installation.
 */
#include "reports/framework/gui/InteractiveEditors.h"

#include <map>
#include <utility>

#include "reports/framework/InteractiveEditorMaker.h"
#include "reports/framework/ReportType.h"

namespace {

std::map<std::uint16_t, InteractiveEditorFactory>& InteractiveEditorFactories()
{
    // A function-local static is built on first use, so even a registration made during static
    // initialisation finds a ready table.
    static std::map<std::uint16_t, InteractiveEditorFactory> factories;
    return factories;
}

int OpenRegisteredInteractiveEditor(CReportType& edited, CReportType& isothermReport, CContainer* window, int page,
                                    const std::shared_ptr<GADList>& isotherms)
{
    const auto found = InteractiveEditorFactories().find(edited.GetReportNumber());
    if (window == nullptr || found == InteractiveEditorFactories().end())
        return 0;
    return found->second(edited, isothermReport, isotherms, *window, page) ? 1 : 0;
}

}  // namespace

void RegisterInteractiveEditor(std::uint16_t reportNumber, InteractiveEditorFactory factory)
{
    // An empty std::function throws when called, so it is never stored; the lookup can then call
    // whatever it finds.
    if (factory)
        InteractiveEditorFactories()[reportNumber] = std::move(factory);
    else
        InteractiveEditorFactories().erase(reportNumber);
}

bool IsInteractiveEditorRegistered(std::uint16_t reportNumber)
{
    return InteractiveEditorFactories().contains(reportNumber);
}

void InstallInteractiveReportEditors()
{
    SetInteractiveEditorMaker(&OpenRegisteredInteractiveEditor);
}
