// What a recalculation answers and leaves: its statuses, a Po that cannot divide,
// smoothing that is done or fails, and the shares of the spectrometer's gases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/massspec/MassSpecTable.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/isotherm/collected/ReportSectionSupport.h"
#include "tests/isotherm/numeric/NumericTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using collected_test::S4850Section;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Points at the minutes 0, 1, 2, 3 (pressures 76, 152, 228, 304 mmHg).
void SetTimedPoints(S4850Section& s)
{
    for (std::uint16_t i = 0; i < 4; ++i)
        s.data.GetPressTable().SetPoint(i, 76.0 * (i + 1), 10.0 * (i + 1), i, 1);
}

TEST(ReductionStatus, PoThatCannotDivideStopsTheRelativePressures)
{
    struct SCase {
        const char* name;
        std::vector<double> readings;  // Po measured at minutes 0, 1, 2 (entered Po when one)
        int relativeCount;             // points divided before the stop
    };
    const std::vector<SCase> cases = {
        {"Po 0 at the third point", {760, 760, 0}, 2},
        {"entered Po infinite", {kInf}, 0},
        {"entered Po NaN", {kNaN}, 0},
        {"Po below 0 at the second point", {760, -5, 760}, 1},
    };
    for (const SCase& c : cases) {
        S4850Section s;
        CGasCollPoAndT& po = s.data.GetPoAndT();
        if (c.readings.size() == 1) {
            po.enteredPo.SetRawValue(c.readings[0]);
        } else {
            po.PoType = 5;  // measured for each point
            for (std::uint16_t i = 0; i < c.readings.size(); ++i)
                po.SetMeasureEachPoint(i, c.readings[i], i);
        }
        SetTimedPoints(s);
        EXPECT_EQ(s.data.Recalculate(false), 3) << c.name;
        for (std::uint16_t row = 0; row < 4; ++row) {
            const double expected = row < c.relativeCount ? 0.1 * (row + 1) : 0.0;
            EXPECT_NEAR(s.Column(row, 1), expected, 1e-15) << c.name << " row " << row;
        }
        EXPECT_FALSE(s.data.GetPressTable().GetPoints().IsRelativeCalculated()) << c.name;
    }
}

TEST(ReductionStatus, EmptyTableAndMissingPoModel)
{
    CGasAdsReportOpt options(static_cast<CCoordSubset*>(nullptr), {});
    for (const bool smoothing : {false, true}) {
        S4850Section s;
        options.SetSmoothIsotherm(smoothing);
        s.data.SetReportOptions(&options);
        EXPECT_EQ(s.data.Recalculate(false), smoothing ? 2 : 0);

        // A Po option this program does not know builds no model: nothing derived changes.
        SetTimedPoints(s);
        for (std::uint16_t row = 0; row < 4; ++row) {
            *s.data.GetPressTable().GetPoints().GetRow(row).GetColumn(1) = 0.5;
            *s.data.GetPressTable().GetPoints().GetRow(row).GetColumn(4) = 7.0;
        }
        s.data.GetPoAndT().PoType = 9;
        EXPECT_EQ(s.data.Recalculate(false), smoothing ? 2 : 0);
        for (std::uint16_t row = 0; row < 4; ++row) {
            EXPECT_EQ(s.Column(row, 1), 0.5);
            EXPECT_EQ(s.Column(row, 4), 7.0);
        }
    }
}

TEST(ReductionStatus, FailedSmoothingLeavesTheCorrectedPressures)
{
    // Five region points (too few to smooth) starting at 0 mmHg, which the smoother
    // shifts before it gives up.
    const std::vector<double> pressures = {0, 2, 3, 4, 5, 6, 200, 300};
    S4850Section s;
    CGasAdsReportOpt options(static_cast<CCoordSubset*>(nullptr), {});
    options.SetSmoothIsotherm(true);
    s.data.SetReportOptions(&options);
    s.SetPoints(pressures, {1, 2, 3, 4, 5, 80, 100, 120}, 8);
    EXPECT_EQ(s.data.Recalculate(false), 2);
    for (std::uint16_t row = 0; row < pressures.size(); ++row)
        EXPECT_EQ(s.Column(row, 3), pressures[row]) << row;
}

TEST(ReductionStatus, SmoothingMovesOnlyTheLowPressuresOfColumnThree)
{
    std::vector<double> pressures, dosed;
    for (int k = 1; k <= 40; ++k) {
        pressures.push_back(70.0 * k / 40);
        dosed.push_back(50 * pressures.back() / (5 + pressures.back()) + 45 * pressures.back() / 760);
    }
    for (double p : {300.0, 500.0, 700.0}) {
        pressures.push_back(p);
        dosed.push_back(50 * p / (5 + p) + 45 * p / 760);
    }
    S4850Section plain, smoothed;
    CGasAdsReportOpt options(static_cast<CCoordSubset*>(nullptr), {});
    options.SetSmoothIsotherm(true);
    smoothed.data.SetReportOptions(&options);
    for (S4850Section* s : {&plain, &smoothed})
        s->SetPoints(pressures, dosed, static_cast<std::uint16_t>(pressures.size()));
    EXPECT_EQ(plain.data.Recalculate(false), 0);
    EXPECT_EQ(smoothed.data.Recalculate(false), 0);
    int moved = 0;
    for (std::uint16_t row = 0; row < pressures.size(); ++row) {
        EXPECT_EQ(smoothed.Column(row, 1), plain.Column(row, 1)) << row;
        EXPECT_EQ(smoothed.Column(row, 4), plain.Column(row, 4)) << row;
        moved += smoothed.Column(row, 3) != pressures[row];
        if (pressures[row] > 76) {
            EXPECT_EQ(smoothed.Column(row, 3), pressures[row]) << row;
        }
    }
    EXPECT_GT(moved, 0);
}

std::string Written(const CGasAdsCollectedData& data)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(data.Write(out));
    return out.str();
}

// A section read from its stored form recomputes the isotherm it was written with,
// and recomputing changes none of its stored bytes.
TEST(ReductionStatus, RecalculatingAReadSectionChangesNoStoredByte)
{
    S4850Section original;
    original.SetPoints({50, 150, 600}, {12, 30, 110}, 3);
    original.data.Recalculate(false);

    S4850Section copy;
    std::istringstream in(Written(original.data), std::ios::binary);
    ASSERT_TRUE(copy.data.Read(in));
    const std::string asRead = Written(copy.data);
    EXPECT_EQ(copy.data.Recalculate(false), 0);
    for (std::uint16_t row = 0; row < 3; ++row) {
        for (std::uint16_t column = 0; column <= 4; ++column)
            EXPECT_EQ(copy.Column(row, column), original.Column(row, column)) << row << " " << column;
    }
    EXPECT_EQ(Written(copy.data), asRead);
}

class CCountingListener : public ICollectedDataListener {
public:
    int OnCollectedDataChanged(CGasAdsCollectedData&) override { return ++calls; }
    int calls = 0;
};

TEST(ReductionStatus, SetPointStoresNotifiesAndReducesOnDemand)
{
    S4850Section s;
    CCountingListener listener;
    s.data.AddListener(&listener);
    s.data.SetPoint(0, 50, 12, 0, true);
    s.data.SetPoint(1, 150, 30, 3, true);
    EXPECT_EQ(listener.calls, 2);
    EXPECT_EQ(s.data.GetAdsorptionPointCount(), 2);
    EXPECT_EQ(s.Column(1, 0), 150.0);
    EXPECT_EQ(s.Column(1, 3), 150.0);
    EXPECT_EQ(s.Column(1, 2), 30.0);
    EXPECT_EQ(s.data.GetPressTable().GetPoints().GetRow(1).GetElapsedTime(), 3);

    CNumVector<double> corrected, relative, adsorbed;
    ASSERT_EQ(s.data.GetReducedVectors(corrected, relative, adsorbed, false), 2);
    EXPECT_EQ(corrected[1], 150.0);
    EXPECT_NEAR(relative[1], 0.19736842105263158, 1e-16);
    EXPECT_NEAR(adsorbed[1], 42.20901356041361, 1e-12 * 42.2);
    s.data.RemoveListener(&listener);
}

// A quasi-equilibrium run whose table holds no reference pair is reduced through its
// free-space model, the entered one, by the path an entered free space takes: 30 cm3 STP
// dosed at 150 mmHg give the 42.209 cm3 STP/g worked out above, not the stored 7.
TEST(ReductionStatus, QuasiEquilibriumWithoutPairsReducesWithTheEnteredFreeSpace)
{
    S4850Section s;
    s.data.GetFreeSpaceBlock().FreeSpaceType = EnumFreeSpaceType::QuasiEquilibrium;
    s.SetPoints({150}, {30}, 1);
    *s.data.GetPressTable().GetPoints().GetRow(0).GetColumn(4) = 7.0;
    EXPECT_EQ(s.data.Recalculate(false), 0);
    EXPECT_NEAR(s.Column(0, 4), 42.20901356041361, 1e-12 * 42.2);
    EXPECT_NEAR(s.Column(0, 1), 150.0 / 760, 1e-16);
}

SMassSpecTableEntry Gas(const char16_t* name, std::initializer_list<double> masses,
                        std::initializer_list<double> intensities)
{
    SMassSpecTableEntry entry;
    entry.name = CStr(name);
    entry.masses = numeric_test::VectorOf(masses);
    entry.intensities = numeric_test::VectorOf(intensities);
    return entry;
}

// The three gases below, also in the program's gas library (which the points'
// own list follows).
const std::vector<SMassSpecTableEntry>& TestGases()
{
    static const std::vector<SMassSpecTableEntry> gases = [] {
        std::vector<SMassSpecTableEntry> list = {Gas(u"N2 test", {28}, {100}), Gas(u"O2 test", {32, 16}, {75, 25}),
                                                 Gas(u"CO2 test", {44, 28}, {50, 50})};
        for (const SMassSpecTableEntry& gas : list)
            CMassSpecTable::Instance().GetList().Add(gas);
        return list;
    }();
    return gases;
}

// Three gases over the channels 16, 28, 32, 44: N2 all at 28, O2 3:1 at 32 and 16,
// CO2 half at 44 and half at 28. Gas amounts 1, 2, 2 give the spectrum
// 16: 0.5, 28: 1 + 1, 32: 1.5, 44: 1, so shares of 20, 40 and 40 percent.
TEST(ReductionSpectra, SharesOfThreeGasesAndMismatchedSpectra)
{
    const std::vector<SMassSpecTableEntry>& gases = TestGases();
    for (const bool matched : {true, false}) {
        S4850Section s;
        CAdsorptiveDataSubset adsorptive(nullptr, CAdsorptiveDataSubset::kFileBlockId, CStr(u"N2"));
        for (const SMassSpecTableEntry& gas : gases)
            adsorptive.GetMassSpecList().Add(gas);
        s.data.SetAdsorptive(&adsorptive);
        s.SetPoints({100, 200}, {10, 20}, 2);
        for (std::uint16_t row = 0; row < 2; ++row)
            for (std::uint16_t column = 5; column <= 10; ++column)
                *s.data.GetPressTable().GetPoints().GetRow(row).GetColumn(column) = -1.0;
        s.data.GetChannels() = numeric_test::VectorOf({16, 28, 32, 44});
        s.data.GetSpectra() = matched ? numeric_test::MatrixOf({{0.5, 2, 1.5, 1}, {1, 4, 3, 2}})
                                      : numeric_test::MatrixOf({{0.5, 2, 1.5, 1}});
        s.data.Recalculate(false);
        for (std::uint16_t row = 0; row < 2; ++row) {
            const double expected[] = {20, 40, 40};
            for (std::uint16_t g = 0; g < 3; ++g)
                EXPECT_NEAR(s.Column(row, 5 + g), matched ? expected[g] : -1.0, 1e-9) << matched << row << g;
            EXPECT_EQ(s.Column(row, 8), -1.0);
            EXPECT_EQ(s.Column(row, 9), -1.0);
            EXPECT_NEAR(s.Column(row, 10), matched ? 0.0 : -1.0, 1e-12) << matched << row;
        }
    }
}

// Readings a damaged file may hold: the recalculation runs through every step with
// them (transpiration, smoothing, spectra) and keeps the readings themselves. A
// spectrum that is not all numbers is not fitted (the solver would never finish).
TEST(ReductionStatus, DamagedReadingsAreKept)
{
    const std::vector<double> pressures = {kNaN, -1, 0, kInf, 1e-300, 5, 6, 7, 8, 9, 10, 200, 1e308};
    const std::vector<double> dosed = {1, kNaN, -kInf, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    S4850Section s;
    CAdsorptiveDataSubset adsorptive(nullptr, CAdsorptiveDataSubset::kFileBlockId, CStr(u"N2"));
    for (const SMassSpecTableEntry& gas : TestGases())
        adsorptive.GetMassSpecList().Add(gas);
    s.data.SetAdsorptive(&adsorptive);
    CGasAdsReportOpt options(static_cast<CCoordSubset*>(nullptr), {});
    options.SetSmoothIsotherm(true);
    options.SetUseThermTransCorrection(1);
    s.data.SetReportOptions(&options);
    s.info.m_mass.m_sampleMass.SetRawValue(0.0);
    s.SetPoints(pressures, dosed, 5);
    s.data.GetChannels() = numeric_test::VectorOf({16, 28, 32, 44});
    CNumMatrix<double> spectra(static_cast<unsigned>(pressures.size()), 4);
    for (unsigned row = 1; row < spectra.GetRows(); ++row)
        spectra.At(row, 1) = row % 3 == 0 ? kInf : row % 3 == 1 ? 1e308 : 0.5 * row;
    spectra.At(0, 0) = kNaN;
    s.data.GetSpectra() = spectra;
    s.data.UpdateThermTransCorrection();
    for (std::uint16_t row = 0; row < pressures.size(); ++row) {
        EXPECT_EQ(std::isnan(s.Column(row, 0)), std::isnan(pressures[row])) << row;
        if (!std::isnan(pressures[row])) {
            EXPECT_EQ(s.Column(row, 0), pressures[row]) << row;
        }
        if (!std::isnan(dosed[row])) {
            EXPECT_EQ(s.Column(row, 2), dosed[row]) << row;
        }
        // Without a sample mass there is nothing to refer quantities to.
        EXPECT_EQ(s.Column(row, 4), 0.0) << row;
    }
    for (const std::uint16_t unfitted : {0, 3, 6})
        EXPECT_EQ(s.Column(unfitted, 10), 0.0) << unfitted;
    EXPECT_NEAR(s.Column(2, 5) + s.Column(2, 6) + s.Column(2, 7), 100.0, 1e-9);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
