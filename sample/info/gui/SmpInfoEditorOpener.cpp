/*
 * Opens the sample information editor as a child of the document window, reusing one already
 * there. The installed callback finds that window by climbing from the widget it is given.
 */
#include "sample/info/gui/SmpInfoEditorOpener.h"

#include "platform/gui/Wnd.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/info/SmpInfoEditorHook.h"
#include "sample/info/gui/SmpInfoEditorBase.h"
#include "storage/gui/container/Container.h"

namespace {

// The search starts at the widget itself; a null widget skips the loop, so the opener returns
// false.
CContainer* ContainerAround(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* container = dynamic_cast<CContainer*>(w))
            return container->GetTopContainer();
    return nullptr;
}

}  // namespace

bool OpenSmpInfoEditor(CGasAdsSmpInfo& info, CContainer& window)
{
    // The editor's template id is the search key, so a second request shows the first window.
    const int existing = window.FindChild(static_cast<int>(CGasAdsSmpInfoEditor::kTemplateId));
    if (existing >= 0) {
        window.ShowChild(existing, CContainer::kShow);
        return true;
    }
    const int created = window.CreateChild(&info);
    if (created < 0)
        return false;
    CContainer* child = window.GetChild(created);
    new CGasAdsSmpInfoEditor(child, info, info.GetHub(), info.GetFileSpec());
    window.RecalcChildLayout(created);
    return true;
}

void InstallSmpInfoEditorOpener()
{
    SetSmpInfoEditorOpener([](CGasAdsSmpInfo& info, CWnd* parent) {
        CContainer* window = ContainerAround(parent ? parent->GetWidget() : nullptr);
        return window && OpenSmpInfoEditor(info, *window);
    });
}
