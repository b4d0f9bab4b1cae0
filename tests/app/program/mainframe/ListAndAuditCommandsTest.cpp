// The list-files (1011) and audit-trail (1295) commands of the main frame, driven by
// command id as the menu does; the file choice and the reports are answered through the
// commands' seams, and end to end through the real report windows.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QTest>
#include <fstream>

#include "app/program/mainframe/AuditTrailCommand.h"
#include "app/program/mainframe/ListFilesCommand.h"
#include "app/program/mainframe/ProgramMainFrame.h"
#include "core/log/Logger.h"
#include "logs/gui/AuditTrailReport.h"
#include "logs/gui/FileListReport.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/DatePicker.h"
#include "platform/gui/MenuBuilder.h"
#include "reports/model/items/ReportModel.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/frame/ReportFrameList.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/storage/gui/container/ContainerTestSupport.h"
#include "tests/support/ModalSteps.h"

namespace list_audit_test {
namespace VESTRA_TEST_FILE {

namespace {

using namespace container_test;

// The fixture replaces the file choice of the list command with a recorded question and a prepared
// answer. Both commands otherwise run as they do in the program, so a test that sets no report
// maker gets real report windows.
class ListAndAuditCommandsTest : public ContainerTest {
protected:
    // The old program folder is read in the initializer list, before the body switches to the
    // test's folder, so the destructor can put it back.
    ListAndAuditCommandsTest() : m_savedFolder(platform::ProgramFolder())
    {
        // Must come before the subsystem is made, because the subsystem takes its folders from the
        // program folder.
        platform::SetProgramFolder(folder.Path(), "vestra");
        const CFileSpec settings(CStr::FromUtf8((folder / "files.INI").string()));
        subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settings, settings);
        SetFileSubsystem(subsystem.get());
        subsystem->BuildDirectoryInfoTable();
        frame = std::make_unique<CProgramMainFrame>();
        frame->InitFrame();
        BindListFilesCommand(*frame).SetFileChooser(
            [this](const CFileSpec& initial, const CFileSpec& list, bool emptySelectsAll)
                -> std::optional<CListFilesCommand::SChoice> {
                // Each question is kept as "initial list", with " all" added when accepting
                // nothing means every file. It is recorded before the accept check, so cancelled
                // questions count too.
                asked.push_back(initial.GetFullPath().ToUtf8() + " " + list.GetFullPath().ToUtf8() +
                                (emptySelectsAll ? " all" : ""));
                // No value means the user cancelled, which differs from accepting with an empty
                // list of files.
                if (!accept)
                    return std::nullopt;
                return CListFilesCommand::SChoice{chosen, destination};
            });
    }
    ~ListAndAuditCommandsTest() override
    {
        // Report windows opened by a test stay in the global list after it ends, so they are
        // deleted first, while the frame and the subsystem still exist.
        for (CReportFrame* report : GetReportFrames())
            delete report;
        frame.reset();
        SetFileSubsystem(nullptr);
        platform::SetProgramFolder(m_savedFolder, "vestra");
    }

    int Command(unsigned id) { return frame->GetMainMenu().FireMenuCommand(frame.get(), id); }
    // The text ends with the folder separator, so callers append a file name or pattern directly.
    std::string SampleFolder() { return subsystem->GetSelectorInfo(1).GetLocationSpec().GetLocation().ToUtf8(); }

    std::filesystem::path m_savedFolder;
    std::unique_ptr<CFileSubsystem> subsystem;
    std::unique_ptr<CProgramMainFrame> frame;
    std::vector<std::string> asked;
    std::vector<CStr> chosen;
    // Handed over together with the chosen files; a test sets its destination before it fires the
    // command.
    CReportDest destination;
    bool accept = true;
};

}  // namespace

TEST_F(ListAndAuditCommandsTest, BoundCommandsAreEnabledOnTheFileMenu)
{
    // The fixture binds only the list command, so the audit trail is bound here, before OnInitMenu
    // runs and the enabled states are read.
    BindAuditTrailCommand(*frame);
    frame->OnInitMenu();
    for (unsigned id : {CListFilesCommand::kListFilesCommand, CAuditTrailCommand::kAuditTrailCommand}) {
        QAction* item = platform::FindMenuAction(frame->menuBar(), id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_TRUE(item->isEnabled()) << id;
    }
}

TEST_F(ListAndAuditCommandsTest, TheListStartsAtAnActiveSampleFileOnly)
{
    const std::string samples = SampleFolder();
    struct Case {
        const char16_t* active;
        std::string initial;
    };
    // The extension must match in case: "/data/A.SMP" is kept, while "a.smp" falls back to the
    // pattern in the sample folder, just like a method file or no active file at all.
    const Case cases[] = {
        {u"/data/A.SMP", "/data/A.SMP"},
        {u"/data/a.smp", samples + "*.SMP"},
        {u"/data/m.MTH", samples + "*.SMP"},
        {u"", samples + "*.SMP"},
    };
    for (const Case& c : cases) {
        const CFileSpec initial = CListFilesCommand::InitialFile(CFileSpec(CStr(c.active)));
        EXPECT_EQ(initial.GetFullPath().ToUtf8(), c.initial) << CStr(c.active).ToUtf8();
        // The list file goes beside the initial file: "/data/A.SMP" gives "/data/LIST.LST", and
        // the fallback pattern gives LIST.LST in the sample folder.
        EXPECT_EQ(CListFilesCommand::ListFile(initial).GetFullPath().ToUtf8(),
                  CFileSpec(initial).GetLocation().ToUtf8() + "LIST.LST");
    }
}

TEST_F(ListAndAuditCommandsTest, ListFilesHandsTheChoiceToTheFileListReport)
{
    std::vector<std::string> reports;
    // The maker only notes what it was given, so no report window opens. It refers to a local of
    // this test and the frame outlives that local, so no command may run after the test body.
    BindListFilesCommand(*frame).SetReportMaker(
        [&](const CStr& title, const std::vector<CStr>& files, CReportDest& dest) {
            reports.push_back(title.ToUtf8() + ": " + std::to_string(files.size()) + " to " +
                              std::to_string(dest.GetDestination()));
        });
    chosen = {CStr(u"/data/a.SMP"), CStr(u"/data/b.SMP")};
    destination.SetDestination(kDestinationPrinter);
    EXPECT_EQ(Command(CListFilesCommand::kListFilesCommand), 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front(), SampleFolder() + "*.SMP " + SampleFolder() + "LIST.LST all")
        << "no document window: accepting nothing lists every file";
    // The title, then the two chosen files, then the printer destination, whose value prints as 1.
    EXPECT_EQ(reports, (std::vector<std::string>{"List Files: 2 to 1"}));

    // Cancelled: nothing.
    accept = false;
    // A cancelled choice still counts as handled; the report count staying at 1 shows that the
    // maker was not called again.
    EXPECT_EQ(Command(CListFilesCommand::kListFilesCommand), 1);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ListAndAuditCommandsTest, TheListGoesToAReportWindow)
{
    std::ofstream(folder / "a.txt") << "a";
    // A file that really exists is chosen, because no report maker is set here and the real report
    // is built from it.
    chosen = {CStr::FromUtf8((folder / "a.txt").string())};
    destination.SetDestination(kDestinationScreen);
    EXPECT_EQ(Command(CListFilesCommand::kListFilesCommand), 1);
    const std::vector<CReportFrame*> reports = GetReportFrames();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.front()->GetModel()->GetTitle(), CStr(CFileListReport::kNameId));
}

TEST_F(ListAndAuditCommandsTest, TheAuditTrailStartsOnTheScreenWithTheProgramFoldersFile)
{
    // The function is static, so the preset values are checked without opening the dialog. A file
    // name is set even though the screen is the destination.
    const CReportDest start = CAuditTrailCommand::DefaultDestination();
    EXPECT_EQ(start.GetDestination(), kDestinationScreen);
    EXPECT_EQ(start.GetCopies(), 1);
    EXPECT_EQ(start.GetFileType(), 0);
    EXPECT_EQ(start.GetFileSpec().GetFileName(), CStr(u"audit-trail"));
}

TEST_F(ListAndAuditCommandsTest, TheAuditTrailReportsFromTheChosenDateAndCancelGivesNothing)
{
    struct Made {
        std::uint16_t destination;
        std::int64_t start;
    };
    std::vector<Made> made;
    // Copies the two values out of the call, so they can be checked after the destination object
    // is gone.
    BindAuditTrailCommand(*frame).SetReportMaker(
        [&](const CReportDest& dest, std::int64_t start) { made.push_back({dest.GetDestination(), start}); });

    QString caption;
    // The command blocks in the dialog's modal loop while the second function acts on the open
    // dialog. That function must close it, here with Escape, or the command would not return. The
    // caption is copied while the dialog is still up.
    testgui::RunWhileModal([&] { return Command(CAuditTrailCommand::kAuditTrailCommand); }, [&](QWidget* modal) {
        caption = modal->windowTitle();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    EXPECT_TRUE(made.empty()) << "cancelled";
    EXPECT_EQ(caption.toStdString(), CStr(kAuditTrailTitleId).ToUtf8());

    testgui::RunWhileModal([&] { return Command(CAuditTrailCommand::kAuditTrailCommand); }, [&](QWidget* modal) {
        // If no picker is found the preset date stays, and the start check below then fails
        // without a null pointer being used.
        if (auto* picker = modal->findChild<platform::DatePicker*>())
            picker->setDate(QDate(2023, 3, 14));
        QTest::keyClick(modal, Qt::Key_Return);
    });
    // The cancelled run added nothing, so the one entry belongs to the accepted run.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.front().destination, kDestinationScreen);
    // The start is midnight in local time at the beginning of the chosen day, so the expected
    // number follows the time zone of the machine.
    EXPECT_EQ(made.front().start, QDateTime(QDate(2023, 3, 14), QTime(0, 0)).toSecsSinceEpoch());
}

TEST_F(ListAndAuditCommandsTest, TheAuditTrailOpensAReportWindow)
{
    BindAuditTrailCommand(*frame);
    // With no report maker set, accepting the preset values goes through to the real report
    // window.
    testgui::RunWhileModal([&] { return Command(CAuditTrailCommand::kAuditTrailCommand); },
                           [&](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
    const std::vector<CReportFrame*> reports = GetReportFrames();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.front()->GetModel()->GetTitle(), CStr(kAuditTrailTitleId));
}

}  // namespace VESTRA_TEST_FILE
}  // namespace list_audit_test
