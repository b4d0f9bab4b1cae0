// The collected data's part of the options report (identity, readings, free space and
// points) and the Po texts of the report generator.

#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/freespace/FreeSpaceType.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "storage/options/SubsetOptions.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/reportopt/GasAdsReportOpt.h"

namespace {

// Writes the collected data's tables into the options report and supplies the Po texts.
// AddReportParameters sets the order: identity, then Po and free-space readings, then the points,
// which are recalculated just before they are written. The place carries the page and an optional
// link slot through which the tables are chained, and each step reports the last item so that the
// caller can continue after it. The numeric constants below are mostly ids of texts, used as row
// names, headings or formats.
constexpr std::int32_t kReportLeft = 75;
constexpr std::int32_t kReportRight = 775;

// Identity rows.
constexpr int kStartTimeName = 7012;
constexpr int kEndTimeName = 7013;
constexpr int kInstrumentName = 7014;
constexpr int kUnitName = 7015;
constexpr int kSerialName = 7016;
constexpr int kBaseFlagName = 7019;

// Free-space table.
constexpr unsigned kFreeSpaceTitle = 6730;
constexpr int kWarmName = 6693;
constexpr int kColdName = 6694;
constexpr int kRefpropWarmName = 6720;
constexpr int kRefpropColdName = 6721;
// Serves two cases: the cold row of files with kFlagColdOffsetOnly, and the only volume row of the
// alternate measurement.
constexpr int kColdOffsetName = 8252;
constexpr int kPortVolumeName = 8148;
constexpr int kMeasuredText = 6687;
constexpr int kQuasiName = 6690;
constexpr int kCalculatedText = 6691;
constexpr int kEnteredText = 6692;
constexpr int kMeasuredAlternateText = 6700;
constexpr int kNoFreeSpaceText = 6701;
constexpr int kMeasuredPresetText = 8249;

// Po texts.
constexpr unsigned kPoText = 6256;                // %1% Po with its unit
constexpr unsigned kRelativePressureUnitText = 6455;  // %1% the unit label
constexpr unsigned kRelativePressureText = 6453;

// Passes the raw value through the quantity type, so the report shows it in that type's format and
// with its unit.
CStr FreeSpaceText(double value)
{
    DFreespaceVolume volume;
    volume.SetRawValue(value);
    return volume.FormatWithUnits(0);
}

// With a link slot the chain itself knows its last item; the tracked pointer counts only when
// there is no slot.
CReportDataItemBase* LastItem(const SReportTablePlace& place, CReportDataItemBase* last)
{
    return place.linkSlot != nullptr ? *place.linkSlot : last;
}

}  // namespace

// Returns the last item of the report so far, which is the one found in the link slot, or null,
// when nothing is added. Hidden tables are still built, only without being shown as titled tables.
CReportDataItemBase* CGasAdsCollectedData::AddReportParameters(const SReportTablePlace& place,
                                                               const SCollectedDataReportSwitches& switches)
{
    CReportDataItemBase* last = place.linkSlot != nullptr ? *place.linkSlot : nullptr;
    if (switches.includeIdentity) {
        CReportParamTable table(!switches.hidden, &place.page, place.linkSlot, CStr(), kReportLeft, kReportRight,
                                place.model);
        table.AddRow(kStartTimeName, GetStartTimeText());
        table.AddRow(kEndTimeName, GetEndTimeText());
        table.AddRow(kInstrumentName, CStr(MakeFormat(CStr(u"%c")) % static_cast<wchar_t>(GetInstrumentTypeLetter())));
        table.AddRow(kUnitName, CStr(MakeFormat(CStr(u"%1%")) % GetUnitNumber()));
        table.AddRow(kSerialName, GetSerialNumber());
        table.AddYesNoRow(kBaseFlagName, GetBaseFlag() != 0);
        last = table.GetTable();
    }
    if (switches.includeReadings) {
        // Po goes in first, and its result is not needed because the free-space table always
        // follows and becomes the last item.
        m_poAndT->AddReport(place, switches.hidden);
        last = AddFreeSpaceParameters(place, switches.hidden);
    }
    // Must come before the points are written, since the table prints the stored columns. It runs
    // whatever the switches say, and its status is not reported.
    Recalculate(m_reportOptions != nullptr && m_reportOptions->GetUseThermTransCorrection() != 0);

    // The points with their isotherm columns, and the raw readings when the sample
    // information's flag word asks for them; hidden tables show no title, as the
    // parameter tables do.
    SIsothermTableOptions options;
    options.isothermColumns = true;
    // Without sample information the raw columns are left out.
    options.rawDataColumns = m_sampleInfo != nullptr && m_sampleInfo->m_flagWord != 0;
    // Remembered to tell whether the points table added anything: an unchanged pointer means it
    // did not, and the previous last item stands.
    CReportDataItemBase* const before = place.linkSlot != nullptr ? *place.linkSlot : nullptr;
    CReportDataItemBase* const points = m_pressTable->GetPoints().WriteIsothermTable(place, false, &options);
    if (points != before) {
        // The writer returns the base type, so the cast finds out whether the item is a table that
        // has a title to hide.
        if (auto* table = dynamic_cast<CReportTableData*>(points); table != nullptr && switches.hidden)
            table->ShowTitle(false);
        last = points;
    }
    return LastItem(place, last);
}

// Builds one table whose rows depend on the free-space type; the title is there even when the type
// gives no rows.
CReportDataItemBase* CGasAdsCollectedData::AddFreeSpaceParameters(const SReportTablePlace& place, bool hidden)
{
    const DFreespaceVolume defaultVolume;
    // Both start from the quantity's default, so the rows have a defined value if GetFreeSpace
    // leaves one unset.
    double warm = defaultVolume.GetValue();
    double cold = defaultVolume.GetValue();
    GetFreeSpace(warm, cold, true);

    const bool refprop = IsRefpropData();
    const bool coldOffsetOnly = GetFlags().GetFlag(kFlagColdOffsetOnly);
    const int warmName = refprop ? kRefpropWarmName : kWarmName;
    // The Refprop name wins over the cold-offset name. With the flag set and no Refprop data, the
    // cold value appears as the cold offset, and warmRow adds nothing.
    const int coldName = refprop ? kRefpropColdName : (coldOffsetOnly ? kColdOffsetName : kColdName);

    CReportParamTable table(!hidden, &place.page, place.linkSlot, CStr(kFreeSpaceTitle), kReportLeft, kReportRight,
                            place.model);
    // A row with an empty name, so that the text stands in the value column.
    const auto heading = [&table](int textId) { table.AddRow(CStr(), CStr(static_cast<unsigned>(textId))); };
    const auto warmRow = [&] {
        if (!coldOffsetOnly)
            table.AddRow(warmName, FreeSpaceText(warm));
    };
    const auto coldRow = [&] { table.AddRow(coldName, FreeSpaceText(cold)); };

    // Switched on as a number, so a stored value outside the enumeration ends in the default
    // branch.
    const auto type = static_cast<std::uint16_t>(m_freeSpace->FreeSpaceType);
    switch (type) {
    case static_cast<std::uint16_t>(EnumFreeSpaceType::Measured):
        heading(kMeasuredText);
        warmRow();
        coldRow();
        break;
    case static_cast<std::uint16_t>(EnumFreeSpaceType::MeasuredPreset):
        heading(kMeasuredPresetText);
        // Written directly rather than through warmRow, so a preset warm volume is shown even
        // under kFlagColdOffsetOnly.
        table.AddRow(warmName, FreeSpaceText(warm));
        coldRow();
        break;
    case static_cast<std::uint16_t>(EnumFreeSpaceType::Entered):
        heading(kEnteredText);
        warmRow();
        coldRow();
        break;
    case static_cast<std::uint16_t>(EnumFreeSpaceType::QuasiEquilibrium):
        // This type has a single row, the cold value under a name of its own, and no heading.
        table.AddRow(kQuasiName, FreeSpaceText(cold));
        break;
    case static_cast<std::uint16_t>(EnumFreeSpaceType::Calculated):
    case static_cast<std::uint16_t>(EnumFreeSpaceType::CalculatedFromBlank):
        heading(kCalculatedText);
        warmRow();
        coldRow();
        // The port volume is listed only for the two calculated types, and only when the file's
        // flags include it.
        if (GetFlags().GetFlag(kOptionPortVolume))
            table.AddRow(kPortVolumeName, m_freeSpace->PortVolume.FormatWithUnits(0));
        break;
    case static_cast<std::uint16_t>(EnumFreeSpaceType::MeasuredAlternate):
        heading(kMeasuredAlternateText);
        // Uses the offset name whatever the flags and the Refprop state, and leaves the warm
        // volume out.
        table.AddRow(kColdOffsetName, FreeSpaceText(cold));
        break;
    case static_cast<std::uint16_t>(EnumFreeSpaceType::NoFreeSpace):
        heading(kNoFreeSpaceText);
        break;
    default:
        break;
    }
    return LastItem(place, table.GetTable());
}

// Kind 1 gives the Po value with its unit, 2 the relative-pressure text with the unit label, 3 the
// plain relative-pressure text; another kind gives an empty text.
CStr CGasAdsCollectedData::GetPoText(int kind) const
{
    switch (kind) {
    case 1: {
        DPoPress po;
        po.SetRawValue(GetPo());
        return CStr(LoadFormat(kPoText) % po.FormatWithUnits(0).ToWide());
    }
    case 2: {
        const CStr unit = GetBaseUnits().GetLabel(CUnitsTypeList(GasRelativePressure_T::Instance()), false);
        return CStr(LoadFormat(kRelativePressureUnitText) % unit.ToWide());
    }
    case 3:
        return CStr(kRelativePressureText);
    default:
        return CStr();
    }
}
