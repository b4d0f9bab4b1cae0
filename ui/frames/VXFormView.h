#pragma once
// CVXFormView: a view built from a dialog template and hosted in a view frame, the base of
// editors, wizard pages and status forms. It is a field view (CVXBaseView) and a hosted
// view (CVXFrameInterface) at once: field messages go to the frame's status bar, field
// errors to the frame's SetViewError, and Tab / Shift+Tab leave the view through its two
// invisible tab stops (CreateTabStops) to the next or previous view of the frame. An
// Alt-key mnemonic that none of its controls takes goes on to the frame's other views.
//
// The view is a child widget of its frame and goes with it. Whoever makes the view adds
// its fields, calls InitFields, registers it with the frame (AddView) and calls
// CreateTabStops. A template that cannot be built leaves the view without a window
// (GetWnd and GetViewWindow null): it then takes no part in the frame.
//
// When the frame is destroyed, each form view hears it first (OnViewDestroy, then its
// fields give their controls back) while its controls still exist, as on Windows a parent
// window's destruction reaches its children before they go.

#include <QColor>
#include <QSize>
#include <QWidget>
#include <memory>

#include "ui/frames/VXFrameInterface.h"
#include "ui/views/VXBaseView.h"

class CFormViewScroller;
class CViewMnemonicKeys;
class CVXViewFrame;
struct zEvent;

namespace platform {
class DialogTemplateInstance;
}
namespace res {
struct DialogTemplate;
struct Rect;
}

// The size of a dialog template once built, in pixels.
struct SDialogTemplateSize {
    int width = 0;
    int height = 0;
    bool created = false;
};

// Builds the template out of sight and measures it. A template that is missing or cannot be
// built reports message 1771 (a notice) and gives 0 x 0, created false.
SDialogTemplateSize GetDialogTemplateSize(unsigned int templateId);
SDialogTemplateSize GetDialogTemplateSize(const res::DialogTemplate& dialogTemplate);
QSize GetDialogTemplateExtent(unsigned int templateId);

class CVXFormView : public QWidget, public CVXBaseView, public CVXFrameInterface {
public:
    // Window-size change types of OnViewSize.
    enum : int { kSizeRestored = 0, kSizeMinimized = 1, kSizeMaximized = 2 };

    // The view over the resource module's template, as a child of the frame at the rectangle
    // (left, top, right, bottom in pixels); an empty rectangle takes the template's size.
    // A scrollable view asks for scroll bars when it is smaller than its template.
    CVXFormView(CVXViewFrame* frame, unsigned int templateId, int left = 0, int top = 0, int right = 0,
                int bottom = 0, bool scrollable = false);
    // The same over a template made in code, which must outlive the view.
    CVXFormView(CVXViewFrame* frame, const res::DialogTemplate& dialogTemplate, int left = 0, int top = 0,
                int right = 0, int bottom = 0, bool scrollable = false);
    ~CVXFormView() override;

    bool IsCreated() const { return m_created; }
    bool IsScrollable() const { return m_scrollable; }
    // A scrollable view smaller than its template scrolls its controls: the template's
    // point at the view's top-left corner, and scrolling to one (kept inside the range).
    QPoint GetScrollPosition() const;
    void ScrollToPosition(QPoint position);
    QColor GetBackgroundColor() const { return m_background; }

    // Width and height of the view's template.
    virtual QSize GetTemplateSize() const;

    // ---- CVXBaseView -------------------------------------------------------------------
    QWidget* GetWnd() const override;
    // To the frame's status bar; nothing without a frame.
    void ShowMessage(const CStr& text) override;
    // The frame hears whether the view still has an active error.
    void OnFieldError(CVXField* field) override;
    void OnFieldErrorCleared(CVXField* field) override;
    // Not when the view holds nothing but its two tab stops.
    bool HasFields() const override;
    // Also the hosted-view operation: the frame's Alt-key mnemonics.
    bool ProcessMnemonic(QChar character) override;

    // ---- CVXFrameInterface -------------------------------------------------------------
    bool ActivateView() override;
    void FocusFirstField() override;
    void FocusLastField() override;
    // Inserts tab stop 2140 first and adds 2141 last, each only when the view lacks it.
    void CreateTabStops() override;
    QWidget* GetViewWindow() const override;
    bool AcceptsFocus() const override;

protected:
    // Hooks after the default handling; empty here.
    virtual void OnViewMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    virtual void OnViewLButtonDown(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    virtual void OnViewLButtonUp(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    // A view that lays its template's controls out to its size: the controls keep their
    // template places in a view of the template's size; in a larger or smaller one each
    // grows by the difference in the directions it stretches and moves by it in those whose
    // far edge it follows. Below the layout minimum the view scrolls over that minimum.
    enum : int { kStretchWidth = 1, kStretchHeight = 2, kFollowRight = 4, kFollowBottom = 8 };
    void PlaceTemplateControl(int controlId, int anchors);
    void SetLayoutMinimum(QSize size);
    // A rectangle of the template in pixels.
    QRect MapDialogRect(const res::Rect& rect) const;

    // Called first when the view's window goes (with its frame); empty here.
    virtual void OnViewDestroy();
    virtual void OnViewSize(int type, int cx, int cy);
    // The tracking limits from the interface's two rectangles.
    virtual void AdjustMinMaxInfo(SMinMaxInfo& info);

    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Create(const res::DialogTemplate* dialogTemplate, int left, int top, int right, int bottom);
    int OnFrameDestroyed(zEvent* event);
    void RunDestroySteps();
    void OnFocusChanged(QWidget* now);
    // The size the template's controls are laid out to: the room inside the scroll bars,
    // never below the layout minimum.
    QSize LaidOutSize() const;

    QColor m_background;
    QMetaObject::Connection m_focusWatch;
    std::unique_ptr<platform::DialogTemplateInstance> m_instance;
    QSize m_templateSize;
    QSize m_layoutMinimum;  // empty: the controls keep their template places
    std::unique_ptr<CFormViewScroller> m_scroller;  // only in a scrollable view
    std::unique_ptr<CViewMnemonicKeys> m_keys;
    bool m_created = false;
    bool m_scrollable = false;
    bool m_destroySteps = false;  // OnViewDestroy has run
};
