/*
 * Runs the analysis conditions form that has the pressure table on it and opens the other option
 * blocks as pages through CAnalysisCondPages. The constructor adds the fields, initialises them,
 * hides the buttons whose flags are clear, and then asks for the sample's lock. The document's
 * flags decide both the buttons offered and the template each page opens on. Later clicks, unit
 * changes and lock changes act on the same record, and the pages are told or closed so that they
 * follow it.
 */
#include "conditions/gui/PTAnalysisCondEditor.h"

#include <memory>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/gui/AnalysisCondPages.h"
#include "conditions/gui/ConditionPageConstants.h"
#include "conditions/gui/ConditionsFileLoad.h"
#include "conditions/gui/GasAdsAnalysisBackfEditor.h"
#include "conditions/gui/GasAdsAnalysisCondEditor.h"
#include "conditions/gui/GasAdsAnalysisPrepEditor.h"
#include "conditions/gui/GasAdsFreespaceEditor.h"
#include "conditions/gui/PoAndTEditor.h"
#include "conditions/pot/PoAndTDC.h"
#include "conditions/pot/PoEditorChoices.h"
#include "conditions/tables/PressureTable.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "isotherm/gui/AdsorptiveCombos.h"
#include "platform/gui/Wnd.h"
#include "resources/ResourceModule.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/hub/CodeRequest.h"
#include "storage/options/SubsetOptions.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXStaticField.h"

namespace {
constexpr std::int32_t kFlagBackfillPage = 1027;
constexpr std::int32_t kFlagDosing = 1041;
constexpr std::int32_t kFlagSeparatePo = 1044;
constexpr std::int32_t kFlagHighPressure = 1047;
constexpr std::int32_t kFlagBackfillAdsorptive = 1048;
constexpr std::int32_t kFlagOptionsButton = 7177;
constexpr std::int32_t kFlagHighPressureDosing = 7180;
constexpr unsigned int kPressureLabelFormat = 8171;
}  // namespace

unsigned int CPTAnalysisCondEditor::PoAndTTemplate(const CSubsetOptions& flags)
{
    return po_editor::PoEditorTemplateId(flags);
}

// Picks the template and, through dosing, the kind of page. kFlagHighPressure wins over both
// dosing flags and gives 5520. kFlagDosing alone gives 5186, the same number as with no flag set,
// so the caller must look at dosing to tell the two apart.
unsigned int CPTAnalysisCondEditor::OptionsTemplate(const CSubsetOptions& flags, bool& dosing)
{
    dosing = false;
    if (flags.GetFlag(kFlagHighPressure))
        return 5520;
    if (flags.GetFlag(kFlagDosing) || flags.GetFlag(kFlagHighPressureDosing)) {
        dosing = true;
        return flags.GetFlag(kFlagHighPressureDosing) ? 5031 : 5186;
    }
    return 5186;
}

CPTAnalysisCondEditor::CPTAnalysisCondEditor(unsigned int templateId, CGasAdsAnalysisCond& record,
                                             CVXViewFrame* frame)
    : CGasAdsPressTableEditor(templateId, frame, record.PressureTable, record.GetHub(), record.GetFileSpec(),
                              &record),
      m_record(record),
      m_pages(std::make_unique<CAnalysisCondPages>(*this, record))
{
    const CSubsetOptions& flags = record.GetFlags();
    // Without a file subsystem the combo is built on the empty selector info, so the form can
    // still open.
    CFileSubsystem* files = GetFileSubsystem();
    CFileSelectorInfo& category =
        files ? files->GetCategorySelectorInfo(kConditionLibraryCategory) : GetEmptySelectorInfo();
    // The second argument of AddRegistered is the mask the field is notified under: 3 for this
    // combo, 7 for the adsorptive combo and the switches, 0 for the buttons, which are not
    // registered for notification at all.
    m_fileCombo = AddRegistered(
        new CFileSelectComboField(kFileCombo, category, &m_record.Description, CStr(u"*.ANC"), true, CStr()), 3);
    if (m_fileCombo) {
        SetCurrentField(m_fileCombo);
        // The choice marks the form changed only once it stands (TakeChosenConditionsFile): a
        // file refused over the user's points leaves the form as it was.
        m_fileCombo->DisableModifiedNotify();
        m_fileCombo->AddSelChangeHandler(this, &CPTAnalysisCondEditor::OnFileSelected, kFileCombo);
    }
    m_adsorptiveCombo =
        AddRegistered(new CLocalAdsorptiveCombo(kAdsorptiveCombo, &m_record.AnalysisAdsorptive), 7);
    if (auto* button = AddRegistered(new CVXButtonField(kAdsorptiveButton), 0))
        button->AddClickHandler(this, &CPTAnalysisCondEditor::OnAdsorptiveButton, kAdsorptiveButton);
    // Not every template carries this control, the model switch or the equilibration button, so
    // each is added only where the form has it.
    if (Has(kStaticText))
        AddRegistered(new CVXStaticField(kStaticText), 7);
    if (auto* absolute = AddRegistered(new CVXCheckField(kAbsoluteSwitch, &m_record.AbsolutePressure), 7))
        absolute->AddClickHandler(this, &CPTAnalysisCondEditor::OnAbsoluteClicked, kAbsoluteSwitch);
    if (Has(kModelSwitch))
        AddRegistered(new CVXCheckField(kModelSwitch, &m_record.ModelOptionFlag), 7);
    AddButton(kPreparationButton, &CPTAnalysisCondEditor::OpenPreparationPage);
    AddButton(kFreeSpaceButton, &CPTAnalysisCondEditor::OpenFreeSpacePage);
    AddButton(kPoAndTButton, &CPTAnalysisCondEditor::OpenPoAndTPage);
    if (Has(kEquilibrationButton))
        AddButton(kEquilibrationButton, &CPTAnalysisCondEditor::OpenEquilibrationPage);
    if (flags.GetFlag(kFlagBackfillPage))
        AddButton(kBackfillButton, &CPTAnalysisCondEditor::OpenBackfillPage);
    if (flags.GetFlag(kFlagOptionsButton))
        AddButton(kOptionsButton, &CPTAnalysisCondEditor::OpenOptionsPage);
    // Comes after every field has been added and before the lock is applied below.
    InitFields();
    // The name to go back to if the first file choice is not kept.
    m_heldDescription = m_record.Description;
    // Buttons the model does not offer are not shown.
    if (!flags.GetFlag(kFlagBackfillPage))
        ShowField(kBackfillButton, false);
    if (!flags.GetFlag(kFlagOptionsButton))
        ShowField(kOptionsButton, false);
    // A button whose flag is clear was never added as a field above, so the template's control is
    // also hidden directly by its id.
    if (QWidget* control = GetDlgItem(kBackfillButton); control && !flags.GetFlag(kFlagBackfillPage))
        control->hide();
    if (QWidget* control = GetDlgItem(kOptionsButton); control && !flags.GetFlag(kFlagOptionsButton))
        control->hide();

    // Asks for the sample's lock; the answer comes back in the request's mask and counts only when
    // the request returns 1. The registered fields are notified with whatever mask came back,
    // while the table is closed to editing here for masks 1 and 2.
    CodeRequest request(0, CodeRequest::kAskLockMask);
    if (RequestHolders(request) == 1) {
        NotifySubEditors(request.GetMask(), false);
        if (request.GetMask() == 1 || request.GetMask() == 2)
            EnableEditing(false);
    }
    UpdatePoButtonCaption();
    // Taken after the lock has been applied, so it records the combo's state under that lock.
    // OnAdsorptiveButton hands it to the analysis gas page.
    m_adsorptiveComboWasEnabled = m_adsorptiveCombo && m_adsorptiveCombo->IsEnabled();
}

CPTAnalysisCondEditor::~CPTAnalysisCondEditor() = default;

bool CPTAnalysisCondEditor::Has(int controlId) const
{
    // Looks in the template resource, not among the created controls, so the answer does not
    // depend on which fields have been added. A template that cannot be found counts as having no
    // control.
    const res::DialogTemplate* form = res::FindDialog(static_cast<unsigned int>(GetTemplateId()));
    return form != nullptr && form->FindControl(controlId) != nullptr;
}

template <class Field>
Field* CPTAnalysisCondEditor::AddRegistered(Field* field, std::uint16_t mask)
{
    // Ownership passes to the form here, so callers keep only a plain pointer, which they check
    // for null before use.
    Field* added = AddField(std::unique_ptr<Field>(field));
    if (added && mask != 0)
        AddNotifiedField(added, mask);
    return added;
}

CVXField* CPTAnalysisCondEditor::AddButton(int controlId, void (CPTAnalysisCondEditor::*page)())
{
    // A button that calls one of the form's page methods when clicked. The Open methods are
    // virtual, and a call through a member pointer still dispatches virtually, so a derived form's
    // override is the one that runs.
    class CPageButton : public CVXButtonField {
    public:
        CPageButton(int id, CPTAnalysisCondEditor* form, void (CPTAnalysisCondEditor::*page)())
            : CVXButtonField(id), m_form(form), m_page(page)
        {
        }
        void OnClicked() override
        {
            // The base class handles the click first, then the page opens.
            CVXButtonField::OnClicked();
            (m_form->*m_page)();
        }

    private:
        CPTAnalysisCondEditor* m_form;
        void (CPTAnalysisCondEditor::*m_page)();
    };
    return AddRegistered(new CPageButton(controlId, this, page), 0);
}

void CPTAnalysisCondEditor::UpdatePoButtonCaption()
{
    // The caption contains the current unit label, so it is rebuilt at construction and again from
    // OnUnitChanged. A form without the button is left alone.
    if (CVXField* button = FindField(kPoAndTButton))
        button->SetText(CStr(LoadFormat(CGasAdsAnalysisCondEditor::kPoButtonCaption) %
                             GetBaseUnits().GetLabel(CUnitsTypeList(GasPo_T::Instance()), true)));
}

void CPTAnalysisCondEditor::OnUnitChanged(const CUnitsType& type, std::uint16_t)
{
    if (type == GasPressureSym_T::Instance())
        UpdatePoButtonCaption();
}

void CPTAnalysisCondEditor::OpenPreparationPage()
{
    m_pages->OpenPreparation(CGasAdsAnalysisPrepEditor::TemplateFor(m_record.GetFlags()));
}

void CPTAnalysisCondEditor::OpenFreeSpacePage()
{
    m_pages->OpenFreeSpace(CGasAdsFreespaceEditor::TemplateFor(m_record.GetFlags()));
}

void CPTAnalysisCondEditor::OpenEquilibrationPage()
{
    m_pages->OpenEquilibration(CGasAdsAnalysisCondEditor::EquilibrationTemplate(m_record.GetFlags()));
}

void CPTAnalysisCondEditor::OpenPoAndTPage()
{
    // The record can refuse the editor; the click then does nothing.
    if (m_record.IsPoAndTEditorRefused())
        return;
    const CSubsetOptions& flags = m_record.GetFlags();
    m_pages->OpenPoAndT(PoAndTTemplate(flags), flags.GetFlag(kFlagSeparatePo));
    // There may be no page after the call, and its form may lack the label, so both are checked.
    // The label is filled in here because its text needs the current pressure unit.
    if (CPoAndTEditor* page = m_pages->GetPoAndT())
        if (CVXField* label = page->FindField(kPressureLabel))
            label->SetText(CStr(LoadFormat(kPressureLabelFormat) %
                                GetBaseUnits().GetLabel(CUnitsTypeList(GasPo_T::Instance()), true) % "p" % "t"));
}

void CPTAnalysisCondEditor::OpenBackfillPage()
{
    m_pages->OpenBackfill(m_record.GetFlags().GetFlag(kFlagBackfillAdsorptive)
                              ? CGasAdsAnalysisBackfEditor::kAdsorptiveTemplate
                              : CGasAdsAnalysisBackfEditor::kTemplate);
}

void CPTAnalysisCondEditor::OpenOptionsPage()
{
    bool dosing = false;
    const unsigned int t = OptionsTemplate(m_record.GetFlags(), dosing);
    // The template number alone does not settle the page. With only kFlagDosing set, 5186 opens as
    // a dosing page; with none of the three flags set, 5186 opens as pressure options.
    if (dosing)
        m_pages->OpenDosing(t);
    else
        m_pages->OpenPressureOptions(t, true);
}

int CPTAnalysisCondEditor::OnAbsoluteClicked(zEvent*)
{
    // The switch is bound to this record field, so the new state is read from there and passed to
    // both the table on the form and the pages.
    const bool absolute = m_record.AbsolutePressure != 0;
    SetAbsoluteMode(absolute);
    m_pages->SetAbsolute(absolute, false);
    return 1;
}

int CPTAnalysisCondEditor::OnFileSelected(zEvent*)
{
    TakeChosenConditionsFile(*this, m_fileCombo, m_record, m_heldDescription);
    return 1;
}

int CPTAnalysisCondEditor::OnAdsorptiveButton(zEvent*)
{
    m_pages->OpenAnalysisGas(m_adsorptiveCombo, m_adsorptiveComboWasEnabled);
    return 1;
}

void CPTAnalysisCondEditor::OnItemChanged(const SHubCode& code, CBaseRequest* argument)
{
    // Only a lock change addressed to this form's own code is handled here; any other notice goes
    // straight to the base class.
    CodeRequest* change = CodeRequest::Of(argument, CodeRequest::kLockMaskChanged);
    if (!change || !(code == GetCode())) {
        CGasAdsPressTableEditor::OnItemChanged(code, argument);
        return;
    }
    // The pages are told to close before the record is frozen or editing is switched.
    m_pages->CloseTrackedLater();
    bool lock = false;
    // A frozen lock turns the record's conditions into entered ones and closes the table to
    // editing.
    if (change->GetMask() == kFrozenLock) {
        CAnalysisCondPages::FreezeToEntered(m_record);
        lock = true;
    }
    EnableEditing(!lock);
    // The base class still receives the lock change, after the table's editing state has been set.
    CGasAdsPressTableEditor::OnItemChanged(code, argument);
}

// Without the update of the held name, a file choice refused after a reload would put back the
// name from before it.
void CPTAnalysisCondEditor::LoadFields()
{
    CGasAdsPressTableEditor::LoadFields();
    // The conditions' name as the form shows it: a file choice that is not kept puts it back.
    m_heldDescription = m_record.Description;
}
