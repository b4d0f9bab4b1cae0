#include "ui/frames/VXDrawView.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "core/gui/QtText.h"
#include "core/text/Str.h"
#include "ui/frames/VXViewFrame.h"

namespace {

constexpr COLORREF kBarBackground = RGB(255, 255, 255);
constexpr COLORREF kBarText = RGB(160, 160, 160);

}  // namespace

CVXDrawView::CVXDrawView(CVXViewFrame* frame, int left, int top, int right, int bottom, COLORREF background)
    : QWidget(frame), CVXBaseView(0), CVXFrameInterface(frame), m_background(ToQColor(background)) {
    QRect rect(left, top, right - left, bottom - top);
    if (frame && top == bottom && left != right) rect = frame->rect();
    setGeometry(rect);
    // The view is drawn, never typed into.
    setFocusPolicy(Qt::NoFocus);
    show();
}

CVXDrawView::~CVXDrawView() = default;

void CVXDrawView::SetViewRect(const QRect& rect) {
    setGeometry(rect);
    update();
}

void CVXDrawView::EraseBackground(QPainter& painter) { painter.fillRect(rect(), m_background); }

void CVXDrawView::OnViewSize(int, int, int) {}

void CVXDrawView::DrawProgressBar(QPainter& painter, QRect rect, COLORREF barColour, const CStr& text, int percent) {
    const int p = std::clamp(percent, 0, 100);
    painter.save();
    painter.fillRect(rect, ToQColor(kBarBackground));
    const int filled = rect.width() * p / 100;
    if (filled > 0) painter.fillRect(QRect(rect.left(), rect.top(), filled, rect.height()), ToQColor(barColour));
    painter.setPen(ToQColor(kBarText));
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, ToQString(text));
    painter.restore();
    // The outline with the caller's pen, as the rectangle's edges run on Windows: the right
    // and bottom lines lie just outside the filled area.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    painter.restore();
}

void CVXDrawView::DrawProgressCell(QPainter& painter, const QRect& rect, COLORREF fill, const CStr& label,
                                   std::uint16_t percentage) {
    DrawProgressBar(painter, rect, fill, label, std::min<int>(percentage, 100));
}

QWidget* CVXDrawView::GetWnd() const { return const_cast<CVXDrawView*>(this); }

bool CVXDrawView::HasFields() const { return false; }

bool CVXDrawView::ProcessMnemonic(QChar) { return false; }

QWidget* CVXDrawView::GetViewWindow() const { return GetWnd(); }

bool CVXDrawView::AcceptsFocus() const { return false; }

void CVXDrawView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    EraseBackground(painter);
    Draw(painter);
}

void CVXDrawView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    OnViewSize(kSizeRestored, width(), height());
}
