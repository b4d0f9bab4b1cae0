// CGasAdsCollectedData: the quantity adsorbed per gram from the quantity dosed, by
// the path the file's creating model and program and the free-space settings choose,
// and its inverse for points that older formats stored as quantities adsorbed only.
#include "isotherm/collected/GasAdsCollectedData.h"

#include <memory>

#include "calc/isotherm/PointReductions.h"
#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/freespace/FreeSpaceType.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/gas/CompressibilityDataContainer.h"
#include "isotherm/models/FreeSpace.h"
#include "isotherm/models/GasLaw.h"
#include "isotherm/models/PoAndT.h"
#include "storage/options/SubsetOptions.h"

void CGasAdsCollectedData::ReduceQuantityAdsorbed(const CNumVector<double>& pressures,
                                                  const CNumVector<double>& quantitiesDosed,
                                                  const CNumVector<std::uint32_t>& elapsedMs,
                                                  CNumVector<double>& quantitiesAdsorbed)
{
    const std::shared_ptr<CPoAndT> poModel = m_poAndT->GetPoModel();
    const std::shared_ptr<CFreeSpace> freeSpace = GetFreeSpaceModel(poModel.get());
    if (!poModel || !freeSpace)
        return;
    const double mass = GetSampleMass();
    const double alpha = GetNonidealityFactor();

    // The quasi-equilibrium table refers each point to its reference pairs; a run that
    // brought no pair (no analyser of this program reports one) is reduced through its
    // free-space model alone, that of the entered free space, rather than to nothing.
    if (m_freeSpace->FreeSpaceType == EnumFreeSpaceType::QuasiEquilibrium && !m_freeSpace->QuasiTable.IsEmpty()) {
        m_freeSpace->QuasiEquilibriumQuantityAdsorbed(quantitiesAdsorbed, quantitiesDosed, pressures, elapsedMs, mass,
                                                      GetSampleDensity(), GetEffectiveFreeSpaceFactor(), *poModel,
                                                      alpha, GetEffectiveNonidealityCorrection());
    } else if (GetFlags().GetFlag(kFlagColdOffsetOnly)) {
        AdsorbedFromDosedNonideal(quantitiesAdsorbed, quantitiesDosed, pressures, mass, *freeSpace, alpha);
    } else if (GetFlags().GetFlag(kOptionNonidealityFactor) && m_freeSpace->NonidealitySwitch != 0) {
        AdsorbedFromDosedFreeSpaceModel(quantitiesAdsorbed, quantitiesDosed, pressures, mass, *freeSpace, *poModel,
                                        alpha, GetEffectiveNonidealityCorrection());
    } else {
        const CGasCompressibilityBase& gas = GetActiveCompressibilityTable();
        AdsorbedFromDosedCompressibility(quantitiesAdsorbed, quantitiesDosed, pressures, mass, *freeSpace, *poModel,
                                         gas, GetLiquidMolarVolume(*poModel, gas));
    }
}

double CGasAdsCollectedData::GetLiquidMolarVolume(const CPoAndT& poModel, const CGasCompressibilityBase& gas) const
{
    // The adsorbed phase's own volume is taken out only when the gas data ask for it.
    if (m_compressibility->useFSCorrection != 1 || m_adsorptive == nullptr)
        return 0.0;
    return m_adsorptive->GetDensityConversionFactor(poModel.GetAnalysisTemperature(), gas) * gas_law::kMolarVolumeStp;
}

void CGasAdsCollectedData::DosedFromQuantityAdsorbed(const CNumVector<double>& pressures,
                                                     const CNumVector<double>& quantitiesAdsorbed,
                                                     const CPoAndT& poModel, const CFreeSpace& freeSpace,
                                                     CNumVector<double>& quantitiesDosed) const
{
    // The paths of ReduceQuantityAdsorbed, in its order, each undone.
    const double mass = GetSampleMass();
    const double alpha = GetNonidealityFactor();
    if (GetFlags().GetFlag(kFlagColdOffsetOnly)) {
        DosedFromAdsorbedNonideal(quantitiesDosed, quantitiesAdsorbed, pressures, mass, freeSpace, alpha);
    } else if (GetFlags().GetFlag(kOptionNonidealityFactor) && m_freeSpace->NonidealitySwitch != 0) {
        DosedFromAdsorbedFreeSpaceModel(quantitiesDosed, quantitiesAdsorbed, pressures, mass, freeSpace, poModel,
                                        alpha, GetEffectiveNonidealityCorrection());
    } else {
        const CGasCompressibilityBase& gas = GetActiveCompressibilityTable();
        DosedFromAdsorbedCompressibility(quantitiesDosed, quantitiesAdsorbed, pressures, mass, freeSpace, poModel,
                                         gas, GetLiquidMolarVolume(poModel, gas));
    }
}

void CGasAdsCollectedData::RecomputeQuantityDosed(CGasCollPressTable& table, double mass)
{
    const std::shared_ptr<CPoAndT> poModel = m_poAndT->GetPoModel();
    const std::shared_ptr<CFreeSpace> freeSpace = GetFreeSpaceModel(poModel.get());
    if (!poModel || !freeSpace)
        return;
    CPressureTable& points = table.GetPoints();
    const unsigned n = points.GetCount();
    CNumVector<double> adsorbed(n), pressures(n), dosed;
    for (unsigned i = 0; i < n; ++i) {
        const CPressureData& row = points.GetRow(static_cast<std::uint16_t>(i));
        adsorbed[i] = *row.GetColumn(NPressureData::volumeAdsorbed);
        pressures[i] = *row.GetColumn(NPressureData::correctedPressure);
    }
    DosedFromAdsorbedFreeSpaceModel(dosed, adsorbed, pressures, mass, *freeSpace, *poModel, GetNonidealityFactor(),
                                    GetEffectiveNonidealityCorrection());
    for (unsigned i = 0; i < n; ++i)
        *points.GetRow(static_cast<std::uint16_t>(i)).GetColumn(NPressureData::quantityDosed) = dosed[i];
}
