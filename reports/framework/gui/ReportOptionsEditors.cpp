#include "reports/framework/gui/ReportOptionsEditors.h"

#include <map>
#include <utility>

#include "reports/framework/OptionsEditorMaker.h"
#include "reports/framework/ReportType.h"

namespace {

std::map<std::uint16_t, OptionsEditorFactory>& Factories()
{
    static std::map<std::uint16_t, OptionsEditorFactory> factories;
    return factories;
}

bool OpenEditor(CReportType& edited, CContainer* window)
{
    const auto found = Factories().find(edited.GetReportNumber());
    if (window == nullptr || found == Factories().end())
        return false;
    return found->second(edited, *window);
}

}  // namespace

void RegisterOptionsEditor(std::uint16_t reportNumber, OptionsEditorFactory factory)
{
    if (factory)
        Factories()[reportNumber] = std::move(factory);
    else
        Factories().erase(reportNumber);
}

bool IsOptionsEditorRegistered(std::uint16_t reportNumber)
{
    return Factories().contains(reportNumber);
}

void InstallReportOptionsEditors()
{
    SetOptionsEditorMaker(&OpenEditor);
}
