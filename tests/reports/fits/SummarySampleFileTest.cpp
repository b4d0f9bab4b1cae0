// A sample whose report list holds the summary saves its options as block 306 and gets
// them back on reopening; saving the reopened sample writes the block unchanged.
#include <gtest/gtest.h>

#include "reports/fits/SummaryReportType.h"
#include "reports/model/options/ReportList.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

using namespace sample_document_test;

namespace {

// The cast gives null when entry 100 is not a summary, so callers assert the pointer before using
// it. It points into the sample's own options and must not be used once the sample is gone.
CSummaryReportType* SummaryOf(CGasAdsSample& sample)
{
    return dynamic_cast<CSummaryReportType*>(sample.GetReportOptions()->GetReportList().GetById(100));
}

}  // namespace

TEST_F(SampleDocumentTest, TheSummaryBlockComesBackUnchangedAfterSavingAndReopening)
{
    auto prototypes = std::make_unique<CReportListBase>();
    prototypes->SetOwning(true);
    // The list was made owning just before, so it takes over this raw pointer; the list itself
    // then moves into the subsystem, ahead of the first sample created.
    prototypes->Add(new CSummaryReportType(nullptr, 0));
    subsystem->RegisterPrototype(CGasAdsSample::kTypeId, std::move(prototypes));

    // Every switch off but the page, BET and the desorption volume; the area pressure
    // 0.25, the desorption pressure 0.9; the second test on.
    CBytes expected;
    expected.U8(10).U16(1).U16(0).F64(0.25);
    expected.U16(1);
    for (int i = 0; i < 5; ++i)
        expected.U16(0);
    // The test does not set 0.95, so it has to come from the summary's defaults, while 0.9 is set
    // below.
    expected.U16(0).F64(0.95).U16(1).F64(0.9);
    for (int i = 0; i < 6 + 3 + 2 + 1 + 9; ++i)
        expected.U16(0);
    for (int test = 0; test < 4; ++test)
        expected.U8(2).U16(test == 1 ? 1 : 0).U16(0).U16(0).U16(0).F64(0.3).F64(0.3).F64(0.0).F64(0.0).Text(u"").Text(
            u"");
    for (int i = 0; i < 6 + 1; ++i)
        expected.U16(0);
    // Checks the hand-built layout itself: 87 bytes before the four tests, 55 for each test and 14
    // after them, 87 + 220 + 14 = 321.
    ASSERT_EQ(expected.Size(), 321u);

    {
        auto sample = CreateGasAdsSample(Manager(), Spec("a.SMP"), 4);
        ASSERT_TRUE(sample->IsOpen());
        CSummaryReportType* summary = SummaryOf(*sample);
        ASSERT_NE(summary, nullptr);
        // Clearing comes first; called after the next lines it would wipe the two switches they
        // turn on.
        summary->SelectAll(0);
        summary->showBETArea = 1;
        summary->showSinglePointDesorptionVolume = 1;
        summary->SetSinglePointPressure(CSummaryReportType::SurfaceArea, 0.25);
        summary->SetSinglePointPressure(CSummaryReportType::DesorptionVolume, 0.9);
        summary->passFail[1].testOn = 1;
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
    }
    // Read after the scope has destroyed the sample, so the bytes come from the finished file.
    ASSERT_EQ(BlockBytes("a.SMP", 306), expected.Str());
    {
        auto sample = CreateGasAdsSample(Manager(), Spec("a.SMP"), 3);
        ASSERT_TRUE(sample->IsOpen());
        const CSummaryReportType* summary = SummaryOf(*sample);
        ASSERT_NE(summary, nullptr);
        EXPECT_EQ(summary->showBETArea, 1);
        EXPECT_EQ(summary->showLangmuirArea, 0);
        EXPECT_EQ(summary->GetSinglePointPressure(CSummaryReportType::SurfaceArea), 0.25);
        EXPECT_EQ(summary->GetSinglePointPressure(CSummaryReportType::DesorptionVolume), 0.9);
        EXPECT_EQ(summary->passFail[1].testOn, 1);
    }
    {
        auto sample = CreateGasAdsSample(Manager(), Spec("a.SMP"), 4);
        ASSERT_TRUE(sample->IsOpen());
        // Nothing is changed before this save, so a field lost or altered on reading would show up
        // in the comparison below.
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
    }
    EXPECT_EQ(BlockBytes("a.SMP", 306), expected.Str());
}

}  // namespace VESTRA_TEST_FILE
