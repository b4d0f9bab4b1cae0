// The Po and temperature section of the collected data's reports: the options with the
// model's Po and temperature, then the readings the Po came from.

#include "conditions/ConditionReportMargins.h"
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "core/text/Format.h"
#include "isotherm/models/PoAndT.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"

namespace {

// Text ids.
constexpr unsigned int kPoAndTTitle = 6230;     // %1% the Po unit
constexpr unsigned int kPoOptionName = 6231;    // %1% the Po unit
constexpr unsigned int kModelPoName = 6238;     // %1% the Po unit
constexpr unsigned int kPsatGasRowName = 6332;
constexpr unsigned int kTemperatureOptionName = 8263;
constexpr unsigned int kTemperatureName = 6335;
constexpr unsigned int kAmbientName = 6252;

}  // namespace

// The Po and temperature rows show what the model gives, not the entered fields, so a calculated
// value appears as calculated. The option rows come from the stored selections.
CReportDataItemBase* CGasCollPoAndT::AddReport(const SReportTablePlace& place, bool hidden) const
{
    const std::shared_ptr<CPoAndT> model = GetPoModel();
    if (!model)
        return place.linkSlot != nullptr ? *place.linkSlot : nullptr;

    const std::wstring unit = PoUnitLabel().ToWide();
    CReportParamTable table(!hidden, &place.page, place.linkSlot, CStr(LoadFormat(kPoAndTTitle) % unit),
                            kConditionReportLeft, kConditionReportRight, place.model);
    // PoType goes in as stored, while the XML export takes GetEffectivePoType, so the two can name
    // different options when measure-and-adjust has no Po over the sample.
    table.AddRow(CStr(LoadFormat(kPoOptionName) % unit), PoTypeReportText(PoType, false));
    DPoPress po;
    po.SetRawValue(model->GetPo());
    table.AddRow(CStr(LoadFormat(kModelPoName) % unit), po.FormatWithUnits(0));
    // Only this option gets the gas row; without a Psat-gas section the row stays, with a blank
    // name.
    if (PoType == static_cast<std::uint16_t>(PoEnum::CalculateFromPsat))
        table.AddRow(CStr(kPsatGasRowName), m_psatGas != nullptr ? m_psatGas->GetName() : CStr());
    table.AddRow(CStr(kTemperatureOptionName), TempTypeReportText(temperatureType));
    DBathTemp temperature;
    temperature.SetRawValue(model->GetAnalysisTemperature());
    table.AddRow(CStr(kTemperatureName), temperature.FormatWithUnits(0));
    // Without this flag the model gets the fixed 298 K, so the stored ambient temperature has no
    // row.
    if (HasDocumentFlag(kFlagAmbientTemperature))
        table.AddRow(CStr(kAmbientName), ambientTemperature.FormatWithUnits(0));
    CReportDataItemBase* last = table.GetTable();

    // Null for an option that keeps no table, so a single Po measured over the sample is not
    // listed as a reading.
    const PoTable* readings = GetReadingsTable(PoType);
    if (PoType == static_cast<std::uint16_t>(PoEnum::MeasureInterval) && HasDocumentFlag(kFlagMeasureIntervalWording))
        readings = nullptr;
    // The caller gets the last item added, so the readings' item replaces the parameter table's.
    if (readings != nullptr)
        last = readings->AddReportTable(place, !hidden);
    return last;
}
