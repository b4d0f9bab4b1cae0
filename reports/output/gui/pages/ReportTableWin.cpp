/*
 * Shows a report table in a window, prints it, copies it as text and runs its context menu. Layout
 * is the centre: it turns the item's sizes in 1/100 inch into pixels for one device, wraps the
 * rows into side-by-side blocks and has the row heights measured. The drawing, hit testing and
 * selection code then reads the members that it leaves. Printing borrows the same members, so
 * PlaceOnPage and DrawPage lay out for the printer first and for the screen again at the end. A
 * very tall item gets a window over only part of it; m_windowTop converts between item and window
 * coordinates. Edits change the table and then go through Refresh, which fits, lays out and
 * repaints.
 */
#include "reports/output/gui/pages/ReportTableWin.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "core/gui/QtText.h"
#include "platform/gui/MenuBuilder.h"
#include "platform/gui/ResourceText.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/output/gui/fonts/ReportQFont.h"
#include "reports/output/gui/export/QStringTextStream.h"
#include "reports/output/gui/fonts/RptFontDialog.h"
#include "reports/output/gui/frame/RowsProgress.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "reports/output/gui/pages/QuickLineCount.h"
#include "reports/output/gui/tables/RSColumnNameDlg.h"
#include "reports/output/gui/tables/RSColumnResizeDlg.h"
#include "reports/output/gui/tables/RSTableTitleDlg.h"
#include "reports/output/gui/view/RSysView.h"
#include "reports/output/tables/CellExponent.h"
#include "reports/output/tables/TableBlocks.h"
#include "reports/output/tables/TableRowPlacement.h"
#include "reports/output/tables/TableTextForm.h"
#include "resources/ResourceModule.h"

namespace {

// Height of the rectangle in which text is measured: tall enough that only the width limits the
// wrapping, so boundingRect gives the full height of the text.
constexpr int kTallRect = 1 << 20;
// A table taller than this is a window over the part of it the page shows, with a page of
// slack either side, placed again as the page scrolls. Qt gives no widget more than
// 16,777,215 pixels of height, fewer than the rows of a lab's years take, and a child
// window that reaches beyond the 16-bit coordinates of the window system (32,767 pixels)
// repaints only in part once its page is resized while scrolled down (a blank table with
// one row at its top): the whole window stays well inside them.
constexpr std::int32_t kTallestWholeWindow = 1 << 14;
// Measuring and drawing share these flags. If only one of them changed, text would wrap
// differently on paper or screen than in the heights computed for it.
constexpr int kWrapFlags = Qt::TextWordWrap | Qt::TextDontClip;
// The item's width in 1/100 inch of a text slot the column does not use: 3 either side.
constexpr int kSlotMargin = 6;
// Menu 201's first submenu, by position: the entries enabled by the table's state.
constexpr int kTitleEntry = 0;
constexpr int kWidthEntry = 1;
constexpr int kMoveEntry = 3;
constexpr int kAlignEntry = 4;
constexpr int kColumnsEntry = 6;
constexpr int kColumnTitleFontEntry = 9;
constexpr int kTableTitleEntry = 11;
// "Copying the report: row %1% of %2%", the progress box's label of a long copy.
constexpr unsigned int kCopyingRows = 39963;

// A cell's text as the table shows it (no empty line for a break at its end).
QString ShownCellText(const CStr& text)
{
    const std::u16string_view shown = CellTextShown(text);
    return QString::fromUtf16(shown.data(), static_cast<qsizetype>(shown.size()));
}

// Only a positive leading counts: a height of 16 with a leading of 2 gives 18, with a leading of
// -1 still 16, so lines are never set closer than the font's own height.
int LineHeight(const QFontMetrics& metrics)
{
    return metrics.height() + std::max(0, metrics.leading());
}

// Any value other than right or centre falls back to left.
Qt::Alignment HorizontalAlignment(std::uint8_t alignment)
{
    switch (alignment) {
    case kColumnAlignRight: return Qt::AlignRight;
    case kColumnAlignCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// A column title for the columns menu: one line, cut at the first '('.
QString MenuTitle(const CStr& title)
{
    // Works on a copy, so the column keeps its line breaks and the part in brackets. "Weight", a
    // line break and "(kg)" come out as "Weight " in the menu.
    CStr text = title;
    text.ReplaceAll(u'\b', u' ');
    text.ReplaceAll(u'\n', u' ');
    const int bracket = text.Find(u'(');
    if (bracket >= 0)
        text = text.Left(bracket);
    return ToQString(text);
}

// Dispatches what is pending without user input, so that no click can close the report
// meanwhile; false once the window is gone.
bool PumpWhileWriting(const QPointer<QWidget>& window)
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The dispatched events may have destroyed the window; the QPointer turns null then, where a
    // plain pointer would dangle.
    return !window.isNull();
}

// The wait cursor while a long operation runs.
struct SWaitCursor {
    // Qt keeps override cursors on a stack, so every set needs exactly one restore. That is why
    // the struct cannot be copied: a copy would restore a second time.
    SWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~SWaitCursor() { QApplication::restoreOverrideCursor(); }
    SWaitCursor(const SWaitCursor&) = delete;
    SWaitCursor& operator=(const SWaitCursor&) = delete;
};

}  // namespace

CReportTableWin::CReportTableWin() = default;

CReportTableWin::~CReportTableWin()
{
    Detach();
}

// The view part.

void CReportTableWin::Attach(CReportDataItemBase* item)
{
    // m_table stays null when the item is not a table, which is why the other methods test it
    // before use.
    CReportDataItemViewBase::Attach(item);
    m_table = dynamic_cast<CReportTableData*>(item);
    if (m_table == nullptr)
        return;
    // This changes the titles in the table itself, not in a copy: a '\b' in a title becomes a real
    // line break, which measuring, drawing and the title dialog then see.
    for (std::size_t p = 0; p < m_table->GetColumnCount(); ++p)
        m_table->GetColumn(p)->title.ReplaceAll(u'\b', u'\n');
    Layout();
}

void CReportTableWin::Detach()
{
    // Cleared before the base class detaches, so that a call reaching this view from there finds
    // no table and returns early.
    m_table = nullptr;
    CReportDataItemViewBase::Detach();
}

// A held view only queues the hint and does nothing else now. Before the window exists no layout
// is made; CreateItemWindow makes it at its end.
void CReportTableWin::OnUpdate(std::uint32_t hint)
{
    if (QueueIfHeld(hint))
        return;
    HandleRectHint(hint);
    if (m_created)
        Layout();
}

void CReportTableWin::Redraw()
{
    update();
}

// The order counts. The parent is set before the geometry, which is relative to it, and show()
// comes after setParent, which hides a widget. m_created is set before the last steps so that
// updates from then on lay out.
void CReportTableWin::CreateItemWindow(CReportDataItemBase* item, QWidget* parent)
{
    Init(item, parent);
    const SPixelRect r = item != nullptr ? GetClientRect() : SPixelRect{};
    SetItemWindow(this);
    setParent(ClientOf(parent));
    setObjectName(ToQString(GetName()));
    setFocusPolicy(Qt::StrongFocus);
    // Qt erases nothing before paintEvent, which therefore has to fill its background itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Mouse moves reach event(), and through it PreWindowProc, even while no button is down.
    setMouseTracking(true);
    PlaceWindow(r);
    m_created = true;
    show();
    Layout();
}

// Moving and sizing are not kept apart: the top of a tall item's window depends on the item's
// height as well as on its place, so this and the next two methods all compute both again.
void CReportTableWin::MoveAndSizeWindow()
{
    PlaceWindow(GetClientRect());
}

void CReportTableWin::MoveWindowToItem()
{
    PlaceWindow(GetClientRect());
}

void CReportTableWin::SizeWindowToItem()
{
    PlaceWindow(GetClientRect());
}

// Takes the item's rectangle in the coordinates of the page's client area. Up to
// kTallestWholeWindow, or without a page, window and item coincide and m_windowTop is 0. Beyond
// that the window spans at most three page heights, starting one page height above the visible
// part.
void CReportTableWin::PlaceWindow(const SPixelRect& item)
{
    const std::int32_t height = item.bottom - item.top;
    const CReportTypeWin* page = GetPageWindow();
    m_windowed = height > kTallestWholeWindow && page != nullptr;
    if (!m_windowed) {
        m_windowTop = 0;
        setGeometry(item.left, item.top, item.right - item.left, height);
        return;
    }
    const std::int32_t shown = std::max(page->viewport()->height(), 1);
    const std::int32_t span = std::min(height, 3 * shown);
    // With 800 pixels shown, an item from -10000 to 30000 gets a span of 2400 and a top of -800,
    // and m_windowTop becomes 9200: the window covers item rows of pixels 9200 to 11600, of which
    // 10000 to 10800 are visible. The clamp stops the window at the item's own ends; its limits
    // are in order because span never exceeds the item's height.
    const std::int32_t top = std::clamp(-shown, item.top, item.bottom - span);
    m_windowTop = top - item.top;
    setGeometry(item.left, top, item.right - item.left, span);
}

std::int32_t CReportTableWin::ItemHeight() const
{
    // The widget's height is the item's only while the window covers the whole item.
    if (!m_windowed)
        return height();
    const SPixelRect item = GetClientRect();
    return item.bottom - item.top;
}

void CReportTableWin::FitToContents()
{
    if (m_table == nullptr)
        return;
    // The heights added up below are members that Layout sets, so it has to run first.
    Layout();
    const std::vector<std::int32_t> tops = GetRowTops();
    // The row tops hold one entry more than there are rows, and the last is the height of all of
    // them: 30 rows of 20 pixels give 31 entries ending in 600. Blocks stand side by side, so the
    // rows of one block make the height.
    const std::int32_t rows = tops.empty() ? 0 : tops.back();
    SetHeight(m_titleHeight + m_bandHeight + rows + 2 * kFrameWidth + 4, false);
}

// Tells the table which part of it the page shows, in the item's coordinates. A change of top or
// height repaints, since the column titles are drawn at the top of the visible slice and move with
// it.
void CReportTableWin::SetVisibleRange(std::int32_t clipLeft, std::int32_t clipTop, std::int32_t width,
                                      std::int32_t height)
{
    height = std::min(height, m_clientHeight);
    if (clipTop != m_visibleTop || height != m_visibleHeight) {
        m_visibleTop = clipTop;
        m_visibleHeight = height;
        update();
    }
    // Nothing painted depends on the sideways range; Select reads it to decide whether the page
    // has to scroll.
    m_visibleLeft = clipLeft;
    m_visibleWidth = width;
    // A very tall item's window follows the page's scrolling.
    if (m_windowed)
        PlaceWindow(GetClientRect());
}

void CReportTableWin::OnTableChanged()
{
    Refresh();
}

// Layout may run several times on this path: in FitToContents, on a resize and in OnUpdate. That
// stays cheap because MeasureRows finds unchanged rows in its cache. OnUpdate does not repaint,
// hence the update() at the end.
void CReportTableWin::Refresh()
{
    FitToContents();
    OnUpdate(kHintAll);
    update();
}

void CReportTableWin::TakeFocus()
{
    CFocusItem::TakeFocus();
    // Gaining the focus runs focusInEvent, which selects the first column; a window that already
    // has the focus keeps its selection.
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
}

// Layout.

std::vector<STableColumnInfo*> CReportTableWin::ShownColumns() const
{
    // The pointers remain the table's. An index into this list is not a column's position once a
    // column is hidden: with columns 0, 1 (hidden) and 2, entry 1 is position 2. Selection and
    // commands use positions.
    std::vector<STableColumnInfo*> shown;
    if (m_table != nullptr)
        for (std::size_t p = 0; p < m_table->GetColumnCount(); ++p)
            if (m_table->GetColumn(p)->IsShown())
                shown.push_back(m_table->GetColumn(p));
    return shown;
}

// Widths are kept in 1/100 inch: 150 at 96 pixels per inch gives 144 pixels. Each column is
// rounded down by itself, and Layout adds up these rounded widths, so that the total agrees with
// where the columns are drawn.
std::int32_t CReportTableWin::ColumnPixels(const STableColumnInfo& info) const
{
    return info.columnWidth * m_ppiX / 100;
}

std::int32_t CReportTableWin::SlotPixels(const STableColumnInfo& info) const
{
    // A width of 150 at 96 pixels per inch leaves 144 * 96 / 100 = 138 pixels for the text. A
    // column narrower than the margins gets a slot of 0, not a negative one.
    return std::max(0, (info.columnWidth - kSlotMargin) * m_ppiX / 100);
}

// The longest shown column decides; shorter columns end in blank cells. With no column shown there
// are no rows.
std::int32_t CReportTableWin::RowCount() const
{
    std::size_t rows = 0;
    for (const STableColumnInfo* info : ShownColumns())
        rows = std::max(rows, info->GetRowCount());
    return static_cast<std::int32_t>(rows);
}

bool CReportTableWin::IsNanCell(const STableColumnInfo& info, std::size_t row) const
{
    // The row is checked against the count before the number is read, so the order of the tests
    // must stay.
    return info.IsNumberColumn() && row < info.GetRowCount() && std::isnan(info.dataSetColumn->GetNumbers()[row]);
}

// Decides between the raised exponent form and plain text, for measuring and for drawing alike, so
// both agree on the height a cell needs. An automatic column is decided cell by cell.
bool CReportTableWin::IsExponentCell(const STableColumnInfo& info, std::size_t row) const
{
    if (!info.IsNumberColumn() || row >= info.GetRowCount() || IsNanCell(info, row))
        return false;
    return info.numberKind == kNumberExponential || (info.numberKind == kNumberAutomatic && info.NeedsExponent(row));
}

// Without a painter this lays out for the screen, with one for the painter's device. Either way
// the same members are overwritten, so whoever passes a painter has to call Layout() again before
// the window is painted or hit tested.
void CReportTableWin::Layout(QPainter* dc)
{
    if (m_table == nullptr)
        return;
    const QPaintDevice* device = dc != nullptr ? dc->device() : nullptr;
    if (device != nullptr) {
        m_ppiX = device->logicalDpiX();
        m_ppiY = device->logicalDpiY();
    } else {
        m_ppiX = ScreenResolutionX() > 0 ? ScreenResolutionX() : logicalDpiX();
        m_ppiY = ScreenResolutionY() > 0 ? ScreenResolutionY() : logicalDpiY();
    }
    const SReportRect rect = m_table->GetRect();
    // The item's right edge is inclusive, hence the 1: from 100 to 749 is 650 hundredths of an
    // inch, or 624 pixels at 96 pixels per inch.
    const std::int32_t itemWidth = (rect.right - rect.left + 1) * m_ppiX / 100;

    m_titleHeight = 0;
    if (m_table->IsTitleShown()) {
        const QFontMetrics metrics(ReportQFont(m_table->GetTitleFont(), m_ppiY));
        // The title gets a quarter of its height as space below it: text 20 pixels high takes 25.
        m_titleHeight =
            metrics.boundingRect(QRect(0, 0, itemWidth, kTallRect), kWrapFlags, ToQString(m_table->GetTitle())).height() *
            5 / 4;
    }
    const std::vector<STableColumnInfo*> shown = ShownColumns();
    m_bandHeight = 0;
    if (m_table->AreColumnTitlesShown()) {
        const QFontMetrics metrics(ReportQFont(m_table->GetColumnTitleFont(), m_ppiY));
        std::int32_t tallest = 0;
        for (const STableColumnInfo* info : shown)
            tallest = std::max(tallest, metrics
                                            .boundingRect(QRect(0, 0, SlotPixels(*info), kTallRect),
                                                          kWrapFlags | Qt::AlignHCenter, ToQString(info->title))
                                            .height());
        // At 96 pixels per inch 14 pixels are added below the tallest title, room for the rule
        // that DrawBand puts there. With titles 30 pixels high the band is 44 and the rule lies at
        // 36.
        m_bandHeight = tallest + m_ppiY / 8 + 2;
    }

    m_columnsWidth = 0;
    for (const STableColumnInfo* info : shown)
        m_columnsWidth += ColumnPixels(*info);
    const STableBlocks blocks =
        ComputeTableBlocks(itemWidth, m_columnsWidth, RowCount(), (m_table->GetOptions() & kTableWrapRows) != 0);
    m_blockCount = blocks.blocks;
    m_blockGap = blocks.gap;
    m_rowsPerBlock = blocks.rowsPerBlock;
    m_leftMargin = blocks.leftMargin;
    // When fewer blocks remain than before, a selection in a vanished block returns to the first
    // column of the first block.
    if (m_selectedBlock >= m_blockCount) {
        m_selectedColumn = 0;
        m_selectedBlock = 0;
    }
    // Has to come after the resolution and the block count are set, as both are part of what the
    // measured rows are looked up by.
    MeasureRows();
    // A printer layout leaves the client size alone: it describes the window, and SetVisibleRange
    // caps the visible height with it.
    if (dc == nullptr) {
        m_clientWidth = width();
        m_clientHeight = ItemHeight();
    }
}

// Gathers what the row heights are measured from. A new property that affects a cell's height has
// to be added here too, or MeasureRows goes on using heights measured before it changed.
SMeasuredRowsKey CReportTableWin::MeasureKey(const QFont& cellFont) const
{
    SMeasuredRowsKey key;
    key.ppiX = m_ppiX;
    key.ppiY = m_ppiY;
    key.blockCount = m_blockCount;
    key.cellFont = cellFont;
    for (const STableColumnInfo* info : ShownColumns()) {
        SMeasuredColumnKey column;
        column.column = info->dataSetColumn;
        // The revision stands for the cells' contents, so that a change in them is noticed without
        // comparing every cell.
        column.revision = info->dataSetColumn != nullptr ? info->dataSetColumn->GetRevision() : 0;
        column.columnWidth = info->columnWidth;
        column.flags = info->flags;
        column.numberKind = info->numberKind;
        column.fieldWidth = info->fieldWidth;
        column.decimals = info->decimals;
        column.exponentDecimals = info->exponentDecimals;
        column.upperThreshold = info->upperThreshold;
        column.lowerThreshold = info->lowerThreshold;
        key.columns.push_back(column);
    }
    return key;
}

// Keeps two sets of measured rows, so that switching between screen and printer does not read
// every cell again each time. The set in use is tried first, then the other one.
void CReportTableWin::MeasureRows()
{
    const QFont font = ReportQFont(m_table->GetCellFont(), m_ppiY);
    SMeasuredRowsKey key = MeasureKey(font);
    for (std::size_t slot = 0; slot < 2; ++slot) {
        const std::size_t candidate = (m_currentRows + slot) % 2;
        if (m_measured[candidate].measured && m_measured[candidate].key == key) {
            m_currentRows = candidate;
            return;
        }
    }
    // The other slot gives way: the one in use is likely the screen's or the printer's
    // that the next layout goes back to.
    const std::size_t slot = (m_currentRows + 1) % 2;
    MeasureRowsInto(m_measured[slot], font);
    m_measured[slot].key = std::move(key);
    m_measured[slot].measured = true;
    // Switched only now: Rows() goes on giving the previous set while the new one is being filled.
    m_currentRows = slot;
}

// Leaves one of two forms. Either rowTops holds each row's top and one last entry for the end, or
// it is empty and rowHeight applies to all rows. RowTop, GetRowTops and RowsMeeting tell the forms
// apart by whether rowTops is empty; a table without rows in the first form still has the single
// entry 0.
void CReportTableWin::MeasureRowsInto(SMeasuredRows& out, const QFont& font)
{
    const std::vector<STableColumnInfo*> shown = ShownColumns();
    const QFontMetrics metrics(font);
    const int line = LineHeight(metrics);
    const bool anyAutomatic =
        std::any_of(shown.begin(), shown.end(), [](const STableColumnInfo* c) { return c->numberKind == kNumberAutomatic; });
    out.rowTops.clear();
    out.rowRaises.clear();
    // clear() alone would keep the memory of a long table, even if the slot now holds a single
    // height for all rows.
    out.rowTops.shrink_to_fit();
    out.rowRaises.shrink_to_fit();
    out.variableRowCount = 0;
    out.rowHeight = 0;
    out.largestRaise = 0;

    // A text cell's height: that of its lines where their count is sure without laying the
    // text out (the height of so many lines laid out once), else the text laid out.
    CQuickLineCount quick(font);
    // Entry n - 1 is the height of n lines, filled as far as needed and shared by all the text
    // columns, as they use the same font.
    std::vector<int> linesHigh;
    const auto textHeight = [&](std::size_t column, std::size_t row) {
        STableColumnInfo& info = *shown[column];
        const int slot = SlotPixels(info);
        const int flags = kWrapFlags | HorizontalAlignment(info.GetAlignment());
        // Zero or less means that the line count is not known without a layout; columns that hold
        // no strings always take that way.
        const int lines = info.IsStringColumn() ? quick.Lines(info.dataSetColumn->GetStringAt(row), slot) : 0;
        if (lines <= 0)
            return metrics.boundingRect(QRect(0, 0, slot, kTallRect), flags, ShownCellText(info.GetCellText(row))).height();
        // Each pass measures one line more than the entries present: for three lines from an empty
        // list it lays out "0", then two lines of it, then three, and the answer is entry 2.
        while (linesHigh.size() < static_cast<std::size_t>(lines)) {
            QString zeros(QStringLiteral("0"));
            for (std::size_t n = 0; n < linesHigh.size(); ++n)
                zeros += QStringLiteral("\n0");
            linesHigh.push_back(metrics.boundingRect(QRect(0, 0, kTallRect, kTallRect), kWrapFlags, zeros).height());
        }
        return linesHigh[static_cast<std::size_t>(lines) - 1];
    };

    // DrawRows uses the same row tops for every block, so heights of their own are given to rows
    // only where there is a single block.
    if (m_blockCount == 1 && !anyAutomatic) {
        // Each row as tall as its tallest cell, exponents raised.
        const std::int32_t rows = RowCount();
        out.rowTops.reserve(static_cast<std::size_t>(rows) + 1);
        out.rowTops.push_back(0);
        for (std::int32_t r = 0; r < rows; ++r) {
            std::int32_t raise = 0;
            std::int32_t below = 0;
            for (std::size_t c = 0; c < shown.size(); ++c) {
                STableColumnInfo* info = shown[c];
                const auto row = static_cast<std::size_t>(r);
                std::int32_t cellHeight = 0;
                std::int32_t cellRaise = 0;
                // A NaN cell is drawn as nothing and asks for no height; a row with only NaN or
                // missing cells comes out 0 pixels high.
                if (IsNanCell(*info, row)) {
                    cellHeight = 0;
                } else if (IsExponentCell(*info, row)) {
                    // With a line of 16 pixels an exponent cell takes 24, of which 8 are the raise
                    // and 16 lie below it. A text cell of 32 pixels in the same row makes the row
                    // 32 + 8 = 40 high, since both parts are maximised separately.
                    cellHeight = line * 3 / 2;
                    cellRaise = line / 2;
                } else if (info->IsNumberColumn() && info->GetAlignment() == kColumnAlignCenter) {
                    // Centred numbers are drawn as a single line split at the decimal point, so
                    // they never wrap and need no text layout.
                    cellHeight = line;
                } else if (row < info->GetRowCount()) {
                    cellHeight = textHeight(c, row);
                }
                raise = std::max(raise, cellRaise);
                below = std::max(below, cellHeight - cellRaise);
            }
            // Rows keep a raise each from the first raised one on (its rows before raised
            // by none); a text table's rows keep none.
            if (raise != 0 && out.rowRaises.empty()) {
                // The zeros for the earlier rows keep index and row number equal: a first raise of
                // 8 in row 3 gives 0, 0, 0, 8. Without any raise the list stays empty, and
                // DrawRows falls back on largestRaise, which is 0 in this form.
                out.rowRaises.reserve(static_cast<std::size_t>(rows));
                out.rowRaises.assign(static_cast<std::size_t>(r), 0);
            }
            if (!out.rowRaises.empty() || raise != 0)
                out.rowRaises.push_back(raise);
            out.rowTops.push_back(out.rowTops.back() + below + raise);
        }
        out.variableRowCount = static_cast<std::uint32_t>(rows);
        return;
    }
    // One height for all rows.
    std::int32_t largestBelow = 0;
    for (std::size_t c = 0; c < shown.size(); ++c) {
        STableColumnInfo* info = shown[c];
        std::int32_t need = line;
        std::int32_t raise = 0;
        bool exponential = info->IsNumberColumn() && info->numberKind == kNumberExponential;
        // One cell that needs an exponent is enough to raise the whole column, so the scan stops
        // at the first.
        if (info->IsNumberColumn() && info->numberKind == kNumberAutomatic)
            for (std::size_t r = 0; r < info->GetRowCount() && !exponential; ++r)
                exponential = info->NeedsExponent(r);
        if (exponential) {
            need = line * 3 / 2;
            raise = line / 2;
        } else if (info->IsStringColumn()) {
            for (std::size_t r = 0; r < info->GetRowCount(); ++r)
                need = std::max(need, textHeight(c, r));
        }
        // The parts below and above are kept apart, as the tallest of each may come from different
        // columns: exponents of 16 + 8 beside text of 32 pixels need 40, more than either column
        // alone.
        largestBelow = std::max(largestBelow, need - raise);
        out.largestRaise = std::max(out.largestRaise, raise);
    }
    out.rowHeight = largestBelow + out.largestRaise;
}

// Returns a copy with one entry per row of a block and one for the end. Painting uses RowTop
// instead, which builds no list.
std::vector<std::int32_t> CReportTableWin::GetRowTops() const
{
    if (!Rows().rowTops.empty())
        return Rows().rowTops;
    std::vector<std::int32_t> tops;
    for (std::int32_t r = 0; r <= m_rowsPerBlock; ++r)
        tops.push_back(r * Rows().rowHeight);
    return tops;
}

// Takes a row's number within its block. The number just past the last row is valid too and gives
// the end of the rows; RowHeight relies on that for the last row.
std::int32_t CReportTableWin::RowTop(std::int32_t row) const
{
    const SMeasuredRows& rows = Rows();
    return !rows.rowTops.empty() ? rows.rowTops[static_cast<std::size_t>(row)] : row * rows.rowHeight;
}

std::int32_t CReportTableWin::RowHeight(std::int32_t row) const
{
    return RowTop(row + 1) - RowTop(row);
}

// Returns a half-open range of rows, for a stretch measured from the top of the first row. With
// 100 rows of 20 pixels, a top of 50 and a height of 100 give first 50 / 20 = 2 and end (150 + 19)
// / 20 = 8, that is rows 2 to 7.
std::pair<std::int32_t, std::int32_t> CReportTableWin::RowsMeeting(std::int32_t top, std::int32_t height) const
{
    const SMeasuredRows& measured = Rows();
    const std::int32_t rows = measured.rowTops.empty() ? m_rowsPerBlock
                                                       : static_cast<std::int32_t>(measured.rowTops.size()) - 1;
    if (rows <= 0)
        return {0, 0};
    // The first row whose top is at or above top, the first whose top is at or below the end.
    auto firstAt = [&](std::int32_t y) {
        // Of several rows with the same top this takes the last, skipping rows without height: for
        // tops 0, 20, 20, 40 and y = 20 the first row is 2, not 1.
        if (!measured.rowTops.empty())
            return static_cast<std::int32_t>(std::upper_bound(measured.rowTops.begin(), measured.rowTops.end(), y) -
                                             measured.rowTops.begin()) -
                   1;
        if (y < 0)
            return -1;
        // A row height of 0, as with no column shown, gives an empty range at the end instead of a
        // division by zero.
        return measured.rowHeight > 0 ? y / measured.rowHeight : rows;
    };
    auto endAt = [&](std::int32_t y) {
        if (!measured.rowTops.empty())
            return static_cast<std::int32_t>(std::lower_bound(measured.rowTops.begin(), measured.rowTops.end(), y) -
                                             measured.rowTops.begin());
        if (y <= 0)
            return 0;
        return measured.rowHeight > 0 ? (y + measured.rowHeight - 1) / measured.rowHeight : rows;
    };
    const std::int32_t first = std::clamp(firstAt(top), 0, rows);
    // Clamping to first as the lower limit keeps the range from running backwards when the stretch
    // lies wholly above or below the rows.
    const std::int32_t end = std::clamp(endAt(top + height), first, rows);
    return {first, end};
}

// Drawing.

void CReportTableWin::DrawTableCell(QPainter& dc, STableColumnInfo& info, std::size_t row, const QRect& slot)
{
    // Columns may be shorter than the table, and the last block may run past the last row; such
    // cells stay blank.
    if (row >= info.GetRowCount() || IsNanCell(info, row))
        return;
    const CStr text = info.GetCellText(row);
    const Qt::Alignment align = HorizontalAlignment(info.GetAlignment());
    if (IsExponentCell(info, row)) {
        const SCellExponent split = SplitCellExponent(text);
        const QString mantissa = ToQString(split.mantissa) + platform::FromResourceText(res::LoadString(kExponentText));
        const QString exponent = ToQString(split.exponent);
        // Measured with the font already selected into the painter, so DrawRows has to select the
        // cell font before it calls this.
        const QFontMetrics metrics(dc.font());
        const int mantissaWidth = metrics.horizontalAdvance(mantissa);
        const int exponentWidth = metrics.horizontalAdvance(exponent);
        const int lineHeight = metrics.height();
        const int pairWidth = mantissaWidth + exponentWidth;
        // One and a half lines, the same share that MeasureRowsInto reserves. With a line of 16 in
        // a slot of 24 the exponent takes pixels 0 to 16 and the mantissa 8 to 24.
        const int pairHeight = lineHeight + lineHeight / 2;
        int x = slot.left();
        if (align == Qt::AlignRight)
            x = slot.left() + slot.width() - pairWidth;
        else if (align == Qt::AlignHCenter)
            x = slot.left() + (slot.width() - pairWidth) / 2;
        const int top = slot.top() + (slot.height() - pairHeight) / 2;
        dc.drawText(QRect(x, top + lineHeight / 2, mantissaWidth, lineHeight), Qt::TextSingleLine | Qt::TextDontClip,
                    mantissa);
        dc.drawText(QRect(x + mantissaWidth, top, exponentWidth, lineHeight), Qt::TextSingleLine | Qt::TextDontClip,
                    exponent);
        return;
    }
    const QString shown = ShownCellText(text);
    if (info.IsNumberColumn() && info.GetAlignment() == kColumnAlignCenter) {
        // Centred numbers line up on their decimal point at the slot's centre.
        const int centre = slot.left() + slot.width() / 2;
        // In a slot 100 pixels wide "12.5" puts "12" so that it ends at 50 and ".5" so that it
        // starts there. A number without a point ends at the centre and leaves the right half
        // empty.
        const qsizetype point = shown.indexOf(u'.');
        const QString whole = point < 0 ? shown : shown.left(point);
        const QString rest = point < 0 ? QString() : shown.mid(point);
        dc.drawText(QRect(slot.left(), slot.top(), centre - slot.left(), slot.height()),
                    Qt::AlignRight | Qt::TextSingleLine | Qt::TextDontClip, whole);
        dc.drawText(QRect(centre, slot.top(), slot.right() - centre + 1, slot.height()),
                    Qt::AlignLeft | Qt::TextSingleLine | Qt::TextDontClip, rest);
        return;
    }
    dc.drawText(slot, static_cast<int>(align) | kWrapFlags, shown);
}

// originX has to include the left margin already, unlike in DrawRows, which adds m_leftMargin
// itself. Only the screen form fills backgrounds and shows the selection.
void CReportTableWin::DrawBand(QPainter& dc, std::int32_t originX, std::int32_t top, bool screen)
{
    SReportFont font = m_table->GetColumnTitleFont();
    font.Select(dc);
    // Kept because the pen changes from column to column; it is put back after the loop, before
    // the font is unselected.
    const QColor textColour = dc.pen().color();
    const std::int32_t bandBottom = top + m_bandHeight;
    const std::int32_t ruleTop = bandBottom - m_ppiY / 16 - 2;
    const std::int32_t slotMargin = kSlotMargin / 2 * m_ppiX / 100;
    for (std::int32_t b = 0; b < m_blockCount; ++b) {
        std::int32_t x = originX + b * (m_columnsWidth + m_blockGap);
        for (std::size_t p = 0; p < m_table->GetColumnCount(); ++p) {
            STableColumnInfo& info = *m_table->GetColumn(p);
            if (!info.IsShown())
                continue;
            const std::int32_t w = ColumnPixels(info);
            QColor colour = textColour;
            if (screen) {
                // The selection is a position among all the columns, hidden ones included, so the
                // loop counts positions and skips hidden columns instead of using ShownColumns.
                const bool selected = static_cast<std::int32_t>(p) == m_selectedColumn && b == m_selectedBlock;
                // The fill also covers rows that were drawn beneath the band when the table is
                // scrolled.
                dc.fillRect(QRect(x, top, w, m_bandHeight), palette().color(selected ? QPalette::Highlight : QPalette::Base));
                if (selected)
                    colour = palette().color(QPalette::HighlightedText);
            }
            dc.setPen(colour);
            dc.drawText(QRect(x + slotMargin, top, SlotPixels(info), m_bandHeight), Qt::AlignHCenter | kWrapFlags,
                        ToQString(info.title));
            // One pixel is left out at either end, so the rules of neighbouring columns stay apart
            // by two pixels.
            dc.fillRect(QRect(x + 1, ruleTop, std::max(0, w - 2), 1), colour);
            x += w;
        }
    }
    dc.setPen(textColour);
    font.Unselect(dc);
}

// firstRow and endRow count within a block, and endRow is not drawn itself. The top of firstRow
// lands on rowsTop, whatever lies above it in the table.
void CReportTableWin::DrawRows(QPainter& dc, std::int32_t originX, std::int32_t rowsTop, std::int32_t firstRow,
                               std::int32_t endRow, bool screen)
{
    SReportFont font = m_table->GetCellFont();
    font.Select(dc);
    const std::int32_t slotMargin = kSlotMargin / 2 * m_ppiX / 100;
    const std::int32_t firstTop = RowTop(firstRow);
    for (std::int32_t b = 0; b < m_blockCount; ++b) {
        std::int32_t x = originX + m_leftMargin + b * (m_columnsWidth + m_blockGap);
        for (std::size_t p = 0; p < m_table->GetColumnCount(); ++p) {
            STableColumnInfo& info = *m_table->GetColumn(p);
            if (!info.IsShown())
                continue;
            const std::int32_t w = ColumnPixels(info);
            for (std::int32_t r = firstRow; r < endRow; ++r) {
                // Down each block: block b holds rows b x rows-per-block on.
                const auto row = static_cast<std::size_t>(b * m_rowsPerBlock + r);
                const std::int32_t y = rowsTop + RowTop(r) - firstTop;
                const std::int32_t h = RowHeight(r);
                if (screen)
                    dc.fillRect(QRect(x, y, w, h), palette().color(QPalette::Base));
                // Exponents rise into the row's raise; other cells sit below it.
                const std::int32_t raise =
                    Rows().rowRaises.empty() ? Rows().largestRaise : Rows().rowRaises[static_cast<std::size_t>(r)];
                // In a row 40 pixels high with a raise of 8, an exponent cell gets all 40 pixels,
                // while the others start 8 lower and get 32.
                const std::int32_t cellRaise = IsExponentCell(info, row) ? raise : 0;
                DrawTableCell(dc, info, row, QRect(x + slotMargin, y + raise - cellRaise, SlotPixels(info), h - raise + cellRaise));
            }
            x += w;
        }
    }
    font.Unselect(dc);
}

void CReportTableWin::DrawTitle(QPainter& dc, std::int32_t originX, std::int32_t top)
{
    const SReportRect rect = m_table->GetRect();
    // Computed as in Layout, so that the title wraps here just as it did when its height was
    // measured.
    const std::int32_t itemWidth = (rect.right - rect.left + 1) * m_ppiX / 100;
    SReportFont font = m_table->GetTitleFont();
    font.Select(dc);
    dc.drawText(QRect(originX, top, itemWidth, m_titleHeight), Qt::AlignHCenter | kWrapFlags, ToQString(m_table->GetTitle()));
    font.Unselect(dc);
}

void CReportTableWin::paintEvent(QPaintEvent* event)
{
    if (m_table == nullptr)
        return;
    // The members may still be laid out for another resolution than the screen's present one;
    // painting with them would put everything at the wrong size.
    if (m_ppiX != (ScreenResolutionX() > 0 ? ScreenResolutionX() : logicalDpiX()))
        Layout();
    // Painting goes on in the item's coordinates, whatever part of it the window covers.
    const QRect inner =
        QRect(0, 0, width(), ItemHeight()).adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
    // Only what is to be painted goes through the buffer: a table of many rows is a tall
    // window, and a buffer of all of it would cost a row's width of pixels for every row.
    const QRect exposed = inner.intersected(event->rect().translated(0, m_windowTop));
    if (exposed.isEmpty())
        return;
    // A buffer that cannot be allocated comes back null; the table is then painted straight onto
    // the window.
    QImage bitmap(exposed.size(), QImage::Format_ARGB32_Premultiplied);
    const bool buffered = !bitmap.isNull();
    QPainter window(this);
    window.translate(0, -m_windowTop);
    if (buffered)
        bitmap.fill(palette().color(QPalette::Base));
    else
        window.fillRect(exposed, palette().color(QPalette::Base));
    QPainter paint;
    if (buffered) {
        paint.begin(&bitmap);
        // The buffer's origin is the exposed part's corner; drawing goes on in the
        // coordinates of the inner rectangle, as if the buffer held all of it.
        paint.translate(inner.left() - exposed.left(), inner.top() - exposed.top());
    }
    QPainter& dc = buffered ? paint : window;
    dc.setPen(palette().color(QPalette::Text));
    // In the buffer, 0 is the corner of the inner rectangle because of the translation above. The
    // window's painter counts from the item's corner, so there the drawing starts a frame width
    // further in.
    const std::int32_t origin = buffered ? 0 : kFrameWidth;

    // Only the rows of the visible slice (all of them while the page shows everything) that
    // meet the exposed part; the column titles stay at the slice's top.
    const std::int32_t head = m_titleHeight + m_bandHeight;
    // From here on positions count from the inside of the frame, so the frame's width is taken off
    // the slice and the exposed part alike.
    const std::int32_t sliceTop = std::max(0, m_visibleTop - kFrameWidth);
    std::int32_t top = exposed.top() - kFrameWidth;
    // QRect::bottom() is the last row of pixels inside, so 1 is added to get the end.
    std::int32_t bottom = exposed.bottom() + 1 - kFrameWidth;
    if (m_visibleHeight > 0) {
        top = std::max(top, sliceTop);
        bottom = std::min(bottom, sliceTop + m_visibleHeight);
    }
    // Taking off the height of both titles turns the position into one among the rows, as
    // RowsMeeting expects. It may be negative, which means starting from the first row.
    const auto [first, end] = RowsMeeting(top - head, std::max(0, bottom - top));
    // Rows come first, because the column titles are painted over whatever rows lie under them
    // while the table is scrolled.
    DrawRows(dc, origin, origin + head + RowTop(first), first, end, true);
    if (m_table->IsTitleShown() && sliceTop < m_titleHeight)
        DrawTitle(dc, origin, origin);
    // With a title 25 pixels high, a slice starting at 10 leaves the band below the title at 25;
    // one starting at 100 holds it at 100, over the rows.
    if (m_table->AreColumnTitlesShown())
        DrawBand(dc, origin + m_leftMargin, origin + std::max(sliceTop, m_titleHeight), true);
    if (buffered) {
        // The buffer's painter has to end before the buffer is drawn from.
        paint.end();
        window.drawImage(exposed.topLeft(), bitmap);
    }
}

// Printing.

std::int32_t CReportTableWin::PlaceOnPage(QPainter& dc, const SPixelRect& page, const SPixelRect& printable)
{
    // An item that is not a table is placed as the base class does it.
    if (m_table == nullptr)
        return CReportDataItemViewBase::PlaceOnPage(dc, page, printable);
    Layout(&dc);
    const SPrintArea area{page.bottom - page.top, printable.top, printable.bottom};
    const SPageSpot start = FindPrintSpot(dc, area);
    const SPixelRect device = GetDeviceRect(dc);
    STableRowLayout rows;
    rows.headHeight = m_titleHeight + m_bandHeight;
    rows.rowTops = GetRowTops();
    // The minimum of rows to keep together cannot ask for more than a block holds.
    rows.minimumRows = std::min<std::int32_t>(m_rowsPerBlock, static_cast<std::int32_t>(m_table->GetMinimumRows()));
    rows.left = device.left;
    rows.right = device.right;
    std::vector<SPageSegment> segments = PlaceTableRows(start, rows, area);
    // Read before the list is moved away. back() needs at least one segment, so PlaceTableRows
    // must not return an empty list.
    const std::int32_t last = segments.back().page;
    SetPageSegments(std::move(segments));
    // Back to the screen's measures, as the window is painted and hit tested from the same
    // members.
    Layout();
    return last;
}

void CReportTableWin::DrawPage(SPixelRect& out, QPainter& dc, std::int32_t page)
{
    // Emptied first, so that a page without a part of this table reports an empty rectangle.
    out = {};
    if (m_table == nullptr || !HasPageSegment(page))
        return;
    const auto& segments = GetPageSegments();
    // The result is used without a test against the end: HasPageSegment has already made sure that
    // there is a segment for this page.
    const auto segment =
        std::find_if(segments.begin(), segments.end(), [page](const SPageSegment& s) { return s.page == page; });
    out = GetPageSegmentRect(page);
    Layout(&dc);
    // Title and column titles on every page of the table.
    std::int32_t top = out.top;
    if (m_table->IsTitleShown()) {
        DrawTitle(dc, out.left, top);
        top += m_titleHeight;
    }
    if (m_table->AreColumnTitlesShown()) {
        DrawBand(dc, out.left + m_leftMargin, top, false);
        top += m_bandHeight;
    }
    // For a table a segment's offsetX and offsetY are no pixel offsets: they carry the first row
    // on the page and the row after the last.
    DrawRows(dc, out.left, top, segment->offsetX, segment->offsetY, false);
    Layout();
}

// Text forms.

void CReportTableWin::WriteText(std::wostream& out)
{
    // Looks up the chain of parents for the report view and uses its progress box; with no view
    // above, progress stays null and WriteTextUnder writes without one.
    CRowsProgress* progress = nullptr;
    for (QWidget* up = parentWidget(); up != nullptr && progress == nullptr; up = up->parentWidget())
        if (auto* view = dynamic_cast<CRSysView*>(up))
            progress = view->GetRowsProgress();
    WriteTextUnder(out, progress);
}

bool CReportTableWin::WriteTextUnder(std::wostream& out, CRowsProgress* progress)
{
    if (m_table == nullptr)
        return true;
    SWaitCursor wait;
    // The callbacks below capture this guard and the progress box but not the window itself, as
    // events dispatched during the writing may destroy it.
    const QPointer<QWidget> window(this);
    // The cells are read twice, first to measure the columns: the box says so, then what
    // the command does with them.
    const unsigned int label = progress != nullptr ? progress->GetRowsLabel() : 0;
    if (progress != nullptr)
        progress->SetRowsLabel(CRowsProgress::kLayingOutRows);
    return WriteTableText(*m_table, out, [window] { return PumpWhileWriting(window); },
                          [progress, label] {
                              if (progress != nullptr)
                                  progress->SetRowsLabel(label);
                          });
}

void CReportTableWin::WriteEcd(std::wostream& out)
{
    if (m_table == nullptr)
        return;
    SWaitCursor wait;
    WriteTableEcd(*m_table, out);
}

// False means that the window was destroyed while the text was written, and the caller must then
// touch none of its members. A cancelled copy, a missing clipboard or a missing table gives true.
bool CReportTableWin::CopyToClipboard()
{
    QClipboard* clipboard = QApplication::clipboard();
    if (clipboard == nullptr || m_table == nullptr)
        return true;
    // The text goes straight into the clipboard's form, held once.
    QString text;
    const QPointer<QWidget> window(this);
    {
        // Rows read again from their source show their progress in a box with a Cancel,
        // which copies nothing.
        std::optional<CRowsProgress> progress;
        for (QWidget* up = parentWidget(); up != nullptr && !progress; up = up->parentWidget())
            if (auto* view = dynamic_cast<CRSysView*>(up)) {
                progress.emplace(this, view->GetModel());
                progress->SetRowsLabel(kCopyingRows);
            }
        {
            CQStringTextStream out(text);
            WriteTextUnder(out, progress ? &*progress : nullptr);
        }
        // Tested before anything else, since the return value has to tell the caller that the
        // window is gone even if the copy was cancelled as well.
        if (window.isNull())
            return false;
        if (progress && progress->WasCancelled())
            return true;
    }
    clipboard->setText(text);
    return true;
}

// Cells.

CStr CReportTableWin::GetCellString(std::size_t row, std::size_t column) const
{
    // Only string columns give text; a number cell or a position outside the table gives an empty
    // string.
    if (m_table == nullptr || column >= m_table->GetColumnCount())
        return CStr();
    STableColumnInfo& info = *m_table->GetColumn(column);
    return info.IsStringColumn() && row < info.GetRowCount() ? info.GetCellText(row) : CStr();
}

void CReportTableWin::SetCellString(std::size_t row, std::size_t column, const CStr& text)
{
    if (m_table != nullptr && column < m_table->GetColumnCount())
        m_table->GetColumn(column)->SetCellText(row, text);
}

// Selection.

SColumnExtent CReportTableWin::GetColumnExtent(std::int32_t column, std::int32_t block) const
{
    if (m_table == nullptr || column < 0 || static_cast<std::size_t>(column) >= m_table->GetColumnCount())
        return {};
    std::int32_t x = kFrameWidth + m_leftMargin + block * (m_columnsWidth + m_blockGap);
    for (std::int32_t p = 0; p < column; ++p)
        if (m_table->GetColumn(static_cast<std::size_t>(p))->IsShown())
            x += ColumnPixels(*m_table->GetColumn(static_cast<std::size_t>(p)));
    const STableColumnInfo& info = *m_table->GetColumn(static_cast<std::size_t>(column));
    return {x, x + (info.IsShown() ? ColumnPixels(info) : 0)};
}

// The margins and the gap between two blocks belong to no block and give -1.
std::int32_t CReportTableWin::HitTestBlock(std::int32_t x) const
{
    for (std::int32_t b = 0; b < m_blockCount; ++b) {
        const std::int32_t left = kFrameWidth + m_leftMargin + b * (m_columnsWidth + m_blockGap);
        if (x >= left && x < left + m_columnsWidth)
            return b;
    }
    return -1;
}

std::int32_t CReportTableWin::HitTestColumn(std::int32_t x) const
{
    const std::int32_t block = HitTestBlock(x);
    if (block < 0 || m_table == nullptr)
        return -1;
    for (std::size_t p = 0; p < m_table->GetColumnCount(); ++p) {
        if (!m_table->GetColumn(p)->IsShown())
            continue;
        const SColumnExtent extent = GetColumnExtent(static_cast<std::int32_t>(p), block);
        if (x >= extent.left && x < extent.right)
            return static_cast<std::int32_t>(p);
    }
    return -1;
}

// Column -1 selects nothing. The band alone is repainted, because the rows do not show the
// selection.
void CReportTableWin::Select(std::int32_t column, std::int32_t block)
{
    if (column == m_selectedColumn && block == m_selectedBlock)
        return;
    m_selectedColumn = column;
    m_selectedBlock = block;
    if (m_table == nullptr)
        return;
    // The column titles stay at the top of the shown part of the table.
    if (m_table->AreColumnTitlesShown()) {
        // The same place where paintEvent draws the band, in the item's coordinates; taking off
        // m_windowTop turns it into the window's own.
        const std::int32_t bandTop = kFrameWidth + std::max(std::max(0, m_visibleTop - kFrameWidth), m_titleHeight);
        update(QRect(0, bandTop - m_windowTop, width(), m_bandHeight));
    }
    // Bring the column into view sideways.
    const SColumnExtent extent = GetColumnExtent(column, block);
    CReportTypeWin* page = GetPageWindow();
    if (page == nullptr || column < 0 || m_visibleWidth <= 0)
        return;
    // With 200 to 600 visible, a column from 550 to 680 scrolls the page by 80. The left edge is
    // looked at first, so a column cut off on both sides shows its beginning.
    if (extent.left < m_visibleLeft)
        page->ScrollHorizontally(extent.left - m_visibleLeft);
    else if (extent.right > m_visibleLeft + m_visibleWidth)
        page->ScrollHorizontally(extent.right - (m_visibleLeft + m_visibleWidth));
}

// Goes through the positions and from block to block, round at both ends, passing over hidden
// columns. With three columns and two blocks, a step forward from column 2 of block 0 leads to
// column 0 of block 1.
void CReportTableWin::StepSelection(bool forward)
{
    if (m_table == nullptr || m_table->GetColumnCount() == 0)
        return;
    const auto count = static_cast<std::int32_t>(m_table->GetColumnCount());
    const std::int32_t startColumn = m_selectedColumn;
    const std::int32_t startBlock = m_selectedBlock;
    std::int32_t column = m_selectedColumn;
    std::int32_t block = m_selectedBlock;
    for (;;) {
        column += forward ? 1 : -1;
        if (column >= count) {
            column = 0;
            block = (block + 1) % m_blockCount;
        } else if (column < 0) {
            column = count - 1;
            // Adding the block count first keeps the remainder from turning negative in block 0.
            block = (block - 1 + m_blockCount) % m_blockCount;
        }
        // Back at the start without finding another shown column: the selection stays as it is.
        if (column == startColumn && block == startBlock)
            return;
        if (m_table->GetColumn(static_cast<std::size_t>(column))->IsShown())
            break;
        // A selection on no column steps once round at most.
        if (startColumn < 0 && column == (forward ? count - 1 : 0) && block == startBlock)
            return;
    }
    Select(column, block);
}

// Input.

bool CReportTableWin::event(QEvent* e)
{
    // PreWindowProc sees each event first, and one it reports as handled does not reach the
    // handlers below.
    return PreWindowProc(this, e) || QWidget::event(e);
}

void CReportTableWin::mouseReleaseEvent(QMouseEvent* event)
{
    const std::int32_t x = event->position().toPoint().x();
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    const std::int32_t block = HitTestBlock(x);
    // Selected before the menu opens, because its commands act on the selected column. A click
    // beside the blocks selects no column, in block 0.
    Select(HitTestColumn(x), std::max(block, 0));
    if (event->button() == Qt::RightButton)
        ShowContextMenu(event->position().toPoint().x(), event->position().toPoint().y());
}

void CReportTableWin::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: StepSelection(false); return;
    case Qt::Key_Right: StepSelection(true); return;
    case Qt::Key_F9:
        if ((event->modifiers() & Qt::ShiftModifier) != 0) {
            ShowContextMenu(0, 0);
            return;
        }
        break;
    default: break;
    }
    // Keys not handled here, F9 without Shift among them, go to QWidget, which ignores them so
    // that they pass on to the parent.
    QWidget::keyPressEvent(event);
}

// A context menu opening or closing moves no selection.
void CReportTableWin::focusInEvent(QFocusEvent* event)
{
    // A click gives the focus on the press, so this selects the first column before
    // mouseReleaseEvent selects the one that was clicked.
    if (event->reason() != Qt::PopupFocusReason)
        Select(0, 0);
    QWidget::focusInEvent(event);
}

void CReportTableWin::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::PopupFocusReason)
        Select(-1, 0);
    QWidget::focusOutEvent(event);
}

void CReportTableWin::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Brings the client size up to date. Layout changes no geometry itself, so this cannot call
    // itself in a circle.
    Layout();
}

// The context menu and its commands.

void CReportTableWin::BuildColumnsMenu(QMenu* columns)
{
    // Taken before the columns are added, so that its first entry is the one that came with the
    // menu and not a column.
    const QList<QAction*> placeholders = columns->actions();
    for (std::size_t p = 0; p < m_table->GetColumnCount(); ++p) {
        const STableColumnInfo& info = *m_table->GetColumn(p);
        QAction* action = columns->addAction(MenuTitle(info.title));
        const auto position = static_cast<unsigned>(p);
        // The command number carries the column's position and what choosing it does: a shown
        // column at position 2 gets kFirstHideCommand + 2, a hidden one kFirstShowCommand + 2.
        platform::SetCommandId(action, info.IsShown() ? kFirstHideCommand + position : kFirstShowCommand + position);
        action->setCheckable(true);
        action->setChecked(info.IsShown());
    }
    if (!placeholders.isEmpty()) {
        // removeAction only takes the entry out of the menu; it still has to be deleted.
        columns->removeAction(placeholders.front());
        delete placeholders.front();
    }
}

void CReportTableWin::ShowContextMenu(std::int32_t x, std::int32_t y)
{
    if (m_table == nullptr || !IsInteractive())
        return;
    const res::MenuResource* resource = res::FindMenu(kMenu);
    if (resource == nullptr)
        return;
    QMenu menu(this);
    platform::BuildPopupMenu(*resource, 0, &menu);
    const QList<QAction*> entries = menu.actions();
    // Gives null for an index past the end, so a shorter menu leaves the entries below alone.
    const auto entry = [&entries](int index) { return index < entries.size() ? entries[index] : nullptr; };
    if (QAction* move = entry(kMoveEntry); move != nullptr && move->menu() != nullptr) {
        const auto last = static_cast<std::int32_t>(m_table->GetColumnCount()) - 1;
        // The first column cannot move further left, nor the last one further right.
        platform::EnableMenuItem(move->menu(), kMoveLeftCommand, m_selectedColumn != 0);
        platform::EnableMenuItem(move->menu(), kMoveRightCommand, m_selectedColumn != last);
    }
    if (QAction* columns = entry(kColumnsEntry); columns != nullptr && columns->menu() != nullptr)
        BuildColumnsMenu(columns->menu());
    const bool titles = m_table->AreColumnTitlesShown();
    const bool onColumn = m_selectedColumn < static_cast<std::int32_t>(m_table->GetColumnCount());
    for (const int index : {kTitleEntry, kWidthEntry, kMoveEntry, kAlignEntry})
        if (QAction* a = entry(index))
            a->setEnabled(titles && onColumn);
    for (const int index : {kColumnsEntry, kColumnTitleFontEntry})
        if (QAction* a = entry(index))
            a->setEnabled(titles);
    if (QAction* a = entry(kTableTitleEntry))
        a->setEnabled(m_table->IsTitleShown());

    // exec() runs an event loop of its own, in which the window may be destroyed; the command is
    // run only if something was chosen and the window still exists.
    const QPointer<QWidget> window(this);
    QAction* chosen = menu.exec(mapToGlobal(QPoint(x, y)));
    if (chosen != nullptr && !window.isNull())
        OnCommand(platform::CommandIdOf(chosen), platform::CommandSource::Menu);
}

void CReportTableWin::EditColumnTitle(std::int32_t position)
{
    // The position comes from the selection, which is -1 when no column is selected.
    if (m_table == nullptr || position < 0 || static_cast<std::size_t>(position) >= m_table->GetColumnCount())
        return;
    STableColumnInfo& info = *m_table->GetColumn(static_cast<std::size_t>(position));
    CRSColumnNameDlg dialog(info.title, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    info.title = dialog.title;
    Refresh();
}

void CReportTableWin::EditColumnWidth(std::int32_t position)
{
    if (m_table == nullptr || position < 0 || static_cast<std::size_t>(position) >= m_table->GetColumnCount())
        return;
    const STableColumnInfo& info = *m_table->GetColumn(static_cast<std::size_t>(position));
    CRSColumnResizeDlg dialog(info.columnWidth / 100.0, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog works in inches and the table in whole hundredths, with the rest cut off: 1.5
    // becomes 150, and 1.237 becomes 123.
    m_table->SetColumnWidth(static_cast<std::uint32_t>(position), static_cast<std::int32_t>(std::trunc(dialog.inches * 100.0)));
    Refresh();
}

// Runs a command from the context menu on the selected column or on the table. False means that
// the command is not one of the table's. Handled commands that break out of the switch end in a
// common Refresh and TakeFocus.
bool CReportTableWin::OnCommand(unsigned commandId, platform::CommandSource)
{
    if (m_table == nullptr)
        return false;
    const auto count = static_cast<unsigned>(m_table->GetColumnCount());
    const std::int32_t selected = m_selectedColumn;
    const bool onColumn = selected >= 0 && static_cast<unsigned>(selected) < count;
    const auto align = [&](std::uint8_t alignment) {
        if (onColumn)
            m_table->GetColumn(static_cast<std::size_t>(selected))->SetAlignment(alignment);
        Layout();
        update();
    };
    const auto editFont = [&](const SReportFont& current, void (CReportTableData::*set)(const SReportFont&)) {
        // The dialog edits a copy, so a dialog that is not accepted leaves the table's font
        // unchanged.
        SReportFont font = current;
        if (EditReportFont(font, this, kFontDialogFlags))
            (m_table->*set)(font);
        Refresh();
    };
    switch (commandId) {
    case kEditTitleCommand: EditColumnTitle(selected); break;
    case kMoveLeftCommand:
        if (onColumn && selected > 0) {
            // The left neighbour changes places with the selected column, and the selection
            // follows the column: with A, B, C and B selected, the order becomes B, A, C and the
            // selection 0.
            m_table->MoveColumn(static_cast<std::uint32_t>(selected - 1), static_cast<std::uint32_t>(selected));
            m_selectedColumn = selected - 1;
        }
        Layout();
        update();
        break;
    case kMoveRightCommand:
        if (onColumn && static_cast<unsigned>(selected) + 1 < count) {
            m_table->MoveColumn(static_cast<std::uint32_t>(selected + 1), static_cast<std::uint32_t>(selected));
            m_selectedColumn = selected + 1;
        }
        Layout();
        update();
        break;
    case kAlignLeftCommand: align(kColumnAlignLeft); break;
    case kAlignRightCommand: align(kColumnAlignRight); break;
    case kAlignCenterCommand: align(kColumnAlignCenter); break;
    case kCellFontCommand: editFont(m_table->GetCellFont(), &CReportTableData::SetCellFont); break;
    case kColumnTitleFontCommand: editFont(m_table->GetColumnTitleFont(), &CReportTableData::SetColumnTitleFont); break;
    case kCopyCommand:
        // Leaves at once, without the Refresh and TakeFocus below, which would use a destroyed
        // window.
        if (!CopyToClipboard())
            return true;  // the window is gone
        break;
    case kColumnWidthCommand: EditColumnWidth(selected); break;
    case kTableTitleCommand: {
        CRSTableTitleDlg dialog(m_table->GetTitle(), m_table->GetTitleFont(), this);
        if (dialog.exec() == QDialog::Accepted) {
            m_table->SetTitle(dialog.title);
            m_table->SetTitleFont(dialog.font);
        }
        Refresh();
        break;
    }
    default:
        // The hide commands fill the range up to kFirstShowCommand and the show commands follow
        // them, so the distance from the start of a range is the column's position.
        if (commandId >= kFirstHideCommand && commandId < kFirstShowCommand) {
            const unsigned p = commandId - kFirstHideCommand;
            if (p >= count)
                return false;
            m_table->GetColumn(p)->flags &= static_cast<std::uint8_t>(~kColumnShown);
            Refresh();
            // Steps on to the next shown column, so that the selection does not rest on the one
            // just hidden. If no other is shown, it stays.
            StepSelection(true);
        } else if (commandId >= kFirstShowCommand && commandId < kFirstShowCommand + kColumnCommandCount) {
            const unsigned p = commandId - kFirstShowCommand;
            if (p >= count)
                return true;  // names no column: ignored
            m_table->GetColumn(p)->flags |= kColumnShown;
            Refresh();
        } else {
            return false;
        }
        break;
    }
    Refresh();
    // A menu or dialog may have taken the focus, and the arrow keys work only while this window
    // has it.
    TakeFocus();
    return true;
}
