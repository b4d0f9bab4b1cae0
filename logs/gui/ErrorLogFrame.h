#pragma once
// CErrorLogFrame: the frame of the error-log window, hosting one CErrorLogView. It opens in
// the main frame's MDI area when one is installed, otherwise as a window of its own over the
// main window. Closing the visible window only hides it: the log goes on receiving lines.
// When the window goes for good (the main window ends), the frame tells its CLogUI, which
// then collects lines for a window made afresh.

#include "core/text/Str.h"
#include "ui/frames/VXViewFrame.h"

class CErrorLogView;
class CLogUI;

class CErrorLogFrame : public CVXViewFrame {
public:
    static constexpr unsigned int kTitleId = 2560;

    // The frame reports its end to the owner (may be null).
    explicit CErrorLogFrame(CLogUI* owner);
    ~CErrorLogFrame() override;

    // Creates the window hidden, in the MDI area when there is one, else as a window of its
    // own under `mainWindow` (may be null), sized to fit its view. False when the view could
    // not be made: the frame object is then deleted.
    bool CreateLogFrame(QWidget* mainWindow);

    // Shows or hides the whole window (the MDI child or the window of its own); showing
    // brings it to the front.
    void ShowFrame(bool show);
    bool IsFrameVisible() const;

    CErrorLogView* GetLogView() const { return m_view; }
    const CStr& GetTitle() const { return m_title; }
    // The owner goes before the frame.
    void ForgetOwner() { m_owner = nullptr; }

    bool CreateViews() override;
    // A visible frame hides instead of closing; a hidden one may close.
    bool CanClose() override;
    void OnDestroying() override;
    void OnFrameSize(int type, int cx, int cy) override;

    // The view's window is destroyed and forgotten: later lines are no longer shown.
    void DestroyViews();

private:
    void TellOwnerGone();

    CStr m_title;
    CErrorLogView* m_view = nullptr;
    CLogUI* m_owner;
};
