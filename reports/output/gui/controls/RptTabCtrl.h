#pragma once
// CRptTabCtrl: the tab strip at the top of the report view, one tab per shown report whose
// item data is the report's handle. It is a member of the report's keyboard focus ring (Tab
// and Shift+Tab go on along it) and tells its notify target of every change of the current
// tab, the user's and the program's alike.

#include <QTabBar>
#include <cstdint>

#include "reports/output/pages/FocusItem.h"

class CRptTabCtrl;

// Told when the current tab of the control changed.
class CRptTabCtrlNotify {
public:
    virtual ~CRptTabCtrlNotify() = default;
    virtual void OnReportTabChanged(CRptTabCtrl& tabs) = 0;
};

class CRptTabCtrl : public QTabBar, public CFocusItem {
public:
    explicit CRptTabCtrl(QWidget* parent = nullptr);
    ~CRptTabCtrl() override;

    // The target is not owned.
    void SetNotify(CRptTabCtrlNotify* target) { m_notify = target; }
    void ClearNotify() { m_notify = nullptr; }

    // Inserts a tab at the position; a negative position or one at or past the end appends.
    // Returns the tab's index.
    int InsertTab(const QString& label, int position, std::uintptr_t data);
    // Deletes the tabs, the last first.
    void DeleteAllTabs();
    // The first tab carrying the data; -1 when none does.
    int FindTab(std::uintptr_t data) const;
    // The item data of the current tab; 0 when there is none.
    std::uintptr_t CurrentData() const;
    // Selects tab min(index, count) (a negative index counts as 0; the count itself selects
    // nothing) and tells the target.
    void SelectIndex(int index);
    // Selects the tab carrying the data and tells the target; false when no tab carries it.
    bool SelectData(std::uintptr_t data);

    // A window that also hears the control's key presses (none: nobody else does).
    void SetKeyWindow(QWidget* window) { m_keyWindow = window; }

    bool CanFocus() const override { return true; }
    void TakeFocus() override;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void TellTarget();

    CRptTabCtrlNotify* m_notify = nullptr;
    QWidget* m_keyWindow = nullptr;
    // Set while the program selects: the control's own change signal stays quiet.
    bool m_selecting = false;
};
