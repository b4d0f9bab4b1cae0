/*
 * Builds the t-plot options page and opens an editor for the selected thickness equation. The
 * curve, the area source, the entered area and the correction factor share one handler, which
 * calls OnResultsChanged so that a derived page can recompute. Controls that only some templates
 * hold are looked for before their fields are made, which lets one class serve several templates.
 * Equation editors live in child windows of the container and are looked up by template number
 * first, so a second click shows the open one again.
 */
#include "reports/fits/gui/TPlotEditor.h"

#include <memory>

#include "calc/thickness/gui/ParameterEditors.h"
#include "calc/thickness/gui/TCurveFileEditor.h"
#include "calc/thickness/gui/ThicknessEditorIds.h"
#include "core/quantities/QuantityTypes.h"
#include "core/units/UnitTypes.h"
#include "reports/fits/TPlotReportType.h"
#include "reports/framework/gui/ReportEditorFields.h"
#include "storage/gui/container/Container.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"

using namespace report_editor;

namespace {

constexpr int kShow = 5;
// The fit's thickness range stops at 999, while the plot's x axis may run on to 99999.
constexpr double kThicknessLimit = 999.0;
constexpr double kPlotThicknessLimit = 99999.0;

// The equation editor's template of each curve type (0 Halsey .. 5 Kruk-Jaroniec-Sayari).
constexpr unsigned int kEquationTemplates[] = {thickness_editor::HalseyDialog,   thickness_editor::HarkinsDialog,
                                               thickness_editor::CarbonDialog,   thickness_editor::BroekhoffDialog,
                                               thickness_editor::UserTableDialog, thickness_editor::KjsDialog};

}  // namespace

TPlotEditor::TPlotEditor(unsigned int templateId, CTPlotReportType& report, CVXViewFrame* frame)
    : CVXIEditor(templateId, frame, &report, report.GetHub(), report.GetFileSpec()), m_report(report)
{
    // The sample window's text names the user table's editor.
    if (const CContainer* container = GetContainer())
        m_containerCaption = container->GetCaption();
    PushSnapshot();

    auto curves = std::make_unique<CVXRadioField>(kFirstCurveButton, kLastCurveButton, report.CurveTypeMember());
    curves->AddClickHandler(this, &TPlotEditor::OnChoiceChanged, kFirstCurveButton, kLastCurveButton);
    AddField(std::move(curves));
    auto edit = std::make_unique<CVXButtonField>(kEditThickness);
    edit->AddClickHandler(this, &TPlotEditor::OnEditThickness, kEditThickness, kEditThickness);
    AddField(std::move(edit));
    auto sources = std::make_unique<CVXRadioField>(kFirstSourceButton, kLastSourceButton, report.AreaSourceMember());
    sources->AddClickHandler(this, &TPlotEditor::OnChoiceChanged, kFirstSourceButton, kLastSourceButton);
    CVXRadioField* source = AddField(std::move(sources));
    auto area = std::make_unique<NumberField>(kEnteredArea, report.EnteredAreaMember(), 11251);
    // The commit handler below depends on commits, so committing on each change lets a page that
    // recomputes follow the entry without a further step.
    area->SetCommitOnChange(true);
    area->AddCommitHandler(this, &TPlotEditor::OnChoiceChanged, kEnteredArea, kEnteredArea);
    // The entered area takes input only while the last source button, 11259, is selected; with
    // another source it is disabled.
    source->EnableWhenSelected(AddField(std::move(area)), kLastSourceButton);

    if (HasControl(*this, kPressureRange)) {
        auto range = std::make_unique<CVXButtonField>(kPressureRange);
        range->AddClickHandler(this, &TPlotEditor::OnPressureRange, kPressureRange, kPressureRange);
        AddField(std::move(range));
    }
    if (HasControl(*this, kThicknessLower) && HasControl(*this, kThicknessUpper)) {
        const CUnitsTypeList length(SmallLength_T::Instance());
        // The null stands where the plot axes pass their automatic box: the fit's range has no
        // such switch. Both limits are held to 0 to 999.
        AddRange(*this, nullptr,
                 {kThicknessLower, report.ValueMember(CTPlotReportType::ThicknessMin), 8, 4, 11245, 11241, length, 0.0,
                  kThicknessLimit},
                 {kThicknessUpper, report.ValueMember(CTPlotReportType::ThicknessMax), 8, 4, 0, 11240, length, 0.0,
                  kThicknessLimit},
                 true);
    }
    auto factor = std::make_unique<NumberField>(kCorrectionFactor, report.ValueMember(CTPlotReportType::CorrectionFactor),
                                                5, 3, 11246, 0, CUnitsTypeList());
    // Zero is outside the range. The width of 5 and precision of 3 fit an entry such as 0.975, and
    // the unit list is empty because the factor is a pure number.
    factor->SetRange(0.1, 1.0);
    factor->SetCommitOnChange(true);
    factor->AddCommitHandler(this, &TPlotEditor::OnChoiceChanged, kCorrectionFactor, kCorrectionFactor);
    AddField(std::move(factor));
    AddPlotFields();

    InitFields();
    RequestLockMask();
    // Comes last so that it covers the fields added above. Without a file subsystem the page
    // counts as unrestricted and stays open to editing.
    if (const CFileSubsystem* subsystem = GetFileSubsystem(); subsystem != nullptr && subsystem->IsRestricted())
        DisableAllFields();
}

TPlotEditor::~TPlotEditor() = default;

void TPlotEditor::AddPlotFields()
{
    // Both switches are required: if either is absent from the template, none of the table and
    // plot fields is made.
    if (!HasControl(*this, kTableSwitch) || !HasControl(*this, kGraphSwitch))
        return;
    AddCheck(*this, kTableSwitch, m_report.ShowTableMember());
    CVXCheckField* graph = AddCheck(*this, kGraphSwitch, m_report.ShowGraphMember());
    CPlotData& plot = m_report.GetPlotData();
    AddCheck(*this, 11046, plot.FlagMember(kPlotInteractive), graph);
    const CUnitsTypeList length(SmallLength_T::Instance());
    const CUnitsTypeList amount(GasAmountAdsorbed_T::Instance());
    // The amount's own maximum bounds the y axis on both sides, so that axis may start below zero,
    // whereas the thickness axis starts at 0 or above.
    const double amountLimit = DVolumeAds::StaticFormatter().GetMaximum();
    // Index 0 of the plot's minimum and maximum is the x axis and index 1 the y axis. The limits
    // are added only when the automatic box exists to govern them.
    if (CVXCheckField* autoX = AddCheck(*this, 11032, plot.FlagMember(kPlotXAutomatic), graph))
        AddRange(*this, autoX, {11034, plot.MinimumMember().At(0), 11, 4, 11057, 0, length, 0.0, kPlotThicknessLimit},
                 {11035, plot.MaximumMember().At(0), 11, 4, 0, 11051, length, 0.0, kPlotThicknessLimit}, true, false);
    if (CVXCheckField* autoY = AddCheck(*this, 11033, plot.FlagMember(kPlotYAutomatic), graph))
        AddRange(*this, autoY, {11036, plot.MinimumMember().At(1), 11, 4, 11060, 0, amount, -amountLimit, amountLimit},
                 {11037, plot.MaximumMember().At(1), 11, 4, 0, 11052, amount, -amountLimit, amountLimit}, true, false);
}

// The event is not needed, because the fields have their values in the report and a recomputation
// reads them from there.
int TPlotEditor::OnChoiceChanged(zEvent*)
{
    OnResultsChanged();
    return 1;
}

int TPlotEditor::OnPressureRange(zEvent*)
{
    // Lives only for this call and is not read afterwards, so whatever the call leaves in it is
    // dropped.
    std::uint16_t noTable = 0;
    m_report.EditPressureRange(this, nullptr, noTable);
    return 1;
}

int TPlotEditor::OnEditThickness(zEvent*)
{
    const int type = m_report.GetCurveType();
    CContainer* container = GetContainer();
    // The type indexes the template table, so it is checked against the table's size before the
    // lookup; types 0 to 5 pass.
    if (container == nullptr || type < 0 || type >= static_cast<int>(std::size(kEquationTemplates)))
        return 0;
    // The template number is what identifies an open editor, so each curve type needs a template
    // of its own. A negative index means that none is open.
    const int open = container->FindChild(static_cast<int>(kEquationTemplates[type]));
    if (open >= 0) {
        container->ShowChild(open, kShow);
        return 1;
    }
    const int created = container->CreateChild(this);
    if (created < 0 || !MakeEquationEditor(type, container->GetChild(created)))
        return 0;
    // The layout is worked out after the editor has been made, when the child window has its
    // content.
    container->RecalcChildLayout(created);
    return 1;
}

// The case numbers must keep the order of kEquationTemplates, and GetEquation must return the
// matching class, because the casts are unchecked: type 3 uses the Broekhoff template and is cast
// to BroekhoffDeBoerEquation.
bool TPlotEditor::MakeEquationEditor(int type, CVXViewFrame* child)
{
    Hub* hub = m_report.GetHub();
    const CFileSpec& file = m_report.GetFileSpec();
    Equation* equation = m_report.GetEquation(type);
    switch (type) {
    case 0: new HalseyEditor(static_cast<HalseyEquation&>(*equation), child, hub, file, this); return true;
    case 1: new HarkinsEditor(static_cast<HarkinsEquation&>(*equation), child, hub, file, this); return true;
    case 2: new CarbonEditor(static_cast<CCarbonEquation&>(*equation), child, hub, file, this); return true;
    case 3: new BroekhoffEditor(static_cast<BroekhoffDeBoerEquation&>(*equation), child, hub, file, this); return true;
    case 4:
        new CTCurveFileEditor(static_cast<UserDefinedEquation&>(*equation), child, m_containerCaption, hub, file,
                              this);
        return true;
    case 5:
        new KrukJaroniecSayariEditor(static_cast<KrukJaroniecSayariEquation&>(*equation), child, hub, file, this);
        return true;
    default: return false;
    }
}
