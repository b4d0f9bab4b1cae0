// Every report a new sample offers, ticked as it comes (its own default options) over a
// mesoporous nitrogen isotherm, prints something: no report is refused for having nothing
// to print, and the pore-size reports print their tables.
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/options/ReportList.h"
#include "reports/model/reporttypes/ReportTypeBase.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "reports/output/export/ReportXmlFile.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/entry/DemoProgramTest.h"
#include "tests/reports/fits/IsothermSampleFile.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace started_program;
namespace fs = std::filesystem;

// A nitrogen isotherm at p° 760 mmHg (cm³ STP): a BET monolayer of 100 cm³ with C = 120 up
// to p/p° 0.35, then a capillary-condensation step around 0.7.
std::vector<std::pair<double, double>> MesoporousPoints()
{
    const double relative[] = {0.01, 0.03, 0.05, 0.08, 0.10, 0.13, 0.16, 0.20, 0.25, 0.30, 0.35, 0.40,
                               0.45, 0.50, 0.55, 0.60, 0.65, 0.70, 0.75, 0.80, 0.85, 0.90, 0.95, 0.99};
    std::vector<std::pair<double, double>> points;
    for (const double x : relative) {
        const double monolayer = 100.0 * 120.0 * std::min(x, 0.35) /
                                 ((1.0 - std::min(x, 0.35)) * (1.0 + 119.0 * std::min(x, 0.35)));
        const double multilayer = monolayer + (x > 0.35 ? 150.0 * (x - 0.35) : 0.0);
        points.emplace_back(760.0 * x, multilayer + 180.0 / (1.0 + std::exp(-(x - 0.70) / 0.03)));
    }
    return points;
}

// The lines of every table column on the report's pages.
std::vector<std::string> TableLines(const CReportModel& model)
{
    std::vector<std::string> lines;
    for (const CReportTypeNode& page : model.GetReportTypes())
        for (const auto& item : page.GetObject()->GetItems())
            if (const auto* table = dynamic_cast<const CReportTableData*>(item.GetObject()))
                for (std::size_t c = 0; c < table->GetColumnCount(); ++c)
                    if (const STableColumnInfo* column = table->GetColumn(c); column && column->dataSetColumn)
                        for (const CStr& line : column->dataSetColumn->GetStrings())
                            lines.push_back(line.ToUtf8());
    return lines;
}

std::set<std::string> PageNames(const CReportModel& model)
{
    std::set<std::string> names;
    for (const CReportTypeNode& page : model.GetReportTypes())
        names.insert(page.GetObject()->GetName().ToUtf8());
    return names;
}

class ReportsWithTheirDefaultsTest : public DemoProgramTest {
protected:
    // Every report the sample offers ticked, over the mesoporous isotherm, generated into
    // the model; the options titles of those ticked.
    std::vector<std::string> GenerateEveryReport(CReportModel& model)
    {
        fs::create_directories(fixture / "samples");
        const CFileSpec file(CStr::FromUtf8((fixture / "samples" / "defaults.SMP").string()));
        std::vector<std::string> ticked;
        WriteSampleOfPoints(GetFileSubsystem()->GetFileManager(), file, MesoporousPoints(), 14, 0,
                            [&](CGasAdsSample& sample) {
                                sample.SetState(2);
                                CStr messages;
                                sample.GetAnalysisAdsorptive()->SelectByName(messages, CStr(u"N2"));
                                CReportListBase& list = sample.GetReportOptions()->GetReportList();
                                for (int i = 0; i < list.GetCount(); ++i) {
                                    sample.GetReportOptions()->AddSelectedReport(list.GetAt(i)->GetReportNumber());
                                    ticked.push_back(list.GetAt(i)->GetOptionsTitle().ToUtf8());
                                }
                            });
        std::unique_ptr<CGasAdsSample> sample = CreateGasAdsSample(GetFileSubsystem()->GetFileManager(), file, 4);
        EXPECT_TRUE(sample && sample->IsOpen());
        if (sample)
            sample->GenerateReports(model);
        return ticked;
    }
};

TEST_F(ReportsWithTheirDefaultsTest, EveryReportTickedAsItComesPrintsSomething)
{
    ASSERT_TRUE(started) << fixture.ReadLog();
    CReportModel model;
    const std::vector<std::string> ticked = GenerateEveryReport(model);
    ASSERT_GE(ticked.size(), 10u);
    // The user-defined report alone has nothing of its own to print until it is given a
    // script, and says so.
    for (const std::string& line : TableLines(model))
        if (line.find("User-Defined Report") == std::string::npos)
            EXPECT_EQ(line.find("has nothing to print"), std::string::npos) << line;
    const std::set<std::string> pages = PageNames(model);
    for (const char* table : {"Dollimore-Heal Adsorption Pore Distribution Report",
                              "Dollimore-Heal Desorption Pore Distribution Report",
                              "BJH Adsorption Pore Distribution Report", "BJH Desorption Pore Distribution Report"})
        EXPECT_TRUE(pages.count(table)) << table << " not among " << testing::PrintToString(pages);
}

// The XML export of the reports named none of them (every "reporttype" had name=""), so a
// reader told the summary from the BET block only by content: read back with an XML
// reader, each report element carries its report's name, in the model's order.
TEST_F(ReportsWithTheirDefaultsTest, TheXmlExportNamesEveryReport)
{
    ASSERT_TRUE(started) << fixture.ReadLog();
    CReportModel model;
    GenerateEveryReport(model);
    std::vector<std::string> pages;
    for (const CReportTypeNode& page : model.GetReportTypes())
        pages.push_back(page.GetObject()->GetName().ToUtf8());
    ASSERT_GE(pages.size(), 10u);

    const std::string bytes = MakeReportXmlFile(model);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_buffer(bytes.data(), bytes.size())) << bytes.substr(0, 200);
    std::vector<std::string> named;
    for (const pugi::xml_node report : document.child("reportmodel").children("reporttype"))
        named.emplace_back(report.attribute("name").value());
    EXPECT_EQ(named, pages);
    for (const char* name :
         {"Summary Report", "BET Surface Area - Tabular Report", "BJH Adsorption Pore Distribution Report"})
        EXPECT_NE(std::find(named.begin(), named.end(), name), named.end())
            << name << " not among " << testing::PrintToString(named);
    for (const std::string& name : named)
        EXPECT_FALSE(name.empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
