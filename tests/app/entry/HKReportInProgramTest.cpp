// The Horvath-Kawazoe report type in the started program: made open for the report-type
// catalogue at start, its options kept through a save, and the sample's XML export
// naming the parameters of its own adsorptive.
#include <memory>
#include <pugixml.hpp>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "core/options/OptionFlags.h"
#include "core/xml/XmlElementWriter.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "reports/micropore/HKReportType.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/options/ReportList.h"
#include "reports/model/options/ReportPrototypes.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsReportGen.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/reportopt/GasAdsReportTypes.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/entry/StartedProgram.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace started_program;

// The tests go from the prototype made at start, through a sample's own options saved and read
// back, to a whole report run over collected data. Each needs Start first, since NewSample takes
// its file manager from the started program's file subsystem. A sample opened under a name not yet
// saved is new; after Save the same call gives the stored one.
class HKReportInProgramTest : public StartedProgramTest {
protected:
    CFileSpec SpecOf(const std::string& name) const { return CFileSpec(CStr::FromUtf8((fixture / name).string())); }
    std::unique_ptr<CGasAdsSample> NewSample(const std::string& name)
    {
        return CreateGasAdsSample(GetFileSubsystem()->GetFileManager(), SpecOf(name), 4);
    }
    // Null if the sample's list has no type 108 or it is of another class, so the callers assert
    // before using it. The result points into the sample's report options and must not be used
    // after the sample is gone.
    static CHKReportType* Options(CGasAdsSample& sample)
    {
        return dynamic_cast<CHKReportType*>(sample.GetReportOptions()->GetReportList().GetById(108));
    }
};

TEST_F(HKReportInProgramTest, TheStartMakesTheReportTypeOpen)
{
    ASSERT_TRUE(Start()) << fixture.ReadLog();
    EXPECT_TRUE(HasGasAdsReportTypeFactory(EGasAdsReportType::HK));
    const CHKReportType* prototype = nullptr;
    // The prototype stays null if no type has the number or the one that has it is of another
    // class; the assertion after the loop catches both.
    for (const CReportTypeBase* type : GetReportPrototypes(kSampleDocumentType))
        if (type->GetReportNumber() == 108)
            prototype = dynamic_cast<const CHKReportType*>(type);
    ASSERT_NE(prototype, nullptr);
    EXPECT_TRUE(prototype->IsOpen());
    EXPECT_TRUE(prototype->IsEnabled());
}

TEST_F(HKReportInProgramTest, ASampleKeepsItsOptionsThroughASaveAndExportsItsAdsorptive)
{
    ASSERT_TRUE(Start());
    const std::string name = "hk.SMP";
    {
        std::unique_ptr<CGasAdsSample> sample = NewSample(name);
        ASSERT_TRUE(sample && sample->IsOpen());
        CHKReportType* hk = Options(*sample);
        ASSERT_NE(hk, nullptr);
        sample->GetReportOptions()->AddSelectedReport(108);
        // Settings of different kinds are changed (an enumeration, a switch, one plot's overlay
        // and the current parameter set), and each is compared after reopening.
        hk->SetPoreGeometry(CHKCalc::Sphere);
        hk->SetApplyChenYang(1);
        hk->GetPlot(1).overlaySelection = HKOverlayImported;
        hk->GetPhysicalParameters().SetCurrent(4);
        ASSERT_TRUE(sample->Save(SpecOf(name)));
    }
    // The first sample was destroyed at the end of the block, so these options can only come from
    // the file.
    std::unique_ptr<CGasAdsSample> reopened = NewSample(name);
    ASSERT_TRUE(reopened && reopened->IsOpen());
    EXPECT_TRUE(reopened->GetReportOptions()->IsSelected(108));
    const CHKReportType* hk = Options(*reopened);
    ASSERT_NE(hk, nullptr);
    EXPECT_EQ(hk->GetPoreGeometry(), CHKCalc::Sphere);
    EXPECT_EQ(hk->GetApplyChenYang(), 1);
    EXPECT_EQ(hk->GetPlot(1).overlaySelection, HKOverlayImported);
    EXPECT_EQ(hk->GetPhysicalParameters().GetCurrent(), 4);

    // The export runs on the reopened sample's options, and WriteXml adds its report element below
    // the node made here by hand.
    CXmlElementWriter writer;
    writer.NewDocument("sample", "1");
    pugi::xml_node options = writer.GetCurrent().append_child("reportOptions");
    hk->WriteXml(writer, options);
    const pugi::xml_node report = options.child("report");
    EXPECT_STREQ(report.attribute("id").value(), "hk");
    // The expected diameter is looked up by the name of the sample's own adsorptive, not through
    // the current index 4 set before the save.
    const CStr adsorptive = reopened->GetAnalysisAdsorptive()->GetAdsorptiveName();
    // For a missing element pugixml gives an empty node whose text reads as 0, so a missing entry
    // shows as a wrong diameter instead of a crash.
    const pugi::xml_node entry = report.find_child_by_attribute("physicalParameters", "id", "adsorptive");
    EXPECT_EQ(entry.child("diameter").text().as_double(),
              hk->GetPhysicalParameters().FindByName(adsorptive).diameter)
        << adsorptive.ToUtf8();
}

// A sample whose collected isotherm rises through the micropore range: its report run
// writes the HK pages under their titles.
TEST_F(HKReportInProgramTest, ASampleReportRunWritesTheHKPages)
{
    ASSERT_TRUE(Start());
    std::unique_ptr<CGasAdsSample> sample = NewSample("run.SMP");
    ASSERT_TRUE(sample && sample->IsOpen());
    CGasAdsCollectedData& data = *sample->GetGasAdsCollectedData();
    const double pressures[] = {0.01, 0.05, 0.2, 0.8, 2.0, 5.0, 10.0, 20.0, 40.0, 70.0};
    // The second value rises by 20 a point, from 40 at 0.01 to 220 at 70. The bound of 10 has to
    // match the number of pressures in the table above.
    for (std::uint16_t point = 0; point < 10; ++point)
        data.SetPoint(point, pressures[point], 40.0 + 20.0 * point, point, true);
    CGasAdsReportOpt& options = *sample->GetReportOptions();
    // Whatever a new sample has selected is dropped first, so 108 is the only report selected for
    // the run.
    options.ClearSelection();
    options.AddSelectedReport(108);
    ASSERT_TRUE(sample->Save(SpecOf("run.SMP")));
    CReportModel model;
    // Constructing the generator does the whole run: the model is read right after it with no
    // further call. The model is declared first so that it outlives the generator, which was given
    // its address.
    CGasAdsReportGen run(*sample, &model);
    std::vector<std::string> titles;
    for (const auto& node : model.GetReportTypes())
        titles.push_back(node.GetObject()->GetName().ToUtf8());
    // Has to be an assertion that stops the test: with fewer than three titles, end() - 3 below
    // would be out of range.
    ASSERT_GE(titles.size(), 3u);
    // Only the last three titles are compared, in order; pages written ahead of them are left
    // open.
    const std::vector<std::string> last(titles.end() - 3, titles.end());
    EXPECT_EQ(last, (std::vector<std::string>{CStr(5870u).ToUtf8(), CStr(5920u).ToUtf8(), CStr(5921u).ToUtf8()}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
