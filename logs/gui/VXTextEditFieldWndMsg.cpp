#include "logs/gui/VXTextEditFieldWndMsg.h"

#include "logs/gui/InstLogView.h"

CVXTextEditFieldWndMsg::CVXTextEditFieldWndMsg(CInstLogView* view, const QRect& rect, std::uint32_t style,
                                               int controlId, CStr* boundText, int maxLength)
    : CVXTextEditField(view, rect, style, controlId, boundText, maxLength), m_view(view)
{
}

void CVXTextEditFieldWndMsg::OnControlKeyUp(int virtualKey)
{
    CVXTextEditField::OnControlKeyUp(virtualKey);
    if (m_view)
        m_view->OnFilterKeyUp(virtualKey);
}
