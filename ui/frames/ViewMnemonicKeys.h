#pragma once
// Alt-key mnemonics typed in a hosted view, taken before the focused control sees them (an
// edit would type the letter): the view's own controls first (its ProcessMnemonic); a key
// that the view does not take goes on to its frame, posted, and the frame offers it to each
// of its views in turn. A letter that a control of the frame shows wins over the main
// window's shortcuts, its menu bar's letters among them, as a dialog's does while it has the
// keyboard (Alt alone and F10 still reach the menus); a letter no control shows is left to
// them. Every other key, Tab and Ctrl+Tab among them, takes its normal path.
//
// A frame keeps one for the controls of views that do not watch their own keys (a report's
// pages and selector bar): those keys go straight to the frame's offer.

#include <QChar>
#include <QObject>

class CVXFrameInterface;
class CVXViewFrame;
class QKeyEvent;
class QWidget;

class CViewMnemonicKeys : public QObject {
public:
    explicit CViewMnemonicKeys(CVXFrameInterface* view);
    explicit CViewMnemonicKeys(CVXViewFrame* frame);

    // Watches the keys of a widget of the view (the control that has the focus); watching a
    // widget again keeps one watch.
    void Watch(QWidget* widget);
    // A key pressed on the view window itself: true when it was an Alt-key mnemonic, now handled.
    bool OnKeyPress(QKeyEvent* event);

    // The character of an Alt+key press (not with Ctrl or Meta), or a null character.
    static QChar AltCharacter(const QKeyEvent* key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Handle(QChar character);
    CVXViewFrame* Frame() const;
    // Whether an enabled, shown control of the view's frame (of the view alone without a
    // frame) is marked with the character.
    bool FrameShowsMnemonic(QChar character) const;

    CVXFrameInterface* m_view = nullptr;  // null: the frame's own watch
    CVXViewFrame* m_frame = nullptr;
};
