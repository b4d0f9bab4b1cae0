#include "ui/frames/MessageLine.h"

#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>
#include <climits>

namespace {

// The room between the bar's edges and its message.
constexpr int kMessageMarginX = 4;
constexpr int kMessageMarginY = 2;

}  // namespace

CMessageLine::CMessageLine(QWidget* parent, int lineHeight)
    : QStatusBar(parent), m_label(new QLabel(this)), m_lineHeight(lineHeight) {
    // The label lies over the bar's own message place, outside its layout of widgets.
    m_label->setObjectName(QStringLiteral("messageLine"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->hide();
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& text) { ShowText(text); });
}

QRect CMessageLine::TextRect(QSize size) const {
    return QRect(QPoint(0, 0), size).adjusted(kMessageMarginX, kMessageMarginY, -kMessageMarginX, -kMessageMarginY);
}

int CMessageLine::HeightFor(int width) const {
    const QString text = currentMessage();
    if (text.isEmpty()) return m_lineHeight;
    const int textWidth = std::max(1, width - 2 * kMessageMarginX);
    const QRect lines = m_label->fontMetrics().boundingRect(QRect(0, 0, textWidth, INT_MAX / 2), Qt::TextWordWrap, text);
    return std::max(m_lineHeight, lines.height() + 2 * kMessageMarginY);
}

void CMessageLine::ShowText(const QString& text) {
    m_label->setText(text);
    m_label->setGeometry(TextRect(size()));
    m_label->setVisible(!text.isEmpty());
    m_label->raise();
    update();
}

void CMessageLine::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    m_label->setGeometry(TextRect(size()));
}

void CMessageLine::paintEvent(QPaintEvent* event) {
    if (currentMessage().isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    // The label shows the message: the bar paints only its face under it.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
}
