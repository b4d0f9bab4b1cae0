/*
 * Finds the document window around a widget and opens a section's editor there as a child window,
 * or shows the child already open.
 */
#include "sample/gui/SectionEditorWindow.h"

#include "platform/gui/Wnd.h"
#include "storage/gui/container/Container.h"

CContainer* DocumentWindowAround(QWidget* widget)
{
    // Starts at the widget itself, and a nested container answers with its top container.
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* container = dynamic_cast<CContainer*>(w))
            return container->GetTopContainer();
    return nullptr;
}

CContainer* DocumentWindowAround(CWnd* window)
{
    return DocumentWindowAround(window ? window->GetWidget() : nullptr);
}

bool OpenSectionEditorWindow(CCoordSubset& section, CWnd* parent, int templateId,
                             const std::function<void(CContainer& child)>& make)
{
    CContainer* window = DocumentWindowAround(parent);
    if (!window)
        return false;
    // The template id is the key, so make should build its editor on templateId.
    const int existing = window->FindChild(templateId);
    if (existing >= 0) {
        window->ShowChild(existing, CContainer::kShow);
        return true;
    }
    const int created = window->CreateChild(&section);
    if (created < 0)
        return false;
    make(*window->GetChild(created));
    // Follows make, because until then the child has no editor to lay out.
    window->RecalcChildLayout(created);
    return true;
}
