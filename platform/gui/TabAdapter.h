#pragma once
// The adapter of a tab control (a QTabWidget whose pages stay empty: the owner's page windows
// are siblings placed over the display area, as on Windows). The user's change of tab is
// TCN_SELCHANGE; calls made through the adapter report nothing.

#include <QRect>
#include <QString>

#include "platform/gui/ControlAdapter.h"

class QTabWidget;

namespace platform {

class TabAdapter : public ControlAdapter {
public:
    TabAdapter(QTabWidget* tabs, IControlListener* listener);

    int InsertItem(int index, const QString& text);
    bool DeleteItem(int index);
    void DeleteAllItems();
    int GetItemCount() const;
    QString GetItemText(int index) const;
    void SetItemText(int index, const QString& text);
    int GetCurSel() const;
    int SetCurSel(int index);  // the previous selection, or -1
    // The display area below the tabs, in the coordinates of the control's parent.
    QRect DisplayRect() const;

private:
    QTabWidget* Tabs() const;
};

}  // namespace platform
