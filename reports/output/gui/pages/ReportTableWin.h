#pragma once
// CReportTableWin: the window of a table item on a report page. It lays the shown columns
// out under the table's title and column titles, wraps long tables into side-by-side
// blocks on wide items, prints across pages repeating the titles, writes the table as text
// and ECD lines, and lets the user move, align, hide, size and retitle columns and change
// the fonts from its context menu.

#include <cstdint>
#include <utility>
#include <vector>

#include <QWidget>

#include "core/text/Str.h"
#include "platform/gui/CommandRouter.h"
#include "reports/output/gui/pages/MeasuredTableRows.h"
#include "reports/output/gui/pages/ReportDataItemViewBase.h"
#include "reports/output/gui/pages/ReportTableNotify.h"

class CReportTableData;
class CRowsProgress;
class QMenu;
class QPainter;
class QRect;
struct STableColumnInfo;

// The left and right pixels of a column in the window.
struct SColumnExtent {
    std::int32_t left = 0;
    std::int32_t right = 0;
    bool operator==(const SColumnExtent&) const = default;
};

class CReportTableWin : public QWidget,
                        public CReportTableNotify,
                        public CReportDataItemViewBase,
                        private platform::ICommandHandler {
public:
    static constexpr unsigned kMenu = 201;
    static constexpr unsigned kEditTitleCommand = 34000;
    static constexpr unsigned kMoveLeftCommand = 34001;
    static constexpr unsigned kMoveRightCommand = 34002;
    static constexpr unsigned kAlignLeftCommand = 34003;
    static constexpr unsigned kAlignRightCommand = 34004;
    static constexpr unsigned kAlignCenterCommand = 34005;
    static constexpr unsigned kCellFontCommand = 34006;
    static constexpr unsigned kColumnTitleFontCommand = 34007;
    static constexpr unsigned kCopyCommand = 34008;
    static constexpr unsigned kColumnWidthCommand = 34015;
    static constexpr unsigned kTableTitleCommand = 34016;
    static constexpr unsigned kFirstHideCommand = 1244;  // + column position
    static constexpr unsigned kFirstShowCommand = 1345;  // + column position
    static constexpr unsigned kColumnCommandCount = kFirstShowCommand - kFirstHideCommand;
    static constexpr unsigned kExponentText = 3138;
    static constexpr std::uint32_t kFontDialogFlags = 65747;

    CReportTableWin();
    ~CReportTableWin() override;

    // The view part.
    // Keeps the table; backspaces in column titles become line feeds, where titles wrap.
    void Attach(CReportDataItemBase* item) override;
    void Detach() override;
    void OnUpdate(std::uint32_t hint) override;
    void Redraw() override;
    void CreateItemWindow(CReportDataItemBase* item, QWidget* parent) override;
    // The window covers the item, or the part of a very tall one that the page shows.
    void MoveAndSizeWindow() override;
    void MoveWindowToItem() override;
    void SizeWindowToItem() override;
    // The item takes the height of title, column titles and rows.
    void FitToContents() override;
    void SetVisibleRange(std::int32_t clipLeft, std::int32_t clipTop, std::int32_t width, std::int32_t height) override;
    std::int32_t PlaceOnPage(QPainter& dc, const SPixelRect& page, const SPixelRect& printable) override;
    void DrawPage(SPixelRect& out, QPainter& dc, std::int32_t page) override;
    void WriteText(std::wostream& out) override;
    // The text form under the progress box of the command (none: no box); false when the
    // writing stopped (a Cancel, the window gone).
    bool WriteTextUnder(std::wostream& out, CRowsProgress* progress);
    void WriteEcd(std::wostream& out) override;
    void TakeFocus() override;

    void OnTableChanged() override;
    // Lays the table out for dc's device, or for the window when dc is null.
    void Layout(QPainter* dc = nullptr);

    // Selection: a column position (-1 none) and a block.
    void Select(std::int32_t column, std::int32_t block);
    std::int32_t HitTestColumn(std::int32_t x) const;
    std::int32_t HitTestBlock(std::int32_t x) const;
    SColumnExtent GetColumnExtent(std::int32_t column, std::int32_t block) const;
    std::int32_t GetSelectedColumn() const { return m_selectedColumn; }
    std::int32_t GetSelectedBlock() const { return m_selectedBlock; }

    // The string of a strings column's row, empty for other columns.
    CStr GetCellString(std::size_t row, std::size_t column) const;
    void SetCellString(std::size_t row, std::size_t column, const CStr& text);

    // The text form as Unicode text on the clipboard; false when the window went away
    // while the text was written (nothing is copied then).
    bool CopyToClipboard();
    void EditColumnTitle(std::int32_t position);
    void EditColumnWidth(std::int32_t position);
    // The context menu at the window point (x, y), for an interactive table.
    void ShowContextMenu(std::int32_t x, std::int32_t y);
    bool OnCommand(unsigned commandId, platform::CommandSource source) override;

    // Layout results.
    std::int32_t GetBlockCount() const { return m_blockCount; }
    std::int32_t GetRowsPerBlock() const { return m_rowsPerBlock; }
    std::int32_t GetTitleHeight() const { return m_titleHeight; }
    std::int32_t GetBandHeight() const { return m_bandHeight; }
    // The top of each row of a block (relative to the first) and one past the last.
    std::vector<std::int32_t> GetRowTops() const;
    // The item's pixel row at the window's top: 0 unless the item is taller than a
    // window may be, when the window covers only the part of it the page shows.
    std::int32_t GetWindowTop() const { return m_windowTop; }
    std::int32_t GetLeftMargin() const { return m_leftMargin; }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnMenuAboutToShow(QMenu* popup) override {}
    // Places the window over the item, or over the shown part of a very tall item.
    void PlaceWindow(const SPixelRect& item);
    // The item's height in pixels on screen, which its window may not have.
    std::int32_t ItemHeight() const;
    // FitToContents, OnUpdate (0) and a redraw.
    void Refresh();
    std::vector<STableColumnInfo*> ShownColumns() const;
    std::int32_t ColumnPixels(const STableColumnInfo& info) const;
    std::int32_t SlotPixels(const STableColumnInfo& info) const;
    std::int32_t RowCount() const;
    bool IsExponentCell(const STableColumnInfo& info, std::size_t row) const;
    bool IsNanCell(const STableColumnInfo& info, std::size_t row) const;
    // Measures the rows for the present layout, or takes the rows measured for it before.
    void MeasureRows();
    SMeasuredRowsKey MeasureKey(const QFont& cellFont) const;
    void MeasureRowsInto(SMeasuredRows& rows, const QFont& cellFont);
    const SMeasuredRows& Rows() const { return m_measured[m_currentRows]; }
    // Rows [first, end) that meet the band of the table's rows from top, height high.
    std::pair<std::int32_t, std::int32_t> RowsMeeting(std::int32_t top, std::int32_t height) const;
    // Rows [firstRow, endRow) of every block, the first at rowsTop; on screen on filled cells.
    void DrawRows(QPainter& dc, std::int32_t originX, std::int32_t rowsTop, std::int32_t firstRow, std::int32_t endRow,
                  bool screen);
    void DrawTitle(QPainter& dc, std::int32_t originX, std::int32_t top);
    void DrawBand(QPainter& dc, std::int32_t originX, std::int32_t top, bool screen);
    void DrawTableCell(QPainter& dc, STableColumnInfo& info, std::size_t row, const QRect& slot);
    std::int32_t RowTop(std::int32_t row) const;
    std::int32_t RowHeight(std::int32_t row) const;
    // The next (or previous) shown column from the selection, across the blocks.
    void StepSelection(bool forward);
    void BuildColumnsMenu(QMenu* columns);
    CReportTableData* Table() const { return m_table; }

    CReportTableData* m_table = nullptr;
    std::int32_t m_windowTop = 0;
    bool m_windowed = false;
    std::int32_t m_visibleTop = 0;
    std::int32_t m_visibleHeight = 0;
    std::int32_t m_visibleLeft = 0;
    std::int32_t m_visibleWidth = 0;
    std::int32_t m_clientWidth = 0;
    std::int32_t m_clientHeight = 0;
    std::int32_t m_titleHeight = 0;
    std::int32_t m_bandHeight = 0;
    std::int32_t m_blockCount = 1;
    std::int32_t m_blockGap = 0;
    // The rows measured for the last two layouts (the screen's and a printer's).
    SMeasuredRows m_measured[2];
    std::size_t m_currentRows = 0;
    std::int32_t m_ppiX = 0;
    std::int32_t m_ppiY = 0;
    std::int32_t m_leftMargin = 0;
    std::int32_t m_selectedColumn = -1;
    std::int32_t m_selectedBlock = 0;
    std::int32_t m_rowsPerBlock = 0;
    std::int32_t m_columnsWidth = 0;
    bool m_created = false;
};
