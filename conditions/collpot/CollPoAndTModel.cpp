// The Po model of the collected data, chosen and built from the block's options, its
// readings and the document flags.

#include <utility>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/collpot/CollPoAndTOwner.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "isotherm/gas/GasCompressibilityTable.h"
#include "isotherm/models/PoAdjusted.h"
#include "isotherm/models/PoEntered.h"
#include "isotherm/models/PoFromPsat.h"
#include "isotherm/models/PoFromT.h"
#include "isotherm/models/PoMeasured.h"

namespace {

using Readings = std::vector<double>;
using Times = std::vector<std::uint32_t>;

// Where the analysis temperature of a model comes from: the entered one, or the
// temperature at which a relation of the analysis gas saturates at the model's Po.
struct STemperature {
    double entered = 0.0;
    const CGasCompressibilityBase* gas = nullptr;
    const CPsatVsT* fit = nullptr;
};

// The models whose temperature is entered or follows from their Po through a
// relation; Model takes (arguments..., temperature or relation, ambient).
template <class Model, class... Args>
std::shared_ptr<CPoAndT> MakeWithTemperature(const STemperature& temperature, double ambient, Args&&... args)
{
    if (temperature.gas != nullptr)
        return std::make_shared<Model>(std::forward<Args>(args)..., *temperature.gas, ambient);
    if (temperature.fit != nullptr)
        return std::make_shared<Model>(std::forward<Args>(args)..., *temperature.fit, ambient);
    return std::make_shared<Model>(std::forward<Args>(args)..., temperature.entered, ambient);
}

// The relation a missing one stands for: it knows no pressure, so Po from it is 0,
// which the reduction reports as a failed Po.
const CPsatVsT& NoRelation()
{
    static const CPsatVsT none;
    return none;
}

}  // namespace

int CGasCollPoAndT::GetTemperatureSource() const
{
    if (temperatureType != static_cast<std::uint16_t>(TempEnum::CalculatedFromPo))
        return eEnteredTemperature;
    if (HasDocumentFlag(kFlagAdsorptiveRelations))
        return eOwnerRelation;
    return m_analysisPsatVsT != nullptr ? eAnalysisPsatVsT : eEnteredTemperature;
}

double CGasCollPoAndT::GetModelAmbientTemperature() const
{
    return HasDocumentFlag(kFlagAmbientTemperature) ? ambientTemperature.GetValue() : kFixedAmbientTemperature;
}

std::uint16_t CGasCollPoAndT::GetEffectivePoType() const
{
    if (PoType == static_cast<std::uint16_t>(PoEnum::MeasureAndAdjust) && havePoOverSample == 0)
        return static_cast<std::uint16_t>(PoEnum::MeasureEach);
    return PoType;
}

std::shared_ptr<CPoAndT> CGasCollPoAndT::GetPoModel() const
{
    Readings values;
    Times times;
    GetMeasuredPoints(values, times);
    const double ambient = GetModelAmbientTemperature();
    const bool adsorptiveRelations = HasDocumentFlag(kFlagAdsorptiveRelations);
    const CGasCompressibilityBase* ownerRelation = m_owner != nullptr ? m_owner->GetSaturationRelation() : nullptr;
    const CGasCompressibilityBase* psatGasRelation = m_psatGas != nullptr ? &m_psatGas->GetGasTable() : nullptr;

    const int source = GetTemperatureSource();
    STemperature temperature{enteredTemperature.GetValue()};
    // A source without its relation falls back on the entered temperature.
    if (source == eOwnerRelation)
        temperature.gas = ownerRelation;
    else if (source == eAnalysisPsatVsT)
        temperature.fit = m_analysisPsatVsT;

    switch (static_cast<PoEnum>(GetEffectivePoType())) {
    case PoEnum::Enter:
        return MakeWithTemperature<CEnteredPo>(temperature, ambient, enteredPo.GetValue());
    case PoEnum::CalculateFromPsat:
        if (source == eOwnerRelation)
            return std::make_shared<CPoFromPsat>(std::move(values), std::move(times), psatGasRelation, ownerRelation,
                                                 ambient);
        if (source == eAnalysisPsatVsT)
            return std::make_shared<CPoFromPsat>(std::move(values), std::move(times), &psatGasPsatVsT,
                                                 m_analysisPsatVsT, ambient);
        if (adsorptiveRelations)
            return std::make_shared<CPoFromPsat>(std::move(values), std::move(times), temperature.entered,
                                                 psatGasRelation, ownerRelation, ambient);
        return std::make_shared<CPoFromPsat>(std::move(values), std::move(times), temperature.entered,
                                             &psatGasPsatVsT, m_analysisPsatVsT, ambient);
    case PoEnum::MeasureAndAdjust:
        return MakeWithTemperature<CAdjustedPo>(temperature, ambient, std::move(values), std::move(times),
                                                poOverSample.GetValue(), poOverSampleTime * kMsPerMinute);
    case PoEnum::CalculateFromTemperature: {
        const CGasCompressibilityBase* gas = adsorptiveRelations ? ownerRelation : nullptr;
        if (gas != nullptr)
            return std::make_shared<CPoFromT>(temperature.entered, *gas, ambient);
        const CPsatVsT* fit = adsorptiveRelations ? nullptr : m_analysisPsatVsT;
        return std::make_shared<CPoFromT>(temperature.entered, fit != nullptr ? *fit : NoRelation(), ambient);
    }
    case PoEnum::MeasureInterval:
    case PoEnum::MeasurePort3:
    case PoEnum::MeasureSample:
    case PoEnum::MeasureEach:
    case PoEnum::MeasureOverSource:
        return MakeWithTemperature<CMeasuredPo>(temperature, ambient, std::move(values), std::move(times));
    }
    return {};
}

void CGasCollPoAndT::GetModelPoAtReadingTimes(std::vector<double>& values, std::vector<std::uint32_t>& times) const
{
    values.assign(1, 0.0);
    times.assign(1, 0u);
    GetMeasuredPoints(values, times);
    const std::shared_ptr<CPoAndT> model = GetPoModel();
    if (!model)
        return;
    for (std::size_t i = 0; i < values.size() && i < times.size(); ++i)
        values[i] = model->GetPoAtTime(times[i]);
}
