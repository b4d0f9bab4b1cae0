#pragma once
// CGraphAxisSubEditor: the fields that edit one graph axis's options (CGraphAxisOptions)
// inside a view, from the first control id a on: check box a for auto scale, edit a+2 for
// the minimum (label a+1), edit a+3 for the maximum (units label a+4), and, when asked,
// radio buttons a+5 and a+6 for the axis kind. Both limits can be edited only while the
// box is not checked. Where the axis values are written in fixed (not scientific)
// notation the two limits form a pair that warns while the minimum lies above the maximum.
//
// The view owns the sub-editor and its fields.

#include "ui/views/SubEditor.h"

class CGraphAxisOptions;
class CVXCheckField;
class CVXRadioField;
template <class T>
class CVXNumericEditField;

class CGraphAxisSubEditor : public CSubEditor {
public:
    CGraphAxisSubEditor(CVXBaseView* parent, CGraphAxisOptions* options, int firstControlId, bool withAxisKind);
    ~CGraphAxisSubEditor() override;

    CGraphAxisOptions* GetOptions() const { return m_options; }
    int GetFirstControlId() const { return m_firstControlId; }
    // The limit fields of the pair; null where the limits are written in scientific notation.
    CVXNumericEditField<double>* GetMinimumField() const { return m_minimumField; }
    CVXNumericEditField<double>* GetMaximumField() const { return m_maximumField; }

private:
    CGraphAxisOptions* m_options;
    CVXNumericEditField<double>* m_minimumField = nullptr;
    CVXNumericEditField<double>* m_maximumField = nullptr;
    int m_firstControlId;
};

// Installs the maker through which CGraphAxisOptions::CreateSubEditor reaches this
// sub-editor. Called once at start-up.
void InstallGraphAxisSubEditorMaker();
