#pragma once
// CTabPanel: the owner-drawn tab strip over a document window's editors, one tab per
// editor. Labels are split into two lines, every tab has one width and height, and the tab
// of an editor with an error is painted in the highlight colour. Choosing a tab (a click,
// the arrow keys on the strip, Ctrl+Tab or Ctrl+Shift+Tab anywhere in the window) shows that
// editor in the window; Tab and Shift+Tab move the focus on, as from any control.

#include <QColor>
#include <QString>
#include <QPointer>
#include <QTabBar>
#include <vector>

#include "ui/frames/VXFrameInterface.h"

class CContainer;
class Editor;
class QRect;
class QShortcut;

class CTabPanel : public QTabBar, public CVXFrameInterface {
public:
    static constexpr int kControlId = 100;

    CTabPanel(CContainer* frame, const QRect& rect);
    ~CTabPanel() override;

    // Appends a tab labelled with the editor's window text (in two lines), sized to the
    // label, marked when the editor has an error. The label follows the window text (an
    // editor names itself once it is made).
    void AddPage(Editor* editor);
    // Sets the tab's error mark and repaints it.
    void SetErrorFlag(int index, bool error);
    bool GetErrorFlag(int index) const;
    // Gives every tab one width so that the tabs fit the strip's width; returns the width
    // they leave spare.
    int FitTabs();
    // Marks the tab current without showing its page again (the window already shows it).
    void ShowCurrentPage(int index);
    // Shows the next page (step 1) or the previous one (-1), round the ends; the focus goes
    // to that page's current field, or stays on the strip when it was there.
    void SwitchPage(int step);

    int GetTabWidth() const { return m_tabWidth; }
    int GetTabHeight() const { return m_tabHeight; }
    const QColor& GetHighlightColour() const { return m_highlight; }

    // A label with a line break stays as it is; one blank becomes a line break; with
    // several, every blank from the first one past half the label on does; a label with no
    // blank past the half stays on one line.
    static QString SplitLabel(const QString& label);

    // ---- CVXFrameInterface ----------------------------------------------------------------
    bool ActivateView() override;
    QWidget* GetViewWindow() const override;
    bool AcceptsFocus() const override { return count() > 0; }
    bool ProcessMnemonic(QChar) override { return false; }

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnCurrentChanged(int index);
    void SetLabel(int index, const QString& text);

    CContainer* m_frame;
    int m_currentPage = -1;
    int m_tabWidth = 0;
    int m_tabHeight = 0;
    int m_textOffset = 0;
    QColor m_highlight{255, 0, 0};
    bool m_quiet = false;
    // The editor of each tab, whose window text is the tab's label.
    std::vector<QPointer<QWidget>> m_pages;
    // Ctrl+Tab and Ctrl+Shift+Tab, on the frame's window.
    std::vector<QPointer<QShortcut>> m_pageKeys;
};
