#pragma once
// The adapter of a push button, check box or radio button: a click (mouse, Space, the
// mnemonic, or Enter on it outside a dialog, where no dialog presses buttons on Enter) first
// lets the focused control commit and then reaches the listener (BN_CLICKED). Setting the
// check state is the program's change and reports nothing.

#include "platform/gui/ControlAdapter.h"

class QAbstractButton;

namespace platform {

class ButtonAdapter : public ControlAdapter {
public:
    ButtonAdapter(QAbstractButton* button, IControlListener* listener);

    // 0 unchecked, 1 checked, 2 indeterminate.
    int GetCheck() const;
    void SetCheck(int state);

    // Clicks the button as the user would (commit first, then the notification); nothing
    // while it is disabled.
    void Click();

protected:
    bool FilterEvent(QObject* watched, QEvent* event) override;

private:
    void OnClicked();
    QAbstractButton* Button() const;
};

}  // namespace platform
