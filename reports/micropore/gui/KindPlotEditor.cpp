/*
 * Edits one plot's options through fields bound to the plot's members, with a snapshot for undoing
 * the changes. The data kind governs the rest: it decides which secondary kinds are offered, the
 * caption and the units of the y limits, so a change of kind renews all of these before the
 * owner's list is rebuilt. The form supplies the text ids, widths and kinds, which lets one class
 * serve plots with different choices. Pages are opened through ShowOrOpen, which brings a matching
 * page forward instead of making a second one.
 */
#include "reports/micropore/gui/KindPlotEditor.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/framework/gui/PlotEditorSteps.h"
#include "reports/framework/gui/ReportEditorFields.h"
#include "reports/model/plot/PlotData.h"
#include "storage/gui/container/Container.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"
#include "ui/fields/minmax/VXMinMaxSubEditor.h"
#include "ui/frames/VXFormView.h"

namespace {

using report_editor::NumberField;
using KindCombo = CVXComboBoxTypedField<std::int32_t>;
// The form's low kind candidate is offered as a secondary kind only while the main kind is at most
// this.
constexpr std::int32_t kLowKindLimit = 3;
constexpr double kYLimit = 9999.0;

}  // namespace

CKindPlotEditor::CKindPlotEditor(const SForm& form, unsigned int templateId, unsigned int editorId, Hub* hub,
                                 SPlot plot, CVXIEditor* owner, std::function<void()> rebuildOwnersList,
                                 CVXViewFrame* frame, const CFileSpec& file)
    : CVXIEditor(templateId, frame, &plot.options, hub, file),
      m_form(form),
      m_plot(std::move(plot)),
      m_editorId(editorId),
      m_owner(owner),
      m_rebuildOwnersList(std::move(rebuildOwnersList))
{
    // The snapshot has to come first, because FillSecondaryKinds below may already reset the
    // secondary kind and a revert must bring back the value from before that.
    PushSnapshot();
    CPlotData& options = m_plot.options;
    m_firstFlag = AddField(std::make_unique<CVXCheckField>(kFirstFlag, options.FlagMember(kPlotFirstCurves)));
    m_secondFlag = AddField(std::make_unique<CVXCheckField>(kSecondFlag, options.FlagMember(kPlotSecondCurves)));
    m_dataKind = AddField(std::make_unique<KindCombo>(kDataKind, &m_plot.kind));
    m_secondaryKind = AddField(std::make_unique<KindCombo>(kSecondaryKind, &m_plot.secondary));
    const CUnitsTypeList length(SmallLength_T::Instance());
    if (auto* automatic = AddField(std::make_unique<CVXCheckField>(kAutoX, options.FlagMember(kPlotXAutomatic)))) {
        // Index 0 of the limits is the x axis and index 1 the y axis.
        auto minimum = std::make_unique<NumberField>(kXMinimum, options.MinimumMember().At(0), 7, 1, 11057, 0, length);
        auto maximum = std::make_unique<NumberField>(kXMaximum, options.MaximumMember().At(0), m_form.xMaximumWidth,
                                                     1, 0, 11051, length);
        minimum->SetRange(0.0, 10000.0);
        maximum->SetRange(0.0, 10000.0);
        // The x pair is not tied: the maximum may lie below the minimum.
        for (NumberField* field : {AddField(std::move(minimum)), AddField(std::move(maximum))})
            if (field != nullptr)
                automatic->EnableWhenUnchecked(field);
    }
    if (auto* automatic = AddField(std::make_unique<CVXCheckField>(kAutoY, options.FlagMember(kPlotYAutomatic)))) {
        // The y units depend on the data kind, so OnDataKindChanged has to set them again on both
        // fields.
        const CUnitsTypeList yUnits(m_plot.yUnits(m_plot.kind));
        auto minimum = std::make_unique<NumberField>(kYMinimum, options.MinimumMember().At(1), m_form.yWidth, 4,
                                                     11060, 0, yUnits);
        auto maximum = std::make_unique<NumberField>(kYMaximum, options.MaximumMember().At(1), m_form.yWidth, 4, 0,
                                                     kYUnits, yUnits);
        minimum->SetRange(-kYLimit, kYLimit);
        maximum->SetRange(-kYLimit, kYLimit);
        m_yMinimum = AddField(std::move(minimum));
        m_yMaximum = AddField(std::move(maximum));
        for (NumberField* field : {m_yMinimum, m_yMaximum})
            if (field != nullptr)
                automatic->EnableWhenUnchecked(field);
        // The sub-editor ties the two y limits together, so it is made only when the form has both
        // fields.
        if (m_yMinimum != nullptr && m_yMaximum != nullptr)
            new CVXMinMaxSubEditor<double>(this, m_yMinimum, m_yMaximum, 0.0);
    }
    if (m_firstFlag != nullptr) {
        m_firstFlag->AddClickHandler(this, &CKindPlotEditor::OnFirstFlagClicked, kFirstFlag, kFirstFlag);
        if (m_form.focusFirstFlag)
            SetCurrentField(m_firstFlag);
    }
    if (m_secondFlag != nullptr)
        m_secondFlag->AddClickHandler(this, &CKindPlotEditor::OnSecondFlagClicked, kSecondFlag, kSecondFlag);
    InitFields();
    UpdateCaption();
    FillDataKinds();
    FillSecondaryKinds();
    // The lists are filled before this load so that the current kinds are among the entries when
    // the fields take up their values.
    LoadFields();
    // Attached last, so that filling and loading the lists cannot run the handler, which would
    // rebuild the owner's list during construction.
    if (m_dataKind != nullptr)
        m_dataKind->AddSelChangeHandler(this, &CKindPlotEditor::OnDataKindChanged, kDataKind, kDataKind);
    RequestLockMask();
}

CKindPlotEditor::~CKindPlotEditor() = default;

// A page matches only when both its editor id and its owner agree, so the same plot of two owners
// can have two pages open. When none matches, a new child is created and make is called to fill
// it; a negative index means no child was created, and nothing more happens.
void CKindPlotEditor::ShowOrOpen(CContainer& container, unsigned int editorId, const CVXIEditor* owner,
                                 const std::function<void(CContainer* child)>& make)
{
    constexpr int kShow = 5;
    for (int i = 0; i < container.GetChildCount(); ++i) {
        CContainer* child = container.GetChild(i);
        if (child == nullptr)
            continue;
        for (const Editor* editor : child->GetEditors()) {
            const auto* plot = dynamic_cast<const CKindPlotEditor*>(editor);
            if (plot != nullptr && plot->GetEditorId() == editorId && plot->GetOwnerEditor() == owner) {
                container.ShowChild(i, kShow);
                return;
            }
        }
    }
    const int index = container.CreateChild(owner);
    if (index < 0)
        return;
    if (GetDialogTemplateSize(kTemplate).created)
        make(container.GetChild(index));
    container.RecalcChildLayout(index);
}

void CKindPlotEditor::FillDataKinds()
{
    if (m_dataKind == nullptr)
        return;
    m_dataKind->ResetContent();
    // Each entry carries the kind itself as its data, so the form may list kinds in any order. The
    // text id is an offset: with kindTexts at 100, kind 4 would show text 104.
    for (const std::int32_t kind : m_form.kinds)
        m_dataKind->AddItemData(CStr(m_form.kindTexts + static_cast<unsigned int>(kind)),
                                static_cast<std::uint32_t>(kind));
    m_dataKind->Load();
}

void CKindPlotEditor::FillSecondaryKinds()
{
    if (m_secondaryKind == nullptr)
        return;
    const std::int32_t kind = m_plot.kind;
    m_secondaryKind->ResetContent();
    for (const std::int32_t secondary : m_form.secondaryOrder) {
        // The main kind is never offered as its own secondary. If the low kind candidate is 2,
        // main kind 3 still offers it, but main kind 5 does not, because 5 is above the limit of
        // 3.
        if (secondary == kind || (secondary == m_form.lowKindCandidate && kind > kLowKindLimit))
            continue;
        m_secondaryKind->AddItemData(CStr(m_form.kindTexts + static_cast<unsigned int>(secondary)),
                                     static_cast<std::uint32_t>(secondary));
    }
    // A main kind just changed to the stored secondary kind would plot the same data twice, so the
    // secondary falls back to 0 before the list is loaded.
    if (m_plot.secondary == kind)
        m_plot.secondary = 0;
    m_secondaryKind->Load();
}

void CKindPlotEditor::UpdateCaption()
{
    const std::int32_t kind = m_plot.kind;
    // A kind outside the form's list has no caption to go with it, so the title and the units
    // label stay as they are.
    if (std::find(m_form.kinds.begin(), m_form.kinds.end(), kind) == m_form.kinds.end())
        return;
    // The y maximum's field owns the units label.
    if (m_yMaximum != nullptr)
        m_yMaximum->SetUnitsText(GetBaseUnits().GetLabel(CUnitsTypeList(m_plot.yUnits(kind)), false));
    // Captions count from the form's first kind: with kinds starting at 1, kind 3 takes
    // firstCaption + 2. This needs the first kind in the list to be the lowest and the captions to
    // follow the kinds' numbers.
    SetTitleFormat(CStr(m_form.firstCaption + static_cast<unsigned int>(kind - m_form.kinds.front())),
                   CUnitsTypeList(CircleArea_T::Instance()));
}

// The order matters: the secondary kind is settled first, then the y fields get their new units,
// and only then are the fields loaded, so that the limits appear in those units. The owner's list
// is rebuilt last, from the finished state.
int CKindPlotEditor::OnDataKindChanged(zEvent*)
{
    FillSecondaryKinds();
    UpdateCaption();
    const CUnitsTypeList yUnits(m_plot.yUnits(m_plot.kind));
    for (NumberField* field : {m_yMinimum, m_yMaximum})
        if (field != nullptr)
            field->SetUnits(yUnits);
    LoadFields();
    m_rebuildOwnersList();
    return 0;
}

int CKindPlotEditor::OnFirstFlagClicked(zEvent*)
{
    // The clicked flag goes with the field of the other one; OnSecondFlagClicked is the mirror
    // image, so the pairs must stay crossed.
    KeepOneDisplayFlag(m_plot.options, kPlotFirstCurves, m_secondFlag);
    return 0;
}

int CKindPlotEditor::OnSecondFlagClicked(zEvent*)
{
    KeepOneDisplayFlag(m_plot.options, kPlotSecondCurves, m_firstFlag);
    return 0;
}

void CKindPlotEditor::RevertChanges()
{
    // The restored kind may differ from the one shown, so the secondary list and the caption are
    // rebuilt from it. The data kind list comes from the form alone and needs no refill.
    RevertWithQuietLists(*this, {m_dataKind, m_secondaryKind}, [this] {
        FillSecondaryKinds();
        UpdateCaption();
    });
    // The owner's list was rebuilt for every change of kind, so it has to be rebuilt once more
    // after these are undone.
    m_rebuildOwnersList();
}
