// The report tables of a pressure table: the analysis pressure table among the
// analysis conditions, and the table of collected points of the isotherm report.

#include "conditions/ConditionReportMargins.h"
#include "conditions/TextWithUnit.h"
#include "conditions/tables/PressureTableBase.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "reports/model/tables/TableColumnInfo.h"

namespace {

constexpr std::int32_t kTargetColumnWidth = 105;
constexpr std::int32_t kPointColumnWidth = 104;
constexpr std::int32_t kElapsedColumnWidth = 88;

// Text ids.
constexpr unsigned int kTargetTableTitle = 6293;
constexpr unsigned int kStartTitle = 8627;
constexpr unsigned int kIncrementTitle = 8629;
constexpr unsigned int kDoseIncrementTitle = 6311;
constexpr unsigned int kIntervalTitle = 6312;
constexpr unsigned int kTargetTitle = 8628;
constexpr unsigned int kPointTableTitle = 6296;
constexpr unsigned int kPointTableOtherTitle = 6297;
constexpr unsigned int kAbsolutePressureTitle = 6300;
constexpr unsigned int kRelativePressureTitle = 6295;
constexpr unsigned int kQuantityDosedTitle = 6309;
constexpr unsigned int kVolumeAdsorbedTitle = 6301;
constexpr unsigned int kElapsedTimeTitle = 6294;
constexpr unsigned int kMinutesText = 1452;

// The result of both report writers when they add nothing: the item the slot already holds, or
// null when the place has no slot.
CReportDataItemBase* InsertionItem(const SReportTablePlace& place)
{
    return place.linkSlot != nullptr ? *place.linkSlot : nullptr;
}

// Goes through a temporary Q, so the cell gets the number format of that quantity. SetRawValue
// takes the value as the table holds it, not held to the range of an edit field.
template <class Q>
CStr TextAs(double value)
{
    Q quantity;
    quantity.SetRawValue(value);
    return quantity.GetSecondText();
}

// The unit belongs to the type, so a default-constructed Q is enough. Taking header and cells from
// the same Q keeps them in agreement.
template <class Q>
CStr UnitOf()
{
    return Q().GetUnitText();
}

// Every column of these tables is right-aligned and has the given width.
void Shape(CReportColumnTable& table, std::uint16_t column, std::int32_t width)
{
    // A column without an info record keeps its default look.
    STableColumnInfo* info = table.GetColumnInfo(column);
    if (info == nullptr)
        return;
    info->SetAlignment(kColumnAlignRight);
    info->columnWidth = width;
}

// How a table of targets shows a pressure: an absolute table holds the
// absolute pressure / 1000.
class CTargetText {
public:
    explicit CTargetText(bool absolute) : m_absolute(absolute) {}

    CStr Unit() const { return m_absolute ? UnitOf<DPressureAbs>() : UnitOf<DPressureRel>(); }
    // Undoes the division by 1000: a stored 0.76 is shown as 760 in an absolute table and stays
    // 0.76 in a relative one.
    double Shown(double value) const { return m_absolute ? value * 1000.0 : value; }
    CStr Text(double value) const
    {
        return m_absolute ? TextAs<DPressureAbs>(Shown(value)) : TextAs<DPressureRel>(value);
    }

private:
    bool m_absolute;
};

}  // namespace

// Fills the table row by row. AddText is given a column but no row, so each pass of the loop has
// to add one cell to every column, an empty one where there is nothing to show; a skipped cell
// would move the later cells of that column up against the wrong rows.
CReportDataItemBase* CPressureTableBase::WritePressureTableReport(const SReportTablePlace& place, bool absolute,
                                                                  bool dosing, const CExportOptions* options) const
{
    if (options == nullptr)
        return InsertionItem(place);
    const CTargetText pressure(absolute);
    // Has to match the numbering below: with dosing the columns run start 0, increment 1, dose 2,
    // interval 3, target 4; without it the target is column 2.
    const std::uint16_t columnCount = dosing ? 5 : 3;
    CReportColumnTable table(&place.page, place.linkSlot, CStr(kTargetTableTitle), columnCount, kConditionReportLeft,
                             kConditionReportRight, place.model);
    std::uint16_t column = 0;
    const std::uint16_t start = column++;
    const std::uint16_t increment = column++;
    // Without dosing, dose and interval are 0, which is the start column's index, so they may be
    // used only under the dosing checks.
    const std::uint16_t dose = dosing ? column++ : 0;
    const std::uint16_t interval = dosing ? column++ : 0;
    const std::uint16_t target = column++;
    table.SetColumnTitle(start, TextWithUnit(kStartTitle, pressure.Unit()));
    table.SetColumnTitle(increment, TextWithUnit(kIncrementTitle, pressure.Unit()));
    if (dosing) {
        table.SetColumnTitle(dose, TextWithUnit(kDoseIncrementTitle, UnitOf<DVolumeAds>()));
        table.SetColumnTitle(interval, CStr(kIntervalTitle));
    }
    table.SetColumnTitle(target, TextWithUnit(kTargetTitle, pressure.Unit()));
    for (std::uint16_t index = 0; index < columnCount; ++index)
        Shape(table, index, kTargetColumnWidth);

    for (const CPressureData& row : m_elements) {
        table.AddText(start, pressure.Text(row.GetStartPressure()));
        const double step = row.GetPressureIncrement().GetValue();
        // An increment that is 0, negative or not a number leaves the cell empty, in line with
        // BuildTargetList, which takes such a step as none.
        table.AddText(increment, pressure.Shown(step) > 0.0 ? pressure.Text(step) : CStr());
        if (dosing) {
            const DDoseIncrement& doseIncrement = row.GetDoseIncrement();
            table.AddText(dose, doseIncrement.GetValue() > 0.0 ? doseIncrement.GetSecondText() : CStr(u" "));
            const unsigned int seconds = row.GetEquilibrationInterval().GetValue();
            table.AddText(interval, seconds != 0 ? CStr(MakeFormat(CStr(u"%d")) % seconds) : CStr());
        }
        // The target is kept in the relative pressure column in both modes; for an absolute table
        // Text scales it back up.
        table.AddText(target, pressure.Text(*row.GetColumn(NPressureData::relativePressure)));
    }
    return table.GetTable();
}

// Fills the table column by column, unlike the pressure table report. Each column walks all points
// in the same order, which keeps the cells of one point on one line.
CReportDataItemBase* CPressureTableBase::WriteIsothermTable(const SReportTablePlace& place, bool alternativeTitle,
                                                            const SIsothermTableOptions* options) const
{
    if (options == nullptr)
        return InsertionItem(place);
    const bool isotherm = options->isothermColumns;
    const bool raw = options->rawDataColumns;
    // The isotherm's pressure is relative where the table has relative pressures and absolute
    // otherwise. The raw data always bring the absolute column, so both pressures appear when both
    // groups are asked for and relative pressures exist, while a table without them shows the
    // absolute column once.
    const bool relative = isotherm && HasRelativePressures();
    const bool absolute = raw || (isotherm && !HasRelativePressures());
    // Has to equal the number of addColumn calls below. Both groups with relative pressures give 1
    // + 1 + 2 + 1 = 5 columns, without them 4; the isotherm group alone gives 2, the raw group
    // alone 3.
    const std::uint16_t columnCount = (absolute ? 1 : 0) + (relative ? 1 : 0) + (raw ? 2 : 0) + (isotherm ? 1 : 0);
    if (columnCount == 0)
        return InsertionItem(place);

    CReportColumnTable table(&place.page, place.linkSlot,
                             CStr(alternativeTitle ? kPointTableOtherTitle : kPointTableTitle), columnCount,
                             kConditionReportLeft, kConditionReportRight, place.model);
    // Shared by all addColumn calls, so the order of the calls is the order of the columns.
    std::uint16_t next = 0;
    // Each column with its header and, per point, its cell.
    const auto addColumn = [&](const CStr& title, std::int32_t width, auto&& cell) {
        const std::uint16_t column = next++;
        table.SetColumnTitle(column, title);
        Shape(table, column, width);
        for (const CPressureData& point : m_elements)
            cell(column, point);
    };
    const auto textOf = [&table](std::uint16_t column, const CStr& text) { table.AddText(column, text); };
    using NPressureData::EColumn;
    // The first argument serves only to pass the type Q; its value is not used.
    const auto quantityColumn = [&](auto quantity, unsigned int titleId, EColumn source) {
        using Q = decltype(quantity);
        addColumn(TextWithUnit(titleId, UnitOf<Q>()), kPointColumnWidth,
                  [&](std::uint16_t column, const CPressureData& point) {
                      textOf(column, TextAs<Q>(*point.GetColumn(static_cast<std::uint16_t>(source))));
                  });
    };

    // The points' pressures are shown as stored, without the factor of 1000 that absolute targets
    // need.
    if (absolute)
        quantityColumn(DPressureAbs(), kAbsolutePressureTitle, NPressureData::correctedPressure);
    if (relative)
        quantityColumn(DPressureRel(), kRelativePressureTitle, NPressureData::relativePressure);
    if (raw)
        quantityColumn(DQuantityDosed(), kQuantityDosedTitle, NPressureData::quantityDosed);
    if (isotherm)
        quantityColumn(DVolumeAds(), kVolumeAdsorbedTitle, NPressureData::volumeAdsorbed);
    if (raw) {
        const CStr title(MakeFormat(CStr(u"%s (%s)")) % CStr(kElapsedTimeTitle) % CStr(kMinutesText));
        addColumn(title, kElapsedColumnWidth, [&table](std::uint16_t column, const CPressureData& point) {
            table.AddNumber(column, point.GetElapsedTime());
        });
        // The elapsed times are added as numbers, so their format is set on the column. next has
        // already moved on, so next - 1 is the column just added; another addColumn call placed in
        // between would send the format to the wrong column.
        STableColumnInfo* info = table.GetColumnInfo(static_cast<std::uint16_t>(next - 1));
        if (info != nullptr) {
            info->numberKind = kNumberFixed;
            info->decimals = 0;
        }
    }
    return table.GetTable();
}
