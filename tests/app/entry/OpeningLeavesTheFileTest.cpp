// Every kind of file that File > Open takes, opened in the started program as a user opens
// it (the window with its real form), looked at and closed without a save, and a stored
// report file in its report window: not one byte of the file changes. The shipped
// adsorptives (N2.ADP, Kr.ADP) are the files of the report that showed it; each other kind
// is a file the program saved, with no state of its own where the kind keeps none.
#include <QApplication>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/program/mainframe/FileCommands.h"
#include "app/program/mainframe/ReportFileCommands.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/frame/ReportFrameList.h"
#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/entry/DemoProgramTest.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace started_program;
namespace fs = std::filesystem;

std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class OpeningLeavesTheFileTest : public DemoProgramTest {
protected:
    CFileManager& Files() const { return GetFileSubsystem()->GetFileManager(); }

    // A new document of the type saved into the file, as its window's Save writes it.
    void SaveNewDocument(std::uint16_t type, const fs::path& path)
    {
        const CFileSpec spec(CStr::FromUtf8(path.string()));
        std::unique_ptr<CCoordSubset> document = CreateDocument(Files(), type, spec, 4, 1);
        ASSERT_TRUE(document && document->IsOpen()) << type;
        ASSERT_TRUE(document->Save(spec)) << type;
    }
    // File > Open of the file; the window it opens, closed without a save.
    void OpenLookAndClose(const fs::path& path)
    {
        const CStr text = CStr::FromUtf8(path.string());
        FindFileCommands(*Frame())->SetFileChooser([text](const CFileSpec&) { return std::vector<CStr>{text}; });
        Command(CFileCommands::kOpenSampleFilesCommand);
        CContainer* window = Frame()->FindContainerForFile(CFileSpec(text));
        ASSERT_NE(window, nullptr) << path << (answerer.shown.empty() ? "" : ": " + answerer.shown.front());
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        EXPECT_FALSE(window->IsModified()) << path;
        CloseWindow(window);
    }
};

TEST_F(OpeningLeavesTheFileTest, EveryKindOfFileKeepsItsBytesWhenOpenedAndClosedWithoutASave)
{
    ASSERT_TRUE(started);
    answerer.shown.clear();
    std::vector<fs::path> files = {fixture / "param" / "N2.ADP", fixture / "param" / "Kr.ADP"};
    // The shipped adsorptives carry no state: opening one used to write the "new" state.
    for (const fs::path& shipped : files) {
        CSubsetFile stored(nullptr, CFileSpec(CStr::FromUtf8(shipped.string())), SHubCode(),
                           CSubsetFile::kModeReadOnly);
        ASSERT_TRUE(stored.IsDirectoryRead()) << shipped;
        ASSERT_TRUE(stored.GetAttribute(FileAttrId::Status).IsEmpty()) << shipped;
    }
    // One file of every other kind the open command lists (its type's pattern).
    for (std::uint16_t type : Frame()->GetDocTypeIds()) {
        const std::string pattern = Frame()->GetDocTypeWildcard(type).ToUtf8();
        if (pattern.rfind("*.", 0) != 0 || pattern == "*.ADP")
            continue;
        const fs::path path = fixture / "data" / ("Kind " + std::to_string(type) + pattern.substr(1));
        ASSERT_NO_FATAL_FAILURE(SaveNewDocument(type, path));
        files.push_back(path);
    }
    ASSERT_GE(files.size(), 8u) << "samples, methods, tubes, degas and analysis conditions, report options";

    for (const fs::path& path : files) {
        SCOPED_TRACE(path.filename().string());
        const std::string before = FileBytes(path);
        ASSERT_FALSE(before.empty());
        ASSERT_NO_FATAL_FAILURE(OpenLookAndClose(path));
        EXPECT_TRUE(FileBytes(path) == before) << "the file changed: " << before.size() << " -> "
                                               << FileBytes(path).size() << " bytes";
    }
    EXPECT_TRUE(answerer.shown.empty()) << answerer.shown.front();
}

TEST_F(OpeningLeavesTheFileTest, AStoredReportFileKeepsItsBytesInItsReportWindow)
{
    ASSERT_TRUE(started);
    answerer.shown.clear();
    const fs::path path = fixture / "data" / "Summary.REP";
    {
        CReportModel model;
        model.AddReportType(CStr(u"Summary"))->AddTextItem()->SetText(CStr(u"BET surface area: 105.2 m2/g"));
        model.SetTitle(CStr(u"Summary"));
        std::ofstream out(path, std::ios::binary);
        ASSERT_TRUE(model.Write(out));
    }
    const std::string before = FileBytes(path);
    ASSERT_FALSE(before.empty());
    const CStr text = CStr::FromUtf8(path.string());
    FindReportFileCommands(*Frame())->SetReportFileChooser([text] { return std::vector<CStr>{text}; });
    Command(CReportFileCommands::kOpenReportFilesCommand);
    const std::vector<CReportFrame*> shown = GetReportFrames();
    ASSERT_EQ(shown.size(), 1u) << (answerer.shown.empty() ? "" : answerer.shown.front());
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(FileBytes(path) == before) << "opened";
    // Its window closed as its title bar's close button closes it.
    QWidget* window = shown.front()->GetSubWindow();
    ASSERT_NE(window, nullptr);
    window->close();
    EXPECT_TRUE(QTest::qWaitFor([] { return GetReportFrames().empty(); }, 2000));
    EXPECT_TRUE(FileBytes(path) == before) << "closed";
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
