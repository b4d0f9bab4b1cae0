// Taking another sample file's conditions: only in the states that allow it, nothing at all
// from a file that cannot be read, the older point selections of the other file's data
// turned into this sample's report ranges, the Po option of the third program's samples,
// and the warning about conditions from an older program's file.
#include <gtest/gtest.h>

#include <sstream>

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/pot/PoAndTDC.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/range/PressureRange.h"
#include "reports/model/options/ReportList.h"
#include "reports/model/reporttypes/ReportTypeBase.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/SampleConditionsLoad.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/tube/SampleTube.h"
#include "sample/tube/SampleTubeData.h"
#include "storage/attributes/FileAttr.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

using namespace sample_document_test;

namespace {

constexpr std::uint16_t kBetReport = 103;

// A report with a relative pressure range, as the BET report keeps one (its block below
// the file's sequential segments).
class CRangeReport : public CReportTypeBase, public CPointReportType {
public:
    explicit CRangeReport(CCoordSubset* owner) : CReportTypeBase(owner, 0), range(5.0, 6.0, 1) {}
    std::uint16_t GetBlockId() const override { return 1103; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr GetTypeName() const override { return CStr(u"CRangeReport"); }
    CStr GetOptionsTitle() const override { return CStr(u"Range"); }
    bool CanEdit() const override { return false; }
    CStr GetReportName() const override { return CStr(u"Range"); }
    ReportID GetReportNumber() const override { return kBetReport; }
    bool TakesPointExclusions() const override { return true; }
    CPressureRange* GetPressureRange() override { return &range; }
    const CPressureRange* GetPressureRange() const override { return &range; }
    CReportTypeBase* CreateInstance(CCoordSubset* owner) const override { return new CRangeReport(owner); }

    CPressureRange range;
};

class SampleConditionsLoadTest : public SampleDocumentTest {
protected:
    SampleConditionsLoadTest()
    {
        auto prototypes = std::make_unique<CReportListBase>();
        prototypes->SetOwning(true);
        prototypes->Add(new CRangeReport(nullptr));
        subsystem->RegisterPrototype(CGasAdsSample::kTypeId, std::move(prototypes));
    }

    // A sample file with the tube, degas time and Po option given.
    void WriteOther(const std::string& name, double warmFreeSpace, double evacTime, std::uint16_t poType)
    {
        auto other = CreateGasAdsSample(Manager(), Spec(name), 4);
        other->GetSampleTube()->GetTubeData().SetBlankFreeSpaces(warmFreeSpace, 1.0);
        other->GetDegasCond()->evacTime.SetRawValue(evacTime);
        other->GetAnalysisCond()->PoAndT.PoType = poType;
        ASSERT_NE(other->Save(CFileSpec::Empty()), 0);
    }

    void SetIdentity(const std::string& name, const CStr& identity)
    {
        CSubsetFile file(nullptr, Spec(name), SHubCode(), CSubsetFile::kModeReadWrite);
        file.SetAttribute(FileAttrId::Identity, identity);
        file.SetAttribute(FileAttrId::OriginalIdentity, identity);
        ASSERT_TRUE(file.Commit());
    }

    std::unique_ptr<CGasAdsSample> Target(std::uint16_t state)
    {
        auto sample = CreateGasAdsSample(Manager(), Spec("target.SMP"), 4);
        sample->SetState(state);
        sample->GetSampleTube()->GetTubeData().SetBlankFreeSpaces(3.0, 1.0);
        sample->GetDegasCond()->evacTime.SetRawValue(5.0);
        return sample;
    }

    static double WarmFreeSpace(const CGasAdsSample& sample)
    {
        return sample.GetSampleTube()->GetTubeData().GetBlankWarmFreeSpace();
    }
};

// The stored collected data with its point table as the first record layout kept it:
// version byte 1 and the selection-source flag after the table (1: a selection bit per
// report in each point).
std::string WithFirstLayoutPointTable(const CGasAdsCollectedData& data, const std::string& block)
{
    std::ostringstream identity(std::ios::binary);
    data.CollectedDataBase::WriteBody(identity);
    std::ostringstream table(std::ios::binary);
    data.GetPressTable().Write(table);
    const std::size_t start = 1 + identity.str().size();
    const std::string stored = table.str();
    EXPECT_EQ(block.substr(start, stored.size()), stored);
    CBytes older;
    older.U8(1).Raw(stored.substr(1)).U16(1);
    return block.substr(0, start) + older.Str() + block.substr(start + stored.size());
}

}  // namespace

TEST_F(SampleConditionsLoadTest, OnlyTheStatesWithoutDataTakeConditionsUnlessForced)
{
    WriteOther("other.SMP", 21.0, 77.0, 0);
    struct SCase {
        std::uint16_t state;
        bool force;
        int result;
    };
    for (const SCase& c : {SCase{1, false, 0}, SCase{4, false, 0}, SCase{1, true, 1}, SCase{8, false, 1},
                           SCase{64, false, 1}}) {
        auto sample = Target(c.state);
        EXPECT_EQ(sample->LoadConditionsFrom(Spec("other.SMP"), c.force), c.result) << c.state;
        EXPECT_DOUBLE_EQ(WarmFreeSpace(*sample), c.result ? 21.0 : 3.0) << c.state;
        EXPECT_DOUBLE_EQ(sample->GetDegasCond()->evacTime.GetValue(), c.result ? 77.0 : 5.0) << c.state;
    }
}

TEST_F(SampleConditionsLoadTest, AFileThatCannotBeReadChangesNothingAndRunsNoFurtherStep)
{
    WriteOther("old.SMP", 21.0, 77.0, 1);
    // The analysis conditions cannot be read: the three sections before are put back,
    // and the steps after the sections do not run (the Po option stays 1 in a sample of
    // the third program).
    ReplaceBlock("old.SMP", 302, std::string("\x0B", 1));
    auto sample = Target(8);
    sample->GetAnalysisCond()->PoAndT.PoType = 1;
    sample->GetSmpInfo()->m_flagWord = 0x55;
    ASSERT_TRUE(sample->IsFileOfKind(CStr(u"4850")));
    CMessageCatcher messages;
    EXPECT_EQ(sample->LoadConditionsFrom(Spec("old.SMP"), false), 0);
    EXPECT_DOUBLE_EQ(WarmFreeSpace(*sample), 3.0);
    EXPECT_DOUBLE_EQ(sample->GetDegasCond()->evacTime.GetValue(), 5.0);
    EXPECT_EQ(sample->GetAnalysisCond()->PoAndT.PoType, 1);
    EXPECT_EQ(sample->GetSmpInfo()->m_flagWord, 0x55);
    // The file's error is what the user is told.
    EXPECT_TRUE(messages.Saw("old.SMP"));
}

TEST_F(SampleConditionsLoadTest, PoOptionOfTheThirdProgramAndWarningAboutOlderProgramsFiles)
{
    RegisterDefaultSample();
    struct SCase {
        const char16_t* sample;         // attributes 0 and 8 of this sample's file
        const char16_t* other;          // attribute 0 of the other file
        const char16_t* defaultSample;  // attribute 0 of the default sample's file
        std::uint16_t poType;
        bool warned;
    };
    const SCase cases[] = {
        {u"4850", u"4850", u"4850", 5, false},  {u"4850", u"4810", u"4850", 5, true},
        {u"4810", u"4815", u"4850", 1, true},   {u"V740", u"4810", u"4860", 1, true},
        {u"V740", u"4810", u"4820", 1, false},  {u"V740", u"Palisade", u"4850", 1, false},
    };
    auto* defaultSample = GetFileSubsystem()->FindRegisteredSubset(CGasAdsSample::kTypeId);
    ASSERT_NE(defaultSample, nullptr);
    WriteOther("other.SMP", 21.0, 77.0, 1);
    for (const SCase& c : cases) {
        SetIdentity("other.SMP", CStr(c.other));
        defaultSample->GetFile()->SetAttribute(FileAttrId::Identity, CStr(c.defaultSample));
        auto sample = Target(8);
        sample->GetFile()->SetAttribute(FileAttrId::Identity, CStr(c.sample));
        sample->GetFile()->SetAttribute(FileAttrId::OriginalIdentity, CStr(c.sample));
        CMessageCatcher messages;
        ASSERT_EQ(sample->LoadConditionsFrom(Spec("other.SMP"), false), 1);
        const std::string row = CStr(c.sample).ToUtf8() + " " + CStr(c.other).ToUtf8();
        EXPECT_EQ(sample->GetAnalysisCond()->PoAndT.PoType, c.poType) << row;
        EXPECT_EQ(messages.Saw("older analyser program"), c.warned) << row;
        if (c.warned) {
            EXPECT_TRUE(messages.Saw(CStr(c.defaultSample).ToUtf8() + " analyser")) << row;
        }
    }
}

TEST_F(SampleConditionsLoadTest, OlderPointSelectionsOfTheOtherFileBecomeThisSamplesReportRange)
{
    // Adsorption at 0.05 .. 0.4 (the pressures over the sample's Po of 760 mmHg, as a
    // save stores the reduced points), the BET report's bit (0) selecting the rows 0.1 to 0.3.
    const double relative[] = {0.05, 0.1, 0.2, 0.3, 0.4};
    std::string block;
    std::string older;
    {
        auto other = CreateGasAdsSample(Manager(), Spec("older.SMP"), 4);
        CGasCollPressTable& points = other->GetGasAdsCollectedData()->GetPressTable();
        ASSERT_EQ(points.GetPoints().GetReportList().GetCount(), 1);
        for (std::uint16_t row = 0; row < 5; ++row) {
            ASSERT_TRUE(points.SetPoint(row, 760.0 * relative[row], 1.0, 0, 1));
            points.GetPoints().GetRow(row).SetExcluded(0, row >= 1 && row <= 3);
        }
        ASSERT_NE(other->Save(CFileSpec::Empty()), 0);
        for (std::uint16_t row = 0; row < 5; ++row)
            ASSERT_NEAR(*points.GetPoints().GetRow(row).GetColumn(NPressureData::relativePressure), relative[row],
                        1e-15);
        block = BlockBytes("older.SMP", CGasAdsCollectedData::kBlockId);
        older = WithFirstLayoutPointTable(*other->GetGasAdsCollectedData(), block);
    }
    std::filesystem::copy_file(program / "older.SMP", program / "current.SMP");
    ReplaceBlock("older.SMP", CGasAdsCollectedData::kBlockId, older);

    struct SCase {
        const char* file;
        double lower;
        double upper;
    };
    for (const SCase& c : {SCase{"older.SMP", 0.075, 0.35}, SCase{"current.SMP", 5.0, 6.0}}) {
        auto sample = Target(8);
        ASSERT_EQ(sample->LoadConditionsFrom(Spec(c.file), false), 1) << c.file;
        auto* report = dynamic_cast<CRangeReport*>(sample->GetReportOptions()->GetReportList().GetById(kBetReport));
        ASSERT_NE(report, nullptr) << c.file;
        EXPECT_NEAR(report->range.GetMin(), c.lower, 1e-12) << c.file;
        EXPECT_NEAR(report->range.GetMax(), c.upper, 1e-12) << c.file;
    }
}

TEST_F(SampleConditionsLoadTest, TheOtherFilesCollectedDataOpensOnItsOwn)
{
    auto other = CreateGasAdsSample(Manager(), Spec("data.SMP"), 4);
    other->GetGasAdsCollectedData()->SetPoint(0, 100.0, 2.0, 1, true);
    ASSERT_NE(other->Save(CFileSpec::Empty()), 0);
    other.reset();
    auto data = OpenCollectedDataFile(Manager(), Spec("data.SMP"));
    ASSERT_TRUE(data && data->IsOpen());
    EXPECT_EQ(data->GetPointCount(), 1);
}

}  // namespace VESTRA_TEST_FILE
