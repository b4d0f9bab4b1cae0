/*
 * Builds isotherms in memory and runs the Freundlich report of the first sample over them.
 * AddIsotherm makes a sample with its own options, a table list pointing at that sample's report,
 * and a GAD holding the points, which goes to the end of the shared list. Report() and Init() work
 * on the first sample added, so an isotherm must exist before either is called, and later ones
 * serve as overlays.
 */
#pragma once
// Samples whose report options hold a Freundlich report type, with their isotherms: the
// sample's own first, then overlays from samples of their own files. Points are given as
// (absolute pressure in mmHg, quantity adsorbed).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "reports/fits/FreundlichReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace freundlich_test {

using Points = std::vector<std::pair<double, double>>;

class CSampleWithFreundlich : public sample_base_test::CTestSample {
public:
    CSampleWithFreundlich(CFileManager& manager, const CFileSpec& spec) : CTestSample(manager, spec, 4) {}
    CReportOptionsBase* GetReportOptions() const override { return &options; }
    CFreundlichReportType& Freundlich() const
    {
        // The result is dereferenced unchecked, so the options must hold a report with this
        // number; the factory given to them below supplies it.
        return *dynamic_cast<CFreundlichReportType*>(options.GetReportList().GetById(113));
    }
    CTableReportList TableList() const
    {
        CTableReportList list;
        list.Add(&Freundlich());
        return list;
    }

    // Mutable because the const accessors above hand out pointers and references through which the
    // tests change the options.
    mutable CGasAdsReportOpt options{
        this, {[](CCoordSubset*) -> CReportTypeBase* { return new CFreundlichReportType(nullptr, 0); }}};
};

// P = 1 ... 700 mmHg, V = 2.5 P^(1/2.2) (1 + e).
inline Points IssueSet()
{
    const double p[] = {1, 2, 5, 10, 20, 50, 100, 200, 400, 700};
    // Relative deviations of alternating sign: the first point is 2.5 * 1.01 = 2.525.
    const double e[] = {0.01, -0.01, 0.008, -0.006, 0.004, -0.003, 0.005, -0.004, 0.002, -0.002};
    Points points;
    for (int i = 0; i < 10; ++i)
        points.emplace_back(p[i], 2.5 * std::pow(p[i], 1.0 / 2.2) * (1.0 + e[i]));
    return points;
}

class FreundlichRun : public ::testing::Test {
protected:
    CSampleWithFreundlich& AddIsotherm(const Points& adsorption)
    {
        const std::string name = "f" + std::to_string(samples.size()) + ".SMP";
        samples.push_back(std::make_unique<CSampleWithFreundlich>(manager, sample_base_test::SpecOf(folder / name)));
        CSampleWithFreundlich& sample = *samples.back();
        tableLists.push_back(std::make_unique<CTableReportList>(sample.TableList()));
        auto gad = std::make_unique<GAD>(&sample, *tableLists.back());
        for (const auto& [pressure, quantity] : adsorption)
            gad->Points.InsertRow(CPressureData(pressure, pressure / 760.0, quantity), gad->Points.GetCount());
        gad->AdsorptionCount = static_cast<std::uint16_t>(adsorption.size());
        list.Insert(list.GetCount(), std::move(gad));
        return sample;
    }
    CFreundlichReportType& Report() { return samples.front()->Freundlich(); }
    bool Init() { return Report().DoInitReport(list, static_cast<unsigned int>(Report().GetDataItemCount(list))); }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    std::vector<std::unique_ptr<CSampleWithFreundlich>> samples;
    std::vector<std::unique_ptr<CTableReportList>> tableLists;
    // Declared last and therefore destroyed first, while the samples and table lists its isotherms
    // were built from still exist.
    GADList list;
};

}  // namespace freundlich_test
