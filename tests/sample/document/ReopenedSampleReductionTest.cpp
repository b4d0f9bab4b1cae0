// A sample with collected points: opening it reduces the points over its sections, so
// every consumer sees the reduced isotherm, and a file this program saved is at its
// fixed point - opened and saved without an edit, every block keeps its bytes.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/pot/PoAndTDC.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/gas/GasCompressibilityTable.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/SampleConditionsLoad.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "storage/hub/BaseRequest.h"
#include "storage/options/SubsetOptions.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

using namespace sample_document_test;

namespace {

// Four points reduced as a new sample of this program reduces them: the compressibility
// path, here without a gas table (Z = 1 at every pressure and temperature). Sample mass
// 0.5 g, Po entered as 760 mmHg at 77.35 K, free space entered as warm 16.0 and cold
// 45.0 cm3 STP, no thermal transpiration. Pressure (mmHg) and cumulative dose (cm3 STP),
// three on the adsorption branch. With Z = 1 the gas in the free space is P / 760 x 45
// whatever part of it is cold, so each quantity adsorbed is (n - 45 P / 760) / 0.5; the
// third is the figure the reduction's own tests give for this path.
struct SPoint {
    double pressure;
    double dosed;
    double relative;  // P / 760
    double adsorbed;  // cm3 STP/g
};
const SPoint kPoints[] = {
    {50.0, 12.0, 0.06578947368421052, 18.078947368421055},
    {150.0, 30.0, 0.19736842105263158, 42.23684210526316},
    {600.0, 110.0, 0.7894736842105263, 148.94736842105263},
    {300.0, 70.0, 0.39473684210526316, 104.47368421052632},
};
constexpr std::uint16_t kAdsorptionPoints = 3;

double Column(const CGasAdsSample& sample, std::uint16_t row, std::uint16_t column)
{
    return *sample.GetGasAdsCollectedData()->GetPressTable().GetPoints().GetRow(row).GetColumn(column);
}

void ExpectReduced(const CGasAdsSample& sample)
{
    ASSERT_EQ(sample.GetGasAdsCollectedData()->GetPointCount(), 4);
    for (std::uint16_t row = 0; row < 4; ++row) {
        const SPoint& point = kPoints[row];
        EXPECT_NEAR(Column(sample, row, 1), point.relative, 1e-12 * point.relative) << row;
        EXPECT_EQ(Column(sample, row, 3), point.pressure) << row;
        EXPECT_NEAR(Column(sample, row, 4), point.adsorbed, 1e-12 * point.adsorbed) << row;
    }
}

class ReopenedSampleTest : public SampleDocumentTest {
protected:
    // A new sample of 0.5 g with Po entered as 760 mmHg at 77.35 K and the free space
    // entered as warm 16.0 and cold 45.0 cm3 STP.
    std::unique_ptr<CGasAdsSample> NewSampleWithConditions(const std::string& name)
    {
        auto sample = CreateGasAdsSample(Manager(), Spec(name), 4);
        if (!sample->IsOpen())
            return sample;
        sample->GetSmpInfo()->m_mass.m_sampleMass.SetRawValue(0.5);
        CGasAdsAnalysisCond& conditions = *sample->GetAnalysisCond();
        conditions.PoAndT.PoType = 0;
        conditions.PoAndT.enteredPo.SetRawValue(760.0);
        conditions.PoAndT.temperatureType = 0;
        conditions.PoAndT.enteredTemperature.SetRawValue(77.35);
        conditions.FreeSpace.FreeSpaceType = EnumFreeSpaceType::Entered;
        conditions.FreeSpace.WarmFreeSpace.SetRawValue(16.0);
        conditions.FreeSpace.ColdFreeSpace.SetRawValue(45.0);
        return sample;
    }

    static void SetFourPoints(CGasAdsCollectedData& data)
    {
        for (std::uint16_t row = 0; row < 4; ++row)
            data.SetPoint(row, kPoints[row].pressure, kPoints[row].dosed, static_cast<std::uint16_t>(row + 1),
                          row < kAdsorptionPoints);
    }

    // The sample with its conditions and four points stored, never reduced in memory.
    void WriteFourPointSample(const std::string& name)
    {
        auto sample = NewSampleWithConditions(name);
        ASSERT_TRUE(sample->IsOpen());
        const CGasAdsAnalysisCond& conditions = *sample->GetAnalysisCond();
        const CAnalysisCondAdsorptiveData& adsorptive = *sample->GetAnalysisAdsorptive();
        CGasAdsCollectedData& data = *sample->GetGasAdsCollectedData();
        ASSERT_TRUE(data.GetCompressibilityTable().IsEmpty());
        // As an analysis starts: the conditions go to the collected data.
        data.SetAnalysisConditions(conditions.PoAndT, conditions.FreeSpace, 0, 0.0, adsorptive.GetFpiFileName(),
                                   adsorptive.GetCompressibilityData(), 0.0);
        SetFourPoints(data);
        ASSERT_EQ(*data.GetPressTable().GetPoints().GetRow(2).GetColumn(4), 0.0);
        unreducedRecord = RecordOf(data);
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
    }

    static std::string RecordOf(const CGasAdsCollectedData& data)
    {
        std::ostringstream out(std::ios::binary);
        data.Write(out);
        return out.str();
    }

    std::vector<std::string> Blocks(const std::string& name) const
    {
        std::vector<std::string> blocks;
        for (std::uint16_t block : kSampleBlocks)
            blocks.push_back(BlockBytes(name, block));
        return blocks;
    }

    // Opens the file for writing and saves it without an edit.
    void OpenAndSave(const std::string& name)
    {
        auto sample = CreateGasAdsSample(Manager(), Spec(name), 4);
        ASSERT_TRUE(sample->IsOpen());
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
    }

    void ExpectSameBlocks(const std::vector<std::string>& actual, const std::vector<std::string>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t index = 0; index < expected.size(); ++index)
            EXPECT_EQ(actual[index], expected[index]) << "block " << kSampleBlocks[index];
    }

    std::string unreducedRecord;
};

// A file whose points were stored without their reduction (by a program that saved
// without reducing): the points are reduced as soon as the sample is open.
TEST_F(ReopenedSampleTest, OpeningReducesPointsStoredWithoutTheirReduction)
{
    WriteFourPointSample("a.SMP");
    ReplaceBlock("a.SMP", 303, unreducedRecord);
    {
        // What the file holds: the points as measured, nothing reduced.
        auto stored = OpenCollectedDataFile(Manager(), Spec("a.SMP"));
        ASSERT_TRUE(stored->IsOpen());
        ASSERT_EQ(stored->GetPointCount(), 4);
        for (std::uint16_t row = 0; row < 4; ++row)
            EXPECT_EQ(*stored->GetPressTable().GetPoints().GetRow(row).GetColumn(4), 0.0) << row;
    }
    for (const int mode : {3, 4}) {
        SCOPED_TRACE(mode);
        auto sample = CreateGasAdsSample(Manager(), Spec("a.SMP"), mode);
        ASSERT_TRUE(sample->IsOpen());
        ExpectReduced(*sample);
    }
    // The first save stores the reduction; from then on the file is at its fixed point.
    OpenAndSave("a.SMP");
    const std::vector<std::string> settled = Blocks("a.SMP");
    EXPECT_NE(settled[6], unreducedRecord);
    OpenAndSave("a.SMP");
    ExpectSameBlocks(Blocks("a.SMP"), settled);
}

// A sample saved by this program without a recalculation in memory: the save stores the
// reduced points and the start pressures a reader gives them, so opening and saving it
// without an edit, twice, writes every block exactly as the file holds it.
TEST_F(ReopenedSampleTest, ASavedSampleIsAtItsFixedPoint)
{
    WriteFourPointSample("a.SMP");
    const std::vector<std::string> saved = Blocks("a.SMP");
    {
        auto sample = CreateGasAdsSample(Manager(), Spec("a.SMP"), 3);
        ASSERT_TRUE(sample->IsOpen());
        ExpectReduced(*sample);
        // Rows after the first start where the row before ends.
        const CPressureTable& points = sample->GetGasAdsCollectedData()->GetPressTable().GetPoints();
        for (std::uint16_t row = 1; row < 4; ++row)
            EXPECT_EQ(points.GetRow(row).GetStartPressure(), *points.GetRow(static_cast<std::uint16_t>(row - 1)).GetColumn(1))
                << row;
    }
    OpenAndSave("a.SMP");
    ExpectSameBlocks(Blocks("a.SMP"), saved);
    OpenAndSave("a.SMP");
    ExpectSameBlocks(Blocks("a.SMP"), saved);
}

// The same four points as an analysis of this program stores them: the conditions come
// from the sample's sections (GiveAnalysisConditions), so the adsorptive's correction by
// its nonideality factor (here 6.2e-5 per mmHg) sets the free space's switch, and with
// option 7181 of this program's files the free-space model with the nonideality factor
// reduces them: per gram, (n - (z a p + c - z f) p / 760) / 0.5 with the cold zone
// z = (45 - 16) / (1 - 77.35 / 298) = 39.1661..., a = 6.2e-5, the free-space factor a new
// section takes from the settings (f = 0.003) and no correction of the factor (0). The
// first three are the figures the reduction's own tests give for this path and factor.
const double kNonidealAdsorbed[] = {18.078432024997912, 42.13944219828974, 146.83239901248703, 103.9913227664675};

class ReloadedSampleTest : public ReopenedSampleTest {
protected:
    // This program's option records, with its own current, as at the program's start.
    ReloadedSampleTest()
    {
        BuildSubsetOptionTables();
        SelectSubsetOptions(CStr(u"4850"));
    }
    ~ReloadedSampleTest() override { ResetSubsetOptionRegistry(); }

    void WriteAsTheAnalysis(const std::string& name)
    {
        auto sample = NewSampleWithConditions(name);
        ASSERT_TRUE(sample->IsOpen());
        CAdsorptiveDataSubset& adsorptive = *sample->GetAnalysisAdsorptive();
        // This program's files carry option 7181: the adsorptive corrects by its factor.
        ASSERT_TRUE(sample->GetFlags().GetFlag(CGasAdsCollectedData::kOptionNonidealityFactor));
        ASSERT_EQ(adsorptive.GetCompressibilityCorrectionRef(), CAdsorptiveDataSubset::eCorrectionByNonidealityFactor);
        adsorptive.GetNonidealityFactorRef() = 6.2e-5;
        sample->GiveAnalysisConditions();
        CGasAdsCollectedData& data = *sample->GetGasAdsCollectedData();
        ASSERT_EQ(data.GetFreeSpaceBlock().NonidealitySwitch, 1);
        SetFourPoints(data);
        unreducedRecord = RecordOf(data);
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
    }

    static void ExpectNonidealReduction(const CGasAdsSample& sample)
    {
        ASSERT_EQ(sample.GetGasAdsCollectedData()->GetPointCount(), 4);
        for (std::uint16_t row = 0; row < 4; ++row)
            EXPECT_NEAR(Column(sample, row, 4), kNonidealAdsorbed[row], 1e-12 * kNonidealAdsorbed[row]) << row;
    }
};

// An analysis writes the points to the file of an open sample; the hub has the sample's
// collected data read them again. They are reduced as on opening, with the adsorptive's
// nonideality correction.
TEST_F(ReloadedSampleTest, TheHubsReloadReducesWhatTheAnalysisWrote)
{
    WriteAsTheAnalysis("a.SMP");
    for (const int mode : {4, 9}) {
        SCOPED_TRACE(mode);
        auto sample = CreateGasAdsSample(Manager(), Spec("a.SMP"), mode);
        ASSERT_TRUE(sample->IsOpen());
        ExpectNonidealReduction(*sample);

        // What the analysis writes: the points as measured, nothing reduced.
        ReplaceBlock("a.SMP", 303, unreducedRecord);
        CGasAdsCollectedData& data = *sample->GetGasAdsCollectedData();
        *data.GetPressTable().GetPoints().GetRow(2).GetColumn(4) = 1.0;
        CBaseRequest changed(CGasAdsCollectedData::kChangedNotification, 0, 0);
        data.OnItemChanged(data.GetCode(), &changed);
        ExpectNonidealReduction(*sample);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
