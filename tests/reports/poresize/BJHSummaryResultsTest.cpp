// What the summary report reads of the BJH and Dollimore-Heal types over sample S: the
// four results of the last run, the pore size at a pressure from a fresh copy, and the
// rows the summary page shows through them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/model/tables/ReportTableData.h"
#include "tests/reports/model/tables/TableReadBack.h"
#include "tests/reports/poresize/BJHSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using bjh_test::BJHRun;
using bjh_test::ExpectRel;

}  // namespace

TEST_F(BJHRun, SummaryResultsOfTheLastRun)
{
    AddIsotherm(false);
    CBJHBaseReportType& report = Report(107);
    ASSERT_TRUE(report.DoInitReport(list, 1));
    ISummaryResults& results = report;
    ExpectRel(results.GetCumulativeArea(), 330.12531283719005);
    ExpectRel(results.GetCumulativeVolume(), 0.5197183262372714);
    ExpectRel(results.GetAverageWidth(), 62.97224793466039);
    DPoreSize bound;
    bound.SetRawValue(17.0);
    EXPECT_EQ(results.GetRangeLowerText(), bound.FormatWithUnits());
    bound.SetRawValue(3000.0);
    EXPECT_EQ(results.GetRangeUpperText(), bound.FormatWithUnits());

    // A fresh copy has the default options: Harkins-Jura and the nitrogen factor.
    std::unique_ptr<CReportType> copy(Report(106).CreateInstance(nullptr));
    auto* fresh = dynamic_cast<ISummaryResults*>(copy.get());
    ASSERT_NE(fresh, nullptr);
    ExpectRel(fresh->ComputePoreSizeAtPressure(0.95, CStr(u"N2")), 403.12228992498075);
    EXPECT_EQ(fresh->ComputePoreSizeAtPressure(0.95, CStr(u"CO2")), 0.0);
}

// The summary page over S shows the desorption types' rows; the adsorption types find no
// adsorption branch and are left out.
TEST_F(BJHRun, SummaryPageShowsTheDesorptionRows)
{
    AddIsotherm(false);
    CSummaryReportType summary(nullptr, 0);
    summary.SetDefaults();
    summary.reportFlag = 1;
    summary.showBJHDesorptionArea = 1;
    summary.showDHDesorptionArea = 1;
    summary.showBJHAdsorptionArea = 1;
    summary.showBJHDesorptionVolume = 1;
    CReportTypeData* page = model.AddReportType(u"Summary");
    summary.WritePage(0, model, page, list, nullptr);

    std::vector<std::pair<std::string, std::string>> rows;
    for (CReportTableData* table : table_read_back::Tables(*page)) {
        for (const auto& row : table_read_back::Rows(*table))
            rows.push_back(row);
    }
    const CStr pore = GetBaseUnits().GetLabel(CUnitsTypeList(BJHPoreDim_T::Instance()), false).MakeLower();
    DPoreSize low;
    low.SetRawValue(17.0);
    DPoreSize high;
    high.SetRawValue(3000.0);
    const std::string range =
        CStr(LoadFormat(6047) % low.FormatWithUnits().ToWide() % high.FormatWithUnits().ToWide() % pore.ToWide())
            .ToUtf8();
    DSurfaceArea area;
    area.SetRawValue(Report(107).GetCumulativeArea());
    DPoreVolume volume;
    volume.SetRawValue(Report(107).GetCumulativeVolume());
    const auto at = [&rows](const std::string& name) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].first == name)
                return static_cast<int>(i);
        }
        return -1;
    };
    const int bjhArea = at(CStr(6046).ToUtf8());
    ASSERT_GE(bjhArea, 0);
    ASSERT_LT(bjhArea + 1, static_cast<int>(rows.size()));
    EXPECT_EQ(rows[bjhArea + 1], std::make_pair(range, area.FormatWithUnits().ToUtf8()));
    const int bjhVolume = at(CStr(6058).ToUtf8());
    ASSERT_GE(bjhVolume, 0);
    EXPECT_EQ(rows[bjhVolume + 1], std::make_pair(range, volume.FormatWithUnits().ToUtf8()));
    EXPECT_GE(at(CStr(6049).ToUtf8()), 0);
    EXPECT_EQ(at(CStr(6045).ToUtf8()), -1);
}

}  // namespace VESTRA_TEST_FILE
