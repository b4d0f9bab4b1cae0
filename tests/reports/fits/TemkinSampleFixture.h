/*
 * Builds samples in memory and runs the Temkin report over them. AddIsotherm() makes a sample, a
 * table list that points to the sample's report, and an isotherm that uses both. Report() is the
 * first sample's report, so the first isotherm added belongs to the sample under test and later
 * ones are overlays. Options are set on Report() before Init() runs it over the list. Isotherms
 * refer to samples and table lists, so they have to go first.
 */
#pragma once
// Samples whose report options hold a Temkin report type, with isotherms of absolute
// pressures (mmHg) and quantities ready for a Temkin run: the sample's own first, then
// overlays from samples of their own files.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "reports/fits/TemkinReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace temkin_test {

using Points = std::vector<std::pair<double, double>>;

class CSampleWithTemkin : public sample_base_test::CTestSample {
public:
    CSampleWithTemkin(CFileManager& manager, const CFileSpec& spec) : CTestSample(manager, spec, 4) {}
    CReportOptionsBase* GetReportOptions() const override { return &options; }
    CTemkinReportType& Temkin() const
    {
        return *dynamic_cast<CTemkinReportType*>(options.GetReportList().GetById(CTemkinReportType::kReportNumber));
    }
    // The list points to the report inside this sample's options, so the sample must outlive it.
    CTableReportList TableList() const
    {
        CTableReportList list;
        list.Add(&Temkin());
        return list;
    }

    // Mutable because the const GetReportOptions() has to hand out a pointer through which the
    // options can be changed.
    mutable CGasAdsReportOpt options{
        this, {[](CCoordSubset*) -> CReportTypeBase* { return new CTemkinReportType(nullptr, 0); }}};
};

// V = 8 ln(0.5 P) + e over nine pressures from 5 to 700 mmHg.
inline Points T1()
{
    const double p[] = {5, 10, 20, 50, 100, 200, 300, 500, 700};
    const double e[] = {0.05, -0.04, 0.03, -0.05, 0.02, 0.04, -0.03, 0.01, -0.02};
    Points points;
    for (int i = 0; i < 9; ++i)
        points.emplace_back(p[i], 8.0 * std::log(0.5 * p[i]) + e[i]);
    return points;
}

class TemkinRun : public ::testing::Test {
protected:
    CSampleWithTemkin& AddIsotherm(const Points& adsorption, double temperature = 77.35)
    {
        // The number of samples so far makes the file name unique: "t0.SMP", "t1.SMP".
        const std::string name = "t" + std::to_string(samples.size()) + ".SMP";
        samples.push_back(std::make_unique<CSampleWithTemkin>(manager, sample_base_test::SpecOf(folder / name)));
        CSampleWithTemkin& sample = *samples.back();
        // Held by pointer, so the list's address stays the same for the isotherm when the vector
        // grows.
        tableLists.push_back(std::make_unique<CTableReportList>(sample.TableList()));
        auto gad = std::make_unique<GAD>(&sample, *tableLists.back());
        for (const auto& [pressure, quantity] : adsorption)
            gad->Points.InsertRow(CPressureData(pressure, pressure / 760.0, quantity), gad->Points.GetCount());
        gad->AdsorptionCount = static_cast<std::uint16_t>(adsorption.size());
        gad->AnalysisTemperature = temperature;
        list.Insert(list.GetCount(), std::move(gad));
        return sample;
    }
    // Drops every isotherm and sample, the isotherms first.
    void Reset()
    {
        list.Clear();
        samples.clear();
        tableLists.clear();
    }
    // Needs at least one AddIsotherm() since the start or the last Reset().
    CTemkinReportType& Report() { return samples.front()->Temkin(); }
    bool Init() { return Report().DoInitReport(list, static_cast<unsigned int>(Report().GetDataItemCount(list))); }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    std::vector<std::unique_ptr<CSampleWithTemkin>> samples;
    std::vector<std::unique_ptr<CTableReportList>> tableLists;
    // Declared last and so destroyed first, before the samples and table lists its isotherms refer
    // to.
    GADList list;
};

}  // namespace temkin_test
