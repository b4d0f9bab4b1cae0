// The frame's document-window services and the commands on them, driven by command id as
// the menu does. The stand-in documents and windows are the document-window tests' (their
// definitions come with MainFrameContainerTest.cpp in this binary).
#include <QMdiArea>
#include <QAction>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <fstream>

#include "app/defaults/Defaults.h"
#include "app/program/mainframe/DocumentTypeQueries.h"
#include "app/program/mainframe/DocumentWindowServices.h"
#include "app/mainframe/MainFrameBase.h"
#include "app/program/mainframe/ProgramMainFrame.h"
#include "storage/attributes/FAttrGroup.h"
#include "core/hooks/BaseEvtNotify.h"
#include "core/options/OptionFlags.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/MenuBuilder.h"
#include "reports/model/items/ReportModel.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/frame/ReportFrameList.h"
#include "reports/output/gui/view/ReportSaveChooser.h"
#include "storage/gui/container/ContainerServices.h"
#include "storage/sections/SampleDocumentOps.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/subsystem/FileSubsystem.h"
#include "storage/subsystem/RegisteredDocumentSource.h"
#include "tests/app/mainframe/FrameViewsBinding.h"
#include "tests/storage/gui/container/ContainerTestSupport.h"
#include "tests/support/TempFolder.h"
#include "ui/debug/DebugShowStateCommand.h"
#include "ui/frames/VXViewFrame.h"

namespace docsvc_test {
namespace VESTRA_TEST_FILE {

namespace {

using namespace container_test;


// Runs the frame's document-window commands and service calls against a real, shown frame and
// checks which windows, menu states, messages and files are left. The base fixture owns the frame,
// and the fixtures derived from it add a file subsystem with a default document, a table of
// folders or the clean-up of an option. Closing is posted, so a test calls Settle() before it
// looks, and QPointers turn null once a window is gone. Menu items show the state of the last
// UpdateDocumentMenuStates call, so that call comes before an item is read.
class DocumentWindowServicesTest : public ContainerTest {
protected:
    DocumentWindowServicesTest()
    {
        // Binds the document-window services to the frame, which is why Services() can dereference
        // the lookup without a check.
        frame->InitFrame();
        frame->resize(900, 700);
        frame->show();
    }
    ~DocumentWindowServicesTest() override
    {
        // The frame goes first, while the subsystem a derived fixture may have made is still
        // registered and alive. Leaving it to the member destructors would destroy it after the
        // global pointer below is cleared.
        frame.reset();
        // The subsystem member dies after this body, so the global pointer to it must be cleared
        // here or the next test would find it dangling.
        SetFileSubsystem(nullptr);
    }

    CDocumentWindowServices& Services() { return *FindDocumentWindowServices(*frame); }
    void Command(unsigned id) { frame->OnCommand(id, 0u); }
    // Null when the window in front holds no document, even if document windows are open behind
    // it.
    CContainer* ActiveWindow() const { return frame->GetActiveContainer(); }

    // Made before the frame, gone after it.
    std::unique_ptr<CFileSubsystem> subsystem;
    // Built by its member initializer, so the frame exists before the views binding below takes
    // its reference and before the constructor body calls InitFrame.
    std::unique_ptr<CProgramMainFrame> frame = std::make_unique<CProgramMainFrame>();
    FrameViewsBinding views{*frame};
};

TEST_F(DocumentWindowServicesTest, InitFrameMakesTheServicesOnce)
{
    CDocumentWindowServices* services = FindDocumentWindowServices(*frame);
    ASSERT_NE(services, nullptr);
    // Binding a second time hands back the services InitFrame made, so a caller may bind without
    // asking whether they are there already.
    EXPECT_EQ(&BindDocumentWindowServices(*frame), services);
}

TEST_F(DocumentWindowServicesTest, CloseAllReportsClosesEveryReportWindow)
{
    // QPointers, because the close command deletes the windows and a plain pointer could not show
    // that.
    std::vector<QPointer<CReportFrame>> reports;
    for (std::uint16_t destination : {CReportFrame::kToScreen, CReportFrame::kToScreen}) {
        auto* report = new CReportFrame;
        ASSERT_TRUE(report->Create(frame.get(), std::make_shared<CReportModel>(), destination));
        report->GetSubWindow()->show();
        reports.emplace_back(report);
    }
    // The list follows the order of creation, which lets the test compare it as a whole.
    EXPECT_EQ(GetReportFrames(), (std::vector<CReportFrame*>{reports[0], reports[1]}));

    Command(CDocumentWindowServices::kCloseAllReportsCommand);
    // Posted: still there until the events run.
    EXPECT_TRUE(reports[0] && reports[1]);
    // Runs the posted closes. Without it the checks below would still see both windows.
    Settle();
    EXPECT_FALSE(reports[0]);
    EXPECT_FALSE(reports[1]);
    EXPECT_TRUE(GetReportFrames().empty());
    // The MDI subwindows must go along with their report frames, or empty shells would stay in the
    // area.
    EXPECT_TRUE(frame->GetMdiArea()->subWindowList().isEmpty());
}

TEST_F(DocumentWindowServicesTest, SaveAndSaveAsReachTheActiveReportWindow)
{
    std::vector<std::string> starts;
    // Notes the file name each save suggests and returns an empty spec, so the save gets no path
    // to write to.
    SetReportSaveChooser([&starts](const CFileSpec& start, const std::vector<std::int32_t>&) {
        starts.push_back(start.GetFileName().ToUtf8());
        return CFileSpec();
    });
    auto* report = new CReportFrame;
    ASSERT_TRUE(report->Create(frame.get(), std::make_shared<CReportModel>(), CReportFrame::kToScreen));
    // The chooser is expected to start from the name part of this path, S123.REP.
    report->SetReportPath(CStr(u"/data/S123.REP"));
    report->GetSubWindow()->show();
    frame->GetMdiArea()->setActiveSubWindow(report->GetSubWindow());
    // Save and Save As go to the report only while it is the active window, so the test makes sure
    // of that before it fires them.
    ASSERT_EQ(FindActiveReportFrame(*frame), report);
    frame->UpdateDocumentMenuStates(false);
    EXPECT_TRUE(platform::FindMenuAction(frame->menuBar(), CMainFrameBase::kSaveCommand)->isEnabled());
    EXPECT_TRUE(platform::FindMenuAction(frame->menuBar(), CMainFrameBase::kSaveAsCommand)->isEnabled());

    for (const unsigned id : {CMainFrameBase::kSaveCommand, CMainFrameBase::kSaveAsCommand})
        Command(id);
    Settle();
    // One entry for each command: Save asks for a file as well, although the report already has a
    // path.
    EXPECT_EQ(starts, (std::vector<std::string>{"S123.REP", "S123.REP"}));
    // The chooser holds a reference to the local starts, so it is taken out before starts goes.
    SetReportSaveChooser({});
}

// File > Close (Ctrl+W) closes the report window in front, as it closes a document window;
// a document window behind it stays.
TEST_F(DocumentWindowServicesTest, CloseReachesTheActiveReportWindow)
{
    WriteLabFile("a.lab", CStr(u"A"), CStr(u"n"));
    // A document window behind the report, there to show a close that went to the wrong window.
    QPointer<CContainer> window = OpenWindow("a.lab");
    ASSERT_TRUE(window);
    QPointer<CReportFrame> report = new CReportFrame;
    ASSERT_TRUE(report->Create(frame.get(), std::make_shared<CReportModel>(), CReportFrame::kToScreen));
    report->GetSubWindow()->show();
    frame->GetMdiArea()->setActiveSubWindow(report->GetSubWindow());
    ASSERT_EQ(FindActiveReportFrame(*frame), report);
    frame->UpdateDocumentMenuStates(false);
    EXPECT_TRUE(platform::FindMenuAction(frame->menuBar(), CMainFrameBase::kCloseCommand)->isEnabled());

    Command(CMainFrameBase::kCloseCommand);
    Settle();
    EXPECT_FALSE(report);
    EXPECT_TRUE(window);
    EXPECT_TRUE(GetReportFrames().empty());
}

// A window in front that holds no document (a unit's status, log, readings or diagnostics
// window) closes by File > Close (Ctrl+W) as by its own close button: Close is offered, the
// window is asked first, and one that refuses stays. Without any window Close is greyed.
class NoDocumentFrame : public CVXViewFrame {
public:
    // Read at each close request, so the test can change the answer between two commands on the
    // same window.
    bool refuses = false;

protected:
    // Succeeds without making a view, which is enough for CreateFrame to go through.
    bool CreateViews() override { return true; }
    bool CanClose() override { return !refuses; }
};

TEST_F(DocumentWindowServicesTest, CloseReachesAWindowThatHoldsNoDocument)
{
    // The action object stays the same throughout the test. Only its enabled state changes with
    // the updates.
    QAction* close = platform::FindMenuAction(frame->menuBar(), CMainFrameBase::kCloseCommand);
    ASSERT_NE(close, nullptr);
    frame->UpdateDocumentMenuStates(false);
    EXPECT_FALSE(close->isEnabled()) << "no window at all";

    WriteLabFile("a.lab", CStr(u"A"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("a.lab");
    ASSERT_TRUE(window);
    QPointer<NoDocumentFrame> unit = new NoDocumentFrame;
    ASSERT_TRUE(unit->CreateFrame(QRect(0, 0, 300, 200)));
    unit->GetSubWindow()->show();
    frame->GetMdiArea()->setActiveSubWindow(unit->GetSubWindow());
    // A document window is open but not in front, so there is no active container. Close must
    // therefore find its target through the active subwindow.
    ASSERT_EQ(ActiveWindow(), nullptr);
    frame->UpdateDocumentMenuStates(false);
    EXPECT_TRUE(close->isEnabled());

    // The same command runs twice on the same window and only the answer of CanClose differs, so
    // that answer alone decides whether the window stays.
    unit->refuses = true;
    Command(CMainFrameBase::kCloseCommand);
    Settle();
    EXPECT_TRUE(unit) << "a window that refuses to close stays";
    EXPECT_TRUE(window);

    unit->refuses = false;
    Command(CMainFrameBase::kCloseCommand);
    Settle();
    EXPECT_FALSE(unit);
    EXPECT_TRUE(window) << "the document window behind it stays";
}

TEST_F(DocumentWindowServicesTest, CloseAllReportsWithoutReportWindowsLeavesDocumentsAlone)
{
    WriteLabFile("a.lab", CStr(u"A"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("a.lab");
    ASSERT_TRUE(window);
    // With no report window open the command has nothing to close. It must neither touch the
    // document window nor warn.
    Command(CDocumentWindowServices::kCloseAllReportsCommand);
    Settle();
    EXPECT_TRUE(window);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(DocumentWindowServicesTest, AttributesAreKeptOnlyForFilesNotOnDiskUntilForgotten)
{
    WriteLabFile("there.lab", CStr(u"A"), CStr(u"n"));
    CFAttrGroup group;
    group.SetAttribute(0, CStr(u"first"));
    const CStr there = SpecOf("there.lab").GetFullPath();
    const CStr fresh = SpecOf("fresh.lab").GetFullPath();

    // there.lab is on disk, so the services drop the group and the lookup finds nothing.
    Services().AddOpenFileAttributes(there, group);
    EXPECT_EQ(Services().FindOpenFileAttributes(there), nullptr);

    // fresh.lab has no file yet, so its attributes are kept under the full path until they are
    // forgotten.
    Services().AddOpenFileAttributes(fresh, group);
    CFAttrGroup other;
    other.SetAttribute(0, CStr(u"second"));
    Services().AddOpenFileAttributes(fresh, other);  // the first copy stays
    ASSERT_NE(Services().FindOpenFileAttributes(fresh), nullptr);
    // Reads "first", not "second": adding a path that is already held does not overwrite its
    // entry.
    EXPECT_EQ(Services().FindOpenFileAttributes(fresh)->GetValue(0), CStr(u"first"));

    // What the document windows call once a save-as wrote the file.
    ForgetFileAttributes(fresh);
    EXPECT_EQ(Services().FindOpenFileAttributes(fresh), nullptr);
}

TEST_F(DocumentWindowServicesTest, NewDocumentOpensAnUntitledWindow)
{
    // The document is handed over as a unique_ptr, so the test keeps only the window that comes
    // back.
    CContainer* window = Services().ShowNewDocument(CreateDocument(manager, kLabId, SpecOf("new.lab"), 4, 1));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsUntitled());
    EXPECT_EQ(frame->GetContainers(), (std::vector<CContainer*>{window}));
    EXPECT_EQ(window->GetSubWindow()->mdiArea(), frame->GetMdiArea());
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(DocumentWindowServicesTest, DocumentThatCouldNotBeCreatedIsReportedByName)
{
    // A null document gives a null window and no message, as there is no name to report.
    EXPECT_EQ(Services().ShowNewDocument(nullptr), nullptr);
    EXPECT_TRUE(Warnings().empty());

    // The folder "missing" does not exist, so the file cannot be made. The factory still returns
    // an object, which is not open but carries the name for the message.
    std::unique_ptr<CCoordSubset> broken = CreateDocument(manager, kLabId, SpecOf("missing/broken.lab"), 4, 0);
    ASSERT_TRUE(broken);
    ASSERT_FALSE(broken->IsOpen());
    EXPECT_EQ(Services().ShowNewDocument(std::move(broken)), nullptr);
    // The message names the file without folder or extension: "missing/broken.lab" becomes
    // "broken".
    EXPECT_TRUE(messages->Showed("The document broken could not be created."));
    EXPECT_TRUE(frame->GetContainers().empty());
}

TEST_F(DocumentWindowServicesTest, CloseAllKeepsACancelledWindowInFrontAndClosesTheOthers)
{
    WriteLabFile("a.lab", CStr(u"A"), CStr(u"n"));
    WriteLabFile("b.lab", CStr(u"B"), CStr(u"n"));
    WriteLabFile("c.lab", CStr(u"C"), CStr(u"n"));
    QPointer<CContainer> a = OpenWindow("a.lab");
    QPointer<CContainer> b = OpenWindow("b.lab");
    QPointer<CContainer> c = OpenWindow("c.lab");
    ASSERT_TRUE(a && b && c);
    // Only b is changed, so b is the one window with a reason to ask before it closes.
    TypeInto(EditorOf(b), kTitleEdit, QStringLiteral("changed"));
    ASSERT_TRUE(b->IsModified());
    // Puts c in front, so that b being active at the end is the command's doing and not left over
    // from the set-up.
    frame->GetMdiArea()->setActiveSubWindow(c->GetSubWindow());
    // Set before the command runs, because the question comes up while the windows are closing.
    Answer(CLogMessage::Cancel);

    Command(CMainFrameBase::kCloseAllCommand);
    Settle();
    // The windows opened before and after b are both gone, so a cancel at b does not end the
    // round.
    EXPECT_FALSE(a);
    EXPECT_FALSE(c);
    ASSERT_TRUE(b);
    EXPECT_EQ(ActiveWindow(), b.data());
    // The unchanged windows close without a question, which leaves the single one for b.
    EXPECT_EQ(Questions().size(), 1u);
}

TEST_F(DocumentWindowServicesTest, CloseActiveWithoutADocumentWindowDoesNothing)
{
    Command(CMainFrameBase::kCloseCommand);
    Settle();
    EXPECT_TRUE(Questions().empty());
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(DocumentWindowServicesTest, FileTypeIsGivenOnlyWhenARegisteredTypeHoldsTheExtension)
{
    constexpr std::uint16_t kMethodType = 338;
    frame->RegisterDocType(5, kLabId, CStr(u"*.lab"), true);
    frame->RegisterDocType(6, kMethodType, CStr(u"*.mth"), true);
    // Answers 0, no type, should the lookup turn to the chooser. The chooser is global and is
    // taken out again at the end of the test.
    SetTypeGroupChooser([](bool, const std::vector<std::uint16_t>&) { return std::uint16_t{0}; });

    // Neither of the registered types, so a lookup that reports success without writing the type
    // would show.
    std::uint16_t type = 77;
    // "new.LAB" matches the pattern "*.lab", so the case of the extension does not count.
    EXPECT_TRUE(Services().GetDocumentTypeOfFile(type, SpecOf("new.LAB")));
    EXPECT_EQ(type, kLabId);
    EXPECT_TRUE(Services().GetDocumentTypeOfFile(type, SpecOf("new.mth")));
    EXPECT_EQ(type, kMethodType);

    // Set back to 77 so that the 0 below proves a failed lookup clears the type.
    type = 77;
    EXPECT_FALSE(Services().GetDocumentTypeOfFile(type, SpecOf("new.xyz")));
    EXPECT_EQ(type, 0);
    EXPECT_TRUE(Warnings().empty());
    SetTypeGroupChooser({});
}

// Adds a file subsystem whose registered default document is the lab document in vestra.SMP. The
// subsystem owns that document, and windows merely show it.
class EditDefaultSampleTest : public DocumentWindowServicesTest {
protected:
    EditDefaultSampleTest()
    {
        const CFileSpec settings(CStr::FromUtf8((folder / "files.INI").string()));
        subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settings, settings);
        // Registers the subsystem globally. The base destructor takes it out again after the frame
        // is gone.
        SetFileSubsystem(subsystem.get());
        LabDefaultSource source(SpecOf("vestra.SMP"));
        subsystem->CreateRegisteredSubsets(source);
        defaultDocument = subsystem->FindRegisteredSubset(kLabId);
    }
    ~EditDefaultSampleTest() override
    {
        // The default document's window goes before the subsystem that owns the document.
        for (QMdiSubWindow* sub : frame->GetMdiArea()->subWindowList())
            delete sub;
        // Runs what the deletions posted while the frame, the subsystem and the default document
        // are all still there.
        Settle();
    }

    // Points into the subsystem and is not owned here. It stays valid only as long as the
    // subsystem lives.
    CCoordSubset* defaultDocument = nullptr;
};

TEST_F(EditDefaultSampleTest, ShownDefaultSampleComesToTheFront)
{
    ASSERT_TRUE(defaultDocument && defaultDocument->IsOpen());
    CContainer* defaultWindow = defaultDocument->OpenWindow();
    ASSERT_TRUE(defaultWindow);
    defaultWindow->SetMode(false);
    WriteLabFile("a.lab", CStr(u"A"), CStr(u"n"));
    CContainer* other = OpenWindow("a.lab");
    ASSERT_TRUE(other);
    // Another window is put in front first, or the command could do nothing and the test would
    // still pass.
    frame->GetMdiArea()->setActiveSubWindow(other->GetSubWindow());
    ASSERT_EQ(ActiveWindow(), other);
    int asked = 0;
    // Counts its calls: a default sample that is shown already must come forward without the user
    // being asked for a type.
    Services().SetSampleTypeChooser([&asked] {
        ++asked;
        return kLabId;
    });

    Command(CDocumentWindowServices::kEditDefaultSampleCommand);
    EXPECT_EQ(ActiveWindow(), defaultWindow);
    // Still two windows, so the command reused the default document's window and opened no second
    // one for it.
    EXPECT_EQ(frame->GetContainers().size(), 2u);
    EXPECT_EQ(asked, 0);
}

TEST_F(EditDefaultSampleTest, ChosenTypeOpensItsDefaultDocumentWhichTheWindowDoesNotOwn)
{
    ASSERT_TRUE(defaultDocument && defaultDocument->IsOpen());
    // Type 0 stands for no choice, and the command then opens nothing.
    Services().SetSampleTypeChooser([] { return std::uint16_t{0}; });
    Command(CDocumentWindowServices::kEditDefaultSampleCommand);
    EXPECT_TRUE(frame->GetContainers().empty());

    Services().SetSampleTypeChooser([] { return kLabId; });
    Command(CDocumentWindowServices::kEditDefaultSampleCommand);
    ASSERT_EQ(frame->GetContainers().size(), 1u);
    QPointer<CContainer> window = frame->GetContainers().front();
    // Compares addresses: the window shows the subsystem's own document and not a copy of it.
    EXPECT_EQ(window->GetDocument(), defaultDocument);

    // Closing the window leaves the subsystem's document alive and open.
    EXPECT_TRUE(window->Close(true));
    Settle();
    EXPECT_FALSE(window);
    EXPECT_EQ(subsystem->FindRegisteredSubset(kLabId), defaultDocument);
    EXPECT_TRUE(defaultDocument->IsOpen());
}

// What a new sample takes from a real default sample, and the rebinding of its sequence, is
// tested over sample documents (NewSampleFromMainFrameTest); here the lab documents show
// which document is written.
class DefaultSampleWrittenTest : public EditDefaultSampleTest {
protected:
    // The base constructor has made the subsystem by now. The table gives the file types their
    // folders, which a new document's path is built from.
    DefaultSampleWrittenTest() { subsystem->BuildDirectoryInfoTable(); }
};

TEST_F(DefaultSampleWrittenTest, ADocumentThatIsNotSampleLikeIsMadeWithoutWritingTheDefault)
{
    // Read from the file before the document changes, to be compared with the file afterwards.
    const CStr stored = StoredTitle("vestra.SMP");
    // Changes the title in memory only. If NewDocument saved the default document, the new title
    // would turn up in the file.
    static_cast<CLabDocument*>(defaultDocument)->title = CStr(u"changed");
    std::unique_ptr<CCoordSubset> document = Services().NewDocument(kLabId);
    ASSERT_TRUE(document && document->IsOpen());
    EXPECT_EQ(StoredTitle("vestra.SMP"), stored);
    EXPECT_FALSE(messages->Showed("could not be created"));
}

// A document of a type registered under another pattern (a service test, "*.SVT") is named
// as a file of that type, in that type's folder: named as a sample, its Save As would find
// no type to save it as.
TEST_F(DefaultSampleWrittenTest, ANewDocumentIsNamedAsAFileOfItsOwnType)
{
    frame->RegisterDocType(1050, kLabId, CStr(u"*.SVT"), false);
    std::unique_ptr<CCoordSubset> document = Services().NewDocument(kLabId);
    ASSERT_TRUE(document);
    const CFileSpec spec = document->GetFileSpec();
    EXPECT_TRUE(spec.HasExtensionOf(CStr(u"*.SVT"))) << spec.GetFullPath().ToUtf8();
    EXPECT_EQ(spec.GetLocation(), subsystem->GetSelectorInfoForType(15).GetLocationSpec().GetLocation());
    // The way back: looking up the finished path with its document gives the type it was made for.
    EXPECT_EQ(frame->FindDocumentType(spec.GetFullPath(), document.get()),
              (std::pair<std::uint16_t, bool>{kLabId, true}));
}

TEST_F(DefaultSampleWrittenTest, WritingTheDefaultSamplesFileSavesTheDefaultDocumentOnly)
{
    ASSERT_TRUE(defaultDocument && defaultDocument->IsOpen());
    frame->RegisterDocType(5, kLabId, CStr(u"*.lab"), true);
    static_cast<CLabDocument*>(defaultDocument)->title = CStr(u"changed");

    // The second spec decides. other.SMP is not the default sample's file, so the changed title
    // stays in memory.
    CBaseEvtNotify<CSampleBase>::NotifyWritten(SpecOf("a.lab"), SpecOf("other.SMP"));
    EXPECT_NE(StoredTitle("vestra.SMP"), CStr(u"changed"));

    // VESTRA.smp names the same file as vestra.SMP because case is ignored, so the default
    // document is saved with its changed title.
    CBaseEvtNotify<CSampleBase>::NotifyWritten(SpecOf("a.lab"), SpecOf("VESTRA.smp"));
    EXPECT_EQ(StoredTitle("vestra.SMP"), CStr(u"changed"));
}

// ---- Document menu states ---------------------------------------------------------------------

class DocumentMenuStatesTest : public DocumentWindowServicesTest {
protected:
    // The option is global, so it is cleared here even when a check ended the test early. Clearing
    // it does no harm where it was not set.
    ~DocumentMenuStatesTest() override { ClearOption(kUserAccountsOption); }
    // Dereferences the lookup, so the id must be one the menu bar has. The answer is as old as the
    // last UpdateDocumentMenuStates.
    bool Enabled(unsigned id) const { return platform::FindMenuAction(frame->menuBar(), id)->isEnabled(); }
};

TEST_F(DocumentMenuStatesTest, SaveAsFollowsTheActiveDocumentsTypeAndTheRestriction)
{
    // Registers a type other than the lab documents', so a window can be open while its type is
    // still unknown to the frame.
    frame->RegisterDocType(5, 338, CStr(u"*.mth"), true);
    frame->UpdateDocumentMenuStates(false);
    EXPECT_FALSE(Enabled(CMainFrameBase::kSaveAsCommand));  // no document at all
    EXPECT_FALSE(Enabled(CMainFrameBase::kSaveCommand));
    EXPECT_FALSE(Enabled(CMainFrameBase::kSaveAllCommand));

    WriteLabFile("a.lab", CStr(u"A"), CStr(u"n"));
    ASSERT_TRUE(OpenWindow("a.lab"));
    frame->UpdateDocumentMenuStates(false);
    EXPECT_FALSE(Enabled(CMainFrameBase::kSaveAsCommand));  // a document of no registered type
    EXPECT_TRUE(Enabled(CMainFrameBase::kSaveCommand));
    EXPECT_TRUE(Enabled(CMainFrameBase::kCloseAllCommand));

    // The window stays open. Registering its type is enough for the next update to offer Save As.
    frame->RegisterDocType(5, kLabId, CStr(u"*.lab"), true);
    frame->UpdateDocumentMenuStates(false);
    EXPECT_TRUE(Enabled(CMainFrameBase::kSaveAsCommand));
    // The argument is the restriction: true greys Save As although the type is registered and the
    // document is open.
    frame->UpdateDocumentMenuStates(true);
    EXPECT_FALSE(Enabled(CMainFrameBase::kSaveAsCommand));

    // With accounts in force a user who is not a developer saves only samples.
    SetOption(kUserAccountsOption);
    frame->UpdateDocumentMenuStates(false);
    EXPECT_FALSE(Enabled(CMainFrameBase::kSaveAsCommand));
    EXPECT_FALSE(Enabled(CMainFrameBase::kSaveCommand));
}

TEST_F(DocumentMenuStatesTest, TheDebuggingStateReportIsOfferedOnlyInServiceMode)
{
    // Defaults whose settings switch service mode on from the start.
    const std::filesystem::path savedFolder = platform::ProgramFolder();
    TempFolder programFolder;
    platform::SetProgramFolder(programFolder.Path(), "vestra");
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // CDefaults reads it.
    std::ofstream(programFolder / "vestra.INI") << "[private]\nStartServiceMode=1\n";
    CDefaults defaults;
    // Put back before the first check that could leave the test, so the temporary folder does not
    // stay set for later tests. The defaults have read their settings by now.
    platform::SetProgramFolder(savedFolder, "vestra");
    ASSERT_TRUE(defaults.IsServiceMode());

    frame->UpdateDocumentMenuStates(false);
    EXPECT_FALSE(Enabled(kDebugShowStateCommand));  // no defaults: no service mode
    // Hands over the address of a local object, so it is taken out at the end of the test before
    // defaults goes.
    SetDefaults(&defaults);
    frame->UpdateDocumentMenuStates(false);
    EXPECT_TRUE(Enabled(kDebugShowStateCommand));
    // Changes the installed object in place, and the next update sees it without another
    // SetDefaults.
    defaults.ToggleServiceMode();
    ASSERT_FALSE(defaults.IsServiceMode());
    frame->UpdateDocumentMenuStates(false);
    EXPECT_FALSE(Enabled(kDebugShowStateCommand));
    SetDefaults(nullptr);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace docsvc_test
