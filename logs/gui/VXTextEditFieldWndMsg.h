#pragma once
// CVXTextEditFieldWndMsg: the log view's filter text field -- a text field with a length
// limit that also tells its view of every key released in it.

#include "ui/fields/edit/VXTextEditField.h"

class CInstLogView;

class CVXTextEditFieldWndMsg : public CVXTextEditField {
public:
    // Makes the edit at once in the view's window.
    CVXTextEditFieldWndMsg(CInstLogView* view, const QRect& rect, std::uint32_t style, int controlId, CStr* boundText,
                           int maxLength);

protected:
    void OnControlKeyUp(int virtualKey) override;

private:
    CInstLogView* m_view;
};
