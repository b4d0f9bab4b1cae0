// The form side of a script's controls: the fields each control puts on the form that
// shows its set, the texts it writes into them and the handlers of its buttons and lists.
#include <memory>

#include "calc/dft/DFTModel.h"
#include "calc/dft/DFTModelList.h"
#include "calc/dft/gui/DFTModelSpecEdit.h"
#include "calc/dft/gui/ModelSpecChangeNotify.h"
#include "core/files/FileSpec.h"
#include "core/units/UnitsTypeList.h"
#include "scripting/controls/UDRControlSet.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/dialogs/MessageFormDlg.h"
#include "ui/events/Event.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXEditField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/fields/lists/VXCheckListBoxField.h"
#include "ui/views/SubEditor.h"
#include "ui/views/VXBaseView.h"

namespace {

constexpr int kTextLength = 200;
constexpr int kNumericWidth = 7;
constexpr int kNumericPrecision = 3;
constexpr int kPathLength = 54;
constexpr unsigned int kSubDialogTemplate = 1354;
constexpr std::int32_t kSampleSelectorKind = 3;
constexpr std::int32_t kSampleCategory = 1;
constexpr unsigned int kSampleSelectorTitle = 1613;

// The view the set shows, or none.
CVXBaseView* ViewOf(const CUDRControl& control)
{
    return control.set != nullptr ? control.set->view : nullptr;
}

// Adds the field to the control's view; the field when the view took it.
template <class Field>
Field* Add(const CUDRControl& control, std::unique_ptr<Field> field)
{
    CVXBaseView* view = ViewOf(control);
    return view != nullptr ? view->AddField(std::move(field)) : nullptr;
}

// A value changed through a button, a numeric box or the model chooser: the form is
// modified and the owner told.
void ControlChanged(const CUDRControl& control, bool markView)
{
    if (markView)
        if (CVXBaseView* view = ViewOf(control))
            view->SetModified(true);
    if (control.set != nullptr && control.set->owner != nullptr)
        control.set->owner->OnControlChanged();
}

void SetFieldText(CVXBaseView* view, int id, const CStr& text)
{
    if (view == nullptr)
        return;
    if (CVXField* field = view->FindField(id))
        field->SetText(text);
}

// Tells the DFT model control of the chooser's new choice; owned by the form.
class CUDRModelObserver : public CSubEditor, public CModelSpecChangeNotify {
public:
    CUDRModelObserver(CVXBaseView* view, CUDRDFTModel& control) : CSubEditor(view), m_control(control) {}
    void OnModelChanged() override { m_control.OnModelChosen(); }

private:
    CUDRDFTModel& m_control;
};

}  // namespace

// ---- Dispatch by kind ---------------------------------------------------------------------

CVXField* CUDRControl::CreateFields()
{
    switch (kind) {
    case kUDRText:
        return static_cast<CUDRTextField*>(this)->CreateFields();
    case kUDRSample:
        return static_cast<CUDRSample*>(this)->CreateFields();
    case kUDRFileSelect:
        return static_cast<CUDRFileSelect*>(this)->CreateFields();
    case kUDRNumeric:
        return static_cast<CUDRNumericField*>(this)->CreateFields();
    case kUDRStatic:
        return static_cast<CUDRStaticField*>(this)->CreateFields();
    case kUDRSubDialog:
        return static_cast<CUDRSubDialog*>(this)->CreateFields();
    case kUDRCheckBox:
        return static_cast<CUDRCheckBoxField*>(this)->CreateFields();
    case kUDRListBox:
        return static_cast<CUDRListBox*>(this)->CreateFields();
    case kUDRDFTModel:
        return static_cast<CUDRDFTModel*>(this)->CreateFields();
    default:
        return nullptr;  // range bars have no field
    }
}

void CUDRControl::UpdateFields(CVXBaseView* view)
{
    switch (kind) {
    case kUDRSample:
        return static_cast<CUDRSample*>(this)->UpdateFields(view);
    case kUDRFileSelect:
        return static_cast<CUDRFileSelect*>(this)->UpdateFields(view);
    case kUDRNumeric:
        return static_cast<CUDRNumericField*>(this)->UpdateFields(view);
    case kUDRStatic:
        return static_cast<CUDRStaticField*>(this)->UpdateFields(view);
    case kUDRSubDialog:
        return static_cast<CUDRSubDialog*>(this)->UpdateFields(view);
    case kUDRDFTModel:
        return static_cast<CUDRDFTModel*>(this)->UpdateFields(view);
    default:
        return;
    }
}

// ---- The set -------------------------------------------------------------------------------

void SUDRControlSet::AttachView(CVXBaseView* newView, IUDRControlOwner* newOwner)
{
    if (newView != nullptr) {
        if (view == nullptr)
            view = newView;
        else if (view != newView)
            return;
    }
    if (newOwner != nullptr)
        owner = newOwner;
    if (view == nullptr)
        return;
    for (const CStr& id : order)
        if (CUDRControl* control = FindControl(id))
            control->CreateFields();
}

void SUDRControlSet::UpdateFields()
{
    if (view == nullptr)
        return;
    for (const CStr& id : order)
        if (CUDRControl* control = FindControl(id))
            control->UpdateFields(view);
}

void SUDRControlSet::DetachView()
{
    view = nullptr;
    for (CUDRDFTModel& model : dftModels)
        model.chooser = nullptr;
}

// ---- Texts, check boxes, statics -------------------------------------------------------------

CVXField* CUDRTextField::CreateFields()
{
    return Add(*this, std::make_unique<CVXTextEditField>(fieldId, &value, kTextLength));
}

CVXField* CUDRStaticField::CreateFields()
{
    return Add(*this, std::make_unique<CVXStaticField>(fieldId));
}

void CUDRStaticField::UpdateFields(CVXBaseView* view)
{
    SetFieldText(view, fieldId, value);
}

CVXField* CUDRCheckBoxField::CreateFields()
{
    return Add(*this, std::make_unique<CVXCheckField>(fieldId, &value));
}

// ---- Numbers ---------------------------------------------------------------------------------

CVXField* CUDRNumericField::CreateFields()
{
    auto field = std::make_unique<CVXNumericEditField<double>>(fieldId, &value, kNumericWidth, kNumericPrecision,
                                                                promptId, 0, CUnitsTypeList());
    field->SetRange(minValue, maxValue);
    if (set != nullptr && set->owner != nullptr)
        field->AddCommitHandler(this, &CUDRNumericField::OnValueCommitted, static_cast<std::uint32_t>(fieldId));
    return Add(*this, std::move(field));
}

void CUDRNumericField::UpdateFields(CVXBaseView* view)
{
    if (view == nullptr)
        return;
    if (auto* field = dynamic_cast<CVXEditField*>(view->FindField(fieldId)))
        field->SetLabelText(label);
}

int CUDRNumericField::OnValueCommitted(zEvent*)
{
    ControlChanged(*this, false);
    return 0;
}

// ---- Picture files ---------------------------------------------------------------------------

CStr CUDRFileSelect::GetPathText() const
{
    return value.IsEmpty() ? defaultDescription : CFileSpec(value).GetCompactPath(kPathLength);
}

CVXField* CUDRFileSelect::CreateFields()
{
    auto button = std::make_unique<CVXButtonField>(fieldId);
    button->AddClickHandler(this, &CUDRFileSelect::OnChoosePicture, static_cast<std::uint32_t>(fieldId));
    CVXButtonField* made = Add(*this, std::move(button));
    Add(*this, std::make_unique<CVXStaticField>(staticId));
    return made;
}

void CUDRFileSelect::UpdateFields(CVXBaseView* view)
{
    SetFieldText(view, fieldId, label);
    SetFieldText(view, staticId, GetPathText());
}

int CUDRFileSelect::OnChoosePicture(zEvent*)
{
    CVXBaseView* view = ViewOf(*this);
    const CFileSpec chosen = ChoosePictureFile(view != nullptr ? view->GetWnd() : nullptr);
    if (!(chosen != CFileSpec::Empty()))
        return 0;
    value = chosen.GetFullPath();
    if (view != nullptr) {
        SetFieldText(view, staticId, GetPathText());
        view->SetModified(true);
    }
    ControlChanged(*this, false);
    return 1;
}

// ---- Samples ---------------------------------------------------------------------------------

CVXField* CUDRSample::CreateFields()
{
    auto button = std::make_unique<CVXButtonField>(fieldId);
    button->AddClickHandler(this, &CUDRSample::OnChooseSample, static_cast<std::uint32_t>(fieldId));
    CVXButtonField* made = Add(*this, std::move(button));
    Add(*this, std::make_unique<CVXStaticField>(staticId));
    return made;
}

void CUDRSample::UpdateFields(CVXBaseView* view)
{
    SetFieldText(view, fieldId, label);
    SetFieldText(view, staticId, description);
}

std::vector<std::int32_t> CUDRSample::LibraryKinds() const
{
    std::vector<std::int32_t> kinds{1, 5};
    if (subtype == L"mercury")
        kinds.push_back(2);
    else if (subtype == L"physisorption")
        kinds.push_back(4);
    return kinds;
}

int CUDRSample::OnChooseSample(zEvent*)
{
    CFileSubsystem* files = GetFileSubsystem();
    CFileSelectorInfo* info = files != nullptr ? &files->GetSelectorInfo(kSampleCategory) : nullptr;
    CFileSpec initial = info != nullptr ? info->GetLocationSpec() : CFileSpec();
    initial.SetFileName(CStr(u"*.SMP"));
    SFileSelectType type;
    GetFileSelectType(type, kSampleSelectorKind);
    type.LoadTitle(kSampleSelectorTitle);
    type.SetMultiSelect(0);
    type.SetMustExist(1);
    type.SetSecondFilter(CStr(u"*.SMP"));
    CVXBaseView* view = ViewOf(*this);
    CFileSelector selector(type, initial.GetFullPath(), info, 0, CStr(), view != nullptr ? view->GetWnd() : nullptr);
    // The sample libraries, and those of the kind of sample the script reads.
    for (std::int32_t kind : LibraryKinds())
        selector.AddLibraryKind(kind);
    if (!selector.OnOK() || selector.GetSelection().empty())
        return 0;
    samplePath = selector.GetSelection().front();
    ControlChanged(*this, true);
    return 1;
}

// ---- Check lists -----------------------------------------------------------------------------

CVXField* CUDRListBox::CreateFields()
{
    auto list = std::make_unique<CVXCheckListBoxField>(fieldId);
    list->ResetContent();
    for (std::size_t i = 0; i < items.size(); ++i)
        list->AddItemData(items[i].text, static_cast<std::uint32_t>(i), items[i].checked != 0);
    list->AddCheckToggledHandler(this, &CUDRListBox::OnCheck, static_cast<std::uint32_t>(fieldId));
    CVXCheckListBoxField* made = Add(*this, std::move(list));
    if (auto* text = Add(*this, std::make_unique<CVXStaticField>(staticId)))
        text->SetText(label);
    return made;
}

int CUDRListBox::OnCheck(zEvent* event)
{
    CVXBaseView* view = ViewOf(*this);
    auto* list = view != nullptr ? dynamic_cast<CVXCheckListBoxField*>(view->FindField(fieldId)) : nullptr;
    const int index = event != nullptr ? event->param : -1;
    if (list == nullptr || index < 0 || static_cast<std::size_t>(index) >= items.size())
        return 0;
    items[static_cast<std::size_t>(index)].checked = list->IsItemChecked(index) ? 1 : 0;
    return 1;
}

// ---- Sub-dialogs -----------------------------------------------------------------------------

CVXField* CUDRSubDialog::CreateFields()
{
    if (set != nullptr && set->owner != nullptr)
        parentWindow = set->owner->GetOwnerWindow();
    auto button = std::make_unique<CVXButtonField>(fieldId);
    button->AddClickHandler(this, &CUDRSubDialog::OnOpenSubDialog, static_cast<std::uint32_t>(fieldId));
    return Add(*this, std::move(button));
}

void CUDRSubDialog::UpdateFields(CVXBaseView* view)
{
    SetFieldText(view, fieldId, label);
}

int CUDRSubDialog::OnOpenSubDialog(zEvent*)
{
    if (parentWindow == nullptr || linkedSet == nullptr)
        return 0;
    const SUDRControlSet backup(*linkedSet);
    {
        CMessageFormDlg dialog(parentWindow, kSubDialogTemplate);
        linkedSet->AttachView(&dialog, nullptr);
        // A set shown on another form stays there.
        const bool shown = linkedSet->view == &dialog;
        const bool accepted = dialog.RunModal();
        if (!accepted || dialog.IsCancelled())
            *linkedSet = backup;
        if (shown)
            linkedSet->DetachView();
    }
    return 1;
}

// ---- DFT models ------------------------------------------------------------------------------

CVXField* CUDRDFTModel::CreateFields()
{
    CVXBaseView* view = ViewOf(*this);
    if (view == nullptr)
        return nullptr;
    auto* observer = new CUDRModelObserver(view, *this);
    chooser = spec.CreateEditor(view, {ids[0], ids[1], ids[2], ids[3]}, observer, false, false);
    return nullptr;
}

void CUDRDFTModel::UpdateFields(CVXBaseView* view)
{
    if (sampleId.IsEmpty() || view == nullptr || chooser == nullptr || set == nullptr)
        return;
    const auto* sample = dynamic_cast<const CUDRSample*>(set->FindControl(sampleId));
    if (sample == nullptr)
        return;
    const auto temperature = sample->numbers.find("average temperature");
    const auto gas = sample->texts.find("analysis gas");
    chooser->SetFilter(0, temperature != sample->numbers.end() ? temperature->second : 0.0,
                       gas != sample->texts.end() ? gas->second : CStr());
}

void CUDRDFTModel::OnModelChosen()
{
    pressures.clear();
    widths.clear();
    kernel.clear();
    rhoMin = 0.0;
    const CDFTModelList& models = CDFTModelList::Instance();
    const int index = models.IndexOf(spec);
    const CDFTModelSpec* entry =
        index >= 0 && static_cast<std::size_t>(index) < models.size() ? models[static_cast<std::size_t>(index)] : nullptr;
    if (entry != nullptr && entry->IsValidHeader()) {
        static_cast<CDFTModelSpecBase&>(spec) = *entry;
        const CDFTModel model(entry->GetPath());
        if (model.IsValid()) {
            // The least density of a filled pore: the kernel's filling threshold.
            rhoMin = model.GetFillingThreshold();
            pressures.assign(model.GetPressures().GetData(), model.GetPressures().GetData() + model.GetRowCount());
            widths.assign(model.GetPoreSizes().GetData(), model.GetPoreSizes().GetData() + model.GetColumnCount());
            const CNumMatrix<double>& rows = model.GetKernel();
            kernel.resize(rows.GetRows());
            for (unsigned r = 0; r < rows.GetRows(); ++r)
                kernel[r].assign(rows[r].GetData(), rows[r].GetData() + rows.GetColumns());
        }
    }
    ControlChanged(*this, true);
}
