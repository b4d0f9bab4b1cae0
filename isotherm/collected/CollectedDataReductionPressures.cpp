// CGasAdsCollectedData: the pressures of the reduction: the thermal-transpiration
// correction and the relative pressures.
#include "isotherm/collected/GasAdsCollectedData.h"

#include <cmath>

#include "calc/isotherm/PointReductions.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/models/PoAndT.h"
#include "sample/reportopt/GasAdsReportOpt.h"

namespace {

// The correction stops at the first point whose factor reaches this.
constexpr double kTranspirationThreshold = 0.99;
// The Po option of the Psat readings table and its temperature option that
// calculates the analysis temperature from Po.
constexpr std::uint16_t kPsatReadingsPoType = 2;
constexpr std::uint16_t kTemperatureFromPo = 1;

// A Po that is not a finite number (a broken reading or fit) stops the division
// like a Po of 0, rather than filling the points with 0 or NaN.
class CFinitePo : public CPoInfo {
public:
    explicit CFinitePo(const CPoInfo& po) : m_po(po) {}
    double GetPoAtTime(std::uint32_t elapsedMs) const override
    {
        const double po = m_po.GetPoAtTime(elapsedMs);
        return std::isfinite(po) ? po : 0.0;
    }
    double GetPo() const override
    {
        const double po = m_po.GetPo();
        return std::isfinite(po) ? po : 0.0;
    }

private:
    const CPoInfo& m_po;
};

}  // namespace

void CGasAdsCollectedData::CorrectPressures(const CNumVector<double>& pressures, CNumVector<double>& corrected,
                                            const CPoAndT& poModel, bool thermalTranspiration) const
{
    // Without an adsorptive there is no molecular diameter to correct with: the
    // measured pressures stand.
    if (!thermalTranspiration || m_adsorptive == nullptr) {
        corrected = pressures;
        return;
    }
    const double tube = m_reportOptions != nullptr ? m_reportOptions->GetInsideDiameterOfTube()
                                                   : CReportOptionsSubset::kDefaultInsideDiameter;
    CorrectTranspiration(corrected, pressures, tube, m_adsorptive->GetHardSphereDiameter(), poModel,
                         kTranspirationThreshold);
}

void CGasAdsCollectedData::UncorrectPressures(const CNumVector<double>& corrected, CNumVector<double>& pressures,
                                              const CPoAndT& poModel, bool thermalTranspiration) const
{
    if (!thermalTranspiration || m_adsorptive == nullptr) {
        pressures = corrected;
        return;
    }
    const double tube = m_reportOptions != nullptr ? m_reportOptions->GetInsideDiameterOfTube()
                                                   : CReportOptionsSubset::kDefaultInsideDiameter;
    UncorrectTranspiration(pressures, corrected, tube, m_adsorptive->GetHardSphereDiameter(), poModel,
                           kTranspirationThreshold);
}

int CGasAdsCollectedData::ComputeRelativePressures(const CNumVector<double>& correctedPressures,
                                                   const CNumVector<std::uint32_t>& elapsedMs,
                                                   CNumVector<double>& relativePressures, const CPoAndT& poModel)
{
    int status = 0;
    if (m_poAndT->PoType == kPsatReadingsPoType && m_poAndT->temperatureType == kTemperatureFromPo &&
        poModel.GetAnalysisTemperature() < 0)
        status = 1;
    const bool complete = RelativePressuresFromPo(relativePressures, correctedPressures, elapsedMs, CFinitePo(poModel));
    if (!complete && status != 1)
        status = 3;
    m_pressTable->GetPoints().SetRelativeCalculated(complete);
    return status;
}
