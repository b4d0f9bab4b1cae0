// The main window's new-sample command over sample documents, through the sample operations
// the program installs. Until the concrete sample documents register themselves, a small
// sample document (the sample base tests' one) stands registered for type 300, with a
// default sample of the same kind kept by the file subsystem.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <map>
#include <fstream>
#include <optional>

#include "app/program/mainframe/DocumentWindowServices.h"
#include "app/program/mainframe/FileCommands.h"
#include "app/mainframe/MainFrameBase.h"
#include "app/program/mainframe/ProgramMainFrame.h"
#include "sample/base/NewSampleSteps.h"
#include "sample/base/SampleNaming.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/container/ContainerServices.h"
#include "storage/gui/container/DocumentWindows.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/sections/SampleDocumentOps.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "storage/gui/editors/VXIEditor.h"
#include "ui/fields/choice/VXButtonField.h"
#include "storage/subsystem/RegisteredDocumentSource.h"
#include "tests/app/mainframe/FrameViewsBinding.h"
#include "tests/app/entry/WindowedTestSample.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace sample_base_test;

using CWindowedTestSample = windowed_sample::TWindowedSample<CTestSample>;

// Looked up again at each call and null while there is no default sample, which the callers have
// to check.
CSampleBase* DefaultSample()
{
    return FindDefaultSampleDocument(kTestSampleType);
}

// A new sample file takes its defaults from the default sample, as the concrete sample
// documents do: the description with the id placeholder and the identifier settings.
std::unique_ptr<CCoordSubset> MakeTestSample(CFileManager& manager, const CFileSpec& spec, int codeMode)
{
    // Asked before the sample is constructed, so that nothing the construction does to the file
    // can change the answer.
    const bool isNew = !spec.Exists();
    auto sample = std::make_unique<CWindowedTestSample>(manager, spec, codeMode);
    CSampleBase* defaults = DefaultSample();
    // This factory makes the default sample too, so there may be no default yet, and it must not
    // be copied onto itself. A file that already exists keeps its own stored settings.
    if (isNew && defaults && defaults != sample.get()) {
        sample->GetSampleIdSettings().CopyStoredValues(defaults->GetSampleIdSettings());
        // The unchecked cast relies on the default sample having been made by this same factory,
        // the one registered for its type.
        sample->info.SetDescription(1, static_cast<CTestSample*>(defaults)->info.GetDescription(1));
    }
    return sample;
}

// Names the file of the default sample and makes that one document through the registered factory,
// MakeTestSample. There is no second document to offer, so the next call gives null.
class TestSampleDefaultSource final : public IRegisteredDocumentSource {
public:
    explicit TestSampleDefaultSource(CFileSpec file) : m_file(std::move(file)) {}
    CFileSpec GetDefaultDocumentFile() const override { return m_file; }
    std::unique_ptr<CCoordSubset> CreateFirstRegisteredDocument(CFileManager& manager, const CFileSpec& file,
                                                                int codeMode) override
    {
        return CreateDocument(manager, kTestSampleType, file, codeMode, 1);
    }
    std::unique_ptr<CCoordSubset> CreateNextRegisteredDocument(CFileManager&, const CFileSpec&, int) override
    {
        return nullptr;
    }

private:
    CFileSpec m_file;
};

// Each test gets a main window over its own temporary folder, with a file subsystem whose default
// sample is vestra.SMP. Process-wide state (document types, sample operations, current subsystem)
// is replaced for the test and put back in the destructor. The tests give menu commands or
// notifications, then compare the open windows and the number stored in vestra.SMP.
class NewSampleFromMainFrameTest : public ::testing::Test {
protected:
    NewSampleFromMainFrameTest()
    {
        // The stand-in takes the sample type's place (the program's libraries, registered
        // by other tests of this binary, may hold it); the others stay as registered.
        ClearDocumentTypes();
        RegisterDocumentType(kTestSampleType, &MakeTestSample, 3);
        for (const auto& [id, type] : savedTypes)
            RegisterDocumentType(id, type.factory, type.rank);
        InstallSampleDocumentTest();
        InstallDocumentWindowFactory();
        const CFileSpec settings = SpecOf(folder / "files.INI");
        subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settings, settings);
        // The default sample is looked up without naming a subsystem, so this one has to be the
        // current one before the registered documents are made and the factory looks for it.
        SetFileSubsystem(subsystem.get());
        subsystem->BuildDirectoryInfoTable();
        TestSampleDefaultSource source(SpecOf(folder / "vestra.SMP"));
        subsystem->CreateRegisteredSubsets(source);

        frame = std::make_unique<CProgramMainFrame>();
        // The binding refers to the frame: it is made after the frame but before InitFrame, and
        // the destructor drops it before the frame.
        views.emplace(*frame);
        frame->InitFrame();
        frame->RegisterDocType(1, kTestSampleType, CStr(u"*.SMP"), true);
    }
    ~NewSampleFromMainFrameTest() override
    {
        // The windows go first, while the frame and the subsystem their documents were opened over
        // still stand. subWindowList returns a list of its own, so deleting its windows does not
        // disturb the loop.
        for (QMdiSubWindow* sub : frame->GetMdiArea()->subWindowList())
            delete sub;
        views.reset();
        frame.reset();
        // The subsystem itself is destroyed only after this body, with the members; the global
        // pointer is cleared first so that it never points to a dead object.
        SetFileSubsystem(nullptr);
        SetSampleDocumentOps(saved);
        ClearDocumentTypes();
        for (const auto& [id, type] : savedTypes)
            RegisterDocumentType(id, type.factory, type.rank);
    }

    CFileSpec SampleFolder() const
    {
        // The folder comes from the subsystem's sample category, so the tests place their files
        // where the commands look for free names.
        return subsystem->GetSelectorInfo(CDocumentWindowServices::kSampleCategory).GetLocationSpec();
    }
    // Takes the last window in the frame's list as the newest. Null if there is no window or its
    // document is not a sample.
    CSampleBase* NewestSample() const
    {
        const std::vector<CContainer*> windows = frame->GetContainers();
        return windows.empty() ? nullptr : dynamic_cast<CSampleBase*>(windows.back()->GetDocument());
    }

    // Joins the messages shown and those logged, one a line, as the explanation printed when a
    // check fails.
    std::string Shown() const
    {
        std::string all;
        for (const std::string& text : *messages.shown)
            all += text + "\n";
        for (const std::string& text : *messages.logged)
            all += text + "\n";
        return all;
    }

    // These two are filled before the constructor's body replaces the registrations, so they hold
    // the state to go back to. They have to stay member initialisers.
    const SSampleDocumentOps saved = GetSampleDocumentOps();
    const std::map<std::uint16_t, SDocumentType> savedTypes = GetDocumentTypes();
    CMessageCatcher messages;
    TempFolder folder;
    // Members are destroyed in reverse order, so the subsystem goes before the folder that holds
    // its files.
    std::unique_ptr<CFileSubsystem> subsystem;
    std::unique_ptr<CProgramMainFrame> frame;
    std::optional<FrameViewsBinding> views;
};

TEST_F(NewSampleFromMainFrameTest, TwoNewSamplesTakeConsecutiveFreeNamesAndIdentifiersPastAnExistingFile)
{
    auto* defaults = dynamic_cast<CTestSample*>(DefaultSample());
    ASSERT_NE(defaults, nullptr);
    ASSERT_TRUE(defaults->IsOpen());
    // Number 12 would give 000-012, which the file made below already takes. The first sample
    // therefore gets 13 and the second 14, and 15 is left as the next number.
    defaults->GetSampleIdSettings().m_runningNumber = 12;
    defaults->info.SetDescription(1, CStr(u"$"));
    ASSERT_NE(defaults->Save(CFileSpec::Empty()), 0);
    // The name the running number gives first is taken by a file already there.
    CFileSpec taken = SampleFolder();
    taken.SetFileName(CStr(u"000-012.SMP"));
    // The content is no sample on purpose: the name counts as taken because the file exists, not
    // because it can be opened.
    std::ofstream(taken.GetFullPath().ToUtf8()) << "not a sample";

    // The temporary program folder lacks the data folders, which the subsystem warned of.
    messages.shown->clear();
    const unsigned kNewSample = CFileCommands::kNewSampleCommand;
    ASSERT_EQ(frame->GetMainMenu().FireMenuCommand(frame.get(), kNewSample), 1);
    CSampleBase* first = NewestSample();
    ASSERT_NE(first, nullptr) << frame->GetContainers().size() << " windows; " << Shown();
    EXPECT_EQ(first->GetFileSpec().GetName(), CStr(u"000-013"));
    // The window is untitled although its document already has a file name: the name is reserved
    // for it, but the user has not saved it.
    EXPECT_TRUE(frame->GetContainers().back()->IsUntitled());
    EXPECT_EQ(first->GetFileSpec().GetDirectory(), SampleFolder().GetDirectory());
    // The default's description is the placeholder alone, so the identifier is just the number's
    // text, the same as the file name.
    EXPECT_EQ(first->GetSampleID(), CStr(u"000-013"));

    ASSERT_EQ(frame->GetMainMenu().FireMenuCommand(frame.get(), kNewSample), 1);
    ASSERT_EQ(frame->GetContainers().size(), 2u);
    CSampleBase* second = NewestSample();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetFileSpec().GetName(), CStr(u"000-014"));
    EXPECT_EQ(second->GetSampleID(), CStr(u"000-014"));

    // The default sample moved on past both and was stored so.
    CFileManager manager{CStr(u"Vestra"), true};
    // A second manager and a new document read the file from disk, so the number is the stored one
    // and not that of the default sample in memory.
    CTestSample stored(manager, SpecOf(folder / "vestra.SMP"), 3);
    EXPECT_EQ(stored.GetSampleIdSettings().m_runningNumber, 15u);
    EXPECT_TRUE(messages.shown->empty()) << Shown();
}

// Reports come from the saved file: a new sample's Reports button says to save it first
// instead of naming a file the user never saw.
TEST_F(NewSampleFromMainFrameTest, ReportsOfASampleNeverSavedAskToSaveItFirst)
{
    // Reports can be shown (as in the program); none is asked for here.
    struct RestoreServices {
        // Holds the services as they were when it was constructed and puts them back on leaving
        // the test, even when a failed assertion returns early. The services set below refer to a
        // local counter and must not outlast it.
        SSampleDocumentServices saved = GetSampleDocumentServices();
        ~RestoreServices() { SetSampleDocumentServices(saved); }
    } restore;
    SSampleDocumentServices services = restore.saved;
    int reportsAsked = 0;
    // Both answers are yes, so that only the sample's unsaved state can keep the reports from
    // being shown; the counter tells whether they were asked for.
    services.canShowSampleReports = [] { return true; };
    services.offersReportPages = [](CCoordSubset&) { return true; };
    services.showSampleReports = [&](const CFileSpec&, IReportDestEditing&) { ++reportsAsked; };
    SetSampleDocumentServices(services);
    messages.shown->clear();
    ASSERT_EQ(frame->GetMainMenu().FireMenuCommand(frame.get(), CFileCommands::kNewSampleCommand), 1);
    ASSERT_FALSE(frame->GetContainers().empty()) << Shown();
    CContainer* window = frame->GetContainers().back();
    ASSERT_TRUE(window->IsUntitled());
    ASSERT_NE(window->GetReportsButton(), nullptr);
    auto* button = qobject_cast<QAbstractButton*>(window->GetReportsButton()->GetWindow());
    ASSERT_NE(button, nullptr);
    // Emptied again after the window has opened, so that the single message counted below comes
    // from the click.
    messages.shown->clear();
    button->click();
    EXPECT_EQ(reportsAsked, 0);
    ASSERT_EQ(messages.shown->size(), 1u) << Shown();
    EXPECT_EQ(messages.shown->front(), CStr(3885u).ToUtf8());
}

TEST_F(NewSampleFromMainFrameTest, OpeningTheProposedNameMakesTheNextSampleAndOnlyItAdvancesTheDefault)
{
    auto* defaults = dynamic_cast<CTestSample*>(DefaultSample());
    ASSERT_NE(defaults, nullptr);
    defaults->GetSampleIdSettings().m_runningNumber = 20;
    ASSERT_NE(defaults->Save(CFileSpec::Empty()), 0);
    std::vector<CStr> answer;
    std::vector<CStr> proposals;
    bool takeProposal = true;
    // Records the name proposed each time, which shows where the default's number stands, and then
    // answers with that proposal or with the test's own name.
    FindFileCommands(*frame)->SetFileChooser([&](const CFileSpec& proposal) {
        proposals.push_back(proposal.GetName());
        return takeProposal ? std::vector<CStr>{proposal.GetFullPath()} : answer;
    });
    const unsigned kOpen = CFileCommands::kOpenSampleFilesCommand;

    ASSERT_EQ(frame->GetMainMenu().FireMenuCommand(frame.get(), kOpen), 1);
    ASSERT_EQ(proposals, (std::vector<CStr>{CStr(u"000-020")}));
    CSampleBase* first = NewestSample();
    ASSERT_NE(first, nullptr) << Shown();
    EXPECT_EQ(first->GetFileSpec().GetName(), CStr(u"000-020"));
    CFileManager manager{CStr(u"Vestra"), true};
    // Taking the proposal 000-020 used up number 20, so 21 is stored.
    EXPECT_EQ(CTestSample(manager, SpecOf(folder / "vestra.SMP"), 3).GetSampleIdSettings().m_runningNumber, 21u);

    // A name of the user's own makes a sample without moving the default's sequence.
    takeProposal = false;
    CFileSpec mine = SampleFolder();
    mine.SetFileName(CStr(u"mine.SMP"));
    answer = {mine.GetFullPath()};
    ASSERT_EQ(frame->GetMainMenu().FireMenuCommand(frame.get(), kOpen), 1);
    // The proposal was 000-021 but mine.SMP was chosen, so number 21 is still unused and the
    // stored number stays at 21.
    EXPECT_EQ(proposals.back(), CStr(u"000-021"));
    ASSERT_EQ(frame->GetContainers().size(), 2u);
    EXPECT_EQ(NewestSample()->GetFileSpec().GetName(), CStr(u"mine"));
    EXPECT_EQ(CTestSample(manager, SpecOf(folder / "vestra.SMP"), 3).GetSampleIdSettings().m_runningNumber, 21u);
}

TEST_F(NewSampleFromMainFrameTest, WritingTheDefaultSamplesFileUnderAnotherLetterCaseStoresItsSequence)
{
    auto* defaults = dynamic_cast<CTestSample*>(DefaultSample());
    ASSERT_NE(defaults, nullptr);
    // Changed in memory only; the file keeps its old number until something stores the default
    // sample, which storedNumber then shows.
    defaults->GetSampleIdSettings().m_runningNumber = 40;
    CFileManager manager{CStr(u"Vestra"), true};
    const auto storedNumber = [&] {
        return CTestSample(manager, SpecOf(folder / "vestra.SMP"), 3).GetSampleIdSettings().m_runningNumber;
    };
    const std::uint32_t before = storedNumber();
    // If the file already held 40, the last check could not tell whether anything was stored.
    ASSERT_NE(before, 40u);

    // The first argument is the same in both calls, so the second decides: other.SMP stores
    // nothing, while VESTRA.smp is matched to vestra.SMP and has the 40 written.
    CBaseEvtNotify<CSampleBase>::NotifyWritten(SpecOf(folder / "a.SMP"), SpecOf(folder / "other.SMP"));
    EXPECT_EQ(storedNumber(), before);
    CBaseEvtNotify<CSampleBase>::NotifyWritten(SpecOf(folder / "a.SMP"), SpecOf(folder / "VESTRA.smp"));
    EXPECT_EQ(storedNumber(), 40u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
