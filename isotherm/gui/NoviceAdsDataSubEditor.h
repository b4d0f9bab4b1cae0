#pragma once
// CNoviceAdsDataSubEditor: the short form of an adsorptive inside another view (the simple
// sample editor): one combo of the adsorptive library's files that shows the adsorptive's
// description. Choosing a file loads it into the adsorptive; the view then shows the new
// values and is marked modified.

#include "ui/views/SubEditor.h"

class CAdsorptiveDataSubset;
class CFileSelectComboField;
struct zEvent;

class CNoviceAdsDataSubEditor : public CSubEditor {
public:
    // The fields whose update mask this one shares follow the lock mask of an item editor.
    static constexpr unsigned short kUpdateMask = 3;

    // Registers with the view (which owns it and the combo) and attaches the combo.
    CNoviceAdsDataSubEditor(CVXBaseView* owner, CAdsorptiveDataSubset& subset, int controlId);
    ~CNoviceAdsDataSubEditor() override;

    int OnNoviceFileSelected(zEvent* event);

    CFileSelectComboField* GetCombo() const { return m_combo; }

private:
    CAdsorptiveDataSubset& m_subset;
    CFileSelectComboField* m_combo = nullptr;
};

// The sub-editor on the view's control; the view owns it.
CNoviceAdsDataSubEditor* NewNoviceAdsDataSubEditor(CAdsorptiveDataSubset& subset, CVXBaseView* owner, int controlId);
