#pragma once
// CWizardHeaderViewBase: the header row of a wizard window with the combo box (1441) that
// chooses which of the frame's views fills the client area.

#include "ui/frames/VXView.h"

class CVXComboBoxField;
class CWizardFrameBase;
struct zEvent;

class CWizardHeaderViewBase : public CVXView {
public:
    static constexpr int kViewCombo = 1441;

    // Registered first in the frame's view list.
    explicit CWizardHeaderViewBase(CWizardFrameBase* frame);
    ~CWizardHeaderViewBase() override;

    // The user chose a view: the frame shows it.
    void OnViewSelected();
    // Shows the entry of the key in the combo; nothing when no entry has it.
    void SelectKey(int key);

    CWizardFrameBase* GetWizardFrame() const { return frame; }

protected:
    CWizardFrameBase* frame;
    CVXComboBoxField* viewCombo = nullptr;
    int selection = -1;
    int lastSelection = -1;

private:
    int OnComboSelection(zEvent* event);
};
