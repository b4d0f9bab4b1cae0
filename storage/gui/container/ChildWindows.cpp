/*
 * Finds or makes the child window for a form, testing the form's template before asking for a new
 * child, so that a form that cannot be built adds none.
 */
#include "storage/gui/container/ChildWindows.h"

#include "storage/gui/container/Container.h"
#include "ui/frames/VXFormView.h"

int OpenChildWindow(CContainer& container, unsigned int templateId, const void* owner, bool& existed)
{
    const int existing = container.FindChild(static_cast<int>(templateId));
    existed = existing >= 0;
    if (existed) {
        container.ShowChild(existing, CContainer::kShow);
        return existing;
    }
    if (!GetDialogTemplateSize(templateId).created)
        return -1;
    return container.CreateChild(owner);
}
