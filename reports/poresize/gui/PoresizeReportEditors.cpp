/*
 * Ties the pore-size report numbers to functions that build their editors, one for the options and
 * one for the interactive page. Each function gets the report by its base type, casts it to the
 * class its editor needs and builds the editor in the given window. A report of another class
 * yields false and no editor.
 */
#include "reports/poresize/gui/PoresizeReportEditors.h"

#include "reports/framework/gui/InteractiveEditors.h"
#include "reports/framework/gui/ReportOptionsEditors.h"
#include "reports/poresize/BJHBaseReportType.h"
#include "reports/poresize/DFTReportType.h"
#include "reports/poresize/gui/BJHEditor.h"
#include "reports/poresize/gui/BJHInteractiveEditor.h"
#include "reports/poresize/gui/DFTInteractiveEditor.h"
#include "reports/poresize/gui/DFTReportEditor.h"
#include "storage/gui/container/Container.h"

namespace {

// Registration and PoresizeEditedReports both read these arrays, so a number added here reaches
// both. It belongs in the array whose report class its report derives from, or the cast in the
// maker fails.
constexpr std::uint16_t kBJHReports[] = {106, 107, 120, 121};
constexpr std::uint16_t kDFTReports[] = {118, 119, 125};

void RegisterBJHEditors(std::uint16_t number)
{
    RegisterOptionsEditor(number, [](CReportType& edited, CContainer& window) {
        // The template id comes from the report itself, so one maker serves all four numbers. The
        // null test guards the dereference after it, and the new editor is not kept here.
        auto* bjh = dynamic_cast<CBJHBaseReportType*>(&edited);
        return bjh != nullptr && new CBJHEditor(bjh->GetOptionsTemplateId(), *bjh, &window) != nullptr;
    });
    RegisterInteractiveEditor(number, [](CReportType& edited, CReportType& isothermReport,
                                         const std::shared_ptr<GADList>& isotherms, CContainer& window, int) {
        // The unnamed int is part of the maker's signature and is not used.
        auto* bjh = dynamic_cast<CBJHBaseReportType*>(&edited);
        return bjh != nullptr &&
               new CBJHInteractiveEditor(bjh->GetInteractiveTemplateId(), *bjh, &isothermReport, isotherms, &window) !=
                   nullptr;
    });
}

void RegisterDFTEditors(std::uint16_t number)
{
    RegisterOptionsEditor(number, [](CReportType& edited, CContainer& window) {
        // One editor class serves the three DFT numbers, because it makes its optional fields
        // according to the template the report names.
        auto* dft = dynamic_cast<CDFTReportType*>(&edited);
        return dft != nullptr && new CDFTReportEditor(dft->GetEditorTemplateId(), *dft, &window) != nullptr;
    });
    RegisterInteractiveEditor(number, [](CReportType& edited, CReportType& isothermReport,
                                         const std::shared_ptr<GADList>& isotherms, CContainer& window, int) {
        auto* dft = dynamic_cast<CDFTReportType*>(&edited);
        return dft != nullptr &&
               new CDFTInteractiveEditor(dft->GetInteractiveTemplateId(), *dft, &isothermReport, isotherms, &window) !=
                   nullptr;
    });
}

}  // namespace

const std::vector<std::uint16_t>& PoresizeEditedReports()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order is BJH, then DFT: 121 is followed by 118, so the list is not sorted.
    static const std::vector<std::uint16_t> numbers = [] {
        std::vector<std::uint16_t> all(std::begin(kBJHReports), std::end(kBJHReports));
        all.insert(all.end(), std::begin(kDFTReports), std::end(kDFTReports));
        return all;
    }();
    return numbers;
}

void RegisterPoresizeReportEditors()
{
    for (const std::uint16_t number : kBJHReports)
        RegisterBJHEditors(number);
    for (const std::uint16_t number : kDFTReports)
        RegisterDFTEditors(number);
}
