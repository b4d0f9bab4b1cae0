#pragma once
// CWindowMenuDlg: the windows dialog of the Window menu. It lists the open MDI windows in
// the frame's window order, each caption whole; Activate (or Enter on the list) brings the
// chosen one to the front (and closes the dialog), Close Window asks the chosen ones to
// close (one that stays open comes to the front, the dialog making way for what it asks),
// OK closes the dialog.

#include <QDialog>
#include <QPointer>
#include <vector>

class CWindowListMenu;
class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;

class CWindowMenuDlg : public QDialog {
public:
    CWindowMenuDlg(QWidget* parent, QMdiArea* area, const CWindowListMenu& order);

    QListWidget* GetList() const { return m_list; }
    QPushButton* GetActivateButton() const { return m_activate; }
    QPushButton* GetCloseButton() const { return m_close; }

private:
    void Refill();
    // Wide enough for the longest caption, as far as the screen allows.
    void FitListToNames();
    void OnActivate();
    void OnCloseWindows();
    void UpdateButtons();

    QMdiArea* m_area;
    const CWindowListMenu& m_order;
    std::vector<QPointer<QMdiSubWindow>> m_windows;  // row = index
    QListWidget* m_list = nullptr;
    QPushButton* m_activate = nullptr;
    QPushButton* m_close = nullptr;
};
