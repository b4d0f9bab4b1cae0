/*
 * Builds the BET report's options page: the table switch, two plots with their scales, the
 * line-fit range and the pressure button. Nearly all of it happens in the constructor, which binds
 * each field to a member of the report and passes along the switch it depends on. A plot switch
 * governs its overlay and automatic switches, and an automatic switch governs the scale fields of
 * its axis.
 */
#include "reports/fits/gui/BETEditor.h"

#include <memory>

#include "core/quantities/QuantityTypes.h"
#include "core/units/UnitTypes.h"
#include "reports/fits/BETReportType.h"
#include "reports/framework/gui/ReportEditorFields.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"

using namespace report_editor;

namespace {

// The BET plot's y is a BET transform, whose format ends at this value.
constexpr double kTransformLimit = 99.999999;

}  // namespace

CBETEditor::CBETEditor(CBETReportType& report, CVXViewFrame* frame)
    : CVXIEditor(report.GetEditorTemplateId(), frame, &report, report.GetHub(), report.GetFileSpec()),
      m_report(report)
{
    // Must precede the fields, which write straight into the report, so that the snapshot holds
    // the options as they were on entry.
    PushSnapshot();
    using R = CBETReportType;
    const CUnitsTypeList none;
    const CUnitsTypeList relative(GasRelativePressure_T::Instance());
    const CUnitsTypeList inverse(GasAmountAdsorbedInv_T::Instance());
    const CUnitsTypeList amount(GasAmountAdsorbed_T::Instance());
    // Taken from the volume format instead of being fixed here, so the isotherm plot's y limits
    // follow that format.
    const double amountLimit = DVolumeAds::StaticFormatter().GetMaximum();

    AddCheck(*this, kTableSwitch, report.PageFlagMember(R::Table));
    CVXCheckField* plot = AddCheck(*this, kBETPlotSwitch, report.PageFlagMember(R::BETPlot));
    AddCheck(*this, 11046, report.GraphFlagMember(R::Overlay), plot);
    CVXCheckField* autoX = AddCheck(*this, 11032, report.GraphFlagMember(R::AutoX), plot);
    CVXCheckField* autoY = AddCheck(*this, 11033, report.GraphFlagMember(R::AutoY), plot);
    CVXPoint& minimum = report.ScaleMember(R::Min);
    CVXPoint& maximum = report.ScaleMember(R::Max);
    AddRange(*this, autoX, {11034, minimum.At(0), 10, 8, 11057, 0, none, 0.0, 1.0},
             {11035, maximum.At(0), 10, 8, 0, 11051, relative, 0.0, 1.0}, true, false);
    AddRange(*this, autoY, {11036, minimum.At(1), 9, 6, 11060, 0, inverse, -kTransformLimit, kTransformLimit},
             {11037, maximum.At(1), 9, 6, 0, 11052, inverse, -kTransformLimit, kTransformLimit}, true, false);

    // The second plot repeats the pattern with flags and scale points of its own, so changing one
    // plot's scale leaves the other alone.
    CVXCheckField* isotherm = AddCheck(*this, kIsothermPlotSwitch, report.PageFlagMember(R::IsothermPlot));
    AddCheck(*this, 11047, report.GraphFlagMember(R::Overlay2), isotherm);
    CVXCheckField* autoX2 = AddCheck(*this, 11040, report.GraphFlagMember(R::AutoX2), isotherm);
    CVXCheckField* autoY2 = AddCheck(*this, 11041, report.GraphFlagMember(R::AutoY2), isotherm);
    CVXPoint& minimum2 = report.ScaleMember(R::Min2);
    CVXPoint& maximum2 = report.ScaleMember(R::Max2);
    AddRange(*this, autoX2, {11042, minimum2.At(0), 11, 9, 11061, 0, none, 0.0, 1.0},
             {11043, maximum2.At(0), 11, 9, 0, 11053, relative, 0.0, 1.0}, true, false);
    AddRange(*this, autoY2, {11044, minimum2.At(1), 9, 4, 11062, 0, amount, -amountLimit, amountLimit},
             {11045, maximum2.At(1), 9, 4, 0, 11054, amount, -amountLimit, amountLimit}, true, false);

    // The line-fit range in the relative-pressure format.
    AddRange(*this, nullptr, {kFitLower, report.FitLowerMember(), 11, 9, 0, 0, relative, 0.0, 1.0},
             {kFitUpper, report.FitUpperMember(), 11, 9, 0, 11680, relative, 0.0, 1.0}, true);

    // The handler is attached only if the button was added; a template without it gives null.
    if (auto* pressures = AddIfPresent(*this, std::make_unique<CVXButtonField>(kReportPressures)))
        pressures->AddClickHandler(this, &CBETEditor::OnReportPressures, kReportPressures, kReportPressures);
    InitFields();
    RequestLockMask();
}

CBETEditor::~CBETEditor() = default;

int CBETEditor::OnReportPressures(zEvent*)
{
    // The dialog gets the report's own pressure table and its use-table flag, where the alpha-s
    // page passes no table.
    m_report.EditPressureRange(this, &m_report.GetReportTable(), m_report.UseTableMember());
    return 0;
}
