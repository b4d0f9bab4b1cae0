/*
 * Steps a position through a range with two arrows and, when setBuddyInt is on, shares it with the
 * number in a line edit. Arrow clicks and the buddy's Up and Down keys meet in Step, which reads
 * the current position, asks through deltaPos and then stores, shows and announces the new one.
 * SetPos stores and shows without a signal. The bounds may come in reverse order, so they are
 * sorted before each clamp.
 */
#include "platform/gui/UpDownControl.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <algorithm>

namespace platform {
namespace {

QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // Holding an arrow down repeats clicked, and each repeat is a full Step that can be refused.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

}  // namespace

UpDownControl::UpDownControl(Qt::Orientation orientation, QWidget* parent) : QWidget(parent) {
    const bool vertical = orientation == Qt::Vertical;
    m_up = MakeArrow(vertical ? Qt::UpArrow : Qt::RightArrow, this);
    m_down = MakeArrow(vertical ? Qt::DownArrow : Qt::LeftArrow, this);
    // Right to left puts the up arrow, added first, on the right.
    auto* layout = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::RightToLeft, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDownControl::SetRange(int lower, int upper) {
    m_lower = lower;
    m_upper = upper;
    // The buddy's text is not rewritten here; Pos clamps whatever it reads there.
    m_pos = std::clamp(m_pos, std::min(lower, upper), std::max(lower, upper));
}

int UpDownControl::Pos() {
    if (m_options.setBuddyInt) {
        if (auto* edit = qobject_cast<QLineEdit*>(m_buddy)) {
            QString text = edit->text();
            // toInt rejects group separators, so "1,234" must become "1234" first.
            text.remove(QLocale().groupSeparator());
            bool ok = false;
            const int value = text.trimmed().toInt(&ok);
            // Text that is no number leaves the last position in force; 150 typed in a range of 0
            // to 100 counts as 100.
            if (ok) m_pos = std::clamp(value, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
        }
    }
    return m_pos;
}

void UpDownControl::SetPos(int pos) {
    m_pos = std::clamp(pos, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    ShowInBuddy();
}

void UpDownControl::SetBuddy(QWidget* buddy) {
    if (m_buddy) m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    if (m_buddy) m_buddy->installEventFilter(this);
}

void UpDownControl::Step(int direction) {
    const int current = Pos();
    // Up moves towards the upper bound: +1 for 0 to 100, but -1 for 100 to 0.
    const int delta = (m_upper >= m_lower ? 1 : -1) * (direction >= 0 ? 1 : -1);
    int next = current + delta;
    const int low = std::min(m_lower, m_upper);
    const int high = std::max(m_lower, m_upper);
    if (next < low || next > high) {
        if (!m_options.wrap) return;
        // Wrapping enters at the other end: up from 100 in 0 to 100 gives 0, and deltaPos then
        // reports a delta of -100.
        next = next < low ? high : low;
    }
    bool refuse = false;
    emit deltaPos(current, next - current, &refuse);
    // The flag is read as soon as the emit returns, so a receiver must be connected directly to
    // refuse.
    if (refuse) return;
    m_pos = next;
    // The text is updated before the signal, since a receiver that calls Pos reads the number from
    // the buddy.
    ShowInBuddy();
    emit positionChanged(m_pos);
}

void UpDownControl::ShowInBuddy() {
    if (!m_options.setBuddyInt) return;
    if (auto* edit = qobject_cast<QLineEdit*>(m_buddy))
        edit->setText(m_options.thousands ? QLocale().toString(m_pos) : QString::number(m_pos));
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_buddy && m_options.arrowKeys && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? +1 : -1);
            // The key is consumed even when the step was refused or stopped at a bound, so the
            // edit does not see it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace platform
