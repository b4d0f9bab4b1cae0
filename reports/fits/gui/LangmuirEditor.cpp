/*
 * Lays out the options of a fit report with two plots, its fields bound to the report's own
 * storage. For each plot the constructor first creates the plot switch, then the overlay and
 * automatic boxes that depend on it, then the axis ranges that depend on the automatic boxes. The
 * fit interval has no such box and stands alone. A button opens the pressure dialog, and
 * InitFields runs once the fields are in place.
 */
#include "reports/fits/gui/LangmuirEditor.h"

#include <memory>

#include "core/quantities/QuantityTypes.h"
#include "core/units/UnitTypes.h"
#include "reports/fits/LangmuirReportType.h"
#include "reports/fits/gui/FitEditorLimits.h"
#include "reports/framework/gui/ReportEditorFields.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"

using namespace report_editor;
using fit_editor::kPressureLimit;

namespace {

// Builds a two-part unit list; the arguments keep their order, first as the initial entry and
// second appended to it.
CUnitsTypeList Compound(const CUnitsType& first, const CUnitsType& second)
{
    CUnitsTypeList units(first);
    units.Add(second);
    return units;
}

}  // namespace

CLangmuirEditor::CLangmuirEditor(CLangmuirReportType& report, CVXViewFrame* frame)
    : CVXIEditor(report.GetEditorTemplateId(), frame, &report, report.GetHub(), report.GetFileSpec()),
      m_report(report)
{
    PushSnapshot();
    const CUnitsTypeList pressure(GasPressure_T::Instance());
    const CUnitsTypeList amount(GasAmountAdsorbed_T::Instance());
    // Used with both signs below, so the transform axis may extend under zero, whereas the
    // pressure ranges start at zero.
    const double transformLimit = DLangmuirTransform::StaticFormatter().GetMaximum();
    const double amountLimit = DVolumeAds::StaticFormatter().GetMaximum();

    AddCheck(*this, 11016, report.ShowResultsPageMember());
    CVXCheckField* plot = AddCheck(*this, 11014, report.ShowLangmuirPlotMember());
    // Held by reference: the fields receive addresses inside these options, so a local copy would
    // leave them pointing at storage that is gone after the constructor.
    SLangmuirPlotOptions& langmuir = report.GetPlot(CLangmuirReportType::LangmuirPlot);
    AddCheck(*this, 11046, &langmuir.showOverlays, plot);
    CVXCheckField* autoX = AddCheck(*this, 11032, &langmuir.xAutomatic, plot);
    CVXCheckField* autoY = AddCheck(*this, 11033, &langmuir.yAutomatic, plot);
    AddRange(*this, autoX, {11034, langmuir.minimum.At(0), 10, 5, 11057, 0, pressure, 0.0, kPressureLimit},
             {11035, langmuir.maximum.At(0), 10, 5, 0, 11051, pressure, 0.0, kPressureLimit}, true, false);
    // The transform is pressure over quantity, so its unit is made of two parts, pressure and
    // inverse quantity.
    AddRange(*this, autoY,
             {11036, langmuir.minimum.At(1), 9, 3, 11060, 0,
              Compound(GasPressure_T::Instance(), GasAmountAdsorbedInv_T::Instance()), -transformLimit,
              transformLimit},
             {11037, langmuir.maximum.At(1), 9, 3, 0, 11052,
              Compound(GasAmountAdsorbedInv_T::Instance(), GasPressure_T::Instance()), -transformLimit,
              transformLimit},
             true, false);

    CVXCheckField* isotherm = AddCheck(*this, 11015, report.ShowIsothermPlotMember());
    SLangmuirPlotOptions& isothermPlot = report.GetPlot(CLangmuirReportType::IsothermPlot);
    AddCheck(*this, 11047, &isothermPlot.showOverlays, isotherm);
    CVXCheckField* autoX2 = AddCheck(*this, 11040, &isothermPlot.xAutomatic, isotherm);
    CVXCheckField* autoY2 = AddCheck(*this, 11041, &isothermPlot.yAutomatic, isotherm);
    AddRange(*this, autoX2, {11042, isothermPlot.minimum.At(0), 10, 5, 11061, 0, pressure, 0.0, kPressureLimit},
             {11043, isothermPlot.maximum.At(0), 11, 6, 0, 11053, pressure, 0.0, kPressureLimit}, true, false);
    AddRange(*this, autoY2, {11044, isothermPlot.minimum.At(1), 9, 4, 11062, 0, amount, -amountLimit, amountLimit},
             {11045, isothermPlot.maximum.At(1), 9, 4, 0, 11054, amount, -amountLimit, amountLimit}, true, false);

    // The fit's interval in the absolute-pressure format.
    AddRange(*this, nullptr, {kFitMinimum, report.FitMinimumMember(), 11, 6, 0, 0, pressure, 0.0, kPressureLimit},
             {kFitMaximum, report.FitMaximumMember(), 11, 6, 0, 11680, pressure, 0.0, kPressureLimit}, true);

    if (auto* pressures = AddIfPresent(*this, std::make_unique<CVXButtonField>(kReportPressures)))
        pressures->AddClickHandler(this, &CLangmuirEditor::OnReportPressures, kReportPressures, kReportPressures);
    InitFields();
    RequestLockMask();
}

CLangmuirEditor::~CLangmuirEditor() = default;

int CLangmuirEditor::OnReportPressures(zEvent*)
{
    // The report's own table and switch are passed, so the dialog can work on both; the Freundlich
    // and F-plot pages pass no table.
    m_report.EditPressureRange(this, &m_report.GetReportPressures(), m_report.UseReportPressuresMember());
    return 0;
}
