// The free-space models the collected free-space block makes for the reduction, and
// the quasi-equilibrium reduction of type 3.
#include "conditions/collfreespace/GasCollFreespace.h"

#include "conditions/freespace/QuasiPalisadeReduction.h"
#include "isotherm/models/FreeSpace.h"
#include "isotherm/models/FreeSpaceFromTube.h"
#include "isotherm/models/TemperatureInfo.h"
#include "isotherm/numeric/NumVector.h"

std::shared_ptr<CFreeSpace> CGasCollFreespace::MakeFreeSpaceModel(EnumFreeSpaceType type, double mass,
                                                                  double density, double factor,
                                                                  const CTemperatureInfo& temperatures,
                                                                  EnumFreeSpaceType fallbackForQuasi) const
{
    if (type == EnumFreeSpaceType::QuasiEquilibrium)
        type = fallbackForQuasi;
    const double port = PortVolume.GetValue();
    switch (type) {
    case EnumFreeSpaceType::Measured:
    case EnumFreeSpaceType::MeasuredPreset:
    case EnumFreeSpaceType::MeasuredAlternate:
        // A run whose analyser reported one free space but not the other holds only the
        // block's default for the missing one, which is no measurement: the entered pair
        // stands in, as the sample's free-space page, its log and the report header say,
        // so that the run's graph, the stored file, the reports, the exports and SPC all
        // reduce alike. A block with neither reported keeps its stored pair: older files'
        // converters set it so, and a run's conditions set it to the entered pair.
        if (!IsPartlyMeasured())
            return std::make_shared<CMeasuredFreeSpace>(MeasuredWarmFreeSpace.GetValue(),
                                                        MeasuredColdFreeSpace.GetValue(), factor, port);
        [[fallthrough]];
    case EnumFreeSpaceType::Entered:
        return std::make_shared<CEnteredFreeSpace>(EnteredWarmFreeSpace.GetValue(), EnteredColdFreeSpace.GetValue(),
                                                   factor, port);
    case EnumFreeSpaceType::Calculated:
    case EnumFreeSpaceType::CalculatedFromBlank:
        return MakeCalculatedFreeSpace(mass, density, factor, temperatures, false);
    default:
        // No free space (and any type this program does not know).
        return std::make_shared<CFreeSpace>(0.0, 0.0, factor, port);
    }
}

std::shared_ptr<CFreeSpace> CGasCollFreespace::MakeFreeSpaceModelForOwnType(double mass, double density,
                                                                            double factor,
                                                                            const CTemperatureInfo& temperatures) const
{
    return MakeFreeSpaceModel(FreeSpaceType, mass, density, factor, temperatures, EnumFreeSpaceType::Entered);
}

std::shared_ptr<CFreeSpace> CGasCollFreespace::MakeFreeSpaceModelForType(EnumFreeSpaceType type, double mass,
                                                                         double density, double factor,
                                                                         const CTemperatureInfo& temperatures) const
{
    return MakeFreeSpaceModel(type, mass, density, factor, temperatures, EnumFreeSpaceType::Entered);
}

std::shared_ptr<CFreeSpace> CGasCollFreespace::MakeCalculatedFreeSpace(double mass, double density, double factor,
                                                                       const CTemperatureInfo& temperatures,
                                                                       bool reference) const
{
    const double t = temperatures.GetAnalysisTemperature();
    const double port = PortVolume.GetValue();
    const auto entered = [&] {
        return std::make_shared<CFreeSpace>(EnteredWarmFreeSpace.GetValue(), EnteredColdFreeSpace.GetValue(), factor,
                                            port);
    };
    STubeFreeSpaces tube;
    if (reference && TubeVolumeSwitch != 0) {
        // The reference pairs were taken in the empty tube: no sample volume.
        if (!EmptyTubeFreeSpaces(SampleTube.GetColdZoneVolume(), SampleTube.GetAmbientZoneVolume(), t, tube))
            return entered();
        return std::make_shared<CFreeSpace>(tube.warm, tube.cold, factor, port);
    }
    if (FreeSpaceType == EnumFreeSpaceType::CalculatedFromBlank)
        return std::make_shared<CFreeSpace>(0.0, ColdFreeSpaceFromBlank(BlankColdFreeSpace, mass, density, t), factor,
                                            port);
    if (!m_documentTube)
        return entered();
    if (m_documentTube->GetFreeSpaceKind() == CSampleTubeData::TubeVolumes) {
        const double sampleVolume = mass / (density > 0 ? density : 1.0);
        if (!TubeVolumeFreeSpaces(m_documentTube->GetColdZoneVolume(), m_documentTube->GetAmbientZoneVolume(),
                                  sampleVolume, t, tube))
            return entered();
        return std::make_shared<CFreeSpace>(tube.warm, tube.cold, factor, port);
    }
    const CCalculatedFreeSpace blank(temperatures, m_documentTube->GetBlankWarmFreeSpace(),
                                     m_documentTube->GetBlankColdFreeSpace(), mass, density, factor, port);
    return std::make_shared<CFreeSpace>(blank.GetWarmFreeSpace(false), blank.GetColdFreeSpace(false), factor, port);
}

void CGasCollFreespace::QuasiEquilibriumQuantityAdsorbed(CNumVector<double>& result, const CNumVector<double>& dosed,
                                                         const CNumVector<double>& pressures,
                                                         const CNumVector<std::uint32_t>& elapsedMs, double mass,
                                                         double density, double factor,
                                                         const CTemperatureInfo& temperatures, double alpha,
                                                         double correction) const
{
    if (FreeSpaceType != EnumFreeSpaceType::QuasiEquilibrium || QuasiTable.IsEmpty()) {
        result.Resize(0);
        return;
    }
    const std::shared_ptr<CFreeSpace> base = MakeCalculatedFreeSpace(mass, density, factor, temperatures, false);
    const std::shared_ptr<CFreeSpace> reference = MakeCalculatedFreeSpace(mass, density, factor, temperatures, true);
    QuasiEquilibriumQuantitiesAdsorbed(result, QuasiTable, dosed, pressures, elapsedMs, mass, *base, *reference,
                                       temperatures, alpha, correction);
}
