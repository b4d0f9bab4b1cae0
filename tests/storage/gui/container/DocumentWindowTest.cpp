// The document window over a real subset file: open, edit, save, close, reopen; the
// question before closing with unsaved changes; one writer per file; read-only files.
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QPointer>
#include <filesystem>
#include <string>

#include "core/gui/QtText.h"
#include "core/text/Format.h"
#include "storage/gui/container/Container.h"
#include "storage/sections/DocumentTypes.h"
#include "tests/storage/gui/container/ContainerTestSupport.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/frames/VXView.h"

namespace container_test {
namespace VESTRA_TEST_FILE {

namespace {

namespace fs = std::filesystem;

QString TextOf(CLabEditor* editor, int id)
{
    return editor && editor->Edit(id) ? editor->Edit(id)->text() : QStringLiteral("<no editor>");
}

bool Enabled(CVXField* field)
{
    return field && field->GetWindow() && field->GetWindow()->isEnabled();
}

// The lab form is 160 x 48 dialog units: 240 x 78 pixels at the dialog font's base units
// 6 x 13 (160 * 6 / 4, 48 * 13 / 8). The window's client area holds it with 4 pixels of room,
// the button bar and the status line below it.
TEST_F(ContainerTest, TheWindowOpensAtItsFormsSize)
{
    WriteLabFile("run.lab", CStr(u"t"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    CLabEditor* editor = EditorOf(window);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->GetTemplateSize(), QSize(240, 78));
    EXPECT_EQ(editor->size(), QSize(244, 82));
    const int bar = window->GetButtonBar()->height();
    const int status = window->GetStatusBar() ? window->GetStatusBar()->height() : 0;
    EXPECT_EQ(window->size(), QSize(244, 82 + bar + status));
    const QMargins border = window->GetSubWindow()->contentsMargins();
    EXPECT_EQ(window->GetSubWindow()->size(),
              window->size() + QSize(border.left() + border.right(), border.top() + border.bottom()));
}

// An area smaller than the form: the window stays inside it, narrowed to it, and the form
// scrolls.
TEST_F(ContainerTest, AWindowLargerThanTheAreaStaysInsideIt)
{
    area.resize(200, 120);
    QApplication::processEvents();
    WriteLabFile("run.lab", CStr(u"t"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    QApplication::processEvents();
    const QRect room = area.viewport()->rect();
    const QRect placed = window->GetSubWindow()->geometry();
    EXPECT_TRUE(room.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                       << placed.height();
    EXPECT_EQ(placed.size(), room.size());
    EXPECT_LT(EditorOf(window)->width(), 240);
}

TEST_F(ContainerTest, EditSaveCloseAndReopenKeepsTheValue)
{
    WriteLabFile("run.lab", CStr(u"first"), CStr(u"n1"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    CLabEditor* editor = EditorOf(window);
    ASSERT_TRUE(editor);
    EXPECT_EQ(TextOf(editor, kTitleEdit), "first");
    EXPECT_EQ(TextOf(editor, kNoteEdit), "n1");
    EXPECT_TRUE(window->windowTitle().endsWith("run.lab"));
    EXPECT_FALSE(Enabled(window->GetSaveButton()));

    TypeInto(editor, kTitleEdit, "second");
    EXPECT_TRUE(window->IsModified());
    EXPECT_TRUE(Enabled(window->GetSaveButton()));
    EXPECT_EQ(DocumentOf(window)->title, CStr(u"second"));
    EXPECT_EQ(StoredTitle("run.lab"), CStr(u"first"));  // nothing written yet

    Click(window->GetSaveButton());
    EXPECT_FALSE(window->IsModified());
    EXPECT_FALSE(Enabled(window->GetSaveButton()));
    EXPECT_EQ(StoredTitle("run.lab"), CStr(u"second"));

    Click(window->GetCloseButton());
    Settle();
    EXPECT_FALSE(window);
    EXPECT_TRUE(Questions().empty());
    EXPECT_EQ(manager.GetOpenFileCount(), 0u);

    QPointer<CContainer> again = OpenWindow("run.lab");
    ASSERT_TRUE(again);
    EXPECT_EQ(TextOf(EditorOf(again), kTitleEdit), "second");
    EXPECT_EQ(TextOf(EditorOf(again), kNoteEdit), "n1");
}

TEST_F(ContainerTest, SavingWritesEveryEditedSection)
{
    WriteLabFile("run.lab", CStr(u"t"), CStr(u"old note"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    TypeInto(EditorOf(window), kNoteEdit, "new note");
    TypeInto(EditorOf(window), kTitleEdit, "new title");
    ASSERT_TRUE(window->Save(true));
    EXPECT_EQ(StoredTitle("run.lab"), CStr(u"new title"));
    EXPECT_EQ(StoredNote("run.lab"), CStr(u"new note"));
}

struct SCloseCase {
    const char* name;
    int answer;
    bool windowStays;
    const char* storedTitle;
};

void PrintTo(const SCloseCase& c, std::ostream* out)
{
    *out << c.name;
}

class CloseQuestionTest : public ContainerTest, public ::testing::WithParamInterface<SCloseCase> {};

TEST_P(CloseQuestionTest, ClosingWithUnsavedChangesAsksFirst)
{
    const SCloseCase& c = GetParam();
    WriteLabFile("run.lab", CStr(u"kept"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    TypeInto(EditorOf(window), kTitleEdit, "changed");
    const CStr caption = window->GetCaption();

    Answer(c.answer);
    Click(window->GetCloseButton());
    Settle();

    ASSERT_EQ(Questions().size(), 1u);
    EXPECT_NE(Questions()[0].find(caption.ToUtf8()), std::string::npos) << Questions()[0];
    EXPECT_EQ(static_cast<bool>(window), c.windowStays);
    EXPECT_EQ(StoredTitle("run.lab"), CStr::FromUtf8(c.storedTitle));
    if (c.windowStays) {
        EXPECT_TRUE(window->IsModified());
        EXPECT_EQ(TextOf(EditorOf(window), kTitleEdit), "changed");
    } else {
        EXPECT_EQ(manager.GetOpenFileCount(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseQuestionTest,
                         ::testing::Values(SCloseCase{"Cancel", CLogMessage::Cancel, true, "kept"},
                                           SCloseCase{"No", CLogMessage::No, false, "kept"},
                                           SCloseCase{"Yes", CLogMessage::Yes, false, "changed"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContainerTest, AFileHasOneWriterAndOtherWindowsSeeItsUnsavedData)
{
    WriteLabFile("run.lab", CStr(u"on disk"), CStr(u"n"));
    QPointer<CContainer> writer = OpenWindow("run.lab", 4);
    ASSERT_TRUE(writer);
    TypeInto(EditorOf(writer), kTitleEdit, "unsaved");

    // A second writer is refused: the file is in use.
    messages->shown.clear();
    EXPECT_EQ(OpenWindow("run.lab", 4), nullptr);
    EXPECT_TRUE(messages->Showed("in use")) << (messages->shown.empty() ? "" : messages->shown[0].text);
    EXPECT_EQ(area.subWindowList().size(), 1);

    // A window in mode 9 opens beside it and shows the writer's unsaved title.
    QPointer<CContainer> other = OpenWindow("run.lab", 9);
    ASSERT_TRUE(other);
    EXPECT_EQ(TextOf(EditorOf(other), kTitleEdit), "unsaved");

    // It may edit, but it cannot write the file in place; its changes stay unsaved.
    TypeInto(EditorOf(other), kNoteEdit, "other note");
    messages->shown.clear();
    EXPECT_FALSE(other->Save(true));
    EXPECT_TRUE(other->IsModified());
    EXPECT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(StoredTitle("run.lab"), CStr(u"on disk"));

    // The writer saves.
    EXPECT_TRUE(writer->Save(true));
    EXPECT_EQ(StoredTitle("run.lab"), CStr(u"unsaved"));
    EXPECT_EQ(StoredNote("run.lab"), CStr(u"n"));
}

TEST_F(ContainerTest, AHolderAskingForTheFileClosesTheWindowAfterSaving)
{
    WriteLabFile("run.lab", CStr(u"before"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    TypeInto(EditorOf(window), kTitleEdit, "after");

    struct CAnalysisSide : CBaseVXI {
        using CBaseVXI::CBaseVXI;
        void OnItemChanged(const SHubCode&, CBaseRequest*) override {}
        int AnswerRequest(const SHubCode&, CBaseRequest&) override { return kNoOpinion; }
    } analysis(&manager);
    const CStr path = SpecOf("run.lab").GetFullPath();

    // No: the window keeps the file and its changes.
    Answer(CLogMessage::No);
    EXPECT_TRUE(manager.AcquireCode(&analysis, 0, path, 8).IsNull());
    Settle();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsModified());

    // Yes: saved, then closed.
    Answer(CLogMessage::Yes);
    EXPECT_FALSE(manager.AcquireCode(&analysis, 0, path, 8).IsNull());
    Settle();
    EXPECT_FALSE(window);
    EXPECT_EQ(Questions().size(), 2u);
    EXPECT_EQ(StoredTitle("run.lab"), CStr(u"after"));
}

TEST_F(ContainerTest, ANewDocumentStartsModifiedAndIsWrittenBySaving)
{
    std::unique_ptr<CCoordSubset> document = CreateDocument(manager, kLabId, SpecOf("new.lab"), 4, 1);
    ASSERT_TRUE(document && document->IsOpen());
    QPointer<CContainer> window = document->OpenWindow();
    ASSERT_TRUE(window);
    document.release();
    EXPECT_TRUE(window->IsModified());
    EXPECT_TRUE(Enabled(window->GetSaveButton()));

    Click(window->GetSaveButton());
    EXPECT_FALSE(window->IsModified());
    EXPECT_TRUE(fs::exists(folder / "new.lab"));
    EXPECT_EQ(StoredTitle("new.lab"), CStr(u"untitled"));
}

TEST_F(ContainerTest, ANewDocumentClosesWithoutAQuestionUntilItIsChanged)
{
    for (const bool change : {false, true}) {
        std::unique_ptr<CCoordSubset> document = CreateDocument(manager, kLabId, SpecOf("new.lab"), 4, 1);
        ASSERT_TRUE(document && document->IsOpen());
        QPointer<CContainer> window = document->OpenWindow();
        ASSERT_TRUE(window);
        document.release();
        if (change)
            TypeInto(EditorOf(window), kTitleEdit, "worked on");
        EXPECT_TRUE(window->IsModified());  // either way there is something to save

        messages->shown.clear();
        Answer(CLogMessage::No);
        Click(window->GetCloseButton());
        Settle();
        EXPECT_FALSE(window) << "changed " << change;
        EXPECT_EQ(Questions().size(), change ? 1u : 0u);
        EXPECT_FALSE(fs::exists(folder / "new.lab"));
        EXPECT_EQ(manager.GetOpenFileCount(), 0u);
    }
}

// A page opened on a new document and put back (its Close answered No) leaves the document
// untouched: the window still closes without a question. A page's change that is kept (Yes)
// is a change of the window's document, which asks.
TEST_F(ContainerTest, APagePutBackLeavesANewDocumentUntouched)
{
    struct Case {
        const char* typed;  // nothing typed on the page when empty
        int pageAnswer;
        std::size_t windowQuestions;
    };
    const Case cases[] = {{"", CLogMessage::No, 0u}, {"typed", CLogMessage::No, 0u}, {"typed", CLogMessage::Yes, 1u}};
    for (const Case& c : cases) {
        const std::string label = std::string("typed '") + c.typed + "' answer " + std::to_string(c.pageAnswer);
        std::unique_ptr<CCoordSubset> created = CreateDocument(manager, kLabId, SpecOf("new.lab"), 4, 1);
        ASSERT_TRUE(created && created->IsOpen());
        QPointer<CContainer> window = created->OpenWindow();
        ASSERT_TRUE(window);
        created.release();
        CLabDocument* document = DocumentOf(window);
        const int index = window->CreateChild(EditorOf(window), &document->note);
        ASSERT_GE(index, 0);
        QPointer<CContainer> page = window->GetChild(index);
        ASSERT_TRUE(page);
        new CLabEditor(page, *document, CStr(u"Gas"));
        window->RecalcChildLayout(index);

        messages->shown.clear();
        messages->answers.clear();
        if (*c.typed) {
            TypeInto(EditorOf(page), kTitleEdit, c.typed);
            Answer(c.pageAnswer);
        }
        Click(page->GetCloseButton());
        Settle();
        EXPECT_FALSE(page) << label;
        EXPECT_EQ(Questions().size(), *c.typed ? 1u : 0u) << label;

        messages->shown.clear();
        Answer(CLogMessage::No);
        Click(window->GetCloseButton());
        Settle();
        EXPECT_FALSE(window) << label;
        EXPECT_EQ(Questions().size(), c.windowQuestions) << label;
        EXPECT_FALSE(fs::exists(folder / "new.lab")) << label;
    }
}

TEST_F(ContainerTest, SavingIntoAMissingFolderIsRefusedAndKeepsTheChanges)
{
    fs::create_directory(folder / "sub");
    WriteLabFile("sub/run.lab", CStr(u"t"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("sub/run.lab");
    ASSERT_TRUE(window);
    TypeInto(EditorOf(window), kTitleEdit, "lost?");
    fs::remove_all(folder / "sub");

    messages->shown.clear();
    EXPECT_FALSE(window->Save(true));
    EXPECT_TRUE(window->IsModified());
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_NE(Warnings()[0].find("sub"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "sub"));
}

TEST_F(ContainerTest, AReadOnlyFileGetsItsNoticeAndNoWindow)
{
    WriteLabFile("locked.lab", CStr(u"locked"), CStr(u"n"));
    fs::permissions(folder.Path(), fs::perms::all);
    fs::permissions(folder / "locked.lab", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string failure = RunAsOtherUser([&]() -> std::string {
        messages->shown.clear();
        if (OpenWindow("locked.lab") != nullptr)
            return "a window opened on a read-only file";
        if (!area.subWindowList().isEmpty())
            return "a window was made";
        if (!messages->Showed("locked.lab"))
            return "no notice naming the file";
        return "";
    });
    EXPECT_EQ(failure, "");
}

// A new document saved where its folder cannot be written: one message names the folder
// (not SQLite's words about the folder's attribute cache, nor a read-only file that is
// not there), and the document stays modified.
TEST_F(ContainerTest, SavingIntoAFolderThatCannotBeWrittenSaysSoOnce)
{
    fs::permissions(folder.Path(), fs::perms::all);
    const std::string failure = RunAsOtherUser([&]() -> std::string {
        // The user's own folder, made read-only once the new document's window is open.
        fs::create_directory(folder / "ro");
        std::unique_ptr<CCoordSubset> document = CreateDocument(manager, kLabId, SpecOf("ro/new.lab"), 4, 1);
        if (!document || !document->IsOpen())
            return "no new document";
        QPointer<CContainer> window = document->OpenWindow();
        if (!window)
            return "no window for the new document";
        document.release();
        TypeInto(EditorOf(window), kTitleEdit, "kept?");
        fs::permissions(folder / "ro", fs::perms::owner_read | fs::perms::owner_exec);
        messages->shown.clear();
        if (window->Save(true))
            return "saved into a folder that cannot be written";
        if (!window->IsModified())
            return "the document no longer counts as modified";
        std::string texts;
        for (const std::string& text : Warnings())
            texts += "[" + text + "]";
        const CStr expected(LoadFormat(36506) % SpecOf("ro/new.lab").GetLocation() % CStr(u"new.lab"));
        if (Warnings() != std::vector<std::string>{expected.ToUtf8()})
            return "shown: " + texts;
        return "";
    });
    EXPECT_EQ(failure, "");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace container_test
