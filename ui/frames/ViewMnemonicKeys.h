#pragma once
// Alt-key mnemonics typed in a hosted view, taken before the focused control sees them (an
// edit would type the letter): the view's own controls first (its ProcessMnemonic); a key
// that the view does not take goes on to its frame, posted, and the frame offers it to each
// of its views in turn. Every other key, Tab and Ctrl+Tab among them, takes its normal path.

#include <QChar>
#include <QObject>
#include <functional>

class CVXFrameInterface;
class QKeyEvent;
class QWidget;

class CViewMnemonicKeys : public QObject {
public:
    // claims: whether a control of the view has the character, asked before the window's
    // shortcuts (the main menu's) see the key; empty when something else claims it.
    explicit CViewMnemonicKeys(CVXFrameInterface* view, std::function<bool(QChar)> claims = {});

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

    CVXFrameInterface* m_view;
    std::function<bool(QChar)> m_claims;
};
