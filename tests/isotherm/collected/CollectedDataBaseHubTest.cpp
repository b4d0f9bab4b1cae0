// Collected data shared with an analysis in progress: who may write the section, when
// a write goes through the derived merge, and what the write answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "storage/hub/BaseRequest.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "tests/isotherm/collected/CollectedBytes.h"
#include "tests/isotherm/collected/TestCollectedSection.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

// A block of given bytes (version byte included) under the collected data's id.
class CRawBlock : public CCoordSubset {
public:
    explicit CRawBlock(std::string bytes) : CCoordSubset(static_cast<Hub*>(nullptr)), m_bytes(std::move(bytes)) {}
    std::uint16_t GetBlockId() const override { return CTestCollectedData::kBlockId; }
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

class CollectedDataBaseHubTest : public ::testing::Test {
protected:
    CFileSpec SpecOf(const std::string& name) const { return CFileSpec(CStr::FromUtf8((folder / name).string())); }

    // A section bound to the file in the open mode and opened (code taken, block read).
    std::unique_ptr<CTestCollectedData> Open(const std::string& name, int mode)
    {
        auto data = std::make_unique<CTestCollectedData>(&manager, SpecOf(name), mode);
        data->Open();
        return data;
    }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
};

}  // namespace

TEST_F(CollectedDataBaseHubTest, WriteRequestIsRefusedByEveryModeThatKeepsTheFile)
{
    struct SCase {
        int mode;
        int answer;
    };
    for (const SCase& c : {SCase{3, 1}, SCase{4, 0}, SCase{5, 0}, SCase{8, 0}, SCase{9, 0}, SCase{10, 0}}) {
        const auto data = Open("mode" + std::to_string(c.mode) + ".smp", c.mode);
        ASSERT_EQ(data->GetFileMode(), c.mode);
        CBaseRequest write(CollectedDataBase::kWriteRequest, 0, 0);
        EXPECT_EQ(data->AnswerRequest(data->GetCode(), write), c.answer) << c.mode;
        // Other kinds, and other sections' codes, are no concern of the identity part.
        CBaseRequest other(6, 0, 0);
        EXPECT_EQ(data->AnswerRequest(data->GetCode(), other), CBaseVXI::kNoOpinion) << c.mode;
        EXPECT_EQ(data->AnswerRequest(SHubCode(305, data->GetCode().name), write), CBaseVXI::kNoOpinion) << c.mode;
    }
}

TEST_F(CollectedDataBaseHubTest, WriteGoesStraightToTheFileWhenNobodyHoldsANewerCopy)
{
    const auto data = Open("plain.smp", 4);
    EXPECT_FALSE(data->MayHoldNewerCopy());
    data->SetUnitNumber(5);
    EXPECT_EQ(data->WriteToFile(data->GetFile()), 1);
    EXPECT_EQ(data->merges, 0);

    data->SetUnitNumber(6);
    ASSERT_EQ(data->Reload(), 1);
    EXPECT_EQ(data->GetUnitNumber(), 5);
}

TEST_F(CollectedDataBaseHubTest, SectionOpenedBesideAnAnalysisMergesItsWrites)
{
    auto analysis = Open("shared.smp", 4);
    const auto viewer = Open("shared.smp", 9);
    EXPECT_FALSE(analysis->MayHoldNewerCopy());
    EXPECT_TRUE(viewer->MayHoldNewerCopy());

    EXPECT_EQ(viewer->WriteToFile(viewer->GetFile()), 1);
    EXPECT_EQ(viewer->merges, 1);
    // The analysis may have written since: the merge stays the way even after it let go.
    analysis.reset();
    EXPECT_EQ(viewer->WriteToFile(viewer->GetFile()), 1);
    EXPECT_EQ(viewer->merges, 2);
}

TEST_F(CollectedDataBaseHubTest, WriteRefusedByTheFilesHolderIsMerged)
{
    const auto holder = Open("held.smp", 4);
    const auto reader = Open("held.smp", 3);
    EXPECT_FALSE(reader->MayHoldNewerCopy());
    EXPECT_EQ(reader->WriteToFile(reader->GetFile()), 1);
    EXPECT_EQ(reader->merges, 1);
}

// A failed write must reach the save as a failure: the user is told the file error
// instead of being told the data is safe.
TEST_F(CollectedDataBaseHubTest, WriteAnswersWhatWasReallyWritten)
{
    const auto holder = Open("failed.smp", 4);
    const auto reader = Open("failed.smp", 3);
    reader->mergeResult = 0;
    EXPECT_EQ(reader->WriteToFile(reader->GetFile()), 0);
    EXPECT_EQ(reader->merges, 1);

    // Not opened: the plain write writes nothing.
    CTestCollectedData unopened(&manager, SpecOf("unopened.smp"), 4);
    EXPECT_EQ(unopened.WriteToFile(unopened.GetFile()), 0);
    EXPECT_EQ(unopened.WriteToFile(nullptr), 0);
}

TEST_F(CollectedDataBaseHubTest, WritingIntoAnotherFileLetsGoOfItsCodeAfterwards)
{
    const auto data = Open("own.smp", 4);
    CSubsetFile* other = manager.OpenFileForWriting(data.get(), SpecOf("copy.smp"), 4, 0);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(data->WriteToFile(other), 1);
    const SHubCode copyCode(CTestCollectedData::kBlockId, SpecOf("copy.smp").GetFullPath());
    EXPECT_FALSE(manager.IsHeld(data.get(), copyCode));
    EXPECT_TRUE(manager.IsHeld(data.get(), data->GetCode()));
    manager.ReleaseFile(data.get(), other);
}

TEST_F(CollectedDataBaseHubTest, ReloadOfADamagedBlockKeepsWhatTheSectionHolds)
{
    {
        // A newer identity version than this build reads.
        CSubsetFile file(nullptr, SpecOf("damaged.smp"), SHubCode(), CSubsetFile::kModeCreate);
        CRawBlock block(CCollectedBytes().U8(1).U8(0xE0).U16(9).Zeros(90).Str());
        ASSERT_TRUE(file.WriteItem(block));
        ASSERT_TRUE(file.Commit());
    }
    const auto data = Open("damaged.smp", 4);
    data->SetUnitNumber(7);
    data->SetSerialNumber(CStr(u"kept"));
    EXPECT_EQ(data->Reload(), 0);
    EXPECT_EQ(data->GetUnitNumber(), 7);
    EXPECT_EQ(data->GetSerialNumber().ToUtf8(), "kept");
    EXPECT_FALSE(data->HasSnapshot());
}

}  // namespace VESTRA_TEST_FILE
