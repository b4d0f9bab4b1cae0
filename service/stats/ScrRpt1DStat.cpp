/*
 * Turns the statistics of one recorded column into a report item: a results table, a description
 * table and a status. FillTable and CollectStatus each find the column's position, run
 * Scr1DStatAccumulate over the rows and pass the values through EvaluateRow, which converts them
 * to the chosen unit before they are judged and formatted. Describe needs no recorded rows and
 * prints the settings alone. The condition, choice and settings make up the stored record, and
 * ReadBody also accepts its older layouts.
 */
#include "service/stats/ScrRpt1DStat.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "core/text/Format.h"
#include "isotherm/numeric/RunningStats.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "scripts/editing/ScrFindColumn.h"
#include "service/reports/ScrRptTableLayout.h"
#include "service/reports/ScrRptTextIds.h"
#include "service/rows/ScrCollTableData.h"
#include "service/stats/ScrColumns.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"

namespace {

constexpr unsigned int kOneDStatDefaultTitle = 2153;
constexpr unsigned int kWindowLabel = 2117;    // %1% the window minutes
constexpr unsigned int kOneDStatDescriptionTitle = 2109;
constexpr int kColumnName = 2110;

}  // namespace

CScrRpt1DStat::CScrRpt1DStat(std::int32_t instrumentKind) : CScrShowIfBase(instrumentKind), m_kind(instrumentKind)
{
    SetDefaults();
}

CScrRpt1DStat::~CScrRpt1DStat() = default;

void CScrRpt1DStat::SetDefaults()
{
    GetShowIf().SetDefaults();
    choice.SetDefaults();
    settings.Clear(CStr(kOneDStatDefaultTitle));
}

std::size_t CScrRpt1DStat::GetStoredSize() const
{
    // Takes the same three parts as WriteBody; a part added to one must be added to the other.
    return ScrStatRecordSize(GetShowIf(), choice, settings);
}

// Returns 0 at the first failed read. Most reads go straight into the members, so the item is then
// part defaults, part record.
std::uint16_t CScrRpt1DStat::ReadBody(std::istream& in)
{
    const std::uint8_t v = GetVersionMember();
    // Records before version 2 do not hold the window: the item keeps its own.
    const std::uint16_t keptWindow = choice.window;
    // This also sets the window back to 60, which is why it is saved above. Fields that an older
    // record lacks keep these defaults.
    SetDefaults();
    if (v <= 4) {
        if (!ReadLE(in, choice.column))
            return 0;
        // Version 1 has flags for the first five statistics only, mean to maximum; the duration
        // and the largest change keep what SetDefaults left.
        if (!ScrReadFlags(in, settings.enabled.data(), v <= 1 ? 5 : kStats))
            return 0;
        if (!ScrReadNarrow(in, settings.title, kScrOldTitleBytes))
            return 0;
        // Versions 2, 3 and 4 each append to the layout before them, so the reads below must stay
        // in this order: window, first limit set, then unit, second limit set, decimals, labels
        // and messages.
        choice.window = keptWindow;
        if (v >= 2 && !ReadLE(in, choice.window))
            return 0;
        if (v >= 3 && !ScrReadLimitNumbers(in, settings.sets[0]))
            return 0;
        if (v == 4) {
            if (!ReadLE(in, choice.unit) || !ScrReadLimitNumbers(in, settings.sets[1]) ||
                !ScrReadNarrowDecimalsAndLabels(in, settings) || !ScrReadMessages(in, settings))
                return 0;
        }
        return StreamOk(in);
    }
    // The fields come in the order of version 4, but the title and the statistics' texts are no
    // longer read with the narrow readers.
    if (v == 5) {
        if (!ReadLE(in, choice.column) || !ScrReadFlags(in, settings.enabled.data(), kStats) ||
            !ScrReadTexts(in, &settings.title, 1) || !ReadLE(in, choice.window) ||
            !ScrReadLimitNumbers(in, settings.sets[0]) || !ReadLE(in, choice.unit) ||
            !ScrReadLimitNumbers(in, settings.sets[1]) || !ScrReadStatTexts(in, settings))
            return 0;
        return StreamOk(in);
    }
    // Version 6 starts directly with the choice, version 7 puts a condition selector in front and
    // version 8 a whole condition. Where the record has none, the condition keeps its defaults.
    if (v == 7 && !ScrReadShowIfSelector(in, GetShowIf()))
        return 0;
    if (v == 8 && !GetShowIf().Read(in))
        return 0;
    if (!ScrReadStatRecordFromChoice(in, choice, settings))
        return 0;
    return StreamOk(in);
}

std::uint16_t CScrRpt1DStat::WriteBody(std::ostream& out) const
{
    ScrWriteStatRecord(out, GetShowIf(), choice, settings);
    return StreamOk(out);
}

// ---- Texts ------------------------------------------------------------------------------

CStr CScrRpt1DStat::FormatValue(double value, std::size_t i) const
{
    // An override comes before the special forms below, so it also replaces the percentage of the
    // variation.
    if (const std::optional<int> decimals = ScrDecimalsOverride(settings.decimals[i]))
        return FormatWithDecimals(value, *decimals);
    switch (i) {
    case kScr1DVariation:
        // A variation of 0.0123 is shown as 0.012300 (1.2300%).
        return CStr(MakeFormat(CStr(u"%.6f (%.4f%%)")) % value % (value * 100.0));
    case kScr1DDuration:
        return CStr(MakeFormat(CStr(u"%.0f")) % value);
    default:
        return FormatLibraryValue(choice.column, m_kind, value);
    }
}

CStr CScrRpt1DStat::GetRowUnits(std::size_t i) const
{
    if (i == kScr1DVariation)
        return CStr();
    if (i == kScr1DDuration)
        return CStr(NScrRptTextIds::kMinutes);
    // The chosen unit, to go with a value that EvaluateRow has converted; GetUnitsLabel gives the
    // native unit instead.
    return ScrTextOf(ScrColumnUnitNameId(choice.column, m_kind, choice.unit));
}

CStr CScrRpt1DStat::GetUnitsLabel(std::size_t i) const
{
    if (i == kScr1DVariation)
        return CStr();
    if (i == kScr1DDuration)
        return CStr(NScrRptTextIds::kMinutes);
    return ScrTextOf(ScrColumnNativeUnitId(choice.column, m_kind));
}

CStr CScrRpt1DStat::GetRowLabel(std::size_t i) const
{
    if (!settings.label[i].IsEmpty())
        return settings.label[i];
    // The general rule below would reach the same text, 2111 + 6 = 2117, but this one has a
    // placeholder that needs the window minutes.
    if (i == kScr1DLargestChange)
        return CStr(LoadFormat(kWindowLabel) % choice.window);
    return CStr(static_cast<unsigned int>(kScr1DStatFirstName + i));
}

SScrStatRow CScrRpt1DStat::EvaluateRow(std::size_t i, double value) const
{
    // The variation is a ratio and the duration is in minutes, so the column's unit factor must
    // not touch them.
    const bool converted = i != kScr1DVariation && i != kScr1DDuration;
    const double v = converted ? Scr1DConvertUnits(m_kind, value, choice) : value;
    return ScrEvaluateStatRow(settings, i, v, [this, i](double x) { return FormatValue(x, i); }, GetRowUnits(i));
}

CStr CScrRpt1DStat::FormatLimitText(std::size_t i, int set) const
{
    // Any set number other than 2 selects the first set.
    const SScrStatLimitSet<kStats>& limits = settings.sets[set == 2 ? 1 : 0];
    return ScrLimitText(limits.lowerOn[i] != 0, limits.upperOn[i] != 0, FormatValue(limits.lower[i], i),
                        FormatValue(limits.upper[i], i), GetUnitsLabel(i));
}

// ---- Output -----------------------------------------------------------------------------

std::optional<std::size_t> CScrRpt1DStat::FindColumn(const ScrColumnList* columns) const
{
    if (!columns)
        return std::nullopt;
    // A position at or beyond the list's size means the column is missing. Position 0 is a valid
    // result, hence the optional.
    const std::size_t p = ScrFindColumn(*columns, choice.column);
    if (p >= columns->size())
        return std::nullopt;
    return p;
}

void CScrRpt1DStat::FillTable(CReportParamTable& table, const ScrColumnList* columns, CScrCollTableData* rows) const
{
    std::vector<std::pair<SScrStatRow, CStr>> kept;
    const std::optional<std::size_t> p = FindColumn(columns);
    // Without the column or the rows nothing is computed, and the table gets only its first row.
    if (p && rows) {
        CRunningStats stats;
        double largestChange = 0;
        Scr1DStatAccumulate(stats, static_cast<std::uint32_t>(*p), *rows, largestChange, choice.window);
        for (std::size_t i = 0; i < kStats; ++i) {
            if (settings.enabled[i] == 0)
                continue;
            bool ok = false;
            const double x = Scr1DStatValue(static_cast<int>(i), stats, *rows, largestChange, ok);
            if (ok)
                kept.emplace_back(EvaluateRow(i, x), GetRowLabel(i));
        }
    }
    table.Clear();
    // The first row names the column or says that it was not recorded, so the table is not left
    // empty.
    table.AddRow(CStr(u" "), p ? ScrTextOf(ScrColumnNameId(choice.column, m_kind))
                               : CStr(NScrRptTextIds::kColumnNotRecorded));
    for (const auto& [row, label] : kept)
        table.AddRow(CStr(MakeFormat(CStr(u"%s:")) % label.ToWide()),
                     CStr(MakeFormat(CStr(u"%s %s")) % row.value.ToWide() % row.text.ToWide()));
}

SScrRptStatus CScrRpt1DStat::CollectStatus(const ScrColumnList* columns, CScrCollTableData* table) const
{
    const std::optional<std::size_t> p = FindColumn(columns);
    // Tested before AnyJudged, so an unrecorded column is an error even when the item judges
    // nothing.
    if (!p)
        return {settings.title, SScrRptStatus::kError};
    // With nothing to judge, the empty status is returned without walking the rows.
    if (!settings.AnyJudged())
        return {};
    // Limits that cannot be checked for lack of rows count as an error, not as passed.
    if (!table || table->GetTotalRows() == 0)
        return {settings.title, SScrRptStatus::kError};
    CRunningStats stats;
    double largestChange = 0;
    Scr1DStatAccumulate(stats, static_cast<std::uint32_t>(*p), *table, largestChange, choice.window);
    SScrRptStatus status{settings.title, 0};
    for (std::size_t i = 0; i < kStats; ++i) {
        if (settings.enabled[i] == 0 || !settings.HasLimits(i))
            continue;
        bool ok = false;
        const double x = Scr1DStatValue(static_cast<int>(i), stats, *table, largestChange, ok);
        // The flags accumulate, so a later statistic cannot hide the result of an earlier one.
        status.flags |= ok ? ScrStatusFlagOf(EvaluateRow(i, x).status) : SScrRptStatus::kError;
    }
    return status;
}

CReportDataItemBase* CScrRpt1DStat::Generate(const SScrItemOutput& output) const
{
    // A local copy, because the table takes the pointer's address and output is const.
    CReportDataItemBase* last = output.previous;
    CReportParamTable table(&output.page, &last, settings.title, kScrTableLeft, kScrTableRight, output.model);
    table.SetNameColumnFraction(kScrResultNameFraction);
    FillTable(table, output.columns, output.table);
    return table.GetTable();
}

CReportDataItemBase* CScrRpt1DStat::Describe(CReportModel& model, CReportTypeData& page,
                                             CReportDataItemBase* previous) const
{
    CReportDataItemBase* last = previous;
    CReportParamTable table(&page, &last, CStr(kOneDStatDescriptionTitle), kScrTableLeft, kScrTableRight, model);
    table.SetNameColumnFraction(kScrDescriptionNameFraction);
    table.AddRow(NScrRptTextIds::kNameRow, settings.title);
    AddConditionRows(table);
    table.AddRow(kColumnName, ScrTextOf(ScrColumnNameId(choice.column, m_kind)));
    // There is no test of enabled here, unlike in FillTable: each statistic goes to
    // ScrDescribeStatRow together with the settings.
    for (std::size_t i = 0; i < kStats; ++i) {
        // The standard name even when the settings hold a label for this statistic, where
        // GetRowLabel would return that label.
        const CStr defaultLabel = i == kScr1DLargestChange ? CStr(LoadFormat(kWindowLabel) % choice.window)
                                                           : CStr(static_cast<unsigned int>(kScr1DStatFirstName + i));
        ScrDescribeStatRow(table, defaultLabel, settings, i, FormatLimitText(i, 1), FormatLimitText(i, 2));
    }
    return table.GetTable();
}
