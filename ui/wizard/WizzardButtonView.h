#pragma once
// CWizzardButtonView: the bar of four push buttons (control ids 500 to 503) at the bottom of
// a wizard's frame. Buttons 0 and 1 sit on the left, 2 and 3 on the right; a click becomes
// the wizard's OnButton with the button's number. The bar shows, enables and captions each
// button as the wizard says, and keeps the first active of buttons 1, 0, 2, 3 as its current
// field, so Enter lands on the forward button whenever it is active.
//
// The forward button (1: Next, Start, Finish) goes nowhere while an entry of the step's
// views is invalid (a red field): the field's message is shown and it takes the focus.
//
// The bar is a child window of its frame and goes with it; it takes place 2 of the frame's
// view list.

#include <QSize>
#include <array>
#include <cstdint>

#include "ui/frames/VXView.h"

class CVXButtonField;
class QRect;
class CWizzardHandler;
struct zEvent;

class CWizzardButtonView : public CVXView {
public:
    static constexpr int kFirstButtonId = 500;
    static constexpr int kForwardButton = 1;

    // Builds the bar along the bottom of the frame for the wizard.
    CWizzardButtonView(CVXViewFrame* frame, CWizzardHandler* wizard);
    // Tells the wizard and the frame that the bar goes.
    ~CWizzardButtonView() override;

    // A button's click (kind 1): ids 500 to 503 go to the wizard, the forward button only
    // when no entry of the step refuses it; always handled (1).
    int OnButtonClick(zEvent* event);
    // An entry of the frame's other views refuses the forward step (shown to the user).
    bool RefusedByStepEntries();
    void UpdateButtonEnabled(int index);
    void UpdateButtonVisible(int index);
    void UpdateButtonText(int index);
    void UpdateDefaultButton();

    // The button when it is shown and enabled, else null.
    CVXButtonField* GetActiveButton(int index) const;
    // The button field; null outside 0 to 3.
    CVXButtonField* GetButton(int index) const;
    CWizzardHandler* GetWizzard() const { return m_wizard; }
    // Passes the frame's two-value notification on to the wizard.
    void NotifyWizzard(std::intptr_t first, std::intptr_t second);
    // The wizard is going.
    void ForgetWizzard() { m_wizard = nullptr; }

    // The size of a button, which a longer caption widens: the dialog font's measure of
    // eight capital H, plus 8.
    static QSize ButtonSize();
    // The height the bar needs for its row of buttons.
    static int BarHeight();

private:
    CWizzardButtonView(CVXViewFrame* frame, CWizzardHandler* wizard, const QRect& rect);

    CWizzardHandler* m_wizard;
    std::array<CVXButtonField*, 4> m_buttons{};
};
