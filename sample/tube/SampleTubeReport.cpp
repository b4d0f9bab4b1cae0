// The sample tube's report tables: the section's own table of the options report and
// the tube data's tables that the free-space conditions append to theirs.
#include <array>

#include "core/options/OptionFlags.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "reports/model/tables/ReportValueRows.h"
#include "sample/base/SampleReportMargins.h"
#include "sample/tube/SampleTube.h"
#include "sample/tube/SampleTubeData.h"
#include "sample/tube/SampleTubeLabels.h"
#include "storage/options/SubsetOptions.h"

using namespace NSampleTubeLabels;

namespace {

constexpr std::int32_t kFlagCheckSealText = 1039;
constexpr std::int32_t kOptionReportsNonIdeality = 7181;
// One column for the row label, one for each of the three stem sizes and one for the unit; the
// fixed index 4 used for the unit depends on this.
constexpr std::uint16_t kVolumeColumns = 5;

CStr Label(unsigned id)
{
    return CStr(id);
}

template <class Q>
Q Quantity(double value)
{
    // Gives a plain double the quantity type whose text the rows show; the number goes in as the
    // tube stores it.
    Q quantity;
    quantity.SetRawValue(value);
    return quantity;
}

void AddVolumeLine(CReportParamTable& table, unsigned label, double value)
{
    const CStr unit(kVolumeUnit);
    AddValueLine(table, Label(label), Quantity<DFreespaceVolume>(value), &unit);
}

// The rows of a blank-free-space tube; the seal row's text is the caller's.
void AddBlankTubeRows(CReportParamTable& table, const CSampleTubeData& tube, bool nonIdeality, const CStr& seal)
{
    AddVolumeLine(table, kBlankAmbientRow, tube.GetBlankWarmFreeSpace());
    AddVolumeLine(table, kBlankAnalysisRow, tube.GetBlankColdFreeSpace());
    // The callers decide on this row from flag 7181, so both reports leave it out for the same
    // files.
    if (nonIdeality)
        AddValueLine(table, Label(kNonIdealityRow), Quantity<DNonIdeality>(tube.GetNonidealityFactor()));
    table.AddYesNoRow(static_cast<int>(kTubeOptionRow), tube.GetTubeOption() != 0);
    table.AddYesNoRow(static_cast<int>(kOmitRow), tube.GetOmitCorrectionVolumes() != 0);
    table.AddRow(static_cast<int>(kSealRow), seal);
}

void AddTubeVolumeRows(CReportParamTable& table, const CSampleTubeData& tube)
{
    table.AddRow(static_cast<int>(kStemSizeRow), CSampleTubeData::StemSizeText(tube.GetStemSize()));
    AddValueLine(table, Label(kTubeVolumeRow), Quantity<DSampleTubeVolume>(tube.GetTubeVolume()));
    table.AddYesNoRow(static_cast<int>(kTubeOptionRow), tube.GetTubeOption() != 0);
    table.AddYesNoRow(static_cast<int>(kOmitRow), tube.GetOmitCorrectionVolumes() != 0);
}

CReportDataItemBase* AddVolumeTables(const SReportTablePlace& place, const CSampleTubeSystemData& data)
{
    {
        // The scope ends this one-row table before the column table for the same page and link
        // slot is begun.
        CReportParamTable table(&place.page, place.linkSlot, Label(kTitle) + CStr(u" "),
                                kSampleReportTableLeft, kSampleReportTableRight, place.model);
        AddValueLine(table, Label(kBaseVolumeRow), Quantity<DSampleTubeVolume>(data.ambientBaseVolume));
    }
    CReportColumnTable table(&place.page, place.linkSlot, CStr(), kVolumeColumns,
                             kSampleReportTableLeft, kSampleReportTableRight, place.model);
    table.SetColumnTitle(0, CStr());
    // Column 0 belongs to the row labels, so stem size 0 goes to column 1 and stem size 2 to
    // column 3.
    for (std::uint16_t size = 0; size < CSampleTubeSystemData::kStemSizes; ++size)
        table.SetColumnTitle(size + 1, CSampleTubeData::StemSizeText(size));
    table.SetColumnTitle(4, Label(kUnitsHeader));
    // The order must follow the string ids from 6991 up, since the row index picks both the label
    // and the volumes. Row 2 with size 1 takes label 6993 and ambientCorrectionVolumes[1], put in
    // column 2.
    const std::array<const std::array<double, 3>*, 4> rows{&data.ambientVolumes, &data.analysisVolumes,
                                                           &data.ambientCorrectionVolumes,
                                                           &data.analysisCorrectionVolumes};
    for (unsigned row = 0; row < rows.size(); ++row) {
        table.AddText(0, Label(kFirstVolumeRow + row));
        for (std::uint16_t size = 0; size < CSampleTubeSystemData::kStemSizes; ++size)
            table.AddText(size + 1, Quantity<DSampleTubeVolume>((*rows[row])[size]).GetSecondText());
        table.AddText(4, Label(kVolumeUnit));
    }
    return table.GetTable();
}

}  // namespace

CStr CSampleTubeData::StemSizeText(std::uint16_t stemSize)
{
    // Sizes 0 to 2 give ids 7592 to 7594; 3 and above give 3433.
    return CStr(stemSize < kStemSizes ? kFirstStemSize + stemSize : kUnknownValue);
}

CStr CSampleTubeData::SealText(bool checkSeal) const
{
    // The check wording, 7606, replaces only the text of type 1. Otherwise types 0 to 2 give 7001
    // to 7003, and a damaged type such as 5 gives 3433.
    if (checkSeal && m_sealType == SealFrit)
        return CStr(kCheckSeal);
    return CStr(m_sealType <= OtherSeal ? kFirstSeal + m_sealType : kUnknownValue);
}

CReportDataItemBase* CSampleTubeData::AddReportTables(const SReportTablePlace& place) const
{
    CReportDataItemBase* last = nullptr;
    {
        CReportParamTable table(&place.page, place.linkSlot, Label(kTitle),
                                kSampleReportTableLeft, kSampleReportTableRight, place.model);
        table.AddRow(static_cast<int>(kNameRow), m_name);
        // Any type other than 0 is reported as a blank tube, a damaged one included. The seal
        // wording follows the tube type here: type 2 asks for the check wording.
        if (m_tubeType != TubeVolumes)
            AddBlankTubeRows(table, *this, Flag(kOptionReportsNonIdeality), SealText(m_tubeType == OtherBlankFreeSpaces));
        else
            AddTubeVolumeRows(table, *this);
        // Fetched while the table object still exists, because the scope ends on the next line and
        // the item is returned later.
        last = table.GetTable();
    }
    // Both conditions are needed: a tube without tables of its own adds none even in service mode.
    // When they are added, the returned item is the column table's.
    if (m_hasVolumeTables != 0 && IsOptionSet(kServiceModeOption))
        last = AddVolumeTables(place, m_systemData);
    return last;
}

CReportDataItemBase* CSampleTube::WriteReportTables(const SReportTablePlace& place) const
{
    const CSampleTubeData& tube = GetTubeData();
    const CSubsetOptions& flags = GetFlags();
    // Unlike AddReportTables, this table has no title, takes the seal wording from flag 1039
    // instead of the tube type, and is not followed by the volume tables.
    CReportParamTable table(&place.page, place.linkSlot, CStr(),
                            kSampleReportTableLeft, kSampleReportTableRight, place.model);
    table.AddRow(static_cast<int>(kNameRow), tube.GetName());
    if (tube.GetTubeType() != CSampleTubeData::TubeVolumes)
        AddBlankTubeRows(table, tube, flags.GetFlag(kOptionReportsNonIdeality),
                         tube.SealText(flags.GetFlag(kFlagCheckSealText)));
    else
        AddTubeVolumeRows(table, tube);
    return table.GetTable();
}
