/*
 * Binds the page's fields straight to the report and keeps the part list in step with it. The
 * constructor takes the snapshot, adds and loads the fields, fills the list and only then connects
 * the handlers. List items carry part numbers as data, and both part handlers go by that number,
 * not by the row, so the list may have gaps. Unit changes refill the list because some item texts
 * name the pore dimension.
 */
#include "reports/micropore/gui/MPEditor.h"

#include <algorithm>
#include <memory>

#include "calc/thickness/gui/ThicknessEditorOpener.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "platform/WindowHandles.h"
#include "reports/micropore/MPMethodReportType.h"
#include "reports/micropore/gui/MPPlotEditor.h"
#include "reports/micropore/gui/MicroporeEditorConstants.h"
#include "storage/gui/container/Container.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/lists/VXCheckListBoxField.h"

namespace {

using micropore_editor::kColumnsTemplate;

constexpr unsigned int kMPTableItem = 5960;
constexpr unsigned int kFirstPlotItem = 5961;  // + kind - 2; kinds 3 and 5 name the pore dimension

}  // namespace

CMPEditor::CMPEditor(unsigned int templateId, CMPMethodReportType& report, CVXViewFrame* frame)
    : CVXIEditor(templateId, frame, &report, report.GetHub(), report.GetFileSpec()), m_report(report)
{
    // Taken before any field can write into the report, so that Cancel brings back the values from
    // before the page opened.
    PushSnapshot();
    if (auto* thickness = AddField(
            std::make_unique<CVXRadioField>(kThicknessFirst, kThicknessLast, report.ThicknessTypeMember())))
        SetCurrentField(thickness);
    auto* thicknessButton = AddField(std::make_unique<CVXButtonField>(kThicknessButton));
    auto* range = AddField(std::make_unique<CVXButtonField>(kPressureRange));
    auto* open = AddField(std::make_unique<CVXButtonField>(kOpenPart));
    m_partList = AddField(std::make_unique<CVXCheckListBoxField>(kPartList));
    InitFields();
    RebuildPartList();
    // A field may be missing, so each handler is connected only after a null check.
    if (thicknessButton != nullptr)
        thicknessButton->AddClickHandler(this, &CMPEditor::OnEditThickness, kThicknessButton, kThicknessButton);
    if (open != nullptr)
        open->AddClickHandler(this, &CMPEditor::OnOpenPart, kOpenPart, kOpenPart);
    if (m_partList != nullptr) {
        m_partList->AddCheckToggledHandler(this, &CMPEditor::OnPartChecked, kPartList, kPartList);
        m_partList->AddDoubleClickHandler(this, &CMPEditor::OnOpenPart, kPartList, kPartList);
    }
    if (range != nullptr)
        range->AddClickHandler(this, &CMPEditor::OnPressureRange, kPressureRange, kPressureRange);
    RequestLockMask();
}

CMPEditor::~CMPEditor() = default;

void CMPEditor::RebuildPartList()
{
    if (m_partList == nullptr)
        return;
    // Events are off while the list is filled, so that setting the check marks cannot pass for the
    // user's ticking. The former state is put back at the end instead of plain "on", so a caller
    // that had already muted the list finds it still muted.
    const bool events = m_partList->AreEventsEnabled();
    m_partList->EnableEvents(false);
    // No selection gives a negative index, which becomes 0: the first fill selects the table.
    const int selected = std::max(m_partList->GetSelectedIndex(), 0);
    m_partList->ResetContent();
    const auto add = [this](const CStr& text, int part) {
        const int index = m_partList->AddItemData(text, static_cast<std::uint32_t>(part));
        m_partList->SelectItem(index, m_report.GetReportItem(part) != 0);
    };
    add(CStr(kMPTableItem), 0);
    const CStr dimension = GetBaseUnits().GetLabel(CUnitsTypeList(BJHPoreDim_T::Instance()), false);
    // Part 0 is the table, so part n is the report's plot n - 1.
    for (int plot = 1; plot < kPartCount; ++plot) {
        const std::int32_t kind = m_report.GetPlot(plot - 1).graphKind;
        // A plot of another kind gets no item: the parts after it keep their numbers as data.
        if (kind < MPCumulativeVolume || kind > MPAreaDistribution)
            continue;
        // The first kind is 2, so kind 5 gives 5961 + 3 = 5964. The range check above keeps the id
        // within the four plot texts.
        const unsigned int text = kFirstPlotItem + static_cast<unsigned int>(kind - MPCumulativeVolume);
        if (kind == MPVolumeDistribution || kind == MPAreaDistribution)
            add(CStr(LoadFormat(text) % dimension.ToWide()), plot);
        else
            add(CStr(text), plot);
    }
    // A refill can yield fewer items; an old index past the end is dropped.
    if (selected < m_partList->GetCount())
        m_partList->SetCurSel(selected);
    m_partList->EnableEvents(events);
}

int CMPEditor::OnPartChecked(zEvent*)
{
    if (m_partList == nullptr)
        return 0;
    // The landed list makes the toggled item the selection before it raises the event.
    const int index = m_partList->GetSelectedIndex();
    if (index < 0 || index >= m_partList->GetCount())
        return 0;
    // The row can differ from the part: if plot 2 got no item, plot 3 stands in row 2 but still
    // carries 3.
    m_report.SetReportItem(static_cast<int>(m_partList->GetItemData(index)), m_partList->IsItemChecked(index) ? 1 : 0);
    SetModified(true);
    return 0;
}

int CMPEditor::OnOpenPart(zEvent*)
{
    if (m_partList == nullptr)
        return 0;
    const int index = m_partList->GetSelectedIndex();
    if (index >= 0 && index < m_partList->GetCount())
        OpenPart(static_cast<int>(m_partList->GetItemData(index)));
    return 0;
}

void CMPEditor::OpenPart(int part)
{
    // The table has no editor window of its own; its columns are edited in a dialog, and the page
    // counts as modified only when that reports success.
    if (part == 0) {
        if (m_report.GetColumns().EditColumns(platform::GetMainWnd(), kColumnsTemplate, m_report.GetName()))
            SetModified(true);
        return;
    }
    CContainer* container = GetContainer();
    if (container == nullptr || part < 1 || part >= kPartCount)
        return;
    // Part 3 gets the id 5146 + 3 = 5149 and edits the plot at index 2. One id per part lets an
    // open editor be found again.
    const unsigned int editorId = CMPPlotEditor::kFirstEditorId + static_cast<unsigned int>(part);
    CKindPlotEditor::ShowOrOpen(*container, editorId, this, [&](CContainer* child) {
        new CMPPlotEditor(CKindPlotEditor::kTemplate, editorId, GetHub(), m_report.GetPlot(part - 1), *this, child,
                          m_report.GetFileSpec());
    });
}

int CMPEditor::OnEditThickness(zEvent*)
{
    CContainer* container = GetContainer();
    if (container == nullptr)
        return 0;
    // Any choice but Halsey is the Harkins-Jura equation.
    const bool halsey = m_report.GetThicknessType() == CThicknessFunction::Halsey;
    // The two equations are different classes, so one pointer is cast to the common base to give
    // the conditional a single type.
    Equation* equation = halsey ? static_cast<Equation*>(&m_report.GetHalsey()) : &m_report.GetHarkins();
    OpenThicknessEditor(*container, halsey ? CThicknessFunction::Halsey : CThicknessFunction::HarkinsJura, equation,
                        this, container->GetCaption(), GetHub(), m_report.GetFileSpec());
    return 0;
}

void CMPEditor::OnUnitsChanged()
{
    RebuildPartList();
}

void CMPEditor::OnUnitChanged(const CUnitsType&, std::uint16_t)
{
    RebuildPartList();
}

int CMPEditor::OnPressureRange(zEvent*)
{
    // The call needs a variable for its last argument; this page does not use what is left in it.
    std::uint16_t noTable = 0;
    m_report.EditPressureRange(this, nullptr, noTable);
    return 0;
}
