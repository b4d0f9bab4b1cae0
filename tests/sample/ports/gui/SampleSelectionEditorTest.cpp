// The sample selection editor over a three-port list, driven with real document windows:
// a new sample's window saved under another name, the document of a new sample's window
// deleted with the window whoever lets go first, choosing several files at once,
// sample writes that must not move waiting files, refused window closes, removing a
// port's sample without losing the file, new samples from a method that never take the
// place of an existing file, and the chosen sample's information.
#include <QAbstractButton>
#include <QComboBox>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/log/LogMessage.h"
#include "core/log/Logger.h"
#include "platform/WindowHandles.h"
#include "platform/gui/MessageBus.h"
#include "platform/gui/Wnd.h"
#include "sample/base/ServiceTestSamples.h"
#include "sample/info/gui/SmpInfoEditorBase.h"
#include "sample/ports/AnalysisSamplesData.h"
#include "sample/ports/gui/AnalysisSamplesSubEditor.h"
#include "sample/ports/gui/ContainerPortShell.h"
#include "sample/ports/gui/PortChangeReport.h"
#include "storage/gui/combos/ComboBrowse.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/sample/ports/PortSampleTestSupport.h"
#include "ui/dialogs/VXFormDialog.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_TEST_FILE {

namespace {

using port_sample_test::CPortSampleFixture;
using sample_base_test::CTestSample;

constexpr unsigned kChooseTemplate = 5591;
constexpr unsigned kMethodTemplate = 5592;

// A sample whose document window shows its information editor.
class CWindowSample : public CTestSample {
public:
    using CTestSample::CTestSample;
    int CreateEditors(CContainer* container) override
    {
        new CGasAdsSmpInfoEditor(container, info, GetHub(), GetFileSpec());
        return 1;
    }
};

// Counts the sample writes while it lives.
class CWrites : public CBaseEvtNotify<CSampleBase> {
public:
    // The first file, the one the writer started from, is dropped; only the file that was written
    // is kept, so an empty list means that nothing was saved while the object lived.
    void OnSampleWritten(const CFileSpec&, const CFileSpec& written) override { files.push_back(written); }
    std::vector<CFileSpec> files;
};

// Notes the ports whose sample changed, as a page that takes a sample's values hears it.
class CNotingEditor : public CAnalysisSamplesSubEditor {
public:
    using CAnalysisSamplesSubEditor::CAnalysisSamplesSubEditor;
    // The port is noted before the base class handles the change, so a further change set off by
    // that handling would come after it in the list.
    void OnPortChanged(int port) override
    {
        changed.push_back(port);
        CAnalysisSamplesSubEditor::OnPortChanged(port);
    }
    std::vector<int> changed;
};

// The owner view of the sub-editor: a modeless dialog with three port lines.
class CChooseDialog : public CVXFormDialog {
public:
    explicit CChooseDialog(CAnalysisSamplesData* list) : CVXFormDialog(nullptr, kChooseTemplate)
    {
        editor = new CNotingEditor(this, list, nullptr, false);
    }
    CNotingEditor* editor;
};

// Names the new samples made from a method m1.smp, m2.smp, … in the folder.
class CNamingEditor : public CAnalysisSamplesSubEditor {
public:
    CNamingEditor(CVXBaseView* owner, CAnalysisSamplesData* list, std::filesystem::path folder)
        : CAnalysisSamplesSubEditor(owner, list, nullptr, false), m_folder(std::move(folder))
    {
    }
    // The counter steps on at each call and never goes back, whether or not the name can be used.
    // If m2.smp already exists, three ports are offered m1, m2 and m3, and the next method goes on
    // with m4 instead of trying m2 again.
    void MakeNewSampleSpec(CFileSpec& spec, const CFileSpec&) override
    {
        spec = sample_base_test::SpecOf(m_folder / ("m" + std::to_string(++made) + ".smp"));
    }
    int made = 0;

private:
    std::filesystem::path m_folder;
};

// The owner view for the tests of the method list. Its editor names the new files itself, so a
// test can say beforehand which file each port gets.
class CMethodDialog : public CVXFormDialog {
public:
    CMethodDialog(CAnalysisSamplesData* list, const std::filesystem::path& folder)
        : CVXFormDialog(nullptr, kMethodTemplate)
    {
        editor = new CNamingEditor(this, list, folder);
    }
    CNamingEditor* editor;
};

// The main window as far as the editor's messages go.
class CMainWindow : public CWnd {
public:
    // Only the message number is kept; the parameters are dropped. Posted1425 counts and then
    // clears this list.
    LRESULT OnWindowMessage(UINT message, WPARAM, LPARAM) override
    {
        messages.push_back(message);
        return 0;
    }
    std::vector<UINT> messages;
};

// A service-test sample: its information keeps a flag and a number after its own fields.
class CScriptInfo : public CGasAdsSmpInfo, public IScrSampleFlags {
public:
    using CGasAdsSmpInfo::CGasAdsSmpInfo;
    // Both answers come straight from public fields, so a test can change what the editor reads
    // without going through a file.
    bool GetFlag() const override { return flag; }
    std::uint16_t GetNumber() const override { return number; }
    bool flag = false;
    std::uint16_t number = kDefaultNumber;
};

class CScriptSample : public CTestSample {
public:
    using CTestSample::CTestSample;
    // Both overloads must hand out the same object, or const and non-const callers would read
    // different information. The pointer is good only as long as the sample, since script is one
    // of its members.
    CSampleInformationBase* GetSampleInformation() override { return &script; }
    const CSampleInformationBase* GetSampleInformation() const override { return &script; }
    CScriptInfo script{this};
};

// Reads in binary mode, so that two results can be compared byte for byte. A file that cannot be
// opened gives an empty string, not an error.
std::string Bytes(const CFileSpec& spec)
{
    std::ifstream in(spec.GetFullPath().ToUtf8(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the editor against real document windows in an MDI area. The user's part is scripted
// through members: browseAnswer is what the file browser returns, record holds the messages shown
// and the answer to give, and mainWindow collects what was posted. SetUp installs several
// program-wide hooks that point into this fixture, so TearDown has to take them back before the
// members go.
class CSampleSelectionEditorTest : public CPortSampleFixture {
protected:
    void SetUp() override
    {
        // The base class clears the registered document types, so type 301 can only be registered
        // after this call.
        CPortSampleFixture::SetUp();
        // The list below is built with the same number, 301, so the files it opens become
        // CWindowSample objects. They are made without the counters, which is why windowDocuments
        // counts only the documents made by OpenWindow.
        RegisterDocumentType(
            301, [](CFileManager& m, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
                return std::make_unique<CWindowSample>(m, spec, mode);
            },
            3);
        // The program's logger is set aside so that messages and questions go to record. TearDown
        // gives it back while the temporary folder with test.LOG still exists.
        m_savedLogger = CLogger::Replace();
        CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(folder / "test.LOG", kDefaultLogLimit, record));
        SetViewFrameMdiArea(&area);
        area.resize(1000, 800);
        testgui::ShowActive(&area);
        portShell = std::make_unique<CContainerPortShell>();
        // The base fixture's CFakeShell installed itself when it was constructed. This replaces
        // it, so that the editor works with real windows instead of the table.
        SetPortSampleShell(portShell.get());
        // Stands for the program's New command. The names count up from new1.smp, so several New
        // clicks in one test never share a file.
        portShell->SetNewWindowMaker([this](std::uint16_t) { return OpenWindow(File("new" + std::to_string(++made) + ".smp")); });
        // The lambda reads browseAnswer when it is called, so a test may set it at any time before
        // the click. It always returns true: browsing is never cancelled here.
        portShell->SetFileBrowser([this](const SPortBrowseRequest& request, std::vector<CFileSpec>& chosen) {
            browsedSeveral = request.allowSeveral;
            chosen = browseAnswer;
            return true;
        });
        // The second argument is false here but true in OpenWindow: the sample shown belongs to
        // the list, so this window must not own it.
        portShell->SetWindowOpener([](CSampleBase& sample) -> CContainer* {
            auto* window = new CContainer(&sample, false);
            if (!window->CreateFrame())
                return nullptr;
            window->GetSubWindow()->show();
            return window;
        });
        list = std::make_unique<CAnalysisSamplesData>(301, 3, 5, 0x48);
        list->SetFileManager(&manager);
        platform::InstallQtMessageBus();
        platform::SetMainWnd(&mainWindow);
    }
    // The order matters. Windows go before the dialogs, the dialogs before the list they were
    // given, and the shell is unhooked before it is deleted. subWindowList returns its own copy,
    // so deleting windows inside the loop does not disturb it. A test that destroyed its dialog
    // must have set the pointer to null, or it would be destroyed twice here.
    void TearDown() override
    {
        // Windows first, while the list still keeps the documents they show.
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        Settle();
        if (dialog)
            dialog->DestroyWindow();
        if (methodDialog)
            methodDialog->DestroyWindow();
        Settle();
        platform::SetMainWnd(nullptr);
        list.reset();
        SetPortSampleShell(nullptr);
        portShell.reset();
        SetViewFrameMdiArea(nullptr);
        CLogger::Replace(m_savedLogger);
        CPortSampleFixture::TearDown();
    }
    // processEvents alone does not carry out deleteLater requests when called outside a running
    // event loop, so they are sent explicitly. Handling one round can post more work, such as a
    // deletion that triggers a message, hence the three rounds.
    static void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // A saved sample file of the window kind, its window open; the window owns it.
    CContainer* OpenWindow(const CFileSpec& spec)
    {
        // The counters are passed in so that a test can tell when this document is destroyed. It
        // is saved at once, so its file exists on disk even while a test treats the window as
        // untitled.
        auto* document = new CWindowSample(manager, spec, 4, &windowDocuments);
        document->Save(CFileSpec::Empty());
        auto* window = new CContainer(document, true);
        if (!window->CreateFrame())
            return nullptr;
        window->GetSubWindow()->show();
        return window;
    }
    CFileSpec MakeWindowSampleFile(const std::string& name)
    {
        const CFileSpec spec = File(name);
        // The temporary sample is destroyed at the end of this statement, so the file is closed
        // again before the list or a window opens it.
        CWindowSample(manager, spec, 4).Save(CFileSpec::Empty());
        return spec;
    }
    // The returned editor is usable only until the dialog is destroyed. A second call overwrites
    // the dialog pointer, so the earlier dialog has to be destroyed first.
    CNotingEditor* OpenEditor()
    {
        dialog = new CChooseDialog(list.get());
        EXPECT_TRUE(dialog->CreateModeless(nullptr));
        Settle();
        return dialog->editor;
    }
    // The id is one of the editor's base numbers plus the port counted from 0, so kNewBase + 2 is
    // New on the third line. The assertion leaves only this function: after a missing button the
    // test itself runs on.
    void Click(int id)
    {
        auto* button = qobject_cast<QAbstractButton*>(dialog->GetDlgItem(id));
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
    }
    std::string FileShown(int port) const
    {
        auto* edit = qobject_cast<QLineEdit*>(dialog->GetDlgItem(CAnalysisSamplesSubEditor::kFileBase + port));
        return edit ? edit->text().toStdString() : "<none>";
    }
    CNamingEditor* OpenMethodEditor()
    {
        methodDialog = new CMethodDialog(list.get(), folder.Path());
        EXPECT_TRUE(methodDialog->CreateModeless(nullptr));
        Settle();
        return methodDialog->editor;
    }
    // Reads the Qt property by name, so labels and edit fields can be asked alike. It looks in the
    // method dialog, not in the one that Click and FileShown use.
    std::string Text(int id) const
    {
        QWidget* control = methodDialog->GetDlgItem(id);
        return control ? control->property("text").toString().toStdString() : "<none>";
    }
    // Settles first, because posted messages arrive only when events are processed, then empties
    // the list. Each call therefore tells only about the time since the previous one, and a call
    // whose result is ignored serves to discard earlier messages.
    bool Posted1425()
    {
        Settle();
        const bool posted = std::count(mainWindow.messages.begin(), mainWindow.messages.end(),
                                       kPortSamplesChangedMessage) > 0;
        mainWindow.messages.clear();
        return posted;
    }

    QMdiArea area;
    std::unique_ptr<CContainerPortShell> portShell;
    std::unique_ptr<CAnalysisSamplesData> list;
    CChooseDialog* dialog = nullptr;
    CMethodDialog* methodDialog = nullptr;
    CMainWindow mainWindow;
    sample_base_test::SCounters windowDocuments;  // of the documents OpenWindow made
    std::shared_ptr<LogUIRecord> record = std::make_shared<LogUIRecord>();
    std::vector<CFileSpec> browseAnswer;
    bool browsedSeveral = false;
    int made = 0;

private:
    std::shared_ptr<CLogger> m_savedLogger;
};

}  // namespace

TEST_F(CSampleSelectionEditorTest, NewSampleSavedUnderAnotherNameIsAssignedWhenItsWindowCloses)
{
    CNotingEditor* editor = OpenEditor();
    Click(CAnalysisSamplesSubEditor::kNewBase + 0);
    ASSERT_EQ(area.subWindowList().size(), 1) << "New opens a window";
    const CFileSpec made1 = File("new1.smp");
    EXPECT_EQ(editor->GetWaitingFile(0), made1);
    EXPECT_FALSE(dialog->GetDlgItem(CAnalysisSamplesSubEditor::kNewBase)->isEnabled());
    auto* first = dynamic_cast<CContainer*>(area.subWindowList().front()->widget());
    ASSERT_NE(first, nullptr);

    // Save as: the program makes the window of the copy and replaces the first one.
    const CFileSpec other = File("other.smp");
    // This window has a document of its own, also counted in windowDocuments. That makes two
    // counted documents, of which only the first may be gone at the end.
    CContainer* second = OpenWindow(other);
    ASSERT_NE(second, nullptr);
    // The port stops waiting for new1.smp and remembers other.smp instead. The assignment itself
    // is put off until the first window closes.
    first->NotifyReplaced(second);
    EXPECT_TRUE(editor->GetWaitingFile(0).IsEmpty());
    EXPECT_EQ(editor->GetSavedAsFile(0), other);
    EXPECT_FALSE(list->GetSample(0).lock()) << "nothing is assigned before the window closes";

    // Emptied here so that the later comparison sees only the change made by closing the window.
    editor->changed.clear();
    delete first->GetSubWindow();
    Settle();
    EXPECT_EQ(list->GetPortFileSpec(0), other);
    // The page hears of the sample that came, as when a file is chosen, and takes its values.
    EXPECT_EQ(editor->changed, std::vector<int>{0});
    auto held = list->GetSample(0).lock();
    ASSERT_NE(held, nullptr);
    // Compares addresses, not file names: a second document opened from the same file would have
    // the right name and still fail.
    EXPECT_EQ(static_cast<CCoordSubset*>(held.get()), second->GetDocument()) << "the window's very document";
    EXPECT_EQ(FileShown(0), other.GetCompactPath(54).ToUtf8());
    EXPECT_TRUE(made1.Exists()) << "the first file is left alone";
    EXPECT_EQ(windowDocuments.destroyed, 1) << "the first window's document went with it";
}

// Save As that keeps the name the new window proposed saves the window's own document
// under it (the window is titled from then on): closing the window puts that file on the
// port whose New made it. A window closed without ever being saved leaves the port empty.
TEST_F(CSampleSelectionEditorTest, NewSampleSavedUnderItsProposedNameIsAssignedWhenItsWindowCloses)
{
    CAnalysisSamplesSubEditor* editor = OpenEditor();
    Click(CAnalysisSamplesSubEditor::kNewBase + 2);
    ASSERT_EQ(area.subWindowList().size(), 1);
    auto* window = dynamic_cast<CContainer*>(area.subWindowList().front()->widget());
    ASSERT_NE(window, nullptr);
    // This local variable is a file and hides the fixture's counter of the same name.
    const CFileSpec made = editor->GetWaitingFile(2);
    ASSERT_FALSE(made.IsEmpty());
    // OpenWindow has already saved the document, so the flag is set by hand to bring the window
    // into the state of a new one. The save and the cleared flag then play the part of Save As
    // under the proposed name.
    window->SetUntitled(true);
    ASSERT_NE(window->GetDocument()->Save(CFileSpec::Empty()), 0);
    window->SetUntitled(false);
    delete window->GetSubWindow();
    Settle();
    EXPECT_TRUE(editor->GetWaitingFile(2).IsEmpty());
    EXPECT_TRUE(record->shown.empty());
    EXPECT_EQ(list->GetPortFileSpec(2), made);
    ASSERT_NE(list->GetSample(2).lock(), nullptr);
    EXPECT_EQ(FileShown(2), made.GetCompactPath(54).ToUtf8());

    // Never saved: the port lets the new sample go.
    Click(CAnalysisSamplesSubEditor::kNewBase + 0);
    ASSERT_EQ(area.subWindowList().size(), 1);
    auto* unsaved = dynamic_cast<CContainer*>(area.subWindowList().front()->widget());
    ASSERT_NE(unsaved, nullptr);
    // The file is already on disk, as OpenWindow saved it, so the mere existence of the file must
    // not be enough to fill the port.
    unsaved->SetUntitled(true);
    delete unsaved->GetSubWindow();
    Settle();
    EXPECT_TRUE(list->GetPortFileSpec(0).IsEmpty());
    EXPECT_EQ(list->GetSample(0).lock(), nullptr);
}

// A service-test file (whose writes the editor hears, unlike a sample's) saved under the
// name its new window proposed: the window holds the file for writing until it is gone, so
// the port takes the file only then, without the refusal "... is open for editing
// elsewhere" and "The document ... could not be created.".
TEST_F(CSampleSelectionEditorTest, NewServiceTestSavedUnderItsProposedNameIsAssignedOnceItsWindowIsGone)
{
    // Replaces the maker from SetUp. The name is fixed, so this test can click New only once; its
    // ending is what makes the editor hear the write.
    portShell->SetNewWindowMaker([this](std::uint16_t) { return OpenWindow(File("000-007.SVT")); });
    CAnalysisSamplesSubEditor* editor = OpenEditor();
    Click(CAnalysisSamplesSubEditor::kNewBase + 0);
    ASSERT_EQ(area.subWindowList().size(), 1);
    auto* window = dynamic_cast<CContainer*>(area.subWindowList().front()->widget());
    ASSERT_NE(window, nullptr);
    const CFileSpec made = editor->GetWaitingFile(0);
    ASSERT_EQ(made, File("000-007.SVT"));
    window->SetUntitled(true);
    ASSERT_NE(window->GetDocument()->Save(CFileSpec::Empty()), 0);
    window->SetUntitled(false);
    Settle();
    EXPECT_FALSE(list->GetSample(0).lock()) << "nothing is assigned while the window holds the file";

    delete window->GetSubWindow();
    Settle();
    // GoogleTest evaluates the streamed text only when the check fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(record->shown.empty()) << record->shown.front().text;
    EXPECT_EQ(list->GetPortFileSpec(0), made);
    ASSERT_NE(list->GetSample(0).lock(), nullptr);
    EXPECT_EQ(FileShown(0), made.GetCompactPath(54).ToUtf8());
}

// Whatever the order in which port, editor and window let go, the document must live as long as
// its window and be destroyed exactly once afterwards. The flags of a case are acted on from top
// to bottom, and the expected count is the same for all cases, also where the port took the
// document.
TEST_F(CSampleSelectionEditorTest, NewSampleWindowDeletesItsDocumentWhenItClosesWhoeverWentFirst)
{
    struct Case {
        bool writtenElsewhere;  // the port stopped waiting for the window's file
        bool takenByPort;       // the port keeps the window's very document
        bool removedWhileOpen;  // then lets go of it while the window refuses to close
        bool editorGoesFirst;
        const char* why;
    };
    const Case cases[] = {
        {true, false, false, false, "saved under another name, then closed"},
        {true, false, false, true, "saved under another name, the editor closed, then the window"},
        {false, false, false, true, "still waited for, the editor closed, then the window"},
        {false, true, false, false, "taken by the port, then closed"},
        {false, true, true, false, "taken by the port, removed from it while open, then closed"},
    };
    for (const Case& c : cases) {
        // The counter runs on through all cases, so each case measures its own difference: no
        // change while the window is open, one more after it has closed.
        const int destroyedBefore = windowDocuments.destroyed;
        CAnalysisSamplesSubEditor* editor = OpenEditor();
        Click(CAnalysisSamplesSubEditor::kNewBase + 0);
        ASSERT_EQ(area.subWindowList().size(), 1) << c.why;
        auto* window = dynamic_cast<CContainer*>(area.subWindowList().front()->widget());
        ASSERT_NE(window, nullptr) << c.why;
        if (c.writtenElsewhere) {
            const CFileSpec waiting = editor->GetWaitingFile(0);
            // Only the notification is sent; no copy is written. The ending must not be that of a
            // sample or method, since the editor ignores those and would go on waiting.
            CBaseEvtNotify<CSampleBase>::NotifyWritten(waiting, File("copy" + std::to_string(made) + ".ANC"));
            ASSERT_TRUE(editor->GetWaitingFile(0).IsEmpty()) << c.why;
        }
        if (c.takenByPort) {
            // Called directly, so that the port takes the document while its window is still open.
            // The share in held ends with this block; kept any longer, it would keep the document
            // alive and spoil the count below.
            editor->OnCreated(window);
            const auto held = list->GetSample(0).lock();
            ASSERT_EQ(static_cast<CCoordSubset*>(held.get()), window->GetDocument()) << c.why;
        }
        if (c.removedWhileOpen) {
            // A modified document makes the close ask its question, and the answer Cancel refuses
            // it. The port lets go of the sample all the same, which leaves the window alone with
            // the document.
            window->SetModified(true);
            record->answer = CLogMessage::Cancel;  // "save the changes?" — Cancel
            editor->RemovePortSample(0);
            ASSERT_EQ(area.subWindowList().size(), 1) << c.why;
            EXPECT_FALSE(list->GetSample(0).lock()) << c.why;
        }
        if (c.editorGoesFirst) {
            dialog->DestroyWindow();
            dialog = nullptr;
            Settle();
        }
        EXPECT_EQ(windowDocuments.destroyed, destroyedBefore) << c.why << ": the open window still shows it";
        delete window->GetSubWindow();
        Settle();
        portShell->WindowOf(nullptr);  // the shell forgets closed windows and what they kept
        EXPECT_EQ(windowDocuments.destroyed, destroyedBefore + 1) << c.why;
        // Each case has to start without a dialog, because OpenEditor overwrites the pointer.
        // Where the editor went first it is already null.
        if (dialog) {
            dialog->DestroyWindow();
            dialog = nullptr;
            Settle();
        }
    }
}

TEST_F(CSampleSelectionEditorTest, ChoosingThreeFilesFromTheFirstPortFillsAllThree)
{
    // The order of the answer decides the ports: a.smp goes to the clicked port 0, b.smp to port 1
    // and c.smp to port 2.
    browseAnswer = {MakeWindowSampleFile("a.smp"), MakeWindowSampleFile("b.smp"), MakeWindowSampleFile("c.smp")};
    OpenEditor();
    Click(CAnalysisSamplesSubEditor::kChooseBase + 0);
    EXPECT_TRUE(browsedSeveral);
    for (int port = 0; port < 3; ++port) {
        EXPECT_EQ(list->GetPortFileSpec(port), browseAnswer[port]) << port;
        EXPECT_EQ(FileShown(port), browseAnswer[port].GetCompactPath(54).ToUtf8()) << "reloaded " << port;
        EXPECT_FALSE(list->IsNewlyAssigned(port)) << port;
    }
}

TEST_F(CSampleSelectionEditorTest, WrittenSampleOrMethodFileMovesNoWaitingFile)
{
    CAnalysisSamplesSubEditor* editor = OpenEditor();
    Click(CAnalysisSamplesSubEditor::kNewBase + 1);
    const CFileSpec waiting = editor->GetWaitingFile(1);
    ASSERT_FALSE(waiting.IsEmpty());
    // The upper and lower case endings show that the comparison ignores case. None of these files
    // is created, so the name alone decides. The same waiting file serves all three rounds because
    // none of them may move it.
    for (const char* name : {"copy.SMP", "copy.MTH", "copy.smp"}) {
        CBaseEvtNotify<CSampleBase>::NotifyWritten(waiting, File(name));
        EXPECT_EQ(editor->GetWaitingFile(1), waiting) << name;
        EXPECT_TRUE(editor->GetSavedAsFile(1).IsEmpty()) << name;
    }
    CBaseEvtNotify<CSampleBase>::NotifyWritten(waiting, File("copy.ANC"));
    EXPECT_TRUE(editor->GetWaitingFile(1).IsEmpty()) << "another kind of file does count";
    EXPECT_EQ(editor->GetSavedAsFile(1), File("copy.ANC"));
}

TEST_F(CSampleSelectionEditorTest, RefusedWindowCloseStopsTheCommit)
{
    browseAnswer = {MakeWindowSampleFile("a.smp"), MakeWindowSampleFile("b.smp")};
    CAnalysisSamplesSubEditor* editor = OpenEditor();
    Click(CAnalysisSamplesSubEditor::kChooseBase + 0);
    ASSERT_EQ(list->CountSamples(), 2);
    Click(CAnalysisSamplesSubEditor::kShowBase + 0);
    ASSERT_EQ(area.subWindowList().size(), 1);
    auto* window = dynamic_cast<CContainer*>(area.subWindowList().front()->widget());
    ASSERT_NE(window, nullptr);
    window->SetModified(true);

    // Created only now, so that the saves which made a.smp and b.smp are not counted.
    CWrites writes;
    // Port 0's modified window asks this question during the commit. The refusal must stop
    // everything, including the save of port 1, which has no window open.
    record->answer = CLogMessage::Cancel;  // "save the changes?" — Cancel
    EXPECT_FALSE(editor->CommitSamples());
    EXPECT_EQ(area.subWindowList().size(), 1) << "the window stays";
    EXPECT_TRUE(writes.files.empty()) << "no port is saved";
}

TEST_F(CSampleSelectionEditorTest, RemovingAChosenSampleKeepsItsFile)
{
    browseAnswer = {MakeWindowSampleFile("measured.smp")};
    OpenEditor();
    Click(CAnalysisSamplesSubEditor::kChooseBase + 0);
    ASSERT_EQ(list->CountSamples(), 1);
    // This dialog was opened without choosing a method, and the file came from the user, so the
    // port must forget it without deleting it.
    Click(CAnalysisSamplesSubEditor::kRemoveBase + 0);
    EXPECT_EQ(list->CountSamples(), 0);
    EXPECT_TRUE(list->GetPortFileSpec(0).IsEmpty());
    EXPECT_TRUE(browseAnswer[0].Exists());
    EXPECT_EQ(FileShown(0), "");
}

TEST_F(CSampleSelectionEditorTest, MethodMakesNewSamplesButNeverTakesThePlaceOfAFile)
{
    const CFileSpec method = MakeSampleFile("method.MTH");
    const CFileSpec measured = MakeSampleFile("m2.smp", CStr(u"4"));
    // Taken before the editor opens, so that any write to m2.smp, even one that keeps its size,
    // shows up in the comparisons below.
    const std::string measuredBytes = Bytes(measured);
    CNamingEditor* editor = OpenMethodEditor();
    ASSERT_NE(editor->GetMethodList(), nullptr) << "the dialog has control 1169";
    EXPECT_EQ(editor->GetMethodList()->GetBoundText(), CStr(CAnalysisSamplesSubEditor::kMethodCaption));
    // Discards what opening the dialog may have posted, so that the later check can only be met by
    // the chosen method.
    Posted1425();

    // The user browses for the method in the list.
    SetComboBrowseFunction([&](const SComboBrowseRequest&) { return SComboBrowseResult{true, method.GetFullPath()}; });
    auto* combo = qobject_cast<QComboBox*>(methodDialog->GetDlgItem(CAnalysisSamplesSubEditor::kMethodList));
    ASSERT_NE(combo, nullptr);
    // The last entry of the list is the one that browses. Selecting it calls the function set
    // above, which answers with the method file.
    combo->setCurrentIndex(combo->count() - 1);
    Settle();
    // The function is set for the whole program and refers to a local variable of this test, so it
    // must not stay behind.
    SetComboBrowseFunction({});
    EXPECT_EQ(list->GetPortFileSpec(0), File("m1.smp"));
    EXPECT_TRUE(File("m1.smp").Exists());
    EXPECT_EQ(list->GetSample(1).lock(), nullptr) << "m2.smp exists: the port stays empty";
    EXPECT_EQ(Bytes(measured), measuredBytes) << "the existing file is not written";
    EXPECT_EQ(list->GetPortFileSpec(2), File("m3.smp"));
    EXPECT_EQ(editor->GetIdText(0), list->GetSample(0).lock()->GetSampleID()) << "the port is reloaded";
    EXPECT_TRUE(Posted1425());

    // A second method: the samples the editor made for this operation, still without
    // data, make way for the new ones.
    editor->ApplyMethod(method);
    // The first method left m1.smp on port 0, nothing on port 1 and m3.smp on port 2. Both made
    // files are deleted, while m2.smp, which never came to a port, stays. The names go on at m4,
    // so this time all three ports are filled.
    EXPECT_FALSE(File("m1.smp").Exists());
    EXPECT_FALSE(File("m3.smp").Exists());
    EXPECT_EQ(list->GetPortFileSpec(0), File("m4.smp"));
    EXPECT_EQ(list->GetPortFileSpec(1), File("m5.smp"));
    EXPECT_EQ(list->GetPortFileSpec(2), File("m6.smp"));
    EXPECT_EQ(Bytes(measured), measuredBytes);
}

TEST_F(CSampleSelectionEditorTest, WithTheMethodListRemovingDeletesOnlyAFileTheEditorMadeThatHoldsNoData)
{
    const CFileSpec method = MakeSampleFile("method.MTH");
    const CFileSpec chosen = MakeWindowSampleFile("chosen.smp");
    CNamingEditor* editor = OpenMethodEditor();
    editor->ApplyMethod(method);  // m1, m2, m3
    auto measuredSample = list->GetSample(1).lock();
    ASSERT_NE(measuredSample, nullptr);
    measuredSample->SetState(4);  // analysis data arrived
    // The state has to reach the file as well, and the test's own share is then released so that
    // the port can really let the sample go later.
    ASSERT_NE(measuredSample->Save(CFileSpec::Empty()), 0);
    measuredSample.reset();
    // Puts the user's file in the place of m3.smp, so that port 2 now holds a file the editor did
    // not make.
    ASSERT_TRUE(list->AssignFileToPort(2, chosen));
    Posted1425();

    struct Case {
        int port;
        CFileSpec file;
        bool kept;
        const char* why;
    };
    const Case cases[] = {
        {0, File("m1.smp"), false, "made here, no data"},
        {1, File("m2.smp"), true, "made here, but it holds analysis data"},
        {2, chosen, true, "chosen by the user"},
    };
    for (const Case& c : cases) {
        editor->RemovePortSample(c.port);
        EXPECT_EQ(list->GetSample(c.port).lock(), nullptr) << c.why;
        EXPECT_EQ(c.file.Exists(), c.kept) << c.why;
        // Posted1425 empties the list each time, so every removal has to post a message of its
        // own, whether or not it deletes the file.
        EXPECT_TRUE(Posted1425()) << c.why;
    }
}

TEST_F(CSampleSelectionEditorTest, ChosenSampleShowsItsInformationAndTheServiceTestNumberAndFlag)
{
    CNamingEditor* editor = OpenMethodEditor();
    auto sample = std::make_shared<CScriptSample>(manager, File("script.smp"), 4);
    sample->script.m_comment = CStr(u"leak check");
    sample->script.SetDescription(2, CStr(u"operator A"));
    sample->script.number = 75;

    // The sample is passed in directly and belongs to no port, so the fields can be checked
    // without assigning a file.
    editor->ShowSampleInfo(sample);
    EXPECT_EQ(Text(1117), "leak check");
    EXPECT_EQ(Text(1043), "operator A");
    EXPECT_EQ(Text(1670), "75");
    // Without the flag the field shows a single space, not an empty text.
    EXPECT_EQ(Text(1669), " ");

    sample->script.flag = true;
    // Setting the field notifies nobody, so the editor shows the flag only when it is asked to
    // show the sample again.
    editor->ShowSampleInfo(sample);
    EXPECT_EQ(Text(1669), CStr(IScrSampleFlags::kFlagText).ToUtf8());
}

}  // namespace VESTRA_TEST_FILE
