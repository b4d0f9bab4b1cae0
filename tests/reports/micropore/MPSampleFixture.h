/*
 * Builds samples in memory whose options carry an MP report and a summary report, and hands their
 * isotherms to a report run. AddIsotherm makes the sample, its table list and its isotherm, and
 * appends the isotherm to the shared list. Init then runs the MP report of the first sample over
 * that list, and Errors turns the messages of that report into plain strings. Report, Init and
 * Errors take the first sample, so at least one AddIsotherm must come before them. The fixture
 * switches global length units for the length of a test and puts them back afterwards.
 */
#pragma once
// Samples whose report options hold an MP report type, with adsorption isotherms of
// relative pressures and quantities ready for an MP run: the sample's own first, then
// overlays from samples of their own files.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/MPMethodReportType.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace mp_test {

using Points = std::vector<std::pair<double, double>>;

class CSampleWithMP : public sample_base_test::CTestSample {
public:
    CSampleWithMP(CFileManager& manager, const CFileSpec& spec) : CTestSample(manager, spec, 4) {}
    CReportOptionsBase* GetReportOptions() const override { return &options; }
    CMPMethodReportType& MP() const
    {
        // Relies on the initialiser of options below, which puts an MP report in the list.
        return *dynamic_cast<CMPMethodReportType*>(options.GetReportList().GetById(CMPMethodReportType::kReportNumber));
    }
    CTableReportList TableList() const
    {
        CTableReportList list;
        list.Add(&MP());
        return list;
    }

    // The summary report reads the MP results of the same sample.
    CSummaryReportType& Summary() const
    {
        return *dynamic_cast<CSummaryReportType*>(options.GetReportList().GetById(CSummaryReportType::kReportNumber));
    }

    // Mutable because the const GetReportOptions hands out a non-const pointer to it, and tests
    // change the reports through it.
    mutable CGasAdsReportOpt options{
        this,
        {[](CCoordSubset*) -> CReportTypeBase* { return new CMPMethodReportType(nullptr, 0); },
         [](CCoordSubset*) -> CReportTypeBase* { return new CSummaryReportType(static_cast<CCoordSubset*>(nullptr), 0); }}};
};

// The adsorption points of the worked example: on Harkins-Jura thickness its envelope
// runs from 2.6226 Å to 6.4620 Å in 21 intervals.
inline Points Example()
{
    const double x[] = {0.001, 0.005, 0.01, 0.02, 0.05, 0.08, 0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.5};
    const double y[] = {95, 120, 132, 143, 156, 162, 165, 170, 174, 177, 180, 186, 192};
    Points points;
    // The bound must match the length of both arrays above.
    for (int i = 0; i < 13; ++i)
        points.emplace_back(x[i], y[i]);
    return points;
}

class MPRun : public ::testing::Test {
protected:
    // Lengths in ångström (choice 1 of the length types) while the test runs.
    void SetUp() override
    {
        // The earlier choice is kept before it is replaced; units are global, so a later test
        // would otherwise inherit ångström.
        for (std::size_t i = 0; i < kLengthTypes.size(); ++i) {
            kept[i] = GetBaseUnits().GetActiveChoice(*kLengthTypes[i]);
            GetBaseUnits().SetActiveChoice(*kLengthTypes[i], 1);
        }
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < kLengthTypes.size(); ++i)
            GetBaseUnits().SetActiveChoice(*kLengthTypes[i], kept[i]);
    }
    CSampleWithMP& AddIsotherm(const Points& adsorption, double density = 0.0015468)
    {
        // The number of samples so far makes the file name unique: mp0.SMP, then mp1.SMP.
        const std::string name = "mp" + std::to_string(samples.size()) + ".SMP";
        samples.push_back(std::make_unique<CSampleWithMP>(manager, sample_base_test::SpecOf(folder / name)));
        CSampleWithMP& sample = *samples.back();
        sample.MP().SetDefaults();
        tableLists.push_back(std::make_unique<CTableReportList>(sample.TableList()));
        // The sample and the table list are held through unique_ptr, so their addresses stay the
        // same when the vectors grow.
        auto gad = std::make_unique<GAD>(&sample, *tableLists.back());
        for (const auto& [relative, quantity] : adsorption)
            gad->Points.InsertRow(CPressureData(relative * 760.0, relative, quantity), gad->Points.GetCount());
        // The whole input counts as adsorption; there is no desorption branch.
        gad->AdsorptionCount = static_cast<std::uint16_t>(adsorption.size());
        gad->DensityFactor = density;
        list.Insert(list.GetCount(), std::move(gad));
        return sample;
    }
    CMPMethodReportType& Report() { return samples.front()->MP(); }
    bool Init() { return Report().DoInitReport(list, static_cast<unsigned int>(Report().GetDataItemCount(list))); }
    std::vector<std::string> Errors()
    {
        std::vector<std::string> errors;
        for (const CStr& error : Report().GetErrors())
            errors.push_back(error.ToUtf8());
        return errors;
    }

    inline static const std::array<const CUnitsType*, 4> kLengthTypes = {
        &SmallLength_T::Instance(), &SmallLength_Inv_T::Instance(), &DifferentialVolume_T::Instance(),
        &DifferentialArea_T::Instance()};
    std::array<std::uint16_t, 4> kept{};
    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    std::vector<std::unique_ptr<CSampleWithMP>> samples;
    std::vector<std::unique_ptr<CTableReportList>> tableLists;
    // Declared last so that it is destroyed first: its isotherms were built on the samples and
    // table lists above.
    GADList list;
};

}  // namespace mp_test
