// The audit trail's rows kept as where each begins in the trail and read again on demand:
// the same rows at any place and in any order, the rows of the first reading while the
// logger appends or puts a cut copy of the log in its place, and a watcher that stops the
// reading (a Cancel while a window lays the rows out).
#include "logs/view/AuditTrailRowIndex.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/log/AuditTrail.h"
#include "logs/view/AuditTrailRows.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;

namespace {

constexpr int kArchived = 150;
constexpr int kLogged = 50;

std::u16string U16(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// Row i: "03/14/23 10:MM:SS AM  message i", every tenth followed by "detail i".
std::u16string Rows(int first, int end)
{
    std::u16string text;
    for (int i = first; i < end; ++i) {
        const std::string minute = std::to_string(10 + i / 60 % 50);
        const std::string second = std::to_string(10 + i % 50);
        text += U16("03/14/23 10:" + minute + ":" + second + " AM  message " + std::to_string(i) + "\n");
        if (i % 10 == 0)
            text += U16("detail " + std::to_string(i) + "\n");
    }
    return text;
}

void WriteUtf16(const fs::path& path, std::u16string_view text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "\xFF\xFE" << NAuditTrail::ToUtf16LE(text);
}

std::string ExpectedText(int i)
{
    return " message " + std::to_string(i) + "\r\n" + (i % 10 == 0 ? "detail " + std::to_string(i) + "\r\n" : "");
}

class AuditTrailRowIndexTest : public ::testing::Test {
protected:
    AuditTrailRowIndexTest()
    {
        WriteUtf16(NAuditTrail::ArchivePath(log), Rows(0, kArchived));
        WriteUtf16(log, Rows(kArchived, kArchived + kLogged));
    }

    // The index as the report's first reading leaves it.
    std::shared_ptr<CAuditTrailRowIndex> Index()
    {
        const SAuditTrailFiles files = AuditTrailFilesOf(log);
        auto index = std::make_shared<CAuditTrailRowIndex>(0, files);
        CAuditTrailReader reader(0, [](const SAuditTrailRow&) {});
        EXPECT_TRUE(ReadAuditTrail(files, reader, nullptr, {}, [&](std::uint64_t place) { index->Add(place); }));
        return index;
    }

    std::string Cell(const CAuditTrailRowIndex& index, int row, int column)
    {
        return index.Cell(static_cast<std::size_t>(row), column).ToUtf8();
    }

    TempFolder folder;
    fs::path log = folder / "vestra.LOG";
};

}  // namespace

TEST_F(AuditTrailRowIndexTest, EveryRowIsReadAgainAsTheTrailHoldsIt)
{
    const auto index = Index();
    ASSERT_EQ(index->Count(), static_cast<std::size_t>(kArchived + kLogged));
    // Backwards, across the blocks and from the archive into the log.
    for (int i = kArchived + kLogged - 1; i >= 0; --i) {
        ASSERT_EQ(Cell(*index, i, 2), ExpectedText(i)) << "row " << i;
        ASSERT_EQ(Cell(*index, i, 0), "03/14/23") << "row " << i;
    }
    EXPECT_EQ(Cell(*index, 0, 1), "10:10:10 AM");
    EXPECT_EQ(Cell(*index, 199, 1), "10:13:59 AM");
    EXPECT_EQ(Cell(*index, 200, 2), "") << "no row past the last";
}

TEST_F(AuditTrailRowIndexTest, TheRowsStayThoseOfTheFirstReadingWhileTheLoggerWrites)
{
    const auto index = Index();
    // The logger appends, then cuts: a new log in the old one's place, the archive longer.
    {
        std::ofstream(log, std::ios::binary | std::ios::app) << NAuditTrail::ToUtf16LE(Rows(1000, 1100));
        std::ofstream(NAuditTrail::ArchivePath(log), std::ios::binary | std::ios::app)
            << NAuditTrail::ToUtf16LE(Rows(kArchived, kArchived + kLogged));
        const fs::path copy = folder / "vestra.LOG.new";
        WriteUtf16(copy, Rows(2000, 2010));
        fs::rename(copy, log);
    }
    ASSERT_EQ(index->Count(), static_cast<std::size_t>(kArchived + kLogged));
    for (int i : {0, 63, 64, 149, 150, 199})
        EXPECT_EQ(Cell(*index, i, 2), ExpectedText(i)) << "row " << i;
}

TEST_F(AuditTrailRowIndexTest, AStoppedReadingLeavesTheRowsNotYetReadEmpty)
{
    const auto index = Index();
    std::vector<std::pair<std::uint64_t, std::uint64_t>> told;
    index->SetWatcher([&](std::uint64_t row, std::uint64_t rows) {
        told.emplace_back(row, rows);
        return told.size() < 2;
    });
    EXPECT_EQ(Cell(*index, 0, 2), ExpectedText(0));
    EXPECT_FALSE(index->Stopped());
    EXPECT_EQ(Cell(*index, 64, 2), "");
    EXPECT_TRUE(index->Stopped());
    EXPECT_EQ(Cell(*index, 199, 2), "");
    const std::vector<std::pair<std::uint64_t, std::uint64_t>> blocks{{0, 200}, {64, 200}};
    EXPECT_EQ(told, blocks) << "told once a block, asked no more once stopped";
}

TEST_F(AuditTrailRowIndexTest, AWatchEndedAfterAStopReadsTheRowsAgain)
{
    // A print cancelled: the window shows its rows again, the blocks read while stopped too.
    const auto index = Index();
    index->SetWatcher([](std::uint64_t, std::uint64_t) { return false; });
    EXPECT_EQ(Cell(*index, 64, 2), "");
    EXPECT_EQ(Cell(*index, 0, 2), "");
    ASSERT_TRUE(index->Stopped());
    index->SetWatcher({});
    EXPECT_FALSE(index->Stopped());
    for (int i : {0, 64, 127, 199})
        EXPECT_EQ(Cell(*index, i, 2), ExpectedText(i)) << "row " << i;
}

}  // namespace VESTRA_TEST_FILE
