/*
 * Builds the editors of a service-test document: the short form for the whole sample and the pages
 * for information, conditions and report options. Each editor's constructor adds its fields first,
 * then calls InitFields, and asks for the lock mask last. Load and save buttons describe their
 * file dialog in an SChoice and pass it to shared helpers, which choose the file, move the
 * section's values and report failures. A load fills the existing section object, so the views are
 * refreshed afterwards instead of being rebuilt. InstallScrDocumentEditors registers the functions
 * that create these editors in a document window.
 */
#include "service/gui/ScrSampleEditors.h"

#include <cerrno>
#include <initializer_list>
#include <optional>

#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "platform/gui/WindowText.h"
#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "sample/base/SectionEditorMakers.h"
#include "sample/log/SampleLog.h"
#include "scripts/editing/AnlScript.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrReportItemSelector.h"
#include "service/document/ScrReportOpt.h"
#include "service/document/ScrSample.h"
#include "service/document/ScrSampleInfo.h"
#include "service/document/ScrSegmentedSection.h"
#include "service/gui/ScrRptListSubEdit.h"
#include "service/gui/ServiceTestFileIds.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/hub/CodeRequest.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/dialogs/MessageFormDlg.h"
#include "ui/frames/VXFormView.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXTextEditField.h"

namespace {

constexpr unsigned kOpenTitle = 2080;
constexpr unsigned kLoadConditionsTitle = 2082;
constexpr unsigned kAddReportsTitle = 2083;
constexpr unsigned kLoadReportOptionsTitle = 2086;
constexpr unsigned kSaveSetupTitle = 2087;
constexpr unsigned kSaveConditionsTitle = 2088;
constexpr unsigned kSaveReportOptionsTitle = 2089;
constexpr unsigned kSaveButton = 2422;
constexpr unsigned kSelectButton = 2429;
constexpr unsigned kImportButton = 2431;
constexpr unsigned kNotSavedWarning = 2062;
constexpr unsigned kCannotOpenWarning = 2061;
// The file-type filters of the load buttons: the section's own files, then "*.SVT".
constexpr std::int32_t kServiceTestFileType = 15;
constexpr std::int32_t kConditionsFileType = 16;
constexpr std::int32_t kReportOptionsFileType = 17;
constexpr int kNameLength = 41;
// Compared with the whole lock mask, not tested as a single bit.
constexpr std::uint16_t kNoDataState = 8;

// Describes one run of the file selector. The pattern serves both as a filter and as the proposed
// file name; mustExist is true for loads and false for saves, which may name a new file. The two
// initializer lists do not own their elements, so an SChoice has to be built inside the call that
// uses it, as the callers here do, and must not be kept.
struct SChoice {
    std::int32_t selectorKind;
    unsigned title;
    unsigned button;
    CStr pattern;
    bool mustExist;
    std::initializer_list<std::int32_t> typeFilters;
    std::initializer_list<const char16_t*> categoryFilters;
};

// Without a file subsystem the empty selector info stands in, so callers get a valid reference in
// either case.
CFileSelectorInfo& ServiceTestFolder()
{
    CFileSubsystem* files = GetFileSubsystem();
    return files ? files->GetSelectorInfo(kScrServiceTestCategory) : GetEmptySelectorInfo();
}

// One file chosen in the service-test folder; none when cancelled.
std::optional<CFileSpec> ChooseFile(const SChoice& choice, CVXBaseView& view)
{
    SFileSelectType type;
    // Fills in the defaults of the selector kind. The setters below replace some of them and so
    // have to come after it.
    GetFileSelectType(type, choice.selectorKind);
    type.LoadTitle(choice.title);
    type.LoadButtonText(choice.button);
    type.SetSecondFilter(choice.pattern);
    type.SetMultiSelect(0);
    type.SetMustExist(choice.mustExist ? 1 : 0);
    CFileSelectorInfo& folder = ServiceTestFolder();
    // The proposal is the service-test folder with the wildcard as its file name, so the dialog
    // opens in that folder with the pattern filled in.
    CFileSpec proposal = folder.GetLocationSpec();
    proposal.SetFileName(choice.pattern);
    CFileSelector selector(type, proposal.GetFullPath(), &folder, 0, CStr(), view.GetWnd());
    for (std::int32_t id : choice.typeFilters)
        selector.AddTypeFilter(id);
    for (const char16_t* pattern : choice.categoryFilters)
        selector.AddCategoryFilter(CStr(pattern));
    // A refused dialog, a cancelled one and an empty selection all count as no choice. The last
    // test also protects front() below, which needs at least one entry.
    if (!selector.OnOK() || selector.IsCancelled() || selector.GetSelection().empty())
        return std::nullopt;
    return CFileSpec(selector.GetSelection().front());
}

const SInstrumentFileNames& NamesOf(CScrServiceTestKind kind)
{
    return GetInstrumentFileNames(NScrBlocks::KindNumber(kind));
}

// After a section took another file's values: every window of the document shows them.
void Refresh(CVXIEditor& view)
{
    // The cast gives null when the view has no frame or one of another class; then only this
    // view's own fields are loaded again.
    if (auto* window = dynamic_cast<CContainer*>(view.GetFrame()))
        window->RefreshAll();
    else
        view.LoadFields();
    // Set in both cases, since the values now differ from those the document had before.
    view.SetModified(true);
}

// Reports a failure itself, so callers only have to skip their refresh when it returns false.
bool LoadSection(CCoordSubset& section, const CFileSpec& file)
{
    if (section.Load(file, kScrReadOnlyMode))
        return true;
    CLogMessage().FileError(section.GetLastError(), file);
    return false;
}

// Load buttons: the section takes the chosen file's values, shown in every window.
void LoadChosenSection(CVXIEditor& view, CCoordSubset& section, const SChoice& choice)
{
    // A cancelled choice and a failed load both end here without a refresh or a modified mark.
    const std::optional<CFileSpec> file = ChooseFile(choice, view);
    if (file && LoadSection(section, *file))
        Refresh(view);
}

void SaveSection(CVXBaseView& view, CCoordSubset& section, const SChoice& choice)
{
    const std::optional<CFileSpec> file = ChooseFile(choice, view);
    if (!file)
        return;
    // A failed save warns and marks the view as modified, so the changes still count as unsaved. A
    // cancelled choice has already returned and does neither.
    if (!section.Save(*file)) {
        CLogMessage().Warning(kNotSavedWarning);
        view.SetModified(true);
    }
}

// A combo of the kind's files of one section in the service-test folder.
CFileSelectComboField* SectionCombo(int controlId, CStr* name, const char16_t* pattern)
{
    // The combo works on the string behind the name pointer, so that string has to live as long as
    // the combo.
    return new CFileSelectComboField(controlId, ServiceTestFolder(), name, CStr(pattern), true, CStr());
}

// Adds a push button whose click calls a method of the editor itself. A mask of 0, the default,
// leaves the button out of the notified fields, as for the save buttons; with another mask it is
// registered under those states. Gives null if the editor did not take the button.
template <class Editor>
CVXField* AddButtonTo(Editor& editor, int id, int (Editor::*handler)(zEvent*), std::uint16_t mask = 0)
{
    auto* button = editor.AddField(std::make_unique<CVXButtonField>(id));
    if (!button)
        return nullptr;
    button->AddClickHandler(&editor, handler, static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(id));
    if (mask != 0)
        editor.AddNotifiedField(button, mask);
    return button;
}

// Does for other fields what AddButtonTo does for buttons, and returns the field in its own type,
// or null if it was not added.
template <class Field>
Field* AddMasked(CVXIEditor& editor, std::unique_ptr<Field> field, std::uint16_t mask)
{
    Field* added = editor.AddField(std::move(field));
    if (added && mask != 0)
        editor.AddNotifiedField(added, mask);
    return added;
}

// An open service-test file whose script the script editor imports.
class CImportFile : public CScrImportFile {
public:
    // Owns the document, because GetScript hands out a reference into it. The script is valid only
    // while this object lives.
    explicit CImportFile(std::unique_ptr<CScrSample> document) : m_document(std::move(document)) {}
    // Does not test the conditions for null; OpenServiceTestFile makes sure they exist before it
    // creates this object.
    const CScrAnlScript& GetScript() const override { return m_document->GetAnalysisCond()->GetScript(); }

private:
    std::unique_ptr<CScrSample> m_document;
};

}  // namespace

// ---- Set-up copy and save ---------------------------------------------------------------------

bool CopyServiceTestSetup(CVXIEditor& view, CScrSample& sample)
{
    // False means either a cancelled choice, which stays silent, or a failed copy, which has been
    // reported. The view is refreshed only after a copy that worked.
    const std::optional<CFileSpec> file = ChooseFile(
        SChoice{3, kOpenTitle, kSelectButton, CStr(NamesOf(sample.GetKind()).GetSvtWildcard()), true, {}, {}}, view);
    if (!file)
        return false;
    if (!sample.CopySetupFrom(*file)) {
        CLogMessage().FileError(sample.GetLastError(), *file);
        return false;
    }
    Refresh(view);
    return true;
}

void SaveServiceTestSetup(CVXBaseView& view, CScrSample& sample)
{
    SaveSection(view, sample,
                SChoice{15, kSaveSetupTitle, kSaveButton, CStr(NamesOf(sample.GetKind()).GetSvtWildcard()), false, {}, {}});
}

// ---- The short forms ------------------------------------------------------------------------------

CScrSmpInfoSubEditor::CScrSmpInfoSubEditor(CVXBaseView* owner, CScrSampleInfo& info) : CSubEditor(owner), m_info(info)
{
    AddField(new CVXTextEditField(1012, &m_info.m_description[0], 51));
    AddField(new CVXTextEditField(1043, &m_info.m_description[1], 41));
    AddField(new CVXTextEditField(CScrSmpInfoEditor::kCodeField, &m_info.m_codeText, 3));
    // Shows the prompts and hides the spare controls at once, without waiting for the first load
    // of the owner.
    Reload();
}

void CScrSmpInfoSubEditor::Reload()
{
    if (!m_owner)
        return;
    // Each control is looked up on every call, and one the form does not have is skipped.
    for (int id : {1066, 1056})
        if (QWidget* control = m_owner->GetDlgItem(id))
            control->hide();
    if (QWidget* label = m_owner->GetDlgItem(1000))
        platform::SetWindowText(label, ToQString(m_info.GetPrompt(1)));
    if (QWidget* label = m_owner->GetDlgItem(1031))
        platform::SetWindowText(label, ToQString(m_info.GetPrompt(2)));
}

CScrSectionFileSubEditor::CScrSectionFileSubEditor(CVXBaseView* owner, CScrSegmentedSection& section, int comboId,
                                                   const char16_t* pattern)
    : CSubEditor(owner), m_section(section), m_name(section.GetName())
{
    // The combo is bound to m_name, a copy, and not to the section's own name. Picking a file thus
    // changes the section only through the load in OnFileChosen.
    auto* combo = SectionCombo(comboId, &m_name, pattern);
    // A combo the owner did not take is deleted here and m_combo stays unset, which is why Reload
    // and OnFileChosen test it.
    if (!AddField(combo)) {
        delete combo;
        return;
    }
    m_combo = combo;
    // Only a CVXIEditor keeps notified fields; under any other owner the combo works without them.
    if (auto* editor = dynamic_cast<CVXIEditor*>(owner))
        editor->AddNotifiedField(m_combo, kScrRunStates);
    m_combo->AddSelChangeHandler(this, &CScrSectionFileSubEditor::OnFileChosen, static_cast<std::uint32_t>(comboId));
}

void CScrSectionFileSubEditor::Reload()
{
    // The copy has to be renewed before the combo loads, or the combo would show the name from
    // before the section changed.
    m_name = m_section.GetName();
    if (m_combo)
        m_combo->Load();
}

int CScrSectionFileSubEditor::OnFileChosen(zEvent*)
{
    CFileSpec file;
    if (!m_combo || !m_combo->GetSelectedFile(file))
        return 0;
    // The owner reloads all its fields, because the file replaced the values of the whole section
    // and not just its name. After a failed load the fields stay untouched.
    if (LoadSection(m_section, file) && m_owner) {
        m_owner->LoadFields();
        m_owner->SetModified(true);
    }
    return 0;
}

CScrAnalysisCondNoviceSubEditor::CScrAnalysisCondNoviceSubEditor(CVXBaseView* owner, CScrAnalysisCond& conditions)
    : CScrSectionFileSubEditor(owner, conditions, kComboId, NamesOf(conditions.GetKind()).GetSacWildcard())
{
    // The short form passes false, so the script is not editable here; CScrAnalysisCondEditor
    // decides that by the state of the sample.
    conditions.GetScript().CreateEditor(owner, false);
}

CScrReportOptNoviceSubEditor::CScrReportOptNoviceSubEditor(CVXBaseView* owner, CScrReportOpt& options)
    : CScrSectionFileSubEditor(owner, options, kComboId, NamesOf(options.GetKind()).GetSroWildcard()),
      m_list(new CScrRptListSubEdit(owner, options.GetList(), options.GetDirectory()))
{
}

void CScrReportOptNoviceSubEditor::Reload()
{
    // The base call renews the file combo. The list needs its own reload, since a newly loaded
    // file can bring other reports.
    CScrSectionFileSubEditor::Reload();
    if (m_list && m_list->GetListField())
        m_list->GetListField()->Reload();
}

// ---- The sample editor -------------------------------------------------------------------------------

CScrSimpleSampleEditor::CScrSimpleSampleEditor(CScrSample& sample, CVXViewFrame* frame)
    : CVXIEditor(kTemplateId, frame, &sample, sample.GetHub(), sample.GetFileSpec()), m_sample(sample)
{
    // The sub-editors get this view as their owner and no pointer to them is kept here. They have
    // to exist before InitFields, so that their fields are set up with the rest.
    new CScrSmpInfoSubEditor(this, *sample.GetSampleInfo());
    new CScrAnalysisCondNoviceSubEditor(this, *sample.GetAnalysisCond());
    new CScrReportOptNoviceSubEditor(this, *sample.GetScrReportOpt());
    AddButtonTo(*this, kCopySetup, &CScrSimpleSampleEditor::OnCopySetup, kScrDataStates);
    AddButtonTo(*this, kSaveSetup, &CScrSimpleSampleEditor::OnSaveSetup);
    InitFields();
    // Comes last, when the fields registered with a mask are all in place.
    RequestLockMask();
}

CScrSimpleSampleEditor::~CScrSimpleSampleEditor() = default;

int CScrSimpleSampleEditor::OnCopySetup(zEvent*)
{
    // The result can be ignored: the call has already refreshed the view or reported the failure.
    CopyServiceTestSetup(*this, m_sample);
    return 1;
}

int CScrSimpleSampleEditor::OnSaveSetup(zEvent*)
{
    SaveServiceTestSetup(*this, m_sample);
    return 1;
}

// ---- The information page -----------------------------------------------------------------------------

CScrSmpInfoEditor::CScrSmpInfoEditor(CScrSampleInfo& info, CScrSample& sample, CVXViewFrame* frame)
    : SmpInfoEditorBase(kTemplateId, frame, info, sample.GetHub(), sample.GetFileSpec()), m_scrInfo(info),
      m_sample(sample)
{
    AddButtonTo(*this, kAddComment, &CScrSmpInfoEditor::OnAddComment);
    AddButtonTo(*this, CScrSimpleSampleEditor::kCopySetup, &CScrSmpInfoEditor::OnCopySetup, kScrDataStates);
    AddButtonTo(*this, CScrSimpleSampleEditor::kSaveSetup, &CScrSmpInfoEditor::OnSaveSetup);
    AddMasked(*this, std::make_unique<CVXTextEditField>(kCodeField, &m_scrInfo.m_codeText, 2), kScrDataStates);
    AddField(std::make_unique<CVXCheckField>(kFlagField, m_scrInfo.FlagField()));
    // The range is set only if the editor took the field, because AddField can give null.
    if (auto* number = AddField(std::make_unique<CVXNumericEditField<std::uint16_t>>(kNumberField,
                                                                                      m_scrInfo.NumberField(), 4, 0)))
        number->SetRange(CScrSampleInfo::kLowestNumber, CScrSampleInfo::kHighestNumber);
    InitFields();
    // The prompts and the lines in use, as every load shows them.
    LoadFields();
    RequestLockMask();
}

CScrSmpInfoEditor::~CScrSmpInfoEditor() = default;

void CScrSmpInfoEditor::LoadFields()
{
    // Has to run first: if the base hid the code field after the loop below, the field would
    // vanish again at every load.
    SmpInfoEditorBase::LoadFields();
    // The base hides the code and its label; here they are the file-name code.
    for (int id : {503, kCodeField})
        if (QWidget* control = GetDlgItem(id))
            control->show();
    for (int id : {1066, 1056})
        if (QWidget* control = GetDlgItem(id))
            control->hide();
}

int CScrSmpInfoEditor::OnAddComment(zEvent*)
{
    CWnd parent(GetWnd());
    // The view is marked as modified only when AddComment reports success. An information section
    // without a log is left alone.
    if (m_scrInfo.GetSampleLog() && m_scrInfo.GetSampleLog()->AddComment(&parent))
        SetModified(true);
    return 1;
}

int CScrSmpInfoEditor::OnCopySetup(zEvent*)
{
    CopyServiceTestSetup(*this, m_sample);
    return 1;
}

int CScrSmpInfoEditor::OnSaveSetup(zEvent*)
{
    SaveServiceTestSetup(*this, m_sample);
    return 1;
}

// ---- The conditions page --------------------------------------------------------------------------------

CScrAnalysisCondEditor::CScrAnalysisCondEditor(CScrAnalysisCond& conditions, CVXViewFrame* frame)
    : CVXIEditor(kTemplateId, frame, &conditions, conditions.GetHub(), conditions.GetFileSpec()),
      m_conditions(conditions)
{
    // The script changes only in a sample without data, as the document says.
    CodeRequest state(0, CodeRequest::kAskLockMask);
    // Exactly one holder must answer, and its mask must be 8 and nothing else: a mask of 12, which
    // also has bit 4 set, leaves the script locked. The result is needed before CreateEditor,
    // which takes it as an argument.
    m_scriptEditable = RequestHolders(state) == 1 && state.GetMask() == kNoDataState;
    AddMasked(*this, std::make_unique<CVXTextEditField>(kNameField, m_conditions.NameField(), kNameLength), kScrRunStates);
    AddButtonTo(*this, kLoad, &CScrAnalysisCondEditor::OnLoad, kScrDataStates);
    AddButtonTo(*this, kSave, &CScrAnalysisCondEditor::OnSave);
    m_conditions.GetScript().CreateEditor(this, m_scriptEditable);
    InitFields();
    RequestLockMask();
}

CScrAnalysisCondEditor::~CScrAnalysisCondEditor() = default;

// Kind 1 opens the file as a degas-station document, any other number as an analyser one. On
// success the caller owns the result and error is not touched; on failure it gets null and a
// message text in error, and nothing is shown here.
std::unique_ptr<CScrImportFile> CScrAnalysisCondEditor::OpenServiceTestFile(std::int32_t kind, const CStr& path,
                                                                            CStr& error)
{
    const CScrServiceTestKind documentKind =
        kind == 1 ? CScrServiceTestKind::kDegasStation : CScrServiceTestKind::kAnalyser;
    // Only a file that holds a service-test document of the kind: nothing is made anew.
    const CFileSpec file(path);
    // The error number for a path that does not exist. If the file exists but is refused, the
    // document's own last error replaces it.
    int lastError = ENOENT;
    if (file.Exists()) {
        auto document = std::make_unique<CScrSample>(documentKind, GetHub(), file, kScrReadOnlyMode, false);
        CSubsetFile* stored = document->GetFile();
        // Opening without an error is not enough: the file must also list the document's own block
        // id. A readable file of another sort fails this test and falls through to the error text.
        if (document->IsOpen() && document->GetAnalysisCond() && stored &&
            stored->GetBlockIds().count(document->GetBlockId()) != 0)
            return std::make_unique<CImportFile>(std::move(document));
        lastError = document->GetLastError();
    }
    error = CStr(LoadFormat(kCannotOpenWarning) % path.ToWide() % lastError);
    return nullptr;
}

int CScrAnalysisCondEditor::OnLoad(zEvent*)
{
    // Both type filters are offered, so the conditions can come from a file of their own or out of
    // a complete service-test file.
    LoadChosenSection(*this, m_conditions,
                      SChoice{4, kLoadConditionsTitle, kSelectButton, CStr(NamesOf(m_conditions.GetKind()).GetSacWildcard()),
                              true, {kConditionsFileType, kServiceTestFileType}, {}});
    return 1;
}

int CScrAnalysisCondEditor::OnSave(zEvent*)
{
    SaveSection(*this, m_conditions,
                SChoice{16, kSaveConditionsTitle, kSaveButton, CStr(NamesOf(m_conditions.GetKind()).GetSacWildcard()),
                        false, {}, {}});
    return 1;
}

// ---- The report-options page ------------------------------------------------------------------------------

CScrReportOptEditor::CScrReportOptEditor(CScrReportOpt& options, CVXViewFrame* frame)
    : CVXIEditor(kTemplateId, frame, &options, options.GetHub(), options.GetFileSpec()), m_options(options)
{
    AddMasked(*this, std::make_unique<CVXTextEditField>(kNameField, m_options.NameField(), kNameLength), kScrRunStates);
    AddButtonTo(*this, kLoad, &CScrReportOptEditor::OnLoad, 4);
    AddButtonTo(*this, kAddFrom, &CScrReportOptEditor::OnAddFrom, 4);
    // Created before InitFields like the other fields, and kept in a member because OnAddFrom
    // inserts into it.
    m_list = new CScrRptListSubEdit(this, m_options.GetList(), m_options.GetDirectory());
    AddButtonTo(*this, kSave, &CScrReportOptEditor::OnSave);
    InitFields();
    RequestLockMask();
}

CScrReportOptEditor::~CScrReportOptEditor() = default;

int CScrReportOptEditor::OnLoad(zEvent*)
{
    LoadChosenSection(*this, m_options,
                      SChoice{4, kLoadReportOptionsTitle, kSelectButton, CStr(NamesOf(m_options.GetKind()).GetSroWildcard()),
                              true, {kReportOptionsFileType, kServiceTestFileType}, {}});
    return 1;
}

int CScrReportOptEditor::OnAddFrom(zEvent*)
{
    // The names are kept because the patterns are used three times: the report-options wildcard as
    // the proposal, and both wildcards as category filters. Whole service-test files can thus
    // serve as a source too.
    const SInstrumentFileNames& names = NamesOf(m_options.GetKind());
    const std::optional<CFileSpec> file = ChooseFile(
        SChoice{4, kAddReportsTitle, kImportButton, CStr(names.GetSroWildcard()), true, {},
                {names.GetSroWildcard(), names.GetSvtWildcard()}},
        *this);
    if (!file)
        return 1;
    // The other file's list is read by a section of its own, which lets go of the file.
    CScrReportOpt other(m_options.GetKind(), GetHub(), *file, kScrReadOnlyMode);
    // An unreadable file is reported by the temporary section itself, and the list of this page
    // stays as it was.
    if (!other.IsOpen()) {
        other.ReportOpenFailure();
        return 1;
    }
    // Copies are needed because the other section and its list are destroyed when this method
    // returns. The reports already in the list are kept, unlike in OnLoad, which loads over the
    // section.
    if (m_list)
        m_list->InsertCopiesOf(other.GetList());
    return 1;
}

int CScrReportOptEditor::OnSave(zEvent*)
{
    SaveSection(*this, m_options,
                SChoice{16, kSaveReportOptionsTitle, kSaveButton, CStr(NamesOf(m_options.GetKind()).GetSroWildcard()),
                        false, {}, {}});
    return 1;
}

// ---- The report choice and the makers --------------------------------------------------------------------

namespace {

// Runs a modal dialog that holds nothing but the report list, working on the caller's list itself.
// Returns false if the field could not be added, otherwise the result of the dialog.
bool SelectReportItems(CScrRptList& list, const CRecordingRegistry*)
{
    CWnd* main = platform::GetMainWnd();
    // Without a main window the dialog simply gets no parent.
    CMessageFormDlg dialog(main ? main->GetWidget() : nullptr, 1254);
    auto* field = new CScrRptListField(list, false);
    if (!dialog.AddField(std::unique_ptr<CScrRptListField>(field)))
        return false;
    return dialog.RunModal();
}

}  // namespace

// Has to run before a document window asks for one of these editors. Each maker returns false,
// without creating anything, when the dialog template is not available, and true once the editor
// exists. Calling it again only assigns the same functions.
void InstallScrDocumentEditors()
{
    SectionEditorMakers<CScrSample>().inDocumentWindow = [](CScrSample& sample, CContainer& window) {
        // The short form uses the information, conditions and report options without null tests,
        // so an incomplete sample is turned away first.
        if (!sample.IsComplete() || !GetDialogTemplateSize(CScrSimpleSampleEditor::kTemplateId).created)
            return false;
        // The pointer is not kept here; the editor is handed the window as its frame.
        new CScrSimpleSampleEditor(sample, &window);
        return true;
    };
    SectionEditorMakers<CScrSampleInfo>().inDocumentWindow = [](CScrSampleInfo& info, CContainer& window) {
        // The page needs the whole sample for its set-up buttons, so an information section whose
        // root is not a CScrSample gets no editor from here.
        auto* sample = dynamic_cast<CScrSample*>(info.GetRoot());
        if (!sample || !GetDialogTemplateSize(CScrSmpInfoEditor::kTemplateId).created)
            return false;
        new CScrSmpInfoEditor(info, *sample, &window);
        return true;
    };
    SectionEditorMakers<CScrAnalysisCond>().inDocumentWindow = [](CScrAnalysisCond& conditions, CContainer& window) {
        if (!GetDialogTemplateSize(CScrAnalysisCondEditor::kTemplateId).created)
            return false;
        new CScrAnalysisCondEditor(conditions, &window);
        return true;
    };
    SectionEditorMakers<CScrReportOpt>().inDocumentWindow = [](CScrReportOpt& options, CContainer& window) {
        if (!GetDialogTemplateSize(CScrReportOptEditor::kTemplateId).created)
            return false;
        new CScrReportOptEditor(options, &window);
        return true;
    };
    // Lets code outside the editors run the report choice through this hook, without depending on
    // the dialog classes.
    ScrReportItemSelectorHook() = &SelectReportItems;
}
