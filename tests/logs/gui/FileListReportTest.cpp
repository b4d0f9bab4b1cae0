/*
 * Checks the report that lists chosen files with their number, name, date, time, description and
 * state. The tests make files in the program folder, put attributes into the file manager's cache,
 * build the model and read its table back column by column. A predicate passed to the builder
 * tells which files are documents, and with it whether the state column is shown and how wide the
 * others are. One test writes a real data file behind the cache's back, to see its attributes read
 * from the file itself. The path proposed for the saved report is checked without touching the
 * disk.
 */
#include "logs/gui/FileListReport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "core/files/FileSpec.h"
#include "core/time/TimeStamp.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "storage/attributes/FileAttr.h"
#include "storage/cache/CacheEntry.h"
#include "storage/manager/FileManager.h"
#include "storage/hub/HubCode.h"
#include "storage/subset/SubsetFile.h"
#include "tests/logs/gui/InstLogViewFixture.h"
#include "tests/logs/gui/ReportModelCells.h"

namespace VESTRA_TEST_FILE {

using namespace logview_test;
using namespace report_cells;

namespace {

CReportTableData* TableOf(CReportModel& model)
{
    return LastItemOf<CReportTableData>(model, kItemTable);
}

class FileListReportTest : public InstLogViewTest {
protected:
    // A file of the program folder, made on disk so that the cache keeps its entry.
    CStr PathOf(const std::string& name)
    {
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement, before its path is handed out.
        std::ofstream(program / name) << "x";
        return CStr::FromUtf8((program / name).string());
    }
    CFileManager& Manager() { return subsystem->GetFileManager(); }
    // Stands in for the program's own test of document types: the extension is compared with its
    // dot, so a.smp passes and a.txt does not.
    static bool SampleFiles(const CFileSpec& file) { return file.GetExtension().ToUtf8() == ".smp"; }
};

}  // namespace

TEST_F(FileListReportTest, FilesOfNoDocumentTypeLoseTheStateColumn)
{
    const std::vector<CStr> files = {PathOf("a.txt"), PathOf("b.txt"), PathOf("c.dat")};
    // Only the second file gets a description, so a value put in the wrong row would show up in
    // column 4.
    Manager().SetCachedAttribute(CFileSpec(files[1]), FileAttrId::Description, CStr(u"second file"));
    const auto model = CFileListReport::BuildModel(CStr(u"Chosen files"), files, Manager(), SampleFiles);
    EXPECT_EQ(model->GetTitle(), CStr(CFileListReport::kNameId));
    CReportTableData* table = TableOf(*model);
    ASSERT_NE(table, nullptr);

    // The shown columns add up to 700: 40 + 250 + 80 + 80 + 250. The last one is hidden but keeps
    // its width and its place, so the column indices are the same with and without states.
    const std::int32_t widths[] = {40, 250, 80, 80, 250, 100};
    for (std::size_t c = 0; c < 6; ++c) {
        STableColumnInfo* info = table->GetColumn(c);
        ASSERT_NE(info, nullptr) << c;
        EXPECT_EQ(info->columnWidth, widths[c]) << c;
        // The running number, the date and the time are set to the right, the other columns to the
        // left.
        const bool right = c == 0 || c == 2 || c == 3;
        EXPECT_EQ((info->flags & kColumnAlignRight) != 0, right) << c;
        EXPECT_EQ(info->flags & kColumnAlignCenter, 0) << c;
        EXPECT_EQ((info->flags & kColumnShown) != 0, c != 5) << c;
    }
    EXPECT_EQ(Column(*table, 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Column(*table, 1), (std::vector<std::string>{"a.txt", "b.txt", "c.dat"}));
    EXPECT_EQ(Column(*table, 4), (std::vector<std::string>{"", "second file", ""}));
    EXPECT_EQ(Column(*table, 5), (std::vector<std::string>{"", "", ""}));
    // Missing from the cache: the time value 0.
    CTimeStamp zero;
    zero.SetTime(0);
    // The expected text comes from CTimeStamp and not from a literal, so the check does not depend
    // on the time zone of the machine.
    EXPECT_EQ(Column(*table, 2).front(), zero.GetDateText().ToUtf8());
    EXPECT_EQ(Column(*table, 3).front(), zero.GetTimeText().ToUtf8());

    auto* header = LastItemOf<CReportHeaderData>(*model, kItemHeader);
    ASSERT_NE(header, nullptr);
    ASSERT_NE(header->GetTitleItem(), nullptr);
    EXPECT_EQ(header->GetTitleItem()->GetText(), CStr(u"Chosen files"));
}

TEST_F(FileListReportTest, DocumentFilesShowTheNameOfTheirState)
{
    // Four cases in one list: a state with a name, a state without one (999), a state on a file
    // that is no document, and a document with no state. Only the first gives a text; c.txt stays
    // blank although its cached state is the same 8.
    const std::vector<CStr> files = {PathOf("a.smp"), PathOf("b.smp"), PathOf("c.txt"), PathOf("d.smp")};
    Manager().SetCachedAttribute(CFileSpec(files[0]), FileAttrId::Status, CStr(u"8"));
    Manager().SetCachedAttribute(CFileSpec(files[1]), FileAttrId::Status, CStr(u"999"));
    Manager().SetCachedAttribute(CFileSpec(files[2]), FileAttrId::Status, CStr(u"8"));
    const auto model = CFileListReport::BuildModel(CStr(u"t"), files, Manager(), SampleFiles);
    CReportTableData* table = TableOf(*model);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Column(*table, 5), (std::vector<std::string>{CStr(1509u).ToUtf8(), "", "", ""}));
    // d.smp has no state in the cache: no name either (0 is no state).
    const std::int32_t widths[] = {40, 200, 80, 80, 200, 100};
    // The name and description columns give up 50 each to make room for the state: 40 + 200 + 80 +
    // 80 + 200 + 100 is again 700.
    for (std::size_t c = 0; c < 6; ++c)
        EXPECT_EQ(table->GetColumn(c)->columnWidth, widths[c]) << c;
    EXPECT_NE(table->GetColumn(5)->flags & kColumnShown, 0);
}

TEST_F(FileListReportTest, AnEmptyListGivesNoRowsAndNoReportFile)
{
    const auto model = CFileListReport::BuildModel(CStr(u"t"), {}, Manager(), SampleFiles);
    CReportTableData* table = TableOf(*model);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(Column(*table, 0).empty());
    EXPECT_EQ(table->GetColumn(5)->flags & kColumnShown, 0);
    // The report's folder is taken from the first file, so without files the path is empty.
    EXPECT_TRUE(CFileListReport::ReportFileSpec({}).GetFullPath().IsEmpty());
}

// A data file its folder's cache does not hold (the user stopped the cache's build while
// choosing) is listed from its own header: its time, description and state.
TEST_F(FileListReportTest, ADataFileTheCacheDoesNotHoldTellsItsOwnAttributes)
{
    const std::filesystem::path path = program / "uncached.smp";
    {
        // The inner block ends the file object before the time is set below, so nothing it does on
        // closing can change that time afterwards.
        CSubsetFile file(nullptr, CFileSpec(CStr::FromUtf8(path.string())), SHubCode(), CSubsetFile::kModeCreate);
        ASSERT_TRUE(file.OpenForWriting());
        file.SetAttribute(FileAttrId::Status, CStr(u"8"));
        file.SetAttribute(FileAttrId::Description, CStr(u"left out of the cache"));
        ASSERT_TRUE(file.Commit());
    }
    const std::int64_t written = 1600000000;  // 2020-09-13 12:26:40 UTC
    // The file clock's epoch is left open by the standard, so the Unix time has to be converted
    // and cannot be used as a count directly.
    std::filesystem::last_write_time(
        path, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(written))));
    const std::vector<CStr> files = {CStr::FromUtf8(path.string()), PathOf("plain.smp")};
    // Guards the test's premise: if the cache held the file, the attributes could come from there
    // and the checks below would prove nothing.
    ASSERT_TRUE(Manager().GetCachedRecord(CFileSpec(files[0])).fileName.IsEmpty());

    const auto model = CFileListReport::BuildModel(CStr(u"t"), files, Manager(), SampleFiles);
    CReportTableData* table = TableOf(*model);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Column(*table, 4), (std::vector<std::string>{"left out of the cache", ""}));
    EXPECT_EQ(Column(*table, 5), (std::vector<std::string>{CStr(1509u).ToUtf8(), ""}));
    CTimeStamp time;
    time.SetTime(written);
    CTimeStamp zero;
    zero.SetTime(0);
    // A file that is no data file keeps the time value 0, as before.
    EXPECT_EQ(Column(*table, 2), (std::vector<std::string>{time.GetDateText().ToUtf8(), zero.GetDateText().ToUtf8()}));
    EXPECT_EQ(Column(*table, 3), (std::vector<std::string>{time.GetTimeText().ToUtf8(), zero.GetTimeText().ToUtf8()}));
}

TEST_F(FileListReportTest, TheReportFileIsListBesideTheFirstFile)
{
    // The second file lies in another folder, which shows that only the first one decides.
    EXPECT_EQ(CFileListReport::ReportFileSpec({CStr(u"/data/a.smp"), CStr(u"/other/b.txt")}).GetFullPath(),
              CStr(u"/data/List.smp"));
}

}  // namespace VESTRA_TEST_FILE
