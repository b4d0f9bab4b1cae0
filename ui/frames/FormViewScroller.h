#pragma once
// The scroll bars of a scrollable form view. While the view is smaller than its template,
// bars at its right and bottom edges scroll the template's controls: the view's child
// windows move by the scrolled amount, as a scrolled window's children do on Windows. A
// view as large as its template shows no bar and sits at position (0, 0).

#include <QPoint>
#include <QPointer>
#include <QSize>

class QScrollBar;
class QWidget;

class CFormViewScroller {
public:
    // total: the size of the scrolled contents (the template's size).
    CFormViewScroller(QWidget* view, QSize total);
    ~CFormViewScroller();
    CFormViewScroller(const CFormViewScroller&) = delete;
    CFormViewScroller& operator=(const CFormViewScroller&) = delete;

    // After a size change: shows or hides the bars and keeps the position inside the range.
    void Update();
    // The contents' size changed (a view that lays its controls out to its size scrolls
    // only below its smallest layout).
    void SetTotal(QSize total);
    // The contents' point at the view's top-left corner.
    QPoint GetScrollPosition() const { return m_position; }
    // Scrolls to the position, kept inside the range.
    void ScrollTo(QPoint position);
    // A wheel turn (in eighths of a degree, 120 a notch): the vertical bar when it is shown,
    // else the horizontal one. False when neither is shown.
    bool Wheel(int delta);

    QScrollBar* HorizontalBar() const;
    QScrollBar* VerticalBar() const;

private:
    void MoveChildren(QPoint delta);

    QWidget* m_view;
    QSize m_total;
    QPoint m_position;
    QPointer<QScrollBar> m_horizontal;
    QPointer<QScrollBar> m_vertical;
};
