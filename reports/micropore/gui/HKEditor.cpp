/*
 * Binds the option fields directly to members of the Horvath-Kawazoe report and routes their
 * changes to OnResultsChanged, which a derived page can use to recompute. The same constructor
 * serves templates with and without the pressure range button and part list; without them
 * m_partList stays null and the list methods return early. List items carry part numbers as data,
 * and opening or checking an item goes through that number, not its position. The physical
 * parameters are edited in a separate modal dialog that works on the report's own table.
 */
#include "reports/micropore/gui/HKEditor.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "calc/poresize/HKCalc.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "platform/WindowHandles.h"
#include "reports/fits/HKPhysicalParams.h"
#include "reports/micropore/HKEnums.h"
#include "reports/micropore/HKReportType.h"
#include "reports/micropore/gui/HKAdsOptionsEditor.h"
#include "reports/micropore/gui/HKPlotEditor.h"
#include "reports/micropore/gui/MicroporeEditorConstants.h"
#include "resources/ResourceModule.h"
#include "storage/gui/container/Container.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/lists/VXCheckListBoxField.h"

namespace {

using micropore_editor::kColumnsTemplate;
using micropore_editor::kScientific;

constexpr unsigned int kHKTableItem = 5796;
constexpr unsigned int kVolumeItem = 5797;
constexpr unsigned int kDerivativeItem = 5798;  // with the length unit

}  // namespace

CHKEditor::CHKEditor(unsigned int templateId, CHKReportType& report, CVXViewFrame* frame)
    : CVXIEditor(templateId, frame, &report, report.GetHub(), report.GetFileSpec()), m_report(report)
{
    // Taken before any field is bound to the report, so it holds the options as they were before
    // this page could change them.
    PushSnapshot();
    m_ipChoice = AddField(std::make_unique<CVXRadioField>(kIPFirst, kIPLast, report.IPSelectionMember()));
    auto* computed = AddField(std::make_unique<CVXStaticField>(kComputedIP));
    auto* computedLabel = AddField(std::make_unique<CVXStaticField>(kComputedIPLabel));
    auto entered = std::make_unique<CVXNumericEditField<double>>(kEnteredIP, report.EnteredIPValueMember(),
                                                                 std::uint16_t{10}, std::uint16_t{3}, kScientific,
                                                                 kEnteredIPPrompt, 0, CUnitsTypeList());
    entered->SetRange(1e-46, 9.99e-40);
    // Each change of the text commits, and through the commit handler below reaches
    // OnResultsChanged without waiting for the field to lose the focus.
    entered->SetCommitOnChange(true);
    auto* enteredField = AddField(std::move(entered));
    if (m_ipChoice != nullptr) {
        m_ipChoice->AddClickHandler(this, &CHKEditor::OnOptionChanged, kIPFirst, kIPLast);
        // The computed value and its label follow the first radio button, the entered value the
        // last, so only the source in use is enabled.
        for (CVXField* field : {static_cast<CVXField*>(computed), static_cast<CVXField*>(computedLabel)})
            if (field != nullptr)
                m_ipChoice->EnableWhenSelected(field, kIPFirst);
        if (enteredField != nullptr)
            m_ipChoice->EnableWhenSelected(enteredField, kIPLast);
    }
    if (enteredField != nullptr)
        enteredField->AddCommitHandler(this, &CHKEditor::OnOptionChanged, kEnteredIP, kEnteredIP);
    auto* adsorptive = AddField(std::make_unique<CVXButtonField>(kAdsorptiveButton));
    if (auto* geometry = AddField(
            std::make_unique<CVXRadioField>(kGeometryFirst, kGeometryLast, report.PoreGeometryMember()))) {
        geometry->AddClickHandler(this, &CHKEditor::OnGeometry, kGeometryFirst, kGeometryLast);
        SetCurrentField(geometry);
    }
    for (const auto& [id, member] : {std::pair{kChengYang, report.ApplyChenYangMember()},
                                     std::pair{kSmooth, report.SmoothDerivativeMember()}})
        if (auto* check = AddField(std::make_unique<CVXCheckField>(id, member)))
            check->AddClickHandler(this, &CHKEditor::OnOptionChanged, id, id);
    // The template decides whether this group exists. The check needs no window, as HasControl
    // reads the dialog resource.
    if (HasControl(kPressureRange) && HasControl(kPartList)) {
        auto range = std::make_unique<CVXButtonField>(kPressureRange);
        range->AddClickHandler(this, &CHKEditor::OnPressureRange, kPressureRange, kPressureRange);
        AddField(std::move(range));
        auto open = std::make_unique<CVXButtonField>(kOpenPart);
        open->AddClickHandler(this, &CHKEditor::OnOpenPart, kOpenPart, kOpenPart);
        AddField(std::move(open));
        if ((m_partList = AddField(std::make_unique<CVXCheckListBoxField>(kPartList))) != nullptr) {
            m_partList->AddDoubleClickHandler(this, &CHKEditor::OnOpenPart, kPartList, kPartList);
            m_partList->AddCheckToggledHandler(this, &CHKEditor::OnPartChecked, kPartList, kPartList);
        }
    }
    InitFields();
    // The choice now has two click handlers: OnOptionChanged reports the change, and this one
    // refreshes the shown value. It does not cover the first display, so the constructor calls
    // ShowComputedIP itself.
    if (m_ipChoice != nullptr)
        m_ipChoice->AddClickHandler(this, &CHKEditor::OnIPSelection, kIPFirst, kIPLast);
    if (adsorptive != nullptr)
        adsorptive->AddClickHandler(this, &CHKEditor::OnAdsorptiveOptions, kAdsorptiveButton, kAdsorptiveButton);
    // The null event marks a call that only sets the enabling. The object is still under
    // construction here, so a virtual call would not reach a derived page's recompute.
    OnGeometry(nullptr);
    ShowComputedIP();
    RebuildPartList();
    RequestLockMask();
    // Kept last, since the calls above may enable fields again; an earlier DisableAllFields could
    // be partly undone by OnGeometry.
    if (const CFileSubsystem* subsystem = GetFileSubsystem(); subsystem != nullptr && subsystem->IsRestricted())
        DisableAllFields();
}

CHKEditor::~CHKEditor() = default;

bool CHKEditor::HasControl(int controlId) const
{
    const res::DialogTemplate* form = res::FindDialog(static_cast<unsigned int>(GetTemplateId()));
    return form != nullptr && form->FindControl(controlId) != nullptr;
}

void CHKEditor::ShowComputedIP()
{
    const CHKPhysicalParams& parameters = m_report.GetPhysicalParameters();
    // Calculated afresh from the table at each call and only displayed; the entered value in the
    // report is not touched.
    const double value = HKInteractionParameter(parameters.GetAtOrCurrent(-1),
                                                parameters.FindByName(parameters.adsorptiveName));
    char text[32];
    // Two decimals and an exponent: 3.4912e-43 is shown as 3.49e-43. The width of 8 pads shorter
    // text, and the buffer size bounds the output.
    std::snprintf(text, sizeof text, "%8.2e", value);
    if (auto* shown = dynamic_cast<CVXStaticField*>(FindField(kComputedIP)))
        shown->SetText(CStr::FromUtf8(text));
}

int CHKEditor::OnIPSelection(zEvent*)
{
    if (m_report.GetIPSelection() == HKCalculatedIP)
        ShowComputedIP();
    return 0;
}

int CHKEditor::OnAdsorptiveOptions(zEvent*)
{
    const std::uint16_t computed = m_report.GetIPSelection() == HKCalculatedIP ? 1 : 0;
    // The dialog gets the report's own table, not a copy. On a refusal the early return below
    // destroys the dialog, whose destructor puts the table back, so nothing has to be undone here.
    HKAdsOptionsEditor dialog(GetWnd(), m_report.GetPhysicalParameters(), computed);
    if (!dialog.RunModal())
        return 0;
    // CanCloseOnOK has already written the accepted values, so the table can be read although the
    // dialog is still in scope. The modified mark is set by hand because the change was made
    // outside this page's fields.
    ShowComputedIP();
    OnResultsChanged();
    SetModified(true);
    return 0;
}

int CHKEditor::OnGeometry(zEvent* event)
{
    // A sphere's interaction parameter comes from the geometry alone.
    if (m_ipChoice != nullptr) {
        const bool sphere = m_report.GetPoreGeometry() == CHKCalc::Sphere;
        m_ipChoice->Enable(!sphere);
    }
    if (event != nullptr)
        OnResultsChanged();
    return 0;
}

int CHKEditor::OnOptionChanged(zEvent*)
{
    OnResultsChanged();
    return 0;
}

int CHKEditor::OnPressureRange(zEvent*)
{
    std::uint16_t noTable = 0;
    m_report.EditPressureRange(this, nullptr, noTable);
    return 0;
}

void CHKEditor::RebuildPartList()
{
    if (m_partList == nullptr)
        return;
    // Events are off during the refill so that setting the marks cannot come back through
    // OnPartChecked and flag the report as modified. The earlier state is put back afterwards, not
    // simply switched on.
    const bool events = m_partList->AreEventsEnabled();
    m_partList->EnableEvents(false);
    // No selection (-1) becomes the first item, the table. The selection is kept by position, so
    // after a change in the number of items it may stand on another part.
    const int selected = std::max(m_partList->GetSelectedIndex(), 0);
    m_partList->ResetContent();
    const auto add = [this](const CStr& text, int part) {
        // Index and part can differ: if plot 1 is of another kind and plot 2 is the derivative,
        // plot 2 gets index 1 but carries 2 as its data.
        const int index = m_partList->AddItemData(text, static_cast<std::uint32_t>(part));
        m_partList->SelectItem(index, m_report.GetReportSelection(part) != 0);
    };
    add(CStr(kHKTableItem), kTablePart);
    for (int plot = 1; plot < kPartCount; ++plot) {
        // A plot of another kind gets no item: the parts after it keep their numbers as data.
        const std::int32_t kind = m_report.GetPlot(plot - 1).graphKind;
        if (kind == HKCumulativeVolume)
            add(CStr(kVolumeItem), plot);
        else if (kind == HKDerivative)
            add(CStr(LoadFormat(kDerivativeItem) %
                     GetBaseUnits().GetLabel(CUnitsTypeList(SmallLength_T::Instance()), false).ToWide()),
                plot);
    }
    if (selected < m_partList->GetCount())
        m_partList->SetCurSel(selected);
    m_partList->EnableEvents(events);
}

int CHKEditor::OnOpenPart(zEvent*)
{
    if (m_partList == nullptr)
        return 0;
    // Both the button and a double click arrive here, so the part is taken from the list's
    // selection and not from the event.
    const int index = m_partList->GetSelectedIndex();
    if (index >= 0 && index < m_partList->GetCount())
        OpenPart(static_cast<int>(m_partList->GetItemData(index)));
    return 0;
}

void CHKEditor::OpenPart(int part)
{
    if (part == kTablePart) {
        if (m_report.GetColumns().EditColumns(platform::GetMainWnd(), kColumnsTemplate, m_report.GetName()))
            SetModified(true);
        return;
    }
    CContainer* container = GetContainer();
    if (container == nullptr || part < 1 || part >= kPartCount)
        return;
    // Parts count from 1 for plots while GetPlot counts from 0: part 2 opens plot index 1 under
    // editor id 5143 + 2 = 5145. The id is what tells the two plot windows apart.
    const unsigned int editorId = HKPlotEditor::kFirstEditorId + static_cast<unsigned int>(part);
    // The lambda captures locals by reference and is valid only while this call runs. The new
    // editor receives this page so that it can have the part list rebuilt.
    CKindPlotEditor::ShowOrOpen(*container, editorId, this, [&](CContainer* child) {
        new HKPlotEditor(HKPlotEditor::kTemplate, editorId, GetHub(), m_report.GetPlot(part - 1), *this, child,
                         m_report.GetFileSpec());
    });
}

int CHKEditor::OnPartChecked(zEvent*)
{
    if (m_partList == nullptr)
        return 0;
    if (!m_partList->IsEnabled())
        return 1;
    // The landed list makes the toggled item the selection before it raises the event.
    const int index = m_partList->GetSelectedIndex();
    if (index < 0 || index >= m_partList->GetCount())
        return 0;
    // Translates the position to the part number before writing, as the report's selections are
    // indexed by part.
    const auto part = static_cast<int>(m_partList->GetItemData(index));
    m_report.SetReportSelection(part, m_partList->IsItemChecked(index) ? 1 : 0);
    SetModified(true);
    return 0;
}
