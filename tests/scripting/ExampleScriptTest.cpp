// The example report script shipped in the program folder's "scripts" folder, imported as
// the user-defined report's editor imports it and run by the report's script job over an
// isotherm that lies exactly on a BET line (intercept 0.0005, slope 0.1995): monolayer
// capacity 1 / 0.2 = 5 cm3/g STP, C = 1 + 0.1995 / 0.0005 = 400, and with 0.162 nm2 per
// molecule 5 * 6.02214129e23 * 0.162e-18 / 22414 = 21.763 m2/g.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "reports/model/results/ReportResults.h"
#include "scripting/python/PyManager.h"
#include "scripting/report/PyScript.h"
#include "scripting/udr/UDROutput.h"
#include "scripting/udr/UDRScriptImport.h"
#include "tests/support/EnvironmentPath.h"

namespace VESTRA_TEST_FILE {

namespace {

using NGasAds::CPyScript;

// The sample data and the expected points both follow this line, so changing either constant means
// working out every expected number and text below again.
constexpr double kIntercept = 0.0005;
constexpr double kSlope = 0.1995;

// Adsorption at 0.02 to 0.50 (0.02 and 0.50 lie outside the BET range), then a desorption
// point at 0.25 that the script must leave out whatever its quantity.
std::shared_ptr<CPyScript::SData> BetIsotherm()
{
    auto data = std::make_shared<CPyScript::SData>();
    for (double p : {0.02, 0.05, 0.10, 0.20, 0.30, 0.50}) {
        data->relativePressures.push_back(p);
        // Each absolute pressure is the relative one times 760, so the desorption point's 190.0
        // further down is 0.25 * 760.
        data->absolutePressures.push_back(p * 760.0);
        data->quantities.push_back(p / ((kIntercept + kSlope * p) * (1.0 - p)));
    }
    // Counts the six points pushed so far; the one appended next has index 6 and so falls outside
    // adsorption.
    data->adsorptionCount = 6;
    data->relativePressures.push_back(0.25);
    data->absolutePressures.push_back(190.0);
    // The line would give about 6.617 at 0.25, so using this point would shift the fit. Its
    // pressure lies between the used 0.05 and 0.30, so a check of the range alone would not leave
    // it out.
    data->quantities.push_back(50.0);
    // The expected table shows the quantities as given here: a script that divided by this mass
    // would print 50.245 instead of 5.0245.
    data->numbers["sample mass"] = 0.1;
    data->numbers["molecular csa"] = 0.162;
    data->texts["sample description"] = CStr(u"Silica A");
    return data;
}

std::vector<std::string> Texts(const std::vector<CStr>& texts)
{
    std::vector<std::string> out;
    for (const CStr& text : texts)
        out.push_back(text.ToUtf8());
    return out;
}

// labels and values run in parallel, one entry per summary row in the order shown.
struct SExampleCase {
    const char* name;
    bool betReportHasResults;
    std::vector<std::string> labels;
    std::vector<std::string> values;
};

}  // namespace

// Reads the script once and runs it as a new job for each case. The items must come in the order
// graph, table, summary, and only the summary differs between the cases.
TEST(ExampleScript, ShippedBetExampleGivesTheHandComputedGraphTableAndSummary)
{
    const std::filesystem::path file = PathFromEnvironment("VESTRA_PROGRAM_DIR") / "scripts" / "BET example.PY";
    const SScriptFilesRead read = ReadScriptFiles({file.string()});
    ASSERT_EQ(read.result, EScriptImportResult::Read) << file;  // plain ASCII: imported without a warning
    ASSERT_EQ(read.texts.size(), 1u) << file;
    // The name is the file name without its extension.
    EXPECT_EQ(read.names[0].ToUtf8(), "BET example");

    const std::vector<std::string> labels{"BET surface area (m2/g)", "Monolayer capacity (cm3/g STP)",
                                          "BET constant C", "Points used"};
    // The four points used are 0.05, 0.10, 0.20 and 0.30; the area 21.763 is shown with two
    // decimals.
    const std::vector<std::string> values{"21.76", "5.0000", "400.0", "4"};
    // The report's own area follows the script's four rows, so both lists grow by one at their end
    // and stay equally long.
    std::vector<std::string> withReport = labels;
    withReport.push_back("BET report surface area (m2/g)");
    std::vector<std::string> withReportValues = values;
    withReportValues.push_back("21.50");
    const SExampleCase cases[] = {
        {"the BET report has no result", false, labels, values},
        {"the BET report's surface area", true, withReport, withReportValues},
    };
    for (const SExampleCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto bet = std::make_shared<SReportResults>(CStr(u"bet"));
        // Otherwise the report is still passed, but without this key, so the script meets a report
        // that has no result.
        if (c.betReportHasResults)
            bet->values["surface area"] = 21.5;
        // The test keeps its own pointer to the output and reads it only after the job's
        // completion has been waited for.
        auto output = std::make_shared<CUDRSubReport>();
        auto job = std::make_shared<CPyScript>(output, CStr(u"C1 : "), read.texts[0],
                                               std::vector<std::shared_ptr<CPyScript::SData>>{BetIsotherm()},
                                               std::vector<CPyScript::ResultsList>{{bet}}, CPyScript::ResultsList{});
        ASSERT_TRUE(CPyManager::Instance().PostJob(job));
        job->Completion().Wait();
        // Checked before the items, so that a Python error is reported by its own text and not as
        // a wrong item count.
        ASSERT_EQ(job->GetErrorText().ToUtf8(), "");
        ASSERT_EQ(output->Items().size(), 3u);

        const SUDRGraph* graph = output->Items()[0].graph.get();
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(graph->title.ToUtf8(), "C1 : BET plot");
        EXPECT_EQ(graph->xLabel.ToUtf8(), "Relative pressure (p/p0)");
        ASSERT_EQ(graph->curves.size(), 2u);
        // 1/[Q(1/p - 1)] = 0.0005 + 0.1995 p at each point used; the fit's ends on the line.
        const std::vector<std::pair<double, double>> measured{
            {0.05, 0.010475}, {0.10, 0.02045}, {0.20, 0.0404}, {0.30, 0.06035}};
        // The fitted curve has just two points, at the lowest and the highest pressure used.
        const std::vector<std::pair<double, double>> fit{{0.05, 0.010475}, {0.30, 0.06035}};
        const std::pair<const SUDRCurve*, const std::vector<std::pair<double, double>>*> curves[] = {
            {&graph->curves[0], &measured}, {&graph->curves[1], &fit}};
        for (const auto& [curve, expected] : curves) {
            ASSERT_EQ(curve->points.size(), expected->size()) << curve->name.ToUtf8();
            for (std::size_t i = 0; i < expected->size(); ++i) {
                // The pressures pass through unchanged and must match almost to the last bit,
                // while the ordinates come out of arithmetic and get a tolerance.
                EXPECT_DOUBLE_EQ(curve->points[i].first, (*expected)[i].first);
                EXPECT_NEAR(curve->points[i].second, (*expected)[i].second, 1e-12);
            }
        }
        EXPECT_EQ(graph->curves[0].name.ToUtf8(), "Measured");
        EXPECT_EQ(graph->curves[0].graphType, 2);  // points
        EXPECT_EQ(graph->curves[1].graphType, 1);  // curve

        const SUDRTable* table = output->Items()[1].table.get();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->title.ToUtf8(), "C1 : BET points");
        ASSERT_EQ(table->tables.size(), 1u);
        // The first cell of each column is its heading, so four points make five cells.
        ASSERT_EQ(table->tables[0].columns.size(), 3u);
        // Q = p / ((0.0005 + 0.1995 p)(1 - p)): 0.05 / (0.010475 * 0.95) = 5.0245, ...
        EXPECT_EQ(Texts(table->tables[0].columns[0]),
                  (std::vector<std::string>{"Relative pressure", "0.0500", "0.1000", "0.2000", "0.3000"}));
        EXPECT_EQ(Texts(table->tables[0].columns[1]),
                  (std::vector<std::string>{"Quantity adsorbed (cm3/g STP)", "5.0245", "5.4333", "6.1881", "7.1014"}));
        EXPECT_EQ(Texts(table->tables[0].columns[2]),
                  (std::vector<std::string>{"1/[Q(p0/p - 1)]", "0.010475", "0.020450", "0.040400", "0.060350"}));

        const SUDRSummary* summary = output->Items()[2].summary.get();
        ASSERT_NE(summary, nullptr);
        EXPECT_EQ(summary->title.ToUtf8(), "C1 : BET summary");
        ASSERT_EQ(summary->sections.size(), 1u);
        // The section takes its name from the sample description set in BetIsotherm.
        EXPECT_EQ(summary->sections[0].name.ToUtf8(), "Silica A");
        // The rows are collected first and compared as whole lists, so a missing, extra or
        // misplaced row fails too.
        std::vector<std::string> shownLabels;
        std::vector<std::string> shownValues;
        for (const auto& [label, value] : summary->sections[0].rows) {
            shownLabels.push_back(label.ToUtf8());
            shownValues.push_back(value.ToUtf8());
        }
        EXPECT_EQ(shownLabels, c.labels);
        EXPECT_EQ(shownValues, c.values);
    }
}

}  // namespace VESTRA_TEST_FILE
