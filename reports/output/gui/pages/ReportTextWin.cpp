#include "reports/output/gui/pages/ReportTextWin.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <ostream>

#include "core/gui/QtText.h"
#include "reports/model/items/ReportFontForms.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/output/gui/fonts/RptFontDialog.h"
#include "reports/output/pages/ItemMapping.h"

namespace {

// Printed text sits this many screen pixels lower than its slice, as on screen below
// the window's frame.
constexpr int kPrintShiftScreenPixels = 4;

bool IsLineBreak(QChar c)
{
    return c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == u'\r' || c == u'\n';
}

}  // namespace

CReportTextWin::CReportTextWin() = default;

CReportTextWin::~CReportTextWin()
{
    SetOwner(nullptr);
    SetCommandHandler(nullptr);
}

CReportTextData* CReportTextWin::TextItem() const
{
    return dynamic_cast<CReportTextData*>(GetItem());
}

// The view part.

void CReportTextWin::OnUpdate(std::uint32_t hint)
{
    if (QueueIfHeld(hint))
        return;
    HandleRectHint(hint);
    // The page's first full update follows the window's creation, which loaded the text.
    const bool loadedAlready = m_loadedOnCreation && hint == kHintAll;
    m_loadedOnCreation = false;
    if (!m_created || loadedAlready)
        return;
    ApplyItem();
}

void CReportTextWin::ApplyItem()
{
    if (TextItem() == nullptr)
        return;
    // One edit of the document, laid out once instead of after each step. Its change
    // signal comes at the end of the edit, where the control no longer knows that the
    // program made it: the window does not listen meanwhile.
    SetOwner(nullptr);
    QTextCursor edit(document());
    edit.beginEditBlock();
    LoadText();
    ApplyAlignment();
    ApplyFont();
    ApplyOptions();
    edit.endEditBlock();
    SetOwner(this);
}

void CReportTextWin::CreateItemWindow(CReportDataItemBase* item, QWidget* parent)
{
    Init(item, parent);
    const SPixelRect r = item != nullptr ? GetClientRect() : SPixelRect{};
    SetItemWindow(this);
    setFrameShape(QFrame::NoFrame);
    Create(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), ClientOf(parent));
    SetOwner(this);
    SetCommandHandler(this);
    m_created = true;
    // The text is there before the page first fits the item to it.
    ApplyItem();
    m_loadedOnCreation = TextItem() != nullptr;
}

void CReportTextWin::FitToContents()
{
    CReportDataItemBase* item = GetItem();
    if (!m_created || item == nullptr)
        return;
    // A view with its own rectangle (a header's part) fits that; any other its item.
    SetHeight(FittedHeight(), false);
}

// The text updates.

void CReportTextWin::LoadText()
{
    const CReportTextData* item = TextItem();
    if (item == nullptr)
        return;
    if (item->GetTextFlag() != 0) {
        SetText(ToQString(item->GetText()));
        SetCharFormatAll(item->GetFont().ToCharFormat());
    } else {
        SetRtf(item->GetText().ToUtf8());
    }
}

void CReportTextWin::ApplyFont()
{
    if (const CReportTextData* item = TextItem())
        SetCharFormatAll(item->GetFont().ToCharFormat());
}

void CReportTextWin::ApplyAlignment()
{
    const CReportTextData* item = TextItem();
    if (item == nullptr)
        return;
    switch (item->GetAlignment()) {
    case kAlignLeft: AlignAll(EAlign::Left); break;
    case kAlignCenter: AlignAll(EAlign::Center); break;
    case kAlignRight: AlignAll(EAlign::Right); break;
    default: break;  // the text's own alignment
    }
}

void CReportTextWin::ApplyOptions()
{
    const CReportTextData* item = TextItem();
    if (item == nullptr)
        return;
    const std::uint8_t style = item->GetStyle();
    SetAutoScroll(Qt::Vertical, (style & kTextAutoVScroll) != 0);
    SetAutoScroll(Qt::Horizontal, (style & kTextAutoHScroll) != 0);
    SetAutoHeight((style & kTextAutoHeight) != 0);
    setReadOnly((style & kTextReadOnly) != 0);
    SetWholeText((style & kTextSingleFormat) != 0);
}

// Only the user's edits arrive here; what the program sets raises no change, so showing
// an item never turns it into RTF.
void CReportTextWin::OnRichEditTextChanged(const std::string&, std::uintptr_t)
{
    SaveText();
}

// An item that was empty keeps what the user typed into it as well.
void CReportTextWin::SaveText()
{
    if (CReportTextData* item = TextItem())
        item->StoreRtf(CStr::FromUtf8(GetRtf()));
}

void CReportTextWin::Copy()
{
    copy();
}

void CReportTextWin::CopyAllOrSelection()
{
    const QTextCursor saved = textCursor();
    if (saved.hasSelection()) {
        copy();
        return;
    }
    selectAll();
    copy();
    setTextCursor(saved);
}

bool CReportTextWin::OnCommand(unsigned commandId, platform::CommandSource)
{
    CReportTextData* item = TextItem();
    if (item == nullptr)
        return false;
    switch (commandId) {
    case kAlignLeftCommand: item->AlignLeft(); break;
    case kAlignCenterCommand: item->AlignCenter(); break;
    case kAlignRightCommand: item->AlignRight(); break;
    case kFontCommand: {
        SReportFont font = item->GetFont();
        if (EditReportFont(font, this))
            item->SetFont(font);
        break;
    }
    case kCopyCommand: CopyAllOrSelection(); break;
    default: return false;
    }
    TakeFocus();
    return true;
}

// Printing and text.

void CReportTextWin::DrawPage(SPixelRect& out, QPainter& dc, std::int32_t page)
{
    out = {};
    const QPaintDevice* device = dc.device();
    if (!HasPageSegment(page) || device == nullptr)
        return;
    SPixelRect target = GetPageSegmentRect(page);
    const int screenX = ScreenResolutionX();
    const int screenY = ScreenResolutionY();
    if (screenY > 0) {
        const int shift = device->logicalDpiY() * kPrintShiftScreenPixels / screenY;
        target.top += shift;
        target.bottom += shift;
    }
    out = target;

    // The whole text from its start, laid out at the printer's size of a screen pixel.
    const double sx = screenX > 0 ? static_cast<double>(device->logicalDpiX()) / screenX : 1.0;
    const double sy = screenY > 0 ? static_cast<double>(device->logicalDpiY()) / screenY : 1.0;
    const double width = (target.right - target.left) / sx;
    const double height = (target.bottom - target.top) / sy;
    // The shift stands for the document's margin above the first line; the lines break
    // at the screen's width inside the margins, so the printed text has the lines shown.
    const double margin = document()->documentMargin();
    const std::unique_ptr<QTextDocument> text(document()->clone());
    text->setDocumentMargin(0);
    text->setTextWidth(lineWrapMode() == QTextEdit::NoWrap ? -1 : std::max(1.0, width - 2 * margin));
    dc.save();
    dc.setClipRect(QRect(target.left, target.top, target.right - target.left, target.bottom - target.top),
                   Qt::IntersectClip);
    dc.translate(target.left, target.top);
    dc.scale(sx, sy);
    dc.translate(margin, 0);
    text->drawContents(&dc, QRectF(0, 0, width - 2 * margin, height));
    dc.restore();
}

void CReportTextWin::WriteText(std::wostream& out)
{
    out << L"\r\n";
    QTextDocument* text = document();
    text->documentLayout()->documentSize();  // lays out every line
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        const QString blockText = block.text();
        const QTextLayout* layout = block.layout();
        const int lines = layout != nullptr ? layout->lineCount() : 0;
        for (int i = 0; i < std::max(lines, 1); ++i) {
            QString line = lines > 0 ? blockText.mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength())
                                     : blockText;
            line.removeIf(IsLineBreak);
            out << line.toStdWString();
        }
    }
    out << L"\r\n";
}

// Events: the item view's handling first.

bool CReportTextWin::event(QEvent* e)
{
    return PreWindowProc(this, e) || CRptRichEditCtrl::event(e);
}

bool CReportTextWin::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove)
        PreWindowProc(this, e);
    return CRptRichEditCtrl::viewportEvent(e);
}

void CReportTextWin::mousePressEvent(QMouseEvent* event)
{
    // A text the user cannot edit offers no menu.
    if (event->button() == Qt::RightButton && !IsInteractive()) {
        QTextEdit::mousePressEvent(event);
        return;
    }
    CRptRichEditCtrl::mousePressEvent(event);
}

void CReportTextWin::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F10 && (event->modifiers() & Qt::ShiftModifier) != 0 && IsInteractive())
        ShowContextMenu(viewport()->mapFrom(this, QPoint(0, 0)));
    CRptRichEditCtrl::keyPressEvent(event);
}
