#pragma once
// CPressureRangeSubEditor: the minimum and maximum fields of a pressure range in an
// editor view, tied so that the minimum stays at or below the maximum. The fields show
// relative or absolute pressures as the range's flag says when the sub-editor is made;
// an owner that changes the flag makes a new sub-editor.

#include "ui/views/SubEditor.h"

class CPressureRange;
template <class T>
class CVXNumericEditField;
template <class T>
class CVXMinMaxSubEditor;

class CPressureRangeSubEditor : public CSubEditor {
public:
    // The view owns this sub-editor, both fields and their tie.
    CPressureRangeSubEditor(CPressureRange& range, CVXBaseView* owner, int minFieldId, int minUnitsId,
                            int maxFieldId, int maxUnitsId);
    ~CPressureRangeSubEditor() override;

    CPressureRange& GetRange() const { return m_range; }
    CVXNumericEditField<double>* GetMinimumField() const { return m_minimum; }
    CVXNumericEditField<double>* GetMaximumField() const { return m_maximum; }

private:
    CPressureRange& m_range;
    CVXNumericEditField<double>* m_minimum = nullptr;
    CVXNumericEditField<double>* m_maximum = nullptr;
    CVXMinMaxSubEditor<double>* m_tie = nullptr;
};
