/*
 * Maps the item calls of a tab control onto a QTabWidget and reports the user's change of tab to
 * the listener. Each call fetches the widget through Tabs and gives a neutral answer, such as -1,
 * false or an empty text, when there is none. Calls that can move the current tab run inside
 * ProgramChange, because Qt emits currentChanged for them just as for a click.
 */
#include "platform/gui/TabAdapter.h"

#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>

namespace platform {

TabAdapter::TabAdapter(QTabWidget* tabs, IControlListener* listener) : ControlAdapter(tabs, listener) {
    if (tabs)
        connect(tabs, &QTabWidget::currentChanged, this, [this] {
            // Deliverable gives null when nothing is to be reported, so it is asked at each signal
            // and not kept.
            if (IControlListener* target = Deliverable()) target->OnControlSelectionChanged();
        });
}

QTabWidget* TabAdapter::Tabs() const { return qobject_cast<QTabWidget*>(Widget()); }

int TabAdapter::InsertItem(int index, const QString& text) {
    QTabWidget* tabs = Tabs();
    if (!tabs) return -1;
    int inserted = -1;
    ProgramChange([&] {
        auto* page = new QWidget;
        // The page has no content of its own; mouse events are treated as if it were not there.
        page->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A negative index appends, and Qt does the same with one past the end: index 9 with three
        // tabs returns 3. The first tab inserted also becomes the current one.
        inserted = tabs->insertTab(index < 0 ? tabs->count() : index, page, text);
    });
    return inserted;
}

bool TabAdapter::DeleteItem(int index) {
    QTabWidget* tabs = Tabs();
    if (!tabs || index < 0 || index >= tabs->count()) return false;
    ProgramChange([&] {
        // removeTab hands the page back without deleting it, and afterwards the index means
        // another tab, so the pointer is taken first.
        QWidget* page = tabs->widget(index);
        tabs->removeTab(index);
        delete page;
    });
    return true;
}

void TabAdapter::DeleteAllItems() {
    QTabWidget* tabs = Tabs();
    if (!tabs) return;
    ProgramChange([&] {
        while (tabs->count() > 0) {
            QWidget* page = tabs->widget(0);
            tabs->removeTab(0);
            delete page;
        }
    });
}

int TabAdapter::GetItemCount() const {
    QTabWidget* tabs = Tabs();
    return tabs ? tabs->count() : 0;
}

QString TabAdapter::GetItemText(int index) const {
    QTabWidget* tabs = Tabs();
    return tabs ? tabs->tabText(index) : QString();
}

void TabAdapter::SetItemText(int index, const QString& text) {
    if (QTabWidget* tabs = Tabs()) tabs->setTabText(index, text);
}

int TabAdapter::GetCurSel() const {
    QTabWidget* tabs = Tabs();
    return tabs ? tabs->currentIndex() : -1;
}

int TabAdapter::SetCurSel(int index) {
    QTabWidget* tabs = Tabs();
    if (!tabs || index < 0 || index >= tabs->count()) return -1;
    const int previous = tabs->currentIndex();
    ProgramChange([&] { tabs->setCurrentIndex(index); });
    return previous;
}

QRect TabAdapter::DisplayRect() const {
    QTabWidget* tabs = Tabs();
    if (!tabs) return QRect();
    QStyleOptionTabWidgetFrame option;
    option.initFrom(tabs);
    option.shape = tabs->tabBar()->shape();
    option.tabBarSize = tabs->tabBar()->sizeHint();
    option.rect = tabs->rect();
    // The style computes the area from the tab bar's size hint, so no page needs to be laid out.
    // The result is relative to the tab widget; with contents at (2, 24) and the control at (10,
    // 10), the caller gets (12, 34).
    const QRect contents = tabs->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, tabs);
    return contents.translated(tabs->pos());
}

}  // namespace platform
