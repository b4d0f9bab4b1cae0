#include "reports/output/gui/controls/RptTabCtrl.h"

#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <algorithm>

CRptTabCtrl::CRptTabCtrl(QWidget* parent) : QTabBar(parent)
{
    setWindowTitle(QStringLiteral("Report Tab Control"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    font.setWeight(QFont::Normal);
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);
    setExpanding(false);
    connect(this, &QTabBar::currentChanged, this, [this](int) {
        if (!m_selecting)
            TellTarget();
    });
}

CRptTabCtrl::~CRptTabCtrl() = default;

int CRptTabCtrl::InsertTab(const QString& label, int position, std::uintptr_t data)
{
    m_selecting = true;
    const int index = position < 0 || position >= count() ? addTab(label) : insertTab(position, label);
    m_selecting = false;
    setTabData(index, QVariant::fromValue<quintptr>(data));
    return index;
}

void CRptTabCtrl::DeleteAllTabs()
{
    m_selecting = true;
    for (int index = count() - 1; index >= 0; --index)
        removeTab(index);
    m_selecting = false;
}

int CRptTabCtrl::FindTab(std::uintptr_t data) const
{
    for (int index = 0; index < count(); ++index) {
        if (tabData(index).value<quintptr>() == data)
            return index;
    }
    return -1;
}

std::uintptr_t CRptTabCtrl::CurrentData() const
{
    const int index = currentIndex();
    return index < 0 ? 0 : tabData(index).value<quintptr>();
}

void CRptTabCtrl::SelectIndex(int index)
{
    const int chosen = std::min(std::max(index, 0), count());
    m_selecting = true;
    if (chosen < count())
        setCurrentIndex(chosen);
    m_selecting = false;
    TellTarget();
}

bool CRptTabCtrl::SelectData(std::uintptr_t data)
{
    const int index = FindTab(data);
    if (index < 0)
        return false;
    m_selecting = true;
    setCurrentIndex(index);
    m_selecting = false;
    TellTarget();
    return true;
}

void CRptTabCtrl::TellTarget()
{
    if (m_notify)
        m_notify->OnReportTabChanged(*this);
}

void CRptTabCtrl::TakeFocus()
{
    CFocusItem::TakeFocus();
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
}

void CRptTabCtrl::focusInEvent(QFocusEvent* event)
{
    CFocusItem::TakeFocus();
    QTabBar::focusInEvent(event);
}

// Tab and Shift+Tab go along the report's focus ring; every key press also reaches the key
// window.
bool CRptTabCtrl::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (m_keyWindow)
            QCoreApplication::postEvent(m_keyWindow, new QKeyEvent(QEvent::KeyPress, key->key(), key->modifiers(), key->text()));
        if (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier))) {
            FocusPrevious();
            return true;
        }
        if (key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ControlModifier)) {
            FocusNext();
            return true;
        }
    }
    return QTabBar::event(event);
}
