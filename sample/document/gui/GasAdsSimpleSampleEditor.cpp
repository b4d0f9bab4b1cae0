/*
 * Builds the one-page form over a gas-adsorption sample. The constructor gives the fields
 * addresses inside the sample's own sections and adds a section's short editor only where the
 * sample has that section and the template has its control. A file choice goes to the sample
 * first; if it succeeds the window is refreshed and the document marked modified, and if it fails
 * the sample's last error is shown. New gas-library data are not loaded inside the hub's call but
 * from a message posted to a small helper window. OpenGasAdsSimpleEditor chooses class and
 * template from the sample's dynamic type.
 */
#include "sample/document/gui/GasAdsSimpleSampleEditor.h"

#include "sample/base/SectionEditorMakers.h"
#include "storage/gui/container/Container.h"

#include <QWidget>
#include <functional>
#include <memory>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/gui/AnlCondNoviceSubEditor.h"
#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "isotherm/gui/NoviceAdsDataSubEditor.h"
#include "platform/Messages.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/WindowText.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/GasAdsDefaultSample.h"
#include "sample/document/GasAdsMethod.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/gui/GasAdsSampleInfoTab.h"
#include "sample/idcontrol/NewSampleIDControl.h"
#include "sample/idcontrol/gui/SampleIdFields.h"
#include "sample/info/EnteredPointsGuard.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/info/gui/MassFieldsSubEditor.h"
#include "sample/info/gui/SmpInfoEditorBase.h"
#include "sample/info/gui/TemplateControls.h"
#include "sample/log/SampleLog.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/reportopt/gui/GasAdsReportOptEditor.h"
#include "sample/tube/SampleTube.h"
#include "storage/gui/VXDirSelectEditField.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/hub/CodeRequest.h"
#include "storage/hub/Hub.h"
#include "storage/options/SubsetOptions.h"
#include "storage/selection/FileSelectType.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/frames/VXFormView.h"

namespace {

constexpr std::uint16_t kDefaultMethodId = 338;
// Length given to each description line's edit field, by line index: 51 for kLine1Field, 41 for
// kLine2Field.
constexpr int kLineLength[2] = {51, 41};
constexpr std::uint16_t kLoadButtonMask = 7;
constexpr std::int32_t kOpenExistingKind = 3;
constexpr unsigned kOpenTitle = 1613;
constexpr unsigned kAcceptButton = 2429;
constexpr std::int32_t kSampleDirectoryCategory = 7;
constexpr std::int32_t kCodeMode = 1;

}  // namespace

// Receives the registered message on the editor's window.
class CGasAdsSimpleSampleEditor::CMessageWindow : public CWnd {
public:
    // The editor owns this window in m_messageWindow and destroys it with its other members, so
    // the reference holds for the window's whole life.
    CMessageWindow(CGasAdsSimpleSampleEditor& editor) : CWnd(&editor), m_editor(editor) {}
    LRESULT OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The message number is known only at run time, so it is compared here; other messages go
        // on to CWnd.
        if (message == GasLibraryMessage())
            return m_editor.OnGasLibraryChanged(static_cast<std::uintptr_t>(wParam));
        return CWnd::OnWindowMessage(message, wParam, lParam);
    }

private:
    CGasAdsSimpleSampleEditor& m_editor;
};

unsigned CGasAdsSimpleSampleEditor::GasLibraryMessage()
{
    // Registered on the first call and then kept, so OnItemChanged, which posts the message, and
    // CMessageWindow, which receives it, work with the same number.
    static const unsigned message = platform::RegisterWindowMessage(std::string_view("ORXM_ACONDGASLIB_NEW_DATA"));
    return message;
}

// The sample must outlive the editor: m_sample is a reference, and fields are given addresses
// inside the sample's information section. Fields and sub-editors come first, then their
// initialisation, and last the link to the hub.
CGasAdsSimpleSampleEditor::CGasAdsSimpleSampleEditor(unsigned int templateId, CGasAdsSample& sample,
                                                     CVXViewFrame* frame)
    : CVXIEditor(templateId, frame, &sample, sample.GetHub(), sample.GetFileSpec()),
      m_sample(sample)
{
    CGasAdsSmpInfo* info = m_sample.GetSmpInfo();
    if (info) {
        const int fields[2] = {kLine1Field, kLine2Field};
        for (int line = 0; line < 2; ++line)
            if (ViewTemplateHasControl(this, fields[line]))
                AddField(std::make_unique<CVXTextEditField>(fields[line], &info->m_description[line],
                                                            kLineLength[line]));
        auto* mass = new CMassFieldsSubEditor(this, &info->m_mass);
        mass->SetEnteredPointsGuard(info->GetEnteredPointsGuard());
        if (ViewTemplateHasControl(this, kMethodCombo)) {
            // m_methodCombo stays null when the sample has no information section or the template
            // lacks the combo, which is why OnTemplateFileChosen tests it before use.
            m_methodCombo = AddField(std::make_unique<CMethodCombo>(kMethodCombo, &info->m_methodName,
                                                                    kDefaultMethodId, m_sample.GetTitleAttribute()));
            if (m_methodCombo) {
                m_methodCombo->AddSelChangeHandler(this, &CGasAdsSimpleSampleEditor::OnTemplateFileChosen,
                                                   kMethodCombo);
                // A method replaces the conditions the sample's points are reduced with: as on
                // the Sample Information form, the sample's state greys it (data entered by
                // hand, measured or being measured), where the sample would refuse it.
                AddNotifiedField(m_methodCombo, SmpInfoEditorBase::kMethodUpdateMask);
            }
        }
    }

    CSampleTube* tube = m_sample.GetSampleTube();
    // The tube's short form needs three things together: the section, the file's option and the
    // combo on the template. If one fails, for instance a tube whose file has option 1036 off, the
    // combo and its label are both hidden.
    if (tube && m_sample.GetFlags().GetFlag(kTubeOption) && ViewTemplateHasControl(this, kTubeCombo)) {
        tube->CreateNoviceEditor(this, kTubeCombo, kTubeLabel);
    } else {
        // GetDlgItem gives null for a control the template does not have, so the same loop serves
        // templates without the tube controls.
        for (int id : {kTubeCombo, kTubeLabel})
            if (QWidget* control = GetDlgItem(id))
                control->hide();
    }
    CFileSubsystem* files = GetFileSubsystem();
    CDegasCond* degas = m_sample.GetDegasCond();
    // The degas switch is read from the file subsystem, so without a subsystem the degas controls
    // are hidden just as if the switch were off.
    if (degas && files && files->GetShowDegasConditions() && ViewTemplateHasControl(this, kDegasCombo)) {
        degas->CreateNoviceEditor(this, kDegasCombo, kDegasLabel);
    } else {
        for (int id : {kDegasCombo, kDegasLabel})
            if (QWidget* control = GetDlgItem(id))
                control->hide();
    }
    // From here on there is no hiding branch: when the analysis, adsorptive or report section is
    // null, its control simply gets no editor.
    if (CGasAdsAnalysisCond* analysis = m_sample.GetAnalysisCond(); analysis && ViewTemplateHasControl(this, kAnalysisCombo))
        CreateAnlCondNoviceSubEditor(*analysis, this, kAnalysisCombo);
    if (CAnalysisCondAdsorptiveData* adsorptive = m_sample.GetAnalysisAdsorptive();
        adsorptive && ViewTemplateHasControl(this, kAdsorptiveCombo)) {
        // Another adsorptive file replaces every value the sample's points are reduced with:
        // over points the user imported or typed it stands only once she agrees.
        if (CNoviceAdsDataSubEditor* combo = NewNoviceAdsDataSubEditor(*adsorptive, this, kAdsorptiveCombo))
            combo->SetChangeCheck([adsorptive](const std::function<void()>& restore) {
                // The guard is fetched at each change rather than once when the form opens, so the
                // decision rests on the points as they are then. The captured pointer is the
                // sample's section, not a copy.
                return KeepEnteredPointsOrApply(adsorptive->GetEnteredPointsGuard(), restore);
            });
    }
    if (CGasAdsReportOpt* reports = m_sample.GetReportOptions(); reports && ViewTemplateHasControl(this, kReportsCombo))
        CreateNoviceReportsEditor(this, *reports, kReportsCombo);
    // Each file combo's sub-editor makes its combo current, which would open the form with the
    // keyboard on the last of them: the form opens on its first field.
    SetCurrentField(nullptr);

    if (ViewTemplateHasControl(this, kViewLogButton))
        if (auto* button = AddField(std::make_unique<CVXButtonField>(kViewLogButton)))
            button->AddClickHandler(this, &CGasAdsSimpleSampleEditor::OnViewLog, kViewLogButton);
    if (ViewTemplateHasControl(this, kLoadFromSampleButton))
        if (auto* button = AddField(std::make_unique<CVXButtonField>(kLoadFromSampleButton))) {
            button->AddClickHandler(this, &CGasAdsSimpleSampleEditor::OnLoadFromSample, kLoadFromSampleButton);
            // Registered for notifications as the method combo is, but with a mask of its own.
            AddNotifiedField(button, kLoadButtonMask);
        }

    // Covers only the fields added so far. The derived constructors add theirs after this one has
    // returned, so each calls InitFields again.
    InitFields();
    SetLinePrompts();
    RequestLockMask();
    // Gives the reason once for the state the form opens in; later changes reach m_methodReason
    // through OnItemChanged.
    ExplainMethodCombo();
    if (Hub* hub = m_sample.GetHub(); hub && m_sample.GetAnalysisCond()) {
        m_analysisItem = std::make_unique<NotifyVXI<CGasAdsSimpleSampleEditor>>(*this, hub);
        // The code is asked for with the analysis section's block id and the document's full path,
        // which tie it to this section of this file. Without a hub or analysis conditions,
        // m_analysisItem stays null and the destructor has nothing to release.
        m_analysisCode = hub->AcquireCode(m_analysisItem.get(), m_sample.GetAnalysisCond()->GetBlockId(),
                                          m_sample.GetFileSpec().GetFullPath(), kCodeMode);
    }
    m_messageWindow = std::make_unique<CMessageWindow>(*this);
}

CGasAdsSimpleSampleEditor::~CGasAdsSimpleSampleEditor()
{
    // The code is given back while the item that holds it still exists, since members are
    // destroyed only after this body. The hub is taken from the item, which was registered with
    // it, and tested for null.
    if (m_analysisItem && m_analysisItem->GetHub() && !m_analysisCode.IsNull())
        m_analysisItem->GetHub()->Release(m_analysisItem.get(), m_analysisCode);
}

// Shows the sample's own prompts beside the two description lines. No field is made for these
// labels, so reloading the fields does not update them, and this has to be called whenever the
// prompts may have changed.
void CGasAdsSimpleSampleEditor::SetLinePrompts()
{
    CGasAdsSmpInfo* info = m_sample.GetSmpInfo();
    if (!info)
        return;
    const int labels[2] = {kLine1Label, kLine2Label};
    for (int line = 0; line < 2; ++line)
        if (QWidget* label = GetDlgItem(labels[line]))
            platform::SetWindowText(label, ToQString(info->GetPrompt(line + 1)));
}

void CGasAdsSimpleSampleEditor::RefreshWindow()
{
    // Loading conditions or a method changes sections that other editors in the window may be
    // showing, so a container frame is refreshed as a whole. With another frame, or none, only
    // this form's fields are reloaded.
    if (auto* window = dynamic_cast<CContainer*>(GetFrame()))
        window->RefreshAll();
    else
        LoadFields();
}

int CGasAdsSimpleSampleEditor::OnViewLog(zEvent*)
{
    // The document counts as modified only if the log reports that a comment was added; without a
    // log, or on a false result, it stays as it was.
    if (m_sample.GetSampleLog() && m_sample.GetSampleLog()->AddComment(nullptr))
        SetModified(true);
    return 0;
}

bool CGasAdsSimpleSampleEditor::LoadConditionsFromFile(const CFileSpec& file)
{
    // On failure the method returns before the refresh and the modified mark, after showing the
    // sample's last error together with the file it concerns.
    if (!m_sample.LoadConditionsFrom(file, false)) {
        CLogMessage().FileError(m_sample.GetLastError(), file);
        return false;
    }
    RefreshWindow();
    SetModified(true);
    return true;
}

int CGasAdsSimpleSampleEditor::OnLoadFromSample(zEvent*)
{
    CFileSubsystem* files = GetFileSubsystem();
    SFileSelectType type;
    // Fills type for its kind first; the calls that follow then set this selector's own title,
    // button text and rules, so they have to stay after it.
    GetFileSelectType(type, kOpenExistingKind);
    type.LoadTitle(kOpenTitle);
    type.LoadButtonText(kAcceptButton);
    type.SetMultiSelect(0);
    type.SetMustExist(1);
    // Without a file subsystem there is no directory information to pass, and the selector gets
    // null in its place.
    CFileSelector selector(type, CStr(u"*.SMP"), files ? &files->GetSelectorInfo(kSampleDirectoryCategory) : nullptr,
                           0, CStr(), this);
    selector.SetTypeFilters({1, 2}, CStr());
    // An accepted selector with an empty selection is treated like a cancel. The handler returns 1
    // in every case, because LoadConditionsFromFile has already shown any error.
    if (selector.OnOK() && !selector.GetFirstSelection().IsEmpty())
        LoadConditionsFromFile(CFileSpec(selector.GetFirstSelection()));
    return 1;
}

// Applies the file chosen in the method combo to the whole sample, not just to the method name the
// combo is bound to. With no selected file the sample is left alone.
int CGasAdsSimpleSampleEditor::OnTemplateFileChosen(zEvent*)
{
    CFileSpec file;
    if (!m_methodCombo || !m_methodCombo->GetSelectedFile(file))
        return 1;
    if (m_sample.InitFromTemplate(file, false)) {
        RefreshWindow();
        // The chosen file may bring other prompts, and RefreshWindow may do no more than reload
        // fields, so the labels are set separately.
        SetLinePrompts();
        SetModified(true);
    } else {
        CLogMessage().FileError(m_sample.GetLastError(), file);
    }
    return 1;
}

int CGasAdsSimpleSampleEditor::OnGasLibraryChanged(std::uintptr_t editor)
{
    // The number is the address of the editor that posted the message. It is only compared, never
    // turned back into a pointer, and a message naming another editor returns 0 without a reload.
    if (editor != reinterpret_cast<std::uintptr_t>(this))
        return 0;
    LoadFields();
    return 1;
}

void CGasAdsSimpleSampleEditor::OnItemChanged(const SHubCode& code, CBaseRequest* argument)
{
    // The null test matters when no code was acquired: without it, a null incoming code could
    // equal the null m_analysisCode. A match ends here and is not passed to the base class.
    if (!m_analysisCode.IsNull() && code == m_analysisCode && argument &&
        argument->GetKind() == kGasLibraryChanged) {
        m_messageWindow->PostMessage(GasLibraryMessage(), reinterpret_cast<WPARAM>(this), 0);
        return;
    }
    CVXIEditor::OnItemChanged(code, argument);
    // The reason for a greyed method combo is worked out after the base class has handled the same
    // notification.
    m_methodReason.OnItemChanged(*this, m_methodCombo, code, argument);
}

void CGasAdsSimpleSampleEditor::ExplainMethodCombo()
{
    m_methodReason.ExplainNow(*this, m_methodCombo);
}

CGasAdsSimpleMethodEditor::CGasAdsSimpleMethodEditor(CGasAdsSample& method, CVXViewFrame* frame)
    : CGasAdsSimpleSampleEditor(kMethodTemplate, method, frame)
{
    NewSampleIDControl& naming = method.GetSampleIdSettings();
    CVXField* nextId = AddField(std::make_unique<CSampleSeqEditField>(kNextIdField, naming));
    auto* directoryCheck = AddField(std::make_unique<CVXCheckField>(kDirectoryCheck, &naming.m_directoryFlag));
    CVXField* directory = AddField(std::make_unique<CVXDirSelectEditField>(kDirectoryField, &naming.m_directory));
    auto* numberingCheck = AddField(std::make_unique<CVXCheckField>(kNumberingCheck, &naming.m_numberingFlag));
    AddField(std::make_unique<CFileNameTemplateEditField>(kFileNameField, naming));
    // AddField may return null, so links are made only between fields that exist. Box 2400 governs
    // the directory and also box 2403, which in turn governs the identifier.
    if (directoryCheck) {
        if (directory)
            directoryCheck->EnableWhenChecked(directory);
        if (numberingCheck)
            directoryCheck->EnableWhenChecked(numberingCheck);
    }
    // The identifier goes with the auto-number box, also when that box is switched off.
    if (numberingCheck && nextId)
        numberingCheck->EnableWhenChecked(nextId, true);
    InitFields();
}

// This form has neither the directory box nor the auto-number box, so the identifier is not tied
// to any switch here.
CGasAdsSimpleDefSampleEditor::CGasAdsSimpleDefSampleEditor(CGasAdsSample& sample, CVXViewFrame* frame)
    : CGasAdsSimpleSampleEditor(kDefaultSampleTemplate, sample, frame)
{
    NewSampleIDControl& naming = sample.GetSampleIdSettings();
    AddField(std::make_unique<CSampleSeqEditField>(kNextIdField, naming));
    AddField(std::make_unique<CFileNameTemplateEditField>(kFileNameField, naming));
    InitFields();
}

bool OpenGasAdsSimpleEditor(CGasAdsSample& sample, CVXViewFrame* window)
{
    const bool method = dynamic_cast<CGasAdsMethod*>(&sample) != nullptr;
    const bool defaultSample = dynamic_cast<CGasAdsDefaultSample*>(&sample) != nullptr;
    // Only a method insists on a window; a sample or default sample goes on with a null frame.
    if (method && !window)
        return false;
    // The method is tested first, then the default sample; what is neither gets the plain form. A
    // CGasAdsDefaultSample thus leads to 5366 and CGasAdsSimpleDefSampleEditor. The two derived
    // classes name their template themselves, so the constants here must stay the same as theirs.
    const unsigned templateId = method ? CGasAdsSimpleSampleEditor::kMethodTemplate
                                : defaultSample ? CGasAdsSimpleSampleEditor::kDefaultSampleTemplate
                                                : CGasAdsSimpleSampleEditor::kSampleTemplate;
    // Tested before the editor is built, since a constructor has no result with which to report a
    // missing template.
    if (!GetDialogTemplateSize(templateId).created)
        return false;
    if (method)
        new CGasAdsSimpleMethodEditor(sample, window);
    else if (defaultSample)
        new CGasAdsSimpleDefSampleEditor(sample, window);
    else
        new CGasAdsSimpleSampleEditor(templateId, sample, window);
    return true;
}

void InstallGasAdsSampleEditorMakers()
{
    // A reference to the shared makers, so the assignments below replace whatever was installed
    // for CGasAdsSample before.
    auto& makers = SectionEditorMakers<CGasAdsSample>();
    makers.inDocumentWindow = [](CGasAdsSample& sample, CContainer& window) {
        return OpenGasAdsSimpleEditor(sample, &window);
    };
    makers.inSectionLayout = [](CGasAdsSample& sample, CContainer& window) {
        return OpenGasAdsSampleInfoTab(sample, window);
    };
}
