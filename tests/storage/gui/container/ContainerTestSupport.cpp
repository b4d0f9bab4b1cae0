#include "tests/storage/gui/container/ContainerTestSupport.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>
#include <unistd.h>

#include "core/gui/QtText.h"
#include "core/io/BinaryIO.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "storage/gui/container/ContainerServices.h"
#include "storage/sections/SampleDocumentOps.h"
#include "storage/gui/container/DocumentWindows.h"
#include "storage/hub/CodeRequest.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/sections/SectionServices.h"
#include "storage/subset/SubsetFile.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/support/ChildProcess.h"
#include "ui/fields/VXField.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/frames/MdiClient.h"

namespace container_test {

namespace {

using namespace res::style;

// The editor's form: a label and an edit for the title, the same for the note.
const res::DialogTemplate& LabTemplate()
{
    static testgui::TestTemplate form = [] {
        testgui::TestTemplate t(160, 48, u"");
        t.dialog.id = 9760;
        t.dialog.style.value = DS_SETFONT | DS_CONTROL | WS_CHILD;
        t.Add("Static", -1, u"&Title:", {4, 6, 30, 8}, SS_LEFT)
            .Add("Edit", kTitleEdit, u"", {40, 4, 110, 14}, WS_TABSTOP | WS_BORDER)
            .Add("Static", -1, u"&Note:", {4, 26, 30, 8}, SS_LEFT)
            .Add("Edit", kNoteEdit, u"", {40, 24, 110, 14}, WS_TABSTOP | WS_BORDER);
        return t;
    }();
    return form.dialog;
}

std::unique_ptr<CCoordSubset> MakeLabDocument(CFileManager& manager, const CFileSpec& spec, int codeMode)
{
    return std::make_unique<CLabDocument>(manager, spec, codeMode);
}

// The display side of the log for the tests.
class AnsweringLogUI : public CLogUIInterface {
public:
    AnsweringLogUI(std::filesystem::path log, std::shared_ptr<SMessageLog> messages)
        : m_log(std::move(log)), m_messages(std::move(messages)) {}

    CFileSpec GetLogFileSpec() const override { return CFileSpec(CStr::FromUtf8(m_log.string())); }
    std::uint32_t GetLogSizeLimit() const override { return 409600; }
    void AddLine(const CStr&) override {}
    void ShowLogWindow(bool) override {}
    int ShowMessage(const CStr& text, int kind, CWnd*, int) override
    {
        m_messages->shown.push_back({text.ToUtf8(), kind});
        if (kind < 4)
            return CLogMessage::Ok;
        if (m_messages->answers.empty())
            return CLogMessage::Cancel;
        const int answer = m_messages->answers.front();
        m_messages->answers.pop_front();
        return answer;
    }

private:
    std::filesystem::path m_log;
    std::shared_ptr<SMessageLog> m_messages;
};

}  // namespace

// ---- The stand-in document -----------------------------------------------------------------

std::uint16_t CNotePart::ReadBody(std::istream& in)
{
    text.Read(in);
    return in.good() ? 1 : 0;
}

std::uint16_t CNotePart::WriteBody(std::ostream& out) const
{
    text.Write(out);
    return StreamOk(out);
}

CLabDocument::CLabDocument(CFileManager& manager, const CFileSpec& spec, int codeMode)
    : CCoordSubset(&manager, spec, codeMode, 1)
{
    SetDefaults();
    CCoordSubset::Open();
    note.Open();
}

void CLabDocument::SetDefaults()
{
    title = CStr(u"untitled");
    count = 0;
}

std::uint16_t CLabDocument::ReadBody(std::istream& in)
{
    title.Read(in);
    return ReadLE(in, count) ? 1 : 0;
}

std::uint16_t CLabDocument::WriteBody(std::ostream& out) const
{
    title.Write(out);
    WriteLE(out, count);
    return StreamOk(out);
}

int CLabDocument::ReadFromFile(CSubsetFile* file)
{
    const int root = CCoordSubset::ReadFromFile(file);
    const int child = note.ReadFromFile(file);
    return root && child ? 1 : 0;
}

int CLabDocument::WriteToFile(CSubsetFile* file)
{
    const int root = CCoordSubset::WriteToFile(file);
    const int child = note.WriteToFile(file);
    return root && child ? 1 : 0;
}

int CLabDocument::CreateEditors(CContainer* container)
{
    for (const CStr& caption : sectionCaptions) {
        new CLabEditor(container, *this, caption);
        ++editorsMade;
    }
    return static_cast<int>(sectionCaptions.size());
}

CStr CLabDocument::GetPageCaption(int index)
{
    return CStr::FromUtf8("Page " + std::to_string(index + 1));
}

int CLabDocument::CreatePageEditors(CContainer* container, int page)
{
    if (page < 0 || page >= pageCount || pageEditorsMissing)
        return 0;
    new CLabEditor(container, *this, GetPageCaption(page));
    ++editorsMade;
    return 1;
}

int CLabDocument::AnswerRequest(const SHubCode& code, CBaseRequest& request)
{
    if (lockMask != 0 && code == GetFileKey()) {
        if (CodeRequest* ask = CodeRequest::Of(&request, CodeRequest::kAskLockMask)) {
            ask->SetResult(lockMask, 0, nullptr);
            return kAgree;
        }
    }
    return CCoordSubset::AnswerRequest(code, request);
}

void CLabDocument::OnLockMaskChanged(CContainer*, std::uint16_t mask)
{
    masksHeard.push_back(mask);
}

void CLabDocument::AnnounceLockMask(std::uint16_t mask)
{
    lockMask = mask;
    CodeRequest change(0, CodeRequest::kLockMaskChanged);
    change.SetMask(mask);
    if (Hub* hub = GetHub())
        hub->Notify(this, GetFileKey(), &change);
}

CLabEditor::CLabEditor(CContainer* container, CLabDocument& labDocument, const CStr& caption)
    : CVXIEditor(LabTemplate(), container, &labDocument, labDocument.GetHub(), labDocument.GetFileSpec()),
      document(labDocument)
{
    setWindowTitle(ToQString(caption));
    auto* title = AddField(std::make_unique<CVXTextEditField>(kTitleEdit, &document.title, 40));
    auto* noteText = AddField(std::make_unique<CVXTextEditField>(kNoteEdit, &document.note.text, 40));
    AddNotifiedField(title, kTitleGroup);
    AddNotifiedField(noteText, 0);
    InitFields();
    RequestLockMask();
}

// ---- Messages ----------------------------------------------------------------------------------

std::vector<std::string> SMessageLog::Questions() const
{
    std::vector<std::string> texts;
    for (const SShown& message : shown) {
        if (message.kind >= 4)
            texts.push_back(message.text);
    }
    return texts;
}

std::vector<std::string> SMessageLog::Warnings() const
{
    std::vector<std::string> texts;
    for (const SShown& message : shown) {
        if (message.kind >= 1 && message.kind <= 3)
            texts.push_back(message.text);
    }
    return texts;
}

bool SMessageLog::Showed(const std::string& text) const
{
    for (const SShown& message : shown) {
        if (message.text.find(text) != std::string::npos)
            return true;
    }
    return false;
}

// ---- Fixture -------------------------------------------------------------------------------------

struct ContainerTest::SLoggerSwap {
    std::shared_ptr<CLogger> saved;
};

ContainerTest::ContainerTest() : m_logger(std::make_unique<SLoggerSwap>())
{
    testgui::EnsureDialogFonts();
    m_logger->saved = CLogger::Replace();
    CLogger::Get()->AttachUI(std::make_unique<AnsweringLogUI>(folder / "test.LOG", messages));
    messages->shown.clear();

    if (!IsDocumentTypeRegistered(kLabId))
        RegisterDocumentType(kLabId, MakeLabDocument, 3);
    manager.RegisterProgramName(kLabId, program);
    InstallDocumentWindowFactory();
    SetViewFrameMdiArea(&area);
    area.resize(900, 700);
    testgui::ShowActive(&area);
}

ContainerTest::~ContainerTest()
{
    // Windows left open go without asking, before the file manager.
    for (QMdiSubWindow* sub : area.subWindowList())
        delete sub;
    Settle();
    SetViewFrameMdiArea(nullptr);
    SetDocumentWindowFactory({});
    SetSampleDocumentServices({});
    SetSampleDocumentOps({});
    SetContainerMainFrameServices({});
    CLogger::Replace(m_logger->saved);
}

CFileSpec ContainerTest::SpecOf(const std::string& name) const
{
    return CFileSpec(CStr::FromUtf8((folder / name).string()));
}

void ContainerTest::WriteLabFile(const std::string& name, const CStr& title, const CStr& noteText)
{
    std::unique_ptr<CCoordSubset> made = CreateDocument(manager, kLabId, SpecOf(name), 4, 1);
    auto* document = dynamic_cast<CLabDocument*>(made.get());
    ASSERT_TRUE(document && document->IsOpen());
    document->title = title;
    document->note.text = noteText;
    ASSERT_TRUE(document->Save(CFileSpec::Empty()));
    ASSERT_TRUE(document->GetFile()->Commit());
}

CContainer* ContainerTest::OpenWindow(const std::string& name, int codeMode)
{
    std::unique_ptr<CCoordSubset> document = OpenDocument(manager, SpecOf(name), codeMode, 1);
    if (!document)
        return nullptr;
    CContainer* container = document->OpenWindow();
    if (container)
        document.release();  // the window owns it now
    return container;
}

// Read through a file manager of its own, which knows no window: what is on disk.
CStr ContainerTest::StoredTitle(const std::string& name)
{
    CFileManager own(CStr(u"Vestra"), true);
    CLabDocument reader(own, SpecOf(name), 3);
    return reader.title;
}

CStr ContainerTest::StoredNote(const std::string& name)
{
    CFileManager own(CStr(u"Vestra"), true);
    CLabDocument reader(own, SpecOf(name), 3);
    return reader.note.text;
}

CLabEditor* ContainerTest::EditorOf(CContainer* container)
{
    return container ? dynamic_cast<CLabEditor*>(container->GetCurrentEditor()) : nullptr;
}

CLabDocument* ContainerTest::DocumentOf(CContainer* container)
{
    return container ? dynamic_cast<CLabDocument*>(container->GetDocument()) : nullptr;
}

void ContainerTest::TypeInto(CLabEditor* editor, int id, const QString& text)
{
    QLineEdit* edit = editor->Edit(id);
    QLineEdit* other = editor->Edit(id == kTitleEdit ? kNoteEdit : kTitleEdit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    other->setFocus();
    QApplication::processEvents();
}

void ContainerTest::Click(CVXField* button)
{
    ASSERT_TRUE(button && button->GetWindow());
    QTest::mouseClick(button->GetWindow(), Qt::LeftButton);
}

std::string ContainerTest::RunAsOtherUser(const std::function<std::string()>& body)
{
    if (::geteuid() != 0)
        return body();
    return RunInChildProcess(body, true);
}

void ContainerTest::Settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

std::unique_ptr<CCoordSubset> LabDefaultSource::CreateFirstRegisteredDocument(CFileManager& manager,
                                                                               const CFileSpec& file, int codeMode)
{
    return CreateDocument(manager, kLabId, file, codeMode, 1);
}

}  // namespace container_test
