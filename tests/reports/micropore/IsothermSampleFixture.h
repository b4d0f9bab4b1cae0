/*
 * Turns plain lists of pressure and quantity into the GADList that a report type takes, each entry
 * backed by a sample on a file in a temporary folder. AddIsotherm creates the sample, lists its
 * report type for the table, fills a GAD and appends it; Run then starts the first sample's report
 * type over the list. The first sample added must therefore have an isotherm report type. Each GAD
 * is built on its sample and table list, which the fixture keeps on the heap so that their
 * addresses hold while the vectors grow.
 */
#pragma once
// Samples whose report options hold an isotherm report type (or none), with their
// isotherms ready for an isotherm run: the sample's own first, then overlays from
// samples of their own files. Pressures are absolute (mmHg), the relative pressure p/760.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/fits/BETReportType.h"
#include "reports/micropore/IsothermReportType.h"
#include "reports/model/items/ReportModel.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace isotherm_test {

using Points = std::vector<std::pair<double, double>>;

class CSampleWithIsotherm : public sample_base_test::CTestSample {
public:
    CSampleWithIsotherm(CFileManager& manager, const CFileSpec& spec, bool withIsotherm, bool withBET = false)
        : CTestSample(manager, spec, 4), options(this, Makers(withIsotherm, withBET))
    {
        if (withIsotherm)
            Isotherm().SetDefaults();
        if (withBET)
            dynamic_cast<CBETReportType*>(options.GetReportList().GetById(103))->SetDefaults();
    }
    static std::vector<ReportTypeMaker> Makers(bool withIsotherm, bool withBET)
    {
        std::vector<ReportTypeMaker> makers;
        if (withIsotherm)
            makers.push_back([](CCoordSubset*) -> CReportTypeBase* { return new CIsothermReportType(nullptr, 0); });
        if (withBET)
            makers.push_back([](CCoordSubset*) -> CReportTypeBase* { return new CBETReportType(nullptr, 0); });
        return makers;
    }
    CReportOptionsBase* GetReportOptions() const override { return &options; }
    // The looked-up type is dereferenced unchecked, so this may be called only on a sample made
    // with an isotherm.
    CIsothermReportType& Isotherm() const
    {
        return *dynamic_cast<CIsothermReportType*>(options.GetReportList().GetById(102));
    }
    CTableReportList TableList() const
    {
        CTableReportList list;
        // Without the isotherm type the list stays empty; the lookup has to come first because
        // Isotherm() would dereference null.
        if (options.GetReportList().GetById(102) != nullptr)
            list.Add(&Isotherm());
        return list;
    }

    // Mutable because GetReportOptions is const yet returns a pointer through which the options
    // can be changed.
    mutable CGasAdsReportOpt options;
};

class IsothermRun : public ::testing::Test {
protected:
    // A new sample file with an isotherm of these points, the first `adsorption` of them
    // (all by default) on the adsorption branch.
    CSampleWithIsotherm& AddIsotherm(const Points& points, int adsorption = -1, bool withIsotherm = true,
                                     bool withBET = false)
    {
        // The current count keeps the names apart: s0.SMP, s1.SMP and so on.
        const std::string name = "s" + std::to_string(samples.size()) + ".SMP";
        samples.push_back(std::make_unique<CSampleWithIsotherm>(manager, sample_base_test::SpecOf(folder / name),
                                                                withIsotherm, withBET));
        CSampleWithIsotherm& sample = *samples.back();
        tableLists.push_back(std::make_unique<CTableReportList>(sample.TableList()));
        auto gad = std::make_unique<GAD>(&sample, *tableLists.back());
        for (const auto& [pressure, quantity] : points)
            gad->Points.InsertRow(CPressureData(pressure, pressure / 760.0, quantity), gad->Points.GetCount());
        // A negative number means all points. With the six of TwoBranches and 4 given, 4 go to
        // adsorption and 2 to desorption. The number must not exceed the points, or the unsigned
        // remainder would wrap.
        gad->AdsorptionCount = static_cast<std::uint16_t>(adsorption < 0 ? points.size() : adsorption);
        gad->DesorptionCount = static_cast<std::uint16_t>(points.size() - gad->AdsorptionCount);
        gad->PressureRange.Set(0.0, 1.0, 1);
        gad->CrossSectionalArea = 0.162;  // nitrogen, nm2
        list.Insert(list.GetCount(), std::move(gad));
        return sample;
    }
    CIsothermReportType& Report() { return samples.front()->Isotherm(); }
    bool Run(unsigned int count = 0)
    {
        // A count of 0 stands for the whole list.
        return Report().DoInitReport(list, count != 0 ? count : static_cast<unsigned int>(list.GetCount()));
    }

    // Members are destroyed in reverse order, so the list and its GADs go before the table lists
    // and samples they were built on, and the folder goes last.
    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    std::vector<std::unique_ptr<CSampleWithIsotherm>> samples;
    std::vector<std::unique_ptr<CTableReportList>> tableLists;
    GADList list;
    CReportModel model;
};

// Adsorption 100 to 400 mmHg, desorption back to 150.
inline Points TwoBranches() { return {{100, 10}, {200, 20}, {300, 30}, {400, 40}, {250, 26}, {150, 16}}; }

}  // namespace isotherm_test
