/*
 * Shows a pressure table in a grid and keeps the two in step, with a kind fixed at construction
 * deciding columns, units and limits. Typed text is parsed, checked against its range and then
 * against the table as the entry would leave it. Accepted text is stored and shown again, while
 * refused text stays in the grid with its error and is retried when a later change might let it
 * in. Row operations and pastes first build the same copy of the pressures and change nothing if
 * it is refused. Data rows and columns count from 0, and the grid's own indices are one higher.
 */
#include "conditions/gui/PTable.h"

#include <QMenu>
#include <algorithm>
#include <cmath>

#include "conditions/gui/ConditionPageConstants.h"
#include "conditions/gui/PTableColumnEditor.h"
#include "conditions/points/ReportID.h"
#include "conditions/tables/PressureTable.h"
#include "core/gui/QtText.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/text/MiddleEllipsis.h"
#include "core/text/TrimmedText.h"
#include "platform/gui/MenuBuilder.h"
#include "platform/gui/grid/GridCtrl.h"
#include "resources/ResourceModule.h"
#include "ui/events/Event.h"
#include "ui/fields/grid/PasteLeftOut.h"
#include "ui/fields/grid/VXGridCell.h"
#include "ui/fields/grid/VXGridField.h"
#include "ui/views/VXBaseView.h"

namespace {

using NPressureData::correctedPressure;
using NPressureData::relativePressure;
using NPressureData::volumeAdsorbed;

// Ids of text resources. Those given to LoadFormat have places that are filled in order by the %
// operator, so a change to a text must keep the argument order used at its call.
constexpr unsigned int kQuantityTitle = 6353;
constexpr unsigned int kRelativeUnits = 6304;
constexpr unsigned int kRelativeQuantityUnits = 6305;
constexpr unsigned int kAbsoluteUnits = 6306;
constexpr unsigned int kQuantityUnits = 6307;
// With option flag 3 (never set in this build) the pressure units read differently.
constexpr unsigned int kOptionThreeRelativeUnits = 6314;
constexpr unsigned int kOptionThreeAbsoluteUnits = 6315;
constexpr unsigned int kReportTitle = 6308;
constexpr unsigned int kStartTitle = 8624;
constexpr unsigned int kTargetTitle = 8625;
constexpr unsigned int kIncrementTitle = 8626;
constexpr unsigned int kDoseTitle = 8239;
constexpr unsigned int kIntervalTitle = 8240;
constexpr unsigned int kIncrementUnits = 8241;
constexpr unsigned int kDoseUnits = 8242;
constexpr unsigned int kIntervalUnits = 8243;
constexpr unsigned int kApplySelectedTitle = 3080;
constexpr unsigned int kApplyAllTitle = 3081;
constexpr unsigned int kRangeRefusal = 1703;  // the numeric fields' refusal: minimum, maximum
// A refused cell: its row, its column's title and the reason, one of those below.
constexpr unsigned int kCellRefusal = 39000;
constexpr unsigned int kNotANumber = 39001;
constexpr unsigned int kOutsideRange = 39002;
constexpr unsigned int kTargetNotAboveStart = 39003;
constexpr unsigned int kStartNotBelowTarget = 39004;
// Filled with the entry, then the value and row number of the neighbour above, then those of the
// neighbour below.
constexpr unsigned int kDipAtTyped = 39005;
// Filled with the entry, then the row number and value of the neighbour that the entry would turn
// into a dip.
constexpr unsigned int kDipBeside = 39006;
constexpr unsigned int kSameAsNeighbour = 39007;
// A row operation or a paste refused whole: %1% the refusal of the row it would have made.
constexpr unsigned int kNoRowAppended = 39900;
constexpr unsigned int kTypedText = 39901;  // what was typed or pasted, quoted
constexpr unsigned int kNothingPasted = 39902;
constexpr unsigned int kNotAColumnValue = 39903;
// Filled with the first and last pasted line left out and the row limit; the single-line text
// below takes one line number and the limit.
constexpr unsigned int kLinesLeftOut = 39904;
constexpr unsigned int kLineLeftOut = 39905;
constexpr unsigned int kNoTargetPasted = 39906;
constexpr unsigned int kNoRowInserted = 39907;
constexpr unsigned int kNoRowDeleted = 39960;

constexpr double kRelativeMinimum = 1e-9;
constexpr double kAbsoluteModeMinimum = 5e-10;
constexpr double kAbsoluteKindMinimum = 1e-6;
constexpr int kNumberWidth = 13;

constexpr std::uint32_t kNumberFormat =
    platform::DT_RIGHT | platform::DT_VCENTER | platform::DT_SINGLELINE | platform::DT_NOPREFIX;

const TFormatter<double>& RelativeFormat() { return DPressureRel::StaticFormatter(); }
const TFormatter<double>& HighFormat() { return DPressureAbsHigh::StaticFormatter(); }

}  // namespace

// A kind outside 0 to 6 is clamped, so 9 becomes 6 and -1 becomes 0. LayoutKey depends on this, as
// it gives the kind three bits.
CPTable::CPTable(CVXBaseView* owner, int controlId, int kind, CPressureTable& table, bool optionThreeAllowed,
                 bool highPressure)
    : CVXGridSubEditor(owner, controlId), m_table(table), m_kind(std::clamp(kind, 0, 6))
{
    // Option flag 3 is never set in this build: the owner's permission alone changes nothing.
    static_cast<void>(optionThreeAllowed);
    m_optionThree = false;
    // This choice sets the display format of absolute pressures and also, through Range, the
    // highest one that the absolute kinds accept.
    m_absoluteFormatter = highPressure ? &DPressureAbsHigh::StaticFormatter() : &DPressureAbs::StaticFormatter();
    // The same limit is tested in LoadRows, InsertRow, AppendRow, AddTableRow and PasteCells, so
    // the grid and the table agree on when they are full.
    SetMaxRows(kMaxTableRows);
}

CPTable::~CPTable() = default;

// ---- Kinds and units -------------------------------------------------------------------------

bool CPTable::IsRelativeKind() const
{
    // These kinds store pressure as a ratio up to 1.0, and they go on doing so in absolute mode:
    // only the reading and showing of values is converted.
    return m_kind == kAnalysisPlain || m_kind == kRelativeQuantity || m_kind == kReportRelative ||
           m_kind == kAnalysisDocument;
}

int CPTable::PressureColumn() const
{
    // Picks the CPressureData column that holds the edited pressure. For kReportAbsolute the same
    // value is also kept in column 0, and each place that writes one writes the other.
    return m_kind == kMeasuredPoints || m_kind == kAbsoluteQuantity || m_kind == kReportAbsolute ? correctedPressure
                                                                                                  : relativePressure;
}

CPTable::SRange CPTable::Range() const
{
    // The maximum is used for checking entries as well as for proposing rows. The minimum here
    // only steers the values that InsertRow and AppendRow propose; entries are held to
    // PressureMinimum instead.
    if (IsRelativeKind())
        return {m_absolute ? kAbsoluteModeMinimum : kRelativeMinimum, 1.0};
    return {kAbsoluteKindMinimum, m_absoluteFormatter->GetMaximum()};
}

const TFormatter<double>& CPTable::PressureFormatter() const
{
    return IsRelativeKind() && !m_absolute ? RelativeFormat() : *m_absoluteFormatter;
}

CStr CPTable::FormatColumnValue(int col, double value) const
{
    // Dose and interval are not pressures, so they are formatted before the scaling below is
    // reached. The interval arrives as a double like the other columns, and the cast drops any
    // fraction.
    if (m_kind == kAnalysisDocument && col == 2)
        return Trimmed(DDoseIncrement::StaticFormatter().Format(value));
    if (m_kind == kAnalysisDocument && col == 3)
        return Trimmed(UIEquilibrationInterval::StaticFormatter().Format(static_cast<unsigned short>(value)));
    // The column is not looked at from here on: each value is formatted as a pressure. That is why
    // ShowRow formats the quantities, and the relative pressures of measured points, by itself.
    if (!IsRelativeKind())
        return Trimmed(m_absoluteFormatter->Format(value));
    return Trimmed(PressureFormatter().Format(value * Scale()));
}

bool CPTable::ReadPressure(const CStr& text, double& value) const
{
    // Parses into a local, so the caller's value stays untouched when the text is no number.
    // Limits are not applied here; RangeRefusal does that with the parsed value.
    double read = 0.0;
    if (IsRelativeKind() && !m_absolute) {
        if (!RelativeFormat().Parse(text, read))
            return false;
        value = read;
        return true;
    }
    if (!HighFormat().Parse(text, read))
        return false;
    // Undoes the absolute display of a relative kind: a parsed 500 is stored as the ratio 0.5. The
    // absolute kinds store what was parsed.
    value = IsRelativeKind() ? read / 1000.0 : read;
    return true;
}

double CPTable::RoundToShown(double value) const
{
    // Formats the value and reads it back, which drops the digits the grid does not show.
    // Comparisons made on the result agree with what the user sees. If the text cannot be read
    // back, the value is returned as it came.
    double shown = value;
    const CStr text = IsRelativeKind() ? FormatColumnValue(0, value) : Trimmed(m_absoluteFormatter->Format(value));
    return ReadPressure(text, shown) ? shown : value;
}

void CPTable::MarkModified()
{
    if (CVXBaseView* owner = GetOwner())
        owner->SetModified(true);
}

// ---- Columns ---------------------------------------------------------------------------------

void CPTable::InitGrid()
{
    GetGridField()->AddCheckToggledHandler(this, &CPTable::OnCheckToggled, static_cast<std::uint32_t>(GetGridField()->GetControlId()));
    Load();
}

// The event's param is the data row and its value the data column, both from 0, as ReportIndexOf
// and GetCheck take them.
int CPTable::OnCheckToggled(zEvent* event)
{
    // A clicked report box sets or clears that report's exclusion of the row.
    if (event && ReportIndexOf(event->value) >= 0)
        SetReportCellText(event->param, event->value, GetCheck(event->param, event->value) ? CStr(u"1") : CStr(u"0"));
    return 1;
}

void CPTable::Reload()
{
    // Refills the rows only; columns, headers and focus stay as they are.
    LoadRows();
}

void CPTable::AddColumn(unsigned int titleId, unsigned int unitsId, const TFormatter<double>* units, int width)
{
    // The header is the title with the unit on a second line. With a formatter, its current unit
    // name is put into the unit text, which is why the headers are rebuilt when units change;
    // without one the unit text is used as it stands.
    CStr title(titleId);
    if (unitsId != 0) {
        const CStr unitsText = units ? CStr(LoadFormat(unitsId) % units->GetUnitsText().ToWide()) : CStr(unitsId);
        title += CStr(u"\n") + unitsText;
    }
    PlaceColumn(title, width);
}

void CPTable::PlaceColumn(const CStr& title, int width)
{
    // The same layout again (a units change, a reload) keeps its columns and their cells.
    if (m_relabelOnly)
        GetGrid()->SetItemText(0, 1 + m_nextColumn, ToQString(title));
    else
        CVXGridSubEditor::AddColumn(title, width);
    // Counted when relabelling too, so that a repeated layout walks the columns in the order in
    // which they were first added.
    ++m_nextColumn;
}

int CPTable::LayoutKey() const
{
    // Packs what the layout depends on into one number: the kind in bits 0 to 2, three flags in
    // bits 3 to 5 and the report count from bit 6. Kind 4 in absolute mode with two reports gives
    // 4 + 8 + 128 = 140. A new property that changes the columns needs its own bits, or AddColumns
    // would merely relabel the old ones.
    return m_kind | (m_absolute ? 1 << 3 : 0) | (m_extraColumns ? 1 << 4 : 0) | (m_table.IsAbsoluteOnly() ? 1 << 5 : 0) |
           (m_table.GetReportList().GetCount() << 6);
}

void CPTable::AddColumns()
{
    platform::GridCtrl* grid = GetGrid();
    const int key = LayoutKey();
    // Relabelling needs both the same key and columns already in place; an emptied grid is built
    // anew even if its key has not changed.
    m_relabelOnly = key == m_layoutKey && GetDataColumnCount() > 0;
    m_nextColumn = 0;
    if (!m_relabelOnly) {
        // A new layout starts from the header rows alone, with no data columns. The report flag is
        // cleared as well, so that ReportIndexOf finds no reports until AddReportColumns sets it
        // again.
        grid->SetRowCount(grid->GetFixedRowCount());
        TruncateColumns(0);
        m_reportColumns = false;
    }
    m_layoutKey = key;
    const unsigned int relativeUnits = m_optionThree ? kOptionThreeRelativeUnits : kRelativeUnits;
    const unsigned int absoluteUnits = m_optionThree ? kOptionThreeAbsoluteUnits : kAbsoluteUnits;
    const TFormatter<double>* quantity = &DVolumeAds::StaticFormatter();
    switch (m_kind) {
    case kMeasuredPoints:
        AddColumn(kAbsolutePressureTitle, 0, nullptr, kNumberWidth);
        // ShowRow makes the same choice for its cells. The two must agree, or the quantity would
        // land under the wrong title.
        if (!m_table.IsAbsoluteOnly())
            AddColumn(kRelativePressureTitle, 0, nullptr, kNumberWidth);
        AddColumn(kQuantityTitle, 0, nullptr, kNumberWidth);
        AddReportColumns();
        break;
    case kRelativeQuantity:
        AddColumn(kRelativePressureTitle, kRelativeQuantityUnits, nullptr, kNumberWidth);
        AddColumn(kQuantityTitle, kQuantityUnits, quantity, kNumberWidth);
        AddReportColumns();
        break;
    case kAbsoluteQuantity:
        AddColumn(kAbsolutePressureTitle, absoluteUnits, m_absoluteFormatter, kNumberWidth);
        AddColumn(kQuantityTitle, kQuantityUnits, quantity, kNumberWidth);
        AddReportColumns();
        break;
    case kReportAbsolute:
        AddColumn(kAbsolutePressureTitle, absoluteUnits, m_absoluteFormatter, kNumberWidth);
        break;
    // The data columns are start 0, increment 1, dose 2, interval 3 and target 4, and these
    // numbers are relied on in ShowRow, SetCellText, ColumnTitle, TargetCell and the menu
    // commands. SetColumnWidth counts as the grid does, so its column 4 is the interval, which a
    // width of 0 hides.
    case kAnalysisDocument: {
        const unsigned int pressureUnits = m_absolute ? absoluteUnits : relativeUnits;
        const TFormatter<double>* pressure = m_absolute ? m_absoluteFormatter : nullptr;
        AddColumn(kStartTitle, pressureUnits, pressure, kNumberWidth);
        AddColumn(kIncrementTitle, kIncrementUnits, &PressureFormatter(), kNumberWidth);
        AddColumn(kDoseTitle, kDoseUnits, &DDoseIncrement::StaticFormatter(), kNumberWidth);
        AddColumn(kIntervalTitle, kIntervalUnits, nullptr, kNumberWidth);
        AddColumn(kTargetTitle, pressureUnits, pressure, kNumberWidth);
        // The targets are what the user types; the intervals may be the Equilibration page's.
        if (!m_extraColumns)
            SetColumnWidth(4, 0);
        break;
    }
    default:
        if (m_absolute)
            AddColumn(kAbsolutePressureTitle, absoluteUnits, m_absoluteFormatter, kNumberWidth);
        else
            AddColumn(kRelativePressureTitle, relativeUnits, nullptr, kNumberWidth);
        break;
    }
    // Two lines: the title over its unit.
    if (m_headerHeight == 0)
        m_headerHeight = grid->GetRowHeight(0);
    grid->SetRowHeight(0, m_headerHeight * 2);
}

void CPTable::AddReportColumns()
{
    const CTableReportList& reports = m_table.GetReportList();
    m_reportColumns = true;
    // The position differs by kind and by whether the relative column is present, so it is noted
    // here for ReportIndexOf, ShowRow and ShowReportColumn.
    m_firstReportColumn = m_nextColumn;
    for (int i = 0; i < reports.GetCount(); ++i) {
        CStr title(LoadFormat(kReportTitle) % ReportTypeText(reports.GetReportNumber(i)).ToWide());
        // Each word of a report title goes on its own line, which keeps the column narrow.
        title.ReplaceAll(CStr(u" "), CStr(u"\n"));
        // Report columns start with no width and are therefore out of sight until ShowReportColumn
        // gives them one.
        PlaceColumn(title, 0);
    }
}

int CPTable::ReportIndexOf(int col) const
{
    // Turns a data column into a report index, or -1. With the first report column at 3 and two
    // reports, column 4 gives 1, while columns 2 and 5 both give -1.
    if (!m_reportColumns || col < m_firstReportColumn)
        return -1;
    const int index = col - m_firstReportColumn;
    return index < m_table.GetReportList().GetCount() ? index : -1;
}

// ---- Rows ------------------------------------------------------------------------------------

void CPTable::Load()
{
    platform::GridCtrl* grid = GetGrid();
    if (!grid)
        return;
    // The columns must come first: LoadRows fills cells by the layout, and the loop below needs
    // the first report column that AddColumns has noted.
    AddColumns();
    LoadRows();
    // Measured values cannot be edited, but the loop stops before the report columns so that their
    // boxes can still be clicked.
    if (m_kind == kMeasuredPoints)
        for (int col = 0; col < m_firstReportColumn; ++col)
            SetColumnReadOnly(col);
    FocusFirstRow();
}

void CPTable::FocusFirstRow()
{
    // The analysis table's rows are made by typing their targets: a new or appended row's
    // target takes the focus, not its start, which only the first row lets the user type.
    if (m_kind == kAnalysisDocument)
        SetInsertColumn(4);
    // These are grid positions: row 1 is the first data row, and column 5 is the target, data
    // column 4.
    GetGridField()->SetFocusCellDefault(1, m_kind == kAnalysisDocument ? 5 : 1);
    GetGridField()->UpdateFocusCell();
}

void CPTable::LoadRows()
{
    platform::GridCtrl* grid = GetGrid();
    if (!grid)
        return;
    grid->SetRedraw(false);
    // An empty table gets one real row at the lowest pressure of its kind, so there is a cell to
    // type in. Measured points are left out, as an invented row would pass for a measurement.
    if (m_table.GetCount() == 0 && m_kind != kMeasuredPoints) {
        CPressureData seed;
        const double value = m_kind == kAbsoluteQuantity || m_kind == kReportAbsolute ? kAbsoluteKindMinimum
                                                                                      : kRelativeMinimum;
        *seed.GetColumn(static_cast<std::uint16_t>(PressureColumn())) = value;
        if (m_kind == kReportAbsolute)
            *seed.GetColumn(0) = value;
        m_table.InsertRow(seed, 0);
    }
    // Rows past the limit stay in the table but are not shown.
    const int rows = std::min<int>(m_table.GetCount(), kMaxTableRows);
    // A start pressure is derived from the row above. With targets 0.1, 0.3 and 0.5, the second
    // and third rows start at 0.1 and 0.3; the first row keeps the start it has.
    if (m_kind == kAnalysisDocument)
        for (int row = 1; row < rows; ++row)
            m_table.GetRow(row).SetStartPressure(*m_table.GetRow(row - 1).GetColumn(relativePressure));
    grid->SetRowCount(grid->GetFixedRowCount() + rows);
    for (int row = 0; row < rows; ++row)
        ShowRow(row);
    RenumberRows();
    // Drawing is turned on again here whoever turned it off; OnUnitsChanged counts on that.
    grid->SetRedraw(true);
    grid->viewport()->update();
}

void CPTable::PutCell(int row, int col, const CStr& text)
{
    // The only place where text cells move from data to grid indices, one row and one column being
    // taken by the headers.
    const int gridRow = row + 1;
    const int gridCol = col + 1;
    platform::GridCtrl* grid = GetGrid();
    // A cell of ours takes the new text in place: the grid may be keeping a typed text in it.
    if (dynamic_cast<CVXBaseGridCell*>(grid->GetCell(gridRow, gridCol))) {
        // A value put by the table replaces a refused text and its error.
        if (grid->GetItemError(gridRow, gridCol) != 0)
            GetGridField()->SetCellError(gridRow, gridCol, true, true);
        grid->SetItemText(gridRow, gridCol, ToQString(text));
        grid->RedrawCell(gridRow, gridCol);
        return;
    }
    // A cell that is not yet one of ours is set up here with its text and then gets the
    // right-aligned number format.
    GetGridField()->SetBaseCell(gridRow, gridCol, 0, text);
    grid->SetItemFormat(gridRow, gridCol, kNumberFormat);
}

void CPTable::ShowRow(int row)
{
    const CPressureData& data = m_table.GetRow(static_cast<std::uint16_t>(row));
    const auto column = [&](int index) { return *data.GetColumn(static_cast<std::uint16_t>(index)); };
    // The next free data column after the pressure in column 0; it moves on only when a cell is
    // put.
    int next = 1;
    switch (m_kind) {
    case kMeasuredPoints:
    case kAbsoluteQuantity:
    case kReportAbsolute:
        PutCell(row, 0, FormatColumnValue(0, column(correctedPressure)));
        break;
    case kAnalysisDocument:
        PutCell(row, 0, FormatColumnValue(0, data.GetStartPressure()));
        PutCell(row, 1, FormatColumnValue(1, data.GetPressureIncrement().GetValue()));
        PutCell(row, 2, FormatColumnValue(2, data.GetDoseIncrement().GetValue()));
        PutCell(row, 3, FormatColumnValue(3, data.GetEquilibrationInterval().GetValue()));
        PutCell(row, 4, FormatColumnValue(4, column(relativePressure)));
        // Only the first start belongs to the user. Each later one repeats the target above it and
        // would be overwritten, so it is locked.
        if (row == 0)
            SetCellEditable(0, 0);
        else
            SetCellReadOnly(row, 0);
        // The analysis table has no quantity or report columns, so nothing below applies to it.
        return;
    default:
        PutCell(row, 0, FormatColumnValue(0, column(relativePressure)));
        break;
    }
    if (m_kind == kMeasuredPoints) {
        // For an absolute-only table this cell is skipped and the quantity goes to column 1
        // instead of 2, as in the headers.
        if (!m_table.IsAbsoluteOnly())
            PutCell(row, next++, Trimmed(RelativeFormat().Format(column(relativePressure))));
        PutCell(row, next++, Trimmed(DVolumeAds::StaticFormatter().Format(column(volumeAdsorbed))));
    } else if (m_kind == kRelativeQuantity || m_kind == kAbsoluteQuantity) {
        PutCell(row, next++, Trimmed(DVolumeAds::StaticFormatter().Format(column(volumeAdsorbed))));
    }
    if (m_reportColumns)
        for (int i = 0; i < m_table.GetReportList().GetCount(); ++i)
            GetGridField()->SetCheckCell(row + 1, m_firstReportColumn + i + 1,
                                         data.IsExcluded(static_cast<std::uint16_t>(i)));
}

void CPTable::ShowStart(int row)
{
    if (m_kind != kAnalysisDocument)
        return;
    // The lock is set again along with the text because an insertion or deletion can change which
    // row is first: the old first row becomes locked when one is put above it, and the second
    // becomes editable when the first is deleted.
    PutCell(row, 0, FormatColumnValue(0, m_table.GetRow(static_cast<std::uint16_t>(row)).GetStartPressure()));
    if (row == 0)
        SetCellEditable(0, 0);
    else
        SetCellReadOnly(row, 0);
}

void CPTable::ShowCell(int row, int col)
{
    // The analysis table has several editable cells in a row, and ShowRow would overwrite a
    // refused text still standing in another of them. Only the changed cell is therefore redrawn.
    // The other kinds can redraw the row.
    if (m_kind != kAnalysisDocument) {
        ShowRow(row);
        return;
    }
    const CPressureData& data = m_table.GetRow(static_cast<std::uint16_t>(row));
    switch (col) {
    case 0:
        ShowStart(row);
        break;
    case 1:
        PutCell(row, 1, FormatColumnValue(1, data.GetPressureIncrement().GetValue()));
        break;
    case 2:
        PutCell(row, 2, FormatColumnValue(2, data.GetDoseIncrement().GetValue()));
        break;
    case 3:
        PutCell(row, 3, FormatColumnValue(3, data.GetEquilibrationInterval().GetValue()));
        break;
    case 4:
        PutCell(row, 4, FormatColumnValue(4, *data.GetColumn(relativePressure)));
        break;
    default:
        break;
    }
}

// ---- Cells -----------------------------------------------------------------------------------

bool CPTable::ReadsAsColumnValue(int col, const CStr& text) const
{
    if (m_kind != kAnalysisDocument)
        return true;
    // Increment, dose and interval may be left empty, which SetCellText stores as the column's
    // default. A start or target has to be a number.
    const bool empty = Trimmed(text).IsEmpty();
    double value = 0.0;
    switch (col) {
    case 0:
    case 4:
        return ReadPressure(text, value);
    case 1:
        return empty || ReadPressure(text, value);
    case 2:
        return empty || DDoseIncrement::StaticFormatter().Parse(text, value);
    case 3: {
        unsigned short interval = 0;
        return empty || UIEquilibrationInterval::StaticFormatter().Parse(text, interval);
    }
    default:
        return true;
    }
}

bool CPTable::IsPressureCell(int col) const
{
    // Decides which entries get the range and shape checks. The quantity kinds and measured points
    // have no such cells, so their entries pass without them.
    switch (m_kind) {
    case kAnalysisPlain:
    case kReportAbsolute:
    case kReportRelative:
        return col == 0;
    case kAnalysisDocument:
        return col == 0 || col == 4;
    default:
        return false;
    }
}

CStr CPTable::ColumnTitle(int col) const
{
    // In the column order that AddColumns lays out; the index is the data column.
    static constexpr unsigned int documentTitles[] = {kStartTitle, kIncrementTitle, kDoseTitle, kIntervalTitle,
                                                      kTargetTitle};
    const unsigned int pressureTitle = m_absolute || !IsRelativeKind() ? kAbsolutePressureTitle : kRelativePressureTitle;
    switch (m_kind) {
    case kAnalysisDocument:
        return col >= 0 && col < 5 ? CStr(documentTitles[col]) : CStr();
    case kRelativeQuantity:
    case kAbsoluteQuantity:
        return CStr(col == 0 ? pressureTitle : kQuantityTitle);
    default:
        return CStr(pressureTitle);
    }
}

CStr CPTable::PressureWithUnits(int col, double value) const
{
    // A ratio has no unit, so the unit is added only where the value is shown as an absolute
    // pressure.
    const CStr number = FormatColumnValue(col, value);
    if (IsRelativeKind() && !m_absolute)
        return number;
    return number + CStr(u" ") + m_absoluteFormatter->GetUnitsText();
}

CStr CPTable::RefusalText(int row, int col, const CStr& reason) const
{
    // Takes a row from 0 and names it as the grid does, from 1.
    return CStr(LoadFormat(kCellRefusal) % (row + 1) % ColumnTitle(col).ToWide() % reason.ToWide());
}

CStr CPTable::GetRefusalMessage(int row, int col) const
{
    if (row < 0 || row >= GetDataRowCount())
        return CStr();
    // The reason is worked out again from the text in the cell rather than remembered, so it fits
    // the table as it is now. If the text would be taken by now, there is no message.
    CStr reason;
    if (CheckCell(row, col, GetCellText(row, col), reason) || reason.IsEmpty())
        return CStr();
    return RefusalText(row, col, reason);
}

bool CPTable::ValidateCell(int row, int col, const CStr& text)
{
    CStr reason;
    return CheckCell(row, col, text, reason);
}

CStr CPTable::TypedExcerpt(const CStr& text)
{
    // A refusal names its row, column and reason on one message line: a long typed text
    // (a word of junk wider than the page) is quoted by its two ends.
    return MiddleEllipsis(Trimmed(text), kMostQuotedCharacters);
}

CStr CPTable::Quoted(const CStr& text)
{
    return CStr(LoadFormat(kTypedText) % TypedExcerpt(text).ToWide());
}

CStr CPTable::TextRefusal(int col, const CStr& text) const
{
    // A text that makes no number of its column is refused, never dropped on the way.
    double value = 0.0;
    // An empty result means that the text can be read. Pressure cells are parsed directly; the
    // rest go through ReadsAsColumnValue, where an empty text may be allowed.
    if (IsPressureCell(col) ? ReadPressure(text, value) : ReadsAsColumnValue(col, text))
        return CStr();
    const CStr limits = ColumnLimits(col);
    const CStr said = IsPressureCell(col) ? CStr(LoadFormat(kNotANumber) % TypedExcerpt(text).ToWide())
                                          : CStr(LoadFormat(kNotAColumnValue) % Quoted(text).ToWide());
    return limits.IsEmpty() ? said : said + CStr(u" ") + limits;
}

bool CPTable::CheckCell(int row, int col, const CStr& text, CStr& reason) const
{
    reason = CStr();
    // Report boxes hold no typed value and measured points are not editable, so neither has
    // anything to refuse.
    if (ReportIndexOf(col) >= 0 || m_kind == kMeasuredPoints)
        return true;
    reason = TextRefusal(col, text);
    if (reason.IsEmpty() && row >= 0 && row < m_table.GetCount() && IsPressureCell(col)) {
        // The table as this one entry would leave it.
        double v = 0.0;
        ReadPressure(text, v);
        // A copy, so a trial entry leaves the table as it is. Only the typed pressure is replaced,
        // either the first start or the target of this row.
        SShape shape = CurrentShape();
        if (IsStartCell(col))
            shape.firstStart = v;
        else
            shape.values[static_cast<std::size_t>(row)] = v;
        reason = ShapeRefusal(shape, row, col, Quoted(text));
    }
    return reason.IsEmpty();
}

CStr CPTable::ColumnLimits(int col) const
{
    const auto limits = [](const CStr& minimum, const CStr& maximum) {
        return CStr(LoadFormat(kRangeRefusal) % minimum.ToWide() % maximum.ToWide());
    };
    const auto formatterLimits = [&limits](const auto& format) {
        return limits(Trimmed(format.Format(format.GetMinimum())), Trimmed(format.Format(format.GetMaximum())));
    };
    if (IsPressureCell(col)) {
        // The start may be 0, while targets have the lowest pressure of their kind as their floor.
        // These are the limits that RangeRefusal applies.
        const bool start = m_kind == kAnalysisDocument && col == 0;
        return limits(FormatColumnValue(col, start ? 0.0 : PressureMinimum()), FormatColumnValue(col, Range().maximum));
    }
    if (m_kind != kAnalysisDocument)
        return CStr();
    switch (col) {
    case 1:
        return formatterLimits(PressureFormatter());
    case 2:
        return formatterLimits(DDoseIncrement::StaticFormatter());
    case 3:
        return formatterLimits(UIEquilibrationInterval::StaticFormatter());
    default:
        return CStr();
    }
}

double CPTable::PressureMinimum() const
{
    return m_kind == kAbsoluteQuantity || m_kind == kReportAbsolute ? kAbsoluteKindMinimum : kRelativeMinimum;
}

CStr CPTable::RangeRefusal(int col, double value, const CStr& said) const
{
    const auto shown = [&](double v) { return PressureWithUnits(col, v).ToWide(); };
    // Compared as the grid shows them, so that the ends of the range can be typed as shown;
    // the start may be nothing.
    const double minimum = IsStartCell(col) ? 0.0 : PressureMinimum();
    const double maximum = Range().maximum;
    // Both sides are rounded the same way. A limit typed just as the grid shows it would otherwise
    // fail when its hidden digits put it slightly past the stored limit.
    const double typed = RoundToShown(value);
    const bool below = IsStartCell(col) ? typed < 0.0 : typed < RoundToShown(minimum);
    if (below || typed > RoundToShown(maximum))
        return CStr(LoadFormat(kOutsideRange) % said.ToWide() % shown(minimum) % shown(maximum));
    return CStr();
}

bool CPTable::IsStartCell(int col) const
{
    return m_kind == kAnalysisDocument && col == 0;
}

int CPTable::TargetCell() const
{
    // Row operations report their refusals on this column, which also selects the target rules
    // rather than the start rule in ShapeRefusal.
    return m_kind == kAnalysisDocument ? 4 : 0;
}

CPTable::SShape CPTable::CurrentShape() const
{
    SShape shape;
    const int count = m_table.GetCount();
    // Room for one more row, which InsertRow and AppendRow add to the copy.
    shape.values.reserve(static_cast<std::size_t>(count) + 1);
    for (int row = 0; row < count; ++row)
        shape.values.push_back(
            *m_table.GetRow(static_cast<std::uint16_t>(row)).GetColumn(static_cast<std::uint16_t>(PressureColumn())));
    // Only the first start is copied, as the later ones follow from the targets.
    shape.firstStart = count > 0 ? m_table.GetRow(0).GetStartPressure() : 0.0;
    return shape;
}

// Returns the first broken rule that the given row takes part in, or an empty text. It does not
// look over the whole table, so a caller that changes several rows has to ask for each of them.
// The removed row matters only to the row numbers in the message.
CStr CPTable::ShapeRefusal(const SShape& shape, int row, int col, const CStr& said, int removedRow) const
{
    const std::vector<double>& values = shape.values;
    const int count = static_cast<int>(values.size());
    if (row < 0 || row >= count)
        return CStr();
    const auto at = [&](int index) { return values[static_cast<std::size_t>(index)]; };
    // The rows named as the grid numbers them now (from 1), past a row the shape leaves out.
    const auto number = [&](int index) { return removedRow >= 0 && index >= removedRow ? index + 2 : index + 1; };
    const auto shown = [&](double value) { return PressureWithUnits(col, value).ToWide(); };
    const std::wstring named = said.ToWide();
    // The start of the analysis table: from nothing up to below the first target.
    if (IsStartCell(col)) {
        // The range is tested first, so a value outside it is reported as such and not by its
        // effect on the neighbours.
        if (CStr outside = RangeRefusal(col, shape.firstStart, said); !outside.IsEmpty())
            return outside;
        // Equal counts as too high: a start of 0.2 with a first target of 0.2 leaves nothing to
        // rise through.
        if (row == 0 && RoundToShown(shape.firstStart) >= RoundToShown(at(0)))
            return CStr(LoadFormat(kStartNotBelowTarget) % named % shown(at(0)));
        return CStr();
    }
    const double v = at(row);
    const double typed = RoundToShown(v);
    if (CStr outside = RangeRefusal(col, v, said); !outside.IsEmpty())
        return outside;
    if (row == 0 && RoundToShown(shape.firstStart) >= typed)
        return CStr(LoadFormat(kTargetNotAboveStart) % named % shown(shape.firstStart));
    // The table rises, then may only fall: no value may lie below both its neighbours.
    if (!m_optionThree) {
        // The three dip tests cover the entry as the lowest of three, as the last of three and as
        // the first of three. They compare strictly, because equal neighbours are refused further
        // down and so cannot hide a flat dip.
        const int last = count - 1;
        // With 0.5 above and 0.7 below, an entry of 0.4 is itself the dip.
        if (row > 0 && row < last && at(row - 1) > v && at(row + 1) > v)
            return CStr(LoadFormat(kDipAtTyped) % named % shown(at(row - 1)) % number(row - 1) % shown(at(row + 1)) %
                        number(row + 1));
        // After 0.8 and 0.5 the table is already falling, so an entry of 0.6 would turn the 0.5
        // above it into a dip.
        if (row >= 2 && at(row - 2) > at(row - 1) && v > at(row - 1))
            return CStr(LoadFormat(kDipBeside) % named % number(row - 1) % shown(at(row - 1)));
        // The mirror case: an entry of 0.6 above 0.3 and 0.5 makes the 0.3 a dip. The row bound
        // guarantees that two rows follow.
        if (row <= last - 2 && v > at(row + 1) && at(row + 2) > at(row + 1))
            return CStr(LoadFormat(kDipBeside) % named % number(row + 1) % shown(at(row + 1)));
    }
    // The same value as a neighbour's, as the grid shows it.
    const CStr text = FormatColumnValue(col, v);
    // Only direct neighbours must differ: 0.3, 0.5, 0.3 is accepted, as the same pressure may be
    // met once rising and once falling.
    if (row > 0 && FormatColumnValue(col, at(row - 1)) == text)
        return CStr(LoadFormat(kSameAsNeighbour) % named % number(row - 1));
    if (row + 1 < count && FormatColumnValue(col, at(row + 1)) == text)
        return CStr(LoadFormat(kSameAsNeighbour) % named % number(row + 1));
    return CStr();
}

void CPTable::StoreCell(int row, int col, const CStr& text)
{
    // The grid keeps a refused text in sight with its error; the table keeps its value.
    if (!ValidateCell(row, col, text))
        return;
    // An accepted entry changes what the rest of the table allows, so the refused cells get
    // another chance; the cell just stored is passed over.
    if (SetCellText(row, col, text))
        RetryRefusedCells(row, col);
}

// Suppose the first start was typed as 0.5 and refused because the target was 0.4. When the target
// becomes 0.6, the waiting 0.5 passes CheckCell here and is stored without being typed again.
void CPTable::RetryRefusedCells(int skipRow, int skipCol)
{
    platform::GridCtrl* grid = GetGrid();
    if (!grid || IsReadOnly())
        return;
    // A text kept in sight with its refusal is what the user meant the cell to hold: once the
    // rest of the table takes it, the table takes it. One taken may let another be taken.
    bool taken = false;
    // Passes are repeated until one takes nothing. Each cell taken has its error cleared, so it is
    // not picked up again.
    for (bool again = true; again;) {
        again = false;
        for (int row = 0; row < GetDataRowCount(); ++row)
            for (int col = 0; col < GetDataColumnCount(); ++col) {
                if ((row == skipRow && col == skipCol) || grid->GetItemError(row + 1, col + 1) == 0)
                    continue;
                const CStr text = GetCellText(row, col);
                CStr reason;
                if (!CheckCell(row, col, text, reason) || !SetCellText(row, col, text))
                    continue;
                GetGridField()->SetCellError(row + 1, col + 1, true, true);
                again = taken = true;
            }
    }
    // The owner is told once after all passes, however many cells were taken.
    if (taken)
        GetGridField()->NotifyOwnerModified();
}

// Parses and stores, but checks neither range nor order; StoreCell, RetryRefusedCells and
// PasteCells do that before they call. The result is true only when a number was stored, so a
// report cell gives false even though its flag is set.
bool CPTable::SetCellText(int row, int col, const CStr& text)
{
    if (row < 0 || row >= m_table.GetCount())
        return false;
    CPressureData& data = m_table.GetRow(static_cast<std::uint16_t>(row));
    bool handled = false;
    double value = 0.0;
    switch (m_kind) {
    case kReportAbsolute:
        if (col == 0 && ReadPressure(text, value)) {
            *data.GetColumn(correctedPressure) = value;
            *data.GetColumn(0) = value;
            handled = true;
        }
        break;
    case kAnalysisPlain:
    case kReportRelative:
        if (col == 0 && ReadPressure(text, value)) {
            *data.GetColumn(relativePressure) = value;
            handled = true;
        }
        break;
    case kAnalysisDocument:
        if (col == 0 || col == 1 || col == 4) {
            // An empty increment means the default. In absolute mode the default is divided by
            // 1000, as ReadPressure does with typed text, so that the stored increment is on the
            // same scale as the ratios.
            if (Trimmed(text).IsEmpty() && col == 1)
                value = m_absolute ? DPressureAbs::StaticFormatter().GetDefault() / 1000.0
                                   : DPressureRel::StaticFormatter().GetDefault();
            else if (!ReadPressure(text, value))
                break;
            // A start on any later row matches none of these branches and leaves the switch
            // unhandled, since that value belongs to the target above.
            if (col == 0 && row == 0)
                data.SetStartPressure(value);
            else if (col == 1)
                data.GetPressureIncrement() = value;
            else if (col == 4) {
                *data.GetColumn(relativePressure) = value;
                // The next row starts where this one ends: changing the first target from 0.3 to
                // 0.4 also sets the second row's start to 0.4, in the table and in the grid.
                if (row + 1 < m_table.GetCount()) {
                    m_table.GetRow(static_cast<std::uint16_t>(row + 1)).SetStartPressure(value);
                    ShowStart(row + 1);
                }
            } else
                break;
            handled = true;
        } else if (col == 2) {
            const TFormatter<double>& format = DDoseIncrement::StaticFormatter();
            if (Trimmed(text).IsEmpty())
                value = format.GetDefault();
            else if (!format.Parse(text, value))
                break;
            data.GetDoseIncrement() = value;
            handled = true;
        } else if (col == 3) {
            const TFormatter<unsigned short>& format = UIEquilibrationInterval::StaticFormatter();
            unsigned short interval = format.GetDefault();
            if (!Trimmed(text).IsEmpty() && !format.Parse(text, interval))
                break;
            data.GetEquilibrationInterval() = interval;
            handled = true;
        }
        break;
    default:
        break;
    }
    // Showing the cell from the table replaces the typed text with the stored value in its usual
    // format, or with the default if the text was empty.
    if (handled) {
        ShowCell(row, col);
        MarkModified();
    }
    // Reached for each column; it returns at once if the column is not a report's.
    SetReportCellText(row, col, text);
    return handled;
}

void CPTable::SetReportCellText(int row, int col, const CStr& text)
{
    const int index = ReportIndexOf(col);
    if (index < 0 || row < 0 || row >= m_table.GetCount())
        return;
    // The text 1 excludes the row from the report, and any other text includes it.
    m_table.GetRow(static_cast<std::uint16_t>(row)).SetExcluded(static_cast<std::uint16_t>(index), Trimmed(text) == CStr(u"1"));
}

// ---- Row operations --------------------------------------------------------------------------

bool CPTable::InsertRow(int row)
{
    const int count = m_table.GetCount();
    // A row equal to the count is allowed and means a position after the last row.
    if (count >= kMaxTableRows || row < 0 || row > count)
        return false;
    const int column = PressureColumn();
    const auto at = [&](int index) {
        return *m_table.GetRow(static_cast<std::uint16_t>(index)).GetColumn(static_cast<std::uint16_t>(column));
    };
    const SRange range = Range();
    CPressureData fresh;
    double value = range.maximum;
    // With a single row the new value is half of it, which gives a valid order on either side: 0.4
    // before 0.8 rises, and 0.4 after it falls.
    if (count == 1) {
        value = at(0) / 2;
    } else if (count >= 2 && row > 0) {
        const CPressureData& before = m_table.GetRow(static_cast<std::uint16_t>(row - 1));
        // Between two rows the new value is their midpoint: 0.2 and 0.4 give 0.3. Dose, interval
        // and start are taken over from the row above.
        value = row < count ? (at(row - 1) + at(row)) / 2 : at(row - 1);
        fresh.GetDoseIncrement() = before.GetDoseIncrement().GetValue();
        fresh.GetEquilibrationInterval() = before.GetEquilibrationInterval().GetValue();
        fresh.SetStartPressure(at(row - 1));
    } else if (count >= 2) {
        // Before the first row the first step is continued backwards: 0.3 and 0.5 give 0.1. From
        // 0.2 and 0.5 it would be -0.1, below the minimum, so half of 0.2 is used. From 0.9 and
        // 0.7 it would be 1.1, above the maximum of a relative kind, so the second value, 0.7, is
        // used.
        const double x = 2 * at(0) - at(1);
        value = x > range.maximum ? at(1) : (x < range.minimum ? at(0) / 2 : x);
        const CPressureData& first = m_table.GetRow(0);
        fresh.GetDoseIncrement() = first.GetDoseIncrement().GetValue();
        fresh.GetEquilibrationInterval() = first.GetEquilibrationInterval().GetValue();
        fresh.SetStartPressure(0.0);
    }
    // Stored as shown, so that typing the visible number again would give the same value.
    value = RoundToShown(value);
    // Only a row the table takes goes in: else the message line says why none did.
    SShape shape = CurrentShape();
    shape.values.insert(shape.values.begin() + row, value);
    // Only a new first row brings its own start into the check; otherwise the table's first start
    // still holds.
    if (row == 0)
        shape.firstStart = fresh.GetStartPressure();
    const int target = TargetCell();
    if (const CStr reason = ShapeRefusal(shape, row, target, PressureWithUnits(target, value)); !reason.IsEmpty()) {
        GetGridField()->ShowRefusalText(CStr(LoadFormat(kNoRowInserted) % RefusalText(row, target, reason).ToWide()));
        return false;
    }
    *fresh.GetColumn(static_cast<std::uint16_t>(column)) = value;
    if (m_kind == kReportAbsolute)
        *fresh.GetColumn(0) = value;
    // The grid row is made first and taken out again if the table does not accept its row. Both
    // must end with the same number of rows, because cells are matched to table rows by index
    // alone.
    if (!CVXGridSubEditor::InsertRow(row))
        return false;
    if (!m_table.InsertRow(fresh, static_cast<std::uint16_t>(row))) {
        CVXGridSubEditor::DeleteRow(row);
        return false;
    }
    ShowRow(row);
    // The row pushed down now starts at the new target. ShowStart also locks its start cell, which
    // was editable if it had been the first row.
    if (row + 1 < m_table.GetCount() && m_kind == kAnalysisDocument) {
        m_table.GetRow(static_cast<std::uint16_t>(row + 1)).SetStartPressure(value);
        ShowStart(row + 1);
    }
    MarkModified();
    RetryRefusedCells();
    return true;
}

bool CPTable::AppendRow()
{
    const int count = m_table.GetCount();
    if (count >= kMaxTableRows)
        return false;
    const int column = PressureColumn();
    const SRange range = Range();
    CPressureData fresh;
    // An empty table begins at the maximum.
    double next = range.maximum;
    if (count > 0) {
        const CPressureData& lastRow = m_table.GetRow(static_cast<std::uint16_t>(count - 1));
        const double last = RoundToShown(*lastRow.GetColumn(static_cast<std::uint16_t>(column)));
        const double previous =
            count > 1 ? RoundToShown(*m_table.GetRow(static_cast<std::uint16_t>(count - 2)).GetColumn(
                            static_cast<std::uint16_t>(column)))
                      : 0.0;
        // Repeats the last step: 0.2 and 0.3 give 0.4, and a single 0.4 counts from 0 and gives
        // 0.8. Past the maximum the table turns downwards: 0.9 and 1.0 give 0.9 again, and a
        // single 0.6 gives 0.3. At or below the minimum the last value is halved: 0.3 and 0.1 give
        // 0.05, never less than the minimum.
        next = 2 * last - previous;
        if (next <= range.minimum)
            next = std::max(range.minimum, last / 2);
        else if (next > range.maximum)
            next = count == 1 ? last / 2 : previous;
        fresh.SetStartPressure(last);
        fresh.GetDoseIncrement() = lastRow.GetDoseIncrement().GetValue();
        fresh.GetEquilibrationInterval() = lastRow.GetEquilibrationInterval().GetValue();
    }
    next = RoundToShown(next);
    // Only a row the table takes is added: at the table's end (its lowest pressure reached,
    // say) the message line says why none was.
    SShape shape = CurrentShape();
    shape.values.push_back(next);
    const int target = TargetCell();
    if (const CStr reason = ShapeRefusal(shape, count, target, PressureWithUnits(target, next)); !reason.IsEmpty()) {
        GetGridField()->ShowRefusalText(CStr(LoadFormat(kNoRowAppended) % RefusalText(count, target, reason).ToWide()));
        return false;
    }
    *fresh.GetColumn(static_cast<std::uint16_t>(column)) = next;
    if (m_kind == kReportAbsolute)
        *fresh.GetColumn(0) = next;
    if (!AddTableRow(fresh))
        return false;
    MarkModified();
    RetryRefusedCells();
    return true;
}

// Adds a finished row to both the grid and the table, or to neither. The pressures are not checked
// here; AppendRow and PasteCells have done so before.
bool CPTable::AddTableRow(const CPressureData& row)
{
    const int count = m_table.GetCount();
    if (count >= kMaxTableRows || !CVXGridSubEditor::AppendRow())
        return false;
    if (!m_table.InsertRow(row, static_cast<std::uint16_t>(count))) {
        CVXGridSubEditor::DeleteRow(count);
        return false;
    }
    ShowRow(count);
    SetRowNumber(count);
    return true;
}

CPressureData CPTable::RowAfterLast(double target) const
{
    // Dose, interval and start come from the current last row. PasteCells must therefore add each
    // new row before it builds the next.
    CPressureData fresh;
    const int count = m_table.GetCount();
    if (count > 0) {
        const CPressureData& lastRow = m_table.GetRow(static_cast<std::uint16_t>(count - 1));
        fresh.SetStartPressure(*lastRow.GetColumn(static_cast<std::uint16_t>(PressureColumn())));
        fresh.GetDoseIncrement() = lastRow.GetDoseIncrement().GetValue();
        fresh.GetEquilibrationInterval() = lastRow.GetEquilibrationInterval().GetValue();
    }
    *fresh.GetColumn(static_cast<std::uint16_t>(PressureColumn())) = target;
    if (m_kind == kReportAbsolute)
        *fresh.GetColumn(0) = target;
    return fresh;
}

// False means that this paste is not handled here and is left to the cell-by-cell way. True means
// it has been dealt with, which includes a paste refused as a whole with a message.
bool CPTable::PasteCells(const std::vector<SPastedCell>& cells)
{
    // The pressure lists are checked as a whole; the other kinds take a paste cell by cell.
    if (m_kind == kMeasuredPoints || m_kind == kRelativeQuantity || m_kind == kAbsoluteQuantity || cells.empty())
        return false;
    const int count = m_table.GetCount();
    int firstRow = cells.front().row;
    for (const SPastedCell& cell : cells)
        firstRow = std::min(firstRow, cell.row);
    // The table as the whole paste would leave it, grown by the lines past its last row.
    SShape shape = CurrentShape();
    std::vector<const SPastedCell*> taken;
    // Parts with no cell that takes them (past the last column, on a cell that takes no
    // text): the rest is taken or refused as it would be without them, and they are named.
    std::vector<const SPastedCell*> noCell;
    std::vector<bool> targetGiven;
    int rows = count;
    int leftOutFrom = 0;
    int leftOutTo = 0;
    for (const SPastedCell& cell : cells) {
        if (cell.row >= kMaxTableRows) {
            const int line = cell.row - firstRow + 1;
            leftOutFrom = leftOutFrom == 0 ? line : std::min(leftOutFrom, line);
            leftOutTo = std::max(leftOutTo, line);
            continue;
        }
        if (cell.row < 0)
            continue;
        // The start of a later row is the target above it, never pasted.
        if (!cell.fits || (IsStartCell(cell.col) && cell.row > 0)) {
            noCell.push_back(&cell);
            continue;
        }
        rows = std::max(rows, cell.row + 1);
        taken.push_back(&cell);
    }
    // The added rows are filled with 0 for the moment. Any that gets no pasted target is refused
    // below, so these zeros never reach the table.
    shape.values.resize(static_cast<std::size_t>(rows), 0.0);
    targetGiven.assign(static_cast<std::size_t>(rows), false);
    // Up to the point where rows are added only copies have been changed, so a refusal at any step
    // leaves the table whole.
    const auto refuse = [&](int row, int col, const CStr& reason) {
        GetGridField()->ShowRefusalText(CStr(LoadFormat(kNothingPasted) % RefusalText(row, col, reason).ToWide()));
        return true;
    };
    // The first pass checks each cell alone and gathers the pasted pressures. Order cannot be
    // judged yet, since a cell's neighbours may come later in the paste.
    for (const SPastedCell* cell : taken) {
        if (const CStr reason = TextRefusal(cell->col, cell->text); !reason.IsEmpty())
            return refuse(cell->row, cell->col, reason);
        double v = 0.0;
        if (!IsPressureCell(cell->col) || !ReadPressure(cell->text, v))
            continue;
        if (const CStr reason = RangeRefusal(cell->col, v, Quoted(cell->text)); !reason.IsEmpty())
            return refuse(cell->row, cell->col, reason);
        if (IsStartCell(cell->col)) {
            shape.firstStart = v;
        } else {
            shape.values[static_cast<std::size_t>(cell->row)] = v;
            targetGiven[static_cast<std::size_t>(cell->row)] = true;
        }
    }
    const int target = TargetCell();
    // A new row needs a target of its own. Pasting just doses past the last row is refused,
    // because there is no pressure to give those rows.
    for (int row = count; row < rows; ++row)
        if (!targetGiven[static_cast<std::size_t>(row)])
            return refuse(row, target, CStr(kNoTargetPasted));
    // The order is checked only now, with all the values in place. Replacing 0.1, 0.2, 0.3 by 0.4,
    // 0.5, 0.6 is fine as a whole, yet 0.4 alone above 0.2 and 0.3 would make the 0.2 a dip.
    for (const SPastedCell* cell : taken)
        if (IsPressureCell(cell->col))
            if (const CStr reason = ShapeRefusal(shape, cell->row, cell->col, Quoted(cell->text)); !reason.IsEmpty())
                return refuse(cell->row, cell->col, reason);

    // Taken whole: the new rows first (each starting from the target above), then every cell.
    for (int row = count; row < rows; ++row)
        if (!AddTableRow(RowAfterLast(shape.values[static_cast<std::size_t>(row)])))
            break;
    // The row test matters if adding rows stopped early. In the analysis table, storing a target
    // also sets the start of the next row, which corrects a new row whose start was taken from the
    // old last target.
    for (const SPastedCell* cell : taken)
        if (cell->row < m_table.GetCount())
            SetCellText(cell->row, cell->col, cell->text);
    RenumberRows();
    MarkModified();
    // The pasted pressures may have made room for texts that were refused before.
    RetryRefusedCells();
    CVXGridField* field = GetGridField();
    field->UpdateErrorMark();
    UpdateButtons(true);
    field->NotifyOwnerModified();
    field->Commit();
    CStr message;
    if (leftOutTo > 0)
        message = leftOutFrom == leftOutTo ? CStr(LoadFormat(kLineLeftOut) % leftOutFrom % kMaxTableRows)
                                           : CStr(LoadFormat(kLinesLeftOut) % leftOutFrom % leftOutTo % kMaxTableRows);
    if (!noCell.empty())
        message = message.IsEmpty() ? PasteLeftOutText(noCell) : message + CStr(L" ") + PasteLeftOutText(noCell);
    // With nothing left out, a focused field goes back to the message of its current column.
    if (!message.IsEmpty()) {
        field->ShowRefusalText(message);
    } else if (field->HasFocus()) {
        field->ShowColumnMessage(field->GetFocusCell().col);
    }
    return true;
}

bool CPTable::DeleteRow(int row)
{
    const int count = m_table.GetCount();
    // The last remaining row cannot be deleted, so the table never becomes empty this way;
    // ClearAll is the way to start again.
    if (count < 2 || row < 0 || row >= count)
        return false;
    // Only a deletion the table takes goes ahead: the rows that become neighbours (and the
    // first row, which keeps its start) are checked as the table will be, named as the grid
    // numbers them now.
    SShape shape = CurrentShape();
    shape.values.erase(shape.values.begin() + row);
    // The second row becomes the first and keeps its start, which was the deleted target. With
    // targets 0.1 and 0.3, deleting the first leaves a row from 0.1 to 0.3.
    if (row == 0)
        shape.firstStart = m_table.GetRow(1).GetStartPressure();
    const int target = TargetCell();
    // Checks the two rows that close the gap, in the numbering after the deletion. Deleting row 2
    // of five tests rows 1 and 2 of the shortened list, which are the old rows 1 and 3. At either
    // end of the table only one row is tested.
    for (int left = std::max(row - 1, 0); left <= row && left < count - 1; ++left) {
        const double value = shape.values[static_cast<std::size_t>(left)];
        if (const CStr reason = ShapeRefusal(shape, left, target, PressureWithUnits(target, value), row);
            !reason.IsEmpty()) {
            // The message has to use the numbers still on screen, so a row from behind the gap is
            // moved back by one.
            const int shownRow = left >= row ? left + 1 : left;
            GetGridField()->ShowRefusalText(
                CStr(LoadFormat(kNoRowDeleted) % RefusalText(shownRow, target, reason).ToWide()));
            return false;
        }
    }
    if (!CVXGridSubEditor::DeleteRow(row))
        return false;
    m_table.Erase(static_cast<std::uint16_t>(row));
    if (row < m_table.GetCount() && m_kind == kAnalysisDocument) {
        // The row that moved up takes its start from its new neighbour. A new first row has no
        // neighbour above and keeps its own; ShowStart then makes it editable.
        if (row > 0)
            m_table.GetRow(static_cast<std::uint16_t>(row))
                .SetStartPressure(*m_table.GetRow(static_cast<std::uint16_t>(row - 1)).GetColumn(relativePressure));
        ShowStart(row);
    }
    RenumberRows();
    MarkModified();
    RetryRefusedCells();
    return true;
}

void CPTable::ClearAll()
{
    // Goes from the end so that erasing does not shift the rows still to come.
    for (int row = m_table.GetCount() - 1; row >= 0; --row)
        m_table.Erase(static_cast<std::uint16_t>(row));
    ClearGrid();
    // Puts the starting row back into the emptied table for the kinds that need one.
    LoadRows();
    FocusFirstRow();
    MarkModified();
}

// ---- Modes and many rows ---------------------------------------------------------------------

void CPTable::SetAbsoluteMode(bool absolute)
{
    // Set even without a grid, so that the mode is already right when the columns are first built.
    m_absolute = absolute;
    if (!GetGrid())
        return;
    // Texts from the other mode must not remain, as the same digits would now mean a different
    // pressure. The stored values do not change; LoadRows only writes them out in the new mode.
    ClearGrid();
    AddColumns();
    if (m_kind != kMeasuredPoints || m_table.GetCount() > 0)
        LoadRows();
    FocusFirstRow();
}

bool CPTable::OnUnitsChanged(const CUnitsType*)
{
    if (!GetGrid())
        return true;
    // LoadRows turns drawing on again at its end, so the new headers and values appear together.
    GetGrid()->SetRedraw(false);
    // The headers carry the unit labels; every row shows its values in the new unit.
    AddColumns();
    LoadRows();
    return true;
}

void CPTable::SetReportForAllRows(int reportIndex, bool excluded)
{
    if (!m_reportColumns)
        return;
    for (int row = 0; row < m_table.GetCount(); ++row)
        m_table.GetRow(static_cast<std::uint16_t>(row)).SetExcluded(static_cast<std::uint16_t>(reportIndex), excluded);
    MarkModified();
    // The rows are shown again once, after all flags are set, which brings the boxes in line with
    // the table.
    LoadRows();
}

void CPTable::ShowReportColumn(int reportIndex, int widthInChars)
{
    if (!m_reportColumns || reportIndex < 0 || reportIndex >= m_table.GetReportList().GetCount())
        return;
    // The index is turned into a grid column, hence the added 1 for the row header.
    SetColumnWidth(m_firstReportColumn + reportIndex + 1, widthInChars);
    GetGrid()->viewport()->update();
}

void CPTable::ApplyColumnValue(int row, int col, const CStr& text, bool allRows)
{
    if (allRows) {
        for (int r = 0; r < m_table.GetCount(); ++r)
            SetCellText(r, col, text);
    } else {
        const platform::GridCellId focus = GetGridField()->GetFocusCell();
        // The focused row wins if the focus is in the same column as the command; otherwise the
        // row that was clicked is used. The focus is in grid indices, so both parts are compared
        // with an offset of 1.
        const bool selected = focus.col == col + 1 && focus.row >= 1 && focus.row - 1 < m_table.GetCount();
        SetCellText(selected ? focus.row - 1 : row, col, text);
    }
    LoadRows();
    MarkModified();
}

void CPTable::RunColumnCommand(unsigned int command, int row, int col)
{
    // Commands exist only for increment, dose and interval. Start and target are kept out, as
    // ApplyColumnValue stores without checking the order of pressures.
    if (m_kind != kAnalysisDocument || col < 1 || col > 3 || row < 0 || row >= m_table.GetCount())
        return;
    if (command == kApplySelected || command == kApplyAll) {
        platform::GridCtrl* grid = GetGrid();
        CPTableColumnEditor editor(grid ? grid->window() : nullptr, GetCellText(row, col), col, m_absolute,
                                   CStr(command == kApplySelected ? kApplySelectedTitle : kApplyAllTitle));
        if (!editor.RunModal())
            return;
        ApplyColumnValue(row, col, editor.GetText(), command == kApplyAll);
    } else if (command == kDefaultSelected || command == kDefaultAll) {
        // An empty text makes SetCellText store the default of the column.
        ApplyColumnValue(row, col, CStr(), command == kDefaultAll);
    }
}

void CPTable::OnRightButtonDown(Qt::KeyboardModifiers, const QPoint& point)
{
    platform::GridCtrl* grid = GetGrid();
    if (!grid || m_kind != kAnalysisDocument)
        return;
    const platform::GridCellId cell = grid->GetCellFromPt(point);
    const int row = cell.row - 1;
    const int col = cell.col - 1;
    // A click on a header gives -1 after the shift, so it opens no menu, and neither does one on
    // the start or target.
    if (row < 0 || row >= m_table.GetCount() || col < 1 || col > 3)
        return;
    // The interval has its own menu; increment and dose share the other.
    const res::MenuResource* resource = res::FindMenu(col == 3 ? kIntervalMenu : kIncrementMenu);
    if (!resource)
        return;
    QMenu menu(grid);
    platform::BuildPopupMenu(*resource, 0, &menu);
    QAction* chosen = menu.exec(grid->viewport()->mapToGlobal(point));
    // No action is returned when the menu is closed without a choice.
    if (chosen)
        RunColumnCommand(platform::CommandIdOf(chosen), row, col);
}
