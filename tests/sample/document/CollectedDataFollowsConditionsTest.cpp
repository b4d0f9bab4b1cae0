// Until a run has started on a sample, its collected data shows the Po, temperature and free
// space the run will take from the analysis conditions, whatever an older save left in the
// collected block; once a run has started, the sample keeps what its run used, and a sample
// of data entered by hand keeps what the user chose for them.
#include <gtest/gtest.h>

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/pot/PoAndTDC.h"
#include "core/time/TimeStamp.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "sample/document/CollectedDataFollowsConditions.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/SampleInformationBase.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

using namespace sample_document_test;

class CollectedDataFollowsConditionsTest : public SampleDocumentTest {
protected:
    void SaveWithStaleCollectedBlock(const std::string& name, bool started, bool entered = false);
};

// A saved sample whose collected block holds the entered pair (Po type 0, temperature
// type 0) and an entered free space, while its analysis conditions measure Po at each point,
// take the temperature from it and measure the free space; with a started run or without,
// or of data entered by hand (which no run will make).
void CollectedDataFollowsConditionsTest::SaveWithStaleCollectedBlock(const std::string& name, bool started,
                                                                     bool entered)
{
    auto sample = CreateGasAdsSample(Manager(), Spec(name), 4);
    ASSERT_TRUE(sample->IsOpen());
    if (entered) {
        // As the sample information's "Manually entered" does.
        sample->GetSampleInformation()->m_collectedDataType = 1;
        sample->SetState(CSampleBase::kEnteredDataState);
    }
    CGasAdsCollectedData& data = *sample->GetGasAdsCollectedData();
    data.GetPoAndT().PoType = 0;
    data.GetPoAndT().temperatureType = 0;
    data.GetFreeSpaceBlock().FreeSpaceType = EnumFreeSpaceType::Entered;
    if (started)
        data.SetStartStamp(CTimeStamp());
    CGasAdsAnalysisCond& conditions = *sample->GetAnalysisCond();
    conditions.PoAndT.PoType = 5;
    conditions.PoAndT.temperatureType = 1;
    conditions.FreeSpace.FreeSpaceType = EnumFreeSpaceType::Measured;
    ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
}

TEST_F(CollectedDataFollowsConditionsTest, ShowsTheConditionsUntilARunStarts)
{
    struct Case {
        const char* name;
        bool started, entered;
        std::uint16_t poType, temperatureType;
        EnumFreeSpaceType freeSpace;
    } const cases[] = {{"before.SMP", false, false, 5, 1, EnumFreeSpaceType::Measured},
                       {"started.SMP", true, false, 0, 0, EnumFreeSpaceType::Entered},
                       {"entered.SMP", false, true, 0, 0, EnumFreeSpaceType::Entered}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveWithStaleCollectedBlock(c.name, c.started, c.entered);
        auto read = CreateGasAdsSample(Manager(), Spec(c.name), 3);
        ASSERT_TRUE(read->IsOpen());
        const CGasAdsCollectedData& data = *read->GetGasAdsCollectedData();
        EXPECT_EQ(data.GetPoAndT().PoType, c.poType);
        EXPECT_EQ(data.GetPoAndT().temperatureType, c.temperatureType);
        EXPECT_EQ(data.GetFreeSpaceBlock().FreeSpaceType, c.freeSpace);

        // Conditions changed after the read (a page's Select) are passed on the same way
        // when the isotherm page opens.
        CGasAdsAnalysisCond& conditions = *read->GetAnalysisCond();
        conditions.PoAndT.PoType = 7;
        conditions.PoAndT.temperatureType = 0;
        conditions.FreeSpace.FreeSpaceType = EnumFreeSpaceType::Calculated;
        FollowAnalysisConditionsUntilARun(*read);
        const bool kept = c.started || c.entered;
        EXPECT_EQ(data.GetPoAndT().PoType, kept ? c.poType : 7);
        EXPECT_EQ(data.GetPoAndT().temperatureType, kept ? c.temperatureType : 0);
        EXPECT_EQ(data.GetFreeSpaceBlock().FreeSpaceType, kept ? c.freeSpace : EnumFreeSpaceType::Calculated);
    }
}

// Data that become entered by hand start from the conditions as they are at that moment.
TEST_F(CollectedDataFollowsConditionsTest, DataEnteredByHandStartFromTheConditions)
{
    auto sample = CreateGasAdsSample(Manager(), Spec("switched.SMP"), 4);
    ASSERT_TRUE(sample->IsOpen());
    CGasAdsCollectedData& data = *sample->GetGasAdsCollectedData();
    data.GetPoAndT().PoType = 0;
    data.GetFreeSpaceBlock().FreeSpaceType = EnumFreeSpaceType::Entered;
    sample->GetAnalysisCond()->PoAndT.PoType = 5;
    sample->GetAnalysisCond()->FreeSpace.FreeSpaceType = EnumFreeSpaceType::Measured;
    sample->GetSampleInformation()->m_collectedDataType = 1;
    sample->SetState(CSampleBase::kEnteredDataState);
    EXPECT_EQ(data.GetPoAndT().PoType, 5);
    EXPECT_EQ(data.GetFreeSpaceBlock().FreeSpaceType, EnumFreeSpaceType::Measured);
}

}  // namespace VESTRA_TEST_FILE
