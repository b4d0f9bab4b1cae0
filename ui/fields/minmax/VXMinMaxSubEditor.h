#pragma once
// CVXMinMaxSubEditor: ties a minimum and a maximum numeric field of a view so that the
// minimum, plus a gap, stays at or below the maximum. The check runs whenever either field
// takes a value, typed (live text) or committed: the field just edited is marked with the
// warning (code 5, shown yellow, refusing the form's OK) while the minimum plus the gap lies
// above the maximum as the fields show them; once the pair agrees both warnings go. The
// value itself is written as typed: the user mends whichever field is wrong.
//
// The view owns the sub-editor and both fields (they are added to it at construction);
// reloading the view runs the minimum's check again.

#include "ui/views/SubEditor.h"

template <class T>
class CVXNumericEditField;
struct zEvent;

template <class T>
class CVXMinMaxSubEditor : public CSubEditor {
public:
    // gap: in base units; 0 for a plain minimum <= maximum.
    CVXMinMaxSubEditor(CVXBaseView* owner, CVXNumericEditField<T>* minimum, CVXNumericEditField<T>* maximum,
                       T gap = T{});
    ~CVXMinMaxSubEditor() override;

    // The data changed: the minimum's check again.
    void Reload() override;

    CVXNumericEditField<T>* GetMinimumField() const { return m_minimum; }
    CVXNumericEditField<T>* GetMaximumField() const { return m_maximum; }
    T GetGap() const { return m_gap; }

private:
    int OnMinimumEdited(zEvent* event);
    int OnMaximumEdited(zEvent* event);
    // The minimum was edited: its value plus the gap against the maximum's stored value.
    void CheckMinimumSide();
    // The maximum was edited: its value less the gap against the minimum's stored value.
    void CheckMaximumSide();
    void Connect(bool connect);

    CVXNumericEditField<T>* m_minimum;
    CVXNumericEditField<T>* m_maximum;
    T m_gap;
    // A check that marks or clears a field must not run itself again.
    bool m_checkingMinimum = false;
    bool m_checkingMaximum = false;
};

extern template class CVXMinMaxSubEditor<double>;
