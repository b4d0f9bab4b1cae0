#pragma once
// Samples whose report options hold an alpha-s report type, with their isotherms ready
// for an alpha-s run: the sample's own first, then overlays from samples of their own
// files. The reference and sample of the worked example: a BET curve with C = 80 as
// the reference, the sample 20 + 150 alpha plus small errors.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "reports/fits/AlphaSReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace alphas_test {

using Points = std::vector<std::pair<double, double>>;

class CSampleWithAlphaS : public sample_base_test::CTestSample {
public:
    CSampleWithAlphaS(CFileManager& manager, const CFileSpec& spec) : CTestSample(manager, spec, 4)
    {
        AlphaS().SetDefaults();
    }
    CReportOptionsBase* GetReportOptions() const override { return &options; }
    CAlphaSReportType& AlphaS() const
    {
        return *dynamic_cast<CAlphaSReportType*>(options.GetReportList().GetById(116));
    }
    CTableReportList TableList() const
    {
        CTableReportList list;
        list.Add(&AlphaS());
        return list;
    }

    mutable CGasAdsReportOpt options{
        this, {[](CCoordSubset*) -> CReportTypeBase* { return new CAlphaSReportType(nullptr, 0); }}};
};

inline double BETCurve(double x)
{
    return 80.0 * x / ((1.0 - x) * (1.0 + 79.0 * x));
}
inline double Alpha(double x)
{
    return BETCurve(x) / BETCurve(0.4);
}

inline const std::vector<double>& ReferencePressures()
{
    static const std::vector<double> x{0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.5, 0.6, 0.7, 0.8};
    return x;
}

// The sample: the reference pressures with their errors, and 0.02 and 0.9 without.
inline Points Example(bool withPointAt04 = true)
{
    const double e[] = {0.2, -0.3, 0.1, 0.25, -0.2, 0.15, -0.1, 0.05, -0.25, 0.3, -0.15, 0};
    Points points{{0.02, 20.0 + 150.0 * Alpha(0.02)}};
    for (std::size_t i = 0; i < ReferencePressures().size(); ++i) {
        const double x = ReferencePressures()[i];
        if (x != 0.4 || withPointAt04)
            points.emplace_back(x, 20.0 + 150.0 * Alpha(x) + e[i]);
    }
    points.emplace_back(0.9, 20.0 + 150.0 * Alpha(0.9));
    return points;
}

class AlphaSRun : public ::testing::Test {
protected:
    // A new sample file (own alpha-s options: the example reference, fit range 0.6 to
    // 1.3, reference area 200) with an isotherm of these adsorption points.
    CSampleWithAlphaS& AddIsotherm(const Points& adsorption, double densityFactor = 0.0015468)
    {
        const std::string name = "s" + std::to_string(samples.size()) + ".SMP";
        samples.push_back(std::make_unique<CSampleWithAlphaS>(manager, sample_base_test::SpecOf(folder / name)));
        CSampleWithAlphaS& sample = *samples.back();
        CAlphaSReportType& options = sample.AlphaS();
        options.GetReferenceTable().SetSize(0);
        for (double x : ReferencePressures())
            options.AppendReferencePoint(CVXPoint(x, Alpha(x)));
        options.SetFitRange(0.6, 1.3);
        options.SetSurfaceArea(200.0);
        tableLists.push_back(std::make_unique<CTableReportList>(sample.TableList()));
        auto gad = std::make_unique<GAD>(&sample, *tableLists.back());
        for (const auto& [relative, quantity] : adsorption)
            gad->Points.InsertRow(CPressureData(760.0 * relative, relative, quantity), gad->Points.GetCount());
        gad->AdsorptionCount = static_cast<std::uint16_t>(adsorption.size());
        gad->DensityFactor = densityFactor;
        list.Insert(list.GetCount(), std::move(gad));
        return sample;
    }
    CAlphaSReportType& Report() { return samples.front()->AlphaS(); }
    GAD& Isotherm(int index) { return *list.GetAt(static_cast<std::uint16_t>(index)); }
    bool Init() { return Report().DoInitReport(list, static_cast<unsigned int>(Report().GetDataItemCount(list))); }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    std::vector<std::unique_ptr<CSampleWithAlphaS>> samples;
    std::vector<std::unique_ptr<CTableReportList>> tableLists;
    GADList list;
};

}  // namespace alphas_test
