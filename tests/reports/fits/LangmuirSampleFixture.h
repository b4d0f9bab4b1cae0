#pragma once
// Samples whose report options hold a Langmuir report type, with their isotherms ready
// for a Langmuir run: the sample's own first, then overlays from samples of their own
// files. Pressures are absolute (mmHg), the relative pressure p/760.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "reports/fits/LangmuirReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace langmuir_test {

using Points = std::vector<std::pair<double, double>>;

class CSampleWithLangmuir : public sample_base_test::CTestSample {
public:
    CSampleWithLangmuir(CFileManager& manager, const CFileSpec& spec) : CTestSample(manager, spec, 4)
    {
        Langmuir().SetDefaults();
    }
    CReportOptionsBase* GetReportOptions() const override { return &options; }
    CLangmuirReportType& Langmuir() const
    {
        return *dynamic_cast<CLangmuirReportType*>(options.GetReportList().GetById(104));
    }
    CTableReportList TableList() const
    {
        CTableReportList list;
        list.Add(&Langmuir());
        return list;
    }

    mutable CGasAdsReportOpt options{
        this, {[](CCoordSubset*) -> CReportTypeBase* { return new CLangmuirReportType(nullptr, 0); }}};
};

// Sample L1: Q = 50 * 0.05p / (1 + 0.05p) * (1 + e) at eleven pressures; sigma 0.162.
inline Points L1()
{
    const double p[] = {10, 30, 60, 100, 150, 200, 300, 400, 500, 600, 700};
    const double e[] = {0.01, -0.008, 0.005, -0.004, 0.006, -0.005, 0.003, -0.002, 0.004, -0.003, 0.002};
    Points points;
    for (int i = 0; i < 11; ++i)
        points.emplace_back(p[i], 50.0 * 0.05 * p[i] / (1.0 + 0.05 * p[i]) * (1.0 + e[i]));
    return points;
}

class LangmuirRun : public ::testing::Test {
protected:
    // A new sample file (own Langmuir options) with an isotherm of these points, the first
    // `adsorption` of them (all by default) on the adsorption branch.
    CSampleWithLangmuir& AddIsotherm(const Points& points, double crossSection = 0.162, int adsorption = -1)
    {
        const std::string name = "s" + std::to_string(samples.size()) + ".SMP";
        samples.push_back(std::make_unique<CSampleWithLangmuir>(manager, sample_base_test::SpecOf(folder / name)));
        CSampleWithLangmuir& sample = *samples.back();
        tableLists.push_back(std::make_unique<CTableReportList>(sample.TableList()));
        auto gad = std::make_unique<GAD>(&sample, *tableLists.back());
        for (const auto& [pressure, quantity] : points)
            gad->Points.InsertRow(CPressureData(pressure, pressure / 760.0, quantity), gad->Points.GetCount());
        gad->AdsorptionCount = static_cast<std::uint16_t>(adsorption < 0 ? points.size() : adsorption);
        gad->CrossSectionalArea = crossSection;
        list.Insert(list.GetCount(), std::move(gad));
        return sample;
    }
    CLangmuirReportType& Report() { return samples.front()->Langmuir(); }
    GAD& Isotherm(int index) { return *list.GetAt(static_cast<std::uint16_t>(index)); }
    void SetReportPressures(const std::vector<double>& pressures)
    {
        CPressureTable& table = Report().GetReportPressures();
        table.SetSize(0);
        for (double p : pressures)
            table.InsertRow(CPressureData(p), table.GetCount());
        Report().SetUseReportPressures(1);
    }
    // Drops every isotherm and sample: the next one added is a new sample.
    void Restart()
    {
        list.Clear();
        tableLists.clear();
        samples.clear();
    }
    bool Run() { return Report().DoInitReport(list, static_cast<unsigned int>(Report().GetDataItemCount(list))); }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    std::vector<std::unique_ptr<CSampleWithLangmuir>> samples;
    std::vector<std::unique_ptr<CTableReportList>> tableLists;
    GADList list;
};

}  // namespace langmuir_test
