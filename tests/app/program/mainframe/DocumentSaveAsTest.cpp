// The frame's save-as of a document window, driven by command id as the menu does and by
// the window's own save; the file choice is answered by the test.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <optional>

#include "app/program/mainframe/ContainerSaveAs.h"
#include "app/program/mainframe/DocumentSaveAs.h"
#include "app/program/mainframe/DocumentWindowServices.h"
#include "app/mainframe/MainFrameBase.h"
#include "app/program/mainframe/ProgramMainFrame.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/mainframe/FrameViewsBinding.h"
#include "tests/storage/gui/container/ContainerTestSupport.h"

namespace saveas_test {
namespace VESTRA_TEST_FILE {

namespace {

using namespace container_test;

// Drives the save-as on a real frame. A test writes files, opens windows, types an edit, sets
// `answer` to the file the user would pick and then saves; `choices` counts how often a file was
// asked for.
class DocumentSaveAsTest : public ContainerTest {
protected:
    DocumentSaveAsTest()
    {
        // Comes first because SaveAs() dereferences what is found for the frame and so relies on
        // the save-as being installed.
        InstallContainerSaveAs();
        frame->InitFrame();
        frame->resize(900, 700);
        // A widget takes the keyboard focus only while it is visible, and Edit() depends on focus
        // moving.
        frame->show();
        // Group 5, one type, its file pattern, and true for the group's main document kind.
        frame->RegisterDocType(5, kLabId, CStr(u"*.lab"), true);
        // Stands in for the file dialog. An empty file specification means that the user
        // cancelled, which is the case as long as a test sets no answer.
        SaveAs().SetFileChooser([this](CCoordSubset&) {
            ++choices;
            return answer ? SpecOf(*answer) : CFileSpec();
        });
    }
    // Members are destroyed in reverse order, which would take `views` away before the frame it is
    // bound to. The reset makes the frame go first, while `views` and the base fixture still
    // exist.
    ~DocumentSaveAsTest() override { frame.reset(); }

    CDocumentSaveAs& SaveAs() { return *FindDocumentSaveAs(*frame); }
    void Command(unsigned id) { frame->OnCommand(id, 0u); }
    CContainer* ActiveWindow() const { return frame->GetActiveContainer(); }
    // Two levels have to agree: the frame as the application's active window, and the subwindow as
    // the active one in its MDI area. The save-as command names no window, so it depends on this
    // choice.
    void Activate(CContainer* window)
    {
        QApplication::setActiveWindow(frame.get());
        frame->GetMdiArea()->setActiveSubWindow(window->GetSubWindow());
    }
    // Types as a user into the window made active first (an edit commits on losing focus).
    void Edit(CContainer* window, const QString& text)
    {
        Activate(window);
        TypeInto(EditorOf(window), kTitleEdit, text);
        // Makes sure the typed text has reached the document before a test saves it. A failed
        // ASSERT leaves this helper only; the calling test runs on.
        ASSERT_EQ(DocumentOf(window)->title, CStr::FromUtf8(text.toStdString()));
    }

    // Has to stay above `views`, whose initialiser dereferences it.
    std::unique_ptr<CProgramMainFrame> frame = std::make_unique<CProgramMainFrame>();
    FrameViewsBinding views{*frame};
    std::optional<std::string> answer;  // the chosen file; none: the choice is cancelled
    int choices = 0;
};

TEST_F(DocumentSaveAsTest, SaveAsCommandWritesTheEditToTheNewFileAndShowsIt)
{
    WriteLabFile("a.lab", CStr(u"A"), CStr(u"n"));
    // The QPointer turns null when the window is destroyed, so the test can tell a destroyed
    // window from a hidden one without touching freed memory.
    QPointer<CContainer> old = OpenWindow("a.lab");
    ASSERT_TRUE(old);
    Edit(old, QStringLiteral("edited"));
    Activate(old);
    answer = "b.lab";

    Command(CDocumentSaveAs::kSaveAsCommand);
    Settle();

    EXPECT_EQ(choices, 1);
    EXPECT_EQ(StoredTitle("b.lab"), CStr(u"edited"));
    // The edit goes to the new file alone; the file it was opened from keeps its stored title.
    EXPECT_EQ(StoredTitle("a.lab"), CStr(u"A"));
    EXPECT_FALSE(old);
    CContainer* shown = ActiveWindow();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->GetDocument()->GetFileSpec() == SpecOf("b.lab"));
    EXPECT_EQ(DocumentOf(shown)->title, CStr(u"edited"));
    EXPECT_FALSE(shown->IsModified());
    EXPECT_TRUE(Warnings().empty());
}

// A document other than the main kind proposes its own name whole, dots and all; only the
// extension is its type's. Without a name it proposes its file.
TEST_F(DocumentSaveAsTest, TheProposalKeepsTheDocumentsNameWhole)
{
    // Registers the same group and type again, now not as the main kind, in place of the entry
    // made by the constructor.
    frame->RegisterDocType(5, kLabId, CStr(u"*.lab"), false);
    WriteLabFile("a.lab", CStr(u"A"), CStr(u"n"));
    CContainer* window = OpenWindow("a.lab");
    ASSERT_NE(window, nullptr);
    CLabDocument* document = DocumentOf(window);
    // Names with dots show that nothing is cut off as an extension: dropping the part after the
    // last dot would turn "N2 at 77.3 K" into "N2 at 77.lab". The empty name falls back to the
    // file's own, a.lab.
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"N2 at 77.3 K", "N2 at 77.3 K.lab"},
        {u"A 1.5", "A 1.5.lab"},
        {u"B77.3n", "B77.3n.lab"},
        {u"plain", "plain.lab"},
        {u"", "a.lab"},
    };
    for (const auto& [name, file] : cases) {
        document->SetName(CStr(name));
        const CFileSpec proposal = SaveAs().ProposeSaveAsFile(*document);
        EXPECT_EQ(proposal.GetFileName().ToUtf8(), file) << CStr(name);
        EXPECT_EQ(proposal.GetDirectory(), SpecOf("a.lab").GetDirectory());
    }
}

TEST_F(DocumentSaveAsTest, UntitledDocumentIsSavedUnderTheChosenNameByItsWindowsSave)
{
    CContainer* window =
        FindDocumentWindowServices(*frame)->ShowNewDocument(CreateDocument(manager, kLabId, SpecOf("new.lab"), 4, 1));
    ASSERT_NE(window, nullptr);
    // The save replaces the window, so it is watched through a QPointer; the plain pointer must
    // not be used after that.
    QPointer<CContainer> untitled = window;
    Edit(window, QStringLiteral("fresh"));
    answer = "named.lab";

    // An untitled window has no file of its own to write to, so its plain save goes through the
    // file choice and ends up in named.lab.
    EXPECT_TRUE(untitled->Save(true));
    Settle();

    EXPECT_EQ(StoredTitle("named.lab"), CStr(u"fresh"));
    EXPECT_FALSE(untitled);
    CContainer* shown = frame->FindContainerForFile(SpecOf("named.lab"));
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->IsUntitled());
    EXPECT_TRUE(Warnings().empty());
}

// The window that takes the place of the saved one shows the file just written: what its
// pages do as they load (a list choosing its row again marks a page changed) leaves it
// unchanged, so Save is greyed and closing asks nothing.
TEST_F(DocumentSaveAsTest, TheWindowOfTheNewFileHoldsNothingUnsaved)
{
    // Marks the new window changed in the middle of the replacement, as a loading page would.
    struct SMarksOnReplace : CContainer::CObserver {
        void OnReplaced(CContainer*, CContainer* newWindow) override
        {
            if (CLabEditor* editor = EditorOf(newWindow))
                editor->SetModified(true);
        }
    } marks;
    CContainer* window =
        FindDocumentWindowServices(*frame)->ShowNewDocument(CreateDocument(manager, kLabId, SpecOf("new.lab"), 4, 1));
    ASSERT_NE(window, nullptr);
    window->AddObserver(&marks);
    Edit(window, QStringLiteral("copied"));
    answer = "kept.lab";

    EXPECT_TRUE(window->Save(true));
    Settle();

    CContainer* shown = frame->FindContainerForFile(SpecOf("kept.lab"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(StoredTitle("kept.lab"), CStr(u"copied"));
    // Holds although the observer has just set the mark, so the unsaved state has to be cleared
    // after the observers were told.
    EXPECT_FALSE(shown->IsModified());
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(DocumentSaveAsTest, CancelledChoiceChangesNothing)
{
    WriteLabFile("a.lab", CStr(u"A"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("a.lab");
    ASSERT_TRUE(window);
    Edit(window, QStringLiteral("edited"));
    Activate(window);

    // No answer was set, so the chooser returns an empty file. It is asked once, and file, window
    // and unsaved edit stay as they were.
    Command(CDocumentSaveAs::kSaveAsCommand);
    Settle();

    EXPECT_EQ(choices, 1);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsModified());
    EXPECT_TRUE(window->GetDocument()->GetFileSpec() == SpecOf("a.lab"));
    EXPECT_EQ(StoredTitle("a.lab"), CStr(u"A"));
    EXPECT_EQ(frame->GetContainers().size(), 1u);
    EXPECT_TRUE(Warnings().empty());
    EXPECT_TRUE(Questions().empty());
}

TEST_F(DocumentSaveAsTest, FileOpenInAnotherWindowIsRefused)
{
    WriteLabFile("a.lab", CStr(u"A"), CStr(u"n"));
    WriteLabFile("b.lab", CStr(u"B"), CStr(u"n"));
    QPointer<CContainer> a = OpenWindow("a.lab");
    QPointer<CContainer> b = OpenWindow("b.lab");
    ASSERT_TRUE(a && b);
    Edit(a, QStringLiteral("edited"));
    Activate(a);
    answer = "b.lab";

    Command(CDocumentSaveAs::kSaveAsCommand);
    Settle();

    // The refusal comes after the choice but before anything is written: both windows survive, the
    // edit stays unsaved and both files keep their titles.
    EXPECT_TRUE(messages->Showed("The file b.lab is open in another window. Close it there or choose another name."));
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->IsModified());
    EXPECT_EQ(StoredTitle("b.lab"), CStr(u"B"));
    EXPECT_EQ(StoredTitle("a.lab"), CStr(u"A"));
}

TEST_F(DocumentSaveAsTest, SavingUnderItsOwnNameKeepsTheWindow)
{
    WriteLabFile("a.lab", CStr(u"A"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("a.lab");
    ASSERT_TRUE(window);
    Edit(window, QStringLiteral("edited"));
    answer = "a.lab";

    // Called directly rather than by command, to see the result code. Choosing the window's own
    // file is an ordinary save: the window is not replaced and its edit is stored.
    EXPECT_EQ(SaveAs().SaveContainerAs(window, true), CDocumentSaveAs::kSavedToSameFile);
    Settle();

    ASSERT_TRUE(window);
    EXPECT_FALSE(window->IsModified());
    EXPECT_EQ(StoredTitle("a.lab"), CStr(u"edited"));
    EXPECT_EQ(frame->GetContainers().size(), 1u);
}

// No file is asked for, and the save that cannot happen says why.
TEST_F(DocumentSaveAsTest, SaveRequestOfAnUnregisteredTypeAsksNothing)
{
    WriteLabFile("a.lab", CStr(u"A"), CStr(u"n"));
    CContainer* window = OpenWindow("a.lab");
    ASSERT_NE(window, nullptr);
    // The same group and type with another pattern replaces the old entry, so a.lab now fits no
    // registered type.
    frame->RegisterDocType(5, kLabId, CStr(u"*.other"), true);  // *.lab no longer registered

    EXPECT_FALSE(SaveAs().SaveContainerAsIfRegistered(*window, true));
    EXPECT_EQ(choices, 0);
    EXPECT_TRUE(messages->Showed("Files like a.lab hold no document type of this program."));
    EXPECT_EQ(SaveAs().SaveContainerAs(window, true), CDocumentSaveAs::kNotSaved);
    EXPECT_EQ(choices, 0);
    // One warning for each of the two refused calls; neither got as far as the file choice.
    EXPECT_EQ(Warnings().size(), 2u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace saveas_test
