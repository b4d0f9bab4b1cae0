#pragma once
// CScrShowIfButton: the button (control 2308) with which a report item's show-if
// conditions are edited, in the dialog of the kind's conditional start. Disabled when
// the instrument kind has no condition items.

#include "ui/fields/choice/VXButtonField.h"

class CScrShowIfBase;
class CVXBaseView;

class CScrShowIfButton : public CVXButtonField {
public:
    static constexpr int kControlId = 2308;

    CScrShowIfButton(CScrShowIfBase& owner, CVXBaseView& dialog);

    bool Attach(IFieldOwner* owner) override;
    // Edits the conditions with the dialog as parent, then raises the click.
    void OnClicked() override;

private:
    CScrShowIfBase& m_owner;
    CVXBaseView& m_dialog;
};
