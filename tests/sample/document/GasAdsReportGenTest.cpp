// The isotherm list of a sample's report run: the sample's own isotherm first, then one per
// overlay file that opens, in overlay order; a missing overlay file becomes an error line
// with its full path, a file that does not open as a sample is passed over silently.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "reports/framework/isodata/GAD.h"
#include "reports/model/items/ReportModel.h"
#include "sample/document/GasAdsReportGen.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/SampleReportWriter.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

class GasAdsReportGenTest : public sample_document_test::SampleDocumentTest {
protected:
    std::unique_ptr<CGasAdsSample> NewSample(const std::string& name)
    {
        auto sample = CreateGasAdsSample(Manager(), Spec(name), 4);
        EXPECT_TRUE(sample && sample->IsOpen());
        return sample;
    }
    void SetOverlay(CGasAdsSample& sample, int position, const CStr& file)
    {
        sample.GetReportOptions()->GetOverlays().SetFile(position, file);
    }
};

TEST_F(GasAdsReportGenTest, SampleAloneGivesOneIsothermOverTheSample)
{
    auto sample = NewSample("s.SMP");
    CGasAdsReportGen isotherms(*sample);
    ASSERT_EQ(isotherms.GetCount(), 1);
    EXPECT_NE(isotherms.GetAt(0), nullptr);
    EXPECT_TRUE(isotherms.GetErrorLines().empty());
    for (int position = 0; position < CGasAdsReportGen::kOverlayPositions; ++position)
        EXPECT_EQ(isotherms.GetOverlayDocument(position), nullptr);
}

TEST_F(GasAdsReportGenTest, OverlaysFollowInOrderAndMissingFilesBecomeErrorLines)
{
    WriteNewSample("first.SMP");
    WriteNewSample("second.SMP");
    {
        std::ofstream junk(program / "junk.SMP", std::ios::binary);
        junk << "not a sample file";
    }
    auto sample = NewSample("s.SMP");
    SetOverlay(*sample, 0, CStr(u"gone.SMP"));
    SetOverlay(*sample, 1, Spec("second.SMP").GetFullPath());
    SetOverlay(*sample, 3, CStr(u"junk.SMP"));
    SetOverlay(*sample, 4, CStr(u"first.SMP"));

    CGasAdsReportGen isotherms(*sample);
    ASSERT_EQ(isotherms.GetCount(), 3);
    ASSERT_NE(isotherms.GetOverlayDocument(1), nullptr);
    ASSERT_NE(isotherms.GetOverlayDocument(4), nullptr);
    EXPECT_EQ(isotherms.GetOverlayDocument(1)->GetFileSpec().GetFullPath(), Spec("second.SMP").GetFullPath());
    EXPECT_EQ(isotherms.GetOverlayDocument(4)->GetFileSpec().GetFullPath(), Spec("first.SMP").GetFullPath());
    for (int position : {0, 2, 3})
        EXPECT_EQ(isotherms.GetOverlayDocument(position), nullptr) << position;
    const std::vector<std::string> expected{"The overlay file " + (program / "gone.SMP").string() +
                                            " does not exist."};
    std::vector<std::string> lines;
    for (const CStr& line : isotherms.GetErrorLines())
        lines.push_back(line.ToUtf8());
    EXPECT_EQ(lines, expected);
}

// Data the collected data cannot prepare (here: a smoothing that fails over no points)
// gives its own message for the code, an overlay's line naming the file first; the
// isotherms stay in the list.
TEST_F(GasAdsReportGenTest, DataThatCannotBePreparedGivesTheCollectedDataMessage)
{
    {
        auto overlay = NewSample("over.SMP");
        overlay->GetReportOptions()->SetSmoothIsotherm(true);
        ASSERT_NE(overlay->Save(CFileSpec::Empty()), 0);
    }
    auto sample = NewSample("s.SMP");
    sample->GetReportOptions()->SetSmoothIsotherm(true);
    SetOverlay(*sample, 0, CStr(u"over.SMP"));

    CGasAdsReportGen isotherms(*sample);
    EXPECT_EQ(isotherms.GetCount(), 2);
    // Code 2: format 6455 with the relative-pressure unit label.
    const std::string message = "Relative Pressure (p/p\u00b0)\n";
    const std::vector<std::string> expected{message,
                                            "\nData file: " + (program / "over.SMP").string() + "\n" + message};
    std::vector<std::string> lines;
    for (const CStr& line : isotherms.GetErrorLines())
        lines.push_back(line.ToUtf8());
    EXPECT_EQ(lines, expected);
}

}  // namespace

// The run may ask the user only when its report is for the screen; a run without a report
// (the interactive pages' list) may not.
TEST_F(GasAdsReportGenTest, TheRunMayAskWhenItsReportMay)
{
    auto sample = NewSample("s.SMP");
    std::vector<bool> seen;
    SetSampleReportWriter([&seen](CGasAdsReportGen& run, CReportModel&) { seen.push_back(run.MayAskUser()); });
    for (const bool mayAsk : {true, false}) {
        CReportModel model;
        model.SetMayAskUser(mayAsk);
        CGasAdsReportGen run(*sample, &model);
    }
    SetSampleReportWriter({});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(CGasAdsReportGen(*sample).MayAskUser());
}

}  // namespace VESTRA_TEST_FILE
