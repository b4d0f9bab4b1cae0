// The parameter table of the free-space conditions in the analysis-conditions report.

#include "conditions/ConditionReportMargins.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "core/text/Str.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "reports/model/tables/ReportValueRows.h"
#include "storage/options/SubsetOptions.h"
#include "storage/sections/LinkedOptions.h"

namespace {

void AddValue(CReportParamTable& table, unsigned int nameId, const TFormattedNumeric<double>& value)
{
    AddValueLine(table, CStr(nameId), value);
}

}  // namespace

// Takes the flags from the options linked to this block and hands over to the overload that builds
// the table.
CReportDataItemBase* CGasAdsFreespace::AppendReportTable(const SReportTablePlace& place) const
{
    return AppendReportTable(place, GetLinkedOptions(*this));
}

// Starts the table with a row that names the type and has an empty value, then adds only the
// values that type uses. Values belonging to other types stay in the block but are not shown.
CReportDataItemBase* CGasAdsFreespace::AppendReportTable(const SReportTablePlace& place,
                                                         const CSubsetOptions& flags) const
{
    CReportParamTable table(&place.page, place.linkSlot, CStr(6730u), kConditionReportLeft, kConditionReportRight,
                            place.model);
    const bool coldOffsetOnly = flags.GetFlag(kFlagColdOffsetOnly);
    const bool freeSpaceWording = flags.GetFlag(kFlagFreeSpaceWording);
    switch (FreeSpaceType) {
    case EnumFreeSpaceType::Measured:
        table.AddRow(6687, CStr());
        // Models with the offset-only cold value measure without these settings.
        if (!coldOffsetOnly) {
            table.AddYesNoRow(6695, MeasureSwitch != 0);
            AddValue(table, 6671, EvacuationTime);
            table.AddYesNoRow(6696, OutgasSwitch != 0);
            // The duration matters only with the switch on: below the type row, OutgasSwitch 0
            // gives three setting rows, any other value four.
            if (OutgasSwitch != 0)
                AddValue(table, 6697, OutgasDuration);
        }
        break;
    case EnumFreeSpaceType::MeasuredPreset:
        table.AddRow(8249, CStr());
        // These come from the preset members, not from EvacuationTime, WarmFreeSpace and
        // ColdFreeSpace, which keep their own values.
        AddValue(table, 6671, PresetEvacuationTime);
        AddValue(table, 8250, PresetWarmFreeSpace);
        AddValue(table, 8251, PresetColdFreeSpace);
        break;
    case EnumFreeSpaceType::Entered:
        table.AddRow(6692, CStr());
        // With flag 1031 set the cold value stands alone. Flag 7180 changes only the name ids, not
        // the values: cold is 6721 with it and 6694 without.
        if (!coldOffsetOnly)
            AddValue(table, freeSpaceWording ? 6720 : 6693, WarmFreeSpace);
        AddValue(table, freeSpaceWording ? 6721 : 6694, ColdFreeSpace);
        break;
    case EnumFreeSpaceType::QuasiEquilibrium: table.AddRow(6690, CStr()); break;
    case EnumFreeSpaceType::Calculated:
    // Types 4 and 5 share one row, so the report does not tell them apart.
    case EnumFreeSpaceType::CalculatedFromBlank: table.AddRow(6691, CStr()); break;
    case EnumFreeSpaceType::MeasuredAlternate: table.AddRow(6700, CStr()); break;
    case EnumFreeSpaceType::NoFreeSpace: table.AddRow(6701, CStr()); break;
    default: break;  // an unknown type says nothing
    }
    return table.GetTable();
}
