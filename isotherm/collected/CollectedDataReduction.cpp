// CGasAdsCollectedData: storing a point and recomputing the isotherm from the
// measured pressures and the cumulative doses.
#include "isotherm/collected/GasAdsCollectedData.h"

#include <memory>

#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/models/FreeSpace.h"
#include "isotherm/models/PoAndT.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/options/SubsetOptions.h"

namespace {

constexpr std::uint32_t kMsPerMinute = 60000;

// The point columns a recalculation starts from.
struct SMeasuredVectors {
    CNumVector<double> pressures;
    CNumVector<double> dosed;
    CNumVector<double> adsorbed;  // as stored: what stays without the models
    // Converted from the minutes of the table, since the Po models are asked for a time in
    // milliseconds.
    CNumVector<std::uint32_t> elapsedMs;
};

SMeasuredVectors ReadMeasured(const CPressureTable& points)
{
    const unsigned n = points.GetCount();
    SMeasuredVectors v;
    v.pressures.SetSize(n);
    v.dosed.SetSize(n);
    v.adsorbed.SetSize(n);
    v.elapsedMs.SetSize(n);
    for (unsigned i = 0; i < n; ++i) {
        const CPressureData& row = points.GetRow(static_cast<std::uint16_t>(i));
        v.pressures[i] = *row.GetColumn(NPressureData::measuredPressure);
        v.dosed[i] = *row.GetColumn(NPressureData::quantityDosed);
        v.adsorbed[i] = *row.GetColumn(NPressureData::volumeAdsorbed);
        // Widened to 32 bits before the multiplication. SetPoint takes the minutes as 16 bits, and
        // their largest value still fits: 65535 * 60000 = 3932100000, below 4294967295.
        v.elapsedMs[i] = std::uint32_t{row.GetElapsedTime()} * kMsPerMinute;
    }
    return v;
}

}  // namespace

void CGasAdsCollectedData::SetPoint(std::uint16_t index, double pressure, double quantityDosed,
                                    std::uint16_t elapsedMinutes, bool isAdsorption)
{
    m_pressTable->SetPoint(index, pressure, quantityDosed, elapsedMinutes, isAdsorption ? 1 : 0);
    NotifyListeners();
}

// Reruns the reduction with the correction switch as the report options hold it now; the status is
// dropped.
void CGasAdsCollectedData::UpdateThermTransCorrection()
{
    Recalculate(UsesThermalTranspiration());
}

bool CGasAdsCollectedData::UsesThermalTranspiration() const
{
    return m_reportOptions != nullptr && m_reportOptions->GetUseThermTransCorrection() != 0;
}

// Returns 0 when all went well, 1 or 3 from ComputeRelativePressures, or 2 when only the smoothing
// failed. The measured pressures and the doses are read but not written here, so repeated runs do
// not pile one correction on another.
int CGasAdsCollectedData::Recalculate(bool thermalTranspiration)
{
    CPressureTable& points = m_pressTable->GetPoints();
    SMeasuredVectors measured = ReadMeasured(points);
    CNumVector<double> corrected;
    CNumVector<double> relative;
    int status = 0;
    const std::shared_ptr<CPoAndT> poModel = m_poAndT->GetPoModel();
    if (poModel) {
        CorrectPressures(measured.pressures, corrected, *poModel, thermalTranspiration);
        status = ComputeRelativePressures(corrected, measured.elapsedMs, relative, *poModel);
        // Takes the measured pressures, not the corrected ones. The adsorbed vector arrives filled
        // with the stored quantities, so they survive when the reduction returns early for want of
        // a free-space model.
        ReduceQuantityAdsorbed(measured.pressures, measured.dosed, measured.elapsedMs, measured.adsorbed);
    }
    if (m_reportOptions != nullptr && m_reportOptions->GetSmoothIsotherm()) {
        // The smoothing runs whatever the status is; only its failure code gives way to an earlier
        // 1 or 3.
        if (!SmoothIsotherm(corrected, measured.adsorbed) && status == 0)
            status = 2;
    }
    if (poModel) {
        // The count of relative pressures decides how many rows are written; rows past it keep
        // their former values in all three columns.
        for (unsigned i = 0; i < relative.GetCount(); ++i) {
            CPressureData& row = points.GetRow(static_cast<std::uint16_t>(i));
            *row.GetColumn(NPressureData::relativePressure) = relative[i];
            // The smoothing resizes the corrected pressures to its own count of points, so their
            // length is checked separately.
            if (i < corrected.GetCount())
                *row.GetColumn(NPressureData::correctedPressure) = corrected[i];
            if (i < measured.adsorbed.GetCount())
                *row.GetColumn(NPressureData::volumeAdsorbed) = measured.adsorbed[i];
        }
    }
    // Needs no Po model, so it also runs when the columns above were left alone.
    DeconvolveMassSpectra();
    return status;
}

// Rewrites the table as a side effect, then copies from it. Rows that Recalculate did not reach
// therefore deliver their stored values, and the returned count is that of the table, whatever the
// status was.
std::uint16_t CGasAdsCollectedData::GetReducedVectors(CNumVector<double>& correctedPressures,
                                                      CNumVector<double>& relativePressures,
                                                      CNumVector<double>& quantitiesAdsorbed, bool thermalTranspiration)
{
    Recalculate(thermalTranspiration);
    const CPressureTable& points = m_pressTable->GetPoints();
    const std::uint16_t n = points.GetCount();
    correctedPressures.SetSize(n);
    relativePressures.SetSize(n);
    quantitiesAdsorbed.SetSize(n);
    for (std::uint16_t i = 0; i < n; ++i) {
        const CPressureData& row = points.GetRow(i);
        correctedPressures[i] = *row.GetColumn(NPressureData::correctedPressure);
        relativePressures[i] = *row.GetColumn(NPressureData::relativePressure);
        quantitiesAdsorbed[i] = *row.GetColumn(NPressureData::volumeAdsorbed);
    }
    return n;
}

// Accepts null, so that callers can pass poModel.get() unchecked and test both models afterwards.
std::shared_ptr<CFreeSpace> CGasAdsCollectedData::GetFreeSpaceModel(const CPoAndT* poModel) const
{
    if (poModel == nullptr)
        return nullptr;
    return m_freeSpace->MakeFreeSpaceModelForOwnType(GetSampleMass(), GetSampleDensity(),
                                                     GetEffectiveFreeSpaceFactor(), *poModel);
}

double CGasAdsCollectedData::GetNonidealityFactor() const
{
    // Files of the older family with flag 1031 keep the factor with the adsorptive.
    if (GetFlags().GetFlag(kFlagColdOffsetOnly))
        return m_adsorptive != nullptr ? m_adsorptive->GetNonidealityFactor() : 0.0;
    return m_freeSpace->GetNonidealityFactor();
}

// Without sample information the mass is 1.0, which keeps a division by the mass defined.
double CGasAdsCollectedData::GetSampleMass() const
{
    return m_sampleInfo != nullptr ? m_sampleInfo->m_mass.m_sampleMass.GetValue() : 1.0;
}

double CGasAdsCollectedData::GetSampleDensity() const
{
    return m_sampleInfo != nullptr ? m_sampleInfo->m_mass.m_density.GetValue() : 0.0;
}
