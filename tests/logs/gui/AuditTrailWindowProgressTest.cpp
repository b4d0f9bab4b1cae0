// The audit trail's report window: each command that reads every row again (Print, Save
// As each kind of file, Copy of the table) shows the progress box, its label saying what is
// done; its Cancel leaves no file, an old file whole, the clipboard as it was, and the
// window's rows readable again.
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

#include "core/files/FileSpec.h"
#include "core/log/AuditTrail.h"
#include "logs/gui/AuditTrailReport.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/frame/ReportProgress.h"
#include "reports/output/gui/pages/ReportTableWin.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "reports/output/gui/view/RSysSplitterWnd.h"
#include "reports/output/gui/view/RSysView.h"
#include "reports/output/gui/view/ReportPrinter.h"
#include "tests/support/ProgressBoxLabels.h"
#include "tests/support/TempFolder.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;

namespace {

constexpr int kRows = 3000;

void Settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

enum class ECommand { kPrint, kRep, kText, kXml, kPdf, kCopy };

struct SCase {
    ECommand command;
    const char* file;      // the file written (the printer's PDF for a print); none for Copy
    const char* first;     // the box's first label begins so
    const char* last;      // and its last
    // Where a Cancel keeps the old file whole: a printer's job, once it has begun, goes out
    // with the pages printed so far where the printer cannot drop it.
    const char* cancelAt;
};

const SCase kCases[] = {
    {ECommand::kPrint, "printed.pdf", "Laying out the report: row ", "Printing the report: page ",
     "Laying out the report: row "},
    {ECommand::kRep, "trail.REP", "Writing the report: row ", "Writing the report: row ", "Writing the report: row"},
    {ECommand::kText, "trail.TXT", "Writing the report: row ", "Writing the report: row ", "Writing the report: row"},
    {ECommand::kXml, "trail.XML", "Writing the report: row ", "Writing the report: row ", "Writing the report: row"},
    {ECommand::kPdf, "trail.PDF", "Laying out the report: row ", "Writing the report: page ", "Writing the report: page 2"},
    // The table's text measures its columns over every row before it writes them.
    {ECommand::kCopy, "", "Laying out the report: row ", "Copying the report: row ", "Copying the report: row"},
};

class AuditTrailWindowProgressTest : public ::testing::TestWithParam<SCase> {
protected:
    AuditTrailWindowProgressTest()
    {
        std::u16string text;
        for (int i = 0; i < kRows; ++i) {
            const std::string line = "03/14/23 10:00:00 AM  message " + std::to_string(i) + "\n";
            text += std::u16string(line.begin(), line.end());
        }
        std::ofstream(log, std::ios::binary) << "\xFF\xFE" << NAuditTrail::ToUtf16LE(text);
        area.resize(900, 700);
        SetViewFrameMdiArea(&area);
        area.show();
        model = BuildAuditTrailReport(0, CFileSpec(CStr::FromUtf8(log.string()))).model;
        frame = new CReportFrame;
        frame->Create(&area, model, CReportFrame::kToScreen);
        CReportProgress::SetShowAtOnceForTests(true);
    }
    ~AuditTrailWindowProgressTest() override
    {
        CReportProgress::SetShowAtOnceForTests(false);
        PrinterSetUpSeam() = {};
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        Settle();
        SetViewFrameMdiArea(nullptr);
    }

    fs::path Target() const { return out / GetParam().file; }

    CReportTableWin* Table() const
    {
        CRSysSplitterWnd* splitter = frame->GetView()->GetSplitter();
        CReportTypeWin* page = splitter ? splitter->GetBottomPage() : nullptr;
        if (page)
            for (CReportDataItemViewBase* each : page->GetViews())
                if (auto* table = dynamic_cast<CReportTableWin*>(each))
                    return table;
        return nullptr;
    }

    // The command, the box's labels seen, cancelled at the first that begins as `cancelAt`
    // when given.
    std::vector<std::string> Run(const std::string& cancelAt)
    {
        CProgressBoxLabels box(cancelAt);
        CRSysView& view = *frame->GetView();
        const CFileSpec file(CStr::FromUtf8(Target().string()));
        switch (GetParam().command) {
        case ECommand::kPrint:
            PrinterSetUpSeam() = PrintToPdfFile(QString::fromStdString(Target().string()));
            view.Print();
            break;
        case ECommand::kCopy:
            Table()->OnCommand(CReportTableWin::kCopyCommand, platform::CommandSource::Menu);
            break;
        default:
            view.Export(file);
            break;
        }
        std::vector<std::string> labels = box.Labels();
        Settle();
        return labels;
    }

    // The text column's row as the window reads it.
    std::string Shown(std::size_t row) const
    {
        CReportTableWin* table = Table();
        return table ? table->GetCellString(row, 2).ToUtf8() : std::string();
    }

    TempFolder folder;
    TempFolder out;
    fs::path log = folder / "vestra.LOG";
    QMdiArea area;
    std::shared_ptr<CReportModel> model;
    CReportFrame* frame = nullptr;
};

}  // namespace

TEST_P(AuditTrailWindowProgressTest, TheBoxSaysWhatIsDone)
{
    QApplication::clipboard()->setText(QStringLiteral("before"));
    const std::vector<std::string> labels = Run({});
    ASSERT_FALSE(labels.empty()) << "no progress box";
    EXPECT_EQ(labels.front().rfind(GetParam().first, 0), 0u) << labels.front();
    EXPECT_EQ(labels.back().rfind(GetParam().last, 0), 0u) << labels.back();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the box gone with the command";
    if (GetParam().command == ECommand::kCopy) {
        const QString copied = QApplication::clipboard()->text();
        EXPECT_TRUE(copied.contains(QStringLiteral("message 2999"))) << "the last row copied";
    } else {
        EXPECT_GT(fs::file_size(Target()), 3000u);
    }
}

TEST_P(AuditTrailWindowProgressTest, ACancelKeepsTheOldFileWholeAndTheRowsShown)
{
    QApplication::clipboard()->setText(QStringLiteral("before"));
    const bool file = GetParam().command != ECommand::kCopy;
    if (file)
        std::ofstream(Target(), std::ios::binary) << "old file";
    const std::vector<std::string> labels = Run(GetParam().cancelAt);
    ASSERT_FALSE(labels.empty()) << "no progress box";
    EXPECT_EQ(labels.back().rfind(GetParam().cancelAt, 0), 0u) << labels.back();
    if (file)
        EXPECT_EQ(Bytes(Target()), "old file");
    else
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "before");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(out.Path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left.size(), file ? 1u : 0u) << "no temporary file left";
    // The rows the Cancel left unread are read again for the window.
    for (std::size_t row : {0u, 1500u, 2999u})
        EXPECT_EQ(Shown(row), " message " + std::to_string(row) + "\r\n");
}

// The XML file is written as it goes, into a temporary file that replaces the old one
// once whole.
TEST_P(AuditTrailWindowProgressTest, AWholeXmlFileReplacesTheOldOneAndLeavesNoTemporary)
{
    if (GetParam().command != ECommand::kXml)
        GTEST_SKIP() << "the XML file only";
    std::ofstream(Target(), std::ios::binary) << "old file";
    Run({});
    const std::string xml = Bytes(Target());
    EXPECT_EQ(xml.substr(0, 26), "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n");
    EXPECT_NE(xml.find("<title>Date</title>\r\n<string>03/14/23</string>\r\n"), std::string::npos);
    EXPECT_NE(xml.find("<string> message 2999"), std::string::npos);
    const std::string tail = "</string>\r\n</tablecolumn>\r\n</table>\r\n</reporttype>\r\n</reportmodel>\r\n";
    ASSERT_GT(xml.size(), tail.size());
    EXPECT_EQ(xml.substr(xml.size() - tail.size()), tail);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(out.Path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{GetParam().file}) << "no temporary file left";
}

TEST_P(AuditTrailWindowProgressTest, ACancelWritesNoNewFile)
{
    if (GetParam().command == ECommand::kCopy)
        GTEST_SKIP() << "no file";
    Run(GetParam().first);
    EXPECT_FALSE(fs::exists(Target()));
}

std::string CommandName(const ::testing::TestParamInfo<SCase>& info)
{
    static const char* const names[] = {"Print", "Rep", "Text", "Xml", "Pdf", "Copy"};
    return names[static_cast<int>(info.param.command)];
}

INSTANTIATE_TEST_SUITE_P(Commands, AuditTrailWindowProgressTest, ::testing::ValuesIn(kCases), CommandName);

}  // namespace VESTRA_TEST_FILE
