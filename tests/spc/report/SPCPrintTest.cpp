// The print task of an SPC report over sample results given here: the build runs one
// sample per step, then the chart page, the data-table page on request, and the output
// as "SPCReport" beside the first sample, or no output without that folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "core/text/Format.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/ReportModel.h"
#include "sample/base/SampleShellHooks.h"
#include "spc/report/SPCControl.h"
#include "spc/report/SPCPrint.h"
#include "tests/spc/report/SPCChartFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace spc_chart_test;

class SPCPrintTest : public ::testing::Test {
protected:
    SPCPrintTest() : m_saved(GetSampleReportOutput())
    {
        folder = std::filesystem::temp_directory_path() / ("spc-print-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        SetSampleReportOutput([this](std::shared_ptr<CReportModel> model, CReportDest*, const CFileSpec& file) {
            sent = std::move(model);
            sentTo = file.GetFullPath();
            return true;
        });
    }
    ~SPCPrintTest() override
    {
        SetSampleReportOutput(m_saved);
        std::filesystem::remove_all(folder);
    }

    std::u16string InFolder(const char* name) const { return CStr::FromUtf8((folder / name).string()).Text(); }

    // Runs the task to its end; the number of steps it took.
    int Run(std::unique_ptr<CSPCControl> control)
    {
        control->samples.SetSources(&factory, nullptr);
        auto model = std::make_shared<CReportModel>();
        CInteruptFunc* step = new CSPCPrint(std::move(control), model);
        int steps = 0;
        while (step) {
            step = step->Run();
            ++steps;
        }
        built = model;
        return steps;
    }

    std::filesystem::path folder;
    CFakeMakeSPCData factory;
    std::shared_ptr<CReportModel> built;
    std::shared_ptr<CReportModel> sent;
    CStr sentTo;

private:
    SampleReportOutput m_saved;
};

TEST_F(SPCPrintTest, BuildsStepByStepAndSendsTheChartBesideTheFirstSample)
{
    auto control = std::make_unique<CSPCControl>(nullptr, ListOf({kC}));
    AddSample(*control, factory, InFolder("b.SMP"), {1'700'000'060, {{kC, 2.0}}});
    AddSample(*control, factory, InFolder("a.SMP"), {1'700'000'000, {{kC, 1.0}}});
    control->graphs[0].SetVariable(Var(kC));
    control->dataTable = 1;
    // Prepare; start, two samples, end of filling and sort of the build; chart page and its
    // step; table page and its step; output.
    EXPECT_EQ(Run(std::move(control)), 1 + 5 + 2 + 2 + 1);
    ASSERT_EQ(sent, built);
    EXPECT_EQ(sentTo, CStr::FromUtf8((folder / "SPCReport.SMP").string()));
    ASSERT_EQ(sent->GetReportTypes().GetCount(), 2u);
    EXPECT_EQ(sent->GetTitle(), CStr(LoadFormat(CSPCPrint::kWindowTitle) % CStr(2288u).ToWide()));
    // Each page carries the header with the report's title.
    for (auto& node : sent->GetReportTypes()) {
        auto* header = dynamic_cast<CReportHeaderData*>(node.GetObject()->GetHeader());
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->GetTitleItem()->GetText(), CStr(2288u));
    }
}

TEST_F(SPCPrintTest, TheChartsNameTheirVariables)
{
    // The build keeps the report variables with their own class, so the graph is titled
    // with the variable's chart name and its values go through the variable's formatter.
    auto control = std::make_unique<CSPCControl>(nullptr, ListOf({kC}));
    AddSample(*control, factory, InFolder("a.SMP"), {1'700'000'000, {{kC, 1.0}}});
    control->graphs[0].SetVariable(Var(kC));
    Run(std::move(control));
    ASSERT_NE(built, nullptr);
    auto& page = *built->GetReportTypes().begin()->GetObject();
    const std::vector<CReportGraphData*> graphs = ItemsOf<CReportGraphData>(page);
    ASSERT_EQ(graphs.size(), 1u);
    CStr chartName;
    Var(kC).GetChartName(chartName);
    ASSERT_FALSE(chartName.IsEmpty());
    EXPECT_EQ(graphs[0]->GetTitleItem()->GetText(),
              CStr(LoadFormat(2299) % chartName.ToWide() % CStr(2300u).ToWide()));
}

TEST_F(SPCPrintTest, NoFolderNoOutput)
{
    auto control = std::make_unique<CSPCControl>(nullptr, ListOf({kC}));
    control->graphs[0].SetVariable(Var(kC));
    Run(std::move(control));
    EXPECT_EQ(sent, nullptr);

    auto elsewhere = std::make_unique<CSPCControl>(nullptr, ListOf({kC}));
    elsewhere->graphs[0].SetVariable(Var(kC));
    elsewhere->destination.SetDestination(1);
    AddSample(*elsewhere, factory, u"/no/such/folder/a.SMP", {1'700'000'000, {{kC, 1.0}}});
    Run(std::move(elsewhere));
    EXPECT_EQ(sent, nullptr);
    EXPECT_EQ(built->GetTitle(), CStr(CSPCPrint::kPageTitle));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
