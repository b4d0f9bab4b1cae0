#include "app/mainframe/WindowListMenu.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/gui/MenuBuilder.h"
#include "platform/gui/ResourceText.h"
#include "resources/ResourceModule.h"

namespace {

constexpr unsigned kMoreWindowsText = 3740;

}  // namespace

QString WindowEntryText(std::size_t number, const QString& caption)
{
    QString shown = caption;
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QLatin1Char('&') + QString::number(number) + QLatin1Char(' ') + shown;
}

QString WindowCaption(const QMdiSubWindow* window)
{
    QString title = window->windowTitle();
    title.replace(QLatin1String("[*]"), window->isWindowModified() ? QLatin1String("*") : QLatin1String(""));
    return title;
}

QMdiSubWindow* CWindowListMenu::SyncOrder(QMdiArea* area)
{
    std::list<QPointer<QMdiSubWindow>> leftover = m_order;
    QMdiSubWindow* active = nullptr;
    if (area) {
        // Qt lists the stack bottom first; the walk goes from the top.
        const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
        std::vector<QMdiSubWindow*> seen;
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            QMdiSubWindow* window = *it;
            if (!window->isVisibleTo(area))
                continue;
            seen.push_back(window);
            if (auto known = std::find(leftover.begin(), leftover.end(), window); known != leftover.end())
                leftover.erase(known);
            else
                m_order.emplace_back(window);
        }
        // The current child is the topmost one; should the two ever differ, the frame's
        // idea of the active window wins.
        QMdiSubWindow* current = area->currentSubWindow();
        if (current && std::find(seen.begin(), seen.end(), current) != seen.end())
            active = current;
        else if (!seen.empty())
            active = seen.front();
    }
    m_order.remove_if([&leftover](const QPointer<QMdiSubWindow>& window) {
        return !window || std::find(leftover.begin(), leftover.end(), window) != leftover.end();
    });
    return active;
}

void CWindowListMenu::RebuildEntries(QMenu* popup, QMdiSubWindow* active)
{
    const QList<QAction*> actions = popup->actions();
    for (qsizetype position = actions.size() - 1; position >= kFirstListPosition; --position) {
        QAction* action = actions[position];
        popup->removeAction(action);
        if (action->parent() == popup)
            delete action;
    }
    if (!active)
        return;

    std::size_t index = static_cast<std::size_t>(
        std::distance(m_order.begin(), std::find(m_order.begin(), m_order.end(), active)));
    int checkPosition = 0;
    if (index < kMaxListedWindows) {
        checkPosition = kFirstListPosition + 1 + static_cast<int>(index);
    } else {
        // Beyond the ninth place: one window moves to the end per opening, and the check
        // goes to the "more windows" entry.
        m_order.splice(m_order.end(), m_order, m_order.begin());
        checkPosition = kFirstListPosition + 1 + static_cast<int>(kMaxListedWindows);
    }

    popup->addSeparator();
    std::size_t number = 0;
    for (const QPointer<QMdiSubWindow>& window : m_order) {
        if (number == kMaxListedWindows)
            break;
        QAction* entry = popup->addAction(WindowEntryText(number + 1, WindowCaption(window)));
        platform::SetCommandId(entry, kFirstWindowCommand + static_cast<unsigned>(number));
        ++number;
    }
    if (m_order.size() > kMaxListedWindows) {
        QAction* more = popup->addAction(platform::FromResourceText(res::LoadString(kMoreWindowsText)));
        platform::SetCommandId(more, kMoreWindowsCommand);
    }
    const QList<QAction*> rebuilt = popup->actions();
    if (checkPosition < rebuilt.size()) {
        rebuilt[checkPosition]->setCheckable(true);
        rebuilt[checkPosition]->setChecked(true);
    }
}

QMenu* CWindowListMenu::Update(QMenu* popup, QMdiArea* area)
{
    if (!popup)
        return nullptr;
    QMdiSubWindow* active = SyncOrder(area);
    RebuildEntries(popup, active);
    return popup;
}

QMdiSubWindow* CWindowListMenu::GetWindow(std::size_t index) const
{
    if (index >= m_order.size())
        return nullptr;
    return std::next(m_order.begin(), static_cast<std::ptrdiff_t>(index))->data();
}

bool CWindowListMenu::Activate(std::size_t index, QMdiArea* area) const
{
    QMdiSubWindow* window = GetWindow(index);
    if (!window || !area)
        return false;
    ActivateWindow(area, window);
    return true;
}

void ActivateWindow(QMdiArea* area, QMdiSubWindow* window)
{
    area->setActiveSubWindow(window);
    if (window->isMinimized() || window->isMaximized())
        window->showNormal();
}
