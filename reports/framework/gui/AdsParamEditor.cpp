/*
 * Edits a table of named rows, each with one or two numbers, in a form whose template decides
 * which controls exist. The number fields are bound straight to the table's entries, while the
 * name boxes hold a selection that OnNameChanged writes into the table and SelectNames reads back
 * from it. A change to a first number, a freed row and a revert are passed on to the owning editor
 * through NotifyOwner.
 */
#include "reports/framework/gui/AdsParamEditor.h"

#include <memory>

#include "calc/reference/AdsParameters.h"
#include "core/units/UnitsTypeList.h"
#include "isotherm/gui/AdsorptiveCombos.h"
#include "resources/ResourceModule.h"
#include "storage/attributes/FileAttr.h"
#include "ui/events/Event.h"
#include "ui/fields/edit/VXNumericEditField.h"

namespace {

using NumberField = CVXNumericEditField<double>;

constexpr int kWidth = 9;
constexpr int kDecimals = 5;
constexpr double kFirstValueMaximum = 100.0;

bool TemplateHas(unsigned int templateId, int controlId)
{
    const res::DialogTemplate* form = res::FindDialog(templateId);
    return form != nullptr && form->FindControl(controlId) != nullptr;
}

}  // namespace

// Two spaces make an item that can be selected like a name but still passes the IsBlank test in
// OnNameChanged.
const CStr& AdsParamEditor::BlankItem()
{
    static const CStr blank(u"  ");
    return blank;
}

// The fields keep pointers into the table's entries, so the table has to outlive the editor. A
// null owner is replaced by the editor itself, which NotifyOwner takes as nobody to tell.
AdsParamEditor::AdsParamEditor(unsigned int templateId, Hub* hub, const CFileSpec& file, AdsParameters& table,
                               CVXViewFrame* frame, CVXIEditor* owner, const CUnitsTypeList& firstUnits,
                               const CUnitsTypeList& secondUnits)
    : CVXIEditor(templateId, frame, &table, hub, file), m_table(table), m_owner(owner != nullptr ? owner : this)
{
    // The template is asked only for the first control of each optional group; finding it stands
    // for the whole group. Without named rows, row 0 alone gets a name box.
    const bool secondColumn = TemplateHas(templateId, kFirstSecondValueControl);
    const bool namedRows = TemplateHas(templateId, kFirstNameControl);
    for (int row = 0; row < kRows; ++row) {
        AdsData& entry = m_table.GetEntry(row);
        auto first = std::make_unique<NumberField>(kFirstValueControl + row, &entry.GetValue(0), kWidth, kDecimals,
                                                   0, 0, firstUnits);
        first->SetRange(0.0, kFirstValueMaximum);
        if ((m_firstValues[row] = AddField(std::move(first))) != nullptr)
            m_firstValues[row]->AddCommitHandler(this, &AdsParamEditor::OnValueChanged, kFirstValueControl + row,
                                                 kFirstValueControl + row);
        if (secondColumn)
            m_secondValues[row] = AddField(std::make_unique<NumberField>(
                kFirstSecondValueControl + row, &entry.GetValue(1), kWidth, kDecimals, 0, 0, secondUnits));
        if (row > 0 && !namedRows)
            continue;
        // Every row offers row 0's choices; the files are read once.
        auto combo = row == 0 ? std::make_unique<CGasMnemonicComboBox>(kFirstNameControl, entry.GetName())
                              : std::make_unique<CGasMnemonicComboBox>(
                                    kFirstNameControl + row, m_names[0]->GetMnemonicSet(), entry.GetName());
        if ((m_names[row] = AddField(std::move(combo))) != nullptr)
            m_names[row]->CComboAddBrowseCtrl::AddItemData(BlankItem(), CComboAddBrowseCtrl::kNoFile);
    }
    InitFields();
    for (int row = 0; row < kRows; ++row) {
        const CStr& name = m_table.GetEntry(row).GetName();
        CGasMnemonicComboBox* combo = m_names[row];
        if (combo == nullptr || name.IsEmpty())
            continue;
        // A name the adsorptive list lacks still shows, in its row's place.
        if (combo->SelectString(name) < 0)
            combo->InsertItemData(row, name, CComboAddBrowseCtrl::kNoFile, true);
    }
    // Handlers are attached only after the stored names have been selected, so those selections
    // cannot reach OnNameChanged and be taken for the user's.
    for (int row = 0; row < kRows; ++row) {
        if (CGasMnemonicComboBox* combo = m_names[row]) {
            combo->AddSelChangeHandler(this, &AdsParamEditor::OnNameChanged, kFirstNameControl + row,
                                       kFirstNameControl + row);
            combo->UpdateList();
        }
    }
}

AdsParamEditor::~AdsParamEditor() = default;

CGasMnemonicComboBox* AdsParamEditor::GetNameCombo(int row) const
{
    return row >= 0 && row < kRows ? m_names[row] : nullptr;
}

// A column other than 0 or 1 is ignored, and so are fields the template did not provide, such as
// the whole second column of a one-value form.
void AdsParamEditor::SetRange(int column, double minimum, double maximum)
{
    if (column != 0 && column != 1)
        return;
    for (NumberField* field : column == 0 ? m_firstValues : m_secondValues)
        if (field != nullptr)
            field->SetRange(minimum, maximum);
}

int AdsParamEditor::OnValueChanged(zEvent*)
{
    NotifyOwner();
    return 0;
}

int AdsParamEditor::OnNameChanged(zEvent* event)
{
    // Name controls are numbered upwards from kFirstNameControl, so the difference is the row;
    // GetNameCombo answers null for one outside the table.
    const int row = static_cast<int>(event->id) - kFirstNameControl;
    CGasMnemonicComboBox* combo = GetNameCombo(row);
    if (combo == nullptr)
        return 0;
    combo->OnBrowse(FileAttrId::Description);
    const int selected = combo->GetSelectedIndex();
    const CStr text = selected >= 0 ? combo->GetItemText(selected) : CStr();
    ShowMessage(CStr());
    AdsData& entry = m_table.GetEntry(row);
    // The blank item frees the row as no selection does: stored as a name it would list
    // a nameless row and refuse every other blank row as a name in use.
    if (text.IsBlank()) {
        // Choosing blank in a row that is already free changes nothing, so the editor is not
        // marked as modified.
        if (entry.IsFree())
            return 0;
        // Assigning in place keeps the entry at its address, so the number fields stay bound to it
        // and only have to load the new values.
        entry = AdsData::Null();
        for (NumberField* field : {m_firstValues[row], m_secondValues[row]})
            if (field != nullptr)
                field->Load();
        SetModified(true);
        NotifyOwner();
        return 0;
    }
    // A name may stand in one row only. Choosing the row's own name again finds holder equal to
    // row and is accepted; a name held by row 1 is refused in row 3.
    const int holder = m_table.IndexOf(text);
    if (holder == AdsParameters::kNotFound || holder == row) {
        entry.SetName(text);
        SetModified(true);
        return 0;
    }
    combo->SelectString(BlankItem());
    ShowMessage(CStr(kNameInUseMessage));
    return 0;
}

// The names are selected separately after the base has loaded its fields, because the boxes are
// matched to the table by text.
void AdsParamEditor::LoadFields()
{
    CVXIEditor::LoadFields();
    SelectNames();
}

void AdsParamEditor::SelectNames()
{
    for (int row = 0; row < kRows; ++row) {
        CGasMnemonicComboBox* combo = m_names[row];
        if (combo == nullptr)
            continue;
        const CStr& name = m_table.GetEntry(row).GetName();
        if (!name.IsEmpty())
            combo->SelectString(name);
        else
            combo->SelectString(BlankItem());
    }
}

// The owner is told after the base has reverted, so what it reads from the table is the restored
// state.
void AdsParamEditor::RevertChanges()
{
    CVXIEditor::RevertChanges();
    NotifyOwner();
}

void AdsParamEditor::NotifyOwner()
{
    if (m_owner != this)
        m_owner->OnResultsChanged();
}
