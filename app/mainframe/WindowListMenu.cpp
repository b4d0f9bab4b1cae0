#include "app/mainframe/WindowListMenu.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <algorithm>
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
    m_order.clear();
    if (!area)
        return nullptr;
    // The order of opening: a window keeps its number however the others are stacked,
    // hidden and shown again.
    for (QMdiSubWindow* window : area->subWindowList(QMdiArea::CreationOrder)) {
        if (window->isVisibleTo(area))
            m_order.emplace_back(window);
    }
    // The current child is the topmost one; should the two ever differ, the frame's idea
    // of the active window wins.
    QMdiSubWindow* current = area->currentSubWindow();
    if (current && std::find(m_order.begin(), m_order.end(), current) != m_order.end())
        return current;
    const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if ((*it)->isVisibleTo(area))
            return *it;
    }
    return nullptr;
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
    m_entries.clear();
    if (!active)
        return;

    const std::size_t listed = std::min(m_order.size(), kMaxListedWindows);
    m_entries.assign(m_order.begin(), m_order.begin() + static_cast<std::ptrdiff_t>(listed));
    if (std::find(m_entries.begin(), m_entries.end(), active) == m_entries.end())
        m_entries.back() = active;

    popup->addSeparator();
    for (std::size_t number = 0; number < m_entries.size(); ++number) {
        QMdiSubWindow* window = m_entries[number];
        QAction* entry = popup->addAction(WindowEntryText(number + 1, WindowCaption(window)));
        platform::SetCommandId(entry, kFirstWindowCommand + static_cast<unsigned>(number));
        if (window == active) {
            entry->setCheckable(true);
            entry->setChecked(true);
        }
    }
    if (m_order.size() > kMaxListedWindows) {
        QAction* more = popup->addAction(platform::FromResourceText(res::LoadString(kMoreWindowsText)));
        platform::SetCommandId(more, kMoreWindowsCommand);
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
    return index < m_order.size() ? m_order[index].data() : nullptr;
}

bool CWindowListMenu::Activate(std::size_t index, QMdiArea* area) const
{
    QMdiSubWindow* window = index < m_entries.size() ? m_entries[index].data() : nullptr;
    if (!window || !area)
        return false;
    ActivateWindow(area, window);
    return true;
}

void ActivateWindow(QMdiArea* area, QMdiSubWindow* window)
{
    // The workspace is maximised when a window of it shows so; the chosen one may itself be
    // the one the workspace takes for the active window while another is drawn over it.
    bool maximized = false;
    for (const QMdiSubWindow* other : area->subWindowList())
        maximized = maximized || (other != window && other->isVisible() && other->isMaximized());
    area->setActiveSubWindow(window);
    // The workspace maximises a window it activates after a maximised one only while it
    // knows an active window, which it does not while the windows dialog is in front; an
    // icon is opened again.
    if (maximized && !window->isMaximized())
        window->showMaximized();
    else if (window->isMinimized())
        window->showNormal();
    // Activating the active window again changes nothing in the workspace: the window chosen
    // is raised over any drawn in front of it all the same.
    window->raise();
}
