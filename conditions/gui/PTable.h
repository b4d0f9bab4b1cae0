#pragma once
// CPTable: the grid through which a pressure table is shown and edited, one grid row per
// table row. The table kind decides the columns (see kind constants); every accepted cell is
// written straight into the table, and the grid and the table always hold the same rows:
// a refused insertion, append or deletion changes neither.
//
// In absolute mode the table keeps absolute pressures / 1000 (mmHg / 1000) where it
// otherwise keeps relative pressures: they are shown x 1000 through the absolute formatter
// in the user's units.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/text/Str.h"
#include "ui/fields/grid/VXGridSubEditor.h"

class CPressureData;
class CPressureTable;
struct zEvent;
template <class T>
class TFormatter;

class CPTable : public CVXGridSubEditor {
public:
    enum EKind : int {
        kAnalysisPlain = 0,    // one target column (outside a document)
        kMeasuredPoints = 1,   // read-only points with report check boxes
        kRelativeQuantity = 2,
        kAbsoluteQuantity = 3,
        kReportAbsolute = 4,
        kReportRelative = 5,
        kAnalysisDocument = 6  // start, increment, dose, interval, target
    };
    static constexpr int kMaxTableRows = 2000;
    // The most of a typed text a refusal quotes (its middle gives way to an ellipsis).
    static constexpr std::size_t kMostQuotedCharacters = 40;
    // The menus of the many-rows commands (first popup each) and their commands.
    static constexpr unsigned int kIncrementMenu = 101;
    static constexpr unsigned int kIntervalMenu = 3552;
    static constexpr unsigned int kApplySelected = 40001;
    static constexpr unsigned int kApplyAll = 40002;
    static constexpr unsigned int kDefaultSelected = 40003;
    static constexpr unsigned int kDefaultAll = 40004;

    // The view owns the grid; the table stays the caller's and must outlive it.
    CPTable(CVXBaseView* owner, int controlId, int kind, CPressureTable& table, bool optionThreeAllowed,
            bool highPressure);
    ~CPTable() override;

    void InitGrid() override;
    void Reload() override;
    // Puts the kind's columns and the rows.
    void Load();
    bool ValidateCell(int row, int col, const CStr& text) override;
    // Why the cell's text is refused, naming the row and the column: the text the cell keeps
    // in sight is checked again. Empty where nothing is refused.
    CStr GetRefusalMessage(int row, int col) const override;
    void StoreCell(int row, int col, const CStr& text) override;
    // A paste is checked as the table it would leave, once: taken whole (the table grown by
    // lines past its last row, up to its maximum, the lines beyond named) or refused whole
    // with the first entry the table refuses named.
    bool PasteCells(const std::vector<SPastedCell>& cells) override;
    bool InsertRow(int row) override;
    bool AppendRow() override;
    bool DeleteRow(int row) override;
    void ClearAll() override;
    bool OnUnitsChanged(const CUnitsType* type) override;
    void OnRightButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point) override;

    // Writes a typed text of a data row into the table; false when not taken.
    bool SetCellText(int row, int col, const CStr& text);
    // A report column's cell sets (text "1") or clears that report's bit of the row.
    void SetReportCellText(int row, int col, const CStr& text);
    void SetAbsoluteMode(bool absolute);
    bool IsAbsoluteMode() const { return m_absolute; }
    // The analysis table's equilibration-interval column is shown (else the Equilibration
    // page sets the intervals); the target column is always shown.
    void SetExtraColumns(bool shown) { m_extraColumns = shown; }
    void SetReportForAllRows(int reportIndex, bool excluded);
    void ShowReportColumn(int reportIndex, int widthInChars);
    // Gives the text to the rows whose cell in the column is selected (only the focus cell
    // is ever selected here), or to every row; the clicked row when none is selected. An
    // empty text gives the column's default.
    void ApplyColumnValue(int row, int col, const CStr& text, bool allRows);
    // Runs one of the many-rows commands on a data cell of kind 6 (columns 1 to 3); the
    // column editor asks for the value of 40001 and 40002.
    void RunColumnCommand(unsigned int command, int row, int col);

    int GetKind() const { return m_kind; }
    CPressureTable& GetTable() const { return m_table; }
    // The text a value of the column shows (table units).
    CStr FormatColumnValue(int col, double value) const;

private:
    struct SRange {
        double minimum;
        double maximum;
    };
    void AddColumns();
    void AddColumn(unsigned int titleId, unsigned int unitsId, const TFormatter<double>* units, int width);
    void AddReportColumns();
    // Appends the column, or only retitles it while the layout stays.
    void PlaceColumn(const CStr& title, int width);
    int LayoutKey() const;
    void LoadRows();
    // The focus on the first row's pressure (the target in the analysis layout), which the
    // row buttons' new rows take too.
    void FocusFirstRow();
    void ShowRow(int row);
    void PutCell(int row, int col, const CStr& text);
    // The table column of the pressure (1, or 3 for kinds 1, 3 and 4).
    int PressureColumn() const;
    // The pressure column's range in table units.
    SRange Range() const;
    // A typed pressure as table units; false when it does not read.
    bool ReadPressure(const CStr& text, double& value) const;
    // The text reads as a value of the column (an empty one where the column has a default).
    bool ReadsAsColumnValue(int col, const CStr& text) const;
    // The pressures of a table as an edit would leave it: the pressure column by row and the
    // first row's start (table units).
    struct SShape {
        std::vector<double> values;
        double firstStart = 0.0;
    };
    SShape CurrentShape() const;
    // Whether the table takes the text in the cell, the rest of it as it is; the reason when
    // not (without the row and column, which RefusalText adds).
    bool CheckCell(int row, int col, const CStr& text, CStr& reason) const;
    // Why a text does not read as a value of the column, quoting it; empty when it does.
    CStr TextRefusal(int col, const CStr& text) const;
    // Why a table of this shape refuses the pressure of the row in the column (a target, the
    // start or a report list's value); `said` names it (the text typed, quoted, or the value
    // a row operation made). Empty when taken. A shape without the table's row removedRow
    // names the other rows by their numbers in the grid as it is.
    CStr ShapeRefusal(const SShape& shape, int row, int col, const CStr& said, int removedRow = -1) const;
    // Why the pressure lies outside what the column takes; empty when inside.
    CStr RangeRefusal(int col, double value, const CStr& said) const;
    static CStr Quoted(const CStr& text);
    // What a refusal quotes of a typed text: trimmed, at most kMostQuotedCharacters long.
    static CStr TypedExcerpt(const CStr& text);
    // The analysis table's start column (its first row only is typed).
    bool IsStartCell(int col) const;
    // The grid column of the pressure the shape checks hold: the target.
    int TargetCell() const;
    // Refused texts kept in sight (other than the one just stored) that the table now takes
    // are stored, as if typed again.
    void RetryRefusedCells(int skipRow = -1, int skipCol = -1);
    // The row appended to the table and the grid; false when either refused it.
    bool AddTableRow(const CPressureData& row);
    // A row after the last with this target: it starts from the last target and keeps the
    // last row's dose increment and interval.
    CPressureData RowAfterLast(double target) const;
    // The start cell of the row (analysis table): its text and whether it is typed.
    void ShowStart(int row);
    // One cell of the row shown again from the table, leaving the others' texts.
    void ShowCell(int row, int col);
    CStr RefusalText(int row, int col, const CStr& reason) const;
    // The range the column takes, as the numeric fields word it; empty where it has none.
    CStr ColumnLimits(int col) const;
    // The smallest pressure a pressure cell other than the start takes (table units).
    double PressureMinimum() const;
    // The column's title without its unit line.
    CStr ColumnTitle(int col) const;
    // A pressure (table units) as the column shows it, with its unit in absolute mode.
    CStr PressureWithUnits(int col, double value) const;
    bool IsPressureCell(int col) const;
    // The value of a pressure (table units) rounded to what the grid shows.
    double RoundToShown(double value) const;
    double Scale() const { return m_absolute ? 1000.0 : 1.0; }
    const TFormatter<double>& PressureFormatter() const;
    // The grid column of the first report, -1 when none is shown.
    int ReportIndexOf(int col) const;
    bool IsRelativeKind() const;
    void MarkModified();
    int OnCheckToggled(zEvent* event);

    CPressureTable& m_table;
    bool m_optionThree = false;
    bool m_reportColumns = false;
    int m_firstReportColumn = 0;
    int m_kind = 0;
    bool m_absolute = false;
    const TFormatter<double>* m_absoluteFormatter = nullptr;
    bool m_extraColumns = true;
    int m_headerHeight = 0;
    int m_layoutKey = -1;
    bool m_relabelOnly = false;
    int m_nextColumn = 0;
};
