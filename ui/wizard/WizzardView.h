#pragma once
// CWizzardView: the wizard's stand-in among its frame's views. It has no window of its own;
// it hosts the view of the current step (place 1 of the frame's view list) and swaps it
// whenever the step changes. With "view per state" (the default) the step view is dropped
// when its step is left and made afresh on every refresh.
//
// A step view that is replaced is hidden at once and deleted once the event in hand is done,
// so a step may be left from a handler of one of its own view's controls.

#include <QPointer>
#include <QWidget>

#include "ui/frames/VXFrameInterface.h"

class CWizzardHandler;

class CWizzardView : public CVXFrameInterface {
public:
    CWizzardView(CVXViewFrame* frame, CWizzardHandler* wizard);
    // Takes the hosted step view out of the frame and destroys it.
    ~CWizzardView() override;

    // ---- CVXFrameInterface -------------------------------------------------------------
    bool ActivateView() override { return false; }
    QWidget* GetViewWindow() const override;
    // The hosted step view's answer; false without one.
    bool AcceptsFocus() const override;
    bool ProcessMnemonic(QChar) override { return false; }

    // With view per state, or while nothing is hosted: hosts the wizard's view of its
    // current step (CreateView).
    virtual void Refresh();

    // Replaces the hosted step view (null: none). The new one gets its tab stops, takes
    // place 1 of the frame's views and is placed in the frame's view rectangle.
    void SetView(CVXFrameInterface* view);
    // Places the hosted window (the frame calls it when it lays its views out).
    void MoveView(const QRect& rect, bool repaint);

    // The hosted step view; null when none is hosted or its window has gone.
    CVXFrameInterface* GetHostedView() const;
    bool GetViewPerState() const { return m_viewPerState; }
    void SetViewPerState(bool perState) { m_viewPerState = perState; }
    CWizzardHandler* GetWizzard() const { return m_wizard; }
    // The wizard is going.
    void ForgetWizzard() { m_wizard = nullptr; }

private:
    // Takes the hosted view out of the frame and lets its window go.
    void DropHostedView(const CVXFrameInterface* keep);

    CWizzardHandler* m_wizard;
    CVXFrameInterface* m_hostedView = nullptr;
    QPointer<QWidget> m_hostedWindow;
    bool m_hadWindow = false;
    bool m_viewPerState = true;
};
