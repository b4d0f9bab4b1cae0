// The report view's exports to files: text, ECD, spreadsheet, XML and PDF, written whole
// or not at all, and Save As offering every format.
#include <QApplication>
#include <QImage>
#include <QProcess>
#include <fstream>
#include <sstream>

#include "core/files/FileSpec.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/output/gui/export/PdfDocument.h"
#include "reports/output/gui/frame/ReportProgress.h"
#include "reports/output/gui/view/ReportPrinter.h"
#include "reports/output/gui/view/ReportSaveChooser.h"
#include "tests/reports/output/export/ExportTestColumns.h"
#include "tests/reports/output/gui/frame/ReportFrameTestSupport.h"
#include "tests/reports/output/gui/view/PrintedReports.h"
#include "tests/support/ProgressBoxLabels.h"

namespace report_frame_test {
namespace VESTRA_TEST_FILE {

namespace {

using exporttest::Strings;

namespace fs = std::filesystem;
using ReportExport = ReportWindowTest;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Utf16(const std::u16string& text)
{
    std::string bytes;
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}


// A report of a text "Hello" above the worked table (X: a, bb; Yy: 10, 200).
std::shared_ptr<CReportModel> HelloAndTable()
{
    auto model = std::make_shared<CReportModel>();
    CReportTypeData* report = model->AddReportType(u"R");
    CReportTextData* text = report->AddTextItem();
    text->SetText(u"Hello");
    text->SetRect({0, 0, 300, 20}, false);
    CReportTableData* table = report->AddTableItem();
    table->ShowTitle(false);
    table->ShowColumnTitles(true);
    table->AddColumn(0, u"X", Strings(*model, {u"a", u"bb"}));
    table->AddColumn(1, u"Yy", Strings(*model, {u"10", u"200"}));
    table->SetRect({0, 100, 300, 200}, false);
    return model;
}

CStr PathOf(const fs::path& path)
{
    return CStr::FromUtf8(path.string());
}

TEST_F(ReportExport, TextAndEcdByteForByte)
{
    CReportFrame* frame = Frame(HelloAndTable());
    ASSERT_NE(frame, nullptr);
    CRSysView* view = frame->GetView();
    ASSERT_TRUE(view->Export(CFileSpec(PathOf(folder / "r.TXT"))));
    EXPECT_EQ(ReadFile(folder / "r.TXT"), "\xFF\xFE" + Utf16(u"\r\nHello\r\n\r\n"
                                                             u"  X     Yy   \r\n"
                                                             u"  --    ---  \r\n"
                                                             u"  a     10   \r\n"
                                                             u"  bb    200  \r\n"
                                                             u"\r\n"));
    ASSERT_TRUE(view->Export(CFileSpec(PathOf(folder / "r.ecd"))));
    EXPECT_EQ(ReadFile(folder / "r.ecd"), "a\t10\r\nbb\t200\r\n");
    EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(ReportExport, AnEmptyModelsTextIsTheByteOrderMarkAlone)
{
    CReportFrame* frame = Frame(std::make_shared<CReportModel>());
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->GetView()->Export(CFileSpec(PathOf(folder / "empty.txt"))));
    EXPECT_EQ(ReadFile(folder / "empty.txt"), "\xFF\xFE");
}

TEST_F(ReportExport, SpreadsheetAndXmlFilesAreWritten)
{
    CReportFrame* frame = Frame(HelloAndTable());
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->GetView()->Export(CFileSpec(PathOf(folder / "r.xls"))));
    EXPECT_EQ(ReadFile(folder / "r.xls").substr(0, 8), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");  // a compound file
    ASSERT_TRUE(frame->GetView()->Export(CFileSpec(PathOf(folder / "r.xml"))));
    EXPECT_EQ(ReadFile(folder / "r.xml").substr(0, 26), "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n");
}

TEST_F(ReportExport, AFileThatCannotBeWrittenIsToldAndKeepsTheOldOneWhole)
{
    CReportFrame* frame = Frame(HelloAndTable());
    ASSERT_NE(frame, nullptr);
    for (const char* name : {"r.XLS", "r.XML", "r.TXT", "r.ECD", "r.PDF"}) {
        shown->shown.clear();
        const fs::path target = folder / "missing" / name;
        EXPECT_FALSE(frame->GetView()->Export(CFileSpec(PathOf(target)))) << name;
        EXPECT_FALSE(fs::exists(target)) << name;
        EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"The file " + target.string() + " could not be opened for writing."}))
            << name;
    }
    shown->shown.clear();
    EXPECT_FALSE(frame->GetView()->Export(CFileSpec(PathOf(folder / "r.doc"))));  // no format of ours
    EXPECT_FALSE(fs::exists(folder / "r.doc"));
}

// A long report held in memory (a report file of many rows opened again) counts its pages
// in the box with a Cancel as a report read from its source does. A Cancel keeps an old
// PDF file whole and leaves no temporary; a printer's job, once begun, ends at the Cancel
// with the pages printed before it (a PDF printer cannot drop them).
TEST_F(ReportExport, ALongReportInMemoryShowsItsPagesAndItsCancelKeepsTheOldFile)
{
    auto model = std::make_shared<CReportModel>();
    CReportTypeData* report = model->AddReportType(u"R");
    CReportTableData* table = report->AddTableItem();
    CDataSetColumn* rows = model->NewDataSetColumn()->GetObject();
    for (int i = 0; i < 3000; ++i)
        rows->AppendString(CStr(u"row"));
    table->AddColumn(0, u"X", rows);
    table->SetRect({0, 0, 300, 200}, false);
    CReportFrame* frame = Frame(model);
    ASSERT_NE(frame, nullptr);
    CReportProgress::SetShowAtOnceForTests(true);
    const fs::path out = folder / "out";
    fs::create_directory(out);
    struct SCase {
        bool print;
        const char* file;
        const char* cancelAt;
    };
    for (const SCase& c : {SCase{false, "r.PDF", "Writing the report: page 2 of "},
                           SCase{true, "printed.pdf", "Printing the report: page 2 of "}}) {
        const fs::path target = out / c.file;
        std::ofstream(target, std::ios::binary) << "old file";
        CProgressBoxLabels box(c.cancelAt);
        if (c.print) {
            PrinterSetUpSeam() = PrintToPdfFile(QString::fromStdString(target.string()));
            frame->GetView()->Print();
            PrinterSetUpSeam() = {};
        } else {
            EXPECT_FALSE(frame->GetView()->Export(CFileSpec(PathOf(target))));
        }
        const std::vector<std::string> labels = box.Labels();
        ASSERT_FALSE(labels.empty()) << c.file << ": no box";
        EXPECT_EQ(labels.back().rfind(c.cancelAt, 0), 0u) << labels.back();
        if (c.print)
            EXPECT_NE(ReadFile(target).find("/Count 1\n"), std::string::npos) << "the first page only";
        else
            EXPECT_EQ(ReadFile(target), "old file");
        EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), c.print ? 2 : 1) << c.file;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    CReportProgress::SetShowAtOnceForTests(false);
}

TEST(PdfCanvas, AnA4SheetAtTheScreensResolution)
{
    EXPECT_EQ(PdfCanvasSize(96, 96), QSize(793, 1123));
    EXPECT_EQ(PdfCanvasSize(120, 120), QSize(992, 1404));
}

TEST_F(ReportExport, ThreePagesToPdfNumberedLikeAPrintout)
{
    ASSERT_TRUE(printtest::HavePoppler()) << printtest::kPopplerMissing;
    auto model = std::make_shared<CReportModel>();
    printtest::AddPagedReport(*model, CStr(u"Alpha"), 3);
    CReportFrame* frame = Frame(model);
    ASSERT_NE(frame, nullptr);
    const fs::path pdf = folder / "r.pdf";
    ASSERT_TRUE(frame->GetView()->Export(CFileSpec(PathOf(pdf))));
    const QString path = QString::fromStdString(pdf.string());
    ASSERT_EQ(printtest::PdfPageCount(path), 3);
    EXPECT_TRUE(printtest::Run("pdfinfo", {path}).contains("595 x 842 pts"));
    for (int n = 1; n <= 3; ++n) {
        const QString text = printtest::PdfPageText(path, n);
        EXPECT_TRUE(text.contains(QString("Page %1 of 3").arg(n))) << n << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QString("Alpha text %1").arg(n))) << n << ": " << text.toStdString();
    }
    // The header title is drawn: page 1 at 24 dpi has dark pixels in its top band.
    QProcess render;
    render.start("pdftoppm", {"-r", "24", "-f", "1", "-l", "1", "-png", "-singlefile", path,
                              QString::fromStdString((folder / "page").string())});
    ASSERT_TRUE(render.waitForFinished(30000));
    QImage image(QString::fromStdString((folder / "page.png").string()));
    ASSERT_FALSE(image.isNull());
    int dark = 0;
    for (int y = 0; y < image.height() / 8; ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 0);
}

TEST_F(ReportExport, AnEmptySelectionWritesNoPdf)
{
    CReportFrame* frame = Frame(std::make_shared<CReportModel>());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->GetView()->ExportPdf(PathOf(folder / "none.pdf"), {}));
    EXPECT_FALSE(fs::exists(folder / "none.pdf"));
}

TEST_F(ReportExport, SaveAsOffersTheFiveTypesAndWritesTheChosenOne)
{
    std::vector<std::int32_t> offered;
    const fs::path target = folder / "chosen.xml";
    SetReportSaveChooser([&](const CFileSpec&, const std::vector<std::int32_t>& types) {
        offered = types;
        return CFileSpec(PathOf(target));
    });
    CReportFrame* frame = Frame(HelloAndTable());
    ASSERT_NE(frame, nullptr);
    frame->GetView()->OnSaveAs();
    SetReportSaveChooser({});
    EXPECT_EQ(offered, (std::vector<std::int32_t>{26, 27, 28, 25, 24}));
    EXPECT_TRUE(fs::exists(target));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace report_frame_test
