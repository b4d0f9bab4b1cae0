// What the heat-of-adsorption editor reads of a sample file it adds: the analysis bath
// temperature, and in the second form also the first description line; a file that is not
// a sample gives 0 and no description.
#include <gtest/gtest.h>

#include <fstream>

#include "isotherm/collected/GasAdsCollectedData.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/SampleBathTemperature.h"
#include "sample/info/SampleInformationBase.h"
#include "tests/sample/document/DirectDoseSample.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

using namespace sample_document_test;

TEST_F(SampleDocumentTest, TheBathTemperatureAndDescriptionAreReadFromTheFile)
{
    {
        auto sample = CreateGasAdsSample(Manager(), Spec("hoa.SMP"), 4);
        ASSERT_TRUE(sample->IsOpen());
        sample->GetSampleInformation()->SetDescription(1, CStr(u"Alumina, batch 7"));
        // Argon's bath, entered as 87.29 K and handed to the collected data as an analysis
        // start does.
        CGasAdsCollectedData& data = SetDirectDoseConditions(*sample);
        CGasAdsAnalysisCond& conditions = *sample->GetAnalysisCond();
        conditions.PoAndT.enteredTemperature.SetRawValue(87.29);
        const CAnalysisCondAdsorptiveData& adsorptive = *sample->GetAnalysisAdsorptive();
        data.SetAnalysisConditions(conditions.PoAndT, conditions.FreeSpace, 0, 0.0, adsorptive.GetFpiFileName(),
                                   adsorptive.GetCompressibilityData(), 0.0);
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
    }
    EXPECT_DOUBLE_EQ(ReadSampleBathTemperature(Spec("hoa.SMP")), 87.29);
    const SSampleTemperatureAndDescription read = ReadSampleTemperatureAndDescription(Spec("hoa.SMP"));
    EXPECT_DOUBLE_EQ(read.temperature, 87.29);
    EXPECT_EQ(read.description.ToUtf8(), "Alumina, batch 7");

    std::ofstream((program / "junk.SMP").string()) << "not a sample";
    EXPECT_EQ(ReadSampleBathTemperature(Spec("junk.SMP")), 0.0);
    const SSampleTemperatureAndDescription junk = ReadSampleTemperatureAndDescription(Spec("junk.SMP"));
    EXPECT_EQ(junk.temperature, 0.0);
    EXPECT_TRUE(junk.description.IsEmpty());
}

}  // namespace VESTRA_TEST_FILE
