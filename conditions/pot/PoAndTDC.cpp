#include "conditions/pot/PoAndTDC.h"

#include "conditions/adsorptive/AdsorptiveProperties.h"
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/pot/ReportParamTableHook.h"
#include "core/text/Format.h"
#include "storage/sections/LinkedOptions.h"

namespace {

constexpr const char16_t* kDefaultPsatGasName = u"N2";
constexpr const char16_t* kDefaultPsatGasDescription = u"Nitrogen";

std::unique_ptr<CPsatTableRecord> CloneTable(const std::unique_ptr<CPsatTableRecord>& table)
{
    return table ? table->Clone() : nullptr;
}

}  // namespace

PoAndTDC::PoAndTDC(CCoordSubset* owner, CPsatAdsorptiveData* psatGasSection)
    : CLinkSubsetOptions(owner), psatGasPsatVsT(MakePsatTable()), psatGas(psatGasSection)
{
    Reset();
}

PoAndTDC::PoAndTDC(const PoAndTDC& other)
    : CDataContainer(other),
      CLinkSubsetOptions(other),
      PoType(other.PoType),
      temperatureType(other.temperatureType),
      measurementInterval(other.measurementInterval),
      enteredPo(other.enteredPo),
      enteredTemperature(other.enteredTemperature),
      measureSamplePo(other.measureSamplePo),
      ambientTemperature(other.ambientTemperature),
      psatGasName(other.psatGasName),
      psatGasDescription(other.psatGasDescription),
      psatGasPsatVsT(CloneTable(other.psatGasPsatVsT)),
      psatGasManifoldPressure(other.psatGasManifoldPressure),
      calculatedTemperaturePo(other.calculatedTemperaturePo),
      psatGas(other.psatGas)
{
}

PoAndTDC& PoAndTDC::operator=(const PoAndTDC& other)
{
    if (this == &other)
        return *this;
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
    psatGasPsatVsT = CloneTable(other.psatGasPsatVsT);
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
    if (!psatGasPsatVsT)
        return false;
    psatGasPsatVsT->SetDefaults();
    return true;
}

bool PoAndTDC::UsesCalculatedTemperaturePo() const
{
    if (temperatureType != static_cast<std::uint16_t>(TempEnum::CalculatedFromPo))
        return false;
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
    return enteredPo;
}

const DPoPress& PoAndTDC::GetPo() const
{
    return const_cast<PoAndTDC*>(this)->PoInForce();
}

void PoAndTDC::SetPo(double value)
{
    PoInForce().SetValue(value);
}

void PoAndTDC::ForceEnteredPo(bool force)
{
    if (force)
        PoType = static_cast<std::uint16_t>(PoEnum::Enter);
}

bool PoAndTDC::FlagSet(std::int32_t flag) const
{
    return GetLinkedFlag(*this, flag);
}

double PoAndTDC::GetAmbientTemperature() const
{
    return FlagSet(kFlagAmbientTemperature) ? ambientTemperature.GetValue() : kFixedAmbientTemperature;
}

SReportParamTable PoAndTDC::BuildOptionsReportTable(bool visible) const
{
    const std::wstring unit = PoUnitLabel().ToWide();
    SReportParamTable table;
    table.title = CStr(LoadFormat(6230) % unit);
    table.visible = visible;

    const bool intervalWording = FlagSet(kFlagMeasureIntervalWording);
    std::pair<CStr, CStr> valueRow;
    switch (static_cast<PoEnum>(PoType)) {
    case PoEnum::Enter:
        valueRow = {CStr(LoadFormat(6237) % unit), enteredPo.FormatWithUnits(0)};
        break;
    case PoEnum::MeasureInterval:
        if (!intervalWording)
            valueRow = {CStr(6240u), measurementInterval.FormatWithUnits(0)};
        break;
    case PoEnum::CalculateFromPsat:
        // Without a Psat-gas section (or its record) there is nothing to name.
        if (psatGas != nullptr && psatGas->GetProperties() != nullptr)
            valueRow = {CStr(6332u), psatGas->GetProperties()->GetDescription()};
        break;
    case PoEnum::MeasureSample:
        valueRow = {CStr(LoadFormat(8262) % unit), measureSamplePo.FormatWithUnits(0)};
        break;
    default:
        break;
    }

    table.rows.emplace_back(CStr(LoadFormat(6231) % unit), PoTypeReportText(PoType, intervalWording));
    if (!valueRow.second.IsEmpty())
        table.rows.push_back(std::move(valueRow));
    table.rows.emplace_back(CStr(8263u), TempTypeReportText(temperatureType));
    if (temperatureType == static_cast<std::uint16_t>(TempEnum::Entered))
        table.rows.emplace_back(CStr(6335u), enteredTemperature.FormatWithUnits(0));
    if (FlagSet(kFlagAmbientTemperature))
        table.rows.emplace_back(CStr(6252u), ambientTemperature.FormatWithUnits(0));
    return table;
}

CReportItem* PoAndTDC::WriteOptionsReport(void* itemArgument, CReportModel* model, CReportItem* after,
                                          bool visible) const
{
    const ReportParamTableWriter& writer = ReportParamTableHook();
    if (!writer)
        return nullptr;
    return writer(itemArgument, model, after, BuildOptionsReportTable(visible));
}
