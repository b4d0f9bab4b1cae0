// Report-options files of the oldest format, opened one after another: the summary's item
// switches follow the marks and the report records of the file just opened, never those
// left behind by the file opened before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/io/BinaryIO.h"
#include "reports/fits/LegacySummaryFlags.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/model/options/ReportOptionsSubset.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "tests/storage/subset/RawBlocks.h"
#include "tests/support/LittleEndianBytes.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

using Bytes = CLittleEndianBytes;

// A report type of the legacy table as those types behave: its body reader leaves its
// stored show-in-summary flag in the last-read table, and the version-1 report list's
// mark goes to the legacy-selection table.
class CLegacyTableReportType : public CReportTypeBase {
public:
    CLegacyTableReportType(CCoordSubset* owner, std::uint16_t number, std::uint16_t blockId, ELegacySummaryType entry)
        : CReportTypeBase(owner, 0), m_number(number), m_blockId(blockId), m_entry(entry)
    {
    }
    std::uint16_t GetReportNumber() const override { return m_number; }
    CStr GetReportName() const override { return CStr(u"Legacy"); }
    std::uint16_t GetBlockId() const override { return m_blockId; }
    void SetDefaults() override { summaryItem = 1; }
    std::size_t GetStoredSize() const override { return 3; }
    std::uint16_t ReadBody(std::istream& in) override
    {
        if (!ReadLE(in, summaryItem))
            return 0;
        SetLastReadSummaryFlag(m_entry, summaryItem);
        return 1;
    }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        WriteLE(out, summaryItem);
        return StreamOk(out);
    }
    CStr GetTypeName() const override { return CStr(u"CLegacyTableReportType"); }
    CStr GetOptionsTitle() const override { return CStr(u"Legacy"); }
    bool CanEdit() const override { return false; }
    CReportTypeBase* CreateInstance(CCoordSubset* owner) const override
    {
        return new CLegacyTableReportType(owner, m_number, m_blockId, m_entry);
    }
    void SetLegacySelected(bool on) override { SetLegacySelectedFlag(m_entry, on ? 1 : 0); }
    void ForgetReadSummaryFlag() override { SetLastReadSummaryFlag(m_entry, 0); }

    std::uint16_t summaryItem = 1;

private:
    std::uint16_t m_number;
    std::uint16_t m_blockId;
    ELegacySummaryType m_entry;
};

constexpr std::uint16_t kBETBlock = 311;
constexpr std::uint16_t kTPlotBlock = 314;

// The summary first, as in a sample's report list, so its block is read ahead of the
// blocks whose flags it depends on.
std::vector<ReportTypeMaker> Catalogue(bool withBET = true)
{
    std::vector<ReportTypeMaker> makers = {
        [](CCoordSubset* owner) { return new CSummaryReportType(owner, 0); },
        [](CCoordSubset* owner) { return new CLegacyTableReportType(owner, 103, kBETBlock, ELegacySummaryType::BET); },
        [](CCoordSubset* owner) {
            return new CLegacyTableReportType(owner, 105, kTPlotBlock, ELegacySummaryType::TPlot);
        },
    };
    if (!withBET)
        makers.erase(makers.begin() + 1);
    return makers;
}

// A version-1 report-options record selecting the given report numbers.
std::string Version1Options(const std::vector<std::uint16_t>& selected)
{
    Bytes b;
    b.U8(1).U16(static_cast<std::uint16_t>(selected.size()));
    for (std::size_t i = 0; i < 30; ++i)
        b.U16(i < selected.size() ? selected[i] : 0);
    b.Ansi("Old", 41).Ansi("Title", 51).F64(6.0).U16(0).U16(0).U16(0);
    b.U8(5);
    for (int i = 0; i < 25; ++i)
        b.Text(u"").Text(u"");
    b.U8(0).U16(0).U16(0).Ansi("x", 80);
    return b.Str();
}

// A version-1 summary record: the obsolete titles block, then the page switch only.
std::string Version1Summary()
{
    Bytes b;
    b.U8(1).Text(u"").Text(u"").Zeros(8).U16(1);
    return b.Str();
}

std::string LegacyTypeRecord(std::uint16_t summaryItem)
{
    Bytes b;
    b.U8(1).U16(summaryItem);
    return b.Str();
}

struct SOldFile {
    std::vector<std::uint16_t> selected;
    std::uint16_t betItem;
    std::uint16_t tplotItem;
    bool withBETBlock = true;
};

void WriteOldFile(CFileManager& manager, const CFileSpec& spec, const SOldFile& content)
{
    {
        CReportOptionsSubset written(&manager, spec, 4, 0, Catalogue(content.withBETBlock));
        written.SetDefaults();
        ASSERT_NE(written.WriteToFile(written.GetFile()), 0);
    }
    CSubsetFile file(nullptr, spec, SHubCode(), 4);
    ASSERT_TRUE(file.OpenForWriting());
    test_support::CRawBlock options(CReportOptionsSubset::kTypeId, Version1Options(content.selected));
    test_support::CRawBlock summary(CSummaryReportType::kBlockId, Version1Summary());
    test_support::CRawBlock bet(kBETBlock, LegacyTypeRecord(content.betItem));
    test_support::CRawBlock tplot(kTPlotBlock, LegacyTypeRecord(content.tplotItem));
    ASSERT_TRUE(file.WriteItem(options));
    ASSERT_TRUE(file.WriteItem(summary));
    if (content.withBETBlock) {
        ASSERT_TRUE(file.WriteItem(bet));
    }
    ASSERT_TRUE(file.WriteItem(tplot));
    ASSERT_TRUE(file.Commit());
}

struct SItems {
    std::uint16_t bet, tplotMicroporeArea, tplotExternalArea, tplotMicroporeVolume, langmuir;
    bool operator==(const SItems&) const = default;
};

SItems ItemsAfterOpening(CFileManager& manager, const CFileSpec& spec)
{
    CReportOptionsSubset read(&manager, spec, 3, 0, Catalogue());
    EXPECT_NE(read.ReadFromFile(read.GetFile()), 0);
    const auto* summary = dynamic_cast<const CSummaryReportType*>(read.GetReportList().GetById(100));
    EXPECT_NE(summary, nullptr);
    if (summary == nullptr)
        return {};
    EXPECT_EQ(summary->GetVersionMember(), 1);
    EXPECT_EQ(summary->showAveragePoreWidth, 1);  // not derived: its default
    return {summary->showBETArea, summary->showTPlotMicroporeArea, summary->showTPlotExternalArea,
            summary->showTPlotMicroporeVolume, summary->showLangmuirArea};
}

void ClearLegacyTables()
{
    for (int i = 0; i < kLegacySummaryTypeCount; ++i) {
        SetLastReadSummaryFlag(static_cast<ELegacySummaryType>(i), 0);
        SetLegacySelectedFlag(static_cast<ELegacySummaryType>(i), 0);
    }
}

}  // namespace

TEST(SummaryVersion1Files, EachFileOpenedInTurnFollowsItsOwnBlocks)
{
    struct SCase {
        const char* what;
        SOldFile first;
        SOldFile second;
        SItems expected;  // of the second file
    };
    const SCase cases[] = {
        // The first file leaves BET's flag 1; the second's BET record says 0.
        {"stored flag off", {{100, 103}, 1, 1}, {{100, 103}, 0, 1}, {0, 0, 0, 0, 0}},
        // The first file leaves 0; the second's records say 1.
        {"stored flag on", {{100, 103, 105}, 0, 0}, {{100, 103, 105}, 1, 1}, {1, 1, 1, 1, 0}},
        // Same records, but the second file's list no longer selects t-plot.
        {"mark gone", {{100, 103, 105}, 1, 1}, {{100, 103}, 1, 1}, {1, 0, 0, 0, 0}},
        // The second file has no BET block: the flag the first file's BET record left
        // must not show BET's item.
        {"block missing", {{100, 103, 105}, 1, 1}, {{100, 103, 105}, 1, 1, false}, {0, 1, 1, 1, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearLegacyTables();
        TempFolder folder;
        CFileManager manager(CStr(u"Vestra"), true);
        const CFileSpec first(CStr::FromUtf8((folder / "first.rpo").string()));
        const CFileSpec second(CStr::FromUtf8((folder / "second.rpo").string()));
        WriteOldFile(manager, first, c.first);
        WriteOldFile(manager, second, c.second);
        ItemsAfterOpening(manager, first);
        EXPECT_EQ(ItemsAfterOpening(manager, second), c.expected);
    }
    ClearLegacyTables();
}

// The first file's own items, opened first, to show the fixtures say what the cases
// above assume.
TEST(SummaryVersion1Files, TheFirstFileOpenedFollowsItsBlocks)
{
    ClearLegacyTables();
    TempFolder folder;
    CFileManager manager(CStr(u"Vestra"), true);
    const CFileSpec spec(CStr::FromUtf8((folder / "only.rpo").string()));
    WriteOldFile(manager, spec, {{100, 103, 105}, 1, 0});
    EXPECT_EQ(ItemsAfterOpening(manager, spec), (SItems{1, 0, 0, 0, 0}));
    ClearLegacyTables();
}

}  // namespace VESTRA_TEST_FILE
