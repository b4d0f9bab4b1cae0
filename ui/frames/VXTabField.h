#pragma once
// CVXTabField: an invisible tab stop of a hosted view. Every view of a multi-view frame
// has two, one before its first field (control id 2140) and one after its last (2141).
// When Tab or Shift+Tab lands on one, the frame moves the focus on: 2141 to the next
// view's first field, 2140 to the previous view's last field. A tab stop holds no data,
// never becomes its view's current field and never shows a message or an error.
//
// The field makes its window (window text "TAB", no size) at once, as a tab stop of the
// owner view's window: first in the view's tab order for 2140, last for 2141.

#include <QColor>
#include <QPointer>

#include "ui/fields/VXField.h"
#include "ui/views/VXBaseView.h"

class CVXFrameInterface;
class QWidget;

// The view framework's reserved ids, under the names the frame side uses.
inline constexpr int kLeadingTabStopId = CVXBaseView::kFirstTabStopId;
inline constexpr int kTrailingTabStopId = CVXBaseView::kLastTabStopId;

class CVXTabField : public CVXField {
public:
    // owner: the view's field side (its window is the parent); view: its hosted-view side,
    // through which the frame is reached; background: the view's background colour.
    CVXTabField(IFieldOwner* owner, CVXFrameInterface* view, int controlId, const QColor& background);
    ~CVXTabField() override;

    // Ignores the argument: whether the window exists (it is made with the field).
    bool Attach(IFieldOwner* owner) override;
    // Never: a tab stop is never the preferred first or last field of its view.
    bool IsActive() const override;

    // A tab stop shows nothing and is never current: focus changes only move the focus on.
    void OnSetFocus(QWidget* losing) override;
    void OnKillFocus(QWidget* gaining) override;
    void SetErrorState(bool valid, int code, bool show) override;
    void ShowErrorText() override;

    CVXFrameInterface* GetView() const { return m_view; }
    QColor GetBackgroundColor() const { return m_background; }

private:
    void CreateWindow(QWidget* parent);

    QColor m_background;
    CVXFrameInterface* m_view;
    QPointer<QWidget> m_window;
    QPointer<QObject> m_reasonFilter;  // notes the reason of each focus change
};

// Whether the field list holds only the two tab stops, 2140 then 2141: a view with no real
// field, which takes no part in focus cycling. The list is the view's fields in order.
template <class FieldList>
bool HoldsOnlyTabStops(const FieldList& fields) {
    if (fields.size() != 2) return false;
    auto it = fields.begin();
    const CVXField* first = *it++;
    const CVXField* second = *it;
    return first && second && first->GetControlId() == kLeadingTabStopId &&
           second->GetControlId() == kTrailingTabStopId;
}
