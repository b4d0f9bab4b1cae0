// The Langmuir area on the summary page: its line in the surface-area table, always the
// sample's even after a run over overlays, and the Langmuir area as the average widths'
// source where there is no BET report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/quantities/QuantityTypes.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "tests/reports/fits/LangmuirSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using langmuir_test::L1;

// The rows (name, value) of the page's table titled with the id; empty when absent.
std::vector<std::pair<CStr, CStr>> TableRows(const CReportTypeData& page, unsigned int titleId)
{
    std::vector<std::pair<CStr, CStr>> rows;
    for (const auto& node : page.GetItems()) {
        auto* table = dynamic_cast<CReportTableData*>(node.GetObject());
        if (table == nullptr || !(table->GetTitle() == CStr(titleId)) || table->GetColumnCount() < 2)
            continue;
        const auto& names = table->GetColumn(0)->dataSetColumn->GetStrings();
        const auto& values = table->GetColumn(1)->dataSetColumn->GetStrings();
        for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
            rows.emplace_back(names[i], values[i]);
    }
    return rows;
}

class LangmuirSummary : public langmuir_test::LangmuirRun {
protected:
    CReportTypeData* Write()
    {
        summary.SetDefaults();
        summary.reportFlag = 1;
        summary.showBETArea = 0;
        summary.showLangmuirArea = 1;
        CReportTypeData* page = model.AddReportType(CStr(u"Summary"));
        summary.WritePage(0, model, page, list, nullptr);
        return page;
    }

    CSummaryReportType summary{nullptr, 0};
    CReportModel model;
};

}  // namespace

TEST_F(LangmuirSummary, AreaLineIsTheSamplesAfterAnOverlayRun)
{
    AddIsotherm(L1());
    Report().GetPlot(CLangmuirReportType::LangmuirPlot).showOverlays = 1;
    // The overlay, fitted over its own 100 to 400, is computed last.
    AddIsotherm(L1()).Langmuir().SetFitRange(100, 400);
    const auto rows = TableRows(*Write(), 6188);
    ASSERT_GE(rows.size(), 1u);
    EXPECT_EQ(rows[0].first, CStr(6042u));
    DSurfaceArea area;
    area.SetRawValue(217.76411142897217);
    EXPECT_EQ(rows[0].second, area.FormatWithUnits());
}

TEST_F(LangmuirSummary, NoLineWhenTheSampleFails)
{
    AddIsotherm({{100, 40}});
    EXPECT_TRUE(TableRows(*Write(), 6188).empty());
}

TEST_F(LangmuirSummary, LangmuirAreaIsTheSecondSourceOfTheAverageWidths)
{
    AddIsotherm(L1());
    Isotherm(0).DensityFactor = 0.0015468;
    summary.SetDefaults();
    summary.SetSinglePointPressure(CSummaryReportType::AdsorptionVolume, 600.0 / 760.0);
    ASSERT_TRUE(summary.ComputeSinglePointPoreVolumes(list, nullptr));
    Report().DoInitReport(list, 1);
    ASSERT_TRUE(summary.ComputeAveragePoreWidths(list, nullptr, nullptr, Report().GetResultSurfaceArea()));
    EXPECT_EQ(summary.GetAverageWidthSource(), CStr(6066u));
    // 4 V / A: V the quantity at 600 mmHg times the density factor, A the Langmuir area.
    const double volume = L1()[9].second * 0.0015468;
    EXPECT_NEAR(summary.GetAverageWidth(CSummaryReportType::Adsorption).GetValue(),
                4.0 * volume / 217.76411142897217 * 1e4, 1e-9);
}

}  // namespace VESTRA_TEST_FILE
