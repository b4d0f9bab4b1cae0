// The BJH and Dollimore-Heal run over a sample whose desorption branch is the
// engine's 28-point nitrogen set: totals, the tabular columns in Å, fixed pore
// sizes, the messages by status, page mapping and titles, the conditions and the
// exported distribution, against values worked out for the set.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitsTypeList.h"
#include "core/units/UnitTypes.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/results/ReportResults.h"
#include "reports/poresize/BJHReportTypes.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {

void ExpectRel(double actual, double expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << "expected " << expected;
}

const std::vector<double> kQuantities = {
    359.441445, 348.267449, 344.281224, 341.985969, 340.420251, 339.251961, 338.330025, 337.573999, 336.936165,
    336.382416, 335.842901, 334.908869, 332.600581, 326.254103, 316.209280, 293.176421, 268.364572, 239.829316,
    180.256960, 152.685029, 141.087969, 134.630532, 129.230163, 124.119305, 119.150919, 114.217312, 109.189812,
    103.876413};

std::vector<double> Pressures()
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

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    std::vector<std::unique_ptr<CSampleWithBJH>> samples;
    std::vector<std::unique_ptr<CTableReportList>> tableLists;
    GADList list;
};

}  // namespace

TEST_F(BJHRun, TotalsAndColumnsAtTheDefaults)
{
    AddIsotherm(false);
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    const CBJHCalc& calc = Report().GetCalculation(0);
    EXPECT_EQ(calc.GetStatus(), 0);
    EXPECT_EQ(calc.GetGroupsInRange(), 20u);
    ExpectRel(Report().GetTotalPoreVolume().GetValue(), 0.5197183262372714);
    ExpectRel(Report().GetTotalPoreArea().GetValue(), 330.12531283719005);
    ExpectRel(Report().GetAveragePoreDiameter().GetValue(), 62.97224793466039);

    const std::vector<double> average = Column(BJHAverageDiameter);
    ASSERT_EQ(average.size(), 20u);
    ExpectRel(average[0], 785.1809943962926);
    ExpectRel(Column(BJHIncrementalVolume)[0], 0.01887556207344453);
    ExpectRel(Column(BJHIncrementalArea)[0], 0.9615903700245579);
    ExpectRel(Column(BJHCumulativeVolumeColumn)[19], 0.5197183262372714);
    ExpectRel(Column(BJHDifferentialVolumeColumn)[0], 1.4810531272389261e-05);
    ExpectRel(Column(BJHLogDifferentialVolumeColumn)[0], 0.04040175755088444);

    ASSERT_TRUE(Report().CheckColumns());
    EXPECT_EQ(Report().GetColumnValues(0).size(), 21u);
    ExpectRel(Report().GetColumnValues(0)[1], 659.5878883028893);

    Report().SetCumulativeFromSmall(CumulativeFromSmallest);
    ExpectRel(Column(BJHCumulativeVolumeColumn)[0], 0.5197183262372714);
    ExpectRel(Column(BJHCumulativeVolumeColumn)[19], 0.014020494145591195);
}

TEST_F(BJHRun, NanometresAndRadius)
{
    AddIsotherm(false);
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    GetBaseUnits().SetActiveChoice(BJHPoreDim_T::Instance(), 30);
    ChooseLength(0.1);
    ExpectRel(Column(BJHAverageDiameter)[0], 39.25904971981463);
    ExpectRel(Column(BJHDifferentialVolumeColumn)[0], 2.9621062544778522e-04);
}

TEST_F(BJHRun, FixedPoreSizes)
{
    AddIsotherm(false);
    CFixedPoreTable& fixed = Report().GetFixedPoreTable();
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    Report().SetTabularIntervals(BJHFixedIntervals);
    // The default table: one interval from 10 to 5.
    EXPECT_EQ(Column(BJHDiameterRange), (std::vector<double>{10.0, 5.0}));
    EXPECT_EQ(Column(BJHAverageDiameter), (std::vector<double>{7.5}));

    fixed.SetSize(5);
    const double sizes[] = {300, 100, 50, 30, 20};
    for (std::uint16_t k = 0; k < 5; ++k)
        fixed.GetAt(k).value = sizes[k];
    EXPECT_EQ(Column(BJHAverageDiameter), (std::vector<double>{200, 75, 40, 25}));
    const std::vector<double> cumulative = Column(BJHCumulativeVolumeColumn);
    const double expected[] = {0.0410080669332506, 0.4666902801221668, 0.5197183262372714, 0.5197183262372714};
    const double increments[] = {0.0410080669332506, 0.4256822131889162, 0.05302804611510464, 0};
    const std::vector<double> incremental = Column(BJHIncrementalVolume);
    ASSERT_EQ(cumulative.size(), 4u);
    ASSERT_EQ(incremental.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        ExpectRel(cumulative[k], expected[k], 1e-9);
        EXPECT_NEAR(incremental[k], increments[k], 1e-12);
    }
    // The boundary pressures are interpolated over all n + 1 boundaries.
    EXPECT_EQ(Column(BJHRelativePressure).size(), 4u);
}

TEST_F(BJHRun, AdsorptionBranchAndCorrections)
{
    AddIsotherm(true);
    ASSERT_TRUE(Report(106).DoInitReport(list, 1));
    ExpectRel(Report(106).GetTotalPoreVolume().GetValue(), 0.5197183262372714);
    ExpectRel(Report(106).GetTotalPoreArea().GetValue(), 330.12531283719005);
    Report(106).SetCorrection(CBJHCalc::Standard);
    ASSERT_TRUE(Report(106).DoInitReport(list, 1));
    ExpectRel(Report(106).GetTotalPoreVolume().GetValue(), 0.5371322930842759);
    ExpectRel(Report(106).GetTotalPoreArea().GetValue(), 338.7013244508793);
}

TEST_F(BJHRun, PoreDiameterAt)
{
    AddIsotherm(false);
    ExpectRel(Report().PoreDiameterAt(0.95, CStr(u"N2")), 403.12228992498075);
    ExpectRel(Report().PoreDiameterAt(0.8, CStr(u"n2")), 106.09119600735362);
    EXPECT_EQ(Report().PoreDiameterAt(0.8, CStr(u"CO2")), 0.0);
    Report().SetThicknessEquation(CThicknessFunction::UserTable);
    EXPECT_EQ(Report().PoreDiameterAt(0.8, CStr(u"N2")), 0.0);
}

// A failing sample answers false after 5535 and the status's message.
TEST_F(BJHRun, SampleWithoutPropertyFactor)
{
    AddIsotherm(false, 1.0, "CO2");
    EXPECT_FALSE(Report().DoInitReport(list, 1));
    EXPECT_EQ(Report().GetCalculation(0).GetStatus(), CBJHCalc::BadPropertyFactor);
    EXPECT_EQ(Report().GetErrors(),
              (std::vector<CStr>{CStr(5422), CStr(LoadFormat(5535) % CStr(5240).ToWide()), CStr(5539)}));
}

TEST_F(BJHRun, SampleWithoutThicknessCurve)
{
    AddIsotherm(false);
    Report().SetThicknessEquation(CThicknessFunction::UserTable);
    EXPECT_FALSE(Report().DoInitReport(list, 1));
    EXPECT_EQ(Report().GetCalculation(0).GetStatus(), CBJHCalc::NoThicknessFunction);
    const CStr message(boost::wformat(L"%s: %s %s") % CStr(3109).ToWide() % CStr(5240).ToWide() %
                       CStr(5242).ToWide());
    ASSERT_EQ(Report().GetErrors().size(), 3u);
    EXPECT_EQ(Report().GetErrors()[2], message);
}

TEST_F(BJHRun, FailedOverlayPagesAndTitles)
{
    AddIsotherm(false);
    AddIsotherm(false, 0.1);  // every point below 0.1
    Report().SetReportSelection(0, 1);
    Report().SetReportSelection(3, 1);
    ASSERT_TRUE(Report().DoInitReport(list, 2));
    EXPECT_EQ(Report().GetCalculation(1).GetStatus(), CBJHCalc::TooFewPoints);
    EXPECT_TRUE(Report().IsDataItemFailed(1));
    const std::vector<CStr>& errors = Report().GetErrors();
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_EQ(errors[0], CStr(5422));
    EXPECT_EQ(errors[1], CStr(5420));
    EXPECT_EQ(errors[2], CStr(5417));
    EXPECT_EQ(errors[4], CStr(LoadFormat(5536) % CStr(5240).ToWide()));
    EXPECT_EQ(errors[5], CStr(LoadFormat(5533) % CStr(5240).ToWide() % CStr(5242).ToWide()));
    // A second run adds no heading again.
    ASSERT_TRUE(Report().DoInitReport(list, 2));
    EXPECT_EQ(Report().GetErrors().size(), 8u);

    EXPECT_EQ(Report().GetPageCount(), 3);
    EXPECT_EQ(Report().PageToSlot(0), CBJHBaseReportType::kErrorSlot);
    EXPECT_EQ(Report().PageToSlot(1), 0);
    EXPECT_EQ(Report().PageToSlot(2), 3);
    EXPECT_EQ(Report().GetPageTitle(0),
              CStr(boost::wformat(L"%s %s Error Report") % CStr(5240).ToWide() % CStr(5242).ToWide()));

    // Two graphs of kind 3: kind 2's title, then numbered.
    Report().SetReportSelection(0, 0);
    Report().SetReportSelection(1, 1);
    Report().GetPlot(0).graphKind = BJHDifferentialVolume;
    Report().GetPlot(2).graphKind = BJHDifferentialVolume;
    EXPECT_EQ(Report().GetPageTitle(1), Report().PageKindTitle(2));
    EXPECT_EQ(Report().GetPageTitle(2), CStr(boost::wformat(L"%s %u") % Report().PageKindTitle(2).ToWide() % 2u));
}

TEST_F(BJHRun, Conditions)
{
    AddIsotherm(false);
    AddIsotherm(true);
    GADList& both = list;
    EXPECT_FALSE(Report(107).ValidationFailed(both));
    GADList adsorption;
    (void)adsorption;
    Report(107).SetPoreRange(16.9, 3000);
    EXPECT_TRUE(Report(107).ValidationFailed(both));
    Report(107).SetPoreRange(17, 3000);
    Report(121).SetThicknessEquation(CThicknessFunction::CarbonBlack);
    EXPECT_TRUE(Report(121).ValidationFailed(both));
}

TEST_F(BJHRun, ExportedDistribution)
{
    AddIsotherm(false);
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    SReportResults results{CStr()};
    Report().ExportResults(results, 0);
    EXPECT_EQ(results.name, CStr(u"incremental distribution"));
    ASSERT_EQ(results.xValues.size(), 20u);
    ExpectRel(results.xValues[0], 659.5878883028893);
    ExpectRel(results.yValues[0], 0.01887556207344453);
    SReportResults untouched{CStr(u"x")};
    Report().ExportResults(untouched, 26);
    EXPECT_EQ(untouched.name, CStr(u"x"));
    EXPECT_TRUE(untouched.xValues.empty());
}
