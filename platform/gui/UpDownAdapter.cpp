/*
 * Forwards range, position and buddy calls to an UpDownControl and puts its deltaPos signal to the
 * listener as a question. Without a control the setters do nothing and the getters answer 0 or
 * null.
 */
#include "platform/gui/UpDownAdapter.h"

#include "platform/gui/UpDownControl.h"

namespace platform {

UpDownAdapter::UpDownAdapter(UpDownControl* upDown, IControlListener* listener) : ControlAdapter(upDown, listener) {
    if (upDown)
        connect(upDown, &UpDownControl::deltaPos, this, [this](int pos, int delta, bool* refuse) {
            // The flag is written only to refuse; it starts as false, so with no listener to ask
            // the step goes ahead.
            if (IControlListener* target = Deliverable(); target && target->OnControlDeltaPos(pos, delta)) *refuse = true;
        });
}

UpDownControl* UpDownAdapter::Control() const { return qobject_cast<UpDownControl*>(Widget()); }

// The bounds go through as given; a lower above the upper is allowed and reverses the arrows'
// direction.
void UpDownAdapter::SetRange(int lower, int upper) {
    if (UpDownControl* control = Control()) control->SetRange(lower, upper);
}

void UpDownAdapter::GetRange(int* lower, int* upper) const {
    UpDownControl* control = Control();
    // Either pointer may be null when the caller wants just one bound.
    if (lower) *lower = control ? control->Lower() : 0;
    if (upper) *upper = control ? control->Upper() : 0;
}

int UpDownAdapter::GetPos() const {
    UpDownControl* control = Control();
    return control ? control->Pos() : 0;
}

void UpDownAdapter::SetPos(int pos) {
    if (UpDownControl* control = Control()) ProgramChange([&] { control->SetPos(pos); });
}

void UpDownAdapter::SetBuddy(QWidget* buddy) {
    if (UpDownControl* control = Control()) control->SetBuddy(buddy);
}

QWidget* UpDownAdapter::GetBuddy() const {
    UpDownControl* control = Control();
    return control ? control->Buddy() : nullptr;
}

}  // namespace platform
