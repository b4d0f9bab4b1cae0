#pragma once
// Samples whose report options hold an F-plot report type, with their isotherms ready for
// an F-plot run: the sample's own first, then overlays from samples of their own files.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "reports/fits/FPlotReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace fplot_test {

using Points = std::vector<std::pair<double, double>>;

// A sample whose report list holds one F-plot report type with its defaults.
class CSampleWithFPlot : public sample_base_test::CTestSample {
public:
    CSampleWithFPlot(CFileManager& manager, const CFileSpec& spec)
        : CTestSample(manager, spec, 4)
    {
        FPlot().SetDefaults();
    }
    CReportOptionsBase* GetReportOptions() const override { return &options; }
    CFPlotReportType& FPlot() const
    {
        return *dynamic_cast<CFPlotReportType*>(options.GetReportList().GetById(CFPlotReportType::kReportNumber));
    }
    CTableReportList TableList() const
    {
        CTableReportList list;
        list.Add(&FPlot());
        return list;
    }
    // The reference file and points of this sample's own F-plot options.
    void SetReference(const std::string& file, const Points& points) const
    {
        FPlot().SetReferenceFile(CFileSpec(CStr(std::u16string(file.begin(), file.end()))));
        FPlot().ClearReferencePoints();
        for (const auto& [relative, quantity] : points)
            FPlot().AppendReferencePoint(relative, quantity);
    }

    mutable CGasAdsReportOpt options{
        this, {[](CCoordSubset*) -> CReportTypeBase* { return new CFPlotReportType(nullptr, 0); }}};
};

// The reference isotherm of the worked example.
inline Points Reference()
{
    return {{0.05, 40}, {0.1, 50}, {0.2, 60}, {0.3, 68}, {0.5, 85}, {0.7, 110}, {0.9, 200}};
}

// The sample of the worked example: 0.02 and 0.95 lie outside the reference span.
inline Points Sample()
{
    return {{0.02, 20}, {0.1, 55}, {0.3, 71.4}, {0.7, 121}, {0.9, 190}, {0.95, 400}};
}

class FPlotRun : public ::testing::Test {
protected:
    // A new sample file (own F-plot options) with an isotherm of these adsorption points,
    // appended to the list.
    CSampleWithFPlot& AddIsotherm(const Points& adsorption)
    {
        const std::string name = "s" + std::to_string(samples.size()) + ".SMP";
        samples.push_back(std::make_unique<CSampleWithFPlot>(manager, sample_base_test::SpecOf(folder / name)));
        CSampleWithFPlot& sample = *samples.back();
        tableLists.push_back(std::make_unique<CTableReportList>(sample.TableList()));
        auto gad = std::make_unique<GAD>(&sample, *tableLists.back());
        for (const auto& [relative, quantity] : adsorption)
            gad->Points.InsertRow(CPressureData(760.0 * relative, relative, quantity), gad->Points.GetCount());
        gad->AdsorptionCount = static_cast<std::uint16_t>(adsorption.size());
        list.Insert(list.GetCount(), std::move(gad));
        return sample;
    }
    // The report being generated: the sample's own F-plot report type.
    CFPlotReportType& Report() { return samples.front()->FPlot(); }
    GAD& Isotherm(int index) { return *list.GetAt(static_cast<std::uint16_t>(index)); }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    std::vector<std::unique_ptr<CSampleWithFPlot>> samples;
    std::vector<std::unique_ptr<CTableReportList>> tableLists;
    GADList list;
};

}  // namespace fplot_test
