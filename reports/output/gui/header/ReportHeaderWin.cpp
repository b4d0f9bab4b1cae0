#include "reports/output/gui/header/ReportHeaderWin.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <sstream>

#include "core/gui/QtText.h"
#include "core/text/Format.h"
#include "platform/gui/MenuBuilder.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/header/ReportImageData.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "reports/output/gui/header/RSHeaderDialog.h"
#include "reports/output/gui/image/PictureChoice.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "resources/ResourceModule.h"

namespace {

constexpr unsigned int kPageText = 2545;        // "Page %d"
constexpr unsigned int kPageOfTotalText = 2546;  // "Page %d of %d"
constexpr unsigned int kNoTitleText = 3068;
constexpr std::size_t kPageCellColumn = 2;
constexpr const char16_t* kDialogFace = u"Microsoft Sans Serif";
constexpr std::int32_t kDialogFontSize = 13;
constexpr std::uint8_t kDialogFontStyle = 1;

SReportRect PlacedAt(const SReportRect& size, std::int32_t left, std::int32_t top, std::int32_t right)
{
    return {left, top, right, top + (size.bottom - size.top)};
}

}  // namespace

CReportHeaderWin::CReportHeaderWin() : m_children(false) {}

CReportHeaderWin::~CReportHeaderWin()
{
    m_children.RemoveAll();
}

CReportHeaderData* CReportHeaderWin::GetHeader() const
{
    return dynamic_cast<CReportHeaderData*>(GetItem());
}

std::vector<CReportDataItemViewBase*> CReportHeaderWin::GetChildren() const
{
    std::vector<CReportDataItemViewBase*> children;
    for (const auto& node : m_children)
        children.push_back(node.GetObject());
    return children;
}

CReportDataItemViewBase* CReportHeaderWin::FindChild(const CReportDataItemBase* part) const
{
    for (const auto& node : m_children)
        if (node.GetObject()->GetItem() == part)
            return node.GetObject();
    return nullptr;
}

void CReportHeaderWin::OnUpdate(std::uint32_t hint)
{
    if (QueueIfHeld(hint))
        return;
    HandleRectHint(hint);
    RebuildChildren();
    FitToContents();
}

void CReportHeaderWin::MoveAndSizeWindow()
{
    CReportDataItemViewBase::MoveAndSizeWindow();
    LayoutChildren();
}

// The parts are laid out again whenever the header moves or changes size.
void CReportHeaderWin::MoveWindowToItem()
{
    MoveAndSizeWindow();
}

void CReportHeaderWin::SizeWindowToItem()
{
    MoveAndSizeWindow();
}

// The page has attached the view (Init) before it asks for the window.
void CReportHeaderWin::CreateItemWindow(CReportDataItemBase*, QWidget* parent)
{
    m_page = parent;
    setParent(ClientOf(parent));
    setObjectName(ToQString(GetName()));
    setFocusPolicy(Qt::TabFocus);
    SetItemWindow(this);
    CReportDataItemViewBase::MoveAndSizeWindow();
    show();
}

void CReportHeaderWin::RebuildChildren()
{
    CReportHeaderData* header = GetHeader();
    const auto isPart = [header](const CReportDataItemBase* item) {
        if (header == nullptr || item == nullptr)
            return false;
        for (const auto& node : header->GetSubItems())
            if (node.GetObject() == item)
                return true;
        return false;
    };
    for (CReportDataItemViewBase* child : GetChildren())
        if (!isPart(child->GetItem()))
            m_children.Remove(m_children.FindObject(child));
    if (header == nullptr || m_page == nullptr)
        return;
    for (const auto& node : header->GetSubItems()) {
        CReportDataItemBase* part = node.GetObject();
        if (FindChild(part) != nullptr)
            continue;
        CReportDataItemViewBase* view = CreateItemView(part->GetKind(), part->GetName());
        if (view == nullptr)
            continue;
        view->Init(part, m_page);
        // The header places its parts without moving them in the report.
        view->UpdateRect();
        m_children.Append(view, part->GetName(), true);
        view->CreateItemWindow(part, m_page);
        view->OnUpdate(kHintAll);
    }
    // The parts are siblings drawn over the header's background, so the header lies under
    // them.
    lower();
}

bool CReportHeaderWin::IsShown(const CReportDataItemBase* part) const
{
    const CReportHeaderData* header = GetHeader();
    if (header == nullptr)
        return false;
    if (part == header->GetTitleItem())
        return header->IsTitleShown();
    if (part == header->GetLogo())
        return header->IsLogoShown();
    if (part == header->GetRemark())
        return !header->GetRemark()->GetText().IsEmpty();
    return true;
}

std::int32_t CReportHeaderWin::LayoutChildren()
{
    const CReportHeaderData* header = GetHeader();
    if (header == nullptr)
        return 0;
    const SReportRect box = header->GetRect();
    std::int32_t y = box.top + kEdge;
    for (CReportDataItemViewBase* child : GetChildren()) {
        const CReportDataItemBase* part = child->GetItem();
        if (!IsShown(part)) {
            child->SetRect(kOffPage, true);
            continue;
        }
        child->FitToContents();
        // A text's or table's measured size: its view keeps its own rectangle, fitted to
        // the text at the font's metrics (the part in the report keeps the size it was made
        // with); a logo keeps its part's size, so it never drifts through pixel rounding.
        const bool fitted = part->GetKind() == kItemText || part->GetKind() == kItemTable;
        const SReportRect size = fitted && child->HasOwnRect() ? child->GetLogicalRect() : part->GetRect();
        SReportRect placed;
        if (part == header->GetLogo()) {
            const std::int32_t width = size.right - size.left;
            const std::int32_t left = box.left + ((box.right - box.left) - width) / 2;
            placed = PlacedAt(size, left, y, left + width);
        } else {
            placed = PlacedAt(size, box.left + kEdge, y, box.right - kEdge);
        }
        child->SetRect(placed, true);
        y = placed.bottom + kGap;
    }
    return y - box.top + kEdge;
}

void CReportHeaderWin::FitToContents()
{
    CReportHeaderData* header = GetHeader();
    if (header == nullptr)
        return;
    const std::int32_t height = LayoutChildren();
    SReportRect rect = header->GetRect();
    rect.bottom = rect.top + height;
    header->SetRect(rect, false);
    if (GetItemWindow() != nullptr)
        CReportDataItemViewBase::MoveAndSizeWindow();
}

void CReportHeaderWin::SetDeviceOrigin(std::int32_t x, std::int32_t y)
{
    CReportDataItemViewBase::SetDeviceOrigin(x, y);
    m_originX = x;
    m_originY = y;
    for (CReportDataItemViewBase* child : GetChildren())
        child->SetDeviceOrigin(x, y);
}

// The parts print one below the other as the window stacks them; a part that prints
// taller than it shows (a table's rows measured at the printer's font) moves the parts
// below it down by as much, and the header grows with them.
std::int32_t CReportHeaderWin::PlaceOnPage(QPainter& dc, const SPixelRect& page, const SPixelRect& printable)
{
    std::int32_t last = CReportDataItemViewBase::PlaceOnPage(dc, page, printable);
    std::int32_t shift = 0;
    for (CReportDataItemViewBase* child : GetChildren()) {
        child->SetDeviceOrigin(m_originX, m_originY - shift);
        last = std::max(last, child->PlaceOnPage(dc, page, printable));
        if (!IsShown(child->GetItem()) || !child->HasPageSegment(0))
            continue;
        const SPixelRect planned = child->GetDeviceRect(dc);
        shift += std::max(0, child->GetPageSegmentRect(0).bottom - planned.bottom);
    }
    m_printGrowth = shift;
    return last;
}

void CReportHeaderWin::DrawPage(SPixelRect& out, QPainter& dc, std::int32_t page)
{
    out = {};
    bool any = false;
    for (CReportDataItemViewBase* child : GetChildren()) {
        SPixelRect drawn;
        child->DrawPage(drawn, dc, page);
        if (drawn.right <= drawn.left || drawn.bottom <= drawn.top)
            continue;
        if (!any) {
            out = drawn;
            any = true;
            continue;
        }
        out = {std::min(out.left, drawn.left), std::min(out.top, drawn.top), std::max(out.right, drawn.right),
               std::max(out.bottom, drawn.bottom)};
    }
}

void CReportHeaderWin::WriteText(std::wostream& out)
{
    for (CReportDataItemViewBase* child : GetChildren())
        if (IsShown(child->GetItem()))
            child->WriteText(out);
}

void CReportHeaderWin::CopyText()
{
    std::wostringstream text;
    WriteText(text);
    if (QClipboard* clipboard = QApplication::clipboard())
        clipboard->setText(QString::fromStdWString(text.str()));
}

void CReportHeaderWin::EditHeader()
{
    CReportHeaderData* header = GetHeader();
    if (header == nullptr)
        return;
    CReportTextData* title = header->GetTitleItem();
    CReportImageData* logo = header->GetLogo();
    CReportDataItemViewBase* logoView = FindChild(logo);

    CRSHeaderDialog dialog(this);
    if (header->IsTitleShown() && title != nullptr) {
        dialog.font = title->GetFont();
    } else {
        dialog.font = SReportFont();
        dialog.font.SetFace(CStr(kDialogFace), kDialogFontSize, 0);
        dialog.font.useDefaultStyle = 1;
        dialog.font.styleIndex = kDialogFontStyle;
    }
    dialog.showTitle = header->IsTitleShown();
    dialog.showLogo = header->IsLogoShown();
    dialog.titleText = title != nullptr ? title->GetText() : CStr(kNoTitleText);
    if (logo != nullptr)
        dialog.logoPath = logo->GetPath();
    if (header->IsLogoShown() && logoView != nullptr) {
        const SReportRect r = logoView->GetLogicalRect();
        dialog.logoHeight = std::max(0.0, (r.bottom - r.top) / 100.0);
        dialog.logoWidth = std::max(0.0, (r.right - r.left) / 100.0);
    }
    dialog.ShowMembers();
    if (dialog.exec() != QDialog::Accepted)
        return;

    header->ShowTitle(dialog.showTitle);
    if (dialog.showTitle && title != nullptr) {
        title->SetText(dialog.titleText);
        title->SetFont(dialog.font);
    }
    header->ShowLogo(dialog.showLogo);
    if (dialog.showLogo && logo != nullptr) {
        // An empty path or a file that cannot be opened keeps the logo as it is.
        if (!dialog.logoPath.IsEmpty() && LoadReportPicture(*logo, dialog.logoPath, this) && logoView != nullptr &&
            logoView->GetItemWindow() != nullptr)
            logoView->GetItemWindow()->update();
        // The logo part takes the size (centred on the page) so that it stays through every
        // later layout; its window is placed at once.
        header->SetLogoSize(dialog.logoHeight, dialog.logoWidth);
        if (logoView != nullptr) {
            const std::int32_t top = logoView->GetLogicalRect().top;
            const auto half = static_cast<std::int32_t>(dialog.logoWidth * 100 * 0.5);
            const auto height = static_cast<std::int32_t>(dialog.logoHeight * 100);
            logoView->SetRect({kLogoCentre - half, top, kLogoCentre + half, top + height}, true);
        }
    }
    OnUpdate(kHintAll);
    if (CReportTypeWin* page = GetPageWindow())
        page->OnUpdate(kHintAll);
    TakeFocus();
}

void CReportHeaderWin::RunCommand(unsigned int command)
{
    if (command == kEditCommand)
        EditHeader();
    else if (command == kCopyCommand)
        CopyText();
    else
        return;
    TakeFocus();
}

STableColumnInfo* CReportHeaderWin::PageCell() const
{
    const CReportHeaderData* header = GetHeader();
    CReportTableData* table = header != nullptr ? header->GetIdentificationTable() : nullptr;
    return table != nullptr ? table->GetColumn(kPageCellColumn) : nullptr;
}

bool CReportHeaderWin::HasPageCell() const
{
    return PageCell() != nullptr;
}

CStr CReportHeaderWin::GetPageText() const
{
    STableColumnInfo* cell = PageCell();
    return cell != nullptr ? cell->GetCellText(0) : CStr();
}

void CReportHeaderWin::SetPageText(std::int32_t pageNumber, std::int32_t pageTotal)
{
    STableColumnInfo* cell = PageCell();
    if (cell == nullptr)
        return;
    cell->SetCellText(0, pageTotal == 0 ? CStr(LoadFormat(kPageText) % pageNumber)
                                        : CStr(LoadFormat(kPageOfTotalText) % pageNumber % pageTotal));
}

void CReportHeaderWin::RestorePageText(const CStr& text)
{
    if (STableColumnInfo* cell = PageCell())
        cell->SetCellText(0, text);
}

bool CReportHeaderWin::event(QEvent* e)
{
    return PreWindowProc(this, e) || QWidget::event(e);
}

void CReportHeaderWin::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(contentsRect(), palette().color(QPalette::Base));
}

void CReportHeaderWin::ShowMenu(const QPoint& at)
{
    const res::MenuResource* resource = res::FindMenu(kMenu);
    if (resource == nullptr)
        return;
    QMenu menu(this);
    platform::BuildPopupMenu(*resource, 0, &menu);
    if (QAction* chosen = menu.exec(mapToGlobal(at)))
        RunCommand(platform::CommandIdOf(chosen));
}

void CReportHeaderWin::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton && IsInteractive())
        ShowMenu(e->position().toPoint());
    QWidget::mouseReleaseEvent(e);
}

void CReportHeaderWin::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F10 && (e->modifiers() & Qt::ShiftModifier) != 0 && IsInteractive()) {
        ShowMenu(QPoint(0, 0));
        return;
    }
    QWidget::keyPressEvent(e);
}
