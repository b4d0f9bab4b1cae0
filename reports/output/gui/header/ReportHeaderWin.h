#pragma once
// CReportHeaderWin: the window of a report's header item. It makes one item window per
// part of the header (title, logo, tables, remark), stacks them down the header with fixed
// gaps, keeps the header's height equal to the stack, prints and writes them, copies the
// header's text, and lets the user edit the title and the logo (menu 208, dialog 1060).
// The part windows are siblings of the header window on the page.

#include <QWidget>
#include <cstdint>
#include <vector>

#include "core/text/Str.h"
#include "reports/model/items/ReportList.h"
#include "reports/output/gui/pages/ReportDataItemViewBase.h"

class CReportHeaderData;
class STableColumnInfo;

class CReportHeaderWin : public QWidget, public CReportDataItemViewBase {
public:
    // The system edge sizes and the gap between parts, in 1/100 inch.
    static constexpr std::int32_t kEdge = 2;
    static constexpr std::int32_t kGap = 6;
    // Where a part that is not shown is put: off the page.
    static constexpr SReportRect kOffPage{32767, 0, 0, 0};
    // The logo's centre line when its size is edited (1/100 inch).
    static constexpr std::int32_t kLogoCentre = 425;
    static constexpr unsigned int kMenu = 208;
    static constexpr unsigned int kEditCommand = 34017;
    static constexpr unsigned int kCopyCommand = 34018;

    CReportHeaderWin();
    ~CReportHeaderWin() override;

    void OnUpdate(std::uint32_t hint) override;
    void MoveAndSizeWindow() override;
    void MoveWindowToItem() override;
    void SizeWindowToItem() override;
    void CreateItemWindow(CReportDataItemBase* item, QWidget* parent) override;
    // Stacks the parts and sets the header's height to the stack's, without notice.
    void FitToContents() override;
    void SetDeviceOrigin(std::int32_t x, std::int32_t y) override;
    std::int32_t PlaceOnPage(QPainter& dc, const SPixelRect& page, const SPixelRect& printable) override;
    // How much taller (device pixels) the header printed than it shows, as last placed.
    std::int32_t GetPrintGrowth() const { return m_printGrowth; }
    void DrawPage(SPixelRect& out, QPainter& dc, std::int32_t page) override;
    void WriteText(std::wostream& out) override;

    // Deletes the windows of gone parts and makes those of new ones.
    void RebuildChildren();
    // Places every part; the header's height in 1/100 inch (0 without a header item).
    std::int32_t LayoutChildren();
    // Puts the header's text (as the text export writes it) on the clipboard.
    void CopyText();
    // Runs the header dialog and applies what the user confirmed.
    void EditHeader();
    void RunCommand(unsigned int command);

    // The page text of the identification table (row 0, column 2) that printing shows in
    // place of the stored one: whether the header has that cell, its text, a page number
    // (with the total when not 0) written into it, and the saved text put back.
    bool HasPageCell() const;
    CStr GetPageText() const;
    void SetPageText(std::int32_t pageNumber, std::int32_t pageTotal);
    void RestorePageText(const CStr& text);

    CReportHeaderData* GetHeader() const;
    std::vector<CReportDataItemViewBase*> GetChildren() const;
    CReportDataItemViewBase* FindChild(const CReportDataItemBase* part) const;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    using ChildList = CPtrDList<CReportDataItemViewBase, CStr>;

    void ShowMenu(const QPoint& at);
    STableColumnInfo* PageCell() const;
    // Whether the part is shown (and written): a switched-off title or logo and an empty
    // remark are not.
    bool IsShown(const CReportDataItemBase* part) const;

    ChildList m_children;
    QWidget* m_page = nullptr;
    std::int32_t m_originX = 0;
    std::int32_t m_originY = 0;
    std::int32_t m_printGrowth = 0;
};
