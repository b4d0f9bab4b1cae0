/*
 * Opens the editor of an item's show-if conditions from a button, which is disabled when there are
 * none to edit.
 */
#include "scripts/gui/ShowIfButton.h"

#include "platform/gui/Wnd.h"
#include "scripts/editing/ShowIf.h"
#include "ui/views/VXBaseView.h"

CScrShowIfButton::CScrShowIfButton(CScrShowIfBase& owner, CVXBaseView& dialog)
    : CVXButtonField(kControlId), m_owner(owner), m_dialog(dialog)
{
}

bool CScrShowIfButton::Attach(IFieldOwner* owner)
{
    const bool attached = CVXButtonField::Attach(owner);
    if (m_owner.GetShowIf().conditions.empty())
        Disable();
    return attached;
}

void CScrShowIfButton::OnClicked()
{
    CWnd parent(m_dialog.GetWnd());
    m_owner.EditShowIf(parent.GetSafeHwnd());
    // The click is raised last, so its handlers run after EditShowIf has returned.
    CVXButtonField::OnClicked();
}
