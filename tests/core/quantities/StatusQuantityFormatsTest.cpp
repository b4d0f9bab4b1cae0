// The formatters of the quantity types that the analyser's status views and their
// neighbours show: unit type, range, default, the field format and the report format
// (width 0 and the same decimals, or the field format itself where the type keeps one).
#include <gtest/gtest.h>

#include "core/quantities/NumberFormat.h"
#include "core/quantities/QuantityCatalogue.h"
#include "core/quantities/QuantityTypes.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"

namespace VESTRA_TEST_FILE {

namespace {

// Expected properties of one quantity type. Besides width and decimals, a row tells fixed from
// scientific notation and whether the report format keeps the field's width.
struct FormatCase {
    const char* name;
    TFormatter<double>& (*formatter)();
    const CUnitsType* unit;  // null: dimensionless
    double minimum;
    double maximum;
    double defaultValue;
    int width;
    int decimals;
    // A number_format_mode constant. DVacuumLevel alone uses Scientific: its range goes down to
    // 1e-08, which one fixed decimal would show as 0.0.
    int mode;
    bool secondSame;  // the report format is the field format
};

// Takes the address of StaticFormatter without calling it, so the formatter is first asked for in
// the loop, after the build call.
#define CASE(Name, unit, ...) \
    FormatCase { #Name, &Name::StaticFormatter, unit, __VA_ARGS__ }

// Reads the stored properties and formats no number, so it needs neither a chosen unit nor a
// locale.
TEST(StatusQuantityFormatsTest, UnitRangeDefaultAndFormats) {
    // Each of the two tests makes this call itself, so either can run alone or first; in a full
    // run it is therefore made more than once in the process.
    BuildQuantityFormatters();
    // Built inside the test, so the unit types are asked for at run time and not during static
    // initialisation. The width covers the decimal point: DPressureAbsHigh has 11, the length of
    // 7500.000000, and DPressureAlphaS has 11 with 9 decimals, so that its minimum 1e-09 shows as
    // 0.000000001 and not as zero.
    const FormatCase cases[] = {
        CASE(DEvacPress, &GasPressure_T::Instance(), 0.5, 30, 5, 4, 1, number_format_mode::Fixed, false),
        CASE(DEvacRate, &GasPressureRate_T::Instance(), 1, 50, 5, 5, 1, number_format_mode::Fixed, false),
        CASE(DEvacRateMin, &GasPressureRateMin_T::Instance(), 1, 50, 5, 5, 1, number_format_mode::Fixed, false),
        CASE(DEvacuationTime, &Time_Hours_T::Instance(), 0, 999.99, 0.1, 6, 2, number_format_mode::Fixed, false),
        CASE(DFreespaceVolume, &freeSpaceVolume_T::Instance(), 0, 9999, 1, 9, 4, number_format_mode::Fixed, false),
        CASE(DHeatOfAdsorption, &MolarEnergy_T::Instance(), 0.001, 1000, 1, 8, 3, number_format_mode::Fixed, false),
        CASE(DHeaterRate, &AbsTempRate_T::Instance(), 0.1, 10, 5, 4, 1, number_format_mode::Fixed, false),
        CASE(DHighPressureEquilDelay, &Time_Seconds_T::Instance(), 1, 10000, 600, 5, 0, number_format_mode::Fixed, false),
        CASE(DInversePressure, &GasPressureInv_T::Instance(), 0, 99.999999, 1, 9, 6, number_format_mode::Fixed, false),
        CASE(DInverseVolume, &GasAmountAdsorbedInv_T::Instance(), 0, 99.999999, 1, 9, 6, number_format_mode::Fixed, false),
        CASE(DLangmuirTransform, &GasAmountAdsorbedInv_T::Instance(), 0, 99999.999, 1, 9, 3, number_format_mode::Fixed, false),
        CASE(DLnPressureAbs, &GasLnPressure_T::Instance(), -12, 7, 0, 8, 5, number_format_mode::Fixed, false),
        CASE(DLogPressureAbs, &GasLogPressure_T::Instance(), -5, 3, 0, 7, 5, number_format_mode::Fixed, true),
        CASE(DLogVolumeAds, &GasLogAmountAdsorbed_T::Instance(), -4, 4, -4, 6, 4, number_format_mode::Fixed, false),
        CASE(DLowPressDose, &GasAmountAdsorbed_T::Instance(), 0.01, 50, 0.01, 7, 4, number_format_mode::Fixed, false),
        CASE(DMaxDecants, nullptr, 0, 6, 6, 2, 0, number_format_mode::Fixed, false),
        CASE(DMaxVolumeInc, &GasAmountAdsorbed_T::Instance(), 0.001, 999, 25, 9, 5, number_format_mode::Fixed, false),
        CASE(DMolecularDiameter, &SmallLength_T::Instance(), 1, 99999.999, 1, 9, 3, number_format_mode::Fixed, false),
        CASE(DMonolayerCapacity, &GasAmountAdsorbed_T::Instance(), 0.0001, 999.9999, 1, 8, 4, number_format_mode::Fixed, false),
        CASE(DNanoparticleSize, &SmallLength_T::Instance(), 0, 9999.999, 10, 8, 3, number_format_mode::Fixed, false),
        CASE(DNonIdeality, nullptr, -1, 1, 6.2e-05, 10, 7, number_format_mode::Fixed, false),
        CASE(DOutgasDuration, &Time_Seconds_T::Instance(), 60, 99999, 180, 5, 0, number_format_mode::Fixed, true),
        CASE(DPoMeasurementInterval, &Time_Minutes_T::Instance(), 1, 30000, 120, 5, 0, number_format_mode::Fixed, true),
        CASE(DPoreSize, &BJHPoreDim_T::Instance(), 1, 99999.999, 1, 9, 3, number_format_mode::Fixed, false),
        CASE(DPoreVolume, &Volume_T::Instance(), 0, 99.999999, 1, 9, 6, number_format_mode::Fixed, false),
        CASE(DPoreWidth3, &SmallLength_T::Instance(), 1, 99999.999, 1, 9, 3, number_format_mode::Fixed, false),
        CASE(DPoreWidth, &SmallLength_T::Instance(), 0.01, 10000, 0.01, 8, 2, number_format_mode::Fixed, true),
        CASE(DPortVolume, &freeSpaceVolume_T::Instance(), 0, 9.9999, 0, 6, 4, number_format_mode::Fixed, false),
        CASE(DPressureAbs, &GasPressure_T::Instance(), 0, 1000, 760, 11, 6, number_format_mode::Fixed, false),
        CASE(DPressureAbsHigh, &GasPressure_T::Instance(), 0, 7500, 760, 11, 6, number_format_mode::Fixed, false),
        CASE(DPressureAlphaS, &GasRelativePressure_T::Instance(), 1e-09, 1, 1, 11, 9, number_format_mode::Fixed, false),
        CASE(DQuantityDosed, &GasAmountAdsorbedAbs_T::Instance(), 0, 10000, 0.0001, 10, 4, number_format_mode::Fixed, false),
        CASE(DRepeatInt, nullptr, 1, 50, 1, 3, 0, number_format_mode::Fixed, false),
        CASE(DSurfaceArea0, &SurfaceArea_T::Instance(), 0, 9999.9999, 0, 9, 4, number_format_mode::Fixed, false),
        CASE(DSurfaceArea, &SurfaceArea_T::Instance(), 0.0001, 9999.9999, 1, 9, 4, number_format_mode::Fixed, false),
        CASE(DSurfaceEnergy, &Energy_T::Instance(), 0, 1000, 0, 7, 2, number_format_mode::Fixed, true),
        CASE(DTempCHeaterDegas, &AbsTempInternalC_T::Instance(), 20, 400, 20, 4, 0, number_format_mode::Fixed, false),
        CASE(DTemperature, &AbsTemp_T::Instance(), 10, 50, 25, 5, 2, number_format_mode::Fixed, false),
        CASE(DThickness, &SmallLength_T::Instance(), 0, 100, 1, 8, 4, number_format_mode::Fixed, false),
        CASE(DVacuumLevel, &GasPressure_T::Instance(), 1e-08, 1, 0.05, 8, 1, number_format_mode::Scientific, false),
        CASE(DVolumeAds, &GasAmountAdsorbed_T::Instance(), 0, 10000, 0.0001, 10, 4, number_format_mode::Fixed, false),
        CASE(DVolumeAdsErr, &GasAmountAdsorbed_T::Instance(), -10000, 10000, 0, 10, 5, number_format_mode::Fixed, false),
    };
    // The checks on numbers and formats do not stop the loop, so one run can report the deviations
    // of several types together.
    for (const FormatCase& c : cases) {
        // Names the type in the failure text; the checks alone would show just numbers.
        SCOPED_TRACE(c.name);
        const TFormatter<double>& f = c.formatter();
        // Exact comparison of doubles: the formatter has to hold the same double as the literal,
        // 999.99 for instance, with no rounding step between.
        EXPECT_EQ(f.GetMinimum(), c.minimum);
        EXPECT_EQ(f.GetMaximum(), c.maximum);
        EXPECT_EQ(f.GetDefault(), c.defaultValue);
        // A null unit is checked too: DMaxDecants, DNonIdeality and DRepeatInt must have no unit
        // type at all.
        if (c.unit == nullptr) {
            EXPECT_FALSE(f.HasUnits());
        } else {
            // Has to hold before begin() is dereferenced; on an empty list the test ends here
            // instead.
            ASSERT_TRUE(f.HasUnits());
            EXPECT_TRUE(*f.GetUnits().begin() == *c.unit);
        }
        // Compared member by member, so that a failure tells whether width, decimals or mode is
        // off.
        const SNumberFormat first = f.GetStoredFormat();
        EXPECT_EQ(first.width, c.width);
        EXPECT_EQ(first.decimals, c.decimals);
        EXPECT_EQ(first.mode, c.mode);
        const SNumberFormat second = f.GetStoredSecondFormat();
        // DLogPressureAbs keeps its field format and is expected with width 7 again; DLogVolumeAds
        // does not and is expected with 0, that is without padding.
        EXPECT_EQ(second.width, c.secondSame ? c.width : 0);
        EXPECT_EQ(second.decimals, c.decimals);
        EXPECT_EQ(second.mode, c.mode);
    }
}

// These two stand apart from the table because their formatters hold unsigned short values, which
// the formatter pointer in FormatCase cannot take.
TEST(StatusQuantityFormatsTest, SixteenBitFormatters) {
    BuildQuantityFormatters();
    const TFormatter<unsigned short>& interval = UIEquilibrationInterval::StaticFormatter();
    EXPECT_EQ(interval.GetMinimum(), 1);
    EXPECT_EQ(interval.GetMaximum(), 10000);
    EXPECT_EQ(interval.GetDefault(), 5);
    EXPECT_EQ(interval.GetStoredFormat(), FixedFormat(5, 0));
    // Both formats keep the width here, five places for the maximum 10000, in contrast to the
    // double types whose report width is 0.
    EXPECT_EQ(interval.GetStoredSecondFormat(), FixedFormat(5, 0));
    EXPECT_TRUE(*interval.GetUnits().begin() == Time_Seconds_T::Instance());
    const TFormatter<unsigned short>& points = UINVolumePoints::StaticFormatter();
    EXPECT_FALSE(points.HasUnits());
    EXPECT_EQ(points.GetMinimum(), 2);
    EXPECT_EQ(points.GetMaximum(), 1000);
    EXPECT_EQ(points.GetDefault(), 10);
    // Four places, the digits of the maximum 1000.
    EXPECT_EQ(points.GetStoredFormat(), FixedFormat(4, 0));
    EXPECT_EQ(points.GetStoredSecondFormat(), FixedFormat(4, 0));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
