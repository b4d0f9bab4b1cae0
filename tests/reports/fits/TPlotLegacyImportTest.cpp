// The t-plot options of the oldest sample formats, taken over through the report
// options' import of each legacy layout: which curve each selects, where its numbers
// lie, and the Halsey parameters each layout kept in its own way.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "calc/thickness/ThicknessFunction.h"
#include "reports/fits/TPlotReportType.h"
#include "reports/model/options/ReportList.h"
#include "reports/model/plot/PlotData.h"
#include "sample/reportopt/GasAdsReportOpt.h"

namespace VESTRA_TEST_FILE {

namespace {

using T = CThicknessFunction;

// Holds report options whose one report is the t-plot, put into a state that differs from what an
// import should give. A check therefore fails if a converter leaves a field untouched that it
// ought to set.
class TPlotLegacyImport : public testing::Test {
protected:
    TPlotLegacyImport()
        : options(static_cast<Hub*>(nullptr),
                  {[](CCoordSubset* owner) -> CReportTypeBase* { return new CTPlotReportType(owner, 0); }})
    {
        tplot = dynamic_cast<CTPlotReportType*>(options.GetReportList().GetById(105));
        tplot->SetDefaults();
        // What the converters set or keep, set otherwise beforehand.
        tplot->SetCurveType(T::KrukJaroniecSayari);
        // The value 42 is a marker. The import must leave it in the Kruk-Jaroniec-Sayari curve and
        // replace it in the Broekhoff-de Boer curve, which ExpectConverterDefaults checks.
        tplot->GetEquation(T::KrukJaroniecSayari)->a = 42.0;
        tplot->GetEquation(T::BroekhoffDeBoer)->a = 42.0;
        tplot->SetAreaSource(CTPlotReportType::EnteredArea);
        tplot->SetEnteredArea(300.0);
        tplot->SetShowTable(0);
        tplot->GetPlotData().SetFlag(kPlotXAutomatic, false);
        tplot->GetPlotData().SetFlag(kPlotYAutomatic, false);
        // Copied by value after SetDefaults and before any import, so that a selector matching no
        // curve can be shown to leave both curves alone.
        halseyBefore = *tplot->GetEquation(T::Halsey);
        harkinsBefore = *tplot->GetEquation(T::HarkinsJura);
    }

    // Copies the bytes because the offsets used are often not multiples of four, where a float
    // pointer would be invalid. The block must reach at least four bytes past the offset.
    static void PutFloat(std::vector<std::uint8_t>& block, std::size_t at, float value)
    {
        std::memcpy(&block[at], &value, 4);
    }

    // What every converter sets when it is made, and what it keeps.
    void ExpectConverterDefaults() const
    {
        EXPECT_EQ(tplot->GetAreaSource(), CTPlotReportType::BETArea);
        EXPECT_EQ(tplot->GetEnteredArea(), 1.0);
        // Tests that the marker is gone without fixing which default replaced it.
        EXPECT_NE(tplot->GetEquation(T::BroekhoffDeBoer)->a, 42.0);
        EXPECT_EQ(tplot->GetEquation(T::KrukJaroniecSayari)->a, 42.0);
    }

    // Exact comparison works because 1.5, 2.5 and 0.25 have exact float forms, so widening them to
    // double changes nothing.
    void ExpectParams(int type, double a, double b, double c) const
    {
        const Equation& curve = *tplot->GetEquation(type);
        EXPECT_EQ(curve.a, a);
        EXPECT_EQ(curve.b, b);
        EXPECT_EQ(curve.c, c);
    }

    CGasAdsReportOpt options;
    CTPlotReportType* tplot = nullptr;
    CThicknessFunction halseyBefore{T::Halsey};
    CThicknessFunction harkinsBefore{T::HarkinsJura};
};

struct SCurveCase {
    std::uint8_t selector;
    int curveType;        // -1: the type and every curve stay as they were
    double a, b, c;       // the selected curve's parameters
};

}  // namespace

TEST_F(TPlotLegacyImport, LayoutOneSelectsTheCurveAndNegatesTheHalseyExponent)
{
    // With 1.5 and 2.5 stored, Halsey gets a = -2.5 and b = 1.5, swapped and with the sign turned,
    // while the other two curves take the numbers in stored order. Selector 7 names no curve, so
    // the earlier type stays.
    const SCurveCase cases[] = {
        {0, T::HarkinsJura, 1.5, 2.5, 0.25},
        {1, T::Halsey, -2.5, 1.5, 0.25},
        {2, T::CarbonBlack, 1.5, 2.5, 0.25},
        {7, -1, 0, 0, 0},
    };
    for (const SCurveCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.selector));
        std::vector<std::uint8_t> record(19604, 0);
        record[8308] = c.selector;
        PutFloat(record, 8310, 1.5f);
        PutFloat(record, 8314, 2.5f);
        PutFloat(record, 8318, 0.25f);
        PutFloat(record, 8322, 3.0f);
        PutFloat(record, 8326, 7.0f);
        PutFloat(record, 8330, 0.5f);
        // The second byte of a little-endian 16-bit switch at 8470: a 1 here reads as 256. A
        // reader that looked at the low byte alone would see 0 and leave the graph off.
        record[8471] = 1;  // graph switch u16 256
        ASSERT_TRUE(options.SelectFromOldFormat1(record));
        ExpectConverterDefaults();
        if (c.curveType >= 0) {
            EXPECT_EQ(tplot->GetCurveType(), c.curveType);
            ExpectParams(c.curveType, c.a, c.b, c.c);
        } else {
            // The rest of the record is still taken over for an unknown selector, as the checks
            // after this branch run for it too.
            EXPECT_EQ(tplot->GetCurveType(), T::KrukJaroniecSayari);
            ExpectParams(T::Halsey, halseyBefore.a, halseyBefore.b, halseyBefore.c);
            ExpectParams(T::HarkinsJura, harkinsBefore.a, harkinsBefore.b, harkinsBefore.c);
        }
        EXPECT_EQ(tplot->GetShowTable(), 1);
        EXPECT_EQ(tplot->GetShowGraph(), 1);
        EXPECT_EQ(tplot->GetThicknessMin(), 3.0);
        EXPECT_EQ(tplot->GetThicknessMax(), 7.0);
        EXPECT_EQ(tplot->GetCorrectionFactor(), 0.5);
        EXPECT_TRUE(tplot->GetPlotData().IsXAutomatic());
        EXPECT_TRUE(tplot->GetPlotData().IsYAutomatic());
        // Make the next case start from the same options.
        tplot->SetDefaults();
        tplot->SetCurveType(T::KrukJaroniecSayari);
        tplot->GetEquation(T::KrukJaroniecSayari)->a = 42.0;
        tplot->GetEquation(T::BroekhoffDeBoer)->a = 42.0;
        tplot->SetAreaSource(CTPlotReportType::EnteredArea);
        tplot->SetEnteredArea(300.0);
    }
}

TEST_F(TPlotLegacyImport, LayoutOneWithoutTheGraphSwitchAndAFactorOfZero)
{
    std::vector<std::uint8_t> record(19604, 0);
    // An all-zero record is still accepted; a zero field does not make the import fail.
    ASSERT_TRUE(options.SelectFromOldFormat1(record));
    EXPECT_EQ(tplot->GetShowGraph(), 0);
    // A factor of 0 would divide the external area by 0: taken as 1.
    EXPECT_EQ(tplot->GetCorrectionFactor(), 1.0);
}

TEST_F(TPlotLegacyImport, LayoutTwoTakesTheParametersAsTheyStand)
{
    // The selector runs the other way round from layout one: 1 is Harkins-Jura here and 0 is
    // Halsey. The value 5 also gives Halsey, so an unknown selector does not keep the earlier
    // curve as it does there.
    for (const SCurveCase& c : {SCurveCase{1, T::HarkinsJura, 1.5, 2.5, 0.25}, SCurveCase{0, T::Halsey, 1.5, 2.5, 0.25},
                                SCurveCase{5, T::Halsey, 1.5, 2.5, 0.25}}) {
        SCOPED_TRACE(static_cast<int>(c.selector));
        std::vector<std::uint8_t> block(200, 0);
        block[110] = c.selector;
        PutFloat(block, 111, 1.5f);
        PutFloat(block, 115, 2.5f);
        PutFloat(block, 119, 0.25f);
        PutFloat(block, 123, 3.0f);
        PutFloat(block, 127, 7.0f);
        // A stored 2 must come back as 1, so the switch is read as zero or non-zero and not
        // copied.
        block[131] = 2;
        PutFloat(block, 132, 0.5f);
        block[136] = 0;
        ASSERT_TRUE(options.SelectFromOldFormat2(block, CStr(u"T")));
        ExpectConverterDefaults();
        EXPECT_EQ(tplot->GetCurveType(), c.curveType);
        ExpectParams(c.curveType, c.a, c.b, c.c);
        EXPECT_EQ(tplot->GetShowTable(), 1);
        EXPECT_EQ(tplot->GetShowGraph(), 0);
        EXPECT_EQ(tplot->GetThicknessMin(), 3.0);
        EXPECT_EQ(tplot->GetThicknessMax(), 7.0);
        EXPECT_EQ(tplot->GetCorrectionFactor(), 0.5);
    }
}

TEST_F(TPlotLegacyImport, LayoutThreeSwapsTheFirstTwoForHalseyOnly)
{
    // Halsey's first two numbers change places but keep their signs: stored 1.5 and 2.5 become a =
    // 2.5 and b = 1.5, where layout one would give -2.5 and 1.5.
    const SCurveCase cases[] = {
        {1, T::HarkinsJura, 1.5, 2.5, 0.25},
        {0, T::Halsey, 2.5, 1.5, 0.25},
    };
    for (const SCurveCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.selector));
        std::vector<std::uint8_t> block(200, 0);
        block[88] = c.selector;
        PutFloat(block, 89, 1.5f);
        PutFloat(block, 93, 2.5f);
        PutFloat(block, 97, 0.25f);
        block[102] = 0;
        PutFloat(block, 103, 0.5f);
        PutFloat(block, 107, 3.0f);
        PutFloat(block, 111, 7.0f);
        block[115] = 1;
        // x 0 to 0 stays automatic; y fixed at 0 to 500.
        PutFloat(block, 124, 0.0f);
        PutFloat(block, 128, 500.0f);
        // The import takes this string as an extra argument that the other two layouts lack; the
        // test does not look at what it holds afterwards.
        CStr messages;
        ASSERT_TRUE(options.SelectFromOldFormat3(block, CStr(u"T"), messages));
        ExpectConverterDefaults();
        EXPECT_EQ(tplot->GetCurveType(), c.curveType);
        ExpectParams(c.curveType, c.a, c.b, c.c);
        EXPECT_EQ(tplot->GetShowTable(), 0);
        EXPECT_EQ(tplot->GetShowGraph(), 1);
        EXPECT_EQ(tplot->GetThicknessMin(), 3.0);
        EXPECT_EQ(tplot->GetThicknessMax(), 7.0);
        EXPECT_EQ(tplot->GetCorrectionFactor(), 0.5);
        EXPECT_TRUE(tplot->GetPlotData().IsXAutomatic());
        // Each axis is decided by itself: equal limits leave x automatic, while 0 to 500 fixes y
        // in the same import.
        EXPECT_FALSE(tplot->GetPlotData().IsYAutomatic());
        EXPECT_EQ(tplot->GetPlotData().GetMaximum().Y(), 500.0);
    }
}

}  // namespace VESTRA_TEST_FILE
