#pragma once
// Checks of a unit's wizard window by keys alone: where the keyboard is when the window
// opens, and the round that Tab and Shift+Tab go through its controls.

class CInstrumentSystemFrame;

namespace wizardkeys_test {

// The window has the keyboard on its page's first control.
void ExpectOnThePagesFirstControl(CInstrumentSystemFrame& window);
// From the control that has the keyboard, Tab goes through every enabled control of the page
// (a radio group at its checked button), every button of the bar and the header's controls
// back round to it, and Shift+Tab goes the same round backwards.
void ExpectTabGoesRoundEveryControl(CInstrumentSystemFrame& window);

}  // namespace wizardkeys_test
