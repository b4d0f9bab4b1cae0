// The export command: the chosen files sorted by the program family that wrote them and
// handed to each family's handler, driven by command id as the menu does.
#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/program/mainframe/ExportCommand.h"
#include "app/mainframe/MainFrameBase.h"
#include "app/program/mainframe/ProgramMainFrame.h"
#include "platform/gui/MenuBuilder.h"
#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "reports/model/options/ExportOptions.h"
#include "storage/reportservices/ReportDestEditing.h"
#include "storage/subsystem/FileSubsystem.h"
#include "core/log/LogMessage.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "platform/WindowHandles.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "platform/gui/Wnd.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/options/ReportTablesDocument.h"
#include "reports/output/gui/export/ExportRun.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "storage/sections/DocumentTypes.h"
#include "tests/storage/gui/container/ContainerTestSupport.h"
#include "tests/support/ModalSteps.h"

namespace export_test {
namespace VESTRA_TEST_FILE {

namespace {

using namespace container_test;

// Sends files of different program families through the export command and checks which handler
// gets them, in what order and with which options. WriteFileOf writes a file, gives it a program
// text and adds it to the choice. The command then asks the chooser, sorts the answer by the
// subsystem's attribute list and calls the handlers. The first fixture uses handlers that only
// take notes, while ExportRunTest uses the program's own handler, answers its dialog and looks at
// the files and settings it leaves. The subsystem must be registered before the command runs and
// the frame must go before it.
class ExportCommandTest : public ContainerTest {
protected:
    ExportCommandTest()
    {
        const CFileSpec settings(CStr::FromUtf8((folder / "files.INI").string()));
        subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settings, settings);
        SetFileSubsystem(subsystem.get());
        subsystem->BuildDirectoryInfoTable();
        // Maps the text of attribute 0 to a kind: 4815 and 4850 both belong to kind 2 and Q38 to
        // kind 7. A text that is not listed belongs to no kind.
        subsystem->GetFileManager().SetAttributeList(
            {SFileAttr(0, CStr(u"4815"), 2), SFileAttr(0, CStr(u"4850"), 2), SFileAttr(0, CStr(u"Q38"), 7)});
        frame = std::make_unique<CProgramMainFrame>();
        frame->InitFrame();
        // The chooser captures this fixture. It notes the path it was started with and answers
        // with whatever chosen holds at that moment.
        Export().SetFileChooser([this](const CFileSpec& initial) {
            initials.push_back(initial.GetFullPath().ToUtf8());
            return chosen;
        });
    }
    ~ExportCommandTest() override
    {
        // The frame goes while the subsystem is still registered and the lists its chooser writes
        // to still exist.
        frame.reset();
        SetFileSubsystem(nullptr);
    }

    // Returns the same command object on each call, so a handler added through one call is there
    // for the next.
    CExportCommand& Export() { return BindExportCommand(*frame); }
    // Gives 1 when the frame handled the command and 0 when nothing took it.
    int Command() { return frame->GetMainMenu().FireMenuCommand(frame.get(), CExportCommand::kExportCommand); }
    // A file written by the program named.
    void WriteFileOf(const std::string& name, const char16_t* program)
    {
        WriteLabFile(name, CStr(u"t"), CStr(u"n"));
        // Sets the program text in the file manager's cache, where the sorting finds it as
        // attribute 0.
        subsystem->GetFileManager().SetCachedAttribute(SpecOf(name), 0, CStr(program));
        chosen.push_back(SpecOf(name).GetFullPath());
    }
    // A handler that notes the names of its files under the kind and answers result.
    ExportHandler Recorder(std::int32_t kind, bool result)
    {
        // Captures kind and result by value, because the handler outlives the call to Recorder.
        return [this, kind, result](const std::vector<CFileSpec>& files, IReportDestEditing& destination,
                                    CExportOptions& options) {
            std::string names;
            for (const CFileSpec& file : files)
                names += file.GetName().ToUtf8() + " ";
            heard.push_back(std::to_string(kind) + ": " + names);
            destinations.push_back(destination.GetFileSpec().GetFileName().ToUtf8());
            // Copied, since the options are passed by reference and the checks come after the run.
            lastOptions = options;
            return result;
        };
    }

    std::unique_ptr<CFileSubsystem> subsystem;
    std::unique_ptr<CProgramMainFrame> frame;
    // The chooser's answer. Left empty, it stands for a cancelled choice.
    std::vector<CStr> chosen;
    std::vector<std::string> initials;
    std::vector<std::string> heard;
    std::vector<std::string> destinations;
    CExportOptions lastOptions;
};

TEST_F(ExportCommandTest, WithoutAHandlerNothingIsAsked)
{
    EXPECT_EQ(Command(), 0);  // not even bound
    EXPECT_TRUE(initials.empty());
}

TEST_F(ExportCommandTest, TheFramesHandlerAsksForTheFilesToExport)
{
    frame->AddExportHandler(2, 5570);  // the report output's export run
    EXPECT_EQ(Command(), 1);
    EXPECT_EQ(initials.size(), 1u);  // the choice was made (none): nothing else happens
}

TEST_F(ExportCommandTest, TheMenuItemIsGrayedUntilAnExportHandlerIsThere)
{
    QAction* item = platform::FindMenuAction(frame->menuBar(), CExportCommand::kExportCommand);
    ASSERT_NE(item, nullptr);
    // The item's state is worked out when the menu opens, so it has to be asked for again after
    // the handler is added.
    frame->OnInitMenu();
    EXPECT_FALSE(item->isEnabled());
    frame->AddExportHandler(2, 5570);
    frame->OnInitMenu();
    EXPECT_TRUE(item->isEnabled());
}

TEST_F(ExportCommandTest, FilesOfTheFamilyGoToItsHandlerInSelectionOrder)
{
    Export().AddExportHandler(2, Recorder(2, true));
    WriteFileOf("b.SMP", u"4850");
    WriteFileOf("other.SMP", u"9999");
    WriteFileOf("a.SMP", u"4815");
    WriteFileOf("blank.SMP", u"4850 ");  // only an exact text counts
    EXPECT_EQ(Command(), 1);
    ASSERT_EQ(initials.size(), 1u);
    EXPECT_EQ(CFileSpec(CStr::FromUtf8(initials.front())).GetFileName(), CStr(u"*.SMP"));
    // The choice was b, other, a, blank. 4850 and 4815 give kind 2, while 9999 and "4850 " match
    // nothing, which leaves b and a in the order chosen, not sorted by name.
    EXPECT_EQ(heard, (std::vector<std::string>{"2: b a "}));
    EXPECT_EQ(destinations, (std::vector<std::string>{"*.rep"}));
    EXPECT_EQ(lastOptions.flags, (std::array<std::uint8_t, 6>{1, 0, 1, 0, 0, 1}));
}

TEST_F(ExportCommandTest, KindsAreServedInAscendingOrderUntilOneStops)
{
    // Added before kind 2 on purpose: the order of the calls comes from the kinds and not from the
    // order of adding.
    Export().AddExportHandler(7, Recorder(7, true));
    Export().AddExportHandler(2, Recorder(2, false));
    WriteFileOf("station.SMP", u"Q38");
    WriteFileOf("sample.SMP", u"4850");
    Command();
    // The handler of kind 2 answered false, which ends the run, so kind 7 is never called.
    EXPECT_EQ(heard, (std::vector<std::string>{"2: sample "}));

    Export().AddExportHandler(2, Recorder(2, true));  // replaces the first
    Command();
    // The list keeps the entry of the first run. The second run adds two more, as kind 2 now
    // answers true and kind 7 follows.
    EXPECT_EQ(heard, (std::vector<std::string>{"2: sample ", "2: sample ", "7: station "}));
}

TEST_F(ExportCommandTest, ACancelledChoiceExportsNothing)
{
    Export().AddExportHandler(2, Recorder(2, true));
    // Still 1: a cancelled choice counts as handled.
    EXPECT_EQ(Command(), 1);
    EXPECT_EQ(initials.size(), 1u);
    EXPECT_TRUE(heard.empty());
}

// A lab document that writes its title as its export page, and notes the switches.
class CExportingLab : public CLabDocument, public IReportTablesDocument {
public:
    using CLabDocument::CLabDocument;
    void WriteReportTables(CReportTypeData& page, CReportModel&, const CExportOptions& options) override
    {
        page.AddTextItem()->SetText(title);
        switchesSeen = options.Pack();
    }
    // Static because the run opens documents of its own, which the test never gets hold of.
    static inline std::uint32_t switchesSeen = 0;
};

// The export command with the program's own handler, over lab documents that write an
// export page; the settings name a file destination of spreadsheets in "out".
class ExportRunTest : public ExportCommandTest {
protected:
    ExportRunTest()
    {
        // Replaces the type's factory for the whole process, so the destructor must put the plain
        // lab document back.
        ReplaceDocumentType(kLabId, [](CFileManager& m, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
            return std::make_unique<CExportingLab>(m, spec, mode);
        }, 3);
        std::filesystem::create_directories(folder / "out");
        // The settings store stays on the folder of the process's first test, which that
        // test may have removed: the export's settings must land all the same.
        std::filesystem::create_directories(
            std::filesystem::path(GetProgramSettings().GetFileSpec().GetFullPath().ToUtf8()).parent_path());
        Put(u"ExportDest", u"2");
        Put(u"ExportType", u"1");
        Put(u"ExportDirectory", CStr::FromUtf8((folder / "out").string() + "/"));
        Put(u"ExportFlags", u"");
        mainWindow = std::make_unique<CWnd>(frame.get());
        // The export needs a main window, and this is a bare pointer to mainWindow, so it is
        // cleared before that object goes.
        platform::SetMainWnd(mainWindow.get());
        frame->AddExportHandler(2, 5570);
    }
    ~ExportRunTest() override
    {
        platform::SetMainWnd(nullptr);
        ReplaceDocumentType(kLabId, [](CFileManager& m, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
            return std::make_unique<CLabDocument>(m, spec, mode);
        }, 3);
        // The settings store is shared by the tests of the process, so the export's keys are
        // blanked, ExportCopies included, which the constructor does not set.
        for (const char16_t* key : {u"ExportDest", u"ExportType", u"ExportDirectory", u"ExportFlags", u"ExportCopies"})
            Put(key, CStr());
    }
    static void Put(const char16_t* key, const CStr& value)
    {
        GetProgramSettings().WriteString(CIniFile::Private, CStr(key), value);
    }
    static std::string Stored(const char16_t* key)
    {
        CStr value;
        // The fallback "(none)" tells a key that is missing from one that is stored without text.
        GetProgramSettings().GetString(CIniFile::Private, CStr(key), value, 600, CStr(u"(none)"));
        return value.ToUtf8();
    }
    // Runs the command, answering its dialog with the button.
    void ExportAnswering(int button)
    {
        // The command blocks in its dialog, so the second function works on that dialog from
        // inside and its click lets the command go on.
        testgui::RunWhileModal([&] { return Command(); }, [&](QWidget* modal) {
            const platform::DialogTemplateInstance* instance = platform::DialogTemplateInstance::FromHost(modal);
            ASSERT_NE(instance, nullptr);
            auto* pushButton = qobject_cast<QAbstractButton*>(instance->GetDlgItem(button));
            ASSERT_NE(pushButton, nullptr);
            pushButton->click();
        });
    }
    std::unique_ptr<CWnd> mainWindow;
};

TEST_F(ExportRunTest, FromTheFrameEverySampleBecomesASpreadsheetNamedAfterIt)
{
    WriteFileOf("b.SMP", u"4850");
    WriteFileOf("a.SMP", u"4815");
    ExportAnswering(2124);
    // The file type's extension in its stored spelling.
    EXPECT_TRUE(std::filesystem::exists(folder / "out" / "b.XLS"));
    EXPECT_TRUE(std::filesystem::exists(folder / "out" / "a.XLS"));
    // Reads the name from the directory itself. On a file system that ignores case, exists() would
    // accept "b.xls" too.
    EXPECT_EQ(std::filesystem::directory_iterator(folder / "out")->path().extension(), ".XLS");
    // The command's default flags 1, 0, 1, 0, 0, 1, taken as bits from the lowest up, give 1 + 4 +
    // 32 = 37.
    EXPECT_EQ(CExportingLab::switchesSeen, 37u);
    // Samples in the list: the switches and destination are stored after OK.
    EXPECT_EQ(Stored(u"ExportFlags"), "37");
    EXPECT_EQ(Stored(u"ExportDest"), "2");
}

TEST_F(ExportRunTest, AFileThatCannotBeOpenedIsNamedAtTheEndAndTheRunGoesOn)
{
    WriteFileOf("b.SMP", u"4850");
    const CFileSpec missing(CStr::FromUtf8((folder / "gone.SMP").string()));
    std::unique_ptr<IReportDestEditing> destination = MakeReportDest(CFileSpec());
    auto* record = dynamic_cast<CReportDest*>(destination.get());
    ASSERT_NE(record, nullptr);
    CExportOptions options = CExportOptions::CommandDefaults();
    bool exported = false;
    // Calls the run directly with the missing file first, so b.XLS can only appear if the run goes
    // on after the failure.
    testgui::RunWhileModal([&] { return exported = ExportFiles(5570, CStr(), {missing, SpecOf("b.SMP")}, *record, options); },
                           [&](QWidget* modal) {
                               const platform::DialogTemplateInstance* instance = platform::DialogTemplateInstance::FromHost(modal);
                               ASSERT_NE(instance, nullptr);
                               qobject_cast<QAbstractButton*>(instance->GetDlgItem(2124))->click();
                           });
    // The run counts as done although one file failed. The failure shows in the warning alone.
    EXPECT_TRUE(exported);
    EXPECT_TRUE(std::filesystem::exists(folder / "out" / "b.XLS"));
    const std::vector<std::string> warnings = Warnings();
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find((folder / "gone.SMP").string()), std::string::npos) << warnings.back();
}

TEST_F(ExportRunTest, CancelWritesNothingAndExportsNothing)
{
    WriteFileOf("b.SMP", u"4850");
    ExportAnswering(2);
    EXPECT_TRUE(std::filesystem::is_empty(folder / "out"));
    EXPECT_EQ(Stored(u"ExportFlags"), "");
}

TEST_F(ExportRunTest, WithoutAMainFrameNothingIsExported)
{
    WriteFileOf("b.SMP", u"4850");
    // Taken out after the fixture set it. The dialog still comes up and is answered, but no report
    // is written.
    platform::SetMainWnd(nullptr);
    ExportAnswering(2124);
    EXPECT_TRUE(std::filesystem::is_empty(folder / "out"));
}

// A report file that is there already is replaced only after the user's Yes, as Save As
// asks: No keeps it and goes on with the next file, Cancel ends the run there.
TEST_F(ExportRunTest, AnExistingReportFileIsReplacedOnlyWhenTheUserSaysSo)
{
    struct SCase {
        const char* what;
        CLogMessage::Answer answer;
        bool replaced;        // b.XLS, there before
        bool laterWritten;    // a.XLS, the file after it
    };
    const SCase cases[] = {
        {"yes", CLogMessage::Yes, true, true},
        {"no", CLogMessage::No, false, true},
        {"cancel", CLogMessage::Cancel, false, false},
    };
    // b is chosen first, so the question about b.XLS comes before a.XLS is written and Cancel can
    // be seen to stop the run.
    WriteFileOf("b.SMP", u"4850");
    WriteFileOf("a.SMP", u"4850");
    const std::filesystem::path kept = folder / "out" / "b.XLS";
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // An a.XLS left by the case before would pass for one written in this case.
        std::filesystem::remove(folder / "out" / "a.XLS");
        std::ofstream(kept, std::ios::binary | std::ios::trunc) << "kept";
        // Without this the questions of the earlier cases would be counted as well.
        messages->shown.clear();
        Answer(c.answer);
        ExportAnswering(2124);
        const std::vector<std::string> questions = messages->Questions();
        // Just one question, because a.XLS does not exist and needs no permission.
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_NE(questions[0].find(kept.string()), std::string::npos) << questions[0];
        EXPECT_NE(questions[0].find("exists already"), std::string::npos) << questions[0];
        // The text "kept" is 4 bytes long, so any other size means that a spreadsheet took its
        // place.
        EXPECT_EQ(std::filesystem::file_size(kept) != 4u, c.replaced);
        EXPECT_EQ(std::filesystem::exists(folder / "out" / "a.XLS"), c.laterWritten);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace export_test
