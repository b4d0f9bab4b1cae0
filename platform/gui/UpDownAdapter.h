#pragma once
// The adapter of an up-down control: range, position and buddy, and UDN_DELTAPOS before the
// user's step (which the listener may refuse). Setting the position reports nothing.

#include "platform/gui/ControlAdapter.h"

namespace platform {

class UpDownControl;

class UpDownAdapter : public ControlAdapter {
public:
    UpDownAdapter(UpDownControl* upDown, IControlListener* listener);

    void SetRange(int lower, int upper);
    void GetRange(int* lower, int* upper) const;
    int GetPos() const;
    void SetPos(int pos);
    void SetBuddy(QWidget* buddy);
    QWidget* GetBuddy() const;

private:
    UpDownControl* Control() const;
};

}  // namespace platform
