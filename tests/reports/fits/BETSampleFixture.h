#pragma once
// Samples whose report options hold a BET report type, with their isotherms ready for a
// BET run: the sample's own first, then overlays from samples of their own files.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "reports/fits/BETReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace bet_test {

using Points = std::vector<std::pair<double, double>>;

// A sample whose report list holds one BET report type with its defaults.
class CSampleWithBET : public sample_base_test::CTestSample {
public:
    CSampleWithBET(CFileManager& manager, const CFileSpec& spec)
        : CTestSample(manager, spec, 4)
    {
        BET().SetDefaults();
    }
    CReportOptionsBase* GetReportOptions() const override { return &options; }
    CBETReportType& BET() const { return *dynamic_cast<CBETReportType*>(options.GetReportList().GetById(103)); }
    CTableReportList TableList() const
    {
        CTableReportList list;
        list.Add(&BET());
        return list;
    }

    mutable CGasAdsReportOpt options{
        this, {[](CCoordSubset*) -> CReportTypeBase* { return new CBETReportType(nullptr, 0); }}};
};

// The 13 points of a BET isotherm with C = 120 and Qm = 60, each disturbed by a small
// relative error; cross-section 0.162 nm2.
inline Points S1()
{
    const double x[] = {0.02, 0.05, 0.08, 0.11, 0.14, 0.17, 0.20, 0.25, 0.30, 0.40, 0.60, 0.80, 0.95};
    const double e[] = {0.004, -0.003, 0.002, -0.001, 0.003, -0.004, 0.001, 0.002, -0.002, 0, 0, 0, 0};
    Points points;
    for (int i = 0; i < 13; ++i)
        points.emplace_back(x[i], 120.0 * 60.0 * x[i] / ((1.0 - x[i]) * (1.0 + 119.0 * x[i])) * (1.0 + e[i]));
    return points;
}

class BETRun : public ::testing::Test {
protected:
    // A new sample file (own BET options) with an isotherm of these adsorption points,
    // appended to the list.
    CSampleWithBET& AddIsotherm(const Points& adsorption, double crossSection = 0.162)
    {
        const std::string name = "s" + std::to_string(samples.size()) + ".SMP";
        samples.push_back(std::make_unique<CSampleWithBET>(manager, sample_base_test::SpecOf(folder / name)));
        CSampleWithBET& sample = *samples.back();
        tableLists.push_back(std::make_unique<CTableReportList>(sample.TableList()));
        auto gad = std::make_unique<GAD>(&sample, *tableLists.back());
        for (const auto& [relative, quantity] : adsorption)
            gad->Points.InsertRow(CPressureData(760.0 * relative, relative, quantity), gad->Points.GetCount());
        gad->AdsorptionCount = static_cast<std::uint16_t>(adsorption.size());
        gad->CrossSectionalArea = crossSection;
        list.Insert(list.GetCount(), std::move(gad));
        return sample;
    }
    // The report being generated: the sample's own BET report type.
    CBETReportType& Report() { return samples.front()->BET(); }
    GAD& Isotherm(int index) { return *list.GetAt(static_cast<std::uint16_t>(index)); }

    std::vector<CStr> Texts(std::initializer_list<unsigned int> ids)
    {
        std::vector<CStr> texts;
        for (unsigned int id : ids)
            texts.emplace_back(id);
        return texts;
    }
    void SetTable(const std::vector<double>& pressures)
    {
        CPressureTable& table = Report().GetReportTable();
        table.SetSize(0);
        for (double p : pressures)
            table.InsertRow(CPressureData(0.0, p), table.GetCount());
        Report().SetUseTable(1);
    }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    std::vector<std::unique_ptr<CSampleWithBET>> samples;
    std::vector<std::unique_ptr<CTableReportList>> tableLists;
    GADList list;
};

}  // namespace bet_test
