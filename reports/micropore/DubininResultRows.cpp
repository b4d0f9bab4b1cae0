/*
 * Turns one analysis result into rows of a parameter table. LineValues first copies the fields of
 * the chosen method into a neutral SLineValues, so AddLineRows and AddMicroporeRows work alike for
 * both methods. AddDistributionRows reads the result directly, since its values belong to the
 * Astakhov analysis alone. The functions keep no state and append to the caller's table, so the
 * order of calls sets the order of rows.
 */
#include "reports/micropore/DubininResultRows.h"

#include "core/quantities/QuantityTypes.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/fits/FitPageParts.h"
#include "reports/micropore/DubininFits.h"
#include "reports/micropore/DubininUnits.h"
#include "reports/micropore/MicroporePageConstants.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"

namespace {

using NDubininUnits::ToDisplay;
using NMicroporePages::kAreaUnit;
using NMicroporePages::kVolumeUnit;

constexpr int kSlopeRow = 5714;
constexpr int kInterceptRow = 5715;
constexpr int kCorrelationRow = 5716;
constexpr int kEnergyRow = 5712;
constexpr unsigned int kCapacityRow = 5725;
constexpr int kDubininVolumeRow = 5713;
constexpr int kAreaRow = 5707;
constexpr int kMeanWidthRow = 5708;
constexpr int kPeakRow = 5710;
constexpr int kModeWidthRow = 5711;
constexpr unsigned int kEnergyUnit = 1082;

}  // namespace

namespace NDubininRows {

SLineValues LineValues(const SDubininResult& r, bool astakhov)
{
    // Both lists fill SLineValues by position. All its members are doubles, so reordering them
    // there without changing both lists here would compile and put values in the wrong rows.
    if (astakhov)
        return {r.daSlope,  r.daSlopeError, r.daIntercept, r.daInterceptError, r.daCorrelation,
                r.daEnergy, r.daCapacity,   r.daVolume,    r.daVolumeError,    r.daSurfaceArea};
    return {r.drSlope,  r.drSlopeError, r.drIntercept, r.drInterceptError, r.drCorrelation,
            r.drEnergy, r.drCapacity,   r.drVolume,    r.drVolumeError,    r.drSurfaceArea};
}

void AddLineRows(CReportParamTable& table, const SLineValues& line)
{
    table.AddRangeRow(kSlopeRow, 6, line.slope, line.slopeError);
    table.AddRangeRow(kInterceptRow, 6, line.intercept, line.interceptError);
    table.AddNumberRow(kCorrelationRow, 6, line.correlation);
}

void AddMicroporeRows(CReportParamTable& table, const SLineValues& line)
{
    const CStr energy(kEnergyUnit), volume(kVolumeUnit), area(kAreaUnit);
    table.AddNumberRow(kEnergyRow, 6, line.energy, &energy);
    // The capacity goes through the DVolumeAds quantity, unlike its neighbours, which are written
    // as stored beside a fixed unit text.
    AddValueLine(table, CStr(kCapacityRow), NFitPages::Quantity<DVolumeAds>(line.capacity));
    table.AddRangeRow(kDubininVolumeRow, 6, line.volume, line.volumeError, &volume);
    table.AddNumberRow(kAreaRow, 6, line.area, &area);
}

void AddDistributionRows(CReportParamTable& table, const SDubininResult& r)
{
    const CStr length = NFitPages::UnitLabel(SmallLength_T::Instance());
    const CStr differential = NFitPages::UnitLabel(DifferentialVolume_T::Instance());
    table.AddNumberRow(kMeanWidthRow, 6, ToDisplay(r.daMeanWidth, SmallLength_T::Instance()), &length);
    // The number gets the same inverse length conversion as the plotted distribution, so table and
    // graph agree, while its label names the full volume-per-length unit.
    table.AddNumberRow(kPeakRow, 6, ToDisplay(r.daPeakDifferential, SmallLength_Inv_T::Instance()), &differential);
    table.AddNumberRow(kModeWidthRow, 6, ToDisplay(r.daModeWidth, SmallLength_T::Instance()), &length);
}

}  // namespace NDubininRows
