/*
 * Lets the user pick a model from the library and copies its header into the record being edited.
 * The record's type and geometry, together with the sample's temperature and gas, decide in
 * IsOffered which entries FillModelList shows. A change of kind is stored in the record, refills
 * the model list and then runs through the same handler as a direct choice of model, so both paths
 * update the record and reach the observer. The list fields may be null when the view did not take
 * them, so they are tested before use.
 */
#include "calc/dft/gui/DFTModelSpecEdit.h"

#include <algorithm>
#include <vector>

#include "calc/dft/DFTModelList.h"
#include "calc/dft/DFTModelSpec.h"
#include "calc/dft/gui/DFTEditorIds.h"
#include "calc/dft/gui/ModelSpecChangeNotify.h"
#include "calc/dft/gui/OwnedField.h"
#include "core/log/LogMessage.h"
#include "ui/events/Event.h"
#include "ui/fields/lists/VXComboBoxField.h"
#include "ui/views/VXBaseView.h"

namespace {

// The sample state whose bath temperature says nothing about the models that fit.
constexpr std::uint16_t kStateWithoutTemperature = 8;

// A list of two choices, the one at `selected` shown.
void AddChoices(CVXComboBoxField* list, unsigned int first, unsigned int second, std::int32_t selected)
{
    // The list index doubles as the code in the record: 0 is DFT or slit, 1 is classical or
    // cylinder. OnKindChanged writes the index straight back, so the order of the two texts must
    // stay as it is.
    list->AddItemData(CStr(first), CVXListBoxBase::kNoData, selected == 0);
    list->AddItemData(CStr(second), CVXListBoxBase::kNoData, selected == 1);
}

}  // namespace

CDFTModelSpecEdit::CDFTModelSpecEdit(CDFTModelList& library, CDFTModelSpec& spec, CVXBaseView* owner,
                                     const ControlIds& controlIds, CModelSpecChangeNotify* observer, bool showDFTType,
                                     bool onlyDF3)
    : CSubEditor(owner), m_library(library), m_spec(spec), m_controlIds(controlIds), m_onlyDF3(onlyDF3),
      m_observer(observer)
{
    m_spec.SetEditor(this);
    if (m_library.empty())
        CLogMessage().Warning(dft_editor::NoModelsWarning);

    if (showDFTType) {
        m_typeList = dft_editor::AdoptField(*this, new CVXComboBoxField(m_controlIds[kTypeList]));
        if (m_typeList) {
            AddChoices(m_typeList, dft_editor::DFTText, dft_editor::ClassicalText, m_spec.GetDFTType());
            m_typeList->AddSelChangeHandler(this, &CDFTModelSpecEdit::OnKindChanged,
                                            static_cast<std::uint32_t>(m_controlIds[kTypeList]));
        }
    }
    m_geometryList = dft_editor::AdoptField(*this, new CVXComboBoxField(m_controlIds[kGeometryList]));
    if (m_geometryList) {
        AddChoices(m_geometryList, dft_editor::SlitText, dft_editor::CylinderText, m_spec.GetGeometry());
        m_geometryList->AddSelChangeHandler(this, &CDFTModelSpecEdit::OnKindChanged,
                                            static_cast<std::uint32_t>(m_controlIds[kGeometryList]));
    }
    m_modelList = dft_editor::AdoptField(*this, new CVXComboBoxField(m_controlIds[kModelList]));
    if (m_modelList) {
        FillModelList();
        m_modelList->AddSelChangeHandler(this, &CDFTModelSpecEdit::OnModelSelected,
                                         static_cast<std::uint32_t>(m_controlIds[kModelList]));
    }
}

CDFTModelSpecEdit::~CDFTModelSpecEdit()
{
    // Another editor may have registered with the record in the meantime, and its registration
    // must outlast this one.
    if (m_spec.GetEditor() == this)
        m_spec.SetEditor(nullptr);
    // The view keeps the lists a little longer than this editor: they must not call it.
    for (CVXField* field : m_fields)
        field->RemoveHandlers(static_cast<const void*>(this), kEventSelChange);
}

void CDFTModelSpecEdit::SetFilter(std::uint16_t code, double temperature, const CStr& gas)
{
    // With code 8 the last temperature stays in force instead of being cleared. Before one was
    // given it is -1, which keeps the filter off.
    if (code != kStateWithoutTemperature)
        m_temperatureFilter = temperature;
    m_gasFilter = gas;
    FillModelList();
}

void CDFTModelSpecEdit::Enable(bool enable)
{
    if (m_geometryList)
        m_geometryList->Enable(enable);
    if (m_modelList)
        m_modelList->Enable(enable);
}

void CDFTModelSpecEdit::ShowGeometry(bool show)
{
    if (!m_owner)
        return;
    m_owner->ShowField(m_controlIds[kGeometryList], show);
    m_owner->ShowField(m_controlIds[kGeometryLabel], show);
}

int CDFTModelSpecEdit::FindInList() const
{
    // The search goes on after a match, so among duplicates the last index wins and is the one
    // FillModelList selects.
    int found = -1;
    for (std::size_t i = 0; i < m_library.size(); ++i)
        if (m_library[i]->IsSameModel(m_spec))
            found = static_cast<int>(i);
    return found;
}

bool CDFTModelSpecEdit::IsOffered(const CDFTModelSpec& entry) const
{
    if (m_onlyDF3 && entry.GetFileKind() != DFTFileDF3)
        return false;
    // The kind is compared with the record as it stands, so a new type or geometry must be stored
    // before the list is refilled.
    if (!entry.IsSameKind(m_spec))
        return false;
    if (m_temperatureFilter > 0.0 && !entry.IsNearTemperature(m_temperatureFilter))
        return false;
    return m_gasFilter.IsEmpty() || entry.IsGas(m_gasFilter);
}

void CDFTModelSpecEdit::FillModelList()
{
    if (!m_modelList)
        return;
    m_modelList->ResetContent();
    // An index of -1 becomes the largest size_t in the search below, which matches no offered
    // index, so a record without a library model gets the prompt.
    const int current = FindInList();
    std::vector<std::size_t> offered;
    for (std::size_t i = 0; i < m_library.size(); ++i)
        if (IsOffered(*m_library[i]))
            offered.push_back(i);
    if (offered.empty()) {
        m_modelList->AddItemData(CStr(dft_editor::NoModelText), CVXListBoxBase::kNoData, true);
        return;
    }
    // Without a model of its own among those offered, the record shows the prompt to
    // choose one: a list showing its first model would look chosen, would not compute
    // when that model is picked, and would empty itself when the focus leaves it.
    const bool ownOffered = std::find(offered.begin(), offered.end(), static_cast<std::size_t>(current)) != offered.end();
    if (!ownOffered)
        m_modelList->AddItemData(CStr(dft_editor::ChooseModelText), CVXListBoxBase::kNoData, true);
    // Positions in the list differ from library indexes once entries are filtered out or the
    // prompt takes position 0, which is why OnModelSelected looks the model up by its text.
    for (std::size_t i : offered)
        m_modelList->AddItemData(m_library[i]->GetIdentifier(), CVXListBoxBase::kNoData,
                                 static_cast<int>(i) == current);
}

int CDFTModelSpecEdit::OnModelSelected(zEvent* event)
{
    const int selected = m_modelList ? m_modelList->GetSelectedIndex() : -1;
    if (selected < 0) {
        m_spec.SetIdentifier(CStr());
    } else {
        const CStr text = m_modelList->GetItemText(selected);
        // The prompt chooses no model.
        if (text == CStr(dft_editor::ChooseModelText))
            m_spec.SetIdentifier(CStr());
        for (const CDFTModelSpec* entry : m_library) {
            // The loop does not stop at a match: if several entries share kind and identifier, the
            // header of the last one stays in the record.
            if (!entry->IsSameKind(m_spec) || !(entry->GetIdentifier() == text))
                continue;
            m_spec.SetGas(entry->GetGas());
            m_spec.SetIdentifier(entry->GetIdentifier());
            m_spec.SetTypeText(entry->GetTypeText());
            m_spec.SetDescription(entry->GetDescription());
            m_spec.SetTemperature(entry->GetTemperature());
        }
    }
    // The user's choice is an edit of the options, kept when the window closes.
    if (event != nullptr && m_owner)
        m_owner->SetModified(true);
    // The observer is told after the record has been updated, so it can read the new model. A null
    // event comes from OnKindChanged, which marks the view as modified itself.
    if (m_observer)
        m_observer->NotifyModelChanged();
    return 1;
}

int CDFTModelSpecEdit::OnKindChanged(zEvent*)
{
    if (m_typeList && m_typeList->GetSelectedIndex() >= 0)
        m_spec.SetDFTType(m_typeList->GetSelectedIndex());
    if (m_geometryList && m_geometryList->GetSelectedIndex() >= 0)
        m_spec.SetGeometry(m_geometryList->GetSelectedIndex());
    // These steps build on each other: the stored kind decides what is offered, and
    // OnModelSelected then reads the selection of the refilled list. Going from slit to cylinder
    // stores 1 and lists the cylinder models; if there are some but the record's model is not
    // among them, the prompt is selected and the identifier is cleared.
    FillModelList();
    OnModelSelected(nullptr);
    if (m_modelList)
        m_modelList->Load();
    if (m_owner)
        m_owner->SetModified(true);
    return 1;
}

CDFTModelSpecEdit* CDFTModelSpec::CreateEditor(CVXBaseView* owner, const std::array<int, 4>& controlIds,
                                               CModelSpecChangeNotify* observer, bool showDFTType, bool onlyDF3)
{
    if (!owner)
        return nullptr;
    m_editor = new CDFTModelSpecEdit(CDFTModelList::Instance(), *this, owner, controlIds, observer, showDFTType,
                                     onlyDF3);
    return m_editor;
}
