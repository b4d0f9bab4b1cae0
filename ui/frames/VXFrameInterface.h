#pragma once
// CVXFrameInterface: what a view hosted in a view frame offers the frame, which moves the
// keyboard focus from view to view through it, passes Alt-key mnemonics to it and asks it
// for its tracking limits. A hosted view is a window that also implements this interface.
//
// The interface remembers its frame but does not register with it: whoever creates the
// view calls CVXViewFrame::AddView. A view destroyed before its frame leaves it (RemoveView);
// a frame destroyed first forgets every view that remembers it.

#include <QChar>
#include <QRect>
#include <QSize>

class CVXViewFrame;
class QWidget;

// The tracking limits of a window being sized; zero dimensions mean "no limit".
struct SMinMaxInfo {
    QSize minTrackSize;
    QSize maxTrackSize;
};

class CVXFrameInterface {
public:
    explicit CVXFrameInterface(CVXViewFrame* frame);
    virtual ~CVXFrameInterface();
    CVXFrameInterface(const CVXFrameInterface&) = delete;
    CVXFrameInterface& operator=(const CVXFrameInterface&) = delete;

    // Gives the keyboard focus to the view (its current field); false when nothing took it.
    virtual bool ActivateView() { return false; }
    // Makes the view's first (last) focusable field its current field.
    virtual void FocusFirstField() {}
    virtual void FocusLastField() {}
    // Creates the view's two invisible tab stops (control ids 2140 and 2141).
    virtual void CreateTabStops() {}
    // The view's window; null while it has none.
    virtual QWidget* GetViewWindow() const = 0;
    // Whether the view takes part in focus cycling.
    virtual bool AcceptsFocus() const = 0;
    // An Alt-key mnemonic for the view; true when one of its controls took it.
    virtual bool ProcessMnemonic(QChar key) = 0;

    CVXViewFrame* GetFrame() const { return m_frame; }

    // The view's preferred tracking limits; only their sizes count.
    void SetMinTrackRect(const QRect& rect) { m_minTrack = rect; }
    void SetMaxTrackRect(const QRect& rect) { m_maxTrack = rect; }
    const QRect& GetMinTrackRect() const { return m_minTrack; }
    const QRect& GetMaxTrackRect() const { return m_maxTrack; }

    // Writes the non-zero dimensions of the two rectangles into the limits.
    static void ApplyTrackRects(const QRect& minimum, const QRect& maximum, SMinMaxInfo& info);

private:
    friend class CVXViewFrame;
    CVXViewFrame* m_frame;
    QRect m_minTrack;
    QRect m_maxTrack;
};
