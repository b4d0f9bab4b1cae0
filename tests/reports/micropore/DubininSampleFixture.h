/*
 * Builds samples with a Dubinin report type in their options and gives each a computed isotherm,
 * so that a test can run the report without measured data. A test calls AddIsotherm once or more
 * and then Run, which starts the report of the first sample on the shared list; later samples act
 * as overlays. AddIsotherm has to come first, because Report takes the front of the sample vector
 * without a check. Samples and table lists are held by pointer, so references to them stay valid
 * as the vectors grow.
 */
#pragma once
// Samples whose report options hold a Dubinin report type, with their isotherms ready
// for a Dubinin run: the sample first, then overlays from samples of their own files.
// Nitrogen at 77.35 K; pressures are absolute (mmHg), the relative pressure p/760.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/DubininReportType.h"
#include "reports/model/items/ReportModel.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace dubinin_test {

class CSampleWithDubinin : public sample_base_test::CTestSample {
public:
    CSampleWithDubinin(CFileManager& manager, const CFileSpec& spec)
        : CTestSample(manager, spec, 4),
          options(this, std::vector<ReportTypeMaker>{[](CCoordSubset*) -> CReportTypeBase* {
              return new CDubininReportType(nullptr, 0);
          }})
    {
        Dubinin().SetDefaults();
    }
    CReportOptionsBase* GetReportOptions() const override { return &options; }
    CDubininReportType& Dubinin() const
    {
        return *dynamic_cast<CDubininReportType*>(options.GetReportList().GetById(109));
    }
    CTableReportList TableList() const
    {
        CTableReportList list;
        list.Add(&Dubinin());
        return list;
    }

    // Mutable because the const accessors above hand out modifiable options.
    mutable CGasAdsReportOpt options;
};

// log10 W = log10 140 - (2.303 0.00831441 T log10(1/x) / (18 beta))^2.5 / 2.303, beta 0.33.
inline double AstakhovQuantity(double x)
{
    // At x = 0.1 this is about 0.249, which gives a quantity of about 135.7; at x = 1 it is 0 and
    // the quantity is 140. Above 1 it turns negative and the power yields NaN.
    const double a = 2.303 * 0.00831441 * 77.35 * std::log10(1.0 / x) / (18.0 * 0.33);
    return std::pow(10.0, std::log10(140.0) - std::pow(a, 2.5) / 2.303);
}

inline const std::vector<double>& Pressures()
{
    static const std::vector<double> pressures = {1e-6, 1e-5, 5e-5, 1e-4, 5e-4, 1e-3,
                                                  5e-3, 0.01, 0.03, 0.05, 0.1,  0.2};
    return pressures;
}

class DubininRun : public ::testing::Test {
protected:
    // A new sample file with an isotherm at the relative pressures.
    CSampleWithDubinin& AddIsotherm(const std::vector<double>& pressures = Pressures(),
                                    const std::function<double(double)>& quantity = AstakhovQuantity)
    {
        const std::string name = "d" + std::to_string(samples.size()) + ".SMP";
        samples.push_back(std::make_unique<CSampleWithDubinin>(manager, sample_base_test::SpecOf(folder / name)));
        CSampleWithDubinin& sample = *samples.back();
        tableLists.push_back(std::make_unique<CTableReportList>(sample.TableList()));
        auto gad = std::make_unique<GAD>(&sample, *tableLists.back());
        for (double x : pressures)
            gad->Points.InsertRow(CPressureData(x * 760.0, x, quantity(x)), gad->Points.GetCount());
        gad->AdsorptionCount = static_cast<std::uint16_t>(pressures.size());
        gad->DesorptionCount = 0;
        gad->PressureRange.Set(0.0, 1.0, 1);
        gad->AdsorptiveName = CStr(u"N2");
        gad->AnalysisTemperature = 77.35;
        gad->DensityFactor = 0.0015468;
        gad->CrossSectionalArea = 0.162;
        list.Insert(list.GetCount(), std::move(gad));
        return sample;
    }
    CDubininReportType& Report() { return samples.front()->Dubinin(); }
    // A count of 0 stands for all items in the list.
    bool Run(unsigned int count = 0)
    {
        return Report().DoInitReport(list, count != 0 ? count : static_cast<unsigned int>(list.GetCount()));
    }

    // Members are destroyed in reverse order: the list goes before the table lists and samples its
    // items were built from, and the folder goes last.
    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    std::vector<std::unique_ptr<CSampleWithDubinin>> samples;
    std::vector<std::unique_ptr<CTableReportList>> tableLists;
    GADList list;
    CReportModel model;
};

}  // namespace dubinin_test
