#pragma once
// CInstrumentSystemFrame: the base of every instrument window's frame. It lays out a
// header across the top, a client view in the middle, the wizard's button bar and the
// frame's status bar above a status view at the bottom (see InstrumentFrameLayout.h),
// turns a close into a press of the wizard's button 2 or Cancel while one is enabled, and
// tells its controller when its window is made, closed by the user and destroyed.

#include "operation/frames/InstrumentFrameLayout.h"
#include "ui/frames/VXViewFrame.h"
#include "ui/wizard/WizzardHostFrame.h"

class CInstrumentControllerBase;
class CStr;
class CWizzardButtonView;

class CInstrumentSystemFrame : public CVXViewFrame, public IWizzardHostFrame {
public:
    // The view-list places of the header, the wizard view's page and the button bar; the
    // fourth is the status view's.
    static constexpr int kViewPlaces = 4;

    // Creates the MDI child window at once; the controller hears of it while its views are made.
    explicit CInstrumentSystemFrame(CInstrumentControllerBase* controller);
    ~CInstrumentSystemFrame() override;

    // A hosted form's field gained or lost an error: passed to the wizard of the button bar.
    void OnViewErrorChanged(bool hasError, CVXFrameInterface* view);
    virtual int GetPreferredClientHeight() const = 0;
    virtual int GetPreferredClientWidth() const = 0;
    virtual void SetBottomViewHeight(int height);

    // The rectangle given to the client view, where views that replace it are made
    // (right and bottom just outside); the wizard's view rectangle is the same.
    const SInstrumentFrameRect& GetClientViewRect() const { return m_viewRect; }
    void SetClientView(CVXFrameInterface* view) { m_clientView = view; }
    void SetButtonView(CWizzardButtonView* view) { m_buttonView = view; }
    void SetHeaderView(CVXFrameInterface* view) { m_headerView = view; }
    // Owned: deleted with the window.
    void SetStatusView(CVXFrameInterface* view) { m_statusView = view; }
    CVXFrameInterface* GetClientView() const { return m_clientView; }
    CWizzardButtonView* GetButtonView() const { return m_buttonView; }
    CInstrumentControllerBase* GetController() const { return m_controller; }
    bool IsMinimized() const { return m_minimized; }
    void SetWindowText(const CStr& text);

    // ---- IWizzardHostFrame -------------------------------------------------------------------
    // The view rectangle; the wizard's bar is the frame's button view.
    SWizzardViewRect GetViewRect() const override;
    void SetWizzardButtonView(CWizzardButtonView* bar) override { m_buttonView = bar; }
    CWizzardButtonView* GetWizzardButtonView() const override { return m_buttonView; }
    void RecalcLayout() override { Relayout(); }

    // ---- CVXViewFrame -----------------------------------------------------------------------
    bool CreateViews() override;
    void SetViewError(bool hasError, CVXFrameInterface* view) override;
    void OnClosing() override;
    bool CanClose() override;
    void OnDestroying() override;
    void OnFrameSize(int type, int cx, int cy) override;
    void OnFrameMDIActivate(bool activate) override;
    // Esc is the wizard's Cancel (its Close once a run has ended) while that button works.
    bool OnEscape() override;

protected:
    // Lays the frame out again for its current client size.
    void Relayout();

private:
    void LayOut(int cx, int cy);
    // Makes the page (the view at the wizard's step-view place) the active view, on its
    // first field, when it takes the keyboard.
    void OpenOnPage();

    CInstrumentControllerBase* m_controller;
    CVXFrameInterface* m_headerView = nullptr;
    CVXFrameInterface* m_clientView = nullptr;
    CVXFrameInterface* m_statusView = nullptr;
    CWizzardButtonView* m_buttonView = nullptr;
    SInstrumentFrameRect m_viewRect;
    bool m_minimized = false;
    bool m_opened = false;  // activated once: the keyboard was placed on the page
};
