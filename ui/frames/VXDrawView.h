#pragma once
// CVXDrawView: a hosted view that paints itself (graphs, status panels, schematics). It
// has no fields of its own, never takes part in focus cycling and takes no Alt-key
// mnemonics. Each paint erases the background with the view's colour (EraseBackground),
// then lets the derived view draw (Draw).
//
// The view is a child widget of its frame and goes with it; its creator registers it with
// the frame (AddView). DrawProgressBar is the progress bar that status views draw.

#include <QColor>
#include <QRect>
#include <QWidget>
#include <cstdint>

#include "ui/frames/ColorRef.h"
#include "ui/frames/VXFrameInterface.h"
#include "ui/views/VXBaseView.h"

class CStr;
class CVXViewFrame;
class QPainter;

class CVXDrawView : public QWidget, public CVXBaseView, public CVXFrameInterface {
public:
    // Window-size change types of OnViewSize.
    enum : int { kSizeRestored = 0, kSizeMinimized = 1, kSizeMaximized = 2 };

    // The view as a visible child of the frame at (left, top, right, bottom) in pixels. A
    // rectangle with a width but no height asks for the frame's whole client area; an
    // all-zero one gives an empty window that the frame places later (SetViewRect).
    CVXDrawView(CVXViewFrame* frame, int left, int top, int right, int bottom, COLORREF background);
    ~CVXDrawView() override;

    QColor GetBackgroundColor() const { return m_background; }

    // Moves the window to the rectangle and repaints it.
    virtual void SetViewRect(const QRect& rect);
    // The view's painting, after the background was erased.
    virtual void Draw(QPainter& painter) = 0;
    // Fills the view with its background colour; a view that paints all of itself may
    // override it to leave the background alone.
    virtual void EraseBackground(QPainter& painter);
    // Called after every size change; empty here.
    virtual void OnViewSize(int type, int cx, int cy);

    // A white bar in the rectangle filled from the left to the percent (clamped to 0..100)
    // in the bar colour, the text centred on one line in grey over it, outlined with the
    // painter's pen. The painter's state is kept.
    static void DrawProgressBar(QPainter& painter, QRect rect, COLORREF barColour, const CStr& text, int percent);
    // The same cell with a percentage as status records carry it (above 100 fills it).
    static void DrawProgressCell(QPainter& painter, const QRect& rect, COLORREF fill, const CStr& label,
                                 std::uint16_t percentage);

    // ---- CVXBaseView -------------------------------------------------------------------
    QWidget* GetWnd() const override;
    bool HasFields() const override;
    bool ProcessMnemonic(QChar character) override;

    // ---- CVXFrameInterface -------------------------------------------------------------
    QWidget* GetViewWindow() const override;
    bool AcceptsFocus() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QColor m_background;
};
