/*
 * Keeps a map from report number to editor factory and hands the report framework one function
 * that looks the factory up. Registration and installation may come in either order, because the
 * lookup happens at each opening.
 */
#include "reports/framework/gui/ReportOptionsEditors.h"

#include <map>
#include <utility>

#include "reports/framework/OptionsEditorMaker.h"
#include "reports/framework/ReportType.h"

namespace {

std::map<std::uint16_t, OptionsEditorFactory>& OptionsEditorFactories()
{
    // Created on first use, so registrations made during static initialisation find a constructed
    // map.
    static std::map<std::uint16_t, OptionsEditorFactory> factories;
    return factories;
}

bool OpenRegisteredOptionsEditor(CReportType& edited, CContainer* window)
{
    // An unregistered report or a null window gives false.
    const auto found = OptionsEditorFactories().find(edited.GetReportNumber());
    if (window == nullptr || found == OptionsEditorFactories().end())
        return false;
    return found->second(edited, *window);
}

}  // namespace

void RegisterOptionsEditor(std::uint16_t reportNumber, OptionsEditorFactory factory)
{
    if (factory)
        OptionsEditorFactories()[reportNumber] = std::move(factory);
    else
        OptionsEditorFactories().erase(reportNumber);
}

bool IsOptionsEditorRegistered(std::uint16_t reportNumber)
{
    return OptionsEditorFactories().contains(reportNumber);
}

void InstallReportOptionsEditors()
{
    SetOptionsEditorMaker(&OpenRegisteredOptionsEditor);
}
