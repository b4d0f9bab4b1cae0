// The F-plot report type in the started program: made for the report-type catalogue at
// start, offered in every new sample's report list, and its reference kept through a save.
#include <memory>

#include "reports/fits/FPlotReportType.h"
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

// Both tests start the program before anything else, because the prototypes and the file subsystem
// that NewSample asks for come from that start. One test reads the prototype made at start; the
// other changes a sample's own report options, saves, and opens the same name again, so that what
// it compares has come from the file.
class FPlotReportInProgramTest : public StartedProgramTest {
protected:
    CFileSpec SpecOf(const std::string& name) const { return CFileSpec(CStr::FromUtf8((fixture / name).string())); }
    // Serves for making as well as reopening: before the first save there is no file under the
    // name, afterwards the same call opens the saved one.
    std::unique_ptr<CGasAdsSample> NewSample(const std::string& name)
    {
        return CreateGasAdsSample(GetFileSubsystem()->GetFileManager(), SpecOf(name), 4);
    }
};

TEST_F(FPlotReportInProgramTest, TheStartMakesTheFPlotReportTypeOpenAmongTheSamplesReportTypes)
{
    ASSERT_TRUE(Start()) << fixture.ReadLog();
    EXPECT_TRUE(HasGasAdsReportTypeFactory(EGasAdsReportType::FPlot));
    const CFPlotReportType* prototype = nullptr;
    // A missing number 117 and a type of another class both leave prototype null, so the one
    // assertion below covers both.
    for (const CReportTypeBase* type : GetReportPrototypes(kSampleDocumentType))
        if (type->GetReportNumber() == 117)
            prototype = dynamic_cast<const CFPlotReportType*>(type);
    ASSERT_NE(prototype, nullptr);
    EXPECT_TRUE(prototype->IsOpen());
    EXPECT_TRUE(prototype->IsEnabled());
}

TEST_F(FPlotReportInProgramTest, ASampleKeepsItsReferenceThroughASave)
{
    ASSERT_TRUE(Start());
    const std::string name = "fplot.SMP";
    {
        // The block destroys this sample before the file is opened again, so nothing is carried
        // over in memory.
        std::unique_ptr<CGasAdsSample> sample = NewSample(name);
        ASSERT_TRUE(sample && sample->IsOpen());
        CGasAdsReportOpt* options = sample->GetReportOptions();
        auto* fplot = dynamic_cast<CFPlotReportType*>(options->GetReportList().GetById(117));
        ASSERT_NE(fplot, nullptr);
        EXPECT_EQ(fplot->GetReferencePoints().GetCount(), 1);
        options->AddSelectedReport(117);
        // The test makes no file at this path; only the path itself has to come back.
        fplot->SetReferenceFile(CFileSpec(CStr(u"/data/ref.SMP")));
        // The type starts with one reference point. Without the clearing, the two appended here
        // would make three and the count of 2 after reopening would fail.
        fplot->ClearReferencePoints();
        fplot->AppendReferencePoint(0.1, 50);
        fplot->AppendReferencePoint(0.3, 68);
        ASSERT_TRUE(sample->Save(SpecOf(name)));
    }
    std::unique_ptr<CGasAdsSample> reopened = NewSample(name);
    ASSERT_TRUE(reopened && reopened->IsOpen());
    CGasAdsReportOpt* options = reopened->GetReportOptions();
    EXPECT_TRUE(options->IsSelected(117));
    auto* fplot = dynamic_cast<CFPlotReportType*>(options->GetReportList().GetById(117));
    ASSERT_NE(fplot, nullptr);
    EXPECT_EQ(fplot->GetReferenceFile().GetFullPath(), CStr(u"/data/ref.SMP"));
    ASSERT_EQ(fplot->GetReferencePoints().GetCount(), 2);
    // Index 1 is the point appended second, (0.3, 68), so the order of the points is checked too.
    EXPECT_EQ(fplot->GetReferencePoints()[1].Y(), 68.0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
