// The export command: the chosen files sorted by the program family that wrote them and
// handed to each family's handler, driven by command id as the menu does.
#include <QAction>
#include <QMenuBar>
#include <map>
#include <string>
#include <vector>

#include "app/program/mainframe/ExportCommand.h"
#include "app/mainframe/MainFrameBase.h"
#include "app/program/mainframe/ProgramMainFrame.h"
#include "platform/gui/MenuBuilder.h"
#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "storage/reportservices/ExportOptions.h"
#include "storage/reportservices/ReportDestEditing.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/storage/gui/container/ContainerTestSupport.h"

namespace export_test {
namespace {

using namespace container_test;

class ExportCommandTest : public ContainerTest {
protected:
    ExportCommandTest()
    {
        const CFileSpec settings(CStr::FromUtf8((folder / "files.INI").string()));
        subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settings, settings);
        SetFileSubsystem(subsystem.get());
        subsystem->BuildDirectoryInfoTable();
        subsystem->GetFileManager().SetAttributeList(
            {SFileAttr(0, CStr(u"4815"), 2), SFileAttr(0, CStr(u"4850"), 2), SFileAttr(0, CStr(u"Q38"), 7)});
        frame = std::make_unique<CProgramMainFrame>();
        frame->InitFrame();
        Export().SetFileChooser([this](const CFileSpec& initial) {
            initials.push_back(initial.GetFullPath().ToUtf8());
            return chosen;
        });
    }
    ~ExportCommandTest() override
    {
        frame.reset();
        SetFileSubsystem(nullptr);
    }

    CExportCommand& Export() { return BindExportCommand(*frame); }
    int Command() { return frame->GetMainMenu().FireMenuCommand(frame.get(), CExportCommand::kExportCommand); }
    // A file written by the program named.
    void WriteFileOf(const std::string& name, const char16_t* program)
    {
        WriteLabFile(name, CStr(u"t"), CStr(u"n"));
        subsystem->GetFileManager().SetCachedAttribute(SpecOf(name), 0, CStr(program));
        chosen.push_back(SpecOf(name).GetFullPath());
    }
    // A handler that notes the names of its files under the kind and answers result.
    ExportHandler Recorder(std::int32_t kind, bool result)
    {
        return [this, kind, result](const std::vector<CFileSpec>& files, IReportDestEditing& destination,
                                    CExportOptions& options) {
            std::string names;
            for (const CFileSpec& file : files)
                names += file.GetName().ToUtf8() + " ";
            heard.push_back(std::to_string(kind) + ": " + names);
            destinations.push_back(destination.GetFileSpec().GetFileName().ToUtf8());
            lastOptions = options;
            return result;
        };
    }

    std::unique_ptr<CFileSubsystem> subsystem;
    std::unique_ptr<CProgramMainFrame> frame;
    std::vector<CStr> chosen;
    std::vector<std::string> initials;
    std::vector<std::string> heard;
    std::vector<std::string> destinations;
    CExportOptions lastOptions;
};

TEST_F(ExportCommandTest, WithoutAHandlerNothingIsAsked)
{
    EXPECT_EQ(Command(), 0);  // not even bound
    frame->AddExportHandler(2, 5570);  // the report output makes no handler yet
    EXPECT_EQ(Command(), 1);
    EXPECT_TRUE(initials.empty());
}

TEST_F(ExportCommandTest, TheMenuItemIsGrayedUntilAnExportHandlerIsThere)
{
    QAction* item = platform::FindMenuAction(frame->menuBar(), CExportCommand::kExportCommand);
    ASSERT_NE(item, nullptr);
    frame->OnInitMenu();
    EXPECT_FALSE(item->isEnabled());
    frame->AddExportHandler(2, 5570);  // bound, but the report output makes no handler yet
    frame->OnInitMenu();
    EXPECT_FALSE(item->isEnabled());
    Export().AddExportHandler(2, Recorder(2, true));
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
    EXPECT_EQ(heard, (std::vector<std::string>{"2: b a "}));
    EXPECT_EQ(destinations, (std::vector<std::string>{"*.rep"}));
    EXPECT_EQ(lastOptions.flags, (std::array<std::uint8_t, 6>{1, 0, 1, 0, 0, 1}));
}

TEST_F(ExportCommandTest, KindsAreServedInAscendingOrderUntilOneStops)
{
    Export().AddExportHandler(7, Recorder(7, true));
    Export().AddExportHandler(2, Recorder(2, false));
    WriteFileOf("station.SMP", u"Q38");
    WriteFileOf("sample.SMP", u"4850");
    Command();
    EXPECT_EQ(heard, (std::vector<std::string>{"2: sample "}));

    Export().AddExportHandler(2, Recorder(2, true));  // replaces the first
    Command();
    EXPECT_EQ(heard, (std::vector<std::string>{"2: sample ", "2: sample ", "7: station "}));
}

TEST_F(ExportCommandTest, ACancelledChoiceExportsNothing)
{
    Export().AddExportHandler(2, Recorder(2, true));
    EXPECT_EQ(Command(), 1);
    EXPECT_EQ(initials.size(), 1u);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace export_test
