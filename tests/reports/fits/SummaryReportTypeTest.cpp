// The summary report type as the point tables and the old selections reach it.
#include "reports/fits/SummaryReportType.h"

#include <gtest/gtest.h>

#include <sstream>

#include "reports/model/options/ReportOptionsSubset.h"
#include "reports/model/options/ReportPrototypes.h"

TEST(SummaryReportType, AnswersWhatTheReportOptionsAsk)
{
    CSummaryReportType summary(nullptr, 0);
    EXPECT_EQ(summary.GetReportNumber(), 100);
    EXPECT_EQ(summary.GetName(), CStr(u"Summary Report"));
    EXPECT_EQ(summary.GetEditorTemplateId(), 5260u);
    EXPECT_TRUE(summary.HasPointExclusions());
    EXPECT_TRUE(summary.TakesPointExclusions());
    EXPECT_EQ(summary.GetTypeName(), CStr(u"SummaryReportType"));
    std::unique_ptr<CReportType> fresh(summary.CreateInstance(nullptr));
    EXPECT_EQ(fresh->GetReportNumber(), 100);
}

TEST(SummaryReportType, ChosenPressuresByIndex)
{
    CSummaryReportType summary(nullptr, 0);
    EXPECT_EQ(summary.GetSinglePointPressure(0), 0.95);
    EXPECT_EQ(summary.GetSinglePointPressure(1), 0.95);
    EXPECT_EQ(summary.GetSinglePointPressure(2), 0.0);

    CPointReportType& lower = summary;
    lower.SetChosenPressure(0, 0.9);
    lower.SetChosenPressure(1, 0.8);
    lower.SetChosenPressure(2, 0.3);
    lower.SetChosenPressure(3, 0.5);   // refused
    lower.SetChosenPressure(-1, 0.5);  // refused
    EXPECT_EQ(summary.GetSinglePointPressure(0), 0.9);
    EXPECT_EQ(summary.GetSinglePointPressure(1), 0.8);
    EXPECT_EQ(summary.GetSinglePointPressure(2), 0.3);
    EXPECT_EQ(summary.GetSinglePointPressure(7), 0.9);  // any other index: the adsorption copy
    EXPECT_EQ(summary.GetSinglePointOption(2), 0.3);
    EXPECT_FALSE(summary.SetSinglePointPressure(3, 0.5));

    summary.ClearSinglePointPressure();
    EXPECT_EQ(summary.GetSinglePointPressure(2), 0.0);
    EXPECT_EQ(summary.GetSinglePointOption(2), 0.0);
    EXPECT_EQ(summary.GetSinglePointPressure(1), 0.8);
}

// Its record holds the pass/fail tests, which do not exist yet: no record rather than
// one no reader could take back.
TEST(SummaryReportType, WritesNoRecordItCannotReadBack)
{
    CSummaryReportType summary(nullptr, 0);
    std::ostringstream out;
    EXPECT_EQ(summary.Write(out), 0);
    std::istringstream in(std::string("\x0A\x01\x00", 3));
    EXPECT_EQ(summary.Read(in), 0);
}

TEST(SummaryReportType, ARegisteredSummaryIsInEverySamplesReportList)
{
    // The report list makes each sample's own report types through CreateInstance; a
    // summary that answered only another creation virtual would be left out.
    CReportOptionsSubset prototypeOwner(static_cast<Hub*>(nullptr), {});
    CSummaryReportType prototype(&prototypeOwner, 0);
    ClearReportPrototypes(kSampleDocumentType);
    RegisterReportPrototype(kSampleDocumentType, &prototype);
    CReportOptionsSubset section(static_cast<Hub*>(nullptr), ReportPrototypeMakers(kSampleDocumentType));
    ClearReportPrototypes(kSampleDocumentType);
    ASSERT_EQ(section.GetReportList().GetCount(), 1);
    EXPECT_EQ(section.GetReportList().GetAt(0)->GetReportNumber(), 100);
    EXPECT_NE(section.GetReportList().GetAt(0), &prototype);
    EXPECT_EQ(section.GetReportList().GetAt(0)->GetParent(), &section);
}
