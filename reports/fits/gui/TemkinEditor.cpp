/*
 * Builds the options page of the Temkin report, binding its fields to the report's own members.
 * Boxes that govern a value are made first and the value is then tied to them, with null tests
 * because a template may lack either control. All fields are loaded together at the end, after the
 * reference heat has been brought into range.
 */
#include "reports/fits/gui/TemkinEditor.h"

#include <array>
#include <memory>

#include "core/quantities/QuantityTypes.h"
#include "core/units/UnitTypes.h"
#include "reports/fits/TemkinReportType.h"
#include "reports/fits/gui/IsothermPlotFields.h"
#include "reports/framework/gui/ReportEditorFields.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/UnitText.h"

using namespace report_editor;

namespace {

// Bounds of the logarithm, not of the pressure: e^-12 is about 0.000006 and e^7 about 1097. With 9
// characters and 5 decimals, -12.00000 just fits.
constexpr double kLowestLnPressure = -12.0;
constexpr double kHighestLnPressure = 7.0;
// The x axis label by the pressure symbol in use (P or p).
constexpr std::uint16_t kCapitalLnPressure = 7281;
constexpr std::uint16_t kSmallLnPressure = 7282;

}  // namespace

CTemkinEditor::CTemkinEditor(CTemkinReportType& report, CVXViewFrame* frame)
    : CVXIEditor(report.GetEditorTemplateId(), frame, &report, report.GetHub(), report.GetFileSpec()),
      m_report(report)
{
    // Precedes the adjustment of the reference heat below, so Cancel also brings back the heat
    // that was stored.
    PushSnapshot();
    CVXCheckField* monolayer = AddCheck(*this, 100, &report.useMonolayerCapacity);
    if (auto* capacity = AddIfPresent(*this, std::make_unique<NumberField>(101, report.monolayerCapacity, 0, 102));
        capacity != nullptr && monolayer != nullptr)
        monolayer->EnableWhenChecked(capacity);
    CVXCheckField* heatSwitch = AddCheck(*this, 103, &report.useReferenceHeat);
    // A heat below the quantity's range (0 in a new record) is shown as the lowest it takes.
    const double lowestHeat = DHeatOfAdsorption::StaticFormatter().GetMinimum();
    // The raise goes into the report itself, not just the display; a heat at or above the minimum
    // is left alone.
    if (report.referenceHeat.GetValue() < lowestHeat)
        report.referenceHeat.SetRawValue(lowestHeat);
    if (auto* heat = AddIfPresent(*this, std::make_unique<NumberField>(104, report.referenceHeat, 105, 0));
        heat != nullptr && heatSwitch != nullptr)
        heatSwitch->EnableWhenChecked(heat);
    if (auto* range = AddIfPresent(*this, std::make_unique<CVXButtonField>(kPressureRange)))
        range->AddClickHandler(this, &CTemkinEditor::OnPressureRange, kPressureRange, kPressureRange);
    // Only the first box is looked for, and it decides for the whole run; option k sits at
    // kFirstOption + k.
    if (HasControl(*this, kFirstOption))
        for (int option = 0; option < CTemkinReportType::kAuxFlagCount; ++option)
            AddCheck(*this, kFirstOption + option, &report.auxFlags[static_cast<std::size_t>(option)]);
    AddCheck(*this, 11016, &report.showResults);

    const CUnitsTypeList amount(GasAmountAdsorbed_T::Instance());
    const double amountLimit = DVolumeAds::StaticFormatter().GetMaximum();
    CVXCheckField* plot = AddCheck(*this, 11014, &report.showTemkinPlot);
    CPlotData& temkin = report.temkinPlot;
    AddCheck(*this, 11046, temkin.FlagMember(kPlotInteractive), plot);
    CVXCheckField* autoX = AddCheck(*this, 11032, temkin.FlagMember(kPlotXAutomatic), plot);
    const CUnitsTypeList lnPressure(GasLnPressure_T::Instance());
    AddRange(*this, autoX,
             {11034, temkin.MinimumMember().At(0), 9, 5, 11057, 0, lnPressure, kLowestLnPressure, kHighestLnPressure},
             {11035, temkin.MaximumMember().At(0), 9, 5, 0, 0, lnPressure, kLowestLnPressure, kHighestLnPressure},
             false);
    // This label follows the pressure symbol rather than a unit, so it is a field of its own and
    // is tied to the automatic box by hand. Two symbols need two entries, and the third stays
    // empty.
    const std::array<CUnitText::SChoiceText, 3> labels{{{38, kCapitalLnPressure}, {39, kSmallLnPressure}, {}}};
    if (auto* label = AddIfPresent(*this, std::make_unique<CUnitText>(11051, GasPressureSym_T::Instance(), labels));
        label != nullptr && autoX != nullptr)
        autoX->EnableWhenUnchecked(label);
    CVXCheckField* autoY = AddCheck(*this, 11033, temkin.FlagMember(kPlotYAutomatic), plot);
    // The amount's maximum is used with both signs, so the y axis may begin below zero.
    AddRange(*this, autoY, {11036, temkin.MinimumMember().At(1), 9, 4, 11060, 0, amount, -amountLimit, amountLimit},
             {11037, temkin.MaximumMember().At(1), 9, 4, 0, 11052, amount, -amountLimit, amountLimit}, true);

    AddIsothermPlotFields(*this, &report.showIsothermPlot, report.isothermPlot, kPlotInteractive, false, 9);
    InitFields();
    RequestLockMask();
}

CTemkinEditor::~CTemkinEditor() = default;

int CTemkinEditor::OnPressureRange(zEvent*)
{
    // Needed only as an argument; its value after the call is ignored.
    std::uint16_t noTable = 0;
    m_report.EditPressureRange(this, nullptr, noTable);
    return 1;
}
