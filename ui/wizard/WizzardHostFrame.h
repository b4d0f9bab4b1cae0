#pragma once
// IWizzardHostFrame: what a wizard needs of the view frame it is shown in (the instrument
// system's frame implements it beside CVXViewFrame). The frame keeps three places in its
// view list for a wizard: place 1 for the step view, place 2 for the button bar. It lays the
// bar out along its bottom edge and the step view in its view rectangle, asks the bar for its
// active buttons (CWizzardButtonView::GetActiveButton) and passes its two-value notification
// on to the bar's wizard (CWizzardButtonView::NotifyWizzard).
//
// The wizard finds the interface on its frame by a cast; a frame without it simply gets no
// placement from the wizard.

class CVXViewFrame;
class CWizzardButtonView;

// A rectangle in the frame's client coordinates: left and top inside, right and bottom
// just outside.
struct SWizzardViewRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsAllZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

class IWizzardHostFrame {
public:
    // Where the frame places its step views; all four zero until the frame has been laid out.
    virtual SWizzardViewRect GetViewRect() const = 0;
    // The wizard's button bar, or null when the wizard ends or the bar goes.
    virtual void SetWizzardButtonView(CWizzardButtonView* bar) = 0;
    virtual CWizzardButtonView* GetWizzardButtonView() const = 0;
    // Lays the frame's views out again (a step view came or went).
    virtual void RecalcLayout() = 0;

protected:
    ~IWizzardHostFrame() = default;
};

// The view rectangle of a frame that hosts wizards; all zero for any other frame (or none).
SWizzardViewRect GetWizzardViewRect(CVXViewFrame* frame);
