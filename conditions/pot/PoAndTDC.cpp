/*
 * Keeps the Po and temperature options with their values, picks the Po member those options put in
 * force, and writes the options report. GetPo and SetPo both go through PoInForce, so reading and
 * writing reach the same member as long as the options stay the same. Force and LiftForce switch
 * the option pair for a time and share m_beforeForce and m_forced; the pair has to be saved before
 * it is overwritten.
 */
#include "conditions/pot/PoAndTDC.h"

#include "conditions/ConditionReportMargins.h"
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "core/text/Format.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "storage/sections/LinkedOptions.h"

namespace {

constexpr const char16_t* kDefaultPsatGasName = u"N2";
constexpr const char16_t* kDefaultPsatGasDescription = u"Nitrogen";

}  // namespace

PoAndTDC::PoAndTDC(CCoordSubset* owner, CPsatAdsorptiveData* psatGasSection)
    : CLinkSubsetOptions(owner), psatGas(psatGasSection)
{
    Reset();
}

PoAndTDC& PoAndTDC::operator=(const PoAndTDC& other)
{
    if (this == &other)
        return *this;
    // Only the CDataContainer base is assigned. CLinkSubsetOptions and psatGas are left out, which
    // keeps this block tied to its own owner and section. The remembered pair is not copied
    // either, so one held here outlives the assignment until it is lifted or forgotten.
    CDataContainer::operator=(other);
    PoType = other.PoType;
    temperatureType = other.temperatureType;
    measurementInterval.SetRawValue(other.measurementInterval.GetValue());
    enteredPo.SetRawValue(other.enteredPo.GetValue());
    enteredTemperature.SetRawValue(other.enteredTemperature.GetValue());
    measureSamplePo.SetRawValue(other.measureSamplePo.GetValue());
    ambientTemperature.SetRawValue(other.ambientTemperature.GetValue());
    psatGasName = other.psatGasName;
    psatGasDescription = other.psatGasDescription;
    psatGasPsatVsT = other.psatGasPsatVsT;
    psatGasManifoldPressure = other.psatGasManifoldPressure;
    calculatedTemperaturePo.SetRawValue(other.calculatedTemperaturePo.GetValue());
    return *this;
}

PoAndTDC::~PoAndTDC() = default;

bool PoAndTDC::Reset()
{
    PoType = 0;
    temperatureType = 0;
    measurementInterval = DPoMeasurementInterval();
    enteredPo = DPoPress();
    enteredTemperature = DBathTemp();
    measureSamplePo = DPoPress();
    ambientTemperature = DAmbientTemperature();
    psatGasName = CStr(kDefaultPsatGasName);
    psatGasDescription = CStr(kDefaultPsatGasDescription);
    psatGasManifoldPressure = kDefaultManifoldPressure;
    calculatedTemperaturePo = DPoPress();
    psatGasPsatVsT.SetDefaults();
    // Without this, a later LiftForce could put the old pair back over the reset options.
    m_beforeForce.reset();
    return true;
}

bool PoAndTDC::UsesCalculatedTemperaturePo() const
{
    if (temperatureType != static_cast<std::uint16_t>(TempEnum::CalculatedFromPo))
        return false;
    // Enter, MeasureSample and CalculateFromTemperature end up at false, so with them PoInForce
    // never picks the calculated value, even when the temperature is calculated from Po.
    switch (static_cast<PoEnum>(PoType)) {
    case PoEnum::MeasureInterval:
    case PoEnum::CalculateFromPsat:
    case PoEnum::MeasurePort3:
    case PoEnum::MeasureEach:
    case PoEnum::MeasureAndAdjust:
    case PoEnum::MeasureOverSource:
        return true;
    default:
        return false;
    }
}

DPoPress& PoAndTDC::PoInForce()
{
    if (UsesCalculatedTemperaturePo())
        return calculatedTemperaturePo;
    if (PoType == static_cast<std::uint16_t>(PoEnum::MeasureSample))
        return measureSamplePo;
    // Also serves measured options with an entered temperature: MeasureInterval with
    // TempEnum::Entered reads and writes enteredPo.
    return enteredPo;
}

const DPoPress& PoAndTDC::GetPo() const
{
    // The cast lets both accessors share one choice; PoInForce only selects a reference and
    // changes nothing.
    return const_cast<PoAndTDC*>(this)->PoInForce();
}

void PoAndTDC::SetPo(double value)
{
    PoInForce().SetValue(value);
}

void PoAndTDC::ForceEnteredPo(bool force)
{
    if (force)
        Force({static_cast<std::uint16_t>(PoEnum::Enter), temperatureType});
    else
        LiftForce();
}

void PoAndTDC::ForceEnteredPair(bool force)
{
    if (force)
        Force({static_cast<std::uint16_t>(PoEnum::Enter), static_cast<std::uint16_t>(TempEnum::Entered)});
    else
        LiftForce();
}

// Example: from a pair A, ForceEnteredPo(true) and then ForceEnteredPair(true) keep A remembered,
// so one lift returns to A. A second lift finds nothing remembered and changes nothing.
void PoAndTDC::Force(const SOptionPair& forced)
{
    // A second force (the page, then the conditions) keeps the pair the user had.
    if (!m_beforeForce)
        m_beforeForce = CurrentPair();
    PoType = forced.poType;
    temperatureType = forced.temperatureType;
    // Holds the latest forced pair, not the first, because LiftForce compares the current options
    // with it to see whether they were changed since.
    m_forced = forced;
}

void PoAndTDC::LiftForce()
{
    if (m_beforeForce && CurrentPair() == m_forced) {
        PoType = m_beforeForce->poType;
        temperatureType = m_beforeForce->temperatureType;
    }
    // Cleared even when the pair was not given back, so that the next force saves the options as
    // they are then.
    m_beforeForce.reset();
}

bool PoAndTDC::FlagSet(std::int32_t flag) const
{
    return GetLinkedFlag(*this, flag);
}

double PoAndTDC::GetAmbientTemperature() const
{
    return FlagSet(kFlagAmbientTemperature) ? ambientTemperature.GetValue() : kFixedAmbientTemperature;
}

CReportDataItemBase* PoAndTDC::WriteOptionsReport(const SReportTablePlace& place, bool visible) const
{
    const std::wstring unit = PoUnitLabel().ToWide();
    CReportParamTable table(visible, &place.page, place.linkSlot, CStr(LoadFormat(6230) % unit), kConditionReportLeft,
                            kConditionReportRight, place.model);

    const bool intervalWording = FlagSet(kFlagMeasureIntervalWording);
    CStr valueName;
    CStr value;
    // An option without a case here leaves the value empty, and its extra row is then skipped
    // below.
    switch (static_cast<PoEnum>(PoType)) {
    case PoEnum::Enter:
        valueName = CStr(LoadFormat(6237) % unit);
        value = enteredPo.FormatWithUnits(0);
        break;
    case PoEnum::MeasureInterval:
        // With the interval wording flag set, the interval gets no row of its own.
        if (!intervalWording) {
            valueName = CStr(6240u);
            value = measurementInterval.FormatWithUnits(0);
        }
        break;
    case PoEnum::CalculateFromPsat:
        // Without a Psat-gas section there is nothing to name.
        if (psatGas != nullptr) {
            valueName = CStr(6332u);
            value = psatGas->GetName();
        }
        break;
    case PoEnum::MeasureSample:
        valueName = CStr(LoadFormat(8262) % unit);
        value = measureSamplePo.FormatWithUnits(0);
        break;
    default:
        break;
    }

    table.AddRow(CStr(LoadFormat(6231) % unit), PoTypeReportText(PoType, intervalWording));
    // Also skips a Psat gas with an empty name, so no caption stands without a value.
    if (!value.IsEmpty())
        table.AddRow(valueName, value);
    table.AddRow(CStr(8263u), TempTypeReportText(temperatureType));
    if (temperatureType == static_cast<std::uint16_t>(TempEnum::Entered))
        table.AddRow(CStr(6335u), enteredTemperature.FormatWithUnits(0));
    // Follows the same flag as GetAmbientTemperature, so the fixed 298 K is never listed as a
    // stored value.
    if (FlagSet(kFlagAmbientTemperature))
        table.AddRow(CStr(6252u), ambientTemperature.FormatWithUnits(0));
    return table.GetTable();
}
