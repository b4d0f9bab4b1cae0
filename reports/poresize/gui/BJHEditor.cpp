#include "reports/poresize/gui/BJHEditor.h"

#include <QWidget>
#include <algorithm>
#include <array>
#include <memory>

#include "calc/thickness/gui/ThicknessEditorOpener.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "reports/framework/gui/EditorTitle.h"
#include "reports/poresize/BJHBaseReportType.h"
#include "reports/poresize/gui/BJHAdsEditor.h"
#include "reports/poresize/gui/BJHEditorIds.h"
#include "reports/poresize/gui/BJHPlotEditor.h"
#include "reports/poresize/gui/BJHTabularEditor.h"
#include "resources/ResourceModule.h"
#include "storage/gui/container/ChildWindows.h"
#include "storage/gui/container/Container.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/events/Event.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/UnitText.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/lists/VXCheckListBoxField.h"
#include "ui/fields/minmax/VXMinMaxSubEditor.h"

using namespace bjh_editor;

namespace {

using NumberField = CVXNumericEditField<double>;
constexpr int kShow = 5;
constexpr unsigned int kUserCurveTooShort = 36603;

std::array<CUnitText::SChoiceText, 3> LabelChoices(const unsigned int (&strings)[3])
{
    std::array<CUnitText::SChoiceText, 3> choices;
    for (int i = 0; i < 3; ++i)
        choices[i] = {PoreDimensionChoices[i], static_cast<std::uint16_t>(strings[i])};
    return choices;
}

}  // namespace

CBJHEditor::CBJHEditor(unsigned int templateId, CBJHBaseReportType& report, CVXViewFrame* frame)
    : CVXIEditor(templateId, frame, &report, report.GetHub(), report.GetFileSpec()),
      m_report(report),
      m_editorTemplateId(report.GetEditorTemplateId())
{
    if (CContainer* container = GetContainer())
        m_containerCaption = container->GetCaption();
    PushSnapshot();
    ShowEditorTitle(*this, CStr(MakeFormat(TemplateCaption(templateId)) % CStr(m_report.GetMethodName()).ToWide()));
    AddOptionFields();
    AddButtons();
    if (HasControl(ItemList)) {
        m_itemList = AddField(std::make_unique<CVXCheckListBoxField>(ItemList));
        if (m_itemList) {
            m_itemList->AddCheckToggledHandler(this, &CBJHEditor::OnItemChecked, ItemList, ItemList);
            m_itemList->AddDoubleClickHandler(this, &CBJHEditor::OnOpenItem, ItemList, ItemList);
        }
    }
    InitFields();
    FillItemList();
    RequestLockMask();
    if (const CFileSubsystem* subsystem = GetFileSubsystem(); subsystem != nullptr && subsystem->IsRestricted())
        DisableAllFields();
}

CBJHEditor::~CBJHEditor() = default;

bool CBJHEditor::HasControl(int controlId) const
{
    const res::DialogTemplate* form = res::FindDialog(static_cast<unsigned int>(GetTemplateId()));
    return form != nullptr && form->FindControl(controlId) != nullptr;
}

void CBJHEditor::AddOptionFields()
{
    if (auto* thickness =
            AddField(std::make_unique<CVXRadioField>(ThicknessFirst, ThicknessLast, m_report.ThicknessEquationMember())))
        thickness->AddClickHandler(this, &CBJHEditor::OnOptionChanged, ThicknessFirst, ThicknessLast);
    const bool bjh = m_report.IsBJH();
    if (HasControl(PoreLower)) {
        const CUnitsTypeList& units = DPoreSize::StaticFormatter().GetUnits();
        auto lower = std::make_unique<NumberField>(PoreLower, m_report.PoreRangeLowerMember(), 9, 3, 0, PoreLowerUnits,
                                                   units);
        lower->SetRange(1.0, 99999.8);
        auto upper = std::make_unique<NumberField>(PoreUpper, m_report.PoreRangeUpperMember(), 9, 3, 0, PoreUpperUnits,
                                                   units);
        upper->SetRange(11.1, 99999.9);
        NumberField* minimum = AddField(std::move(lower));
        NumberField* maximum = AddField(std::move(upper));
        for (NumberField* field : {minimum, maximum})
            if (field != nullptr)
                field->AddCommitHandler(this, &CBJHEditor::OnOptionChanged, field->GetControlId(),
                                        field->GetControlId());
        if (minimum != nullptr && maximum != nullptr)
            new CVXMinMaxSubEditor<double>(this, minimum, maximum, 0.0);
        const CUnitsType& dimension = BJHPoreDim_T::Instance();
        AddField(std::make_unique<CUnitText>(PoreLowerLabel, dimension,
                                             LabelChoices(bjh ? BJHLowerLabels : DHLowerLabels)));
        AddField(std::make_unique<CUnitText>(PoreUpperLabel, dimension,
                                             LabelChoices(bjh ? BJHUpperLabels : DHUpperLabels)));
    }
    if (bjh && m_report.IsAdsorption()) {
        auto fraction = std::make_unique<NumberField>(PoreFraction, m_report.PoreFractionMember(), 4, 2,
                                                      PoreFractionPrompt, 0);
        fraction->SetRange(0.0, 1.0);
        if (auto* added = AddField(std::move(fraction)))
            added->AddCommitHandler(this, &CBJHEditor::OnOptionChanged, PoreFraction, PoreFraction);
    } else if (bjh) {
        for (int id : {PoreFraction, PoreFractionPrompt})
            if (QWidget* control = GetDlgItem(id))
                control->hide();
    }
    if (auto* smooth = AddField(std::make_unique<CVXCheckField>(SmoothSwitch, m_report.SmoothDerivativeMember())))
        smooth->AddClickHandler(this, &CBJHEditor::OnOptionChanged, SmoothSwitch, SmoothSwitch);
    if (bjh) {
        if (auto* correction =
                AddField(std::make_unique<CVXRadioField>(CorrectionFirst, CorrectionLast, m_report.CorrectionMember())))
            correction->AddClickHandler(this, &CBJHEditor::OnOptionChanged, CorrectionFirst, CorrectionLast);
    }
    if (auto* cumulative = AddField(
            std::make_unique<CVXRadioField>(CumulativeFirst, CumulativeLast, m_report.CumulativeFromSmallMember())))
        cumulative->AddClickHandler(this, &CBJHEditor::OnOptionChanged, CumulativeFirst, CumulativeLast);
}

void CBJHEditor::AddButtons()
{
    const auto addButton = [this](int id, int (CBJHEditor::*handler)(zEvent*)) {
        if (!HasControl(id))
            return;
        auto button = std::make_unique<CVXButtonField>(id);
        button->AddClickHandler(this, handler, id, id);
        AddField(std::move(button));
    };
    addButton(ThicknessButton, &CBJHEditor::OnThickness);
    addButton(AdsorbateButton, &CBJHEditor::OnAdsorbate);
    addButton(EditItemButton, &CBJHEditor::OnOpenItem);
    // Named in full: the DFT editors' ids have a pressure-range button too.
    addButton(bjh_editor::PressureRangeButton, &CBJHEditor::OnPressureRange);
}

void CBJHEditor::FillItemList()
{
    if (m_itemList == nullptr)
        return;
    const bool events = m_itemList->AreEventsEnabled();
    m_itemList->EnableEvents(false);
    const int selected = std::max(m_itemList->GetSelectedIndex(), 0);
    m_itemList->ResetContent();
    const CStr tabular(m_report.IsBJH() ? BJHTabularItem : DHTabularItem);
    for (int item = 0; item < kItemCount; ++item) {
        const CStr text = item == 0 ? tabular : GetOverlayName(m_report.GetPlot(item - 1).graphKind);
        const int index = m_itemList->AddItemData(text, static_cast<std::uint32_t>(item));
        m_itemList->SelectItem(index, m_report.GetReportSelection(item) != 0);
    }
    m_itemList->SetCurSel(selected);
    m_itemList->EnableEvents(events);
}

void CBJHEditor::OnUnitChanged(const CUnitsType& type, std::uint16_t)
{
    if (type == BJHPoreDim_T::Instance())
        FillItemList();
}

int CBJHEditor::OnOptionChanged(zEvent*)
{
    ShowThicknessCurveNotice();
    OnResultsChanged();
    return 0;
}

void CBJHEditor::ShowThicknessCurveNotice()
{
    // One point defines no curve: the report would find no film thickness, so the user
    // hears it here, while the points can still be entered.
    const int type = m_report.GetThicknessEquation();
    const Equation* curve = m_report.GetEquation(type);
    const bool unusable = type == CThicknessFunction::UserTable && (curve == nullptr || !curve->IsValid());
    ShowMessage(unusable ? CStr(kUserCurveTooShort) : CStr());
}

int CBJHEditor::OnItemChecked(zEvent*)
{
    // The landed list makes the toggled item the selection before it raises the event.
    const int index = m_itemList->GetSelectedIndex();
    if (index < 0 || index >= m_itemList->GetCount())
        return 0;
    const auto item = static_cast<int>(m_itemList->GetItemData(index));
    m_report.SetReportSelection(item, m_itemList->IsItemChecked(index) ? 1 : 0);
    SetModified(true);
    return 0;
}

int CBJHEditor::OnOpenItem(zEvent*)
{
    if (m_itemList != nullptr) {
        const int index = m_itemList->GetSelectedIndex();
        if (index >= 0 && index < m_itemList->GetCount())
            OpenItem(static_cast<int>(m_itemList->GetItemData(index)));
    }
    return 0;
}

void CBJHEditor::OpenItem(int item)
{
    CContainer* container = GetContainer();
    if (container == nullptr || item < 0 || item >= kItemCount)
        return;
    if (item == 0) {
        bool existed = false;
        const int index = OpenChildWindow(*container, TabularWindow, this, existed);
        if (index < 0 || existed)
            return;
        new BJHTabularEditor(TabularWindow, GetHub(), m_report, container->GetChild(index));
        container->RecalcChildLayout(index);
        return;
    }
    // The six plot editors share one form: each is found by its own window id.
    const unsigned int window = TabularWindow + static_cast<unsigned int>(item);
    for (int i = 0; i < container->GetChildCount(); ++i) {
        CContainer* child = container->GetChild(i);
        if (child == nullptr)
            continue;
        for (const Editor* editor : child->GetEditors()) {
            const auto* plot = dynamic_cast<const CBJHPlotEditor*>(editor);
            if (plot != nullptr && plot->GetWindowId() == window && &plot->GetOwnerEditor() == this) {
                container->ShowChild(i, kShow);
                return;
            }
        }
    }
    if (!GetDialogTemplateSize(PlotTemplate).created)
        return;
    const int index = container->CreateChild(this);
    if (index < 0)
        return;
    new CBJHPlotEditor(PlotTemplate, window, m_report.GetPlot(item - 1), *this, container->GetChild(index));
    container->RecalcChildLayout(index);
}

void CBJHEditor::OpenAdsorbateEditor()
{
    CContainer* container = GetContainer();
    if (container == nullptr)
        return;
    const unsigned int form = m_report.IsBJH() ? BJHAdsEditor::kBJHTemplate : BJHAdsEditor::kDHTemplate;
    bool existed = false;
    const int index = OpenChildWindow(*container, form, this, existed);
    if (index < 0 || existed)
        return;
    new BJHAdsEditor(form, GetHub(), m_report.GetFileSpec(), m_report.GetAdsorbateParameters(),
                     container->GetChild(index), this);
    container->RecalcChildLayout(index);
}

void CBJHEditor::OpenThicknessEditor()
{
    if (CContainer* container = GetContainer()) {
        const int type = m_report.GetThicknessEquation();
        ::OpenThicknessEditor(*container, type, m_report.GetEquation(type), this, m_containerCaption, GetHub(),
                              m_report.GetFileSpec());
    }
}

int CBJHEditor::OnAdsorbate(zEvent*)
{
    OpenAdsorbateEditor();
    return 0;
}

int CBJHEditor::OnThickness(zEvent*)
{
    OpenThicknessEditor();
    return 0;
}

int CBJHEditor::OnPressureRange(zEvent*)
{
    std::uint16_t noTable = 0;
    m_report.EditPressureRange(this, nullptr, noTable);
    return 0;
}
