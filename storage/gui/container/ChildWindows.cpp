#include "storage/gui/container/ChildWindows.h"

#include "storage/gui/container/Container.h"
#include "ui/frames/VXFormView.h"

namespace {
constexpr int kShow = 5;
}  // namespace

int OpenChildWindow(CContainer& container, unsigned int templateId, const void* owner, bool& existed)
{
    const int existing = container.FindChild(static_cast<int>(templateId));
    existed = existing >= 0;
    if (existed) {
        container.ShowChild(existing, kShow);
        return existing;
    }
    if (!GetDialogTemplateSize(templateId).created)
        return -1;
    return container.CreateChild(owner);
}
