#pragma once
// CDFTRegularizationEdit: the smoothing of a DFT report inside the report editor: a list
// of the 15 smoothing values (the last one the user's, labelled so), a field for the
// user's value, enabled only while that entry is chosen, and the box for weighting by the
// pore-size spacing. With an observer the user's value is taken while it is typed, and the
// observer hears of every change.

#include "ui/views/SubEditor.h"

class CDFTRegularization;
class CModelSpecChangeNotify;
class CVXCheckField;
class CVXComboBoxField;
template <class T>
class CVXNumericEditField;
struct zEvent;

class CDFTRegularizationEdit : public CSubEditor {
public:
    // The view owns this editor and its fields (controls 10010 to 10012); the setting must
    // outlive it. The weighting box shows only when asked for.
    CDFTRegularizationEdit(CDFTRegularization& setting, CVXBaseView* owner, CModelSpecChangeNotify* observer,
                           bool showWeighting);
    ~CDFTRegularizationEdit() override;

    // Picks the entry as the user would (the smoothing graph's point); an index past the
    // list selects nothing and changes nothing.
    void Select(int index);
    // The 15 values in their format, the user value followed by its label.
    void FillList();

    // Handlers: a value picked, the user value written, the weighting box clicked.
    int OnSelect(zEvent* event);
    int OnUserValue(zEvent* event);
    int OnWeightingClicked(zEvent* event);

    CVXComboBoxField* GetValueList() const { return m_valueList; }
    CVXNumericEditField<double>* GetUserValueField() const { return m_userValue; }
    CVXCheckField* GetWeightingBox() const { return m_weighting; }

private:
    CDFTRegularization& m_setting;
    CVXComboBoxField* m_valueList = nullptr;
    CVXNumericEditField<double>* m_userValue = nullptr;
    CModelSpecChangeNotify* m_observer;
    CVXCheckField* m_weighting = nullptr;
};
