#include "ui/frames/FormViewScroller.h"

#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {

// Lines per wheel notch, as the system's default.
constexpr int kWheelLines = 3;
constexpr int kWheelDelta = 120;

QScrollBar* MakeBar(Qt::Orientation orientation, QWidget* view) {
    auto* bar = new QScrollBar(orientation, view);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->hide();
    return bar;
}

}  // namespace

CFormViewScroller::CFormViewScroller(QWidget* view, QSize total)
    : m_view(view),
      m_total(total),
      m_horizontal(MakeBar(Qt::Horizontal, view)),
      m_vertical(MakeBar(Qt::Vertical, view)) {
    QObject::connect(m_horizontal, &QScrollBar::valueChanged, m_horizontal,
                     [this](int value) { ScrollTo(QPoint(value, m_position.y())); });
    QObject::connect(m_vertical, &QScrollBar::valueChanged, m_vertical,
                     [this](int value) { ScrollTo(QPoint(m_position.x(), value)); });
    Update();
}

CFormViewScroller::~CFormViewScroller() {
    delete m_horizontal.data();
    delete m_vertical.data();
}

QScrollBar* CFormViewScroller::HorizontalBar() const { return m_horizontal.data(); }

QScrollBar* CFormViewScroller::VerticalBar() const { return m_vertical.data(); }

void CFormViewScroller::SetTotal(QSize total) {
    m_total = total;
    Update();
}

void CFormViewScroller::Update() {
    if (!m_horizontal || !m_vertical) return;
    const int extent = m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
    const QSize size = m_view->size();
    // One bar takes room from the other direction, which may then need its bar as well.
    bool horizontal = false;
    bool vertical = false;
    for (int pass = 0; pass < 2; ++pass) {
        horizontal = m_total.width() > size.width() - (vertical ? extent : 0);
        vertical = m_total.height() > size.height() - (horizontal ? extent : 0);
    }
    const QSize viewport(std::max(0, size.width() - (vertical ? extent : 0)),
                         std::max(0, size.height() - (horizontal ? extent : 0)));
    const QSize range(horizontal ? m_total.width() - viewport.width() : 0,
                      vertical ? m_total.height() - viewport.height() : 0);
    {
        const QSignalBlocker blockHorizontal(m_horizontal.data());
        const QSignalBlocker blockVertical(m_vertical.data());
        m_horizontal->setRange(0, range.width());
        m_horizontal->setPageStep(std::max(1, viewport.width()));
        m_horizontal->setSingleStep(std::max(1, m_total.width() / 100));
        m_vertical->setRange(0, range.height());
        m_vertical->setPageStep(std::max(1, viewport.height()));
        m_vertical->setSingleStep(std::max(1, m_total.height() / 100));
    }
    m_horizontal->setGeometry(0, size.height() - extent, viewport.width(), extent);
    m_vertical->setGeometry(size.width() - extent, 0, extent, viewport.height());
    m_horizontal->setVisible(horizontal);
    m_vertical->setVisible(vertical);
    m_horizontal->raise();
    m_vertical->raise();
    ScrollTo(m_position);
}

void CFormViewScroller::ScrollTo(QPoint position) {
    if (!m_horizontal || !m_vertical) return;
    const QPoint target(std::clamp(position.x(), 0, m_horizontal->maximum()),
                        std::clamp(position.y(), 0, m_vertical->maximum()));
    const QPoint delta = target - m_position;
    m_position = target;
    {
        const QSignalBlocker blockHorizontal(m_horizontal.data());
        const QSignalBlocker blockVertical(m_vertical.data());
        m_horizontal->setValue(target.x());
        m_vertical->setValue(target.y());
    }
    if (!delta.isNull()) MoveChildren(-delta);
}

bool CFormViewScroller::Wheel(int delta) {
    QScrollBar* bar = m_vertical && m_vertical->isVisibleTo(m_view) ? m_vertical.data() : nullptr;
    if (!bar && m_horizontal && m_horizontal->isVisibleTo(m_view)) bar = m_horizontal.data();
    if (!bar) return false;
    bar->setValue(bar->value() - delta * kWheelLines * bar->singleStep() / kWheelDelta);
    return true;
}

void CFormViewScroller::MoveChildren(QPoint delta) {
    for (QWidget* child : m_view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || child == m_horizontal || child == m_vertical) continue;
        child->move(child->pos() + delta);
    }
    m_view->update();
}
