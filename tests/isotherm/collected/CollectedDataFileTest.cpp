// The collected data in a sample file shared with an analysis in progress: written,
// read back and merged unchanged; the merge of each open mode; the reload that the
// merge's notification asks for.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "storage/hub/BaseRequest.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "tests/isotherm/collected/CollectedDataFixture.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using collected_fixture::Written;

namespace {

class CollectedDataFileTest : public ::testing::Test {
protected:
    CFileSpec Spec() const { return CFileSpec(CStr::FromUtf8((folder / "shared.smp").string())); }

    // A section bound to the file in the open mode, read from it.
    std::unique_ptr<CGasAdsCollectedData> Open(int mode)
    {
        return std::make_unique<CGasAdsCollectedData>(&manager, Spec(), mode, reports.List());
    }

    bool Write(CGasAdsCollectedData& data)
    {
        return data.WriteToFile(data.GetFile()) != 0 && data.GetFile()->Commit();
    }

    // The section as the file holds it (read past the hub, which would hand over the
    // unsaved copy of a writable holder).
    std::unique_ptr<CGasAdsCollectedData> FromFile()
    {
        auto copy = std::make_unique<CGasAdsCollectedData>(nullptr, reports.List());
        CSubsetFile file(nullptr, Spec(), SHubCode(), CSubsetFile::kModeRead);
        EXPECT_TRUE(file.ReadItem(*copy, false));
        return copy;
    }
    std::string FileCopy() { return Written(*FromFile()); }

    // A run of n points with Po readings, measured free space and an identity.
    static void Collect(CGasAdsCollectedData& data, std::uint16_t n)
    {
        for (std::uint16_t index = 0; index < n; ++index)
            data.SetPoint(index, 10.0 * (index + 1), 2.0 * index, index, index + 1 < n);
        data.AddPoReading(0, 760.5, 1);
        data.SetMeasuredWarmFreeSpace(16.0, 3);
        data.SetMeasuredColdFreeSpace(45.0, 4);
        data.SetUnitNumber(42);
        data.SetSerialNumber(CStr(u"SN-1"));
        data.SetFreeSpaceFactor(0.0042);
    }

    // Excludes point `row` from the first report.
    static void Exclude(CGasAdsCollectedData& data, std::uint16_t row)
    {
        CPressureData& point = data.GetPressTable().GetPoints().GetRow(row);
        point.SetExclusionMask(point.GetExclusionMask() | 1u);
    }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    SSampleReports reports;
};

}  // namespace

TEST_F(CollectedDataFileTest, SectionIsWrittenReadBackAndMergedUnchanged)
{
    const auto analysis = Open(4);
    Collect(*analysis, 6);
    analysis->GetSpectra().Resize(6, 2);
    analysis->GetChannels().SetSize(2);
    ASSERT_TRUE(Write(*analysis));
    const std::string written = Written(*analysis);
    EXPECT_EQ(FileCopy(), written);

    // A viewer beside the analysis merges its write: nothing changes.
    const auto viewer = Open(9);
    EXPECT_TRUE(viewer->MayHoldNewerCopy());
    EXPECT_EQ(Written(*viewer), written);
    ASSERT_TRUE(Write(*viewer));
    EXPECT_EQ(FileCopy(), written);
    EXPECT_EQ(Written(*viewer), written);
}

TEST_F(CollectedDataFileTest, WriteModeMergesTheFilesNewerReadings)
{
    auto first = Open(4);
    Collect(*first, 4);
    ASSERT_TRUE(Write(*first));
    first.reset();

    const auto analysis = Open(4);
    const auto viewer = Open(9);
    // The viewer's copy runs on: two more points and a Po reading.
    viewer->SetPoint(4, 50.0, 8.0, 4, false);
    viewer->SetPoint(5, 40.0, 10.0, 5, false);
    viewer->AddPoReading(1, 761.0, 5);
    viewer->SetPortNumber(4);
    ASSERT_TRUE(Write(*viewer));
    // The analysis, kept at four points, excludes one; its write takes the newer readings.
    Exclude(*analysis, 1);
    ASSERT_TRUE(Write(*analysis));

    const auto reader = FromFile();
    EXPECT_EQ(reader->GetPointCount(), 6);
    EXPECT_EQ(reader->GetPoAndT().measureEachTable.GetCount(), 2);
    EXPECT_EQ(reader->GetPortNumber(), 4);
    EXPECT_EQ(reader->GetPressTable().GetPoints().GetRow(1).GetExclusionMask() & 1u, 1u);
}

TEST_F(CollectedDataFileTest, WriteModeWritesNothingWhenItHoldsMorePoints)
{
    auto first = Open(4);
    Collect(*first, 4);
    ASSERT_TRUE(Write(*first));
    first.reset();

    const auto analysis = Open(4);
    const auto viewer = Open(9);
    analysis->SetPoint(4, 50.0, 8.0, 4, false);
    analysis->AddPoReading(1, 761.0, 5);
    const std::string before = FileCopy();
    EXPECT_EQ(analysis->WriteToFile(analysis->GetFile()), 0);
    EXPECT_EQ(FileCopy(), before);
    // Nothing of the older copy replaced what the analysis holds.
    EXPECT_EQ(analysis->GetPointCount(), 5);
    EXPECT_EQ(analysis->GetPoAndT().measureEachTable.GetCount(), 2);
}

TEST_F(CollectedDataFileTest, ExclusionsModeTakesTheFilesSettingsAndOthersReload)
{
    auto first = Open(4);
    Collect(*first, 4);
    ASSERT_TRUE(Write(*first));
    first.reset();

    const auto editor = Open(5);
    const auto viewer = Open(9);
    // The viewer's exclusion and Po option reach the file first.
    Exclude(*viewer, 2);
    viewer->GetPoAndT().PoType = 5;
    ASSERT_TRUE(Write(*viewer));
    viewer->SetUnitNumber(99);  // not written: the reload must replace it

    editor->SetFreeSpaceFactor(0.005);
    ASSERT_TRUE(Write(*editor));
    EXPECT_EQ(editor->GetPressTable().GetPoints().GetRow(2).GetExclusionMask() & 1u, 1u);
    EXPECT_EQ(editor->GetPoAndT().PoType, 5);
    // The editor's kind-7 notification made the viewer (mode 9) read the file again.
    EXPECT_EQ(viewer->GetUnitNumber(), 42);
    EXPECT_DOUBLE_EQ(viewer->GetFreeSpaceFactor(), 0.005);
}

TEST_F(CollectedDataFileTest, OnlyFollowingModesReloadOnTheChangeNotification)
{
    auto first = Open(4);
    Collect(*first, 3);
    ASSERT_TRUE(Write(*first));
    first.reset();

    struct SCase {
        int mode;
        bool reloads;
    };
    for (const SCase& c : {SCase{3, false}, SCase{4, true}, SCase{9, true}, SCase{10, false}}) {
        SCOPED_TRACE(c.mode);
        const auto data = Open(c.mode);
        data->SetUnitNumber(7);
        CBaseRequest changed(CGasAdsCollectedData::kChangedNotification, 0, 0);
        data->OnItemChanged(data->GetCode(), &changed);
        EXPECT_EQ(data->GetUnitNumber(), c.reloads ? 42 : 7);
        // Another kind, or another section's code, is not about the file's copy.
        data->SetUnitNumber(7);
        CBaseRequest other(6, 0, 0);
        data->OnItemChanged(data->GetCode(), &other);
        data->OnItemChanged(SHubCode(301, data->GetCode().name), &changed);
        EXPECT_EQ(data->GetUnitNumber(), 7);
    }
}

namespace {

// A block of given bytes (version byte included) under the collected data's id.
class CRawSection : public CCoordSubset {
public:
    explicit CRawSection(std::string bytes) : CCoordSubset(static_cast<Hub*>(nullptr)), m_bytes(std::move(bytes)) {}
    std::uint16_t GetBlockId() const override { return CGasAdsCollectedData::kBlockId; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return m_bytes.size(); }
    std::uint16_t ReadBody(std::istream&) override { return 0; }
    std::uint16_t Write(std::ostream& out) const override
    {
        out.write(m_bytes.data(), static_cast<std::streamsize>(m_bytes.size()));
        return StreamOk(out);
    }
    std::uint16_t WriteBody(std::ostream&) const override { return 0; }

private:
    std::string m_bytes;
};

}  // namespace

// Versions 9 to 11 kept the gas table in block 1600 of the file: a file without it
// cannot give the section whole. Older versions never had one and take the defaults.
TEST_F(CollectedDataFileTest, ReadingTakesTheGasTableThatOlderVersionsKeptApart)
{
    struct SCase {
        std::uint8_t version;
        int read;
    };
    for (const SCase& c : {SCase{8, 1}, SCase{10, 0}, SCase{13, 1}}) {
        SCOPED_TRACE(int{c.version});
        {
            CSubsetFile file(nullptr, Spec(), SHubCode(), CSubsetFile::kModeCreate);
            CRawSection block(collected_fixture::Record(reports.List(), c.version));
            ASSERT_TRUE(file.WriteItem(block));
            ASSERT_TRUE(file.Commit());
        }
        const auto data = Open(3);
        data->GetCompressibilityContainer().useFSCorrection = 7;
        EXPECT_EQ(data->Load(CFileSpec(), 3), c.read);
        if (c.read) {
            EXPECT_EQ(data->GetVersionMember(), c.version);
            EXPECT_EQ(data->GetCompressibilityContainer().useFSCorrection, c.version >= 12 ? 1 : 0);
        } else {
            // A load that fails keeps what the section held.
            EXPECT_EQ(data->GetCompressibilityContainer().useFSCorrection, 7);
        }
    }
}

}  // namespace VESTRA_TEST_FILE
