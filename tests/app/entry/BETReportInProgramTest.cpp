// The BET report type in the started program: made for the report-type catalogue at
// start, offered in every new sample's report list, kept selected through a save, and its
// interactive page listed by the sample's window once the isotherm report is in the list.
#include <memory>

#include "reports/fits/BETReportType.h"
#include "reports/model/options/ReportList.h"
#include "reports/model/options/ReportPrototypes.h"
#include "reports/model/reporttypes/ReportTypeBase.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/reportopt/GasAdsReportTypes.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/entry/StartedProgram.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace started_program;

class BETReportInProgramTest : public StartedProgramTest {
protected:
    CFileSpec SpecOf(const std::string& name) const { return CFileSpec(CStr::FromUtf8((fixture / name).string())); }
    std::unique_ptr<CGasAdsSample> NewSample(const std::string& name)
    {
        return CreateGasAdsSample(GetFileSubsystem()->GetFileManager(), SpecOf(name), 4);
    }
};

TEST_F(BETReportInProgramTest, TheStartMakesTheBETReportTypeOpenAmongTheSamplesReportTypes)
{
    ASSERT_TRUE(Start()) << fixture.ReadLog();
    EXPECT_TRUE(HasGasAdsReportTypeFactory(EGasAdsReportType::BET));
    const CBETReportType* prototype = nullptr;
    for (const CReportTypeBase* type : GetReportPrototypes(kSampleDocumentType))
        if (type->GetReportNumber() == 103)
            prototype = dynamic_cast<const CBETReportType*>(type);
    ASSERT_NE(prototype, nullptr);
    EXPECT_TRUE(prototype->IsOpen());
    // This model's option flags make it available.
    EXPECT_TRUE(prototype->IsEnabled());
}

TEST_F(BETReportInProgramTest, ASampleSelectingBETHasItInItsReportListAndKeepsItSelected)
{
    ASSERT_TRUE(Start());
    const std::string name = "bet.SMP";
    {
        std::unique_ptr<CGasAdsSample> sample = NewSample(name);
        ASSERT_TRUE(sample && sample->IsOpen());
        CGasAdsReportOpt* options = sample->GetReportOptions();
        auto* bet = dynamic_cast<CBETReportType*>(options->GetReportList().GetById(103));
        ASSERT_NE(bet, nullptr);
        // Its own default options, not the prototype's.
        EXPECT_EQ(bet->GetReportTable().GetCount(), 5);
        EXPECT_DOUBLE_EQ(bet->GetFitUpper(), 0.30);
        options->AddSelectedReport(103);
        bet->SetFitRange(0.07, 0.25);
        ASSERT_TRUE(sample->Save(SpecOf(name)));
    }
    std::unique_ptr<CGasAdsSample> reopened = NewSample(name);
    ASSERT_TRUE(reopened && reopened->IsOpen());
    CGasAdsReportOpt* options = reopened->GetReportOptions();
    EXPECT_TRUE(options->IsSelected(103));
    EXPECT_GE(options->CountSelectedEnabled(), 1);
    auto* bet = dynamic_cast<CBETReportType*>(options->GetReportList().GetById(103));
    ASSERT_NE(bet, nullptr);
    EXPECT_DOUBLE_EQ(bet->GetFitLower(), 0.07);
    EXPECT_DOUBLE_EQ(bet->GetFitUpper(), 0.25);
}

TEST_F(BETReportInProgramTest, TheSampleWindowListsTheBETPageOnceTheIsothermReportIsInTheList)
{
    ASSERT_TRUE(Start());
    std::unique_ptr<CGasAdsSample> sample = NewSample("pages.SMP");
    ASSERT_TRUE(sample && sample->IsOpen());
    CReportListBase& list = sample->GetReportOptions()->GetReportList();
    ASSERT_NE(list.GetById(103), nullptr);
    const int pages = sample->GetInteractivePageCount();
    EXPECT_GE(pages, 1);
    // The program's isotherm report is in every sample's list, so the window offers them.
    ASSERT_NE(list.GetById(102), nullptr);
    ASSERT_EQ(sample->GetPageCount(), pages);
    int betPage = -1;
    for (int page = 0, index = 0; index < list.GetCount(); ++index) {
        if (list.GetAt(index)->GetReportNumber() == 103)
            betPage = page;
        page += list.GetAt(index)->GetInteractivePageCount();
    }
    ASSERT_GE(betPage, 0);
    EXPECT_EQ(sample->GetPageCaption(betPage).ToUtf8(), CStr(5201u).ToUtf8());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
