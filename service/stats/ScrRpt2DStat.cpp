/*
 * Fits a line to one recorded column against time or another column, and turns the results into
 * report rows, verdict flags and a settings description. Compute makes the passes over the
 * recorded rows; FillTable and CollectStatus each call it, then ask Scr2DStatValue for one
 * statistic at a time. Both send usable values through EvaluateRow, so the table and the verdict
 * rest on the same judgement. ReadBody also accepts older record layouts, while WriteBody writes
 * the current one alone.
 */
#include "service/stats/ScrRpt2DStat.h"

#include <cfloat>
#include <istream>
#include <ostream>

#include "calc/numeric/StatAccumulator.h"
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

constexpr unsigned int kTwoDStatDefaultTitle = 2154;
constexpr unsigned int kTooFewPoints = 2220;
constexpr unsigned int kBandTooFew = 2140;      // %1% Ylow, %2% Yhigh
constexpr unsigned int kVersus = 2215;
constexpr unsigned int kTimeRange = 2216;       // %1% min, %2% max
constexpr unsigned int kElapsedRange = 2217;
constexpr unsigned int kColumnFrom = 2218;      // %1% min
constexpr unsigned int kColumnTo = 2219;        // %1% max, %2% units
constexpr unsigned int kTwoDStatDescriptionTitle = 2120;

CStr Joined(const char16_t* format, const CStr& a, const CStr& b)
{
    return CStr(MakeFormat(CStr(format)) % a.ToWide() % b.ToWide());
}

}  // namespace

// The first pass fills fit, xStats and yStats. band and values are derived from these, and only
// when fit counted at least one point.
struct CScrRpt2DStat::SFit {
    CStatAccumulator fit;
    CStatAccumulator band;
    CRunningStats xStats;
    CRunningStats yStats;
    SScr2DBand values;
};

CScrRpt2DStat::CScrRpt2DStat(std::int32_t instrumentKind) : CScrShowIfBase(instrumentKind), m_kind(instrumentKind)
{
    SetDefaults();
}

CScrRpt2DStat::~CScrRpt2DStat() = default;

// ReadBody starts with this call, so fields that an older record does not hold end up with these
// values.
void CScrRpt2DStat::SetDefaults()
{
    GetShowIf().SetDefaults();
    choice.SetDefaults();
    settings.Clear(CStr(kTwoDStatDefaultTitle));
}

std::size_t CScrRpt2DStat::GetStoredSize() const
{
    // Takes the same three parts as WriteBody, so a part added to one must be added to the other.
    return ScrStatRecordSize(GetShowIf(), choice, settings);
}

// Returns 0 at the first failed read, which can leave the item partly filled. Versions up to 7
// have their own layouts; 8 to 10 differ only in the show-if part before a common remainder.
std::uint16_t CScrRpt2DStat::ReadBody(std::istream& in)
{
    const std::uint8_t v = GetVersionMember();
    SetDefaults();
    if (v <= 7) {
        // Held in a local first because its meaning depends on the version: in version 5 a 1
        // becomes kScr2DRecordedTime and a 0 becomes kScr2DColumn.
        std::uint16_t mode = 0;
        if (!ReadLE(in, mode) || !ReadLE(in, choice.xColumn) || !ReadLE(in, choice.yColumn) ||
            !ReadLE(in, choice.rangeFlag) || !ReadLE(in, choice.rangeMin) || !ReadLE(in, choice.rangeMax))
            return 0;
        // Before version 6 the first field was a time flag.
        choice.xMode = v >= 6 ? mode : std::uint16_t{mode != 0 ? kScr2DRecordedTime : kScr2DColumn};
        // Version 1 holds 11 flags and version 2 holds 14; the later flags keep their defaults.
        // Flags are matched by position, so the order of the statistics must not change.
        const std::size_t enabled = v <= 1 ? 11 : v == 2 ? 14 : kStats;
        if (!ScrReadFlags(in, settings.enabled.data(), enabled))
            return 0;
        // Here the two units sit between the limit sets, so the reads must stay in this order.
        if (v == 7) {
            if (!ScrReadTexts(in, &settings.title, 1) || !ScrReadLimitNumbers(in, settings.sets[0]) ||
                !ReadLE(in, choice.xUnit) || !ReadLE(in, choice.yUnit) || !ScrReadLimitNumbers(in, settings.sets[1]) ||
                !ScrReadStatTexts(in, settings))
                return 0;
            return StreamOk(in);
        }
        if (!ScrReadNarrow(in, settings.title, kScrOldTitleBytes))
            return 0;
        // Versions 0 to 3 end after the title, version 4 adds set 1's limits, and 5 and 6 also add
        // the units, set 2 and the texts.
        if (v >= 4 && !ScrReadLimitNumbers(in, settings.sets[0]))
            return 0;
        if (v >= 5) {
            if (!ReadLE(in, choice.xUnit) || !ReadLE(in, choice.yUnit) || !ScrReadLimitNumbers(in, settings.sets[1]) ||
                !ScrReadNarrowDecimalsAndLabels(in, settings) || !ScrReadMessages(in, settings))
                return 0;
        }
        return StreamOk(in);
    }
    // Version 9 holds a single selector, version 10 a full show-if record and version 8 neither,
    // so its condition stays at the default.
    if (v == 9 && !ScrReadShowIfSelector(in, GetShowIf()))
        return 0;
    if (v == 10 && !GetShowIf().Read(in))
        return 0;
    if (!ScrReadStatRecordFromChoice(in, choice, settings))
        return 0;
    return StreamOk(in);
}

std::uint16_t CScrRpt2DStat::WriteBody(std::ostream& out) const
{
    ScrWriteStatRecord(out, GetShowIf(), choice, settings);
    return StreamOk(out);
}

// ---- Texts ------------------------------------------------------------------------------

CStr CScrRpt2DStat::XFormat(double value) const
{
    if (choice.xMode == kScr2DColumn)
        return FormatLibraryValue(choice.xColumn, m_kind, value);
    return CStr(MakeFormat(CStr(u"%.4f")) % value);
}

CStr CScrRpt2DStat::FormatValue(double value, std::size_t i) const
{
    // A valid decimals setting wins over the formats below: with 2 set, even a slope is printed
    // with two places.
    if (const std::optional<int> decimals = ScrDecimalsOverride(settings.decimals[i]))
        return FormatWithDecimals(value, *decimals);
    switch (i) {
    case kScr2DSlope:
    case kScr2DCovariance:
    case kScr2DBandSlope:
        return CStr(MakeFormat(CStr(u"%g")) % value);
    case kScr2DCorrelation:
    case kScr2DLargestRelDeviation:
        return CStr(MakeFormat(CStr(u"%.6f")) % value);
    case kScr2DInterceptX:
    case kScr2DStdDevX:
    case kScr2DMinX:
    case kScr2DMaxX:
    case kScr2DBandRise:
        return XFormat(value);
    default:
        return FormatLibraryValue(choice.yColumn, m_kind, value);
    }
}

std::uint16_t CScrRpt2DStat::XUnitNameId() const
{
    // Both time modes are labelled in minutes, whatever xUnit holds.
    return choice.xMode == kScr2DColumn ? ScrColumnUnitNameId(choice.xColumn, m_kind, choice.xUnit)
                                        : NScrRptTextIds::kMinutes;
}

CStr CScrRpt2DStat::GetUnitsLabel(std::size_t i, std::uint16_t xUnitNameId) const
{
    // With Y unit A and X unit B, a slope is labelled "A / B" and the covariance "B A".
    const CStr y = ScrTextOf(ScrColumnUnitNameId(choice.yColumn, m_kind, choice.yUnit));
    const CStr x = ScrTextOf(xUnitNameId);
    switch (i) {
    case kScr2DSlope:
    case kScr2DBandSlope:
    case kScr2DBandRise:
        return Joined(u"%s / %s", y, x);
    case kScr2DCovariance:
        return Joined(u"%s %s", x, y);
    case kScr2DLargestAbsDifference:
        return Joined(u"%s - %s", x, y);
    case kScr2DCorrelation:
        return CStr();
    case kScr2DInterceptX:
    case kScr2DStdDevX:
    case kScr2DMinX:
    case kScr2DMaxX:
        return x;
    default:
        return y;
    }
}

SScrStatRow CScrRpt2DStat::EvaluateRow(std::size_t i, double value) const
{
    // Conversion comes first because the limits are held and labelled in the chosen units. The
    // lambda gives the limits the same number format as statistic i.
    const double v = Scr2DConvertUnits(m_kind, static_cast<int>(i), value, choice);
    return ScrEvaluateStatRow(settings, i, v, [this, i](double x) { return FormatValue(x, i); },
                              GetUnitsLabel(i, XUnitNameId()));
}

CStr CScrRpt2DStat::FormatLimitText(std::size_t i, int set) const
{
    // Sets are numbered from 1 here: 2 picks sets[1], and any other number picks sets[0].
    const SScrStatLimitSet<kStats>& limits = settings.sets[set == 2 ? 1 : 0];
    return ScrLimitText(limits.lowerOn[i] != 0, limits.upperOn[i] != 0, FormatValue(limits.lower[i], i),
                        FormatValue(limits.upper[i], i), GetUnitsLabel(i, XUnitNameId()));
}

std::uint16_t CScrRpt2DStat::XNameId() const
{
    if (choice.xMode == kScr2DRecordedTime)
        return NScrRptTextIds::kRecordedTime;
    if (choice.xMode == kScr2DColumn)
        return ScrColumnNameId(choice.xColumn, m_kind);
    return NScrRptTextIds::kElapsedTime;
}

CStr CScrRpt2DStat::XName() const
{
    return ScrTextOf(XNameId());
}

// ---- Output -----------------------------------------------------------------------------

std::optional<CScrRpt2DStat::SFit> CScrRpt2DStat::Compute(const ScrColumnList* columns,
                                                          CScrCollTableData* table) const
{
    std::size_t xp = 0;
    std::size_t yp = 0;
    // An empty result means there was nothing to read from. A returned fit can still have a count
    // of 0, so callers test for both.
    if (!columns || !table || !Scr2DPositions(*columns, *this, xp, yp))
        return std::nullopt;
    SFit f;
    Scr2DStatAccumulate(*columns, *table, f.fit, f.xStats, f.yStats, *this);
    // The band starts from the Y statistics of the first pass, and the second pass also takes the
    // fit, so this order is fixed. Without points there is nothing to derive a band from.
    if (f.fit.GetCount() > 0) {
        Scr2DStartBand(f.yStats, f.band, f.values);
        Scr2DStatAccumulateBand(*columns, *table, f.fit, f.band, f.values, *this);
    }
    return f;
}

void CScrRpt2DStat::FillTable(CReportParamTable& table, const ScrColumnList* columns, CScrCollTableData* rows) const
{
    // The statistics are worked out before any row is added, but shown last, so the heading and
    // range rows appear even when nothing could be computed.
    const std::optional<SFit> f = Compute(columns, rows);
    const std::int32_t n = f ? f->fit.GetCount() : 0;
    std::vector<std::pair<CStr, SScrStatRow>> kept;
    if (n > 0) {
        for (std::size_t i = 0; i < kStats; ++i) {
            if (settings.enabled[i] == 0)
                continue;
            // The built-in names have consecutive string ids, which must follow the order of the
            // statistics: statistic 2 uses kScr2DStatFirstName + 2.
            const CStr label = settings.label[i].IsEmpty() ? CStr(static_cast<unsigned int>(kScr2DStatFirstName + i))
                                                           : settings.label[i];
            bool ok = false;
            bool needsFit = false;
            const double x = Scr2DStatValue(static_cast<int>(i), f->fit, f->band, f->xStats, f->yStats, f->values,
                                            ok, needsFit);
            // DBL_MIN marks a band statistic without a result. Unless caught here, that tiny
            // number would be formatted and judged as a real value.
            if (x == DBL_MIN && (i == kScr2DBandSlope || i == kScr2DBandRise))
                kept.emplace_back(label, SScrStatRow{CStr(), CStr(LoadFormat(kBandTooFew) % f->values.yLow %
                                                                 f->values.yHigh)});
            else if (needsFit && n < 2)
                kept.emplace_back(label, SScrStatRow{CStr(), CStr(kTooFewPoints)});
            else
                kept.emplace_back(label, EvaluateRow(i, x));
        }
    }
    const bool yPresent = columns && ScrFindColumn(*columns, choice.yColumn) < columns->size();
    // A time axis needs no column, so it counts as present even without a column list.
    const bool xPresent =
        choice.xMode != kScr2DColumn || (columns && ScrFindColumn(*columns, choice.xColumn) < columns->size());
    const CStr blank(u" ");
    table.Clear();
    if (!xPresent)
        table.AddRow(blank, CStr(NScrRptTextIds::kColumnNotRecorded));
    table.AddRow(Joined(u"%s %s", ScrTextOf(ScrColumnNameId(choice.yColumn, m_kind)), CStr(kVersus)), XName());
    if (choice.rangeFlag != 0) {
        // The bounds of a column range are shown unconverted, hence the native unit and not the
        // chosen one.
        if (choice.xMode == kScr2DColumn) {
            table.AddRow(blank, CStr(LoadFormat(kColumnFrom) %
                                     FormatLibraryValue(choice.xColumn, m_kind, choice.rangeMin).ToWide()));
            table.AddRow(blank, CStr(LoadFormat(kColumnTo) %
                                     FormatLibraryValue(choice.xColumn, m_kind, choice.rangeMax).ToWide() %
                                     ScrTextOf(ScrColumnNativeUnitId(choice.xColumn, m_kind)).ToWide()));
        } else {
            const unsigned int format = choice.xMode == kScr2DRecordedTime ? kTimeRange : kElapsedRange;
            table.AddRow(blank, CStr(LoadFormat(format) % choice.rangeMin % choice.rangeMax));
        }
    }
    if (!yPresent)
        table.AddRow(blank, CStr(NScrRptTextIds::kColumnNotRecorded));
    // Covers both an empty result and a fit without points; one notice then takes the place of the
    // statistics.
    if (n == 0) {
        table.AddRow(blank, CStr(kTooFewPoints));
        return;
    }
    for (const auto& [label, row] : kept)
        table.AddRow(CStr(MakeFormat(CStr(u"%s:")) % label.ToWide()), Joined(u"%s %s", row.value, row.text));
}

SScrRptStatus CScrRpt2DStat::CollectStatus(const ScrColumnList* columns, CScrCollTableData* table) const
{
    if (!settings.AnyJudged())
        return {};
    const std::optional<SFit> f = Compute(columns, table);
    // Limits that could not be checked for lack of points count as an error, not as a pass.
    if (!f || f->fit.GetCount() == 0)
        return {settings.title, SScrRptStatus::kError};
    // Flags add up over the statistics: one within its limits and one outside set 1 leave both
    // kPassed and kOutsideLimits1 set.
    SScrRptStatus status{settings.title, 0};
    for (std::size_t j = 0; j < kStats; ++j) {
        if (settings.enabled[j] == 0)
            continue;
        bool ok = false;
        bool needsFit = false;
        const double x =
            Scr2DStatValue(static_cast<int>(j), f->fit, f->band, f->xStats, f->yStats, f->values, ok, needsFit);
        // These are the two cases in which FillTable prints a notice instead of a value, so both
        // tests must be changed together.
        if ((x == DBL_MIN && (j == kScr2DBandSlope || j == kScr2DBandRise)) || (needsFit && f->fit.GetCount() < 2))
            status.flags |= SScrRptStatus::kError;
        else
            status.flags |= ScrStatusFlagOf(EvaluateRow(j, x).status);
    }
    return status;
}

CReportDataItemBase* CScrRpt2DStat::Generate(const SScrItemOutput& output) const
{
    CReportDataItemBase* last = output.previous;
    CReportParamTable table(&output.page, &last, settings.title, kScrTableLeft, kScrTableRight, output.model);
    table.SetNameColumnFraction(kScrResultNameFraction);
    FillTable(table, output.columns, output.table);
    return table.GetTable();
}

CReportDataItemBase* CScrRpt2DStat::Describe(CReportModel& model, CReportTypeData& page,
                                             CReportDataItemBase* previous) const
{
    CReportDataItemBase* last = previous;
    CReportParamTable table(&page, &last, CStr(kTwoDStatDescriptionTitle), kScrTableLeft, kScrTableRight, model);
    table.SetNameColumnFraction(kScrDescriptionNameFraction);
    table.AddRow(NScrRptTextIds::kNameRow, settings.title);
    AddConditionRows(table);
    table.AddRow(NScrRptTextIds::kXRow, XName());
    table.AddRow(NScrRptTextIds::kYRow, ScrTextOf(ScrColumnNameId(choice.yColumn, m_kind)));
    for (std::size_t i = 0; i < kStats; ++i) {
        const CStr name(static_cast<unsigned int>(kScr2DStatFirstName + i));
        // The other statistics are judged against no limits in this description, so they show just
        // yes or no.
        if (Scr2DHasLimitRow(static_cast<int>(i)))
            ScrDescribeStatRow(table, name, settings, i, FormatLimitText(i, 1), FormatLimitText(i, 2));
        else
            table.AddYesNoRow(name, settings.enabled[i] != 0);
    }
    return table.GetTable();
}
