#pragma once
// CVXView: a hosted view that carries one row of fields laid out across its width (button
// bars, wizard headers). Each field added with AddLayoutField gets an anchor: right-aligned
// (kAnchorRight, the field added last sits rightmost), left-aligned (kAnchorLeft, in order
// of addition) or left-aligned in a row that spreads over the width (kAnchorSpread). The
// row is laid out again on every size change, centred vertically, 10 pixels from the edges.
//
// Keyboard: Tab and Shift+Tab move between the view's fields as in a dialog (and through its
// tab stops to the other views of the frame); an Alt-key mnemonic that no control of the
// view takes goes on to the frame, which offers it to its other views.
//
// The view is a child widget of its frame and goes with it; its creator registers it with
// the frame (AddView) and gives it its tab stops (CreateTabStops).

#include <QColor>
#include <QMetaObject>
#include <QWidget>
#include <memory>
#include <vector>

#include "ui/frames/VXFrameInterface.h"
#include "ui/views/VXBaseView.h"

class CViewMnemonicKeys;
class CVXField;
class CVXViewFrame;

class CVXView : public QWidget, public CVXBaseView, public CVXFrameInterface {
public:
    // Window-size change types of OnViewSize.
    enum : int { kSizeRestored = 0, kSizeMinimized = 1, kSizeMaximized = 2 };
    // Anchors of layout fields.
    enum : int { kAnchorRight = 1, kAnchorLeft = 2, kAnchorSpread = 3 };

    // The view as a visible child of the frame at (left, top, right, bottom) in pixels; an
    // empty rectangle takes the frame's client area. The template id is the view's id as a
    // field view; the view is not built from a template.
    CVXView(CVXViewFrame* frame, int left, int top, int right, int bottom, int templateId = 0);
    ~CVXView() override;

    // Takes the field into the view and the row: false (and the field stays the caller's)
    // when the view has a field with its control id already.
    bool AddLayoutField(CVXField* field, int anchor);
    template <class Field>
    Field* AddLayoutField(std::unique_ptr<Field> field, int anchor) {
        Field* raw = field.get();
        if (!AddLayoutField(static_cast<CVXField*>(raw), anchor)) return nullptr;
        field.release();
        return raw;
    }
    int GetLayoutCount() const { return static_cast<int>(m_layout.size()); }
    // The field in the row's order (the order the layout places them in); null outside it.
    CVXField* GetLayoutField(int index) const;

    QColor GetBackgroundColor() const { return m_background; }

    // Places the row of fields; nothing while the frame is minimised or the view is empty.
    virtual void LayoutFields();
    // Called after every size change; lays the fields out.
    virtual void OnViewSize(int type, int cx, int cy);
    virtual void EraseBackground(QPainter& painter);
    // The tracking limits from the interface's two rectangles.
    virtual void AdjustMinMaxInfo(SMinMaxInfo& info);

    // ---- CVXBaseView -------------------------------------------------------------------
    QWidget* GetWnd() const override;
    bool ProcessMnemonic(QChar character) override;

    // ---- CVXFrameInterface -------------------------------------------------------------
    bool ActivateView() override;
    void FocusFirstField() override;
    void FocusLastField() override;
    // Inserts tab stop 2140 first and adds 2141 last, each only when the view lacks it.
    void CreateTabStops() override;
    QWidget* GetViewWindow() const override;
    // When the row holds at least one field.
    bool AcceptsFocus() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct LayoutEntry {
        CVXField* field;
        int anchor;
    };

    void OnFocusChanged(QWidget* now);

    std::vector<LayoutEntry> m_layout;
    QColor m_background;
    QMetaObject::Connection m_focusWatch;
    std::unique_ptr<CViewMnemonicKeys> m_keys;
};
