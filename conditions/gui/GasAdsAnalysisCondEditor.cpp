/*
 * Runs the main form of the analysis conditions and the pages opened from its buttons. Fields
 * write straight into the record, and the handlers then react to the new value: a changed
 * collection type closes the other type's pages, the absolute switch updates the p° block and the
 * open pages, and a chosen file is taken in or put back. CAnalysisCondPages does the opening; this
 * form supplies the template numbers. Construction runs BuildFields, InitFields and StartUp in
 * that order, and lock notices later arrive through OnItemChanged.
 */
#include "conditions/gui/GasAdsAnalysisCondEditor.h"

#include <memory>
#include <vector>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/dosing/GasAdsAnalysisBackf.h"
#include "conditions/dosing/GasAdsDoseOpt.h"
#include "conditions/dosing/GasAdsPressureOpt.h"
#include "conditions/equil/GasAdsAnalysisEquil.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/gui/AnalysisCondPages.h"
#include "conditions/gui/CombinedPoAndTEditor.h"
#include "conditions/gui/ConditionPageConstants.h"
#include "conditions/gui/ConditionsFileLoad.h"
#include "conditions/gui/GasAdsAnalysisBackfEditor.h"
#include "conditions/gui/GasAdsAnalysisEquilEditor.h"
#include "conditions/gui/GasAdsAnalysisPrepEditor.h"
#include "conditions/gui/GasAdsDoseOptEditor.h"
#include "conditions/gui/GasAdsFreespaceEditor.h"
#include "conditions/gui/GasAdsPressTableEditor.h"
#include "conditions/gui/GasAdsPressureOptEditor.h"
#include "conditions/pot/PoAndTDC.h"
#include "conditions/pot/PoEditorChoices.h"
#include "conditions/prep/GasAdsAnalysisPrep.h"
#include "conditions/tables/PressureTable.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "isotherm/gui/AdsorptiveCombos.h"
#include "resources/ResourceModule.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/gui/container/Container.h"
#include "storage/hub/CodeRequest.h"
#include "storage/options/SubsetOptions.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "platform/gui/Wnd.h"
#include "ui/frames/VXFormView.h"

namespace {
constexpr std::int32_t kFlagLowPressureDose = 1034;
constexpr unsigned int kLibraryMark = 8620;

bool Contains(const CStr& text, const CStr& part)
{
    return text.ToUtf8().find(part.ToUtf8()) != std::string::npos;
}
}  // namespace

// ---- Templates ---------------------------------------------------------------------------------

unsigned int CGasAdsAnalysisCondEditor::EquilibrationTemplate(const CSubsetOptions& flags)
{
    return CGasAdsAnalysisEquilEditor::TemplateFor(flags);
}

unsigned int CGasAdsAnalysisCondEditor::PoAndTTemplate(const CSubsetOptions& flags)
{
    return po_editor::AnalysisCondPoEditorTemplateId(flags);
}

// ---- Construction ------------------------------------------------------------------------------

CGasAdsAnalysisCondEditor::CGasAdsAnalysisCondEditor(unsigned int templateId, CGasAdsAnalysisCond& record,
                                                     CVXViewFrame* frame, SNoFields)
    : CVXIEditor(templateId, frame, &record, record.GetHub(), record.GetFileSpec()),
      m_record(record),
      m_pages(std::make_unique<CAnalysisCondPages>(*this, record))
{
    const CSubsetOptions& flags = record.GetFlags();
    // Chosen once and kept, because CloseOrRevert finds an open page by the number it was opened
    // with. With the flag set they are 5186 and 5200, otherwise 5031 and 5210.
    m_pressureOptionsTemplate = flags.GetFlag(kFlagLowPressureDose) ? 5186 : 5031;
    m_dosingTemplate = flags.GetFlag(kFlagLowPressureDose) ? 5200 : 5210;
}

// The constructor taking SNoFields makes no fields; they are added here. StartUp comes last
// because it enables and greys fields that must already exist.
CGasAdsAnalysisCondEditor::CGasAdsAnalysisCondEditor(unsigned int templateId, CGasAdsAnalysisCond& record,
                                                     CVXViewFrame* frame)
    : CGasAdsAnalysisCondEditor(templateId, record, frame, SNoFields{})
{
    BuildFields();
    InitFields();
    StartUp();
}

CGasAdsAnalysisCondEditor::~CGasAdsAnalysisCondEditor() = default;

bool CGasAdsAnalysisCondEditor::HasControl(int controlId) const
{
    const res::DialogTemplate* form = res::FindDialog(static_cast<unsigned int>(GetTemplateId()));
    return form != nullptr && form->FindControl(controlId) != nullptr;
}

template <class Field>
Field* CGasAdsAnalysisCondEditor::AddRegistered(Field* field, std::uint16_t mask)
{
    Field* added = AddField(std::unique_ptr<Field>(field));
    // A mask of 0 adds the field without enrolling it for lock notices, as AddAdsorptiveFields
    // does for its button.
    if (added && mask != 0)
        AddNotifiedField(added, mask);
    return added;
}

CVXField* CGasAdsAnalysisCondEditor::AddButton(int controlId, void (CGasAdsAnalysisCondEditor::*page)(),
                                               std::uint16_t mask)
{
    // The button reaches its page through the virtual operation, so a derived form's page
    // opens instead.
    class CPageButton : public CVXButtonField {
    public:
        CPageButton(int id, CGasAdsAnalysisCondEditor* form, void (CGasAdsAnalysisCondEditor::*page)())
            : CVXButtonField(id), m_form(form), m_page(page)
        {
        }
        void OnClicked() override
        {
            CVXButtonField::OnClicked();
            (m_form->*m_page)();
        }

    private:
        CGasAdsAnalysisCondEditor* m_form;
        void (CGasAdsAnalysisCondEditor::*m_page)();
    };
    return AddRegistered(new CPageButton(controlId, this, page), mask);
}

void CGasAdsAnalysisCondEditor::AddFileCombo(int controlId)
{
    // Kept before the combo is bound to Description, since a choice overwrites the name there and
    // OnFileSelected needs the old one.
    m_heldDescription = m_record.Description;
    CFileSubsystem* files = GetFileSubsystem();
    // Without a file subsystem the combo still gets a selector, the empty one, so the field can be
    // made.
    CFileSelectorInfo& category =
        files ? files->GetCategorySelectorInfo(kConditionLibraryCategory) : GetEmptySelectorInfo();
    m_fileCombo = AddRegistered(
        new CFileSelectComboField(controlId, category, &m_record.Description, CStr(u"*.ANC"), true, CStr()),
        kFileMask);
    if (m_fileCombo) {
        SetCurrentField(m_fileCombo);
        // The choice marks the form changed only once it stands (TakeChosenConditionsFile): a
        // file refused over the user's points leaves the form as it was.
        m_fileCombo->DisableModifiedNotify();
        m_fileCombo->AddSelChangeHandler(this, &CGasAdsAnalysisCondEditor::OnFileSelected,
                                         static_cast<std::uint32_t>(controlId));
    }
}

void CGasAdsAnalysisCondEditor::AddAdsorptiveFields()
{
    m_adsorptiveCombo = AddRegistered(new CLocalAdsorptiveCombo(kAdsorptiveCombo, &m_record.AnalysisAdsorptive),
                                      kDataMask);
    if (auto* button = AddRegistered(new CVXButtonField(kAdsorptiveButton), 0))
        button->AddClickHandler(this, &CGasAdsAnalysisCondEditor::OnAdsorptiveButton, kAdsorptiveButton);
}

void CGasAdsAnalysisCondEditor::BuildFields()
{
    // The switches and the collection group are made only where the template has them.
    // m_collection stays null otherwise, so each later use of it is tested first.
    if (HasControl(kPressureTableCollection)) {
        m_collection = AddRegistered(
            new CVXRadioField(kPressureTableCollection, kDosingCollection, &m_record.IsoCollectType), kDataMask);
        if (m_collection)
            m_collection->AddClickHandler(this, &CGasAdsAnalysisCondEditor::OnCollectionTypeChanged,
                                          kPressureTableCollection);
    }
    if (HasControl(kAbsoluteSwitch)) {
        m_absolute = AddRegistered(new CVXCheckField(kAbsoluteSwitch, &m_record.AbsolutePressure), kDataMask);
        if (m_absolute)
            m_absolute->AddClickHandler(this, &CGasAdsAnalysisCondEditor::OnAbsoluteClicked, kAbsoluteSwitch);
    }
    if (HasControl(kModelSwitch))
        m_model = AddRegistered(new CVXCheckField(kModelSwitch, &m_record.ModelOptionFlag), kDataMask);
    CVXField* table = AddButton(kPressureTableButton, &CGasAdsAnalysisCondEditor::OpenPressureTablePage, kButtonMask);
    CVXField* options =
        AddButton(kPressureOptionsButton, &CGasAdsAnalysisCondEditor::OpenPressureOptionsPage, kButtonMask);
    CVXField* dosing = nullptr;
    // A form without the collection group has no other type to switch to, so it gets no dosing
    // button.
    if (m_collection)
        dosing = AddButton(kDosingButton, &CGasAdsAnalysisCondEditor::OpenDosingPage, kButtonMask);
    AddButton(kPreparationButton, &CGasAdsAnalysisCondEditor::OpenPreparationPage, kButtonMask);
    AddButton(kFreeSpaceButton, &CGasAdsAnalysisCondEditor::OpenFreeSpacePage, kButtonMask);
    AddButton(kPoAndTButton, &CGasAdsAnalysisCondEditor::OpenPoAndTPage, kButtonMask);
    AddButton(kEquilibrationButton, &CGasAdsAnalysisCondEditor::OpenEquilibrationPage, kButtonMask);
    if (HasControl(kBackfillButton))
        AddButton(kBackfillButton, &CGasAdsAnalysisCondEditor::OpenBackfillPage, kButtonMask);
    AddFileCombo(kFileCombo);
    AddAdsorptiveFields();
    if (m_collection) {
        // The table and options pages belong to one collection type and the dosing page to the
        // other, so selecting either type greys the buttons of the other.
        m_collection->DisableWhenSelected(table, kDosingCollection);
        m_collection->DisableWhenSelected(options, kDosingCollection);
        m_collection->DisableWhenSelected(dosing, kPressureTableCollection);
    }
}

void CGasAdsAnalysisCondEditor::StartUp()
{
    CodeRequest request(0, CodeRequest::kAskLockMask);
    const int answer = RequestHolders(request);
    // An answer of 0 leaves the mask at 0 and notifies no field; 1 and 2 both pass the mask on and
    // differ only in the flag given to NotifySubEditors.
    const std::uint16_t code = answer != 0 ? request.GetMask() : 0;
    UpdatePoButtonCaption();
    if (answer == 1)
        NotifySubEditors(code, false);
    else if (answer == 2)
        NotifySubEditors(code, true);
    // Notifying the fields may have freed buttons of the collection type that is not in use, so
    // they are greyed again here. Under kFrozenLock the buttons are left as the notice set them.
    if (m_collection && code != kFrozenLock) {
        if (m_record.IsoCollectType == CGasAdsAnalysisCond::EIsoCollectType::PressureTable)
            EnableFieldById(kDosingButton, false);
        else
            for (int id : {kPressureTableButton, kPressureOptionsButton})
                EnableFieldById(id, false);
    }
    // Both texts must appear in the description of a frozen record. Such a form has its file
    // choice greyed while the analysis gas combo is enabled. This overrides the lock notice above
    // and so has to follow it.
    if (code == kFrozenLock && Contains(m_record.Description, CStr(kLibraryMark)) &&
        Contains(m_record.Description, CStr(u"NIST"))) {
        if (m_fileCombo)
            m_fileCombo->Enable(false);
        if (m_adsorptiveCombo)
            m_adsorptiveCombo->Enable(true);
    }
    // Last in StartUp, after each step that can enable or grey the combo; the remembered state is
    // handed on when the analysis gas button is pressed.
    RememberAdsorptiveComboState();
}

void CGasAdsAnalysisCondEditor::RememberAdsorptiveComboState()
{
    m_adsorptiveComboWasEnabled = m_adsorptiveCombo && m_adsorptiveCombo->IsEnabled();
}

// ---- Units -------------------------------------------------------------------------------------

void CGasAdsAnalysisCondEditor::UpdatePoButtonCaption()
{
    // Builds the caption from the format text and the current unit label, so it has to be run
    // again when the unit changes. Forms without the button are skipped.
    if (CVXField* button = FindField(kPoAndTButton))
        button->SetText(CStr(LoadFormat(kPoButtonCaption) %
                             GetBaseUnits().GetLabel(CUnitsTypeList(GasPo_T::Instance()), true)));
}

void CGasAdsAnalysisCondEditor::OnUnitChanged(const CUnitsType& type, std::uint16_t)
{
    if (type == GasPressureSym_T::Instance())
        UpdatePoButtonCaption();
}

// ---- Pages -------------------------------------------------------------------------------------

void CGasAdsAnalysisCondEditor::OpenPreparationPage()
{
    m_pages->OpenPreparation(CGasAdsAnalysisPrepEditor::TemplateFor(m_record.GetFlags()));
}

void CGasAdsAnalysisCondEditor::OpenFreeSpacePage()
{
    m_pages->OpenFreeSpace(CGasAdsFreespaceEditor::TemplateFor(m_record.GetFlags()));
}

void CGasAdsAnalysisCondEditor::OpenEquilibrationPage()
{
    m_pages->OpenEquilibration(EquilibrationTemplate(m_record.GetFlags()));
}

void CGasAdsAnalysisCondEditor::OpenBackfillPage()
{
    // With the flag set this is layout 5580, where the gas is an adsorptive file; otherwise it is
    // 5215, where the gas is a name.
    m_pages->OpenBackfill(m_record.GetFlags().GetFlag(CGasAdsAnalysisBackf::kFlagBackfillAdsorptive)
                              ? CGasAdsAnalysisBackfEditor::kAdsorptiveTemplate
                              : CGasAdsAnalysisBackfEditor::kTemplate);
}

void CGasAdsAnalysisCondEditor::OpenPressureOptionsPage()
{
    m_pages->OpenPressureOptions(m_pressureOptionsTemplate, false);
}

void CGasAdsAnalysisCondEditor::OpenPressureTablePage()
{
    m_pages->OpenPressureTable(kPressureTableTemplate);
}

void CGasAdsAnalysisCondEditor::OpenDosingPage()
{
    m_pages->OpenDosing(m_dosingTemplate);
}

void CGasAdsAnalysisCondEditor::OpenPoAndTPage()
{
    // A record that refuses the p° and temperature editor leaves the button without effect: no
    // page is opened.
    if (!m_record.IsPoAndTEditorRefused())
        m_pages->OpenPoAndT(PoAndTTemplate(m_record.GetFlags()), false);
}

// ---- Collection type and absolute pressure -----------------------------------------------------

void CGasAdsAnalysisCondEditor::CloseOrRevert(std::initializer_list<unsigned int> templates,
                                              std::uint16_t returnValue)
{
    CContainer* container = GetContainer();
    if (!container)
        return;
    // Gathers the open pages before closing any, so that one question covers them all and Cancel
    // leaves them all open. With none open there is nothing to ask and the new type stands.
    // returnValue is the collection type that Cancel restores.
    std::vector<CContainer*> open;
    for (unsigned int t : templates) {
        const int index = container->FindChild(static_cast<int>(t));
        if (index >= 0 && container->GetChild(index))
            open.push_back(container->GetChild(index));
    }
    if (open.empty())
        return;
    bool modified = false;
    for (CContainer* page : open)
        modified = modified || page->IsModified();
    bool revert = false;
    // Unchanged pages close without a question. For changed ones, Yes closes them with their edits
    // kept, and No undoes the edits first.
    if (modified) {
        CLogMessage question;
        question.AskYesNoCancel(kSwitchQuestion);
        if (question.IsCancel()) {
            // The radio group has already written the new type, so Cancel puts the old one in the
            // record, shows it and then sets the page buttons to match.
            m_record.IsoCollectType = static_cast<CGasAdsAnalysisCond::EIsoCollectType>(returnValue);
            if (m_collection) {
                m_collection->Load();
                m_collection->UpdateDependents();
            }
            return;
        }
        revert = question.IsNo();
    }
    for (CContainer* page : open) {
        // Reverting has to happen while the page's editors still exist, before DestroyFrame. The
        // changed mark is cleared in either case, since the user has already decided.
        if (revert)
            for (Editor* editor : page->GetEditors())
                editor->RevertChanges();
        page->SetModified(false);
        page->DestroyFrame();
    }
}

int CGasAdsAnalysisCondEditor::OnCollectionTypeChanged(zEvent*)
{
    // The record already holds the new type. Going from 0 to 1 closes the table and options pages,
    // with 0 to return to on Cancel; going to 0 closes the dosing page, with 1 to return to.
    const auto value = static_cast<std::uint16_t>(m_record.IsoCollectType);
    if (value == 1)
        CloseOrRevert({m_pressureOptionsTemplate, kPressureTableTemplate}, 0);
    else if (value == 0)
        CloseOrRevert({m_dosingTemplate}, 1);
    return 1;
}

int CGasAdsAnalysisCondEditor::OnAbsoluteClicked(zEvent*)
{
    const bool absolute = m_record.AbsolutePressure != 0;
    // Ticked, the block takes the entered p° and temperature, the one option the p° page then
    // offers (a temperature calculated from p° would be greyed there while the run used it),
    // and remembers its options; unticked, it takes them back (unless another option was chosen
    // meanwhile). The open pages then show the block.
    m_record.PoAndT.ForceEnteredPair(absolute);
    m_pages->SetAbsolute(absolute, true);
    return 1;
}

// ---- Library file and analysis gas -------------------------------------------------------------

int CGasAdsAnalysisCondEditor::OnFileSelected(zEvent*)
{
    // The combo has already written the chosen name into the record; m_heldDescription carries the
    // earlier one for the case that the choice is not kept.
    TakeChosenConditionsFile(*this, m_fileCombo, m_record, m_heldDescription);
    return 1;
}

CWnd* CGasAdsAnalysisCondEditor::GetAdsorptiveEditor() const
{
    return m_pages->GetAnalysisGasEditor();
}

int CGasAdsAnalysisCondEditor::OnAdsorptiveButton(zEvent*)
{
    // Passes the combo's state as last remembered, not its state at the moment of the click.
    m_pages->OpenAnalysisGas(m_adsorptiveCombo, m_adsorptiveComboWasEnabled);
    return 1;
}

// ---- Lock changes ------------------------------------------------------------------------------

void CGasAdsAnalysisCondEditor::OnItemChanged(const SHubCode& code, CBaseRequest* argument)
{
    CodeRequest* change = CodeRequest::Of(argument, CodeRequest::kLockMaskChanged);
    // Other requests, and lock notices about another item, go to the base unchanged.
    if (!change || !(code == GetCode())) {
        CVXIEditor::OnItemChanged(code, argument);
        return;
    }
    // Editing in an open pressure table is stopped before the base handles the new lock; the
    // pointer is null when that page is not open.
    if (CGasAdsPressTableEditor* table = m_pages->GetPressureTable())
        table->EnableEditing(false);
    m_pages->CloseTrackedLater();
    CVXIEditor::OnItemChanged(code, argument);
    // The base has handled the new lock by now. Under any mask but kFrozenLock the collection
    // group is enabled again, whatever the base did to it.
    if (change->GetMask() == kFrozenLock) {
        CAnalysisCondPages::FreezeToEntered(m_record);
    } else if (m_collection) {
        m_collection->Enable(true);
    }
}

void CGasAdsAnalysisCondEditor::LoadFields()
{
    CVXIEditor::LoadFields();
    // The conditions' name as the form shows it: a file choice that is not kept puts it back.
    m_heldDescription = m_record.Description;
}
