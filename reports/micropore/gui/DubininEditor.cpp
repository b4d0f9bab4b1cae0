/*
 * Binds the dialog's fields to members of the report type and handles the clicks that a plain
 * field cannot settle by itself. The constructor takes the undo snapshot, adds the fields its
 * template has, links their enabled states, then loads them and fills the page list. Click
 * handlers read the report after the field has written to it, correct it where needed and reload
 * the affected check box. The page list depends on the Astakhov switch and the pore unit, so it is
 * rebuilt when either changes. Page options open as child windows of the same container, at most
 * one per template.
 */
#include "reports/micropore/gui/DubininEditor.h"

#include <memory>

#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "platform/WindowHandles.h"
#include "reports/framework/gui/ReportEditorFields.h"
#include "reports/micropore/DubininReportType.h"
#include "reports/micropore/gui/DubininAdsEditor.h"
#include "reports/micropore/gui/DubininEditorIds.h"
#include "reports/micropore/gui/DubininPlotEditors.h"
#include "resources/ResourceModule.h"
#include "storage/gui/container/ChildWindows.h"
#include "storage/gui/container/Container.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/lists/VXCheckListBoxField.h"
#include "ui/fields/minmax/VXMinMaxSubEditor.h"

using namespace dubinin_editor;

namespace {

using report_editor::NumberField;

constexpr unsigned int kFirstPageName = 5630;
constexpr int kShowRestoring = 5;
constexpr double kExponentMinimum = 1.0;
// The longest value with one leading digit that fits the exponent field, which is made with width
// 6 and precision 4.
constexpr double kExponentMaximum = 9.9999;

// A lower and an upper relative-pressure bound, tied so the lower stays below.
void AddRangeFields(CVXBaseView& view, int lowerId, int upperId, std::array<double, 2>& range)
{
    auto* lower = view.AddField(std::make_unique<NumberField>(lowerId, &range[0], 8, 6));
    auto* upper = view.AddField(std::make_unique<NumberField>(upperId, &range[1], 8, 6));
    // AddField can yield null when the template lacks the control, so each bound is limited on its
    // own and the tie is made only when both exist.
    for (NumberField* field : {lower, upper})
        if (field != nullptr)
            field->SetRange(0.0, 1.0);
    if (lower != nullptr && upper != nullptr)
        new CVXMinMaxSubEditor<double>(&view, lower, upper, 0.0);
}

}  // namespace

DubininEditor::DubininEditor(unsigned int templateId, CDubininReportType& report, CVXViewFrame* frame)
    : CVXIEditor(templateId, frame, &report, report.GetHub(), report.GetFileSpec()), m_report(report)
{
    // Must come before the fields exist: they write straight into the report, so a later snapshot
    // could already hold edited values.
    PushSnapshot();
    // The two checks are made together or not at all. KeepOneAnalysis switches one on when the
    // other goes off, which needs both boxes on the page; without them both pointers stay null.
    if (HasControl(AstakhovCheck) && HasControl(RadushkevichCheck)) {
        m_astakhovCheck =
            AddField(std::make_unique<CVXCheckField>(AstakhovCheck, &m_report.methodSelection[DUBAstakhov]));
        m_radushkevichCheck =
            AddField(std::make_unique<CVXCheckField>(RadushkevichCheck, &m_report.methodSelection[DUBRadushkevich]));
        m_astakhovCheck->AddClickHandler(this, &DubininEditor::OnAstakhovClicked, AstakhovCheck, AstakhovCheck);
        m_radushkevichCheck->AddClickHandler(this, &DubininEditor::OnRadushkevichClicked, RadushkevichCheck,
                                             RadushkevichCheck);
    }
    auto* optimize =
        AddField(std::make_unique<CVXCheckField>(OptimizeCheck, &m_report.methodSelection[DUBOptimizeExponent]));
    auto* exponent = AddField(
        std::make_unique<NumberField>(ExponentEdit, &m_report.astakhovExponent[DUBExponent], 6, 4, ExponentPrompt));
    if (exponent != nullptr) {
        exponent->SetRange(kExponentMinimum, kExponentMaximum);
        exponent->AddCommitHandler(this, &DubininEditor::OnExponentCommitted, ExponentEdit, ExponentEdit);
    }
    // Two links are chained here: the Astakhov check enables the optimize check, and the optimize
    // check, while clear, enables the exponent. A searched exponent is a result, so it must not be
    // typed in at the same time.
    if (optimize != nullptr) {
        optimize->AddClickHandler(this, &DubininEditor::OnOptimizeClicked, OptimizeCheck, OptimizeCheck);
        if (exponent != nullptr)
            optimize->EnableWhenUnchecked(exponent, true);
        if (m_astakhovCheck != nullptr)
            m_astakhovCheck->EnableWhenChecked(optimize);
    }
    if (HasControl(RadushkevichLower) && HasControl(RadushkevichUpper))
        AddRangeFields(*this, RadushkevichLower, RadushkevichUpper, m_report.radushkevichRange);
    if (HasControl(AstakhovLower) && HasControl(AstakhovUpper))
        AddRangeFields(*this, AstakhovLower, AstakhovUpper, m_report.astakhovRange);
    if (HasControl(AffinityButton)) {
        auto* affinity = AddField(std::make_unique<CVXButtonField>(AffinityButton));
        affinity->AddClickHandler(this, &DubininEditor::OnAffinity, AffinityButton, AffinityButton);
    }
    if (HasControl(PageOptionsButton) && HasControl(PageList)) {
        auto* options = AddField(std::make_unique<CVXButtonField>(PageOptionsButton));
        options->AddClickHandler(this, &DubininEditor::OnPageOptions, PageOptionsButton, PageOptionsButton);
        m_pageList = AddField(std::make_unique<CVXCheckListBoxField>(PageList));
        m_pageList->AddCheckToggledHandler(this, &DubininEditor::OnPageToggled, PageList, PageList);
        m_pageList->AddDoubleClickHandler(this, &DubininEditor::OnPageOptions, PageList, PageList);
    }
    if (HasControl(PressureRangeButton)) {
        auto* range = AddField(std::make_unique<CVXButtonField>(PressureRangeButton));
        range->AddClickHandler(this, &DubininEditor::OnPressureRange, PressureRangeButton, PressureRangeButton);
    }
    // Needs all fields to be added already. FillPageList follows because it fills the list box
    // directly from the report and not through a bound member.
    InitFields();
    FillPageList();
    RequestLockMask();
    // Stays last so that it covers every field added above and is not undone by the steps before
    // it.
    const CFileSubsystem* subsystem = GetFileSubsystem();
    if (subsystem != nullptr && subsystem->IsRestricted())
        DisableAllFields();
}

DubininEditor::~DubininEditor() = default;

int DubininEditor::OnAffinity(zEvent*)
{
    CContainer* container = GetContainer();
    if (container == nullptr)
        return 0;
    // Set by OpenChildWindow when the window was already there. In that case it has its editor,
    // and making a second one on the same frame would bind the table twice.
    bool existed = false;
    const int index = OpenChildWindow(*container, kAffinityTemplate, this, existed);
    if (index < 0 || existed)
        return 0;
    // This editor is passed as owner so that a committed coefficient can reach its results.
    new DubininAdsEditor(kAffinityTemplate, GetHub(), m_report.GetFileSpec(), m_report.affinityCoefficients,
                         container->GetChild(index), this);
    container->RecalcChildLayout(index);
    return 0;
}

// Looks in the dialog template and not at live windows, so it can be asked before any field is
// made. A template that cannot be found counts as having no controls.
bool DubininEditor::HasControl(int controlId) const
{
    const res::DialogTemplate* form = res::FindDialog(static_cast<unsigned int>(GetTemplateId()));
    return form != nullptr && form->FindControl(controlId) != nullptr;
}

void DubininEditor::FillPageList()
{
    if (m_pageList == nullptr)
        return;
    m_pageList->ResetContent();
    // The distribution page is last, so dropping it leaves the indexes of the others unchanged.
    // With Astakhov on, the names are texts 5630, 5631 and 5632; with it off, only the first two.
    const int pages = m_report.methodSelection[DUBAstakhov] != 0 ? 3 : 2;
    const CStr poreUnit = GetBaseUnits().GetLabel(CUnitsTypeList(BJHPoreDim_T::Instance()), false);
    for (int page = 0; page < pages; ++page) {
        CStr name(kFirstPageName + static_cast<unsigned int>(page));
        // A name with a percent sign is a format that takes the pore unit's label; other names are
        // used as they are. This is why a unit change has to refill the list.
        if (name.Find(CStr(u"%")) >= 0)
            name = CStr(LoadFormat(kFirstPageName + static_cast<unsigned int>(page)) % poreUnit.ToWide());
        m_pageList->AddItemData(name, static_cast<std::uint32_t>(page));
        // Restores the check marks that ResetContent removed; any non-zero switch counts as
        // checked.
        m_pageList->SelectItem(page, m_report.reportSelection[static_cast<std::size_t>(page)] != 0);
    }
}

// Runs after the clicked box has written its switch. Example: only Astakhov is on and the user
// clears it; both switches are now 0, so kept is Radushkevich, its switch becomes 1 and its box is
// reloaded to show that. If one switch is still on, nothing is corrected.
void DubininEditor::KeepOneAnalysis(int cleared, CVXCheckField* other)
{
    const int kept = cleared == DUBAstakhov ? DUBRadushkevich : DUBAstakhov;
    if (m_report.methodSelection[DUBAstakhov] == 0 && m_report.methodSelection[DUBRadushkevich] == 0) {
        m_report.methodSelection[static_cast<std::size_t>(kept)] = 1;
        if (other != nullptr)
            other->Load();
    }
    // Runs in either case, because switching Astakhov adds or removes the distribution page.
    FillPageList();
}

int DubininEditor::OnAstakhovClicked(zEvent*)
{
    KeepOneAnalysis(DUBAstakhov, m_radushkevichCheck);
    return 1;
}

int DubininEditor::OnRadushkevichClicked(zEvent*)
{
    KeepOneAnalysis(DUBRadushkevich, m_astakhovCheck);
    return 1;
}

// Changing between a searched and a fixed exponent alters the fit itself, so the results are
// redone; the call is virtual and reaches a derived editor's override.
int DubininEditor::OnOptimizeClicked(zEvent*)
{
    OnResultsChanged();
    return 1;
}

int DubininEditor::OnExponentCommitted(zEvent*)
{
    OnResultsChanged();
    return 1;
}

int DubininEditor::OnPageToggled(zEvent* event)
{
    // The event's index wins because the toggled row need not be the selected one. The handler is
    // attached only together with the list, so m_pageList is set here.
    const int page = event != nullptr && event->param >= 0 ? event->param : m_pageList->GetSelectedIndex();
    if (page < 0 || page >= DUBReportCount - 1)
        return 0;
    std::uint16_t& on = m_report.reportSelection[static_cast<std::size_t>(page)];
    // The list is not bound to the report, so the switch is flipped by hand and the change has to
    // be flagged with SetModified. Any non-zero value turns to 0, and 0 turns to 1.
    on = on != 0 ? 0 : 1;
    SetModified(true);
    return 1;
}

// Shared by the options button and a double click in the list. With no row selected the index is
// negative and OpenPageOptions ignores it.
int DubininEditor::OnPageOptions(zEvent*)
{
    if (m_pageList != nullptr)
        OpenPageOptions(m_pageList->GetSelectedIndex());
    return 1;
}

void DubininEditor::OpenPageOptions(int page)
{
    if (page < 0 || page > 2)
        return;
    // The columns have no child window: their chooser belongs to the main window, and the report
    // counts as modified only when it returns true.
    if (page == 0) {
        if (m_report.columns.EditColumns(platform::GetMainWnd(), kColumnChooserTemplate, m_report.GetOptionsTitle()))
            SetModified(true);
        return;
    }
    CContainer* container = GetContainer();
    if (container == nullptr)
        return;
    const unsigned int templateId = page == 1 ? kIsoPlotTemplate : kDistributionPlotTemplate;
    // The template id doubles as the key for finding an open page, so page 1 and page 2 need
    // different templates.
    const int open = container->FindChild(static_cast<int>(templateId));
    if (open >= 0) {
        container->ShowChild(open, kShowRestoring);
        return;
    }
    // Tested before CreateChild so that an unusable template does not leave an empty child window
    // behind.
    if (!GetDialogTemplateSize(templateId).created)
        return;
    const int index = container->CreateChild(this);
    if (index < 0)
        return;
    CContainer* child = container->GetChild(index);
    if (page == 1)
        new DubininIsoEditor(templateId, m_report, child);
    else
        new DubininPlotEditor(templateId, m_report, child);
    container->RecalcChildLayout(index);
    container->ShowChild(index, kShowRestoring);
}

int DubininEditor::OnPressureRange(zEvent*)
{
    // Only fills the reference parameter of the call; its value is not used afterwards.
    std::uint16_t noTable = 0;
    m_report.EditPressureRange(this, nullptr, noTable);
    return 1;
}
