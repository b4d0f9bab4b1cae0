// The dual-model report's second sample: read from its file for the run (its points, cut
// by the options' dual range, and its description), fitted with the dual model, and a
// missing file leaving the sample to be fitted alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/CalcLibrary.h"
#include "calc/dft/DFTCalc.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "reports/model/ReportsModelLibrary.h"
#include "reports/poresize/ReportsPoresizeLibrary.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/reportopt/GasAdsReportTypes.h"
#include "tests/reports/poresize/DFTRunFixture.h"
#include "tests/sample/document/DirectDoseSample.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

class DFTDualSample : public sample_document_test::SampleDocumentTest {
protected:
    void SetUp() override
    {
        RegisterReportsModelLibrary();
        RegisterCalcLibrary();
        RegisterReportsPoresizeLibrary();
        ASSERT_TRUE(RegisterGasAdsReportTypes(*subsystem, Spec("vestra.SMP")));
    }

    // A saved sample whose adsorption points are the kernel's rows 3 to 8 (relative
    // pressures 3.16e-5 to 0.01), described as "Dual sample".
    CStr WriteDualSample()
    {
        auto sample = CreateGasAdsSample(Manager(), Spec("dual.SMP"), 4);
        EXPECT_TRUE(sample->IsOpen());
        sample->GetSmpInfo()->SetDescription(1, CStr(u"Dual sample"));
        CGasAdsCollectedData& data = SetDirectDoseConditions(*sample);
        std::vector<double> p;
        std::vector<double> q;
        dft_run_fixture::KernelIsotherm(TestKernel(), 3, 8, p, q);
        for (std::uint16_t row = 0; row < p.size(); ++row)
            data.SetPoint(row, p[row] * 760.0, q[row], static_cast<std::uint16_t>(row + 1), true);
        EXPECT_NE(sample->Save(CFileSpec::Empty()), 0);
        return Spec("dual.SMP").GetFullPath();
    }

    dft_run_fixture::CDFTRunFixture run;
};

}  // namespace

TEST_F(DFTDualSample, IsReadForTheRunAndFittedWithItsModel)
{
    const CStr file = WriteDualSample();
    run.AddIsotherm();
    CDFTReportType& dual = run.Report(125);
    dual.SetDualSampleFile(file);
    dual.GetDualModelSpec().SetIdentifier(CStr(u"N2 slit test"));
    ASSERT_TRUE(dual.DualSampleExists());
    ASSERT_NE(dual.OpenDualSample(), nullptr);

    // The input: the dual points inside the dual range, the dual model's kernel.
    dual.GetDualRelativePressure().Set(1e-9, 0.002, 1);
    SDFTCalcInput input;
    dual.FillCalcInput(input, run.list.GetAt(0));
    EXPECT_EQ(input.pressures2.GetCount(), 4u);
    EXPECT_TRUE(input.model2.IsValidHeader());
    EXPECT_NEAR(input.temperature2, 77.35, 1e-9);

    ASSERT_TRUE(dual.DoInitReport(run.list, 1));
    EXPECT_EQ(dual.GetDualSampleDescription().ToUtf8(), "Dual sample");
    const CDFTCalc& result = *dual.GetCalculation(0);
    EXPECT_TRUE(result.IsDual());
    EXPECT_EQ(result.GetMeasuredPressures().GetCount(), 10u + 4u);
    // The saved sample names no adsorptive: the dual isotherm's gas does not suit its model.
    EXPECT_EQ(result.GetStatus(), CDFTCalc::WrongGas2);
    EXPECT_EQ(dual.GetErrors().back(), CDFTReportType::GetCalcErrorText(CDFTCalc::WrongGas2, CDFTModelSpecBase()));
    EXPECT_EQ(dual.GetPageCount(), 1);
}

TEST_F(DFTDualSample, AMissingFileLeavesTheSampleAlone)
{
    run.AddIsotherm();
    CDFTReportType& dual = run.Report(125);
    dual.GetDualModelSpec().SetIdentifier(CStr(u"N2 slit test"));
    for (const CStr& file : {CStr(), Spec("missing.SMP").GetFullPath()}) {
        dual.SetDualSampleFile(file);
        EXPECT_FALSE(dual.DualSampleExists());
        EXPECT_EQ(dual.OpenDualSample(), nullptr);
        ASSERT_TRUE(dual.DoInitReport(run.list, 1));
        EXPECT_EQ(dual.GetCalculation(0)->GetStatus(), 0);
        EXPECT_FALSE(dual.GetCalculation(0)->IsDual());
        EXPECT_TRUE(dual.GetDualSampleDescription().IsEmpty());
    }
}

}  // namespace VESTRA_TEST_FILE
