/*
 * Connects report numbers to factories that build the matching editor windows. Two helper
 * templates wrap each factory in a callback that first checks the concrete type of the report it
 * receives, then creates the editor and answers whether that worked. RegisterFitReportEditors has
 * to run before a lookup by report number can find these editors. Eight reports get an options
 * editor, and four of them (alpha-s, BET, t-plot and Langmuir) also get an interactive one.
 */
#include "reports/fits/gui/FitReportEditors.h"

#include "reports/fits/AlphaSReportType.h"
#include "reports/fits/BETReportType.h"
#include "reports/fits/FPlotReportType.h"
#include "reports/fits/FreundlichReportType.h"
#include "reports/fits/LangmuirReportType.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/fits/TemkinReportType.h"
#include "reports/fits/TPlotReportType.h"
#include "reports/fits/gui/AlphaSEditor.h"
#include "reports/fits/gui/AlphaSInteractiveEditor.h"
#include "reports/fits/gui/BETEditor.h"
#include "reports/fits/gui/BETInteractiveEditor.h"
#include "reports/fits/gui/FPlotEditor.h"
#include "reports/fits/gui/FreundlichEditor.h"
#include "reports/fits/gui/LangmuirEditor.h"
#include "reports/fits/gui/LangmuirInteractiveEditor.h"
#include "reports/fits/gui/SummaryEditor.h"
#include "reports/fits/gui/TemkinEditor.h"
#include "reports/fits/gui/TPlotEditor.h"
#include "reports/fits/gui/TPlotInteractiveEditor.h"
#include "reports/framework/gui/InteractiveEditors.h"
#include "reports/framework/gui/ReportOptionsEditors.h"
#include "storage/gui/container/Container.h"

namespace {

// The options editor of Report, made by make(report, window) in the sample's window.
template <class Report, class Make>
void RegisterOptions(Make make)
{
    // Report is named by the caller while Make is deduced from the lambda. The factory is captured
    // by value because the callback is kept after this function has returned, when a reference to
    // the parameter would dangle.
    RegisterOptionsEditor(Report::kReportNumber, [make](CReportType& edited, CContainer& window) {
        // The callback receives the base class, so the concrete type is recovered here; a report
        // of another type gives null, and the callback returns false without calling the factory.
        auto* report = dynamic_cast<Report*>(&edited);
        return report != nullptr && make(*report, window) != nullptr;
    });
}

// The interactive editor of Report, made by make(report, isotherm report, data list, window).
template <class Report, class Make>
void RegisterInteractive(Make make)
{
    // The callback's signature ends in an int that has no use here, so it is left unnamed and is
    // not forwarded to the factory.
    RegisterInteractiveEditor(Report::kReportNumber,
                              [make](CReportType& edited, CReportType& isothermReport,
                                     const std::shared_ptr<GADList>& isotherms, CContainer& window, int) {
                                  auto* report = dynamic_cast<Report*>(&edited);
                                  return report != nullptr && make(*report, isothermReport, isotherms, window) != nullptr;
                              });
}

}  // namespace

void RegisterFitReportEditors()
{
    // This constructor takes its template number as an argument, unlike the F-plot, Freundlich and
    // Langmuir options editors, which read it from the report.
    RegisterOptions<CAlphaSReportType>([](CAlphaSReportType& report, CContainer& window) {
        return new CAlphaSEditor(CAlphaSReportType::kEditorTemplate, report, &window);
    });
    RegisterInteractive<CAlphaSReportType>([](CAlphaSReportType& report, CReportType& isothermReport,
                                              const std::shared_ptr<GADList>& isotherms, CContainer& window) {
        // The isotherm report arrives as a reference and is passed on as a pointer, so the editor
        // made here does not receive null.
        return new CAlphaSInteractiveEditor(report, &isothermReport, isotherms, &window,
                                            CAlphaSReportType::kInteractiveTemplate);
    });
    RegisterOptions<CBETReportType>(
        [](CBETReportType& report, CContainer& window) { return new CBETEditor(report, &window); });
    RegisterInteractive<CBETReportType>([](CBETReportType& report, CReportType& isothermReport,
                                           const std::shared_ptr<GADList>& isotherms, CContainer& window) {
        // The template number comes first here, whereas the alpha-s and Langmuir interactive
        // editors take it last.
        return new CBETInteractiveEditor(CBETReportType::kInteractiveTemplate, report, &isothermReport, isotherms,
                                         &window);
    });
    RegisterOptions<CTPlotReportType>([](CTPlotReportType& report, CContainer& window) {
        return new TPlotEditor(CTPlotReportType::kEditorTemplate, report, &window);
    });
    RegisterInteractive<CTPlotReportType>([](CTPlotReportType& report, CReportType& isothermReport,
                                             const std::shared_ptr<GADList>& isotherms, CContainer& window) {
        // No template number is passed, while the other interactive editors registered in this
        // function receive theirs as an argument.
        return new CTPlotInteractiveEditor(report, &isothermReport, isotherms, &window);
    });
    RegisterOptions<CLangmuirReportType>(
        [](CLangmuirReportType& report, CContainer& window) { return new CLangmuirEditor(report, &window); });
    RegisterInteractive<CLangmuirReportType>([](CLangmuirReportType& report, CReportType& isothermReport,
                                                const std::shared_ptr<GADList>& isotherms, CContainer& window) {
        return new CLangmuirInteractiveEditor(report, &isothermReport, isotherms, &window,
                                              CLangmuirReportType::kInteractiveTemplate);
    });
    RegisterOptions<CSummaryReportType>(
        [](CSummaryReportType& report, CContainer& window) { return new CSummaryEditor(report, &window); });
    RegisterOptions<CFreundlichReportType>(
        [](CFreundlichReportType& report, CContainer& window) { return new CFreundlichEditor(report, &window); });
    RegisterOptions<CFPlotReportType>(
        [](CFPlotReportType& report, CContainer& window) { return new CFPlotEditor(report, &window); });
    RegisterOptions<CTemkinReportType>(
        [](CTemkinReportType& report, CContainer& window) { return new CTemkinEditor(report, &window); });
}
