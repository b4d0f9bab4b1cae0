/*
 * Fits a straight line to recorded points in two passes over the same rows. Scr2DStatAccumulate
 * fills the main fit and the X and Y statistics; Scr2DStartBand turns the Y extremes into the band
 * and clears the band fit; Scr2DStatAccumulateBand then needs both the finished main fit and the
 * band. Both passes go through ForEachPoint, so they select points by the same rules.
 * Scr2DStatValue reads one result, still unconverted, and Scr2DConvertUnits scales it.
 */
#include "service/stats/Scr2DStat.h"

#include <cfloat>
#include <cmath>
#include <istream>
#include <optional>
#include <ostream>

#include "calc/numeric/StatAccumulator.h"
#include "core/io/BinaryIO.h"
#include "isotherm/numeric/RunningStats.h"
#include "scripts/editing/ScrFindColumn.h"
#include "service/rows/ScrCollTableData.h"
#include "service/rows/ScrRow.h"
#include "service/stats/ScrColumns.h"

namespace {

// Walks the rows that have both values and lie in the X range.
template <class Visit>
void ForEachPoint(const ScrColumnList& columns, CScrCollTableData& table, const C2DCommonDataInterface& choice,
                  Visit visit)
{
    std::size_t xp = 0;
    std::size_t yp = 0;
    // Without its columns the choice has no points: visit is not called and the caller's
    // statistics stay unchanged.
    if (!Scr2DPositions(columns, choice, xp, yp))
        return;
    const std::uint16_t mode = choice.GetXMode();
    const std::uint16_t values = table.GetValuesPerRecord();
    std::optional<std::uint32_t> firstTime;
    for (std::uint32_t r = 0; r < table.GetTotalRows(); ++r) {
        const std::uint8_t* row = table.GetRecord(r);
        if (!row)
            continue;
        const std::uint32_t time = ScrRowTime(row);
        // Taken before the value and range tests, so elapsed time counts from the first readable
        // row even when that row gives no point.
        if (!firstTime)
            firstTime = time;
        const std::optional<float> y = ScrRowValue(row, values, static_cast<std::uint32_t>(yp));
        double x = 0;
        if (mode == kScr2DRecordedTime) {
            x = time / kScrRowMsPerMinute;
        } else if (mode == kScr2DColumn) {
            const std::optional<float> value = ScrRowValue(row, values, static_cast<std::uint32_t>(xp));
            if (!value)
                continue;
            x = *value;
        } else {
            // Elapsed time, and also any mode value other than 0 and 2. After a first row at
            // 120000 ms, a row at 300000 ms has X 3 here but 5 as recorded time. Subtracting as
            // double gives a row earlier than the first a negative X instead of a wrapped one.
            x = (static_cast<double>(time) - static_cast<double>(*firstTime)) / kScrRowMsPerMinute;
        }
        if (!y)
            continue;
        // Both ends belong to the range, which is in minutes for the time modes and in the X
        // column's recorded unit otherwise. The negated form also drops a NaN X.
        if (choice.IsRangeLimited() && !(choice.GetRangeMin() <= x && x <= choice.GetRangeMax()))
            continue;
        visit(x, static_cast<double>(*y));
    }
}

}  // namespace

std::uint16_t CScr2DComboBoxData::ReadBody(std::istream& in)
{
    // A failed read returns before the copy below, so this object keeps its old choice.
    CScr2DComboBoxData read;
    if (!ReadLE(in, read.xMode) || !ReadLE(in, read.xColumn) || !ReadLE(in, read.yColumn) ||
        !ReadLE(in, read.rangeFlag) || !ReadLE(in, read.rangeMin) || !ReadLE(in, read.rangeMax) ||
        !ReadLE(in, read.xUnit) || !ReadLE(in, read.yUnit))
        return 0;
    xMode = read.xMode;
    xColumn = read.xColumn;
    yColumn = read.yColumn;
    rangeFlag = read.rangeFlag;
    rangeMin = read.rangeMin;
    rangeMax = read.rangeMax;
    xUnit = read.xUnit;
    yUnit = read.yUnit;
    return StreamOk(in);
}

std::uint16_t CScr2DComboBoxData::WriteBody(std::ostream& out) const
{
    WriteLE(out, xMode);
    WriteLE(out, xColumn);
    WriteLE(out, yColumn);
    WriteLE(out, rangeFlag);
    WriteLE(out, rangeMin);
    WriteLE(out, rangeMax);
    WriteLE(out, xUnit);
    WriteLE(out, yUnit);
    return StreamOk(out);
}

bool Scr2DPositions(const ScrColumnList& columns, const C2DCommonDataInterface& choice, std::size_t& xp,
                    std::size_t& yp)
{
    // Outside column mode X needs no column; xp is then 0 and carries no meaning.
    xp = choice.GetXMode() == kScr2DColumn ? ScrFindColumn(columns, *choice.GetXColumn()) : 0;
    yp = ScrFindColumn(columns, *choice.GetYColumn());
    return yp < columns.size() && (choice.GetXMode() != kScr2DColumn || xp < columns.size());
}

void Scr2DStatAccumulate(const ScrColumnList& columns, CScrCollTableData& table, CStatAccumulator& fit,
                         CRunningStats& xStats, CRunningStats& yStats, const C2DCommonDataInterface& choice)
{
    ForEachPoint(columns, table, choice, [&](double x, double y) {
        fit.Add(x, y);
        xStats.Add(x);
        yStats.Add(y);
    });
}

void Scr2DStartBand(const CRunningStats& yStats, CStatAccumulator& bandFit, SScr2DBand& band)
{
    // Y from 2 to 12 gives a range of 10 and a band from 3 to 11.
    band.yRange = yStats.GetMax() - yStats.GetMin();
    band.yLow = yStats.GetMin() + 0.1 * band.yRange;
    band.yHigh = yStats.GetMin() + 0.9 * band.yRange;
    band.largestRelDeviation = 0;
    band.largestAbsDifference = 0;
    bandFit.Reset(CStatAccumulator::LineWithIntercept);
}

void Scr2DStatAccumulateBand(const ScrColumnList& columns, CScrCollTableData& table, const CStatAccumulator& fit,
                             CStatAccumulator& bandFit, SScr2DBand& band, const C2DCommonDataInterface& choice)
{
    const bool fitted = fit.GetCount() >= 2;
    const double slope = fit.Slope();
    const double intercept = fit.Intercept();
    ForEachPoint(columns, table, choice, [&](double x, double y) {
        if (band.yLow <= y && y <= band.yHigh)
            bandFit.Add(x, y);
        if (fitted) {
            const double p = slope * x + intercept;
            // Relative to the line's value: slope 2 and intercept 1 predict 5 at X 2, so a Y of 6
            // deviates by 0.2. A prediction of 0 or less counts as no deviation, which also avoids
            // dividing by 0.
            const double d = p > 0 ? std::abs(y - p) / p : 0;
            if (d > band.largestRelDeviation)
                band.largestRelDeviation = d;
        }
        if (std::abs(x - y) > band.largestAbsDifference)
            band.largestAbsDifference = std::abs(x - y);
    });
}

bool Scr2DNeedsFit(int i)
{
    // The two band statistics are not listed: they depend on the band fit's point count, which
    // Scr2DStatValue checks itself.
    return i == kScr2DSlope || i == kScr2DIntercept || i == kScr2DInterceptX || i == kScr2DCorrelation ||
           i == kScr2DCovariance || i == kScr2DLargestRelDeviation;
}

bool Scr2DHasLimitRow(int i)
{
    return (i >= kScr2DSlope && i <= kScr2DCorrelation) || i == kScr2DCovariance || i >= kScr2DLargestRelDeviation;
}

double Scr2DStatValue(int i, const CStatAccumulator& fit, const CStatAccumulator& bandFit, const CRunningStats& xStats,
                      const CRunningStats& yStats, const SScr2DBand& band, bool& ok, bool& needsFit)
{
    ok = i >= 0 && i < kScr2DStatCount;
    // This is only reported. The main fit's count is not checked here, so that test is left to the
    // caller.
    needsFit = Scr2DNeedsFit(i);
    const bool bandFitted = bandFit.GetCount() >= 2;
    switch (i) {
    case kScr2DSlope:
        return fit.Slope();
    case kScr2DIntercept:
        return fit.Intercept();
    case kScr2DInterceptX:
        return fit.InverseIntercept();
    case kScr2DCorrelation:
        return fit.Correlation();
    case kScr2DStdDevX:
        return xStats.StdDev();
    case kScr2DStdDevY:
        return yStats.StdDev();
    case kScr2DCovariance:
        return fit.Covariance();
    case kScr2DMinX:
        return xStats.GetMin();
    case kScr2DMaxX:
        return xStats.GetMax();
    case kScr2DMinY:
        return yStats.GetMin();
    case kScr2DMaxY:
        return yStats.GetMax();
    case kScr2DLargestRelDeviation:
        return band.largestRelDeviation;
    case kScr2DBandSlope:
        // DBL_MIN marks a missing band fit while ok stays true. Test for it before calling
        // Scr2DConvertUnits, which would scale the marker.
        return bandFitted ? bandFit.Slope() : DBL_MIN;
    case kScr2DBandRise: {
        if (!bandFitted)
            return DBL_MIN;
        const double slope = bandFit.Slope();
        // The X distance over which the band line crosses the band: from 3 to 11 with slope 2 it
        // is 8 / 2 = 4. It is negative for a falling line.
        return slope == 0 ? 0 : (band.yHigh - band.yLow) / slope;
    }
    case kScr2DLargestAbsDifference:
        return band.largestAbsDifference;
    default:
        return 0;
    }
}

double Scr2DConvertUnits(std::int32_t kind, int i, double value, const CScr2DComboBoxData& choice)
{
    // Values along Y scale with yf and values along X with xf; a slope is Y per X, so slope 6 with
    // yf 2 and xf 3 becomes 4. In the time modes xf is 1, as X stays in minutes.
    const double yf = ScrColumnUnitFactor(choice.yColumn, kind, choice.yUnit);
    const double xf = choice.xMode == kScr2DColumn ? ScrColumnUnitFactor(choice.xColumn, kind, choice.xUnit) : 1.0;
    switch (i) {
    case kScr2DSlope:
    case kScr2DCovariance:
    case kScr2DBandSlope:
        return value * yf / xf;
    case kScr2DIntercept:
    case kScr2DStdDevY:
    case kScr2DMinY:
    case kScr2DMaxY:
    case kScr2DLargestAbsDifference:
        return value * yf;
    case kScr2DInterceptX:
    case kScr2DStdDevX:
    case kScr2DMinX:
    case kScr2DMaxX:
    case kScr2DBandRise:
        return value * xf;
    default:
        return value;
    }
}
