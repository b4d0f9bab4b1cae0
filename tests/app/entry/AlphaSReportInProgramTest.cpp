// The alpha-s report type in the started program: made open for the report-type catalogue
// at start, offered in every new sample's report list, and its options kept through a save.
#include <memory>

#include "reports/fits/AlphaSReportType.h"
#include "reports/model/options/ReportList.h"
#include "reports/model/options/ReportPrototypes.h"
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

// Adds sample handling to the started-program fixture, with the sample files kept in its folder.
class AlphaSReportInProgramTest : public StartedProgramTest {
protected:
    CFileSpec SpecOf(const std::string& name) const { return CFileSpec(CStr::FromUtf8((fixture / name).string())); }
    std::unique_ptr<CGasAdsSample> NewSample(const std::string& name)
    {
        // Serves for reopening too: given the name of a saved file, it yields the sample stored
        // there.
        return CreateGasAdsSample(GetFileSubsystem()->GetFileManager(), SpecOf(name), 4);
    }
};

TEST_F(AlphaSReportInProgramTest, TheStartMakesTheAlphaSReportTypeOpen)
{
    // On failure the program's own log is printed with the assertion.
    ASSERT_TRUE(Start()) << fixture.ReadLog();
    EXPECT_TRUE(HasGasAdsReportTypeFactory(EGasAdsReportType::AlphaS));
    // Stays null both when no prototype has number 116 and when the one that has it is of another
    // class, so the single assertion below covers both.
    const CAlphaSReportType* prototype = nullptr;
    for (const CReportTypeBase* type : GetReportPrototypes(kSampleDocumentType))
        if (type->GetReportNumber() == 116)
            prototype = dynamic_cast<const CAlphaSReportType*>(type);
    ASSERT_NE(prototype, nullptr);
    EXPECT_TRUE(prototype->IsOpen());
    EXPECT_TRUE(prototype->IsEnabled());
}

TEST_F(AlphaSReportInProgramTest, ASampleKeepsItsAlphaSOptionsThroughASave)
{
    ASSERT_TRUE(Start());
    const std::string name = "alphas.SMP";
    {
        // The block destroys this sample before the file is opened again, so the values checked
        // later cannot come from the edited object.
        std::unique_ptr<CGasAdsSample> sample = NewSample(name);
        ASSERT_TRUE(sample && sample->IsOpen());
        auto* alphaS = dynamic_cast<CAlphaSReportType*>(sample->GetReportOptions()->GetReportList().GetById(116));
        ASSERT_NE(alphaS, nullptr);
        // A new sample already has one reference point. The appended one therefore gets index 1,
        // and the reopened table must hold 2.
        EXPECT_EQ(alphaS->GetReferenceTable().GetCount(), 1);
        alphaS->AppendReferencePoint(CVXPoint(0.5, 1.2));
        alphaS->SetFitRange(0.6, 1.3);
        alphaS->SetSurfaceArea(200.0);
        alphaS->SetTableTitle(CStr(u"Reference silica"));
        ASSERT_TRUE(sample->Save(SpecOf(name)));
    }
    std::unique_ptr<CGasAdsSample> reopened = NewSample(name);
    ASSERT_TRUE(reopened && reopened->IsOpen());
    // Looked up afresh, because the earlier pointer went with the first sample's report list.
    auto* alphaS = dynamic_cast<CAlphaSReportType*>(reopened->GetReportOptions()->GetReportList().GetById(116));
    ASSERT_NE(alphaS, nullptr);
    ASSERT_EQ(alphaS->GetReferenceTable().GetCount(), 2);
    // The comparisons are exact, so the values must be stored in full double precision: 1.2 saved
    // as a float would come back as about 1.20000005 and fail.
    EXPECT_EQ(alphaS->GetReferenceTable().GetAt(1).Y(), 1.2);
    // SetFitRange took both ends in one call; reading them separately shows that neither was lost
    // or swapped.
    EXPECT_EQ(alphaS->GetFitMinimum().GetValue(), 0.6);
    EXPECT_EQ(alphaS->GetFitMaximum().GetValue(), 1.3);
    EXPECT_EQ(alphaS->GetSurfaceArea().GetValue(), 200.0);
    EXPECT_EQ(alphaS->GetTableTitle(), CStr(u"Reference silica"));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
