/*
 * Connects the smoothing setting with a list, a number field and a check box in the report editor.
 * The number field and the box are bound directly to the setting's user value and flag, whereas
 * the list holds only texts, so its handler has to store the chosen index and FillList has to
 * rebuild the texts after an edit. Each handler ends by telling the observer, if there is one,
 * which kind of change took place.
 */
#include "calc/dft/gui/DFTRegularizationEdit.h"

#include <cstdint>

#include "calc/dft/DFTRegularization.h"
#include "calc/dft/gui/DFTEditorIds.h"
#include "calc/dft/gui/ModelSpecChangeNotify.h"
#include "calc/dft/gui/OwnedField.h"
#include "ui/events/Event.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/lists/VXComboBoxField.h"
#include "ui/views/VXBaseView.h"

namespace {

constexpr int kUserIndex = CDFTRegularization::UserValue;
// Select takes the list's indexes and the one just past them, which selects nothing.
constexpr int kLastSelectable = static_cast<int>(CDFTRegularization::ValueCount);

}  // namespace

CDFTRegularizationEdit::CDFTRegularizationEdit(CDFTRegularization& setting, CVXBaseView* owner,
                                               CModelSpecChangeNotify* observer, bool showWeighting)
    : CSubEditor(owner), m_setting(setting), m_observer(observer)
{
    m_valueList = dft_editor::AdoptField(*this, new CVXComboBoxField(dft_editor::ValueList));
    if (m_valueList) {
        FillList();
        m_valueList->AddSelChangeHandler(this, &CDFTRegularizationEdit::OnSelect, dft_editor::ValueList);
    }

    m_userValue = dft_editor::AdoptField(
        *this, new CVXNumericEditField<double>(dft_editor::UserValueEdit, m_setting.GetUserValueParam()));
    if (m_userValue) {
        m_userValue->AddCommitHandler(this, &CDFTRegularizationEdit::OnUserValue, dft_editor::UserValueEdit);
        m_userValue->Enable(m_setting.GetType() == kUserIndex);
        // The report follows the value while it is typed.
        if (m_observer)
            m_userValue->SetCommitOnChange(true);
    }

    m_weighting =
        dft_editor::AdoptField(*this, new CVXCheckField(dft_editor::WeightingCheck, m_setting.GetWeightedMember()));
    if (m_weighting) {
        // The box is created and bound to the flag even when it stays hidden; the click handler is
        // added only for a visible box with an observer.
        if (showWeighting && m_observer)
            m_weighting->AddClickHandler(this, &CDFTRegularizationEdit::OnWeightingClicked,
                                         dft_editor::WeightingCheck);
        m_weighting->Show(showWeighting);
    }
}

CDFTRegularizationEdit::~CDFTRegularizationEdit()
{
    // The view keeps the fields a little longer than this editor: they must not call it.
    for (CVXField* field : m_fields) {
        // The three kinds match what the constructor adds: selection for the list, commit for the
        // number field, click for the box. A handler of a further kind would need its own removal
        // here.
        field->RemoveHandlers(static_cast<const void*>(this), kEventSelChange);
        field->RemoveHandlers(static_cast<const void*>(this), kEventCommit);
        field->RemoveHandlers(static_cast<const void*>(this), kEventClick);
    }
}

void CDFTRegularizationEdit::Select(int index)
{
    if (!m_valueList || index < 0 || index > kLastSelectable)
        return;
    // Index 15 leaves nothing selected, so OnSelect returns without a change, while index 3
    // becomes type 3.
    m_valueList->SetCurSel(index);
    OnSelect(nullptr);
}

void CDFTRegularizationEdit::FillList()
{
    if (!m_valueList)
        return;
    m_valueList->ResetContent();
    for (unsigned i = 0; i < CDFTRegularization::ValueCount; ++i) {
        CStr text = CDFTRegularization::DRegParam(m_setting.GetValueAt(i)).GetText();
        if (static_cast<int>(i) == kUserIndex)
            text += CStr(dft_editor::UserValueSuffix);
        m_valueList->AddItemData(text, CVXListBoxBase::kNoData, i == m_setting.GetType());
    }
}

int CDFTRegularizationEdit::OnSelect(zEvent*)
{
    // Picking the current entry again returns early, without marking the view or telling the
    // observer.
    const int selected = m_valueList ? m_valueList->GetSelectedIndex() : -1;
    // Only the list's own entries are values: nothing is read past the last.
    if (selected < 0 || selected > kUserIndex || selected == m_setting.GetType())
        return 1;
    // The type is stored before the observer is told, so a recalculation that calls GetValue
    // already gets the new value.
    m_setting.SetType(static_cast<std::uint16_t>(selected));
    if (m_userValue)
        m_userValue->Enable(selected == kUserIndex);
    if (m_owner)
        m_owner->SetModified(true);
    if (m_observer)
        m_observer->NotifyCandidateChosen();
    return 1;
}

int CDFTRegularizationEdit::OnUserValue(zEvent*)
{
    // The list shows a text made from the user's value, so it goes stale with each commit and is
    // rebuilt. With an observer, this happens while the user is typing.
    FillList();
    if (m_valueList)
        m_valueList->Load();
    if (m_observer)
        m_observer->NotifyValueChanged();
    return 1;
}

int CDFTRegularizationEdit::OnWeightingClicked(zEvent*)
{
    // The observer learns of the flag as a change of the model, and its answer is returned as the
    // handler's own.
    return m_observer ? m_observer->NotifyModelChanged() : 0;
}

CDFTRegularizationEdit* CDFTRegularization::CreateEditor(CVXBaseView* owner, CModelSpecChangeNotify* observer,
                                                         bool showWeighting)
{
    if (!owner)
        return nullptr;
    return new CDFTRegularizationEdit(*this, owner, observer, showWeighting);
}
