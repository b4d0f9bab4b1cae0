// The combined graph of the interactive DFT editor: per isotherm the cumulative pore
// volume and dV/dW, two curves per imported distribution while those are shown, filled
// once the calculation is complete; imported curves the graph lacks (the list grew since
// the graph was built) are skipped.
#include <gtest/gtest.h>

#include <vector>

#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/options/ImportedPoreDataSet.h"
#include "reports/model/options/ImportedPoreDataSetList.h"
#include "tests/reports/poresize/DFTRunFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using dft_run_fixture::CDFTRunFixture;

CImportedPoreDataSet ImportedSet(const char* name)
{
    CImportedPoreDataSet set;
    set.name = CStr::FromUtf8(name);
    set.sizes = {10, 20, 40};
    set.increments = {0.01, 0.02};
    return set;
}

std::vector<std::size_t> CurveSizes(const CReportGraphData& graph)
{
    std::vector<std::size_t> sizes;
    for (const auto& node : graph.GetCurves()) {
        const CDataSetColumn* x = node.GetObject()->GetColumn(kSlotX);
        sizes.push_back(x != nullptr ? x->GetNumbers().size() : 0);
    }
    return sizes;
}

class DFTInteractiveGraph : public ::testing::Test, public CDFTRunFixture {
protected:
    void Complete(CDFTReportType& report)
    {
        report.ClearResults();
        while (!report.IsCalculationComplete(list))
            ASSERT_TRUE(report.DoInitReport(list, static_cast<unsigned>(report.GetDataItemCount(list))));
    }
};

}  // namespace

TEST_F(DFTInteractiveGraph, ImportedCurvesFollowTheIsothermsAndMissingOnesAreSkipped)
{
    dft_run_fixture::CSampleWithDFT& sample = AddIsotherm();
    CDFTReportType& report = Report();
    report.SetInteractive(true);
    report.SetShowImportedData(true);
    CImportedPoreDataSetList& sets = sample.options.GetImportedPoreDataSets();
    sets.Append(ImportedSet("first"));

    CReportModel model;
    CReportGraphData graph;
    report.AddImportedPoreCurves(model, graph, list);
    ASSERT_EQ(graph.GetCurves().GetCount(), 4u);
    EXPECT_NE(graph.FindAxis(3), nullptr);

    // Before the calculation is complete only the isotherm's pair is filled.
    report.ClearResults();
    ASSERT_TRUE(report.DoInitReport(list, 1));
    ASSERT_TRUE(report.FillResultGraph(graph, list));
    EXPECT_EQ(CurveSizes(graph), (std::vector<std::size_t>{6, 6, 0, 0}));
    Complete(report);
    ASSERT_TRUE(report.FillResultGraph(graph, list));
    const std::vector<std::size_t> complete = CurveSizes(graph);
    EXPECT_GT(complete[2], 0u);
    EXPECT_GT(complete[3], 0u);

    // Two more distributions than the graph was built with: their positions fall before
    // the first curve or on the isotherm's; nothing is read or written out of place.
    sets.Append(ImportedSet("second"));
    sets.Append(ImportedSet("third"));
    EXPECT_TRUE(report.FillResultGraph(graph, list));
    EXPECT_EQ(graph.GetCurves().GetCount(), 4u);
    report.SetInteractive(false);
}

}  // namespace VESTRA_TEST_FILE
