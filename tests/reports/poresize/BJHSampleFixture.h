#pragma once
// Sample S for the BJH and Dollimore-Heal tests: the engine's 28-point nitrogen set as
// one branch of a sample whose report options hold the four BJH and DH types, in a
// list of data items that overlays can join; the pore dimension shown as a diameter
// and lengths in Å unless a test chooses otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/units/BaseUnits.h"
#include "core/units/UnitsTypeList.h"
#include "core/units/UnitTypes.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/options/ImportedPoreDataSetList.h"
#include "reports/poresize/BJHReportTypes.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace bjh_test {


inline void ExpectRel(double actual, double expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << "expected " << expected;
}

// The curves of a graph in order, and the numbers of one curve column.
inline std::vector<CRSGraphCurveData*> Curves(const CReportGraphData& graph)
{
    std::vector<CRSGraphCurveData*> curves;
    for (const auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    return curves;
}

inline std::vector<double> Numbers(const CRSGraphCurveData* curve, std::size_t slot)
{
    return curve->GetColumn(slot)->GetNumbers();
}

inline const std::vector<double> kQuantities = {
    359.441445, 348.267449, 344.281224, 341.985969, 340.420251, 339.251961, 338.330025, 337.573999, 336.936165,
    336.382416, 335.842901, 334.908869, 332.600581, 326.254103, 316.209280, 293.176421, 268.364572, 239.829316,
    180.256960, 152.685029, 141.087969, 134.630532, 129.230163, 124.119305, 119.150919, 114.217312, 109.189812,
    103.876413};

inline std::vector<double> Pressures()
{
    std::vector<double> p;
    for (int i = 99; i >= 65; i -= 2)
        p.push_back(i / 100.0);
    for (int i = 60; i >= 15; i -= 5)
        p.push_back(i / 100.0);
    return p;
}

class CSampleWithBJH : public sample_base_test::CTestSample {
public:
    CSampleWithBJH(CFileManager& manager, const CFileSpec& spec) : CTestSample(manager, spec, 4) {}
    CReportOptionsBase* GetReportOptions() const override { return &options; }
    CBJHBaseReportType& Type(std::uint16_t number) const
    {
        return *dynamic_cast<CBJHBaseReportType*>(options.GetReportList().GetById(number));
    }
    CTableReportList TableList() const
    {
        CTableReportList list;
        for (std::uint16_t number : {106, 107, 120, 121})
            list.Add(&Type(number));
        return list;
    }
    mutable CGasAdsReportOpt options{
        this,
        {[](CCoordSubset*) -> CReportTypeBase* { return new CBJHAdReportType(nullptr, 0); },
         [](CCoordSubset*) -> CReportTypeBase* { return new CBJHDesReportType(nullptr, 0); },
         [](CCoordSubset*) -> CReportTypeBase* { return new CDHAdReportType(nullptr, 0); },
         [](CCoordSubset*) -> CReportTypeBase* { return new CDHDesReportType(nullptr, 0); }}};
};

class BJHRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        length = GetBaseUnits().GetActiveChoice(SmallLength_T::Instance());
        dimension = GetBaseUnits().GetActiveChoice(BJHPoreDim_T::Instance());
        GetBaseUnits().SetActiveChoice(BJHPoreDim_T::Instance(), 31);
        ChooseLength(1.0);
    }
    void TearDown() override
    {
        GetBaseUnits().SetActiveChoice(SmallLength_T::Instance(), length);
        GetBaseUnits().SetActiveChoice(BJHPoreDim_T::Instance(), dimension);
    }
    // The small-length choice that shows 1 Å as `scale` (Å 1, nm 0.1).
    static void ChooseLength(double scale)
    {
        for (std::uint16_t choice = 0; choice < 200; ++choice) {
            GetBaseUnits().SetActiveChoice(SmallLength_T::Instance(), choice);
            if (
                std::fabs(GetBaseUnits().ToDisplay(1.0, CUnitsTypeList(SmallLength_T::Instance())) - scale) < 1e-12)
                return;
        }
        ADD_FAILURE() << "no length choice for " << scale;
    }
    std::uint16_t length = 0;
    std::uint16_t dimension = 0;
    // The set as one branch: desorption in falling order, adsorption in rising order.
    CSampleWithBJH& AddIsotherm(bool adsorption, double scale = 1.0, const char* adsorptive = "N2")
    {
        const std::string name = "b" + std::to_string(samples.size()) + ".SMP";
        samples.push_back(std::make_unique<CSampleWithBJH>(manager, sample_base_test::SpecOf(folder / name)));
        CSampleWithBJH& sample = *samples.back();
        tableLists.push_back(std::make_unique<CTableReportList>(sample.TableList()));
        auto gad = std::make_unique<GAD>(&sample, *tableLists.back());
        std::vector<double> p = Pressures();
        std::vector<double> q = kQuantities;
        if (adsorption) {
            std::reverse(p.begin(), p.end());
            std::reverse(q.begin(), q.end());
        }
        for (std::size_t i = 0; i < p.size(); ++i)
            gad->Points.InsertRow(CPressureData(760.0 * p[i] * scale, p[i] * scale, q[i]), gad->Points.GetCount());
        gad->AdsorptionCount = adsorption ? 28 : 0;
        gad->DesorptionCount = adsorption ? 0 : 28;
        gad->DensityFactor = 0.0015468;
        gad->AdsorptiveName = CStr::FromUtf8(adsorptive);
        list.Insert(list.GetCount(), std::move(gad));
        return sample;
    }
    CBJHBaseReportType& Report(std::uint16_t number = 107) { return samples.front()->Type(number); }
    std::vector<double> Column(int value, std::uint16_t number = 107)
    {
        CNumVector<double> out;
        EXPECT_TRUE(Report(number).ComputeColumn(out, value, 0));
        return std::vector<double>(out.GetData(), out.GetData() + out.GetCount());
    }

    // Runs the report as the generator does and writes each of its pages into a page
    // of its own of `model`.
    std::vector<CReportTypeData*> Generate(std::uint16_t number = 107)
    {
        CBJHBaseReportType& report = Report(number);
        EXPECT_TRUE(report.DoInitReport(list, static_cast<unsigned int>(report.GetDataItemCount(list))));
        std::vector<CReportTypeData*> pages;
        for (int p = 0; p < report.GetPageCount(); ++p) {
            pages.push_back(model.AddReportType(report.GetPageTitle(p)));
            report.WritePage(p, model, pages.back(), list, nullptr);
        }
        return pages;
    }
    // An imported distribution of the sample: sizes 100, 50 and 20 Å with the volume
    // increments 0.1 and 0.09 between them.
    void ImportDistribution(const char* name)
    {
        CImportedPoreDataSet set;
        set.name = CStr::FromUtf8(name);
        set.sizes = {100.0, 50.0, 20.0};
        set.increments = {0.1, 0.09};
        samples.front()->options.GetImportedPoreDataSets().Append(set);
    }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    std::vector<std::unique_ptr<CSampleWithBJH>> samples;
    std::vector<std::unique_ptr<CTableReportList>> tableLists;
    GADList list;
    CReportModel model;
};

}  // namespace bjh_test
