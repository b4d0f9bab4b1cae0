// The program's start-up as the entry point makes it: its hooks installed and its libraries
// registered before the application starts. Once the main frame stands no hook the program
// needs is empty, the lower layers reach the frame and the application through them, and an
// empty hook is named in the log and stops the start.
#include <gtest/gtest.h>

#include "app/program/mainframe/ExportCommand.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QTimer>
#include <string>
#include <typeindex>
#include <vector>

#include "reports/framework/gui/InteractiveEditors.h"
#include "reports/framework/gui/ReportOptionsEditors.h"
#include "reports/poresize/gui/PoresizeReportEditors.h"
#include "app/defaults/Defaults.h"
#include "app/entry/ProgramHooks.h"
#include "app/entry/ProgramLibraries.h"
#include "app/program/mainframe/DocumentWindowServices.h"
#include "app/mainframe/MainFrameBase.h"
#include "core/data/TypeRegistry.h"
#include "core/files/FileSpec.h"
#include "core/text/Format.h"
#include "sample/tube/SampleTubeData.h"
#include "storage/attributes/FAttrGroup.h"
#include "storage/cache/CacheHooks.h"
#include "storage/cache/UnsavedAttributes.h"
#include "storage/sections/SectionServices.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/program/application/AppTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

// Dismisses each box the start shows while it stands: the temporary program folder has
// none of the program's data folders and libraries, which the start warns about.
class BoxDismisser {
public:
    BoxDismisser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->reject();
        });
        m_timer.start(5);
    }

private:
    QTimer m_timer;
};

// The program as main starts it, over a temporary program folder.
class ProgramStartUpTest : public ::testing::Test {
protected:
    ProgramStartUpTest()
    {
        fixture.WriteSettings("[private]\n");
        InstallProgramHooks();
        RegisterProgramLibraries();
    }
    ~ProgramStartUpTest() override
    {
        if (started)
            app.ExitInstance();
    }

    bool Start()
    {
        const BoxDismisser dismisser;
        started = app.InitInstance(fixture.Executable());
        return started;
    }
    CMainFrameBase* Frame() { return dynamic_cast<CMainFrameBase*>(app.GetMainFrame()); }

    AppFixture fixture;
    C4810App app;
    bool started = false;
};

TEST_F(ProgramStartUpTest, NoHookTheProgramNeedsIsLeftEmpty)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(MissingProgramHooks(), std::vector<std::string>{});
    EXPECT_TRUE(CheckProgramHooks());
    // What waits on the report windows and the instrument side is named apart.
    EXPECT_EQ(KnownHookGaps(), (std::vector<std::string>{"SetDegasStationUnits"}));
    // The storage layer's sections learn that the program's main window is the main frame.
    EXPECT_TRUE(IsMainWindowMainFrame());
    // The export command exports this family's files from the start.
    ASSERT_NE(Frame(), nullptr);
    const CExportCommand* exportCommand = FindExportCommand(*Frame());
    ASSERT_NE(exportCommand, nullptr);
    EXPECT_TRUE(exportCommand->HasHandler(2));
}

TEST_F(ProgramStartUpTest, TheServiceModeCommandOfTheStartedProgramAsksForThePassword)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(GetDefaults(), nullptr);
    EXPECT_TRUE(GetDefaults()->HasServicePasswordPrompt());
}

TEST_F(ProgramStartUpTest, TheSampleDocumentsRegistrationMakesTubeType1TheDefaultOfNewSampleTubes)
{
    CSampleTubeData::SetDefaultSampleTubeType(2);
    RegisterProgramLibraries();
    EXPECT_EQ(CSampleTubeData::GetDefaultSampleTubeType(), 1);
    ASSERT_TRUE(Start());
    EXPECT_EQ(CSampleTubeData::GetDefaultSampleTubeType(), 1);
}

TEST_F(ProgramStartUpTest, AnEmptyHookIsNamedInTheLogAndStopsTheStart)
{
    ASSERT_TRUE(Start());
    SetMainFrameTest({});
    EXPECT_EQ(MissingProgramHooks(), std::vector<std::string>{"SetMainFrameTest"});
    EXPECT_FALSE(CheckProgramHooks());
    const std::string said = CStr(LoadFormat(kProgramHooksMissing) % L"SetMainFrameTest").ToUtf8();
    EXPECT_NE(fixture.ReadLog().find(said), std::string::npos) << fixture.ReadLog();
    InstallProgramHooks();
    EXPECT_EQ(MissingProgramHooks(), std::vector<std::string>{});
}

TEST_F(ProgramStartUpTest, AMissingDFTReportEditorIsNamed)
{
    ASSERT_TRUE(Start());
    RegisterOptionsEditor(119, nullptr);
    RegisterInteractiveEditor(125, nullptr);
    EXPECT_EQ(MissingProgramHooks(), (std::vector<std::string>{"options editor 119", "interactive editor 125"}));
    RegisterPoresizeReportEditors();
    EXPECT_EQ(MissingProgramHooks(), std::vector<std::string>{});
}

TEST_F(ProgramStartUpTest, TheAttributeCacheFindsTheAttributesTheMainFrameKeepsForANewFile)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(Frame(), nullptr);
    CDocumentWindowServices* services = FindDocumentWindowServices(*Frame());
    ASSERT_NE(services, nullptr);
    const CStr path = CStr::FromUtf8((fixture / "new.smp").string());
    CFAttrGroup attributes;
    attributes.SetAttribute(4, CStr(u"not written yet"));
    services->AddOpenFileAttributes(path, attributes);
    EXPECT_EQ(LookUpUnsavedAttribute(path, 4).ToUtf8(), "not written yet");
    EXPECT_EQ(LookUpUnsavedAttribute(path, 5).ToUtf8(), "");
    services->ForgetOpenFile(path);
    EXPECT_EQ(LookUpUnsavedAttribute(path, 4).ToUtf8(), "");
}

TEST_F(ProgramStartUpTest, LongWorkBelowShowsTheApplicationsWaitCursorUntilItEnds)
{
    ShowWaitCursor(1);
    ShowWaitCursor(1);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ShowWaitCursor(-1);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);  // the outer work goes on
    ShowWaitCursor(-1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ProgramStartUpTest, EveryLibraryRegistersOnce)
{
    // File specifications are described as the sections that hold them need.
    EXPECT_TRUE(FindTypeDescription(std::type_index(typeid(CFileSpec))).describe);
    const std::size_t registered = GetTypeRegistry().size();
    RegisterProgramLibraries();
    EXPECT_EQ(GetTypeRegistry().size(), registered);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
