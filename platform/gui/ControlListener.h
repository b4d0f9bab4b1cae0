#pragma once
// The notifications a control delivers to the field that owns it, in the order Windows
// delivers them: a field implements this interface (the defaults ignore everything) and
// hands it to the control adapter that watches its widget (platform/gui/ControlAdapter.h).
// Changes the program makes through the adapter raise none of them; focus changes do,
// whoever makes them.

#include <QChar>

class QString;
class QWidget;

namespace platform {

struct KeyModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

class IControlListener {
public:
    virtual ~IControlListener() = default;

    // The control got the keyboard focus from `losing` (null when it came from outside the
    // program's windows). WM_SETFOCUS.
    virtual void OnControlSetFocus(QWidget* losing) {}
    // The control lost the keyboard focus to `gaining` (null when it went outside the
    // program's windows). Delivered before `gaining` hears that it got it. WM_KILLFOCUS.
    virtual void OnControlKillFocus(QWidget* gaining) {}
    // A command is about to run (a button's click, a menu command, an accelerator) while this
    // control keeps the focus: commit what the user changed, as on losing the focus, but the
    // control stays focused and current.
    virtual void OnControlCommitPending() {}

    // A key went down (a Windows virtual-key code, platform/gui/VirtualKeys.h); true eats it.
    virtual bool OnControlKeyDown(int virtualKey, KeyModifiers modifiers) { return false; }
    // A character was typed; false drops it before the control sees it. WM_CHAR.
    virtual bool OnControlChar(QChar character) { return true; }
    // A key went up, after the control handled it. WM_KEYUP.
    virtual void OnControlKeyUp(int virtualKey) {}
    // The user pastes into an edit control: the clipboard's text, before the paste proceeds.
    virtual void OnControlPaste(const QString& clipboardText) {}

    // The user changed an edit control's text. EN_CHANGE.
    virtual void OnControlTextChanged() {}
    // A button was clicked (mouse, Space, Enter on it outside a dialog, its mnemonic); a
    // static with SS_NOTIFY or a list view was clicked. BN_CLICKED, STN_CLICKED, NM_CLICK.
    virtual void OnControlClicked() {}
    // A list view was clicked with the right button. NM_RCLICK.
    virtual void OnControlRightClicked() {}
    // LBN_DBLCLK, STN_DBLCLK, NM_DBLCLK.
    virtual void OnControlDoubleClicked() {}
    // The user changed the selection of a list box, combo box, list view or tab control.
    // LBN_SELCHANGE, CBN_SELCHANGE, LVN_ITEMCHANGED, TCN_SELCHANGE.
    virtual void OnControlSelectionChanged() {}
    // The user toggled the check mark of a check-list item. CLBN_CHKCHANGE.
    virtual void OnControlCheckChanged(int item) {}
    // A combo box's list is about to drop down. CBN_DROPDOWN.
    virtual void OnControlDropDown() {}
    // The user changed the text in a combo box's edit part. CBN_EDITCHANGE.
    virtual void OnControlEditChanged() {}
    // A list view's column header was clicked. LVN_COLUMNCLICK.
    virtual void OnControlColumnClicked(int column) {}
    // An up-down control is about to step from pos by delta; true refuses. UDN_DELTAPOS.
    virtual bool OnControlDeltaPos(int pos, int delta) { return false; }
};

}  // namespace platform
