#pragma once
// For the tests of the SPC values of sample files: the program folder and file subsystem
// of the sample-document tests, with the report libraries and the sample's report types
// registered as the program registers them, and a writer of an analysed sample whose
// isotherm is BET-shaped (monolayer 50 cm3/g STP, C 100) with entered free spaces, mass,
// density and three user value rows (row 2 switched off).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "reports/fits/ReportsFitsLibrary.h"
#include "reports/micropore/ReportsMicroporeLibrary.h"
#include "reports/poresize/ReportsPoresizeLibrary.h"
#include "sample/info/UserParameter.h"
#include "sample/reportopt/GasAdsReportTypes.h"
#include "tests/sample/document/DirectDoseSample.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace spc_test {

inline constexpr double kMass = 0.25;
inline constexpr double kDensity = 2.2;
inline constexpr double kWarm = 15.5;
inline constexpr double kCold = 45.25;
inline constexpr std::int64_t kEnd = 1709649000;  // 2024-03-05 14:30:00 UTC
// The state of an analysed sample (any but 8, the state of a sample without data).
inline constexpr std::uint16_t kFinishedState = 1;

class SPCSampleTest : public sample_document_test::SampleDocumentTest {
protected:
    SPCSampleTest()
    {
        RegisterReportsFitsLibrary();
        RegisterReportsPoresizeLibrary();
        RegisterReportsMicroporeLibrary();
        EXPECT_TRUE(RegisterGasAdsReportTypes(*subsystem, Spec("vestra.SMP")));
    }

    void WriteBETSample(const std::string& name)
    {
        auto sample = CreateGasAdsSample(Manager(), Spec(name), 4);
        ASSERT_TRUE(sample->IsOpen());
        CGasAdsCollectedData& data = SetDirectDoseConditions(*sample);
        CGasAdsAnalysisCond& conditions = *sample->GetAnalysisCond();
        conditions.FreeSpace.WarmFreeSpace.SetRawValue(kWarm);
        conditions.FreeSpace.ColdFreeSpace.SetRawValue(kCold);
        data.SetAnalysisConditions(conditions.PoAndT, conditions.FreeSpace, 0, 0.0,
                                   sample->GetAnalysisAdsorptive()->GetFpiFileName(),
                                   sample->GetAnalysisAdsorptive()->GetCompressibilityData(), 0.0);
        const double vm = 50.0 * kMass;
        const double c = 100.0;
        std::uint16_t row = 0;
        for (double x : {0.05, 0.08, 0.11, 0.14, 0.17, 0.20, 0.25, 0.30}) {
            const double q = vm * c * x / ((1.0 - x) * (1.0 - x + c * x));
            data.SetPoint(row, x * 760.0, q, static_cast<std::uint16_t>(row + 1), true);
            ++row;
        }
        data.SetEndTime(kEnd);
        sample->SetState(kFinishedState);
        CGasAdsSmpInfo& info = *sample->GetSmpInfo();
        info.m_mass.m_sampleMass.SetRawValue(kMass);
        info.m_mass.m_density.SetRawValue(kDensity);
        CUserParameterList& rows = info.GetUserParameters();
        rows.GetAt(0).value = 7.5;
        rows.GetAt(0).hidden = 0;
        rows.GetAt(1).value = 8.5;
        rows.GetAt(1).hidden = 1;
        rows.GetAt(2).value = 9.5;
        rows.GetAt(2).hidden = 0;
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
    }
};

}  // namespace spc_test
