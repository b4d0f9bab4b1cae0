/*
 * Builds the two plot-option pages on top of one helper, AddAxis, which makes an axis's automatic
 * switch and its two bounds from a small description. Fields point straight into the report's plot
 * data, so an edit needs no copying back. Both constructors follow the same order: undo snapshot,
 * fields and their enabling links, InitFields, the lock mask, and last the disabling for
 * restricted users. The distribution page also handles clicks on its point and line checks, so
 * that the plot does not end up with neither.
 */
#include "reports/micropore/gui/DubininPlotEditors.h"

#include <memory>

#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/framework/gui/ReportEditorFields.h"
#include "reports/micropore/DubininReportType.h"
#include "reports/micropore/gui/DubininEditorIds.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/UnitText.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/minmax/VXMinMaxSubEditor.h"

using namespace dubinin_editor;

namespace {

using report_editor::NumberField;

constexpr std::uint16_t kInverseChoice = 38;
constexpr std::uint16_t kRatioChoice = 39;
constexpr unsigned int kInverseText = 5650;
constexpr unsigned int kRatioText = 5647;
constexpr unsigned int kDistributionCaption = 5645;

// Filled by position in the constructors below, so reordering members silently changes the meaning
// of those lists. An id of 0 in minimumPrompt or maximumUnits stands for no such control.
struct SAxisFields {
    int autoId, minimumId, maximumId;
    std::uint16_t width, precision;
    double lowest, highest;
    int minimumPrompt, maximumUnits;
    CUnitsTypeList units;
};

// An axis: its automatic switch, which keeps the bounds off while checked, and the two
// bounds tied so the lower stays below. The switch, or null without its control.
CVXCheckField* AddAxis(CVXBaseView& view, CPlotData& plot, int flag, const SAxisFields& axis)
{
    auto* automatic = view.AddField(std::make_unique<CVXCheckField>(axis.autoId, plot.FlagMember(flag)));
    // Selects the element of the plot's minimum and maximum pairs: 0 for x, 1 for y. Any flag
    // other than kPlotXAutomatic is taken as y.
    const int coordinate = flag == kPlotXAutomatic ? 0 : 1;
    // The prompt goes with the minimum and the unit label with the maximum, so each appears once
    // for the pair. Both bounds get the same unit list, which keeps their values comparable.
    auto* minimum = view.AddField(std::make_unique<NumberField>(axis.minimumId, plot.MinimumMember().At(coordinate),
                                                                axis.width, axis.precision, axis.minimumPrompt, 0,
                                                                axis.units));
    auto* maximum = view.AddField(std::make_unique<NumberField>(axis.maximumId, plot.MaximumMember().At(coordinate),
                                                                axis.width, axis.precision, 0, axis.maximumUnits,
                                                                axis.units));
    // The range is set even without an automatic switch; in that case the bounds simply stay
    // enabled.
    for (NumberField* field : {minimum, maximum}) {
        if (field == nullptr)
            continue;
        field->SetRange(axis.lowest, axis.highest);
        if (automatic != nullptr)
            automatic->EnableWhenUnchecked(field, true);
    }
    if (minimum != nullptr && maximum != nullptr)
        new CVXMinMaxSubEditor<double>(&view, minimum, maximum, 0.0);
    return automatic;
}

// Call it after all fields are added and initialised, since it works on the view as a whole.
// Without a file subsystem nothing is disabled.
void DisableForRestrictedUser(CVXBaseView& view)
{
    const CFileSubsystem* subsystem = GetFileSubsystem();
    if (subsystem != nullptr && subsystem->IsRestricted())
        view.DisableAllFields();
}

}  // namespace

DubininIsoEditor::DubininIsoEditor(unsigned int templateId, CDubininReportType& report, CVXViewFrame* frame)
    : CVXIEditor(templateId, frame, &report.fitPlot, report.GetHub(), report.GetFileSpec()), m_plot(report.fitPlot)
{
    PushSnapshot();
    // The x bounds have an empty unit list and no unit label: the axis holds transformed pressure,
    // and its unit text is made separately below.
    CVXCheckField* xAuto =
        AddAxis(*this, m_plot, kPlotXAutomatic, {AutoXCheck, XMinimum, XMaximum, 12, 6, 0.0, 99999.0, XPrompt, 0, {}});
    // Two of the three slots pair a choice with its text; the third is left value-initialised to
    // fill the array.
    const std::array<CUnitText::SChoiceText, 3> choices{{{kInverseChoice, static_cast<std::uint16_t>(kInverseText)},
                                                         {kRatioChoice, static_cast<std::uint16_t>(kRatioText)},
                                                         {}}};
    auto* xUnits = AddField(std::make_unique<CUnitText>(XUnits, GasPressureSym_T::Instance(), choices));
    auto* xNote = AddField(std::make_unique<CVXStaticField>(XNote));
    // The unit text and the note are not known to AddAxis, so they are linked to the automatic
    // switch here, to go on and off with the bounds. The casts give the list one element type.
    if (xAuto != nullptr)
        for (CVXField* field : {static_cast<CVXField*>(xUnits), static_cast<CVXField*>(xNote)})
            if (field != nullptr)
                xAuto->EnableWhenUnchecked(field, true);
    // The lower limit is negative because this axis holds the logarithm of the quantity, which
    // drops below zero for quantities under 1.
    AddAxis(*this, m_plot, kPlotYAutomatic,
            {AutoYCheck, YMinimum, YMaximum, 7, 5, -5.0, 3.0, YPrompt, YUnits,
             CUnitsTypeList(GasLogAmountAdsorbed_T::Instance())});
    AddField(std::make_unique<CVXCheckField>(OverlayCheck, m_plot.FlagMember(kPlotInteractive)));
    InitFields();
    RequestLockMask();
    DisableForRestrictedUser(*this);
}

DubininIsoEditor::~DubininIsoEditor() = default;

DubininPlotEditor::DubininPlotEditor(unsigned int templateId, CDubininReportType& report, CVXViewFrame* frame)
    : CVXIEditor(templateId, frame, &report.distributionPlot, report.GetHub(), report.GetFileSpec()),
      m_plot(report.distributionPlot)
{
    PushSnapshot();
    // The caption is a format that takes a unit, so the title has to be renewed when units change.
    SetTitleFormat(CStr(kDistributionCaption), CUnitsTypeList(CircleArea_T::Instance()));
    m_pointCheck = AddField(std::make_unique<CVXCheckField>(PointCheck, m_plot.FlagMember(kPlotFirstCurves)));
    m_lineCheck = AddField(std::make_unique<CVXCheckField>(LineCheck, m_plot.FlagMember(kPlotSecondCurves)));
    if (m_pointCheck != nullptr)
        m_pointCheck->AddClickHandler(this, &DubininPlotEditor::OnPointClicked, PointCheck, PointCheck);
    if (m_lineCheck != nullptr)
        m_lineCheck->AddClickHandler(this, &DubininPlotEditor::OnLineClicked, LineCheck, LineCheck);
    AddField(std::make_unique<CVXCheckField>(OverlayCheck, m_plot.FlagMember(kPlotInteractive)));
    AddAxis(*this, m_plot, kPlotXAutomatic,
            {AutoXCheck, XMinimum, XMaximum, 7, 1, 0.0, 10000.0, XPrompt, XUnits,
             CUnitsTypeList(SmallLength_T::Instance())});
    // The unit label id is 0 here because YUnits shows a different unit type from the one the
    // bounds use. It is therefore made on its own below and needs its own link to the automatic
    // switch.
    CVXCheckField* yAuto = AddAxis(*this, m_plot, kPlotYAutomatic,
                                   {AutoYCheck, YMinimum, YMaximum, 9, 4, -9999.0, 9999.0, YPrompt, 0,
                                    CUnitsTypeList(SmallLength_Inv_T::Instance())});
    auto* yUnits = AddField(std::make_unique<CUnitText>(YUnits, CUnitsTypeList(DifferentialVolume_T::Instance()), 0));
    if (yAuto != nullptr && yUnits != nullptr)
        yAuto->EnableWhenUnchecked(yUnits, true);
    InitFields();
    RequestLockMask();
    DisableForRestrictedUser(*this);
}

DubininPlotEditor::~DubininPlotEditor() = default;

// Relies on the clicked box having cleared its flag already. Example: points on, lines off, and
// the user clears points; both flags are now off, so the point flag is set again and its box
// reloaded, and the click has no lasting effect. This differs from the analysis checks of
// DubininEditor, where the other switch is turned on instead.
void DubininPlotEditor::KeepOneSwitch(int flag, CVXCheckField* field)
{
    if (m_plot.GetFlag(kPlotFirstCurves) || m_plot.GetFlag(kPlotSecondCurves))
        return;
    m_plot.SetFlag(flag, true);
    if (field != nullptr)
        field->Load();
}

// Each handler passes the flag and box of its own check, so it is the switch just clicked that
// comes back.
int DubininPlotEditor::OnPointClicked(zEvent*)
{
    KeepOneSwitch(kPlotFirstCurves, m_pointCheck);
    return 1;
}

int DubininPlotEditor::OnLineClicked(zEvent*)
{
    KeepOneSwitch(kPlotSecondCurves, m_lineCheck);
    return 1;
}
