// CGasAdsCollectedData: the load-time upgrades of the quantities dosed that older
// records of the family with flag 1031 stored under other conventions.
#include "isotherm/collected/GasAdsCollectedData.h"

#include <memory>

#include "calc/isotherm/PointReductions.h"
#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/freespace/FreeSpaceType.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/models/FreeSpace.h"
#include "isotherm/models/GasLaw.h"
#include "isotherm/models/PoAndT.h"
#include "storage/options/SubsetOptions.h"

namespace {

// Records before version 7 took the warm free space's gas at 759 mmHg of 760.
constexpr double kVersion7WarmShare = 759.0 / 760.0;

// Returns a copy, so the doses can be rewritten in the table while the old values serve as input.
CNumVector<double> Column(const CPressureTable& points, int column)
{
    CNumVector<double> values(points.GetCount());
    for (std::uint16_t i = 0; i < points.GetCount(); ++i)
        values[i] = *points.GetRow(i).GetColumn(static_cast<std::uint16_t>(column));
    return values;
}

}  // namespace

// Converts in two steps: the stored doses become quantities adsorbed by the old convention, and
// these become doses again by the inverse of the reduction now used under this flag. It must run
// once per record, as a second pass would take converted doses for old ones.
void CGasAdsCollectedData::UpgradeQuantityDosedV5()
{
    if (!GetFlags().GetFlag(kFlagColdOffsetOnly))
        return;
    CPressureTable& points = m_pressTable->GetPoints();
    const std::shared_ptr<CPoAndT> poModel = m_poAndT->GetPoModel();
    const std::shared_ptr<CFreeSpace> freeSpace = GetFreeSpaceModel(poModel.get());
    if (points.GetCount() == 0 || !poModel || !freeSpace)
        return;
    // Such records were reduced by the warm and cold split; the quantities dosed are
    // rewritten so that the cold-free-space reduction gives the same quantities.
    const double mass = GetSampleMass();
    const double alpha = GetNonidealityFactor();
    // The corrected pressures are taken as stored; no recalculation precedes this.
    const CNumVector<double> pressures = Column(points, NPressureData::correctedPressure);
    CNumVector<double> adsorbed, dosed;
    AdsorbedFromDosedFreeSpaceModel(adsorbed, Column(points, NPressureData::quantityDosed), pressures, mass,
                                    *freeSpace, *poModel, alpha, 0.0);
    DosedFromAdsorbedNonideal(dosed, adsorbed, pressures, mass, *freeSpace, alpha);
    for (std::uint16_t i = 0; i < points.GetCount(); ++i)
        *points.GetRow(i).GetColumn(NPressureData::quantityDosed) = dosed[i];
}

// Adds the gas of the warm free space to each stored dose. With alpha 0, a warm volume of 20 and p
// equal to kStandardPressure, the dose grows by 20 * 759 / 760, about 19.97. As the term is added
// in place, a second call would add it again.
void CGasAdsCollectedData::UpgradeQuantityDosedV7(EnumFreeSpaceType conditionsType)
{
    // The type handed in by the caller decides, not the one now held by m_freeSpace.
    if (!GetFlags().GetFlag(kFlagColdOffsetOnly) || conditionsType != EnumFreeSpaceType::CalculatedFromBlank)
        return;
    const std::shared_ptr<CPoAndT> poModel = m_poAndT->GetPoModel();
    if (!poModel)
        return;
    // The model is built for the blank-calculated type explicitly, whatever type the free-space
    // settings currently name.
    const std::shared_ptr<CFreeSpace> freeSpace =
        m_freeSpace->MakeFreeSpaceModelForType(EnumFreeSpaceType::CalculatedFromBlank, GetSampleMass(),
                                               GetSampleDensity(), GetEffectiveFreeSpaceFactor(), *poModel);
    if (!freeSpace)
        return;
    const double warm = freeSpace->GetWarmFreeSpace(true);
    // The flag checked above makes GetNonidealityFactor take this same source; a missing
    // adsorptive gives 0.0, which drops the pressure-dependent part of the term.
    const double alpha = m_adsorptive != nullptr ? m_adsorptive->GetNonidealityFactor() : 0.0;
    CPressureTable& points = m_pressTable->GetPoints();
    for (std::uint16_t i = 0; i < points.GetCount(); ++i) {
        CPressureData& row = points.GetRow(i);
        const double p = *row.GetColumn(NPressureData::correctedPressure);
        *row.GetColumn(NPressureData::quantityDosed) +=
            warm * p * (alpha * p + 1) / gas_law::kStandardPressure * kVersion7WarmShare;
    }
}
