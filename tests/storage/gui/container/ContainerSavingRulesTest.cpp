// Saving under the rules of the document window: child windows hand their changes to the
// parent, untitled documents and files of other programs go through save-as, and the
// audit rule refuses or records.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QtTest/QTest>
#include <functional>

#include "core/gui/QtText.h"
#include "core/options/OptionFlags.h"
#include "core/time/TimeStamp.h"
#include "platform/gui/ControlInfo.h"
#include "storage/accounts/SignedInAccount.h"
#include "storage/attributes/FileAttr.h"
#include "storage/gui/container/ContainerServices.h"
#include "storage/sections/SampleDocumentOps.h"
#include "storage/reportservices/ObjectDescription.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/subset/SubsetFile.h"
#include "tests/storage/gui/container/ContainerTestSupport.h"
#include "tests/support/ModalSteps.h"
#include "ui/fields/choice/VXButtonField.h"

namespace container_test {
namespace VESTRA_TEST_FILE {

namespace {

// ---- Child windows ------------------------------------------------------------------------------

TEST_F(ContainerTest, AChildWindowHandsItsChangesToTheParent)
{
    WriteLabFile("run.lab", CStr(u"t"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    CLabEditor* owner = EditorOf(window);
    const int index = window->CreateChild(owner);
    ASSERT_EQ(index, 0);
    QPointer<CContainer> child = window->GetChild(index);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->GetRole(), CContainer::kChildSharingDocument);
    new CLabEditor(child, *DocumentOf(window), CStr(u"Details"));
    window->RecalcChildLayout(index);
    EXPECT_EQ(window->FindChild(9760), 0);
    EXPECT_EQ(window->FindChild(1), -1);
    EXPECT_EQ(child->GetCaption(), CStr(u"Details"));

    TypeInto(EditorOf(child), kNoteEdit, "from the child");
    EXPECT_TRUE(child->IsModified());
    EXPECT_TRUE(window->IsModified());  // the parent counts its children's changes

    Click(child->GetSaveButton());
    Settle();
    EXPECT_FALSE(child);
    EXPECT_TRUE(window->IsModified());
    EXPECT_EQ(window->GetChildCount(), 0);
    EXPECT_EQ(StoredNote("run.lab"), CStr(u"n"));  // the parent writes, not the child

    ASSERT_TRUE(window->Save(true));
    EXPECT_EQ(StoredNote("run.lab"), CStr(u"from the child"));
}

TEST_F(ContainerTest, ChildrenCloseWithTheEditorThatOpenedThem)
{
    WriteLabFile("run.lab", CStr(u"t"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    const int index = window->CreateChild(EditorOf(window));
    ASSERT_GE(index, 0);
    QPointer<CContainer> child = window->GetChild(index);
    new CLabEditor(child, *DocumentOf(window));
    window->RecalcChildLayout(index);

    window->SetView(0);  // the editors are made afresh
    Settle();
    EXPECT_FALSE(child);
    EXPECT_EQ(window->GetChildCount(), 0);
}

// Esc in a document's dialog is its Cancel: only where Cancel can be pressed.
TEST_F(ContainerTest, EscClosesAChildWindowOnlyWhenItsCancelIsOffered)
{
    WriteLabFile("run.lab", CStr(u"t"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    const int index = window->CreateChild(EditorOf(window));
    ASSERT_GE(index, 0);
    QPointer<CContainer> child = window->GetChild(index);
    auto* editor = new CLabEditor(child, *DocumentOf(window));
    window->RecalcChildLayout(index);
    ASSERT_NE(child->GetCloseButton(), nullptr);

    child->GetCloseButton()->Disable();
    QTest::keyClick(editor->Edit(kNoteEdit), Qt::Key_Escape);
    Settle();
    ASSERT_TRUE(child) << "a dialog without Cancel stays";

    child->GetCloseButton()->Enable(true);
    QTest::keyClick(editor->Edit(kNoteEdit), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(child);
    EXPECT_TRUE(window);
}

// A page with a document of its own says Save and Close: Close after a change asks what to
// do with it, in words that say what each answer does. Cancel returns to the page with the
// typing; No puts back what the page opened with; Yes keeps it for the document's Save.
TEST_F(ContainerTest, ClosingASaveAndClosePageAfterAChangeAsksWhatToDoWithIt)
{
    const std::string question =
        "Keep the changes made on Gas? Yes keeps them, as Save does (the document's own Save writes them to its "
        "file); No puts back what the page showed when it opened; Cancel returns to the page.";
    struct Case {
        int answer;
        bool pageStays;
        const char* kept;  // the title the document holds after the answer
    };
    const Case cases[] = {{CLogMessage::Cancel, true, "typed"}, {CLogMessage::No, false, "t"},
                          {CLogMessage::Yes, false, "typed"}};
    for (const Case& c : cases) {
        WriteLabFile("run.lab", CStr(u"t"), CStr(u"n"));
        QPointer<CContainer> window = OpenWindow("run.lab");
        ASSERT_TRUE(window);
        CLabDocument* document = DocumentOf(window);
        const int index = window->CreateChild(EditorOf(window), &document->note);
        ASSERT_GE(index, 0);
        QPointer<CContainer> page = window->GetChild(index);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->GetRole(), CContainer::kChildWithDocument);
        new CLabEditor(page, *document, CStr(u"Gas"));
        window->RecalcChildLayout(index);
        EXPECT_EQ(page->GetCloseButton()->GetWindow()->property("text").toString(), "&Close");

        TypeInto(EditorOf(page), kTitleEdit, "typed");
        ASSERT_TRUE(page->IsModified());
        messages->shown.clear();
        Answer(c.answer);
        Click(page->GetCloseButton());
        Settle();
        ASSERT_EQ(Questions().size(), 1u) << c.answer;
        EXPECT_EQ(Questions()[0], question);
        EXPECT_EQ(static_cast<bool>(page), c.pageStays) << c.answer;
        EXPECT_EQ(document->title, CStr::FromUtf8(c.kept)) << c.answer;
        EXPECT_EQ(StoredTitle("run.lab"), CStr(u"t")) << "the page writes nothing itself";
        if (c.answer == CLogMessage::Yes) {
            EXPECT_TRUE(window->IsModified()) << "the document's Save is still to come";
            ASSERT_TRUE(window->Save(true));
            EXPECT_EQ(StoredTitle("run.lab"), CStr(u"typed"));
        }
        window->SetModified(false);
        window->Close(true);
        Settle();
        EXPECT_FALSE(window);
    }
}

// ---- Save-as -------------------------------------------------------------------------------------

TEST_F(ContainerTest, AnUntitledDocumentIsSavedThroughSaveAs)
{
    std::unique_ptr<CCoordSubset> document = CreateDocument(manager, kLabId, SpecOf("draft.lab"), 4, 1);
    ASSERT_TRUE(document);
    QPointer<CContainer> window = document->OpenWindow();
    ASSERT_TRUE(window);
    document.release();
    window->SetUntitled(true);
    EXPECT_EQ(window->GetCaption().ToUtf8().rfind("Untitled ", 0), 0u);
    EXPECT_EQ(window->GetSaveButton()->GetWindow()->property("text").toString(), "Save &As...");

    // Without the main frame's save-as nothing is saved.
    EXPECT_FALSE(window->Save(true));
    EXPECT_TRUE(window->IsUntitled());

    int asked = 0;
    SContainerMainFrameServices services;
    services.saveContainerAs = [&](CContainer& container, bool reopen) {
        ++asked;
        EXPECT_TRUE(reopen);
        CCoordSubset* saved = container.GetDocument();
        return saved->Save(SpecOf("named.lab")) != 0 && saved->GetFile()->Commit();
    };
    SetContainerMainFrameServices(services);
    EXPECT_TRUE(window->Save(true));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(window->IsUntitled());
    EXPECT_TRUE(window->GetCaption().ToUtf8().find("named.lab") != std::string::npos);
    EXPECT_EQ(window->GetSaveButton()->GetWindow()->property("text").toString(), "&Save");
    EXPECT_EQ(StoredTitle("named.lab"), CStr(u"untitled"));
}

// Answers the save-as box: OK or Cancel, noting its title and message.
struct SBoxAnswer {
    bool ok = false;
    QString title;
    QString message;
    int shown = 0;

    void operator()(QWidget* dialog)
    {
        ++shown;
        title = dialog->windowTitle();
        for (QWidget* child : dialog->findChildren<QWidget*>()) {
            if (platform::ControlIdOf(child) == 1022)
                message = child->property("text").toString();
        }
        for (auto* button : dialog->findChildren<QAbstractButton*>()) {
            if (platform::ControlIdOf(button) == (ok ? 1 : 2))
                button->click();
        }
    }
};

TEST_F(ContainerTest, AFileOfAnotherProgramIsOfferedSaveAs)
{
    WriteLabFile("run.lab", CStr(u"t"), CStr(u"n"));
    {
        CLabDocument marker(manager, SpecOf("run.lab"), 4);
        marker.GetFile()->SetAttribute(FileAttrId::Identity, CStr(u"Old Analyzer"));
        ASSERT_TRUE(marker.GetFile()->Commit());
    }
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->NeedsSaveAs());
    TypeInto(EditorOf(window), kTitleEdit, "changed");

    int asked = 0;
    SContainerMainFrameServices services;
    services.saveContainerAs = [&](CContainer&, bool) { return ++asked > 0; };
    SetContainerMainFrameServices(services);

    SBoxAnswer cancel;
    EXPECT_FALSE(testgui::RunWhileModal([&] { return window->Save(true); }, std::ref(cancel)));
    EXPECT_EQ(cancel.shown, 1);
    EXPECT_EQ(cancel.title, ToQString(window->GetCaption()));
    EXPECT_TRUE(cancel.message.contains("Old Analyzer")) << cancel.message.toStdString();
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(window->IsModified());

    SBoxAnswer ok;
    ok.ok = true;
    EXPECT_TRUE(testgui::RunWhileModal([&] { return window->Save(true); }, std::ref(ok)));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(StoredTitle("run.lab"), CStr(u"t"));  // the main frame saved elsewhere
}

// ---- Audit rule ----------------------------------------------------------------------------------

class AuditTest : public ContainerTest {
protected:
    AuditTest()
    {
        SetOption(kUserAccountsOption);
        SSampleDocumentServices samples;
        SSampleDocumentOps ops;
        ops.isSample = [](const CCoordSubset&) { return true; };
        SetSampleDocumentOps(ops);
        samples.offersReportPages = [](CCoordSubset&) { return true; };
        samples.addLogEntry = [this](CCoordSubset&, const CTimeStamp&, const CStr& text) {
            logEntries.push_back(text.ToUtf8());
        };
        SetSampleDocumentServices(samples);
        RegisterObjectDescriber<CLabDocument>([](const CCoordSubset& section) {
            const auto& document = static_cast<const CLabDocument&>(section);
            SDescriptionNode title;
            title.label = CStr(u"Title");
            title.value = title.shownValue = document.title;
            SDescriptionNode root;
            root.items.push_back(title);
            return root;
        });
        Allow(true);
    }
    ~AuditTest() override
    {
        ClearOption(kUserAccountsOption);
        SetSignedInAccount({});
    }

    // A developer saves every kind of document; a user without a role only samples.
    static void Allow(bool allowed) { SetSignedInAccount({allowed ? kDeveloperUser : kNoRoleUser, CStr(u"Tester"), CStr()}); }

    std::vector<std::string> logEntries;
};

TEST_F(AuditTest, ASavedSampleRecordsWhatChangedOnce)
{
    WriteLabFile("run.lab", CStr(u"before"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->HasBaseline());

    TypeInto(EditorOf(window), kTitleEdit, "after");
    ASSERT_TRUE(window->Save(true));
    ASSERT_EQ(logEntries.size(), 1u);
    EXPECT_EQ(logEntries[0], "Changes saved by Tester (developer):\r\nTitle: before changed to after");
    EXPECT_EQ(StoredTitle("run.lab"), CStr(u"after"));

    // Saved again without a change of value: no entry.
    window->SetModified(true);
    ASSERT_TRUE(window->Save(true));
    EXPECT_EQ(logEntries.size(), 1u);
}

TEST_F(AuditTest, AUserWhoMayNotSaveIsRefused)
{
    WriteLabFile("run.lab", CStr(u"before"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    Allow(false);
    TypeInto(EditorOf(window), kTitleEdit, "after");
    messages->shown.clear();
    EXPECT_FALSE(window->Save(true));
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(Warnings()[0], "run.lab cannot be saved by Tester.");
    EXPECT_TRUE(window->IsModified());
    EXPECT_TRUE(logEntries.empty());
    EXPECT_EQ(StoredTitle("run.lab"), CStr(u"before"));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace container_test
