// The audit-trail report written to a text or PDF file a row at a time: the text's table
// against bytes worked out by hand (a message of two lines stands in its column, no line of
// blanks follows a row), the PDF's pages, and a Cancel at any point leaving no file.
#include "logs/gui/AuditTrailOutput.h"

#include <gtest/gtest.h>

#include <QProgressDialog>
#include <QPushButton>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/log/AuditTrail.h"
#include "core/log/Logger.h"
#include "reports/output/gui/frame/ReportProgress.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UtcTimeZone.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;

namespace {

// 03/14/23 00:00 UTC.
constexpr std::int64_t kMarch14 = 1678752000;

void WriteUtf16(const fs::path& path, std::u16string_view text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "\xFF\xFE" << NAuditTrail::ToUtf16LE(text);
}

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text file's characters (ASCII here) after its mark.
std::string AsciiOf(const std::string& bytes)
{
    std::string text;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
        text += bytes[i];
    return text;
}

std::size_t PdfPages(const std::string& bytes)
{
    const std::regex page("/Type\\s*/Page[^s]");
    return static_cast<std::size_t>(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), {}));
}

class AuditTrailOutputTest : public ::testing::Test {
protected:
    // Every name in the output folder.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(out.Path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    UtcTimeZone utc;
    TempFolder folder;
    TempFolder out;
    fs::path log = folder / "vestra.LOG";
};

}  // namespace

// Two messages, the second of two lines. Widths: date 8 + 4 = 12, time 11 + 4 = 15, text
// the longest line (" Pump started", 13) + 4 = 17; titles centred, rules of width - 4.
TEST_F(AuditTrailOutputTest, TheTextTableStandsInItsColumnsWithoutBlankLines)
{
    WriteUtf16(log, u"03/13/23 11:00:00 PM  Before the start\n"
                    u"03/14/23 09:05:00 AM  Pump started\n"
                    u"03/14/23 10:00:00 AM Valve 3 open\n"
                    u"second line\n");
    const fs::path target = out / "audit-trail.TXT";
    ASSERT_EQ(WriteAuditTrailText(target, kMarch14, log), EAuditTrailWrite::kWritten);
    const std::string bytes = Bytes(target);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    const std::string text = AsciiOf(bytes);
    const std::string table = "    Date         Time            Event      \r\n"
                              "  --------    -----------    -------------  \r\n"
                              "  03/14/23    09:05:00 AM     Pump started  \r\n"
                              "  03/14/23    10:00:00 AM    Valve 3 open   \r\n"
                              "                             second line    \r\n"
                              "\r\n";
    ASSERT_GE(text.size(), table.size());
    EXPECT_EQ(text.substr(text.size() - table.size()), table);
    EXPECT_EQ(text.find("Before the start"), std::string::npos);
    EXPECT_NE(text.find("Audit Trail Report"), std::string::npos) << "the header comes first";
    EXPECT_EQ(Files(), std::vector<std::string>{"audit-trail.TXT"}) << "no temporary file is left";
}

// A long trail in pages: each page break where the layout puts it, the header on every
// page, and the file whole.
TEST_F(AuditTrailOutputTest, ALongTrailGoesToAPdfPageByPage)
{
    std::u16string text;
    for (int i = 0; i < 4000; ++i)
        text += u"03/14/23 10:00:00 AM  Unit 1: message " + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)) + u"\n";
    WriteUtf16(log, text);
    const fs::path target = out / "audit-trail.PDF";
    ASSERT_EQ(WriteAuditTrailPdf(target, kMarch14, log), EAuditTrailWrite::kWritten);
    const std::string bytes = Bytes(target);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_NE(bytes.find("%%EOF"), std::string::npos);
    EXPECT_GT(PdfPages(bytes), 20u);
    EXPECT_EQ(Files(), std::vector<std::string>{"audit-trail.PDF"});
}

// Cancel while reading or while writing, to a new file or over an old one: the old file
// keeps its bytes, and nothing else is left in the folder.
TEST_F(AuditTrailOutputTest, ACancelLeavesNoFileAndTheOldOneWhole)
{
    std::u16string text;
    for (int i = 0; i < 3000; ++i)
        text += u"03/14/23 10:00:00 AM  Unit 1: analysis of sample started on port 2\n";
    WriteUtf16(log, text);
    using Writer = EAuditTrailWrite (*)(const fs::path&, std::int64_t, const fs::path&, const SAuditTrailSteps&);
    const struct {
        const char* name;
        Writer write;
        bool whileReading;
        bool oldFile;
    } cases[] = {
        {"a.TXT", &WriteAuditTrailText, true, false},   {"a.TXT", &WriteAuditTrailText, false, false},
        {"a.TXT", &WriteAuditTrailText, false, true},   {"a.PDF", &WriteAuditTrailPdf, true, false},
        {"a.PDF", &WriteAuditTrailPdf, false, false},   {"a.PDF", &WriteAuditTrailPdf, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.whileReading ? " reading" : " writing") + (c.oldFile ? " over" : ""));
        for (const std::string& name : Files())
            fs::remove(out / name);
        const fs::path target = out / c.name;
        if (c.oldFile)
            std::ofstream(target, std::ios::binary) << "old bytes";
        SAuditTrailSteps steps;
        int writingCalls = 0;
        steps.reading = [&](std::uint64_t, std::uint64_t) { return !c.whileReading; };
        steps.writing = [&](std::uint64_t, std::uint64_t) { ++writingCalls; return false; };
        EXPECT_EQ(c.write(target, kMarch14, log, steps), EAuditTrailWrite::kCancelled);
        EXPECT_EQ(writingCalls, c.whileReading ? 0 : 1);
        if (c.oldFile) {
            EXPECT_EQ(Bytes(target), "old bytes");
            EXPECT_EQ(Files(), std::vector<std::string>{c.name});
        } else {
            EXPECT_TRUE(Files().empty());
        }
    }
}

// The logger trims the log while the report is written (lines written meanwhile pushed it past
// its limit): the trim moves the log's older lines to the archive and puts a shorter log in
// its place. The report holds the rows of the trail as it was first looked at, all of them
// ("row 0" to "row 39"), and none written since ("later"), as the first reading counted them.
TEST_F(AuditTrailOutputTest, ALogTrimmedWhileTheReportIsWrittenLosesNoRow)
{
    // 2023-03-07 14:05:09 UTC.
    constexpr std::int64_t kLoggedAt = 1678197909;
    CLogger logger;
    logger.SetTimeSource([] { return kLoggedAt; });
    ASSERT_TRUE(logger.AttachUI(std::make_unique<FakeLogUI>(log, 1000, std::make_shared<LogUIRecord>())));
    for (int i = 0; i < 40; ++i)
        logger.WriteLine(CStr::FromUtf8("row " + std::to_string(i)));

    const fs::path target = out / "trail.TXT";
    SAuditTrailSteps steps;
    bool trimmed = false;
    // At the first reading's end the logger writes until it trims the log.
    steps.reading = [&](std::uint64_t done, std::uint64_t total) {
        if (done == total && !trimmed) {
            const std::uintmax_t before = fs::file_size(log);
            for (int i = 0; i < 5000 && fs::file_size(log) >= before; ++i)
                logger.WriteLine(CStr(u"later"));
            trimmed = fs::file_size(log) < before;
        }
        return true;
    };
    ASSERT_EQ(WriteAuditTrailText(target, 0, log, steps), EAuditTrailWrite::kWritten);
    ASSERT_TRUE(trimmed) << "the log was not trimmed";
    ASSERT_TRUE(fs::exists(NAuditTrail::ArchivePath(log)));

    const std::string text = AsciiOf(Bytes(target));
    // The table's rows, below its rule (the header names the date too).
    std::vector<std::string> rows;
    const std::size_t rule = text.find("--------");
    ASSERT_NE(rule, std::string::npos) << text;
    for (std::size_t at = text.find("03/07/23", rule); at != std::string::npos; at = text.find("03/07/23", at + 1)) {
        const std::size_t end = text.find("\r\n", at);
        std::string row = text.substr(at, end - at);
        row.erase(row.find_last_not_of(' ') + 1);
        rows.push_back(row);
    }
    ASSERT_EQ(rows.size(), 40u) << text;
    // The logger's two blanks after the time: the text keeps one.
    EXPECT_EQ(rows.front(), "03/07/23    02:05:09 PM     row 0");
    EXPECT_EQ(rows.back(), "03/07/23    02:05:09 PM     row 39");
    EXPECT_EQ(text.find("later"), std::string::npos);
}

// The progress box: nothing for the first seconds, then the box; its Cancel stops the work.
TEST(ReportProgressTest, TheBoxsCancelStopsTheWork)
{
    CReportProgress::SetShowAtOnceForTests(true);
    CReportProgress progress(nullptr, CStr(u"Audit Trail Report"));
    EXPECT_TRUE(progress.Step(1, 10));
    ASSERT_TRUE(progress.IsShown());
    auto* box = dynamic_cast<QProgressDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    QPushButton* cancel = box->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text().toStdString(), "Cancel");
    cancel->click();
    EXPECT_FALSE(progress.Step(2, 10));
    EXPECT_TRUE(progress.WasCancelled());
    CReportProgress::SetShowAtOnceForTests(false);
}

// The owner closed while the work pumps events takes the box with it: the work stops as
// after a Cancel and the box is not deleted a second time (the sanitizer build checks).
TEST(ReportProgressTest, AnOwnerGoneWithItsBoxStopsTheWork)
{
    CReportProgress::SetShowAtOnceForTests(true);
    auto owner = std::make_unique<QWidget>();
    {
        CReportProgress progress(owner.get(), CStr(u"Audit Trail Report"));
        EXPECT_TRUE(progress.Step(1, 10));
        ASSERT_TRUE(progress.IsShown());
        owner.reset();
        EXPECT_FALSE(progress.IsShown());
        EXPECT_FALSE(progress.Step(2, 10));
        EXPECT_TRUE(progress.WasCancelled());
    }
    CReportProgress::SetShowAtOnceForTests(false);
}

}  // namespace VESTRA_TEST_FILE
