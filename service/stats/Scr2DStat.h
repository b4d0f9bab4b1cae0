#pragma once
// The two-dimensional statistics: a straight line fitted to a recorded column (Y)
// against the time or another column (X), optionally over an X range, with a second fit
// over the band from 10 % to 90 % of the Y range. The choice record, the read access
// the fit code has to a choice, and the engine the 2-D item and the summary variables
// share.

#include <cstdint>

#include "core/data/DataContainer.h"
#include "scripts/editing/ScrRptItem.h"

class CRunningStats;
class CScrCollTableData;
class CStatAccumulator;

// X modes.
enum EScr2DXMode : std::uint16_t { kScr2DRecordedTime = 0, kScr2DElapsedTime = 1, kScr2DColumn = 2 };

// Record (version 1, 29 bytes): u16 X mode, X column, Y column, range flag, f64 range
// min, max, u16 X unit, Y unit.
class CScr2DComboBoxData : public CDataContainer {
public:
    static constexpr std::uint16_t kNoColumn = 0xFFFF;

    CScr2DComboBoxData() = default;
    CScr2DComboBoxData(std::uint16_t initialX, std::uint16_t initialY) : xColumn(initialX), yColumn(initialY) {}

    void SetDefaults() override { *this = CScr2DComboBoxData(); }
    std::size_t GetStoredSize() const override { return 29; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    std::uint16_t xMode = kScr2DElapsedTime;
    std::uint16_t xColumn = 0;
    std::uint16_t yColumn = 0;
    std::uint16_t rangeFlag = 0;
    double rangeMin = 0;
    double rangeMax = 1;
    std::uint16_t xUnit = 0;
    std::uint16_t yUnit = 0;
};

class C2DCommonDataInterface {
public:
    virtual ~C2DCommonDataInterface() = default;
    virtual double GetRangeMax() const = 0;
    virtual double GetRangeMin() const = 0;
    virtual std::uint16_t GetXMode() const = 0;
    virtual const std::uint16_t* GetXColumn() const = 0;
    virtual const std::uint16_t* GetYColumn() const = 0;
    virtual bool IsRangeLimited() const = 0;
};

// Statistic indexes.
enum EScr2DStat : int {
    kScr2DSlope = 0,
    kScr2DIntercept = 1,
    kScr2DInterceptX = 2,
    kScr2DCorrelation = 3,
    kScr2DStdDevX = 4,
    kScr2DStdDevY = 5,
    kScr2DCovariance = 6,
    kScr2DMinX = 7,
    kScr2DMaxX = 8,
    kScr2DMinY = 9,
    kScr2DMaxY = 10,
    kScr2DLargestRelDeviation = 11,
    kScr2DBandSlope = 12,
    kScr2DBandRise = 13,
    kScr2DLargestAbsDifference = 14,
    kScr2DStatCount = 15
};
// The statistics' names: the texts of this id plus the index.
inline constexpr unsigned int kScr2DStatFirstName = 2123;

// What the band pass measures.
struct SScr2DBand {
    double largestRelDeviation = 0;
    double yRange = 0;
    double yLow = 0;
    double yHigh = 0;
    double largestAbsDifference = 0;
};

// The X and Y positions in the column list; false when the list lacks Y, or X in
// column mode.
bool Scr2DPositions(const ScrColumnList& columns, const C2DCommonDataInterface& choice, std::size_t& xp,
                    std::size_t& yp);
// First pass: every row in the X range into the fit and the X and Y statistics.
void Scr2DStatAccumulate(const ScrColumnList& columns, CScrCollTableData& table, CStatAccumulator& fit,
                         CRunningStats& xStats, CRunningStats& yStats, const C2DCommonDataInterface& choice);
// The band of the first pass's Y range (call when the fit holds a point); resets the
// band fit.
void Scr2DStartBand(const CRunningStats& yStats, CStatAccumulator& bandFit, SScr2DBand& band);
// Second pass: the band fit and the largest deviations.
void Scr2DStatAccumulateBand(const ScrColumnList& columns, CScrCollTableData& table, const CStatAccumulator& fit,
                             CStatAccumulator& bandFit, SScr2DBand& band, const C2DCommonDataInterface& choice);
// Statistic i; ok false (and 0) outside 0..14; needsFit for those that need two points.
double Scr2DStatValue(int i, const CStatAccumulator& fit, const CStatAccumulator& bandFit, const CRunningStats& xStats,
                      const CRunningStats& yStats, const SScr2DBand& band, bool& ok, bool& needsFit);
// The value in the choice's units.
double Scr2DConvertUnits(std::int32_t kind, int i, double value, const CScr2DComboBoxData& choice);
// Whether statistic i needs two points in the fit; whether it has limits.
bool Scr2DNeedsFit(int i);
bool Scr2DHasLimitRow(int i);
