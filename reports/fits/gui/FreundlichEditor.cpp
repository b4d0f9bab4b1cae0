/*
 * Builds an options page whose fields are bound to a fit report's members, so an edit changes the
 * report itself. The constructor takes the snapshot, adds the fields for the fit, the pages and
 * both plots, with each switch created before the fields it governs, and finishes with InitFields
 * and the lock request. Controls the page template lacks are skipped, so field pointers are
 * checked before they are linked. The pressure range is edited in a separate dialog opened by a
 * button.
 */
#include "reports/fits/gui/FreundlichEditor.h"

#include <memory>

#include "core/quantities/QuantityTypes.h"
#include "core/units/UnitTypes.h"
#include "reports/fits/FreundlichReportType.h"
#include "reports/fits/gui/IsothermPlotFields.h"
#include "reports/framework/gui/ReportEditorFields.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/UnitText.h"

using namespace report_editor;

namespace {

// The symbol of the pressure (P or p) beside the logarithm's range.
constexpr unsigned int kCapitalPressureSymbol = 7234;
constexpr unsigned int kSmallPressureSymbol = 7235;

}  // namespace

CFreundlichEditor::CFreundlichEditor(CFreundlichReportType& report, CVXViewFrame* frame)
    : CVXIEditor(report.GetEditorTemplateId(), frame, &report, report.GetHub(), report.GetFileSpec()),
      m_report(report)
{
    PushSnapshot();
    CVXCheckField* monolayer = AddCheck(*this, 100, &report.useMonolayerCapacity);
    // The capacity can be edited while its box is checked; the link is made when both controls
    // exist, since either pointer may be null.
    if (auto* capacity = AddIfPresent(*this, std::make_unique<NumberField>(101, report.monolayerCapacity, 0, 102));
        capacity != nullptr && monolayer != nullptr)
        monolayer->EnableWhenChecked(capacity);
    if (auto* range = AddIfPresent(*this, std::make_unique<CVXButtonField>(kPressureRange)))
        range->AddClickHandler(this, &CFreundlichEditor::OnPressureRange, kPressureRange, kPressureRange);
    // The first box stands for all three: if 11930 is missing, 11931 and 11932 are not tried. Page
    // 2, for instance, binds control 11932 to auxFlags[2].
    if (HasControl(*this, kFirstExtraPage))
        for (int page = 0; page < 3; ++page)
            AddCheck(*this, kFirstExtraPage + page, &report.auxFlags[static_cast<std::size_t>(page)]);
    AddCheck(*this, 11016, &report.showResults);

    // The Freundlich plot: its x pair is not tied.
    CVXCheckField* plot = AddCheck(*this, 11014, &report.showFreundlichPlot);
    CPlotData& freundlich = report.freundlichPlot;
    AddCheck(*this, 11046, freundlich.FlagMember(CFreundlichReportType::kOverlayFlag), plot);
    CVXCheckField* autoX = AddCheck(*this, 11032, freundlich.FlagMember(kPlotXAutomatic), plot);
    const CUnitsTypeList logPressure(GasLogPressure_T::Instance());
    // The limits bound the logarithm and not the pressure, hence a range that reaches below zero.
    AddRange(*this, autoX, {11034, freundlich.MinimumMember().At(0), 7, 5, 11057, 0, logPressure, -5.0, 3.0},
             {11035, freundlich.MaximumMember().At(0), 7, 5, 0, 0, logPressure, -5.0, 3.0}, false);
    const std::array<CUnitText::SChoiceText, 3> symbols{
        {{38, static_cast<std::uint16_t>(kCapitalPressureSymbol)},
         {39, static_cast<std::uint16_t>(kSmallPressureSymbol)},
         {}}};
    // The symbol goes with the manual range: it is enabled while automatic x scaling is unchecked.
    if (auto* symbol = AddIfPresent(*this, std::make_unique<CUnitText>(11051, GasPressureSym_T::Instance(), symbols));
        symbol != nullptr && autoX != nullptr)
        autoX->EnableWhenUnchecked(symbol);
    CVXCheckField* autoY = AddCheck(*this, 11033, freundlich.FlagMember(kPlotYAutomatic), plot);
    const CUnitsTypeList logAmount(GasLogAmountAdsorbed_T::Instance());
    AddRange(*this, autoY, {11036, freundlich.MinimumMember().At(1), 1, 4, 11060, 0, logAmount, -4.0, 4.0},
             {11037, freundlich.MaximumMember().At(1), 6, 4, 11052, 0, logAmount, -4.0, 4.0}, true);

    // The isotherm plot: its range fields follow only their automatic switches.
    AddIsothermPlotFields(*this, &report.showIsothermPlot, report.isothermPlot, CFreundlichReportType::kOverlayFlag,
                          true, 10);
    InitFields();
    RequestLockMask();
}

CFreundlichEditor::~CFreundlichEditor() = default;

int CFreundlichEditor::OnPressureRange(zEvent*)
{
    // The dialog call needs a switch by reference even without a table, so a local is passed and
    // its final value is discarded.
    std::uint16_t noTable = 0;
    m_report.EditPressureRange(this, nullptr, noTable);
    return 1;
}
